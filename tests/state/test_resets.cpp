// The skill-tree reset, the run reset, the one-time refund and the full reset: exactly their
// fields change, everything else stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/resets.h"
#include "state/save_keys.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TestGame;

// The developer option is fixed when the game is built, so a test needs one TestGame for each
// setting.
testing::TestGameOptions with_developer(bool developer) {
  testing::TestGameOptions o;
  o.developer = developer;
  return o;
}

// The saved keys whose values differ between two records, for a readable failure.
std::vector<std::string> differing_keys(const GameState& a, const GameState& b) {
  // Only saved keys are compared, so two records that differ in an unsaved field alone give an
  // empty list.
  std::vector<std::string> out;
  for (const SaveKey& k : save_keys())
    if (!(k.get(a) == k.get(b))) out.push_back(k.section + "/" + k.key);
  return out;
}

std::string joined(const std::vector<std::string>& keys) {
  std::string s;
  for (const auto& k : keys) s += k + " ";
  return s;
}

// Equality covers the whole record while the message names saved keys only; a failure with no
// names listed therefore points to an unsaved field. Both arguments are expanded more than once,
// so pass plain variables and not calls with side effects. The do/while makes the macro a single
// statement, usable in an unbraced if.
#define EXPECT_SAME_STATE(actual, expected)                                          \
  do {                                                                               \
    EXPECT_TRUE((actual) == (expected)) << "saved keys that differ: "                \
                                        << joined(differing_keys(actual, expected)); \
  } while (0)

// The points, the spent points and the refund flag hold odd values here because skillreset must
// leave them alone: it clears the tree but pays nothing back.
TEST(SkillReset, PutsTheTreeBackToItsStartAndNothingElse) {
  TestGame t;
  GameState& gs = t.gs();
  gs.skill_level_tree_[0] = 0;
  gs.skill_level_tree_[236] = 6;
  gs.skill_level_tree_[1] = gs.skill_level_tree_[290] = 1;
  gs.SP = 3, gs.SP_spent = 9, gs.skillreseted090 = 0;
  GameState expected = gs;
  // Clear first, then set the root: node 0 is the one node that is owned at the start.
  expected.skill_level_tree_.fill(0);
  expected.skill_level_tree_[0] = 1;
  skillreset(gs);
  EXPECT_SAME_STATE(gs, expected);
}

// The cases sit on both sides of each step: best stage 9 pays nothing and 10 pays 2 coins, 99
// still pays 2, and 100 pays 5 coins with 4 scraps. The coins are the return value, while the
// scraps go straight into the record. In each case the 5 spent points join the 2 free ones to make
// 7.
TEST(SkillPointRefund, RunsOncePerSaveAndPaysDeepSaves) {
  struct Case {
    double max_stage;
    int coins;
    double scraps;
  };
  for (const Case c : {Case{1, 0, 0}, Case{9, 0, 0}, Case{10, 2, 0}, Case{99, 2, 0}, Case{100, 5, 4},
                       Case{1500, 5, 4}}) {
    TestGame t;
    GameState& gs = t.gs();
    gs.max_stage = c.max_stage;
    gs.skillreseted090 = 0;
    gs.SP = 2, gs.SP_spent = 5, gs.scraps = 0;
    gs.skill_level_tree_[0] = 0, gs.skill_level_tree_[17] = 1;
    EXPECT_EQ(skill_point_refund(gs), c.coins) << c.max_stage;
    EXPECT_EQ(gs.scraps, c.scraps) << c.max_stage;
    EXPECT_EQ(gs.SP, 7);
    EXPECT_EQ(gs.SP_spent, 0);
    EXPECT_EQ(gs.skillreseted090, 1);
    EXPECT_EQ(gs.skill_level_tree_[0], 1);
    EXPECT_EQ(gs.skill_level_tree_[17], 0);

    // The flag is set: the refund never runs twice.
    gs.SP_spent = 4, gs.skill_level_tree_[17] = 1;
    const GameState before = gs;
    EXPECT_EQ(skill_point_refund(gs), 0);
    EXPECT_SAME_STATE(gs, before);
  }
}

// A run in full swing: every run field away from its start.
void mid_run(GameState& gs) {
  gs.upgrade_cost_4 = 51200, gs.area = 7, gs.money = 123456.5, gs.wave = 6, gs.stage = 24;
  gs.ukko_power = 2, gs.helper1_power = 1, gs.helper2_power = 3;
  gs.ukko_rank = 5, gs.helper1_rank = 4, gs.helper2_rank = 2;
  gs.smith_level = 3, gs.smith_rank = 2, gs.smith_level_real = 9, gs.smith_hp_multi = 4;
  gs.smith_dmg_multi = 5, gs.smith_fogrim = 30, gs.smith_gold_multi = 2;
  gs.XP_collected = 999, gs.boss_fight_halted = 1, gs.offlinemoneypersec = 633;
  // From here on the values are ones a defeat must keep, among them the best stage, dust, scraps,
  // class progress and the skill tree.
  gs.max_stage = 30, gs.cows = 3, gs.dust = 40, gs.caps = 70, gs.scraps = 8, gs.fish_baits = 2;
  gs.class_level_[1] = 4, gs.class_xp_cur_[1] = 17, gs.skill_level_tree_[5] = 1, gs.SP_spent = 1;
  gs.upgrade_cost_1 = 4096, gs.death = 1, gs.game_speed = 1.5, gs.draw_money = "123.45k";
}

TEST(Defeat, SetsTheRunFieldsBackAndKeepsTheRest) {
  TestGame t;
  GameState& gs = t.gs();
  mid_run(gs);
  // Stage 24 against a best of 30 is exactly 80 %, which would earn a bait. With the bonus off,
  // fish_baits stays at 2 and the expected record needs no entry for it.
  gs.ssp_bonus_fish = 0;
  GameState expected = gs;
  expected.upgrade_cost_4 = 100, expected.area = 1, expected.money = 0, expected.wave = 1;
  expected.stage = 1;
  expected.ukko_power = expected.helper1_power = expected.helper2_power = 0;
  expected.ukko_rank = expected.helper1_rank = expected.helper2_rank = 0;
  expected.smith_level = expected.smith_rank = expected.smith_level_real = 1;
  expected.smith_hp_multi = expected.smith_dmg_multi = expected.smith_gold_multi = 1;
  expected.smith_fogrim = 0, expected.XP_collected = 0, expected.boss_fight_halted = 0;
  expected.offlinemoneypersec = 0;
  defeat(gs);
  EXPECT_SAME_STATE(gs, expected);
}

// The bonus needs the super skill and a stage of at least 80 % of the best. With a best of 30 the
// limit is 24, so 24 takes the baits from 2 to 3 and 23 leaves them at 2.
TEST(Defeat, PaysTheBaitBonusForARunOfEightyPercent) {
  struct Case {
    double ssp_bonus_fish, max_stage, stage, baits_after;
  };
  const Case cases[] = {
      {0, 30, 30, 2},  // no super skill
      {1, 30, 24, 3},  // exactly 80 %
      {1, 30, 23, 2},
      {1, 30, 30, 3},  // a new best
      {1, 30, 31, 3},  // passed the best in the frame of the tap
  };
  for (const auto& c : cases) {
    GameState gs;
    gs.fish_baits = 2;
    gs.ssp_bonus_fish = c.ssp_bonus_fish, gs.max_stage = c.max_stage, gs.stage = c.stage;
    defeat(gs);
    EXPECT_EQ(gs.fish_baits, c.baits_after) << "stage " << c.stage;
    // A defeat does not raise the best stage, not even when the run stood at 31 against a best of
    // 30.
    EXPECT_EQ(gs.max_stage, c.max_stage);
    EXPECT_EQ(gs.stage, 1);
  }
}

// Every saved field away from its new-game value, and a few unsaved ones too.
void played_game(GameState& gs) {
  int i = 0;
  // Adds 3 to 9 to each saved field, in a repeating cycle of seven. The step is never zero, so no
  // field keeps its new-game value by accident, and neighbouring keys get different steps.
  for (const SaveKey& k : save_keys()) k.field(gs) += 3 + (i++ % 7);
  // These assignments must follow the loop, which would otherwise shift them. The zeros matter:
  // the reset keeps sound and sfx at 0 but returns leaderboards to 1.
  gs.sound = 0, gs.sfx = 0, gs.leaderboards = 0;
  gs.nyky_aika = 4.1e9, gs.arti_power_line1 = 11, gs.arti_power_line2 = 22, gs.arti_power_line3 = 33;
  gs.pet_level_[20] = 10;
  gs.skill_level_tree_[0] = 0, gs.skill_level_tree_[236] = 6;
  gs.race_selected_actual_ = {0, 7, 5, 14, 7};
  gs.class_selected_actual_ = {0, 5, 8, 7, 5};
  gs.party_perk_ = {0, 7, 5, 14};
  gs.boss_fight_halted = 1, gs.cheat_bonus_speed = 40, gs.capfountain_timer_max = 1;
  gs.chest_1_timer_max = 2, gs.fish_xp_max = 3, gs.shelter_timer_fish_max = 4;
  gs.shelter_timer_casino_max = 5, gs.shelter_timer_pet_max = 6, gs.drone_bonus_allgold = 7;
  gs.drone_bonus_magicdmg = 8, gs.drone_full_sets_3 = 9, gs.scraps_collected_max = 99;
  gs.drone_bonus_per_full_set = 1;
  // Unsaved fields the reset leaves to their owners.
  gs.upgrade_cost_1 = 4096, gs.draw_money = "1.5k", gs.offlinemoneypersec = 9;
  gs.show_aikaa_kulunut_pausen_aikana = 5, gs.skill_bonus_ALLgold = 12;
}

TEST(Reset, GivesTheNewGameStateWithItsKeptFields) {
  // The expected values come from a real first launch rather than from a second list of constants,
  // so a changed starting value needs no edit in the loop below.
  TestGame fresh;  // a first launch: the new game
  const GameState new_game = fresh.gs();

  TestGame t;
  GameState& gs = t.gs();
  played_game(gs);
  const GameState before = gs;
  reset(gs, t.rt().random());

  GameState expected = before;
  // Start with the new-game value for each saved key, then put the exceptions back. In the other
  // order this loop would overwrite them.
  for (const SaveKey& k : save_keys()) k.field(expected) = k.get(new_game);
  // Kept through the reset.
  expected.nyky_aika = before.nyky_aika;
  expected.sound = before.sound;
  expected.sfx = before.sfx;
  expected.arti_power_line1 = before.arti_power_line1;
  expected.arti_power_line2 = before.arti_power_line2;
  expected.arti_power_line3 = before.arti_power_line3;
  // A first launch has node 0 at 0 while the reset sets it to 1, so the value taken from the new
  // game has to be corrected.
  expected.skill_level_tree_[0] = 1;
  // The offers are random, so the result is copied into the expectation here and only its range is
  // checked, at the end of the test.
  expected.pet_ID_vendor_ = gs.pet_ID_vendor_;  // drawn anew
  // Unsaved fields that go back with the saved ones.
  expected.boss_fight_halted = 0, expected.cheat_bonus_speed = 0;
  expected.capfountain_timer_max = 43200, expected.chest_1_timer_max = 28800;
  expected.fish_xp_max = 10;
  expected.shelter_timer_fish_max = expected.shelter_timer_casino_max =
      expected.shelter_timer_pet_max = 57600;
  expected.drone_bonus_allgold = expected.drone_bonus_magicdmg = expected.drone_full_sets_3 = 0;
  expected.scraps_collected_max = 10, expected.drone_bonus_per_full_set = 100;
  expected.race_selected_actual_ = {0, 1, 2, 3, 1};
  expected.class_selected_actual_ = {0, 1, 3, 2, 4};
  expected.party_perk_ = {0, 1, 2, 3};
  expected.game_speed = 1, expected.offlinemoneypersec = 0;
  EXPECT_SAME_STATE(gs, expected);

  // The edge values, spelt out.
  EXPECT_EQ(gs.sound, 0);
  EXPECT_EQ(gs.sfx, 0);
  EXPECT_EQ(gs.leaderboards, 1);
  // played_game left node 236 at 6 and pet 20 at level 10. Pet 20 shortens the egg period, so the
  // full 86400 expected below also shows that its level is gone before the egg timers are set.
  EXPECT_EQ(gs.skill_level_tree_[236], 0);
  EXPECT_EQ(gs.egg_timer_max_base, 86400);
  EXPECT_EQ(gs.egg_timer_max, 86400);
  EXPECT_EQ(gs.egg_timer_cur, 86400);
  EXPECT_EQ(gs.chest_1_timer_cur, 28800);
  EXPECT_EQ(gs.timer_daily_scraps_cur, 86400);
  EXPECT_EQ(gs.pet_shop_timer_cur, 86400);
  EXPECT_EQ(gs.arti_slots_open, 4);
  EXPECT_EQ(gs.wave, 1);
  EXPECT_EQ(gs.skillreseted090, 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_GE(gs.pet_ID_vendor_[i], 1);
    EXPECT_LE(gs.pet_ID_vendor_[i], 20);
  }
}

TEST(Reset, TwoResetsInARowDifferOnlyInThePetOffers) {
  TestGame t;
  GameState& gs = t.gs();
  played_game(gs);
  reset(gs, t.rt().random());
  const GameState first = gs;
  bool offers_changed = false;
  for (int round = 0; round < 4; ++round) {  // four draws of three offers cannot all repeat
    reset(gs, t.rt().random());
    // One differing round is enough, so the results are gathered and judged after the loop.
    offers_changed |= gs.pet_ID_vendor_ != first.pet_ID_vendor_;
    GameState same = gs;
    // Level out the offers, which may differ, so that the whole-record comparison covers all the
    // rest.
    same.pet_ID_vendor_ = first.pet_ID_vendor_;
    EXPECT_SAME_STATE(same, first);
  }
  EXPECT_TRUE(offers_changed);
}

TEST(DeveloperReset, OnlyWithTheDeveloperOption) {
  for (const bool developer : {false, true}) {
    TestGame t(with_developer(developer));
    GameState& gs = t.gs();
    played_game(gs);
    gs.money = 5e6, gs.dust = 1500, gs.upgrade_cost_4 = 800;
    gs.enemies_spawned_per_wave = 4, gs.max_enemies_per_wave = 5, gs.enemies_killed_per_wave = 3;
    const GameState before = gs;
    // Start-up leaves the intro screen pending. This frame opens it, so a pending screen seen
    // after the call can only come from the reset.
    t.run(1);
    const std::string screen = t.rt().screen();

    EXPECT_EQ(developer_reset(t.game()), developer);
    if (!developer) {
      EXPECT_SAME_STATE(gs, before);
      EXPECT_EQ(t.rt().pending_screen(), "");
      continue;
    }
    EXPECT_EQ(gs.money, 0);
    // The display texts are renewed within the call: draw_money would still read "1.5k" from
    // played_game if they waited for a later frame.
    EXPECT_EQ(gs.draw_money, "0");
    EXPECT_EQ(gs.draw_dust, "0");
    EXPECT_EQ(gs.draw_upgrade_cost_4, "100");
    EXPECT_EQ(gs.enemies_spawned_per_wave, 1);
    EXPECT_EQ(gs.max_enemies_per_wave, 1);
    EXPECT_EQ(gs.enemies_killed_per_wave, 0);
    EXPECT_EQ(t.rt().pending_screen(), "main_menu");
  }
}

// Without the option the button is gone as soon as it is created, so a tap on its place must leave
// the money at 77.
TEST(ResetButton, AbsentWithoutTheDeveloperOption) {
  TestGame t;
  t.run(1);
  t.rt().create<reset_button>(180, 320);
  EXPECT_FALSE(t.rt().exists<reset_button>());
  t.gs().money = 77;
  t.tap(180, 320);
  EXPECT_EQ(t.gs().money, 77);
}

TEST(ResetButton, AReleaseOverItResetsAndOpensTheTitleScreen) {
  TestGame t(with_developer(true));
  // A screen of its own, so no other entity answers the release.
  ScreenDef quiet;
  quiet.name = "quiet";
  t.rt().add_screen(std::move(quiet));
  t.rt().goto_screen("quiet");
  t.run(1);
  ASSERT_EQ(t.rt().screen(), "quiet");
  t.rt().create<reset_button>(180, 320);
  t.gs().money = 77, t.gs().stage = 40;
  // Press and release get a frame each, because the button acts on the release; sent together they
  // could not show that the press alone changes nothing.
  t.press(180, 320);
  t.run(1);
  EXPECT_EQ(t.gs().money, 77);  // a press alone does nothing
  t.release(180, 320);
  // This one frame handles the release and also carries out the screen change, so the title screen
  // is already current and no longer pending.
  t.run(1);
  EXPECT_EQ(t.gs().money, 0);
  EXPECT_EQ(t.gs().stage, 1);
  EXPECT_EQ(t.gs().draw_money, "0");
  EXPECT_EQ(t.rt().screen(), "main_menu");
}

}  // namespace
}  // namespace fv
