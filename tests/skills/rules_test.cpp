// The skill screen's per-frame rules: availability from the unlock rules, buying, the ultimate
// prices, the two-press reset, panning, selection, the marker, the exit and the autosave.
#include <filesystem>
#include <set>

#include "runtime/approx.h"
#include "skills_fixture.h"
#include "state/save_file.h"
#include "support/headless_run.h"

namespace fv {
namespace {

using testing::SkillsTest;

// Node 0, the centre, is left out of the scan, so no expected set below mentions it. A node counts
// only when its flag is exactly 1.
std::set<int> available(const skill_controller& c) {
  std::set<int> out;
  for (int n = 1; n <= kLastSkillNode; ++n)
    if (c.skill_available_[n] == 1) out.insert(n);
  return out;
}

// These nodes are available with nothing bought and whatever the centre's level, so the cases list
// only what comes on top of them.
const std::set<int> kStarts{1, 15, 27, 41, 53, 67};

// Levels are written straight into the game state and one frame works out the availability from
// them. A node's own level does not make it available: in the gateway case 14 is bought but absent
// from the set, because none of its own sources is bought. Any one bought source is enough, as the
// four cases for 93 show.
TEST_F(SkillsTest, AvailabilityFollowsTheBoughtSources) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> levels;
    std::set<int> opened;  // besides the start nodes
  };
  const std::vector<Case> cases{
      {"nothing bought, centre at 0", {{0, 0}}, {}},
      {"nothing bought, centre at 1", {{0, 1}}, {}},
      {"a start node opens its neighbour", {{1, 1}}, {2}},
      {"gateway 14", {{14, 1}}, {11, 79, 86, 181}},
      {"factory node 85", {{85, 1}}, {82, 84, 94, 210}},
      {"93 through 90", {{90, 1}}, {89, 93}},
      {"93 through 92", {{92, 1}}, {91, 93}},
      {"93 through 94", {{94, 1}}, {85, 93, 213}},
      {"93 through 195", {{195, 1}}, {93, 106, 196}},
      {"an ultimate node at level 3 opens only the first tail node", {{218, 3}}, {217, 256}},
      {"a tail node waits for the one before it", {{218, 1}, {256, 1}}, {217, 256, 257}},
      {"the last tail node opens nothing", {{255, 1}}, {}},
      {"a level of exactly 0 opens nothing", {{2, 0}, {14, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clearing also covers the centre, and it keeps one case's purchases from opening nodes in
    // the next.
    gs().skill_level_tree_.fill(0);
    for (auto [n, l] : c.levels) set_level(n, l);
    t.run(1);
    std::set<int> want = kStarts;
    want.insert(c.opened.begin(), c.opened.end());
    EXPECT_EQ(available(ctl()), want);
  }
}

// Three conditions are tried in turn: already bought, locked, and too few points. The button's
// colour follows only the first two, so a refused purchase has to be read from the level and the
// points.
TEST_F(SkillsTest, BuyingSpendsTheNodesPriceOnceAndRefusesWhatItMust) {
  gs().SP = 3;
  t.run(1);
  EXPECT_EQ(the<skill_buy>().sprite, "button_green");  // node 1, available
  buy();
  EXPECT_EQ(level(1), 1);
  EXPECT_EQ(gs().SP, 2);
  EXPECT_EQ(gs().SP_spent, 1);
  EXPECT_EQ(the<skill_buy>().sprite, "button_gray");  // bought
  buy();  // an ordinary node is bought once
  EXPECT_EQ(level(1), 1);
  EXPECT_EQ(gs().SP, 2);

  select(3);  // locked until 2 or 5 is bought
  EXPECT_EQ(the<skill_buy>().sprite, "button_gray");
  buy();
  EXPECT_EQ(level(3), 0);

  select(2);
  // Node 2 is open because node 1 was bought above, so the missing points are the only reason left
  // to refuse.
  gs().SP = 0;
  t.run(1);
  EXPECT_EQ(the<skill_buy>().sprite, "button_green");  // green though it cannot be paid
  buy();
  EXPECT_EQ(level(2), 0);
  EXPECT_EQ(gs().SP_spent, 1);

  // Held down, BUY buys once.
  gs().SP = 2;
  auto b = *the<skill_buy>().box();
  t.press(b.x1 + 5, b.y1 + 5);
  t.run(5);
  t.release(b.x1 + 5, b.y1 + 5);
  t.run(1);
  // Five held frames take one of the two points. The press point lies 5 pixels inside the button's
  // corner, so the release is over BUY as well.
  EXPECT_EQ(level(2), 1);
  EXPECT_EQ(gs().SP, 1);
  EXPECT_EQ(ctl().skill_selected, 2);  // the release over BUY selects nothing
}

// The price of the next level is the base price 3 plus the level already held: 5 at level 2, then
// 6 at level 3. From 20 points the two purchases leave 15 and then 9.
TEST_F(SkillsTest, UltimateNodesRiseAtARisingPrice) {
  // Node 217 is the source that makes 218 available. Levels set this way cost nothing, so SP_spent
  // still counts from 0.
  set_level(217, 1);
  set_level(218, 2);
  gs().SP = 20;
  select(218);
  EXPECT_EQ(ctl().skill_cost_[218], 5);
  EXPECT_EQ(ctl().ult, 1);
  EXPECT_EQ(the<skill_buy>().sprite, "button_green");
  buy();
  EXPECT_EQ(level(218), 3);
  EXPECT_EQ(gs().SP, 15);
  EXPECT_EQ(gs().SP_spent, 5);
  EXPECT_EQ(ctl().skill_cost_[218], 6);
  EXPECT_EQ(the<skill_buy>().sprite, "button_green");
  buy();
  EXPECT_EQ(level(218), 4);
  EXPECT_EQ(gs().SP, 9);
  // Buying moves points from one counter to the other, here 9 left and 11 spent, and a reset
  // relies on that sum to give them back.
  EXPECT_EQ(gs().SP + gs().SP_spent, 20);

  // Not available: gray and refused at any level.
  set_level(217, 0);
  set_level(224, 2);
  select(224);
  EXPECT_EQ(the<skill_buy>().sprite, "button_gray");
  buy();
  EXPECT_EQ(level(224), 2);
  // The price still follows the level on a locked node, 3 + 2, and the refused press has not
  // raised it.
  EXPECT_EQ(ctl().skill_cost_[224], 5);
}

// A paid reset costs 50 caps and returns the spent points. Each case starts with 1 point and 7
// spent, and buying node 15 makes that 0 and 8. With 50 caps the second press leaves 0 caps, 8
// points and 0 spent; with 49 it changes nothing and the reset stays armed.
TEST_F(SkillsTest, ResetArmsOnTheFirstPressAndPaysOnTheSecond) {
  struct Case {
    double caps;
    bool paid;
  };
  for (const Case c : {Case{50, true}, Case{49, false}}) {
    SCOPED_TRACE(c.caps);
    // Reopening through the battle gives each case a disarmed reset, so the first tap below arms
    // it.
    open();
    t.run(1);
    gs().caps = c.caps;
    gs().SP = 1;
    gs().SP_spent = 7;
    set_level(1, 1);
    set_level(218, 3);
    tap(the<skill_reset>());
    EXPECT_EQ(ctl().reset_confirm, 1);
    EXPECT_EQ(gs().caps, c.caps);
    select(15);  // selecting, buying and panning leave it armed
    buy();
    EXPECT_EQ(ctl().reset_confirm, 1);
    tap(the<skill_reset>());
    EXPECT_EQ(ctl().reset_confirm, c.paid ? 0 : 1);
    EXPECT_EQ(gs().caps, c.paid ? 0 : 49);
    EXPECT_EQ(gs().SP, c.paid ? 8 : 0);
    EXPECT_EQ(gs().SP_spent, c.paid ? 0 : 8);
    EXPECT_EQ(level(218), c.paid ? 0 : 3);
    EXPECT_EQ(level(0), c.paid ? 1 : level(0));
    if (c.paid) {
      // The refund clears the levels too, so only the start nodes remain available and node 218 is
      // back at its base price of 3.
      EXPECT_EQ(available(ctl()), kStarts);
      EXPECT_EQ(ctl().skill_cost_[218], 3);
    }
  }
  // Paid with nothing spent: the caps go all the same.
  gs().caps = 60;
  gs().SP_spent = 0;
  gs().SP = 4;
  // The refused case above left the reset armed, so this first tap already pays, taking 60 caps to
  // 10. The second tap only arms it again and costs nothing.
  tap(the<skill_reset>());
  tap(the<skill_reset>());
  EXPECT_EQ(gs().caps, 10);
  EXPECT_EQ(gs().SP, 4);
}

TEST_F(SkillsTest, LeavingDisarmsTheResetAndReopensAtHomeWithNodeOneSelected) {
  t.run(1);
  tap(the<skill_reset>());
  select(15);
  // This drag carries the tree 200 right and 200 up, so the home position checked after reopening
  // differs from where the visit ended.
  t.press(100, 300);
  t.run(1);
  t.move(300, 100);
  t.run(1);
  t.release(300, 100);
  t.run(1);
  tap(the<skill_back>());
  ASSERT_EQ(rt().screen(), "main");
  rt().goto_screen("skills");
  // Everything below is looked up again after the screen change, so it is read from the reopened
  // screen.
  t.run(2);
  EXPECT_EQ(ctl().reset_confirm, 0);
  EXPECT_EQ(ctl().skill_selected, 1);
  EXPECT_EQ(icon(0).x, 180);
  EXPECT_EQ(icon(0).y, 270);
}

// One hold from a press at (100, 300): the pointer's offsets from the press in the held
// frames, then the release at the last one; the tree's offset from home after each frame.
struct PanCase {
  const char* name;
  std::vector<std::pair<double, double>> moves;
  std::vector<std::pair<double, double>> offsets;  // after each held frame and the release
};

// A drag needs more than 10 pixels on one axis, so (10, 10) stays a tap while (11, 4) moves the
// tree. The tree then takes the whole offset on both axes, with nothing subtracted for the square.
TEST_F(SkillsTest, PanningMovesTheWholeTreeOnceThePointerLeavesTheTenPixelSquare) {
  // The pointer goes out to 48, back to 4 and out to 50 in steps of 2. On the way back the tree
  // last moves at 12 and freezes there. That 12 becomes the base of the next drag, so at 50 the
  // tree stands at 12 + 50 = 62.
  std::vector<std::pair<double, double>> out_and_back;
  for (double x = 2; x <= 48; x += 2) out_and_back.push_back({x, 0});
  for (double x = 46; x >= 4; x -= 2) out_and_back.push_back({x, 0});
  for (double x = 6; x <= 50; x += 2) out_and_back.push_back({x, 0});
  const std::vector<PanCase> cases{
      {"ten and ten is a tap", {{10, 10}}, {{0, 0}, {0, 0}}},
      {"eleven and four moves at once", {{11, 4}}, {{11, 4}, {11, 4}}},
      {"a return inside the square freezes, the next drag runs ahead", out_and_back, {}},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    t.run(1);
    t.press(100, 300);
    t.run(1);
    for (size_t i = 0; i < c.moves.size(); ++i) {
      t.move(100 + c.moves[i].first, 300 + c.moves[i].second);
      t.run(1);
      // The long case gives no offsets, so only its final position is checked after the release.
      if (i < c.offsets.size()) {
        EXPECT_DOUBLE_EQ(icon(0).x - 180, c.offsets[i].first);
        EXPECT_DOUBLE_EQ(icon(0).y - 270, c.offsets[i].second);
      }
    }
    t.release(100 + c.moves.back().first, 300 + c.moves.back().second);
    t.run(1);
    if (!c.offsets.empty()) {
      EXPECT_DOUBLE_EQ(icon(0).x - 180, c.offsets.back().first);
      EXPECT_DOUBLE_EQ(icon(290).y - icon(290).yorigo, c.offsets.back().second);
    } else {
      EXPECT_DOUBLE_EQ(icon(0).x - 180, 62);  // the last dragging frame back was at 12
    }
    // Each icon must be displaced from its own home by the same amount as the centre, so none lags
    // behind or is skipped.
    for (int n = 0; n <= kLastSkillNode; ++n)
      ASSERT_DOUBLE_EQ(icon(n).x - icon(n).xorigo, icon(0).x - 180) << n;
  }
}

// The bound is 900 pixels from home. After the release each frame removes a third of the excess,
// starting in the release frame itself: 300 becomes 200, then 133.3, then 88.9.
TEST_F(SkillsTest, ATreeReleasedPastTheBoundSpringsBackTowardsItNeverInside) {
  t.run(1);
  t.press(300, 300);
  t.run(1);
  t.move(200, 300);
  t.run(1);
  t.move(-900, 300);  // 1200 left of home
  t.run(1);
  EXPECT_DOUBLE_EQ(icon(0).x - 180, -1200);  // no limit while dragging
  t.release(-900, 300);
  t.run(1);
  const double beyond[] = {200, 133.3333333, 88.8888888};
  EXPECT_NEAR(-900 - (icon(0).x - 180), beyond[0], 1e-6);
  for (int i = 1; i < 3; ++i) {
    t.run(1);
    EXPECT_NEAR(-900 - (icon(0).x - 180), beyond[i], 1e-6);
  }
  t.run(60);
  // The excess shrinks by a factor and never reaches zero, so the tree stays a tiny distance
  // outside the bound. An exact comparison with -900 would fail here.
  EXPECT_LT(icon(0).x - 180, -900);
  EXPECT_GT(icon(0).x - 180, -900.001);
  EXPECT_EQ(icon(0).y, 270);
}

TEST_F(SkillsTest, EveryIconCanBeDraggedIntoTheClear) {
  t.run(1);
  // The clear field: the screen's width, below the banner and above the panel (y 550).
  const double top = the<skill_banner>().box()->y2;
  for (int n = 0; n <= kLastSkillNode; ++n) {
    const SkillPoint h = skill_icon_homes()[n];
    // An icon reaches 16 pixels from its centre, and a drag can shift it by up to 900 either way.
    // A home at x = -884 dragged fully right therefore ends at 16, with its left edge just on the
    // screen.
    const double lo_x = 16 - 900, hi_x = 344 + 900, lo_y = top + 16 - 900, hi_y = 550 - 16 + 900;
    EXPECT_TRUE(h.x >= lo_x && h.x <= hi_x && h.y >= lo_y && h.y <= hi_y) << n;
  }
  for (const Entity* b : {static_cast<const Entity*>(&the<skill_back>()), static_cast<const Entity*>(&the<skill_buy>()),
                          static_cast<const Entity*>(&the<skill_reset>())})
    EXPECT_GE(b->box()->y1, 600);
}

TEST_F(SkillsTest, AReleaseSelectsTheHighestIconUnderThePointerButNotThroughAButton) {
  t.run(1);
  // Node 40 laid over node 7, and node 2 under the BUY button.
  icon(40).xorigo = icon(7).xorigo + 6, icon(40).yorigo = icon(7).yorigo + 6;
  const Entity& buy_button = the<skill_buy>();
  icon(2).xorigo = buy_button.x, icon(2).yorigo = buy_button.y;
  // Only the homes were changed, and this frame carries them over to the positions the taps use.
  t.run(1);
  // The point is 3 pixels from both centres on each axis, so it lies inside both icons and only
  // their order decides.
  t.tap(icon(7).x + 3, icon(7).y + 3);
  EXPECT_EQ(ctl().skill_selected, 40);
  EXPECT_EQ(the<skill_selection_marker>().x, icon(40).x);

  t.tap(buy_button.x, buy_button.y);
  EXPECT_EQ(ctl().skill_selected, 40);
  // The centre cannot be selected, which is why this uses tap_icon: select would assert that the
  // selection had changed to 0.
  tap_icon(0);
  EXPECT_EQ(ctl().skill_selected, 40);
  t.tap(-500, -500);  // the empty field deselects nothing
  EXPECT_EQ(ctl().skill_selected, 40);
  t.press(icon(15).x, icon(15).y);  // holding selects nothing until the release
  t.run(3);
  EXPECT_EQ(ctl().skill_selected, 40);
  t.release(icon(15).x, icon(15).y);
  t.run(1);
  EXPECT_EQ(ctl().skill_selected, 15);
}

TEST_F(SkillsTest, ADragThatEndsOnAnIconSelectsItWithTheMarkerOnItInThatFrame) {
  t.run(1);
  const double x27 = icon(27).x, y27 = icon(27).y;
  t.press(20, 100);
  t.run(1);
  t.move(60, 140);  // the tree moves 40 and 40
  t.run(1);
  t.move(x27, y27);
  t.run(1);
  // The release lands where icon 27 now stands.
  const double ex = icon(27).x, ey = icon(27).y;
  t.release(ex, ey);
  t.run(1);
  EXPECT_EQ(ctl().skill_selected, 27);
  EXPECT_EQ(the<skill_selection_marker>().x, icon(27).x);
  EXPECT_EQ(the<skill_selection_marker>().y, icon(27).y);
  // Had the tree not moved, the release would have been a plain tap on the icon, and the checks
  // above would prove nothing about dragging.
  EXPECT_NE(icon(27).x, x27);
}

TEST_F(SkillsTest, ExitReturnsToTheBattleWithFreshWaveCountersAndTheBackKeyDoesNothing) {
  // The id is read before the visit's first frame, after which that particle system must be gone.
  // The last check reads the field again, because leaving has to put a live system there.
  const int battle_system = static_cast<int>(gs().battle_particle_system);
  t.run(1);
  EXPECT_FALSE(rt().particles().system_exists(battle_system));
  // These values all differ from the fresh ones, 1, 1 and 0, so a counter that was not restarted
  // would show.
  gs().enemies_spawned_per_wave = 3;
  gs().max_enemies_per_wave = 3;
  gs().enemies_killed_per_wave = 2;
  t.key_back();
  t.run(2);
  EXPECT_EQ(rt().screen(), "skills");
  tap(the<skill_back>());
  EXPECT_EQ(rt().screen(), "main");
  EXPECT_EQ(gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(gs().max_enemies_per_wave, 1);
  EXPECT_EQ(gs().enemies_killed_per_wave, 0);
  EXPECT_TRUE(rt().particles().system_exists(static_cast<int>(gs().battle_particle_system)));
}

// The skill tree's section of a save file, or "" without one.
std::string skill_tree_section(const std::string& path) {
  const std::string all = testing::file_text(path);
  const size_t at = all.find("[skilltree]");
  // The section runs up to the next bracket. For the last section find gives npos, and substr then
  // cuts the oversized length at the end of the text.
  return at == std::string::npos ? "" : all.substr(at, all.find('[', at + 1) - at);
}

TEST_F(SkillsTest, APurchaseReachesTheTemporaryFileAtTheNextMinuteAndTheSaveLater) {
  const std::string kBought = "\nlvl1=\"1\"\n";
  // Old files are removed first, so whatever is found later was written during this visit.
  std::filesystem::remove(t.save_file(kSaveFile));
  std::filesystem::remove(t.save_file(kTempSaveFile));
  t.run(129);  // visit frames 1..129
  gs().SP = 5;
  // The press is sent by hand because buy() also runs the release, and the frame count must stay
  // exact. The level is already 1 before the release, so the press is what buys.
  t.press(the<skill_buy>().x, the<skill_buy>().y);
  t.run(1);  // frame 130
  ASSERT_EQ(level(1), 1);
  t.release(the<skill_buy>().x, the<skill_buy>().y);
  t.run(49);  // 179
  EXPECT_EQ(skill_tree_section(t.save_file(kTempSaveFile)).find(kBought), std::string::npos);
  t.run(1);  // 180
  EXPECT_NE(skill_tree_section(t.save_file(kTempSaveFile)).find(kBought), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(t.save_file(kSaveFile)));
  EXPECT_EQ(skill_tree_section(t.save_file(kSaveFile)).find(kBought), std::string::npos);  // frame 150's copy
  t.run(119);  // 299
  EXPECT_EQ(skill_tree_section(t.save_file(kSaveFile)).find(kBought), std::string::npos);
  t.run(1);  // 300
  EXPECT_NE(skill_tree_section(t.save_file(kSaveFile)).find(kBought), std::string::npos);
}

// The 51 plain frames and the two taps end before the first write is due. Leaving the screen does
// not write either file itself, so the purchase is only in memory.
TEST_F(SkillsTest, AVisitUnderAMinuteWritesNothing) {
  std::filesystem::remove(t.save_file(kSaveFile));
  std::filesystem::remove(t.save_file(kTempSaveFile));
  gs().SP = 5;
  t.run(1);
  buy();
  t.run(50);
  tap(the<skill_back>());
  ASSERT_EQ(rt().screen(), "main");
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kTempSaveFile)));
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kSaveFile)));
}

}  // namespace
}  // namespace fv
