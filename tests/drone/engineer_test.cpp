// The ENGINEER'S HUT: the craft and its roll, the two choices, the pending part's life across
// the panel and the side screens, the full sets and drone totals, the daily allowance, and the
// texts of the workshop and collection views.
#include <gtest/gtest.h>

#include <string>

#include "battle/bonuses.h"
#include "drone/engineer.h"
#include "drone/parts.h"
#include "artifacts/rarity.h"
#include "drone_fixture.h"

namespace fv::testing {
namespace {

// Checks three steps of a craft without the screen: roll to rarity, stage to level, and the part
// that craft_part writes into slot 0. Slot 0 holds the part that waits for a choice; slots 1 to 4
// hold what the drone wears.
TEST(Craft, RollsLevelsAndPowers) {
  struct Roll {
    double roll;
    int rarity;
  };
  GameState chances;
  set_rarity_chances(chances);
  // The upper edge of a band belongs to the lower rarity: a roll of 50 is still rarity 1, and
  // 50.01 is rarity 2.
  for (const Roll& c : {Roll{0, 1}, Roll{50, 1}, Roll{50.01, 2}, Roll{81.9, 2}, Roll{94.9, 3},
                        Roll{98.9, 4}, Roll{99.9, 5}, Roll{100, 6}}) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(rarity_of_roll(chances, c.roll), c.rarity);
  }
  struct Stage {
    double max_stage, level;
  };
  // The cases fit one level per 75 stages with a floor of 1: 149 / 75 gives 1, 150 / 75 gives 2,
  // 1500 / 75 gives 20, and stage 0 is lifted to 1.
  for (const Stage& c : {Stage{0, 1}, Stage{149, 1}, Stage{150, 2}, Stage{224, 2}, Stage{1500, 20}}) {
    SCOPED_TRACE(c.max_stage);
    EXPECT_EQ(stage_level(c.max_stage), c.level);
  }
  GameState g;
  g.max_stage = 0;
  // Slot 3, family 4, rarity 6 at stage 0: level 1 + 6 - 1 = 6, primary power 66 x 1.5^6 =
  // 751.78125, bonus power 25 x 6 = 150. The collection is indexed by family first, then slot.
  craft_part(g, 3, 4, 6);
  EXPECT_EQ(g.drone_ID_[0], 4);
  EXPECT_EQ(g.drone_rarity_[0], 6);
  EXPECT_EQ(g.drone_level_[0], 6);
  EXPECT_DOUBLE_EQ(g.drone_power_1_[0], 751.78125);
  EXPECT_EQ(g.drone_power_2_[0], 150);
  EXPECT_EQ(g.drone_collected_[4][3], 1);
  // Nothing equipped changes until a choice.
  EXPECT_EQ(g.drone_ID_[3], 0);
}

// Each case fills a fresh record through a captureless lambda and reads one total back through a
// member pointer, so no case leans on the fields of another.
TEST(DroneTotals, SetsSharesAndTheSkillFactor) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    double GameState::*field;
    double value;
  };
  // In a collected row index 0 stays 0 and takes no part. A family's full sets are the smallest of
  // the counts at 1 to 4, so 3, 3, 3, 2 make 2 sets and a single 0 makes none.
  const Case cases[] = {
      {"counts 3, 3, 3, 2 make 2 sets",
       [](GameState& g) { g.drone_collected_[1] = {0, 3, 3, 3, 2}; }, &GameState::drone_full_sets_1, 2},
      {"a slot never crafted makes none",
       [](GameState& g) { g.drone_collected_[2] = {0, 3, 0, 3, 3}; }, &GameState::drone_full_sets_2, 0},
      {"four discarded family-2 parts: 100 % physical",
       [](GameState& g) { g.drone_collected_[2] = {0, 1, 1, 1, 1}; }, &GameState::drone_bonus_physdmg, 100},
      {"four kept family-1 parts at level 6: all gold 700",
       [](GameState& g) {
         // One full set gives 100 and each of the four parts 25 x 6 = 150, so 100 + 600 = 700.
         // Only ID and level are set, so the share must come from the level and not from the
         // stored bonus power.
         g.drone_collected_[1] = {0, 1, 1, 1, 1};
         for (int s = 1; s <= 4; ++s) g.drone_ID_[s] = 1, g.drone_level_[s] = 6;
       },
       &GameState::drone_bonus_allgold, 700},
      {"a family-2 body: its primary power as all damage",
       [](GameState& g) { g.drone_ID_[1] = 2, g.drone_level_[1] = 2, g.drone_power_1_[1] = 148.5; },
       &GameState::drone_bonus_all_dmg, 148.5},
      {"a family-2 body: 25 x level as physical damage",
       [](GameState& g) { g.drone_ID_[1] = 2, g.drone_level_[1] = 2, g.drone_power_1_[1] = 148.5; },
       &GameState::drone_bonus_physdmg, 50},
      {"thrusters and Big Bertha sets feed hit points",
       [](GameState& g) {
         // The primary power of slot 2 counts as hit points even with ID 0; two full sets of
         // family 5 add 2 x 100.
         g.drone_power_1_[2] = 99;
         g.drone_collected_[5] = {0, 2, 2, 2, 2};
       },
       &GameState::drone_bonus_hp, 99 + 200},
      {"node 248 at level 2: every total x 1.1",
       [](GameState& g) {
         // The factor is a percentage on top of the finished sum: 100 x (1 + 10 / 100) = 110.
         g.skill_bonus_drone = 10;
         g.drone_power_1_[4] = 100;
       },
       &GameState::drone_bonus_nonbossgold, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g;
    g.drone_bonus_per_full_set = 100;
    c.set(g);
    drone_totals(g);
    EXPECT_NEAR(g.*c.field, c.value, 1e-9);
  }
  // The starting parts give nothing.
  GameState g;
  g.drone_bonus_per_full_set = 100;
  // Level 1 would be worth 25 if the level alone counted; with ID 0 the part has no family whose
  // stat could take it.
  for (int s = 0; s <= 4; ++s) g.drone_level_[s] = g.drone_rarity_[s] = 1;
  drone_totals(g);
  for (double v : {g.drone_bonus_all_dmg, g.drone_bonus_hp, g.drone_bonus_bossgold,
                   g.drone_bonus_nonbossgold, g.drone_bonus_allgold, g.drone_bonus_physdmg,
                   g.drone_bonus_magicdmg, g.drone_bonus_pathdmg})
    EXPECT_EQ(v, 0);
}

// Ties the factor of the cases above to its source: the bonus pass turns level 2 of node 248 into
// 10, which is 5 per level.
TEST(DroneTotals, TheSkillTreeNodeIsWhatMultiplies) {
  TestGame t;
  GameState& g = t.gs();
  g.skill_level_tree_[248] = 2;
  aggregate_bonuses(g, 2);
  EXPECT_EQ(g.skill_bonus_drone, 10);
}

TEST(DailyScraps, ARunOutTimerRestartsAFullPeriodAndTheCapFollowsTheMerchant) {
  GameState g;
  g.timer_daily_scraps_max = 86400;
  // The overshoot is dropped: the timer restarts at 86400 and not at 86400 - 5000 = 81400.
  g.timer_daily_scraps_cur = -5000;
  g.scraps_collected = 10;
  daily_scrap_reset(g, 10);
  EXPECT_EQ(g.scraps_collected, 0);
  EXPECT_EQ(g.timer_daily_scraps_cur, 86400);
  EXPECT_EQ(g.scraps_collected_max, 10);
  g.scraps_collected = 4;
  // Half a second left is not yet run out, so the count of 4 stays, while the cap is worked out
  // anew: 10 + 10 = 20.
  g.timer_daily_scraps_cur = 0.5;
  g.merchant_bonus_scrap_limit = 10;
  daily_scrap_reset(g, 10);
  EXPECT_EQ(g.scraps_collected, 4);
  EXPECT_EQ(g.scraps_collected_max, 20);
}

class Hut : public DroneTest {
 protected:
  // Stage 150 makes a craft start from level 2. What a test wants in place when the screen is
  // built has to be set before this call.
  void enter_hut(double scraps) {
    gs().max_stage = 150;
    gs().skillreseted090 = 1;  // no gift of scraps
    gs().scraps = scraps;
    enter();
    run(1);
    open_tab(2);
  }
  engineer_controller& hut() { return *rt().first<engineer_controller>(); }
  template <class W>
  W& the() {
    return *rt().first<W>();
  }
};

TEST_F(Hut, ANewGameShowsTheFourStartingPartsAndAFullAllowance) {
  enter_hut(0);
  for (const char* name : {"MK I BODY", "THRUSTERS MK I", "MK I CPU", "TURRET MK I/I"})
    EXPECT_TRUE(text(name)) << name;
  for (const char* kind : {" LEVEL 1 DRONE BODY", " LEVEL 1 DRONE THRUSTERS", " LEVEL 1 DRONE CPU",
                           " LEVEL 1 DRONE WEAPON"})
    EXPECT_TRUE(text(kind)) << kind;
  EXPECT_TRUE(text("COMMON"));
  EXPECT_TRUE(text("PRIMARY STAT: NONE"));
  EXPECT_TRUE(text("BONUS STAT: NONE"));
  EXPECT_TRUE(text("METAL SCRAPS:0"));
  EXPECT_TRUE(text("DAILY SCRAPS LOOTED 0/10"));
  EXPECT_TRUE(text("SCRAPS DROPS FROM BOSSES AFTER STAGE 20"));
  EXPECT_EQ(the<engineer_craft>().sprite, "button_gray");
  EXPECT_FALSE(text("+ X1.05 FROM SKILLS"));
  // The countdown is the timer's, taken to the nearest second.
  for (auto [timer, shown] : {std::pair{86400.0, "24:00:00"}, {119.6, "00:02:00"}, {119.4, "00:01:59"}}) {
    // 119.6 rounds up to 120 seconds, hence 00:02:00, and 119.4 rounds down to 119.
    gs().timer_daily_scraps_cur = timer;
    run(1);
    EXPECT_TRUE(text(std::string("RESETS IN ") + shown)) << shown;
  }
}

TEST_F(Hut, PartLinesSkillsLineAndTheMerchantsCap) {
  // Written straight into slot 1 with the numbers of a level-1 craft: 66 x 1.5 = 99 and 25 x 1 =
  // 25. The part's line shows 99 and not 99 x 1.05 = 103.95, as the skill factor has its own line.
  gs().drone_ID_[1] = 1;
  gs().drone_level_[1] = 1;
  gs().drone_power_1_[1] = 99;
  gs().drone_power_2_[1] = 25;
  gs().merchant_bought_15 = 1;
  gs().skill_level_tree_[248] = 1;
  enter_hut(0);
  EXPECT_TRUE(text("MK II BODY"));
  EXPECT_TRUE(text("+99% ALL DMG"));
  EXPECT_TRUE(text("+25% ALL GOLD"));
  EXPECT_TRUE(text("DAILY SCRAPS LOOTED 0/20"));
  EXPECT_TRUE(text("+ X1.05 FROM SKILLS"));
  int skills = 0;
  // A text lookup only tells that the line was drawn at least once; counting the draw calls proves
  // one for each of the four parts.
  for (const DrawCall* c : t.texts()) skills += c->name == "+ X1.05 FROM SKILLS";
  EXPECT_EQ(skills, 4);
  // The collection shows it under every set too.
  tap<engineer_skins>();
  run(1);
  skills = 0;
  for (const DrawCall* c : t.texts()) skills += c->name == "+ X1.05 FROM SKILLS";
  EXPECT_EQ(skills, 5);
  // A part is worn and still there is no set: sets come from the collected counts, which this test
  // never raised.
  EXPECT_TRUE(text("FULL SETS 0"));
  EXPECT_TRUE(text("TOTAL BONUS 0%"));
  EXPECT_TRUE(text("100%  MAGIC DMG PER SET"));
}

TEST_F(Hut, ExactlyTwoScrapsCraftOnceAndTheButtonGoesGray) {
  enter_hut(2);
  EXPECT_EQ(the<engineer_craft>().sprite, "button_orange");
  tap<engineer_craft>();
  EXPECT_EQ(gs().scraps, 0);
  EXPECT_EQ(gs().crafting_drone, 1);
  EXPECT_EQ(the<engineer_craft>().sprite, "button_orange");  // set before the tap, this frame
  run(1);
  EXPECT_EQ(the<engineer_craft>().sprite, "button_gray");
  const engineer_controller& h = hut();
  EXPECT_EQ(gs().drone_new_slot, h.new_slot);
  EXPECT_EQ(gs().drone_ID_[0], h.new_ID);
  // The collection counts the part at the craft itself, before the player has chosen.
  EXPECT_EQ(gs().drone_collected_[static_cast<int>(h.new_ID)][static_cast<int>(h.new_slot)], 1);
  EXPECT_GE(gs().arti_raritynoppa, 0);
  EXPECT_LE(gs().arti_raritynoppa, 100);
  // The roll is random, so the expected rarity is worked out from the roll kept in the record. The
  // level follows from it: stage 150 gives 2 and each rarity above 1 adds one, so rarity 3 would
  // make level 4.
  EXPECT_EQ(gs().drone_rarity_[0], rarity_of_roll(gs(), gs().arti_raritynoppa));
  EXPECT_EQ(gs().drone_level_[0], 2 + gs().drone_rarity_[0] - 1);
  EXPECT_TRUE(text("CRAFTED"));
  EXPECT_TRUE(text("CURRENTLY EQUIPPED"));
}

TEST_F(Hut, ChoiceButtonsGrowToFullSizeWithinFourFrames) {
  enter_hut(2);
  // The button exists before the craft and rests at 0.4, so the reference can be taken now. It
  // then gains 0.2 a frame and is held at 1; the fourth step checks that it doesn't overshoot.
  ChoiceButton& keep = the<engineer_CRAFT_keep>();
  EXPECT_NEAR(keep.image_xscale, 0.4, 1e-9);
  tap<engineer_craft>();
  for (double s : {0.6, 0.8, 1.0, 1.0}) {
    run(1);
    EXPECT_NEAR(keep.image_xscale, s, 1e-9);
    EXPECT_NEAR(keep.image_yscale, s, 1e-9);
  }
  EXPECT_TRUE(keep.visible);
}

TEST_F(Hut, KeepOldLeavesTheDroneKeepNewReplacesEvenABetterPart) {
  // Far above what stage 150 can craft, whose best is 2 + 6 - 1 = 7, so a level under 30 later
  // proves that the slot was replaced.
  for (int s = 1; s <= 4; ++s) {
    gs().drone_ID_[s] = 3, gs().drone_level_[s] = 30, gs().drone_rarity_[s] = 6;
    gs().drone_power_1_[s] = 1e6, gs().drone_power_2_[s] = 750;
  }
  enter_hut(4);
  const GameState before = gs();
  tap<engineer_craft>();
  run(4);
  tap<engineer_CRAFT_discard>();
  EXPECT_EQ(gs().crafting_drone, 0);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(gs().drone_level_[s], 30);
  const int slot = static_cast<int>(gs().drone_new_slot), family = static_cast<int>(gs().drone_ID_[0]);
  // A discarded part still counts for the collection, and its numbers stay in slot 0 until the
  // next craft overwrites them.
  EXPECT_EQ(gs().drone_collected_[family][slot], before.drone_collected_[family][slot] + 1);
  EXPECT_EQ(hut().alpha, 0);
  EXPECT_EQ(hut().bigartiscale, 1);

  tap<engineer_craft>();
  run(4);
  tap<engineer_CRAFT_keep>();
  const int kept = static_cast<int>(gs().drone_new_slot);
  EXPECT_EQ(gs().drone_ID_[kept], gs().drone_ID_[0]);
  EXPECT_EQ(gs().drone_level_[kept], gs().drone_level_[0]);
  EXPECT_EQ(gs().drone_power_1_[kept], gs().drone_power_1_[0]);
  EXPECT_LT(gs().drone_level_[kept], 30);
  EXPECT_EQ(gs().scraps, 0);
  // The totals follow from the same frame.
  if (kept == 1) {
    // Slot 1 is the one that feeds all damage, and the slot is rolled, so this holds only when a
    // body came out.
    EXPECT_EQ(gs().drone_bonus_all_dmg, gs().drone_power_1_[1]);
  }
}

TEST_F(Hut, APendingPartSurvivesThePanelAndASideScreenAndKeepsItsOwnSlot) {
  enter_hut(4);
  tap<engineer_craft>();
  // As a crafted thrusters part of family 3 would stand.
  gs().drone_new_slot = 2;
  // Only the record is changed, not the controller, so what the hut shows after the way back must
  // have been read from the record.
  gs().drone_ID_[0] = 3;
  const double level = gs().drone_level_[0];
  // While it waits neither CRAFT PART nor DRONE COLLECTION answers.
  tap<engineer_craft>();
  // The first craft took 2 of the 4 scraps; the refused tap takes nothing.
  EXPECT_EQ(gs().scraps, 2);
  tap<engineer_skins>();
  EXPECT_EQ(hut().drone_collection, 0);
  // Closed, then off to the help screen and back.
  ASSERT_TRUE(t.tap(*tab_button(rt(), 2)));
  run(2);
  EXPECT_EQ(gs().menu_open, 0);
  EXPECT_FALSE(the<engineer_CRAFT_keep>().visible);
  rt().goto_screen("help");
  run(3);
  enter();
  run(1);
  EXPECT_EQ(gs().crafting_drone, 1);
  open_tab(2);
  EXPECT_TRUE(the<engineer_CRAFT_keep>().visible);
  EXPECT_EQ(hut().new_slot, 2);
  EXPECT_EQ(hut().new_ID, 3);
  EXPECT_TRUE(text("COBALT THRUSTERS"));
  tap<engineer_CRAFT_keep>();
  EXPECT_EQ(gs().drone_ID_[2], 3);
  EXPECT_EQ(gs().drone_level_[2], level);
  // The part went to slot 2 alone, and with no full set its primary power is the whole hit point
  // bonus.
  EXPECT_EQ(gs().drone_ID_[1], 0);
  EXPECT_EQ(gs().drone_bonus_hp, gs().drone_power_1_[2]);
}

TEST_F(Hut, TheAllowanceRestartsWithTheTabClosed) {
  gs().timer_daily_scraps_cur = -300;
  gs().scraps_collected = 10;
  gs().merchant_bought_15 = 1;
  gs().tutorial_finished = 1;
  enter();
  run(2);
  EXPECT_EQ(gs().scraps_collected, 0);
  // The new period is already running in these frames, so the timer may stand up to a second below
  // 86400.
  EXPECT_NEAR(gs().timer_daily_scraps_cur, 86400, 1);
  EXPECT_EQ(gs().scraps_collected_max, 20);
}

TEST_F(Hut, MusicDucksWhileAPartWaitsAndComesBack) {
  gs().sound = 1;
  enter_hut(2);
  Audio& a = rt().audio();
  ASSERT_TRUE(a.is_playing("music"));
  tap<engineer_craft>();
  EXPECT_TRUE(a.is_playing("raredrop"));
  tap<engineer_CRAFT_keep>();
  run(1);
  EXPECT_FALSE(a.is_playing("raredrop"));
}

}  // namespace
}  // namespace fv::testing
