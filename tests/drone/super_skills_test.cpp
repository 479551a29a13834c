// The super skill screen: points, buys, the A.I. apps' fogrim test, the bullet types, the
// two-tap reset, the bonus fields, and the texts and buttons of both pages.
#include <gtest/gtest.h>

#include <string>

#include "battle/bonuses.h"
#include "drone/super_skills.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

// The rule is floor((stage - 150) / 50) + 1 points from stage 150 on, less those spent. Stage 1500
// gives 27 + 1 = 28; with 30 spent the result is held at 0 and does not become -2. Stage 400 gives
// 6, and 5 spent leave 1.
TEST(SuperSkillPoints, OneAtStage150AndOneMoreEveryFifty) {
  struct Case {
    double max_stage, spent, free;
  };
  for (const Case& c : {Case{149, 0, 0}, Case{150, 0, 1}, Case{199, 0, 1}, Case{200, 0, 2},
                        Case{1500, 0, 28}, Case{1500, 30, 0}, Case{400, 5, 1}}) {
    GameState g;
    g.MSrequiredforSSP = 150;
    g.max_stage = c.max_stage;
    g.SSP_spent = c.spent;
    EXPECT_EQ(free_ssp(g), c.free) << c.max_stage << " " << c.spent;
  }
}

// Every trophy tier is claimed from the start, so no reward of the awarding pass moves the caps.
class SuperSkills : public ::testing::Test {
 protected:
  SuperSkills() { claim_every_trophy(t.gs()); }
  GameState& gs() { return t.gs(); }
  // Both frames have run when this returns, so the fields a test wants on the first drawn page
  // must be set before it.
  void open() {
    t.rt().goto_screen("skills_super");
    t.run(1);
    t.run(1);
  }
  // A release over the named button in the next frame.
  void tap(const std::string& kind) {
    // A missing button ends the helper before the pointer is used. The assert returns from the
    // helper only, so the calling test goes on with its next line.
    Entity* e = t.rt().named(kind);
    ASSERT_NE(e, nullptr) << kind;
    ASSERT_TRUE(t.tap(*e)) << kind;
  }
  void taps(const std::string& kind, int n) {
    // Every tap is a release of its own, so price and cap are tested again for each one; a test
    // can tap once too often to see the refusal.
    for (int i = 0; i < n; ++i) tap(kind);
  }
  const std::string& art(const std::string& kind) { return t.rt().named(kind)->sprite; }
  bool drew(const std::string& s) const { return t.last_text(s) != nullptr; }
  TestGame t;
};

TEST_F(SuperSkills, LevelsStopAtTheirCaps) {
  // Stage 1500 gives 28 points, and the taps use up exactly these: 20 + 5 + 1 + 2. The 21st, the
  // 6th and the second tap on the first three buttons meet a cap, while the third tap on the last
  // button finds no points left.
  gs().max_stage = 1500;
  open();
  taps("skillsuper_buy_1", 21);
  EXPECT_EQ(gs().super_skill_level_1, 20);
  taps("skillsuper_buy_4", 6);
  EXPECT_EQ(gs().super_skill_level_4, 5);
  EXPECT_EQ(gs().SSP, 3);
  taps("skillsuper_buy_8", 2);
  EXPECT_EQ(gs().super_skill_level_8, 1);
  taps("skillsuper_buy_9", 3);
  EXPECT_EQ(gs().SSP_spent, 28);
  EXPECT_EQ(gs().SSP, 0);
  // Gray has two causes here: skill 2 is below its cap but there are no points, and skill 1 is at
  // its cap.
  EXPECT_EQ(art("skillsuper_buy_2"), "button_gray");
  EXPECT_EQ(art("skillsuper_buy_1"), "button_gray");
  EXPECT_TRUE(drew("MAXED"));
  // A stored level above its cap shows MAXED OUT and buys nothing.
  gs().SSP_spent = 0;
  // With nothing spent all 28 points are free again, so only the cap can refuse this buy. The
  // stored 7 is neither raised nor cut back.
  gs().super_skill_level_9 = 7;
  t.run(1);
  tap("skillsuper_buy_9");
  EXPECT_EQ(gs().super_skill_level_9, 7);
}

// An app is tested against the shown fogrim less what the apps already on have reserved, 200 each.
// With 800 the fourth app finds 800 - 600 = 200 left and stays off; with 850 it finds 250 and goes
// on. With 300 the second finds only 100.
TEST_F(SuperSkills, AppsSwitchOnWhileTheirFogrimTestPasses) {
  struct Case {
    double fogrim;
    int on;
  };
  for (const Case& c : {Case{300, 1}, Case{850, 4}, Case{800, 3}}) {
    SCOPED_TRACE(c.fogrim);
    TestGame g;
    GameState& s = g.gs();
    // Each case plays in a game of its own and not in the fixture's, so the trophies have to be
    // claimed here again.
    claim_every_trophy(s);
    s.super_skill_page = 2;
    s.showmaxfogrim = c.fogrim;
    for (double* level : {&s.super_skill_level_2_3, &s.super_skill_level_2_4, &s.super_skill_level_2_5,
                          &s.super_skill_level_2_6})
      *level = 1;
    g.rt().goto_screen("skills_super");
    g.run(2);
    for (const char* k : {"skillsuper_buy_2_3", "skillsuper_buy_2_4", "skillsuper_buy_2_5", "skillsuper_buy_2_6"})
      ASSERT_TRUE(g.tap(*g.rt().named(k)));
    // The flags are 0 or 1, so their sum is the number of apps switched on.
    const int on = static_cast<int>(s.super_skill_active_2_3 + s.super_skill_active_2_4 +
                                    s.super_skill_active_2_5 + s.super_skill_active_2_6);
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(s.fogrim_reserved, 200 * c.on);
  }
}

TEST_F(SuperSkills, TheReleaseThatBuysAnAppLeavesItOffTheNextSwitchesIt) {
  // Stage 200 gives two points, and 300 fogrim is enough for one app.
  gs().max_stage = 200;
  gs().super_skill_page = 2;
  gs().showmaxfogrim = 300;
  open();
  tap("skillsuper_buy_2_3");
  EXPECT_EQ(gs().super_skill_level_2_3, 1);
  // One release must not do both: it buys the app, and the switch waits for the next release.
  EXPECT_EQ(gs().super_skill_active_2_3, 0);
  EXPECT_EQ(art("skillsuper_buy_2_3"), "button_blue");
  EXPECT_TRUE(drew("RESERVE 200 FOGRIM, NOT ACTIVE"));
  tap("skillsuper_buy_2_3");
  EXPECT_EQ(gs().super_skill_active_2_3, 1);
  EXPECT_EQ(gs().fogrim_reserved, 200);
  EXPECT_EQ(art("skillsuper_buy_2_3"), "button_yellow");
  EXPECT_TRUE(drew("RESERVE 200 FOGRIM, ACTIVE"));
  EXPECT_TRUE(drew("SKILL"));
  tap("skillsuper_buy_2_3");
  EXPECT_EQ(gs().super_skill_active_2_3, 0);
  // Three taps but one point: switching on and off is free, only the buy was paid.
  EXPECT_EQ(gs().SSP_spent, 1);
}

TEST_F(SuperSkills, BulletTypesBuyUnloadedAndOneIsLoadedAtATime) {
  // Bullet types are paid in caps and not in points: 700 - 200 = 500 for the first, then 500 - 500
  // = 0 for the second, which leaves the third out of reach.
  gs().caps = 700;
  gs().super_skill_page = 2;
  open();
  tap("skillsuper_buy_2_7");
  EXPECT_EQ(gs().super_skill_level_2_7, 1);
  EXPECT_EQ(gs().super_skill_active_2_7, 0);
  EXPECT_EQ(gs().caps, 500);
  EXPECT_TRUE(drew("500"));
  tap("skillsuper_buy_2_8");
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(art("skillsuper_buy_2_9"), "button_gray");
  tap("skillsuper_buy_2_7");
  EXPECT_EQ(gs().super_skill_active_2_7, 1);
  tap("skillsuper_buy_2_8");
  // Loading one type unloads the other in the same release, so two flags are not set together.
  EXPECT_EQ(gs().super_skill_active_2_7, 0);
  EXPECT_EQ(gs().super_skill_active_2_8, 1);
  EXPECT_EQ(art("skillsuper_buy_2_7"), "button_blue");
  EXPECT_EQ(art("skillsuper_buy_2_8"), "button_yellow");
  EXPECT_EQ(gs().ssp_bonus_dronefogrimcost3, 500);
  // A tap on the loaded type takes it out, and having none loaded is a valid state.
  tap("skillsuper_buy_2_8");
  EXPECT_EQ(gs().super_skill_active_2_7 + gs().super_skill_active_2_8 + gs().super_skill_active_2_9, 0);
}

TEST_F(SuperSkills, TheResetWantsTwoTapsAndTwoHundredCaps) {
  // Four points: (300 - 150) / 50 + 1. The caps stand one below the price of a reset.
  gs().max_stage = 300;
  gs().caps = 199;
  gs().super_skill_level_2_7 = gs().super_skill_active_2_7 = 1;  // a loaded bullet type
  open();
  // Nothing spent: no arming.
  tap("skillsuper_reset");
  EXPECT_FALSE(drew("CONFIRM"));
  // Something has to be spent before the first tap on the reset can arm it.
  taps("skillsuper_buy_2", 2);
  tap("skillsuper_reset");
  EXPECT_TRUE(drew("CONFIRM"));
  tap("skillsuper_reset");  // too few caps: still armed, nothing changed
  EXPECT_TRUE(drew("CONFIRM"));
  EXPECT_EQ(gs().super_skill_level_2, 2);
  // Armed, a release on a buy button disarms and buys in the same frame.
  tap("skillsuper_buy_3");
  EXPECT_FALSE(drew("CONFIRM"));
  EXPECT_EQ(gs().super_skill_level_3, 1);
  // Exactly the price, which is enough and leaves 0 caps.
  gs().caps = 200;
  gs().super_skill_page = 2;
  gs().showmaxfogrim = 1000;
  t.run(1);
  // Three of the four points are spent by now, so the last one pays for this app; the second tap
  // switches it on, as 1000 fogrim passes its test.
  taps("skillsuper_buy_2_4", 2);  // bought and switched on
  ASSERT_EQ(gs().super_skill_active_2_4, 1);
  // The buy above disarmed the reset, so it takes two taps again: one to arm and one to carry it
  // out.
  taps("skillsuper_reset", 2);
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().SSP_spent, 0);
  EXPECT_EQ(gs().super_skill_level_2, 0);
  EXPECT_EQ(gs().super_skill_level_3, 0);
  EXPECT_EQ(gs().super_skill_level_2_4, 0);
  EXPECT_EQ(gs().super_skill_active_2_4, 0);
  // The reset clears what points have bought. The bullet type was paid in caps, so it stays owned
  // and loaded.
  EXPECT_EQ(gs().super_skill_level_2_7, 1);
  EXPECT_EQ(gs().super_skill_active_2_7, 1);
  // The free points and the reservation are read after one more frame, when the screen has worked
  // them out from the cleared levels: all 4 points are back.
  t.run(1);
  EXPECT_EQ(gs().SSP, 4);
  EXPECT_EQ(gs().fogrim_reserved, 0);
}

// The screen and the battle's bonus pass each fill the same fields. For equal levels they must
// agree exactly, or a skill would be worth something else after leaving the screen; a change to
// one of them needs the same change in the other.
TEST_F(SuperSkills, TheScreensBonusFieldsAreTheBattlesForTheSameLevels) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
  };
  const Case cases[] = {
      {"nothing", [](GameState&) {}},
      {"page one", [](GameState& g) {
         g.super_skill_level_1 = 3, g.super_skill_level_2 = 2, g.super_skill_level_3 = 4;
         g.super_skill_level_4 = 1, g.super_skill_level_5 = 2, g.super_skill_level_6 = 1;
         g.super_skill_level_7 = 5, g.super_skill_level_8 = 1, g.super_skill_level_9 = 2;
       }},
      {"drone lab, all on", [](GameState& g) {
         g.super_skill_level_2_1 = 2, g.super_skill_level_2_2 = 3;
         for (double GameState::*l : {&GameState::super_skill_level_2_3, &GameState::super_skill_level_2_4,
                                      &GameState::super_skill_level_2_5, &GameState::super_skill_level_2_6,
                                      &GameState::super_skill_level_2_9})
           g.*l = 1;
         // Level and switch are separate fields, so both are set here; the last case leaves the
         // switches at 0 to cover what is owned but gives nothing yet.
         g.super_skill_active_2_3 = g.super_skill_active_2_4 = g.super_skill_active_2_5 = 1;
         g.super_skill_active_2_6 = g.super_skill_active_2_9 = 1;
       }},
      {"owned but off", [](GameState& g) {
         g.super_skill_level_2_3 = g.super_skill_level_2_8 = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    c.set(g.gs());
    // The copy is taken before the screen opens, so the bonus pass works on the bare levels and
    // not on fields the screen has already filled.
    GameState battle = g.gs();
    aggregate_bonuses(battle, 2);
    g.rt().goto_screen("skills_super");
    g.run(2);
    const GameState& s = g.gs();
    for (double GameState::*f :
         {&GameState::ssp_bonus_speed, &GameState::ssp_bonus_hp, &GameState::ssp_bonus_max_fogrim,
          &GameState::ssp_bonus_cap_chance, &GameState::ssp_bonus_allgold, &GameState::ssp_bonus_ranged_dmg,
          &GameState::ssp_bonus_melee_dmg, &GameState::ssp_bonus_fish, &GameState::ssp_bonus_gnomeboost,
          &GameState::ssp_bonus_dronedmg2, &GameState::ssp_bonus_dronefogrimcost2,
          &GameState::ssp_bonus_fogrim_regen2, &GameState::ssp_bonus_all_dmg2, &GameState::ssp_bonus_allgold2,
          &GameState::ssp_bonus_hp2, &GameState::ssp_bonus_capbarrelfindchance,
          &GameState::ssp_bonus_dronedmg3, &GameState::ssp_bonus_dronefogrimcost3})
      EXPECT_EQ(s.*f, battle.*f);
  }
}

TEST_F(SuperSkills, AFirstStartShowsEveryLevelAtZeroOnBothPages) {
  open();
  for (const char* line : {"LIGHTNING REFLEXES (LVL 0)", "TOTAL AT LVL 0: +0%", "TOTAL AT LVL 0: +0",
                           "TOTAL AT LVL 0: +0% GOLD, +0% HP", "80% OF MAX STAGE OR HIGHER",
                           "1 FISH BAIT AFTER PRESTIGING AT", "TOTAL BONUS AT LVL 0: +0% OF MS",
                           "0 SSP AVAILABLE", "BUY", "1 SSP", "EXIT", "SKILLS", "RESET", "200", "BETA",
                           "TOTAL SUPER SKILL POINTS SPENT 0"})
    EXPECT_TRUE(drew(line)) << line;
  // With no points and no caps nothing can be bought, so every button is gray on either page.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(art("skillsuper_buy_" + std::to_string(k)), "button_gray") << k;
  // The widgets of both pages exist at the same time, and the page only decides which are visible.
  // A lookup by name therefore finds the hidden ones too.
  EXPECT_TRUE(t.rt().named("skillsuper_icon_1")->visible);
  EXPECT_FALSE(t.rt().named("skillsuper_icon_2_1")->visible);
  EXPECT_EQ(t.rt().named("jakoviiva")->sprite, "jakoviiva_menu1");
  // The heading of the open page is white and that of the other one gray; they change places after
  // the tap below.
  EXPECT_EQ(t.last_text("SUPER")->colours[0], c_white);
  EXPECT_EQ(t.last_text("LAB")->colours[0], (Colour{192, 192, 192}));

  tap("superskillmenu2");
  for (const char* line : {"EMPOWERED TURRET (LVL 0)", "TOTAL AT LVL 0: +0%", "TOTAL AT LVL 0: +0/S",
                           "RESERVE 200 FOGRIM, NOT ACTIVE", "NOT LOADED, 1 BULLET TYPE CAN BE",
                           "LOADED AT THE TIME", "UNLOCK", "900", "INCREASED CHANCE TO FIND CAP BARRELS",
                           "+25% GAME SPEED (ADDITIVE)"})
    EXPECT_TRUE(drew(line)) << line;
  for (const char* k : {"2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "2_7", "2_8", "2_9"})
    EXPECT_EQ(art(std::string("skillsuper_buy_") + k), "button_gray") << k;
  EXPECT_FALSE(t.rt().named("skillsuper_icon_1")->visible);
  EXPECT_FALSE(t.rt().named("skillsuper_buy_1")->visible);
  EXPECT_EQ(t.rt().named("jakoviiva")->sprite, "jakoviiva_menu2");
  EXPECT_EQ(t.last_text("LAB")->colours[0], c_white);
}

TEST_F(SuperSkills, PageOneLinesOfABoughtSkill) {
  gs().super_skill_level_5 = 2;
  // Level 28 at 1000 % a level checks a large total, which is written without a separator: 28000.
  gs().super_skill_level_2 = 28;
  open();
  EXPECT_TRUE(drew("BLESSING OF MIDAS (LVL 2)"));
  EXPECT_TRUE(drew("+100% GOLD, +300% HP PER LVL"));
  EXPECT_TRUE(drew("TOTAL AT LVL 2: +200% GOLD, +600% HP"));
  EXPECT_TRUE(drew("TOTAL AT LVL 28: +28000%"));
}

// Every row sets its fields before the screen opens, then checks the button's colour, its two-line
// caption and the skill's text together. The upgrade at level 3 is gray for want of points and
// reads 3 x 100 = 300 %; the bullet at exactly 500 caps shows that the full price is enough.
TEST_F(SuperSkills, PageTwoStatesAsOneTable) {
  struct Case {
    const char* what;
    const char* key;
    void (*set)(GameState&);
    const char* art;
    const char* label;
    const char* value;
    const char* line;
  };
  const Case cases[] = {
      {"upgrade, points enough", "2_1", [](GameState& g) { g.max_stage = 150; }, "button_green", "BUY", "1 SSP",
       "TOTAL AT LVL 0: +0%"},
      {"upgrade at level 3", "2_1", [](GameState& g) { g.super_skill_level_2_1 = 3; }, "button_gray", "BUY",
       "1 SSP", "TOTAL AT LVL 3: +300%"},
      {"app owned, off", "2_5", [](GameState& g) { g.super_skill_level_2_5 = 1; }, "button_blue", "NOT",
       "ACTIVE", "RESERVE 200 FOGRIM, NOT ACTIVE"},
      {"app on", "2_6", [](GameState& g) { g.super_skill_level_2_6 = g.super_skill_active_2_6 = 1; },
       "button_yellow", "SKILL", "ACTIVE", "RESERVE 200 FOGRIM, ACTIVE"},
      {"bullet, caps exactly", "2_8", [](GameState& g) { g.caps = 500; }, "button_green", "UNLOCK", "500",
       "NOT LOADED, 1 BULLET TYPE CAN BE"},
      {"bullet owned", "2_9", [](GameState& g) { g.super_skill_level_2_9 = 1; }, "button_blue", "SET", "ACTIVE",
       "NOT LOADED, 1 BULLET TYPE CAN BE"},
      {"bullet loaded", "2_8", [](GameState& g) { g.super_skill_level_2_8 = g.super_skill_active_2_8 = 1; },
       "button_yellow", "SKILL", "ACTIVE", "LOADED, 1 BULLET TYPE CAN BE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    claim_every_trophy(g.gs());
    g.gs().super_skill_page = 2;
    c.set(g.gs());
    g.rt().goto_screen("skills_super");
    g.run(2);
    const Entity* b = g.rt().named(std::string("skillsuper_buy_") + c.key);
    EXPECT_EQ(b->sprite, c.art);
    EXPECT_TRUE(g.last_text(c.line));
    // The caption stands on the button, the label over the value.
    const DrawCall* label = nullptr;
    const DrawCall* value = nullptr;
    for (const DrawCall* d : g.texts()) {
      // Words such as BUY and ACTIVE can stand on several buttons, so a caption counts only at
      // this button's x, 6 px above its centre line for the label and 6 px below for the value.
      if (d->x == b->x && d->y == b->y - 6 && d->name == c.label) label = d;
      if (d->x == b->x && d->y == b->y + 6 && d->name == c.value) value = d;
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(value);
  }
}

TEST_F(SuperSkills, HugeLevelsAndCapsShowNumbersOnly) {
  // 1e308 is still finite, but a double ends near 1.8e308, so merely doubling it gives infinity.
  // The totals and prices built from these fields have to be bounded before they are drawn as
  // text.
  for (const SuperSkill& k : super_skill_table()) gs().*k.level = 1e308;
  gs().caps = gs().SSP_spent = gs().showmaxfogrim = gs().showfogrimcost = 1e308;
  open();
  for (int page : {1, 2}) {
    // The page is set in the record and takes effect in the next frame, with no tap on the page
    // button.
    gs().super_skill_page = page;
    t.run(1);
    for (const std::string& s : t.text_strings()) {
      EXPECT_EQ(s.find("inf"), std::string::npos) << s;
      EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    }
  }
}

TEST_F(SuperSkills, ThePageSurvivesLeavingAndTheExitStartsAFreshWave) {
  open();
  tap("superskillmenu2");
  // The page is kept in the record and not in the screen's widgets, which is why it outlasts the
  // change of screen.
  EXPECT_EQ(gs().super_skill_page, 2);
  tap("skillsuper_back");
  EXPECT_EQ(t.rt().screen(), "main");
  // Leaving sets the kills of the wave to 0 and its size to 1, so the battle does not go on with a
  // half-finished wave.
  EXPECT_EQ(gs().enemies_killed_per_wave, 0);
  EXPECT_EQ(gs().max_enemies_per_wave, 1);
  open();
  // A line of the second page, drawn without another tap on its button.
  EXPECT_TRUE(drew("EMPOWERED TURRET (LVL 0)"));
}

}  // namespace
}  // namespace fv::testing
