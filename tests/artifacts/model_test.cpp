// The artifact model: tables, the rarity roll, the recomputation's passes and totals, the
// level-up price and texts, and the slots across prestige, full reset, restart and damaged saves.
#include <cfloat>
#include <cmath>

#include "arti_fixture.h"
#include "artifacts/model.h"
#include "artifacts/rarity.h"
#include "artifacts/recompute.h"
#include "artifacts/tables.h"
#include "state/resets.h"
#include "state/save_file.h"
#include "../state/save_fixtures.h"

namespace fv::testing {
namespace {

// Drives the artifact arithmetic by writing slot fields straight into the game state, running the
// recomputation and reading back bonuses, totals, prices and texts. A recomputation runs when the
// test screen opens or when select calls the controller, so a change to a slot needs one of the
// two before its effect can be read. The lifecycle tests near the end compare one snapshot of the
// totals across prestige, reset and relaunch, and the last test reads the state straight after
// loading.
TEST_F(ArtiTest, TypeBonusAtFactorOneUsesTheDecimalAndIgnoresTheLoadedPower) {
  struct Case {
    double rarity, level, bonus;
  } cases[] = {{1, 1, 24.75}, {3, 2, 111.375}, {6, 5, 751.78125}, {6, 10, 5708.8388671875}};
  // At factor 1 the bonus is 24.75 × rarity × 1.5^(level − 1): rarity 3 at level 2 gives 24.75 × 3
  // × 1.5 = 111.375. The power of 3 written beforehand must not enter the result; the run replaces
  // it with 1.
  for (const Case& c : cases) {
    put(1, {2001, c.rarity, c.level, 1, 1});
    gs().arti_power_[1] = 3;
    open_screen();
    EXPECT_DOUBLE_EQ(gs().arti_gold_bonus_[1], c.bonus) << c.rarity << " " << c.level;
    EXPECT_DOUBLE_EQ(gs().arti_power_line1, c.bonus);
    EXPECT_EQ(gs().arti_power_[1], 1);
  }
  // No level makes a total infinite.
  put(1, {5, 6, 2000, 1, 1});
  // 1.5^1999 is far beyond the range of a double, so the slot's bonus stops at DBL_MAX, and adding
  // this second slot must not turn the sum into infinity. The prefix grows linearly and stays
  // finite: 2 slots × 2000 levels × 50 = 200000.
  put(2, {7, 6, 2000, 1, 1});
  open_screen();
  EXPECT_EQ(gs().arti_melee_bonus_[1], DBL_MAX);
  EXPECT_EQ(gs().arti_melee_bonus_total, DBL_MAX);
  EXPECT_EQ(gs().arti_physdmg_bonus_total, 200000);
  gs().arti_level_[1] = 3000;
  select(1);
  EXPECT_EQ(gs().arti_cost_levelup, DBL_MAX);
  EXPECT_EQ(gs().draw_arti_cost_levelup.empty(), false);
}

TEST_F(ArtiTest, PrefixGrowsForEverAndSuffixStopsAtLevelFive) {
  put(1, {1, 1, 200, 1, 1});
  open_screen();
  EXPECT_EQ(gs().arti_physdmg_bonus_total, 10000);
  EXPECT_EQ(gs().arti_power_line2, 10000);
  // Suffix 1 gives 10 a level up to level 5, so levels 5, 6 and 40 give 50 alike. The cap applies
  // to the bonus alone; the stored level must come through unchanged.
  for (double level : {1, 2, 3, 4, 5, 6, 40}) {
    put(1, {1, 1, level, 1, 1});
    select(1);
    EXPECT_EQ(gs().arti_extracapchance_bonus_total, 10 * std::min(level, 5.0)) << level;
    EXPECT_EQ(gs().arti_level_[1], level);
  }
  // Two CLERICs at levels 2 and 9 and nothing else of that suffix.
  put(1, {1, 1, 2, 2, 6});
  put(2, {3, 1, 9, 2, 6});
  select(1);
  // The cap works on each slot before the sum: 0.2 × 2 + 0.2 × 5 = 1.4, where capping the summed
  // level 11 would give 1.0. The uncapped prefix uses the full levels, 50 × (2 + 9) = 550.
  EXPECT_NEAR(gs().arti_herorevivetime_bonus_total, 1.4, 1e-12);
  EXPECT_EQ(gs().arti_magicdmg_bonus_total, 550);
  for (int k = 1; k <= 11; ++k)
    if (k != 6) {
      EXPECT_EQ(gs().*arti::kSuffixKinds[k].total, 0) << k;
    }
}

TEST_F(ArtiTest, ARerollMovesEachBonusToItsNewKind) {
  put(1, {2, 3, 3, 5, 10});  // a RARE SWORD of WOLF at level 3
  open_screen();
  EXPECT_EQ(gs().arti_parry_bonus_total, 3);
  EXPECT_EQ(gs().arti_material, "MITHRIL");
  // Rarity, level and factor survive the change below, so the gold total must take over exactly
  // the value the melee total had. The old kinds must drop to 0, which fails if a run adds to the
  // sums of the run before.
  const double bonus = gs().arti_melee_bonus_total;
  gs().arti_id_[1] = 2008;  // a RING of GHOST
  gs().arti_suffix_[1] = 11;
  gs().arti_prefix_[1] = 1;
  select(1);
  EXPECT_EQ(gs().arti_parry_bonus_total, 0);
  EXPECT_EQ(gs().arti_dodge_bonus_[1], 3);
  EXPECT_EQ(gs().arti_melee_bonus_[1], 0);
  EXPECT_EQ(gs().arti_melee_bonus_total, 0);
  EXPECT_DOUBLE_EQ(gs().arti_gold_bonus_total, bonus);
  EXPECT_EQ(gs().arti_critdmg_bonus_total, 0);
  EXPECT_EQ(gs().arti_physdmg_bonus_[1], 150);
  EXPECT_EQ(gs().arti_type_[1], 3);
  EXPECT_EQ(gs().arti_material, "GOLD");
  EXPECT_EQ(gs().arti_name, "RING");
  EXPECT_EQ(gs().arti_prefix_name + " " + gs().arti_suffix_name, "HEAVY GHOST");
}

TEST_F(ArtiTest, MaterialWordsFollowEachItemsLadder) {
  open_screen();
  struct Case {
    double id, rarity;
    const char* word;
  } cases[] = {{7, 3, "ASHWOOD"},      {1007, 6, "OP"},       {1009, 4, "ADAMANTINE"},
               {2008, 1, "IRON"},      {2006, 5, "WYRMSCALE"}, {2007, 6, "MITHRIL"},
               {10, 2, "BRONZE"},      {8, 2, "WALNUT"},      {1, 6, "CAVORITE"}};
  // The word depends on the item as well as the rarity: MITHRIL is rarity 6 for item 2007, but
  // rarity 3 for item 2 in the reroll test above.
  for (const Case& c : cases) EXPECT_EQ(arti::material_word(gs(), c.id, c.rarity), c.word) << c.id;
  // Every item has a name and two flavour lines of 7 to 41 characters, the first a capital.
  for (int id : arti::kItemIds) {
    EXPECT_FALSE(gs().arti_name_[id].empty()) << id;
    for (const std::string& line : {gs().arti_desc1_[id], gs().arti_desc2_[id]}) {
      EXPECT_GE(line.size(), 7u) << id;
      EXPECT_LE(line.size(), 41u) << id;
    }
    // The cast is needed because isupper is undefined for a negative char.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(gs().arti_desc1_[id][0]))) << id;
  }
}

TEST_F(ArtiTest, RarityRollTakesTheLowerRarityOnASum) {
  open_screen();
  struct Case {
    double roll;
    int rarity;
  } cases[] = {{0, 1},  {50, 1}, {50.000001, 2}, {81.9, 2}, {81.91, 3},
               {94.9, 3}, {98.9, 4}, {99.9, 5}, {99.95, 6}, {100, 6}};
  // A roll that equals a running sum of the chances still belongs to the lower rarity, so 50 gives
  // 1 and 50.000001 gives 2.
  for (const Case& c : cases) EXPECT_EQ(rarity_of_roll(gs(), c.roll), c.rarity) << c.roll;
  // Over many rolls the chances come out, each roll kept in `arti_raritynoppa`.
  int counts[7] = {};
  constexpr int kRolls = 40000;
  for (int i = 0; i < kRolls; ++i) {
    const int r = roll_rarity(gs(), rt().random());
    ASSERT_EQ(r, rarity_of_roll(gs(), gs().arti_raritynoppa));
    ++counts[r];
  }
  // The tolerance is in percentage points. For a 50% chance over 40000 rolls the standard
  // deviation is 0.25, so 0.8 is a little over three of them.
  for (int r = 1; r <= 6; ++r)
    EXPECT_NEAR(100.0 * counts[r] / kRolls, kRarityChances[r], 0.8) << r;
}

TEST_F(ArtiTest, OnlyFlaggedSlotsDrawAFactorAndTheCreationClearsEveryFlag) {
  for (int n = 1; n <= 3; ++n) put(n, {1, 1, 1, 1, 1, 1});
  // The flags go up on empty slots too. The creation lowers them without drawing, so the three
  // factors stay exactly 1, and a draw needs a flag raised after the opening.
  gs().arti_can_roll_.fill(1);
  open_screen();
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(gs().arti_can_roll_[n], 0);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(gs().artikerroin_[n], 1);
  gs().arti_can_roll_[2] = 1;
  select(1);
  EXPECT_EQ(gs().arti_can_roll_[2], 0);
  EXPECT_GE(gs().artikerroin_[2], 0.9);
  EXPECT_LT(gs().artikerroin_[2], 1.1);
  EXPECT_NE(gs().artikerroin_[2], 1);
  EXPECT_EQ(gs().artikerroin_[1], 1);
  EXPECT_EQ(gs().artikerroin_[3], 1);
  // Two runs in a row with nothing changed: the same record.
  const GameState before = gs();
  // The run before lowered slot 2's flag, so no factor is left to draw. Comparing the whole state
  // catches a total that grows from run to run.
  select(1);
  EXPECT_TRUE(gs() == before);
}

TEST_F(ArtiTest, LevelUpPriceAndItsText) {
  open_screen();
  struct Case {
    double level, price;
    const char* text;
  } cases[] = {{0, 1, "1"},   {1, 1, "1"},   {2, 1, "1"},         {3, 2, "2"},
               {10, 20, "20"}, {20, 404, "404"}, {23, 994, "994"}, {24, 1342, "1.34k"}};
  for (const Case& c : cases) {
    // The prices equal 1.35^level rounded down: 1.35^10 = 20.1 gives 20, and 1.35^24 = 1342.8
    // gives 1342, shown as 1.34k. Level 0 stands for an empty slot, hence the second put with id
    // −1.
    put(1, {1, 1, c.level, 1, 1});
    if (c.level == 0) put(1, {-1, 0, 0, 0, 0});
    select(1);
    EXPECT_EQ(gs().arti_cost_levelup, c.price) << c.level;
    EXPECT_EQ(gs().draw_arti_cost_levelup, c.text) << c.level;
  }
  // The letter changes between level 46, about 989 thousand, and level 47, about 1.34 million.
  put(1, {1, 1, 47, 1, 1});
  select(1);
  EXPECT_EQ(gs().draw_arti_cost_levelup.back(), 'm');
  put(1, {1, 1, 46, 1, 1});
  select(1);
  EXPECT_EQ(gs().draw_arti_cost_levelup.back(), 'k');
}

TEST_F(ArtiTest, BuyPriceTextLagsTheFirstThreeFrames) {
  game.rt().goto_screen("arti_test");
  game.run(1);  // the switch: the creation's run
  // With nothing owned the price is 1, but its text keeps the starting "0" through these two
  // updates.
  for (int update = 1; update <= 2; ++update) {
    game.run(1);
    EXPECT_EQ(gs().draw_arti_cost_buy, "0") << update;
  }
  game.run(1);  // the third update, and the timer before it
  EXPECT_EQ(gs().draw_arti_cost_buy, "1");
}

TEST_F(ArtiTest, AnEmptySelectedSlotKeepsLinesTwoAndThreeAndAddsNothing) {
  put(1, {1, 2, 3, 4, 9});
  open_screen();
  EXPECT_EQ(gs().arti_power_line2, 150);
  EXPECT_EQ(gs().arti_power_line3, 6);
  const std::string desc = gs().arti_desc1;
  select(2);
  EXPECT_EQ(gs().arti_power_line1, 0);
  EXPECT_EQ(gs().arti_power_line2, 150);
  EXPECT_EQ(gs().arti_power_line3, 6);
  EXPECT_EQ(gs().arti_name, "");
  EXPECT_EQ(gs().arti_material, "");
  EXPECT_EQ(gs().arti_desc1, desc);
  EXPECT_EQ(gs().draw_arti_cost_levelup, "1");
}

// ---- Lifecycle --------------------------------------------------------------------------------

using Totals = std::array<double, 24>;
constexpr Totals kNoTotals{};

// Reads the totals through the member pointers of the kind tables, whose entries count from 1. The
// 3 types come first, then 10 prefixes and 11 suffixes, which fills the 24 elements exactly;
// element 1 is therefore the second type. Reading a further kind here needs a larger array.
Totals totals(const GameState& g) {
  std::array<double, 24> t{};
  int i = 0;
  for (int k = 1; k <= 3; ++k) t[i++] = g.*arti::kTypeKinds[k].total;
  for (int k = 1; k <= 10; ++k) t[i++] = g.*arti::kPrefixKinds[k].total;
  for (int k = 1; k <= 11; ++k) t[i++] = g.*arti::kSuffixKinds[k].total;
  return t;
}

TEST_F(ArtiTest, PrestigeKeepsTheSlotsAndAFullResetEmptiesThemForTheNextOpening) {
  put(1, {1005, 4, 6, 7, 3, 1.05});
  put(2, {2002, 2, 2, 8, 5, 0.95});
  gs().arti_owned = 2;
  open_screen();
  const auto before = totals(gs());
  EXPECT_GT(before[1], 0);
  defeat(gs());
  open_screen();
  EXPECT_EQ(totals(gs()), before);
  EXPECT_EQ(gs().artikerroin_[1], 1.05);

  const double line1 = gs().arti_power_line1;
  reset(gs(), rt().random());
  EXPECT_EQ(gs().arti_id_[1], -1);
  EXPECT_EQ(gs().artikerroin_[1], 1);
  EXPECT_EQ(gs().arti_slots_open, 4);
  EXPECT_EQ(totals(gs()), before);
  EXPECT_EQ(gs().arti_power_line1, line1);
  open_screen();
  EXPECT_EQ(totals(gs()), kNoTotals);
  EXPECT_EQ(gs().arti_power_line2, 150);  // lines 2 and 3 keep their values
}

TEST(ArtiRestart, ARestartBringsTheSameTotalsBack) {
  TempDir dir;
  std::array<double, 24> before{};
  for (int launch = 0; launch < 2; ++launch) {
    TestGameOptions o;
    o.save_dir = dir.path();
    TestGame t(o);
    ScreenDef def;
    def.name = "arti_test";
    place_artifacts(def);
    t.rt().add_screen(std::move(def));
    // This holds on the second launch too, with an artifact in the save: the totals return only
    // once the screen's creation recomputes them from the slots.
    EXPECT_EQ(totals(t.gs()), kNoTotals);
    if (launch == 0) {
      put(t.gs(), 1, {3, 5, 4, 2, 7, 1.02});
      t.gs().arti_owned = 1;
    }
    t.rt().goto_screen("arti_test");
    t.run(1);
    if (launch == 0) {
      t.gs().arti_can_roll_[1] = 1;  // a level-up would draw a factor
      t.rt().first<arti_controller>()->recompute();
      // These totals contain a randomly drawn factor, so finding them again after the relaunch
      // shows that the factor was saved and not drawn anew.
      before = totals(t.gs());
      ASSERT_TRUE(save(t.game()));
    } else {
      EXPECT_EQ(totals(t.gs()), before);
    }
  }
}

TEST(ArtiLoad, ADamagedSaveLoadsMended) {
  TempDir dir;
  write_file(dir.file(kSaveFile),
             ini_text({{"arti", "owned", "9"},
                       {"arti", "id1", "3"}, {"arti", "rarity1", "2"}, {"arti", "prefix1", "4"},
                       {"arti", "suffix1", "11"}, {"arti", "lvl1", "2"},
                       {"arti", "id2", "1004"}, {"arti", "rarity2", "0"}, {"arti", "prefix2", "0"},
                       {"arti", "suffix2", "14"}, {"arti", "lvl2", "3"},
                       {"arti", "id3", "2010"}, {"arti", "rarity3", "9"}, {"arti", "prefix3", "2"},
                       {"arti", "suffix3", "3"}, {"arti", "lvl3", "4"},
                       {"arti", "id4", "77"}, {"arti", "rarity4", "3"}, {"arti", "lvl4", "8"},
                       {"arti", "kerroin4", "1.05"}}));
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame t(o);
  const GameState& g = t.gs();
  // Loading counts the real items and ignores the stored 9. Fields out of range move to the
  // nearest valid value: rarity 0 becomes 1 and 9 becomes 6, prefix 0 becomes 1, suffix 14 becomes
  // 11.
  EXPECT_EQ(g.arti_owned, 3);
  EXPECT_EQ(g.arti_rarity_[2], 1);
  EXPECT_EQ(g.arti_prefix_[2], 1);
  EXPECT_EQ(g.arti_suffix_[2], 11);
  EXPECT_EQ(g.arti_rarity_[3], 6);
  EXPECT_EQ(g.arti_rarity_[1], 2);
  // Not an item: an empty slot, every field at its empty value.
  EXPECT_EQ(g.arti_id_[4], -1);
  EXPECT_EQ(g.arti_rarity_[4], 0);
  EXPECT_EQ(g.arti_level_[4], 0);
  EXPECT_EQ(g.artikerroin_[4], 1);
}

}  // namespace
}  // namespace fv::testing
