// The fishing pond: the rarity bands, fishing levels, the cast with its landing, the bite cycle
// read a frame late, the catch and its leaping fish, bait purchases, leaving with the line out,
// and the screen's texts: level line, the fisherperson's words, the collection and its detail.
#include <algorithm>
#include <string>
#include <vector>

#include "village/fish_pond.h"
#include "village_fixture.h"

namespace fv::testing {
namespace {

// Checks the pond by writing exact values into the controller and the game state, running a known
// number of frames and reading both back, along with what was drawn. The pure band functions are
// tested without a game; the other tests enter the screen through the battle and a tap on building
// 4. A helper casts and runs to the landing, and the bite cycle is overwritten only after that, so
// frames can be counted from counter 1. A release is judged by the state of the frame before it,
// which is why the timing tests aim one frame later than the counter they mean.
TEST(FishBands, TheRollAndTheLevelChooseTheBand) {
  struct Case {
    double level, roll;
    FishBand band;
  };
  // Both thresholds rise by one per level while the rare band stays ten rolls wide. At level 1
  // epic ends at 4 and rare at 14; at level 20, nineteen levels on, they end at 23 and 33. Each
  // pair of cases sits on the two sides of an edge.
  const std::vector<Case> cases{{1, 1, FishBand::epic},    {1, 4, FishBand::epic},
                                {1, 5, FishBand::rare},    {1, 14, FishBand::rare},
                                {1, 15, FishBand::common}, {1, 100, FishBand::common},
                                {20, 23, FishBand::epic},  {20, 24, FishBand::rare},
                                {20, 33, FishBand::rare},  {20, 34, FishBand::common}};
  for (const Case& c : cases)
    EXPECT_EQ(fish_band_by_roll(c.roll, c.level), c.band) << c.level << " " << c.roll;
  // Kinds 1 to 16 are common, 17 to 24 rare and 25 to 30 epic; hook() repeats these limits and has
  // to change with them.
  EXPECT_EQ(fish_band_of(16), FishBand::common);
  EXPECT_EQ(fish_band_of(17), FishBand::rare);
  EXPECT_EQ(fish_band_of(24), FishBand::rare);
  EXPECT_EQ(fish_band_of(25), FishBand::epic);
}

class Pond : public VillageTest {
 protected:
  void SetUp() override { enter(); }
  void enter() {
    to_battle();
    open_village();
    ASSERT_TRUE(tap_building(4, false));
    ASSERT_EQ(rt().screen(), "fish");
  }
  fish_controller& ctl() { return *rt().first<fish_controller>(); }
  fisher& man() { return *rt().first<fisher>(); }
  const Entity& pond() { return *rt().first<bond>(); }
  // A press and a release over the pond in the next frame.
  void release_on_pond() {
    game.press(pond().x, pond().y);
    game.release(pond().x, pond().y);
    game.run(1);
  }
  void tap_pond() { ASSERT_TRUE(game.tap(pond())); }
  // Casts and runs to the landing.
  void cast_and_land() {
    // Tops up only an empty stock, so a test that sets or buys its own baits keeps exact control
    // of the count.
    if (gs().fish_baits < 1) gs().fish_baits = 1;
    tap_pond();
    ASSERT_EQ(ctl().fisher_cast, 1);
    // The landing comes 13 frames after the tap, so 20 is only a bound that ends the loop if the
    // cast never lands.
    for (int i = 0; i < 20 && ctl().fisher_casted != 1; ++i) game.run(1);
    ASSERT_EQ(ctl().fisher_casted, 1);
  }
  // The cycle from here on: the next frame is counter `counter` + 1.
  void script_cycle(double counter, double vali, double uppo, double cheat = 0) {
    // The bite covers counters vali to vali + uppo, both ends included: 20 and 5 give 20 to 25,
    // six frames. With cheat at 1 an earlier bite comes before that one.
    ctl().fish_counter = counter;
    ctl().vali = vali;
    ctl().uppo = uppo;
    ctl().cheat = cheat;
  }
  // Puts fish `kind` on the line, biting for a long time.
  void hook(int kind) {
    cast_and_land();
    fish_controller& c = ctl();
    // Clears the three band flags before setting one, so that exactly one band is on the line and
    // it agrees with the kind.
    c.fish_common = c.fish_rare = c.fish_epic = 0;
    (kind <= 16 ? c.fish_common : kind <= 24 ? c.fish_rare : c.fish_epic) = 1;
    c.fish_kind = kind;
    // The next frame has counter 2, already inside a bite that runs from 1 to 10001, so one frame
    // is enough to hook the fish and any later tap lands it.
    script_cycle(1, 1, 10000);
    game.run(1);
    ASSERT_EQ(c.fish_hooked, 1);
  }
  void catch_kind(int kind) {
    hook(kind);
    tap_pond();
    ASSERT_EQ(ctl().fisher_idle, 1);
  }
};

TEST_F(Pond, ACatchCountsTheKindGivesItsBandsExperienceAndLevelsUpInTheNextFrame) {
  struct Case {
    double lvl, xp;
    int kind;
    double lvl_after, xp_after;
  };
  // A level needs ten XP times its number, and the rest carries over. An epic fish gives 5: 9 + 5
  // - 10 leaves 4 at level 2, and 188 + 5 - 190 leaves 3 at level 20. A rare one gives 2, so 8 + 2
  // hits the need exactly and leaves 0. At level 20 nothing is taken off, so 3 becomes 8.
  const std::vector<Case> cases{{1, 9, 25, 2, 4}, {1, 0, 3, 1, 1}, {1, 8, 20, 2, 0},
                                {19, 188, 30, 20, 3}, {20, 3, 28, 20, 8}};
  for (const Case& c : cases) {
    gs().fish_lvl = c.lvl;
    gs().fish_xp_cur = c.xp;
    const double owned = gs().fish_owned_[c.kind];
    catch_kind(c.kind);
    EXPECT_EQ(gs().fish_owned_[c.kind], owned + 1);
    EXPECT_EQ(gs().fish_xp_cur, c.xp + fish_band_xp(fish_band_of(c.kind)));  // not levelled yet
    game.run(1);
    EXPECT_EQ(gs().fish_lvl, c.lvl_after) << c.lvl << " " << c.xp;
    EXPECT_EQ(gs().fish_xp_cur, c.xp_after) << c.lvl << " " << c.xp;
    EXPECT_EQ(gs().fish_xp_max, c.lvl_after * 10);
    ASSERT_FALSE(rt().all<XP_text_fish>().empty());
    // Texts of earlier cases may still be rising, so the newest one is read.
    EXPECT_EQ(rt().all<XP_text_fish>().back()->xp, fish_band_xp(fish_band_of(c.kind)));
  }
  EXPECT_TRUE(game.drew_text("FISHING LVL 20 (MAX)"));
}

TEST_F(Pond, TheCastTakesOneBaitAndLandsThirteenFramesAfterItsTapWhateverTheIdleArtShowed) {
  gs().fish_baits = 3;
  game.run(1);
  // If the cast carried on from this picture instead of restarting, it would land at the wrong
  // frame.
  man().image_index = 13.5;  // the idle art far along
  tap_pond();
  EXPECT_EQ(gs().fish_baits, 2);
  EXPECT_EQ(ctl().fisher_cast, 1);
  EXPECT_EQ(man().image_index, 1);  // from its first picture, one frame played
  // Taps while casting do nothing.
  for (int i = 0; i < 5; ++i) tap_pond();
  EXPECT_EQ(gs().fish_baits, 2);
  EXPECT_EQ(ctl().fisher_cast, 1);
  game.run(2);
  EXPECT_EQ(ctl().fisher_cast, 1) << "frame 12 after the tap";
  game.run(1);
  EXPECT_EQ(ctl().fisher_casted, 1) << "frame 13 after the tap";
  EXPECT_EQ(ctl().fish_counter, 1);
  game.run(1);
  EXPECT_TRUE(rt().first<koho>()->visible);
}

TEST_F(Pond, WithoutBaitTheFisherStaysIdle) {
  gs().fish_baits = 0;
  tap_pond();
  // Longer than the 13 frames of a cast, so one started without bait would have left the idle
  // state by now.
  game.run(20);
  EXPECT_EQ(ctl().fisher_idle, 1);
  EXPECT_EQ(gs().fish_baits, 0);
}

TEST_F(Pond, AReleaseActsOnTheBiteTheLastFrameShowed) {
  // Landing frame L: counter 1. The bite is counters 20 to 25, frames L+19 to L+24.
  struct Case {
    int release_after_landing;
    bool lands;
  };
  // A release in frame N reads counter N: 19 is one too early, 20 and 25 are the first and last of
  // the bite, and 26 is one too late.
  const std::vector<Case> cases{{19, false}, {20, true}, {25, true}, {26, false}};
  for (const Case& c : cases) {
    cast_and_land();
    ctl().fish_common = 1, ctl().fish_rare = ctl().fish_epic = 0;
    script_cycle(1, 20, 5);
    const double caught = gs().fish_xp_cur;
    // Stops one frame short, because release_on_pond() runs the release frame itself.
    game.run(c.release_after_landing - 1);
    release_on_pond();
    EXPECT_EQ(ctl().fisher_idle, 1) << c.release_after_landing;
    // Compared before another frame runs, since a level-up there would take XP off and could hide
    // the catch.
    EXPECT_EQ(gs().fish_xp_cur > caught, c.lands) << c.release_after_landing;
  }
}

TEST_F(Pond, TheBiteMarkShowsWithTheSunkenFloatAndAReleaseAfterItsLastFrameLands) {
  // The bite is counters 20 to 25, frames 19 to 24 after the landing.
  auto bite = [&] {
    cast_and_land();
    ctl().fish_common = 1, ctl().fish_rare = ctl().fish_epic = 0;
    script_cycle(1, 20, 5);
  };
  bite();
  int last_mark = 0, marks = 0;
  for (int f = 1; f <= 30; ++f) {
    game.run(1);
    const bool mark = game.drew_sprite("huutomerkki");
    EXPECT_EQ(mark, game.drew_sprite("koho_underwater")) << f;
    if (mark) ++marks, last_mark = f;
  }
  // Counters 20 to 25 with both ends counted; the loop's 30 frames go past the last of them.
  EXPECT_EQ(marks, 6);
  release_on_pond();  // reels in empty

  bite();
  const double xp = gs().fish_xp_cur;
  // Runs up to the last frame that showed the mark, so the release falls in the first frame
  // without it and still has to land the fish.
  game.run(last_mark);
  release_on_pond();
  EXPECT_GT(gs().fish_xp_cur, xp) << "released in frame " << last_mark + 1;
}

TEST_F(Pond, AReleaseInTheLandingFrameReelsInEmpty) {
  gs().fish_baits = 1;
  tap_pond();
  // Leaves the cast in its last frame, so the release falls in frame 13, where the line would have
  // landed. The bait was spent by the tap and does not come back.
  game.run(12);
  ASSERT_EQ(ctl().fisher_cast, 1);
  release_on_pond();
  EXPECT_EQ(ctl().fisher_idle, 1);
  EXPECT_EQ(ctl().fish_counter, 0);
  EXPECT_EQ(gs().fish_baits, 0);
  EXPECT_EQ(gs().fish_xp_cur, 0);
}

TEST_F(Pond, AnEarlyBiteLandsButItsNineFrameGapReelsInEmpty) {
  // Rare with the early bite: counters 25 to 30, a gap 31 to 39, the bite from 40; counter c
  // stands in frame c - 1 after the landing, and a release reads the frame before.
  for (int after : {25, 30, 31, 39, 40}) {
    cast_and_land();
    ctl().fish_rare = 1, ctl().fish_common = ctl().fish_epic = 0;
    ctl().fish_kind = 20;
    script_cycle(1, 40, 30, 1);
    const double xp = gs().fish_xp_cur;
    game.run(after - 1);
    release_on_pond();
    const bool landed = gs().fish_xp_cur > xp;
    EXPECT_EQ(landed, after != 31 && after != 39) << after;
    EXPECT_EQ(ctl().fisher_idle, 1);
  }
}

TEST_F(Pond, AFishOnTheLineBitesAgainAndAgainWithNewDraws) {
  cast_and_land();
  int bites = 0;
  bool was = false;
  for (int f = 0; f < 1200; ++f) {
    game.run(1);
    const bool now = ctl().fish_hooked == 1;
    // Counts only the frames in which a bite begins, so a long bite is not counted twice.
    bites += now && !was;
    was = now;
    ASSERT_EQ(ctl().fisher_casted, 1);
  }
  EXPECT_GE(bites, 5);
}

TEST_F(Pond, TheLeapingFishSelectsItsKindWhenItHasShrunkAway) {
  for (int kind : {17, 2, 30, 9, 24}) {
    catch_kind(kind);
    // None of the kinds in the list is 1, so the change of selection can be seen.
    ctl().fish_selected = 1;
    double last = 0;
    for (int f = 0; f < 60 && rt().first<caught_fish>(); ++f) {
      last = rt().first<caught_fish>()->counter;
      EXPECT_NE(ctl().fish_selected, kind);
      game.run(1);
    }
    ASSERT_EQ(rt().first<caught_fish>(), nullptr);
    EXPECT_EQ(ctl().fish_selected, kind);
    // The last counter seen is one behind the step that removed the fish, hence the + 1; its life
    // may be 30 to 39.
    EXPECT_GE(last + 1, 30);
    EXPECT_LE(last + 1, 39);
    // The cursor moves to the new selection a frame after it changes.
    game.run(1);
    EXPECT_EQ(rt().first<fish_cursor>()->x, rt().named("fish_" + std::to_string(kind))->x);
  }
}

TEST_F(Pond, BaitsCostTwentyCapsInEveryStateOfTheCycle) {
  gs().caps = 45;
  const Entity& buy = *rt().first<fish_buy_bait>();
  ASSERT_TRUE(game.tap(buy));
  cast_and_land();  // uses the bought bait
  ASSERT_TRUE(game.tap(buy));
  ASSERT_TRUE(game.tap(buy));
  // 45 caps pay for two baits and leave 5, so the third tap is refused. The cast used the first
  // bait, which leaves one.
  EXPECT_EQ(gs().caps, 5);
  EXPECT_EQ(gs().fish_baits, 1);
  EXPECT_EQ(ctl().fisher_casted, 1);
  // Exactly the price must still buy.
  gs().caps = 20;
  ASSERT_TRUE(game.tap(buy));
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().fish_baits, 2);
}

TEST_F(Pond, LeavingWithTheLineOutLosesTheBaitAndTheFish) {
  gs().fish_baits = 2;
  hook(28);
  ASSERT_TRUE(game.tap(*rt().first<fish_back>()));
  // Re-entry goes through the battle again, so the idle fisher and the cleared selection belong to
  // a new visit, while the bait count comes from the game state.
  enter();
  EXPECT_EQ(ctl().fisher_idle, 1);
  EXPECT_EQ(ctl().fish_selected, 0);
  EXPECT_EQ(gs().fish_baits, 1);
  EXPECT_EQ(gs().fish_owned_[28], 0);
}

// ---- The screen's texts ------------------------------------------------------------------------

size_t silhouettes(const TestGame& g) {
  size_t n = 0;
  for (const DrawCall& c : g.frame_record().calls)
    n += c.kind == DrawCall::Kind::sprite && c.name.starts_with("fish_") && c.name != "fish_cursor" &&
         c.colours[0] == c_black && c.xscale == 3;
  return n;
}

TEST_F(Pond, ANewGameShowsThirtySilhouettesAndNoDetailEvenWithTheSkillBonus) {
  gs().skill_bonus_fish = 10;
  game.run(1);
  EXPECT_EQ(silhouettes(game), 30u);
  for (const char* t : {"NOT DISCOVERED", "UNKNOWN BONUS", "+ X1.1 SKILL BONUS"})
    EXPECT_FALSE(game.drew_text(t)) << t;
  gs().fish_owned_[17] = 1000;
  game.run(1);
  EXPECT_EQ(silhouettes(game), 29u);
  const DrawCall* count = game.last_text("1000");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->y, rt().named("fish_17")->y + 10);
}

TEST_F(Pond, TheSelectedKindShowsItsNameAndBonusOnceCaught) {
  gs().fish_owned_[17] = 1;
  ASSERT_TRUE(game.tap(*rt().named("fish_17")));
  EXPECT_TRUE(game.drew_text("DRAGON FISH"));
  EXPECT_TRUE(game.drew_text("5% ALL GOLD PER FISH"));
  ASSERT_TRUE(game.tap(*rt().named("fish_5")));
  EXPECT_TRUE(game.drew_text("NOT DISCOVERED"));
  EXPECT_TRUE(game.drew_text("UNKNOWN BONUS"));
  EXPECT_FALSE(game.drew_text("DRAGON FISH"));
  game.run(1);
  EXPECT_EQ(rt().first<fish_cursor>()->x, rt().named("fish_5")->x);
}

TEST_F(Pond, TheFishNodeOfTheSkillTreeShowsItsMultiplierBesideAnySelectedKind) {
  ASSERT_TRUE(game.tap(*rt().first<fish_back>()));
  // The battle turns the tree's node into the bonus, so the pond has to be left before the bonus
  // can be expected.
  gs().skill_level_tree_[218] = 1;
  game.run(1);  // the battle recomputes the bonus
  ASSERT_EQ(gs().skill_bonus_fish, 10);
  enter();
  ASSERT_TRUE(game.tap(*rt().named("fish_30")));
  EXPECT_TRUE(game.drew_text("+ X1.1 SKILL BONUS"));
}

TEST_F(Pond, TheLevelLineAndTheFisherpersonsWords) {
  struct Case {
    double baits, lvl, xp;
    std::vector<std::string> texts;
  };
  // The XP need shown is ten times the level, 190 at 19. At level 20 the line drops the XP, even
  // with 900 stored.
  const std::vector<Case> cases{
      {0, 1, 0, {"FISHING LVL 1, XP 0/10", "\"I WISH I HAD SOME FISH BAITS\" - The Lonely Fisherperson", "X0"}},
      {1, 19, 7, {"FISHING LVL 19, XP 7/190", "\"TAP ON THE POND TO CAST THE FISHING ROD",
                  "IF THE FISH GETS HOOKED, TAP ON IT", "AGAIN TO PULL IT UP", "X1"}},
      {5, 20, 900, {"FISHING LVL 20 (MAX)", "X5"}},
  };
  for (const Case& c : cases) {
    gs().fish_baits = c.baits;
    gs().fish_lvl = c.lvl;
    gs().fish_xp_cur = c.xp;
    game.run(1);
    for (const std::string& t : c.texts) EXPECT_TRUE(game.drew_text(t)) << t;
  }
  for (const char* t : {"BUY BAIT X 1", "20"}) EXPECT_TRUE(game.drew_text(t)) << t;
}

}  // namespace
}  // namespace fv::testing
