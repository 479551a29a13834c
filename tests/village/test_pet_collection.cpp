// The pet screen's collection, detail panel and SET ACTIVE, the texts of the pet table, pet
// 20's egg interval, and the companion on the battle screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "village/pet_companion.h"
#include "village/pet_fixture.h"

namespace fv {
namespace {

using testing::PetScreenTest;
using testing::TestGame;

// Drives the pet screen through taps and direct writes to pet levels and the selection, then reads
// the drawn texts, sprites and saved state. The selection belongs to the controller and starts on
// pet 5 at each visit, while the active companion is kept in the game state and changes only
// through the button. Changes made by hand need a frame before the screen shows them. The table
// tests build the pet table directly, and the last test follows the companion through a walk and a
// fight on the battle screen.
TEST_F(PetScreenTest, EntrySelectsOscarWithItsPanelAndTheActivePetButton) {
  EXPECT_EQ(ctl().pet_selected, 5);
  EXPECT_EQ(the<pet_cursor>().x, named("pet_5").x);
  EXPECT_EQ(the<pet_cursor>().y, named("pet_5").y);
  EXPECT_TRUE(drew("OSCAR LVL 1"));
  EXPECT_TRUE(drew("10% RANGED DMG PER LVL (PASSIVE BONUS)"));
  EXPECT_TRUE(drew("10% TOTAL BONUS AT LVL"));
  EXPECT_FALSE(drew("DUE TO CLASS SKILLS"));
  EXPECT_TRUE(drew("ACTIVE") && drew("PET"));
  EXPECT_EQ(the<pet_set_active>().sprite, "button_gray");
  // Only pet 5 is owned: its figure shows, the others stand as black silhouettes.
  EXPECT_TRUE(named("pet_5").visible);
  EXPECT_FALSE(named("pet_1").visible);
  EXPECT_TRUE(drew("1"));
  EXPECT_TRUE(drew("PET COLLECTION"));
  EXPECT_TRUE(drew("\"OI HEROES. CHECK OUT THESE EXOTIC"));
  EXPECT_TRUE(drew("PETS I'VE CATCHED!\" -The Member of P.I.T.A"));
}

TEST_F(PetScreenTest, AHiddenPetIsSelectedButCannotBeSetActive) {
  // Pet 1 has level 0, so its figure is hidden, but its place still takes the tap.
  tap("pet_1");
  EXPECT_EQ(ctl().pet_selected, 1);
  game.run(1);
  EXPECT_EQ(the<pet_cursor>().x, named("pet_1").x);
  EXPECT_TRUE(drew("CHARLIE LVL 0"));
  EXPECT_TRUE(drew("0% TOTAL BONUS AT LVL"));
  EXPECT_TRUE(drew("TOO LOW") && drew("LEVEL"));
  EXPECT_EQ(the<pet_set_active>().sprite, "button_gray");
  // The gray button can be tapped too; the companion must stay 5.
  tap("pet_set_active");
  EXPECT_EQ(gs().pet_companion, 5);
  // The silhouette: frame 0 of the pet's picture, blended black.
  bool silhouette = false;
  for (const DrawCall& c : game.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == pet_picture(1) && c.colours[0] == c_black) silhouette = true;
  EXPECT_TRUE(silhouette);
}

TEST_F(PetScreenTest, SetActiveMovesTheCompanionAndTheButtonFollowsTheSelection) {
  // A level above 0 is what makes a pet owned, so these two writes stand in for getting pets 3 and
  // 7.
  gs().pet_level_[3] = 2;
  gs().pet_level_[7] = 1;
  tap("pet_3");
  EXPECT_TRUE(drew("SET") && drew("ACTIVE"));
  EXPECT_EQ(the<pet_set_active>().sprite, "button_green");
  tap("pet_set_active");
  EXPECT_EQ(gs().pet_companion, 3);
  game.run(1);
  EXPECT_EQ(the<pet_active>().sprite, pet_picture(3));
  EXPECT_TRUE(drew("PET"));
  EXPECT_EQ(the<pet_set_active>().sprite, "button_gray");
  // The button is green only for an owned pet that is not the companion: 7 turns it green, and
  // going back to 3 turns it gray.
  tap("pet_7");
  EXPECT_EQ(the<pet_set_active>().sprite, "button_green");
  tap("pet_3");
  EXPECT_EQ(the<pet_set_active>().sprite, "button_gray");
  // Every visit starts on pet 5 again.
  rt().goto_screen("main");
  game.run(2);
  open();
  EXPECT_EQ(ctl().pet_selected, 5);
}

TEST_F(PetScreenTest, TheSkillMultiplierHasItsOwnLineAndLeavesTheTotalsAlone) {
  // A bonus of 15 reads as X1.15, yet the total stays 10% and does not become 11.5%.
  gs().skill_bonus_petbonus = 15;
  game.run(1);
  EXPECT_TRUE(drew("PET BONUSES ARE MULTIPLIED BY X1.15"));
  EXPECT_TRUE(drew("DUE TO CLASS SKILLS"));
  EXPECT_TRUE(drew("10% TOTAL BONUS AT LVL"));
}

TEST_F(PetScreenTest, DetailLinesByBonusKind) {
  struct Case {
    int pet;
    double level;
    std::vector<std::string> lines;
  };
  // The total is power times level: 2 x 5 gives +10 without a percent sign for pet 15, and 1% x 10
  // gives 10% for pet 9. Pet 19 hides its bonus, and pet 20 shows a locked timer at level 0.
  const std::vector<Case> cases{
      {15, 5, {"COCO LVL 5", "+2 MAX FOGRIM PER LVL (PASSIVE BONUS)", "+10 TOTAL BONUS AT LVL"}},
      {9, 10, {"FRANKIE LVL 10", "1% FOGRIM FACTORY PRODUCTION PER LVL (PASSIVE BONUS)", "10% TOTAL BONUS AT LVL"}},
      {19, 4, {"TILLY LVL 4", "???"}},
      {20, 0, {"BONNIE LVL 0", "GENERATE CHUNKALUNK EGG EVERY 24H -20MIN/LVL", "TIMER LOCKED"}},
  };
  for (const Case& c : cases) {
    gs().pet_level_[c.pet] = c.level;
    ctl().pet_selected = c.pet;
    game.run(1);
    for (const std::string& line : c.lines) EXPECT_TRUE(drew(line)) << c.pet << ": " << line;
  }
}

TEST_F(PetScreenTest, PetTwentysIntervalFollowsItsLevelDownToTwoHours) {
  // The interval is 24 hours less 20 minutes per level, never under two hours. Level 65 takes off
  // 1300 minutes and leaves 2:20; level 66 takes off 1320 and meets the floor exactly; level 100
  // would take off 2000, more than a day, and is held at two hours.
  const std::vector<std::pair<double, std::string>> cases{
      {1, "TIMER 23:40:00"}, {2, "TIMER 23:20:00"}, {65, "TIMER 02:20:00"},
      {66, "TIMER 02:00:00"}, {100, "TIMER 02:00:00"}};
  // If this bonus counted, level 1 would take off 30 minutes instead of 20 and show 23:30:00.
  gs().skill_bonus_petbonus = 50;  // no part of the egg interval
  ctl().pet_selected = 20;
  game.run(1);
  EXPECT_EQ(gs().egg_timer_max, 86400);
  EXPECT_TRUE(drew("TIMER LOCKED"));
  for (const auto& [level, text] : cases) {
    gs().pet_level_[20] = level;
    game.run(1);
    EXPECT_TRUE(drew(text)) << level;
    EXPECT_EQ(gs().egg_timer_max_base, gs().egg_timer_max) << level;
  }
  EXPECT_EQ(gs().egg_timer_max, 7200);
}

TEST_F(PetScreenTest, EveryPictureItDrawsIsPainted) {
  // Asks for the twenty pictures by name, whichever of them the screen happens to draw.
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(rt().sprites().has_painter(pet_picture(n))) << n;
  gs().pet_level_[20] = 1;
  gs().eggs = 1;
  ctl().egg_prize_[4] = 1;
  game.run(2);
  EXPECT_TRUE(art::unpainted(rt()).empty());
  rt().goto_screen("main");
  game.run(2);
  EXPECT_TRUE(art::unpainted(rt()).empty());
}

TEST(PetTable, OfferLinesByBonusKind) {
  TestGame t;  // loaded defaults: the powers of the table
  const PetTable table = build_pet_table();
  struct Case {
    int pet;
    double levels;
    std::array<std::string, 3> lines;
  };
  // The amount is power times levels offered: 1% x 3 for pet 9, 2 x 3 for pet 15, and 20 minutes x
  // 10 for pet 20. The cases also fix where a long text breaks onto the third line, and that it is
  // empty otherwise.
  const std::vector<Case> cases{
      {1, 1, {"CHARLIE LVL 1", "+10% BOSS GOLD", ""}},
      {9, 3, {"FRANKIE LVL 3", "+3% FOGRIM FACTORY", "PRODUCTION"}},
      {15, 3, {"COCO LVL 3", "+6 MAX FOGRIM", ""}},
      {20, 10, {"BONNIE LVL 10", "-200 MIN EGG TIMER", ""}},
      {20, 1, {"BONNIE LVL 1", "-20 MIN EGG TIMER", ""}},
      {19, 3, {"TILLY LVL 3", "???", "???"}},
      {17, 10, {"DAISY LVL 10", "+100% NON BOSS", "GOLD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(pet_offer_lines(table, t.gs(), c.pet, c.levels), c.lines) << c.pet;
  // Saved powers other than the table's are the ones shown.
  t.gs().pet_power_per_lvl_[1] = 7;
  // 7 x 3 gives 21, where the table's own 10 would give 30.
  EXPECT_EQ(pet_offer_lines(table, t.gs(), 1, 3)[1], "+21% BOSS GOLD");
}

TEST(PetTable, BonusKindsAndTheFixedLongLine) {
  const PetTable table = build_pet_table();
  for (int n = 1; n <= 20; ++n) {
    // Pets 15 and 16 add a plain number, 19 hides its bonus and 20 shortens the egg timer; the
    // rest are percentages. Pets 19 and 20 have no total line, so their third long line is empty.
    const PetBonusKind want = n == 15 || n == 16 ? PetBonusKind::flat
                              : n == 19          ? PetBonusKind::hidden
                              : n == 20          ? PetBonusKind::egg
                                                 : PetBonusKind::percent;
    EXPECT_EQ(pet_bonus_kind(n), want) << n;
    EXPECT_EQ(table.pet_desc_line_long_[n][2], n <= 18 ? "TOTAL BONUS AT LVL" : "") << n;
  }
  EXPECT_EQ(table.pet_name_[20], "BONNIE");
  EXPECT_EQ(table.pet_race_[13], "SNAKE");
}

// The companion on the battle screen, driven by the party's walk.
TEST(PetCompanion, StandsInTheHeroesLayerAndStopsWhileThePartyFights) {
  TestGame t;
  t.gs().pet_companion = 12;
  t.rt().goto_screen("main");
  t.run(2);
  ASSERT_EQ(t.rt().screen(), "main");
  pet& p = *t.rt().first<pet>();
  EXPECT_EQ(p.depth, t.rt().named("ukko")->depth);
  EXPECT_EQ(p.sprite, pet_picture(12));
  // Walking, it animates a frame per frame; in a fight it holds its frame.
  auto run_until_walk = [&](double walk) {
    // Waits for the party's own change between walking and fighting instead of forcing it; 1800
    // frames only bound the wait.
    for (int i = 0; i < 1800 && t.gs().walking_anim != walk; ++i) t.run(1);
    ASSERT_EQ(t.gs().walking_anim, walk);
  };
  run_until_walk(1);
  // One more frame lets the pet take up the new walking state before its speed is read.
  t.run(1);
  EXPECT_EQ(p.image_speed, 1);
  run_until_walk(0);
  t.run(1);
  EXPECT_EQ(p.image_speed, 0);
  const double frame = p.image_index;
  t.run(3);
  // The fight must still be on, or an unchanged picture would prove nothing about holding it.
  ASSERT_EQ(t.gs().walking_anim, 0);
  EXPECT_EQ(p.image_index, frame);
  // Its shadow first: the same frame, upside down, black at half alpha, below it.
  std::vector<const DrawCall*> calls;
  for (const DrawCall& c : t.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == pet_picture(12)) calls.push_back(&c);
  // Calls are kept in draw order, so the first is the shadow and the second the pet painted over
  // it.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]->yscale, -p.size);
  EXPECT_EQ(calls[0]->colours[0], c_black);
  EXPECT_EQ(calls[0]->alpha, 0.5);
  EXPECT_EQ(calls[0]->y, p.y + 16 * p.size);
  EXPECT_EQ(calls[1]->yscale, p.size);
}

}  // namespace
}  // namespace fv
