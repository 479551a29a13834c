// The battle controller's entry, keys, one-time refund, layers, top bar, boss timer, autosave
// and leaderboard posting.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/coins.h"
#include "battle/leaderboard_boards.h"
#include "battle/top_bar.h"
#include "battle_game.h"
#include "runtime/clock.h"

namespace fv::testing {
namespace {

// Start-up leaves music_intro playing, so entry has two tracks to cross-fade. Both still count as
// playing right after entry, and the gains are compared once the fade has had its 75 frames, at 30
// frames a second.
TEST(BattleScreen, EntryFadesTheMusicOverAndTintsTheScreen) {
  BattleGame b;
  ASSERT_EQ(b.gs().sound, 1);
  ASSERT_TRUE(b.rt().audio().is_playing("music_intro"));
  b.enter();
  Audio& a = b.rt().audio();
  EXPECT_TRUE(a.is_playing("music"));
  EXPECT_TRUE(a.is_playing("music_intro"));  // faded out, not stopped
  const screen_tint* tint = b.rt().first<screen_tint>();
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->depth, -100);
  b.run(75);  // 2.5 seconds
  EXPECT_NEAR(a.gain("music"), 1, 1e-6);
  EXPECT_NEAR(a.gain("music_intro"), 0, 1e-6);
}

// The flag is cleared after start-up has begun its own music, so stop_all silences the mixer first
// and the check sees just what entering the battle does.
TEST(BattleScreen, MusicOffLeavesTheMixerAlone) {
  BattleGame b;
  b.gs().sound = 0;
  b.rt().audio().stop_all();
  b.enter();
  EXPECT_FALSE(b.rt().audio().is_playing("music"));
}

TEST(BattleScreen, BackKeySavesAndLeavesForTheTitle) {
  BattleGame b;
  b.enter();
  b.run(3);
  b.gs().money = 4321;
  const std::string path = b.t.save_file("saves1.ini");
  // With any earlier save removed, the file's existence after the key press proves that the key
  // wrote it. Removing a file that isn't there is no error.
  std::filesystem::remove(path);
  b.t.key_back();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(b.rt().screen(), "main_menu");
}

// The developer option is read from the options a game is built with, so each pass builds its own
// game. Without it the key must leave both the screen and the stage alone.
TEST(BattleScreen, ResetKeyOnlyForTheDeveloper) {
  for (bool developer : {false, true}) {
    TestGameOptions o;
    o.developer = developer;
    BattleGame b(o);
    b.gs().stage = b.gs().max_stage = 40;
    b.enter();
    b.rt().input().key_down(key_r);
    b.run(1);
    b.rt().input().key_up(key_r);
    b.run(1);
    EXPECT_EQ(b.rt().screen(), developer ? "main_menu" : "main") << developer;
    EXPECT_EQ(b.gs().stage, developer ? 1 : 40) << developer;
  }
}

// One row: the best stage reached, the number of caps_100 entities expected, and the scraps gained
// over what the record held before entry.
struct RefundCase {
  double max_stage;
  int coins;
  double scraps;
};

// The rows sit on both sides of each threshold: 9 gives nothing, 10 and 99 give two coins, 100
// gives five coins and 4 scraps. The points are refunded in all four, even where there is no gift.
TEST(BattleScreen, OneTimeRefundAndItsGift) {
  const RefundCase cases[] = {{9, 0, 0}, {10, 2, 0}, {99, 2, 0}, {100, 5, 4}};
  for (const RefundCase& c : cases) {
    BattleGame b;
    b.gs().max_stage = b.gs().stage = c.max_stage;
    // Zero marks the refund as still owed; the spent points and node 5 below give it something to
    // clear. Node 0 is expected to end at 1, not 0.
    b.gs().skillreseted090 = 0;
    b.gs().SP_spent = 3;
    b.gs().skill_level_tree_[5] = 1;
    const double scraps = b.gs().scraps;
    b.enter();
    b.run(1);
    EXPECT_EQ(b.gs().skillreseted090, 1) << c.max_stage;
    EXPECT_EQ(b.gs().SP_spent, 0) << c.max_stage;
    EXPECT_EQ(b.gs().skill_level_tree_[5], 0) << c.max_stage;
    EXPECT_EQ(b.gs().skill_level_tree_[0], 1) << c.max_stage;
    EXPECT_EQ(b.gs().scraps, scraps + c.scraps) << c.max_stage;
    auto coins = b.rt().all<caps_100>();
    EXPECT_EQ(coins.size(), static_cast<size_t>(c.coins)) << c.max_stage;
    for (caps_100* coin : coins) EXPECT_EQ(coin->depth, b.hero(1)->depth - 1);
    // Once per save file.
    b.run(2);
    // The count must hold over two more frames: a refund that ignored its flag would add a second
    // set of coins.
    EXPECT_EQ(b.rt().count<caps_100>(), c.coins) << c.max_stage;
  }
}

TEST(BattleScreen, LayersScrollOnlyWhileThePartyWalks) {
  BattleGame b;
  b.enter();
  b.run(1);
  // A reference, so the checks read live positions. One battle frame has run, and each offset is
  // that layer's factor times 2, such as 0.6 x 2 = 1.2 for layer 3.
  auto& layers = b.rt().layers();
  EXPECT_NEAR(layers[4].x, -3, 1e-9);    // the ground, 1.5 x 2 a frame
  EXPECT_NEAR(layers[0].x, -0.4, 1e-9);  // the sky, 0.2 x 2
  EXPECT_NEAR(layers[3].x, -1.2, 1e-9);
  EXPECT_NEAR(layers[1].x, -0.8, 1e-9);
  EXPECT_NEAR(layers[2].x, -0.8, 1e-9);
  // The party stands once the first enemy is at x 300 or less.
  b.enemies()[0]->x = 300;
  b.run(1);  // this update still scrolls by the previous frame's walking flag
  EXPECT_EQ(b.gs().walking_anim, 0);
  // Copied after the last scrolling frame, so the three frames that follow must leave the ground
  // exactly here.
  const double ground = layers[4].x;
  b.run(3);
  EXPECT_EQ(layers[4].x, ground);
}

// Stage 12 and wave 3 feed several expectations: the stage label, the 113 used for placing (11 x
// 10 + 3), and the pip image, which counts from 0 and so is 2. Change them together.
TEST(BattleScreen, TopBarTexts) {
  BattleGame b;
  b.gs().stage = 12;
  b.gs().max_stage = 40;
  b.gs().wave = 3;
  b.gs().caps = 25;
  b.enter();
  b.run(1);
  const Entity* wave_icon = b.rt().named("waves");
  const Entity* money = b.rt().named("money_icon");
  ASSERT_NE(wave_icon, nullptr);
  ASSERT_NE(money, nullptr);
  const DrawCall* stage = b.text("STAGE: 12");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->x, wave_icon->x);
  EXPECT_EQ(stage->y, money->y + 4);
  EXPECT_EQ(stage->font, "title_font");
  // The best-stage text is placed by the width of the overall wave number's label, 113.
  const DrawCall* best = b.text("(ms40)");
  ASSERT_NE(best, nullptr);
  Draw& d = b.rt().draw();
  // The width depends on the current font, so the label's font is set before measuring.
  d.set_font("title_font");
  EXPECT_NEAR(best->x, wave_icon->x + d.string_width("STAGE: 113") / 2, 1e-9);
  EXPECT_TRUE(b.t.drew_text("X1"));
  const DrawCall* caps = b.text("25");
  ASSERT_NE(caps, nullptr);
  EXPECT_EQ(caps->colours[0], c_white);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(caps->colours[1], (Colour{255, 160, 64}));
  EXPECT_EQ(b.gs().draw_money, b.text(b.gs().draw_money)->name);
  // The wave pips show the wave.
  EXPECT_EQ(wave_icon->image_index, 2);
}

TEST(BattleScreen, BossTimerRunsAtGameSpeed) {
  TestGameOptions o;
  o.clock_days = days_from_civil(2026, 12, 25, 10);  // a Friday: game speed 1.5
  BattleGame b(o);
  b.gs().wave = 10;
  b.enter();
  b.run(1);
  // A boss the party cannot fell in time, whatever the rolls.
  for (enemy* e : b.enemies()) e->hp_cur = e->hp_max = e->hp_now = 1e12;
  EXPECT_EQ(b.gs().game_speed, 1.5);
  EXPECT_TRUE(b.t.drew_sprite("HB_bosstimer"));
  // With the frame above this makes 599 steps, or 898.5 at 1.5 a step, and the timer must still be
  // above 0. The 600th step brings it to 900 and uses the timer up; the halt follows one frame
  // later.
  b.run(598);
  EXPECT_GT(b.gs().boss_timer_cur, 0);
  b.run(1);  // the 600th drawing step
  EXPECT_LE(b.gs().boss_timer_cur, 0);
  EXPECT_EQ(b.gs().boss_fight_halted, 0);
  b.run(1);
  EXPECT_EQ(b.gs().boss_fight_halted, 1);
}

// Entering must not refill a timer that was partly used: 400 loses 1 on the first frame. Moving to
// wave 3, which has no boss, is what refills it.
TEST(BattleScreen, BossTimerKeepsWhatWasLeftAcrossAVisit) {
  BattleGame b;
  b.gs().wave = 10;
  b.gs().boss_timer_cur = 400;
  b.enter();
  b.run(1);
  EXPECT_EQ(b.gs().boss_timer_cur, 399);
  b.gs().wave = 3;
  b.run(1);
  EXPECT_EQ(b.gs().boss_timer_cur, b.gs().boss_timer_max);
}

TEST(BattleScreen, AutosaveWritesTheTemporarySaveAfterThirtyFrames) {
  BattleGame b;
  const std::string temp = b.t.save_file("saves1temp.ini");
  b.enter();
  // The frame spent inside enter doesn't count, so the save is due on the 30th frame run here and
  // must not exist after 29.
  b.run(29);
  EXPECT_FALSE(std::filesystem::exists(temp));
  b.run(1);
  EXPECT_TRUE(std::filesystem::exists(temp));
}

TEST(BattleScreen, ScoresArePostedOnlyForASignedInPlayer) {
  for (bool signed_in : {false, true}) {
    BattleGame b;
    b.gs().max_stage = b.gs().stage = 77;
    b.gs().arti_level_[1] = 3, b.gs().arti_level_[20] = 4;
    // A first launch already owns a pet, which would add to the total. Cleared, the pet sum is 5,
    // as the artifact sum is 3 + 4 = 7.
    b.gs().pet_level_.fill(0);
    b.gs().pet_level_[2] = 5;
    b.gs().shelter_prestige_level = 2;
    if (signed_in) b.rt().leaderboard().sign_in();
    b.enter();
    b.run(60);
    Leaderboard& board = b.rt().leaderboard();
    EXPECT_EQ(board.best(boards::best_stage), signed_in ? 77 : 0) << signed_in;
    EXPECT_EQ(board.best(boards::artifact_levels), signed_in ? 7 : 0) << signed_in;
    EXPECT_EQ(board.best(boards::factory_prestige), signed_in ? 2 : 0) << signed_in;
    EXPECT_EQ(board.best(boards::pet_levels), signed_in ? 5 : 0) << signed_in;
  }
}

TEST(BattleScreen, PostingOffPostsNothing) {
  BattleGame b;
  b.gs().leaderboards = 0;
  b.gs().max_stage = b.gs().stage = 77;
  b.rt().leaderboard().sign_in();
  b.enter();
  // The player is signed in and 700 frames is far more than the 60 that suffice for posting above,
  // so the setting alone must account for the 0.
  b.run(700);
  EXPECT_EQ(b.rt().leaderboard().best(boards::best_stage), 0);
}

// With a party of two, the third hero and ase_helper2 are hidden but still exist, since the
// lookups return them. A fallen hero 1 is hidden the same way, together with ase.
TEST(BattleScreen, HiddenHeroesOutsideTheParty) {
  BattleGame b;
  b.gs().cows = 2;
  b.enter();
  b.run(1);
  EXPECT_TRUE(b.hero(1)->visible);
  EXPECT_TRUE(b.hero(2)->visible);
  EXPECT_FALSE(b.hero(3)->visible);
  EXPECT_TRUE(b.rt().first<ase_helper1>()->visible);
  EXPECT_FALSE(b.rt().first<ase_helper2>()->visible);
  b.hero(1)->hp_cur = 0;
  b.run(2);
  EXPECT_FALSE(b.hero(1)->visible);
  EXPECT_FALSE(b.rt().first<ase>()->visible);
}

}  // namespace
}  // namespace fv::testing
