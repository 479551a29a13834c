/*
 * Runs aggregate_bonuses on game records and checks the bonus fields, game speed, skill points and
 * perk texts it derives from levels, purchases and the weekday. Tests start from a fresh new-game
 * record, change a few inputs, run one or more passes and compare the outputs. A pass must replace
 * what the last one wrote, yet some multipliers it computes take effect on the next pass, so the
 * number of passes matters. The skill tree's node table is also checked by itself, for nodes
 * missing or listed twice.
 */
#include "battle/bonuses.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace fv {
namespace {

using G = GameState;

// The state of a new game, as start-up leaves it.
GameState new_game() {
  // The launched game lives only until this function returns, so the record is copied out. Each
  // caller gets a record of its own and can change it without touching another test.
  testing::TestGame t;
  return t.gs();
}

// The 84 bonus fields.
const std::vector<std::pair<const char*, double G::*>>& bonus_fields() {
// Builds the printed name and the member pointer from one spelling, so a failure message can't
// name a different field from the one compared.
#define F(name) {#name, &G::name}
  // Built on the first call and kept for the rest of the run, which makes returning a reference to
  // it valid.
  static const std::vector<std::pair<const char*, double G::*>> kFields = {
      F(pet_bonus_boss_gold), F(pet_bonus_melee_dmg), F(pet_bonus_ranged_dmg), F(pet_bonus_hp),
      F(pet_bonus_factory), F(pet_bonus_golden_crate_gold), F(pet_bonus_fogrim_shards),
      F(pet_bonus_max_fogrim), F(pet_bonus_non_boss_gold), F(fish_bonus_all_gold),
      F(event_bonus_factory_production), F(event_bonus_XP), F(event_bonus_gold),
      F(event_bonus_fogrimshards), F(event_bonus_speed), F(VIP_bonus_xp),
      F(trophy_bonus_phys_dmg), F(trophy_bonus_magic_dmg), F(trophy_bonus_path_dmg),
      F(trophy_bonus_extracoins), F(trophy_bonus_extracaps), F(trophy_bonus_gamespeed),
      F(rune_bonus_gold), F(rune_bonus_hp), F(rune_bonus_phys_dmg), F(rune_bonus_magic_dmg),
      F(rune_bonus_chem_dmg), F(rune_bonus_xp), F(rune_bonus_fogrimshards), F(loyalty_gold_bonus),
      F(merchant_bonus_daily_fish), F(merchant_bonus_daily_casino), F(merchant_bonus_daily_pet),
      F(merchant_bonus_factory), F(merchant_bonus_chest_1_timer), F(merchant_bonus_daily_caps),
      F(merchant_bonus_game_speed), F(merchant_bonus_auto_barrel), F(merchant_bonus_daily_chests),
      F(merchant_bonus_hp), F(merchant_bonus_gold), F(merchant_bonus_dmg),
      F(merchant_bonus_scrap_limit), F(skill_bonus_phys_dmg), F(skill_bonus_magic_dmg),
      F(skill_bonus_chem_dmg), F(skill_bonus_ranged_dmg), F(skill_bonus_melee_dmg),
      F(skill_bonus_crit_chance), F(skill_bonus_crit_dmg), F(skill_bonus_nonbossgold),
      F(skill_bonus_bossgold), F(skill_bonus_crategold), F(skill_bonus_ALLgold),
      F(skill_bonus_maxfogrim), F(skill_bonus_xp_bonus), F(skill_bonus_fogrimshards),
      F(skill_bonus_factory), F(skill_bonus_petbonus), F(skill_bonus_hp), F(skill_bonus_dodge),
      F(skill_bonus_parry), F(skill_bonus_drone), F(skill_bonus_fish), F(skill_bonus_rune),
      F(skill_bonus_speed), F(ssp_bonus_speed), F(ssp_bonus_hp), F(ssp_bonus_max_fogrim),
      F(ssp_bonus_cap_chance), F(ssp_bonus_allgold), F(ssp_bonus_ranged_dmg),
      F(ssp_bonus_melee_dmg), F(ssp_bonus_fish), F(ssp_bonus_gnomeboost), F(ssp_bonus_dronedmg2),
      F(ssp_bonus_dronefogrimcost2), F(ssp_bonus_fogrim_regen2), F(ssp_bonus_all_dmg2),
      F(ssp_bonus_allgold2), F(ssp_bonus_hp2), F(ssp_bonus_capbarrelfindchance),
      F(ssp_bonus_dronedmg3), F(ssp_bonus_dronefogrimcost3),
  };
#undef F
  return kFields;
}

// Walks the whole week and compares each listed field, so a bonus that leaks into the wrong field
// fails here even if no other case looks at it. Totals outside the list, such as game_speed and
// SP, are checked separately below.
TEST(AggregateBonuses, NewGameGivesZeroBonusesButTheDaysEvent) {
  // Guards the list itself: a field added or dropped there must be matched by this count.
  ASSERT_EQ(bonus_fields().size(), 84u);
  // For one weekday, the single event field that should be set, its value, and the game speed that
  // results.
  struct Day { int weekday; double G::*event; double value; double speed; };
  // Days count from 0 for Sunday. Only day 5 changes the speed: its 50 percent gives 1 + 50 / 100
  // = 1.5. Days 0 and 2 share the XP field, and days 4 and 6 the shard field, with different
  // values.
  const Day days[] = {
      {0, &G::event_bonus_XP, 50, 1},           {1, &G::event_bonus_factory_production, 20, 1},
      {2, &G::event_bonus_XP, 25, 1},           {3, &G::event_bonus_gold, 50, 1},
      {4, &G::event_bonus_fogrimshards, 20, 1}, {5, &G::event_bonus_speed, 50, 1.5},
      {6, &G::event_bonus_fogrimshards, 50, 1},
  };
  for (const Day& d : days) {
    GameState g = new_game();
    ASSERT_EQ(g.pet_level_[5], 1);  // a first launch owns pet 5
    // Left at level 1, this pet would give 10 to pet_bonus_ranged_dmg and break the expectation of
    // zero.
    g.pet_level_[5] = 0;
    aggregate_bonuses(g, d.weekday);
    for (auto [name, field] : bonus_fields()) {
      double want = 0;
      // This one starts from 1 with nothing bought; purchases add to it, as the merchant case that
      // expects 3 shows.
      if (field == &G::merchant_bonus_daily_caps) want = 1;
      if (field == d.event) want = d.value;
      EXPECT_EQ(g.*field, want) << name << " on day " << d.weekday;
    }
    EXPECT_EQ(g.game_speed, d.speed) << d.weekday;
    EXPECT_EQ(g.SP, 0);
    EXPECT_EQ(g.SP_from_classes, 0);
    EXPECT_EQ(g.gnome_speed, 0);
    EXPECT_EQ(g.VIP_base_shards, 0);
    // The base powers without a V.I.P tier. They are per level, so they are non-zero although the
    // rune bonuses themselves are 0 at level 0.
    EXPECT_EQ(g.rune_power_per_lvl_1, 100);
    EXPECT_EQ(g.rune_power_per_lvl_7, 25);
    // Below V.I.P tier 4 the effects equal their base values. Entry 0 is skipped because the perks
    // count from 1.
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(g.party_perk_effect_[i], g.party_perk_effect_base_[i]);
    EXPECT_EQ(g.party_perk_desc_1_[1], "INCREASES GROUP'S MAX FOGRIM");
    // The second line carries the perk's number, so the samples cover its three forms: a plain
    // amount, a percentage, and perk 7, whose text has no number at all.
    EXPECT_EQ(g.party_perk_desc_2_[1], "BY 50 (NON STACKING)");
    EXPECT_EQ(g.party_perk_desc_2_[2], "BY 100% (NON STACKING)");
    EXPECT_EQ(g.party_perk_desc_1_[7], "PARTY REGAINS FULL HIT POINTS AFTER");
    EXPECT_EQ(g.party_perk_desc_2_[7], "DEFEATING A MINI BOSS");
    EXPECT_EQ(g.party_perk_desc_2_[15], "BY 33% (NON STACKING)");
  }
}

// One scenario for the table below. Only the fields listed in want are compared, so a row has to
// name a field, even with 0, to prove that it stays unchanged.
struct Case {
  const char* name;
  // Applied on top of the new-game record, not an empty one, so the first launch's pet 5 is still
  // owned unless the row clears it.
  std::function<void(GameState&)> setup;
  std::vector<std::pair<double G::*, double>> want;
  // Two passes are needed where one bonus is multiplied by another that is computed later in the
  // same pass, as with the pet, fish and rune lifts.
  int passes = 1;
  // Tuesday's event touches just the XP field, so the game speed in a row comes from its own
  // setup.
  int weekday = 2;  // Tuesday
};

// Many rows pin how bonuses combine. Speeds add before they are applied: Friday's 50, the
// merchant's 75 and the gnome's 100 give 1 + 225 / 100 = 3.25. Some purchases count only beside
// their partner: merchant 13 alone gives 0, but with 4 it raises the factory bonus from 25 to 50.
// V.I.P tier 5 multiplies rune power by 1.5, so a level 2 rune 1 gives 2 x 150 = 300.
TEST(AggregateBonuses, TableOfCases) {
  // The lifted rows show the delay between passes. Pet 7 gives 10 hit points; node 99 and node 224
  // at level 2 make a pet bonus of 15, and the second pass gives 10 x 1.15 = 11.5. After one pass
  // it is still 10. The gnome rows pin a limit: from best stage 150 it helps up to half the best
  // stage, 75, and a boost of 25 moves that to 75 percent, 112.5, so stage 112 counts and 113
  // doesn't.
  const Case cases[] = {
      {"the first launch's pet", [](G&) {}, {{&G::pet_bonus_ranged_dmg, 10}}},
      {"pets pair up",
       [](G& g) { g.pet_level_[1] = 2, g.pet_level_[2] = 1, g.pet_level_[9] = 3, g.pet_level_[19] = 5, g.pet_level_[20] = 5; },
       {{&G::pet_bonus_boss_gold, 30}, {&G::pet_bonus_factory, 3}, {&G::pet_bonus_non_boss_gold, 0}}},
      {"pet bonus lifted by the tree from the second pass",
       [](G& g) { g.pet_level_[7] = 1, g.skill_level_tree_[99] = 1, g.skill_level_tree_[224] = 2; },
       {{&G::skill_bonus_petbonus, 15}, {&G::pet_bonus_hp, 11.5}}, 2},
      {"pet bonus uses last pass's multiplier",
       [](G& g) { g.pet_level_[7] = 1, g.skill_level_tree_[99] = 1; },
       {{&G::skill_bonus_petbonus, 5}, {&G::pet_bonus_hp, 10}}},
      {"fish bands", [](G& g) { g.fish_owned_[16] = 1, g.fish_owned_[17] = 1, g.fish_owned_[25] = 1; },
       {{&G::fish_bonus_all_gold, 16}}},
      {"fish lifted by ultimate node 218 from the second pass",
       [](G& g) { g.fish_owned_[3] = 10, g.skill_level_tree_[218] = 2; },
       {{&G::skill_bonus_fish, 20}, {&G::fish_bonus_all_gold, 12}}, 2},
      {"V.I.P tier 4 doubles the perks",
       [](G& g) { g.VIP_tier = 4; },
       {{&G::rune_bonus_gold, 0}, {&G::rune_power_per_lvl_1, 100}, {&G::VIP_base_shards, 20}}},
      {"V.I.P tier 5 lifts the runes",
       [](G& g) { g.VIP_tier = 5, g.rune_level_1 = 2, g.rune_level_6 = 1; },
       {{&G::rune_power_per_lvl_1, 150}, {&G::rune_power_per_lvl_6, 37.5}, {&G::rune_bonus_gold, 300},
        {&G::rune_bonus_xp, 37.5}, {&G::VIP_base_shards, 30}, {&G::VIP_bonus_xp, 0}}},
      {"V.I.P tier 8 and 9",
       [](G& g) { g.VIP_tier = 8; }, {{&G::VIP_bonus_xp, 50}, {&G::VIP_base_shards, 80}}},
      {"V.I.P tier 9", [](G& g) { g.VIP_tier = 9; }, {{&G::VIP_bonus_xp, 50}, {&G::VIP_base_shards, 100}}},
      {"rune lifted by ultimate node 230",
       [](G& g) { g.rune_level_2 = 1, g.skill_level_tree_[230] = 2; },
       {{&G::skill_bonus_rune, 10}, {&G::rune_bonus_hp, 110}}, 2},
      {"medal 32 alone gives nothing", [](G& g) { g.trophy_lvl_[32] = 1; },
       {{&G::trophy_bonus_extracoins, 0}, {&G::trophy_bonus_gamespeed, 0}, {&G::trophy_bonus_extracaps, 0}}},
      {"medals 27 and 29", [](G& g) { g.trophy_lvl_[27] = g.trophy_lvl_[29] = 1; },
       {{&G::trophy_bonus_extracoins, 2}}},
      {"speed medals", [](G& g) { g.trophy_lvl_[31] = g.trophy_lvl_[34] = g.trophy_lvl_[35] = 1; },
       {{&G::trophy_bonus_gamespeed, 125}, {&G::game_speed, 2.25}}},
      {"damage and caps medals",
       [](G& g) { g.trophy_lvl_[24] = g.trophy_lvl_[25] = g.trophy_lvl_[26] = g.trophy_lvl_[33] = 1; },
       {{&G::trophy_bonus_phys_dmg, 50}, {&G::trophy_bonus_magic_dmg, 50}, {&G::trophy_bonus_path_dmg, 50},
        {&G::trophy_bonus_extracaps, 1}}},
      {"loyalty", [](G& g) { g.loyalty_gold = 7; }, {{&G::loyalty_gold_bonus, 70}}},
      {"merchant 7 and 16 without 11",
       [](G& g) { g.merchant_bought_7 = g.merchant_bought_16 = 1; },
       {{&G::merchant_bonus_game_speed, 75}, {&G::merchant_bonus_gold, 0}, {&G::game_speed, 1.75}}},
      {"merchant 11 and 16", [](G& g) { g.merchant_bought_11 = g.merchant_bought_16 = 1; },
       {{&G::merchant_bonus_gold, 500}, {&G::merchant_bonus_game_speed, 0}}},
      {"merchant 13 and 14 alone", [](G& g) { g.merchant_bought_13 = g.merchant_bought_14 = 1; },
       {{&G::merchant_bonus_factory, 0}, {&G::merchant_bonus_chest_1_timer, 0}}},
      {"merchant first row",
       [](G& g) {
         // Member pointers let one loop buy these thirteen items. Items 13, 14 and 16 are left out
         // because they raise the results of others: with 16, for example, item 11 gives 500 gold
         // instead of the 200 expected here.
         for (double G::*b : {&G::merchant_bought_1, &G::merchant_bought_2, &G::merchant_bought_3,
                              &G::merchant_bought_4, &G::merchant_bought_5, &G::merchant_bought_6,
                              &G::merchant_bought_7, &G::merchant_bought_8, &G::merchant_bought_9,
                              &G::merchant_bought_10, &G::merchant_bought_11, &G::merchant_bought_12,
                              &G::merchant_bought_15})
           g.*b = 1;
       },
       {{&G::merchant_bonus_daily_fish, 2}, {&G::merchant_bonus_daily_casino, 2}, {&G::merchant_bonus_daily_pet, 2},
        {&G::merchant_bonus_factory, 25}, {&G::merchant_bonus_chest_1_timer, 10800},
        {&G::merchant_bonus_daily_caps, 3}, {&G::merchant_bonus_game_speed, 25}, {&G::merchant_bonus_auto_barrel, 1},
        {&G::merchant_bonus_daily_chests, 1}, {&G::merchant_bonus_hp, 200}, {&G::merchant_bonus_gold, 200},
        {&G::merchant_bonus_dmg, 200}, {&G::merchant_bonus_scrap_limit, 10}}},
      {"merchant 4 with 13, 5 with 14",
       [](G& g) { g.merchant_bought_4 = g.merchant_bought_13 = g.merchant_bought_5 = g.merchant_bought_14 = 1; },
       {{&G::merchant_bonus_factory, 50}, {&G::merchant_bonus_chest_1_timer, 21600}}},
      {"skill points may go negative",
       [](G& g) { g.class_level_[1] = 1, g.class_level_[2] = 3, g.class_level_[3] = 0, g.SP_spent = 3; },
       {{&G::SP_from_class_1, 0}, {&G::SP_from_class_2, 2}, {&G::SP_from_class_3, 0}, {&G::SP_from_classes, 2},
        {&G::SP, -1}}},
      {"skill points of a level 5 class", [](G& g) { g.class_level_[12] = 5; },
       {{&G::SP_from_class_12, 4}, {&G::SP, 4}}},
      {"nodes 1 and 2 pay boss gold as labelled",
       [](G& g) { g.skill_level_tree_[1] = g.skill_level_tree_[2] = 1; },
       {{&G::skill_bonus_bossgold, 300}, {&G::skill_bonus_ALLgold, 0}}},
      {"nodes 184 and 185 pay all gold as labelled",
       [](G& g) { g.skill_level_tree_[184] = g.skill_level_tree_[185] = 1; },
       {{&G::skill_bonus_ALLgold, 300}, {&G::skill_bonus_bossgold, 0}}},
      {"nodes 1, 2, 184 and 185 together",
       [](G& g) { g.skill_level_tree_[1] = g.skill_level_tree_[2] = g.skill_level_tree_[184] = g.skill_level_tree_[185] = 1; },
       {{&G::skill_bonus_ALLgold, 300}, {&G::skill_bonus_bossgold, 300}}},
      {"ultimate nodes with their second constant",
       [](G& g) { g.skill_level_tree_[86] = 1, g.skill_level_tree_[236] = 3, g.skill_level_tree_[242] = 2, g.skill_level_tree_[248] = 4; },
       {{&G::skill_bonus_xp_bonus, 11}, {&G::skill_bonus_fogrimshards, 4}, {&G::skill_bonus_drone, 20}}},
      {"parry nodes use the dodge constant",
       [](G& g) { g.skill_level_tree_[21] = g.skill_level_tree_[19] = g.skill_level_tree_[196] = 1; },
       {{&G::skill_bonus_parry, 2}, {&G::skill_bonus_dodge, 2}, {&G::skill_bonus_crit_chance, 2}}},
      {"speed nodes", [](G& g) { g.skill_level_tree_[255] = g.skill_level_tree_[290] = 1; },
       {{&G::skill_bonus_speed, 10}, {&G::game_speed, 1.1}}},
      {"switched-off app adds nothing", [](G& g) { g.super_skill_level_2_3 = 1; },
       {{&G::ssp_bonus_all_dmg2, 0}, {&G::ssp_bonus_hp2, 0}}},
      {"app 2_3 switched on",
       [](G& g) { g.super_skill_level_2_3 = 1, g.super_skill_active_2_3 = 1; },
       {{&G::ssp_bonus_all_dmg2, 150}, {&G::ssp_bonus_hp2, 500}}},
      {"raisable super skills",
       [](G& g) {
         // No active flag is set in this row, so these skills must count from their levels alone.
         // Two levels of the first give 2 x 5 = 10 percent speed, hence the game speed of 1.1.
         g.super_skill_level_1 = 2, g.super_skill_level_2 = 1, g.super_skill_level_5 = 1, g.super_skill_level_6 = 1;
         g.super_skill_level_7 = 1, g.super_skill_level_3 = 1, g.super_skill_level_4 = 1, g.super_skill_level_8 = 3;
         g.super_skill_level_2_1 = 2, g.super_skill_level_2_2 = 4;
       },
       {{&G::ssp_bonus_speed, 10}, {&G::ssp_bonus_hp, 1900}, {&G::ssp_bonus_max_fogrim, 100},
        {&G::ssp_bonus_cap_chance, 50}, {&G::ssp_bonus_allgold, 100}, {&G::ssp_bonus_ranged_dmg, 100},
        {&G::ssp_bonus_melee_dmg, 100}, {&G::ssp_bonus_fish, 3}, {&G::ssp_bonus_dronedmg2, 200},
        {&G::ssp_bonus_dronefogrimcost2, 200}, {&G::ssp_bonus_fogrim_regen2, 4}, {&G::game_speed, 1.1}}},
      {"apps and bullets switched on",
       [](G& g) {
         // For these three a level is not enough to rely on: the row for 2_3 shows that a bought
         // but switched-off skill adds 0, so the flags are set along with the levels.
         g.super_skill_level_2_4 = g.super_skill_level_2_5 = g.super_skill_level_2_6 = 1;
         g.super_skill_active_2_4 = g.super_skill_active_2_5 = g.super_skill_active_2_6 = 1;
         g.super_skill_level_2_7 = g.super_skill_level_2_8 = g.super_skill_level_2_9 = 1;
         // Of the last three, 2_8 alone gets a flag as well as a level; 2_7 and 2_9 are given a
         // level only.
         g.super_skill_active_2_8 = 1;
       },
       {{&G::ssp_bonus_allgold2, 150}, {&G::ssp_bonus_hp2, 500}, {&G::ssp_bonus_capbarrelfindchance, 1},
        {&G::ssp_bonus_speed, 25}, {&G::ssp_bonus_dronedmg3, 200}, {&G::ssp_bonus_dronefogrimcost3, 500}}},
      {"gnome below best stage 150", [](G& g) { g.max_stage = 149, g.stage = 1; }, {{&G::gnome_speed, 0}}},
      {"gnome at half the best stage", [](G& g) { g.max_stage = 150, g.stage = 75; },
       {{&G::gnome_speed, 100}, {&G::game_speed, 2}}},
      {"gnome past half the best stage", [](G& g) { g.max_stage = 150, g.stage = 76; }, {{&G::gnome_speed, 0}}},
      {"gnome boost reaches 112.5", [](G& g) { g.max_stage = 150, g.stage = 112, g.super_skill_level_9 = 5; },
       {{&G::ssp_bonus_gnomeboost, 25}, {&G::gnome_speed, 100}}},
      {"gnome boost stops at 113", [](G& g) { g.max_stage = 150, g.stage = 113, g.super_skill_level_9 = 5; },
       {{&G::gnome_speed, 0}}},
      {"developer speed counts", [](G& g) { g.cheat_bonus_speed = 100; }, {{&G::game_speed, 2}}},
      {"friday, merchant and gnome together",
       [](G& g) { g.merchant_bought_7 = g.merchant_bought_16 = 1, g.max_stage = 150, g.stage = 10; },
       {{&G::game_speed, 3.25}}, 1, 5},
  };
  for (const Case& c : cases) {
    // A fresh record for each row keeps one row's purchases out of the next.
    GameState g = new_game();
    c.setup(g);
    // All passes run on the same record with no change between them, so a later pass differs only
    // through what an earlier one stored.
    for (int i = 0; i < c.passes; ++i) aggregate_bonuses(g, c.weekday);
    // Compared with a tolerance because some results, such as 1.1, have no exact double. A failure
    // prints the row's name but not the field's.
    for (auto [field, want] : c.want) EXPECT_NEAR(g.*field, want, 1e-9) << c.name;
  }
}

// Raises the tier on a record that has already been aggregated, so the perk texts must be rebuilt
// from the new effects and not left over from tier 3.
TEST(AggregateBonuses, TierFourDoublesThePerkLines) {
  GameState g = new_game();
  g.VIP_tier = 3;
  aggregate_bonuses(g, 2);
  EXPECT_EQ(g.party_perk_desc_2_[2], "BY 100% (NON STACKING)");
  g.VIP_tier = 4;
  aggregate_bonuses(g, 2);
  // Measured against the base table, which must stay undoubled for this to hold. The lines below
  // follow from it: 100% becomes 200%, 50 becomes 100, and perk 7 keeps its text because it shows
  // no number.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(g.party_perk_effect_[i], 2 * g.party_perk_effect_base_[i]);
  EXPECT_EQ(g.party_perk_desc_2_[2], "BY 200% (NON STACKING)");
  EXPECT_EQ(g.party_perk_desc_2_[1], "BY 100 (NON STACKING)");
  EXPECT_EQ(g.party_perk_desc_2_[7], "DEFEATING A MINI BOSS");
}

// The same record goes from day 3 to day 4, as when the game is left running overnight.
// Yesterday's gold bonus must return to 0, or events would pile up from day to day.
TEST(AggregateBonuses, MidnightSwapsTheEventField) {
  GameState g = new_game();
  aggregate_bonuses(g, 3);
  EXPECT_EQ(g.event_bonus_gold, 50);
  aggregate_bonuses(g, 4);
  EXPECT_EQ(g.event_bonus_gold, 0);
  EXPECT_EQ(g.event_bonus_fogrimshards, 20);
}

TEST(AggregateBonuses, EveryNodeFeedsExactlyOneField) {
  // A multiset keeps repeats, so a node listed under two fields shows up as a count of 2 instead
  // of vanishing.
  std::multiset<int> seen;
  for (const SkillTreeBonus& b : skill_tree_bonuses()) {
    seen.insert(b.nodes.begin(), b.nodes.end());
    // An ultimate of 0 means the row has none; inserting it would add a node 0 and spoil the
    // total.
    if (b.ultimate) seen.insert(b.ultimate);
  }
  EXPECT_EQ(skill_tree_bonuses().size(), 23u);
  // Together with the loop below this proves an exact match: each number from 1 to 290 occurs
  // once, and a total of 290 leaves no room for a number outside that range.
  EXPECT_EQ(seen.size(), 290u);
  for (int n = 1; n <= 290; ++n) EXPECT_EQ(seen.count(n), 1u) << n;
}

TEST(AggregateBonuses, EverySkillFieldTakesItsNodes) {
  // Buying every node once (ultimates at level 1) gives each field its node count times its
  // constant; counts from the tree's table.
  GameState g = new_game();
  // Starts at 1, the first node that feeds a field; the table test above covers the same range.
  for (int n = 1; n <= 290; ++n) g.skill_level_tree_[n] = 1;
  // One pass is enough, since these sums come straight from the node levels. The pet, fish and
  // rune bonuses they lift, which would need a second pass, aren't compared here.
  aggregate_bonuses(g, 2);
  // Lists all 23 tree fields. Where one ultimate is the only source, the total is its amount per
  // level: node 218 gave 20 fish at level 2 in the table of cases, so level 1 gives the 10 here.
  const std::pair<double G::*, double> want[] = {
      {&G::skill_bonus_phys_dmg, 1700},   {&G::skill_bonus_magic_dmg, 1700},
      {&G::skill_bonus_chem_dmg, 1700},   {&G::skill_bonus_ranged_dmg, 1500},
      {&G::skill_bonus_melee_dmg, 1500},  {&G::skill_bonus_crit_chance, 24},
      {&G::skill_bonus_crit_dmg, 900},    {&G::skill_bonus_nonbossgold, 1650},
      {&G::skill_bonus_bossgold, 1650},   {&G::skill_bonus_crategold, 1650},
      {&G::skill_bonus_ALLgold, 4200},    {&G::skill_bonus_maxfogrim, 825},
      {&G::skill_bonus_xp_bonus, 32},     {&G::skill_bonus_fogrimshards, 47},
      {&G::skill_bonus_factory, 60},      {&G::skill_bonus_petbonus, 25},
      {&G::skill_bonus_hp, 13500},        {&G::skill_bonus_dodge, 24},
      {&G::skill_bonus_parry, 24},        {&G::skill_bonus_drone, 5},
      {&G::skill_bonus_fish, 10},         {&G::skill_bonus_rune, 5},
      {&G::skill_bonus_speed, 30},
  };
  // Exact comparison works because the totals are whole numbers, which doubles of this size hold
  // without rounding.
  for (auto [field, v] : want) EXPECT_EQ(g.*field, v);
}

}  // namespace
}  // namespace fv
