/*
 * Recomputes the bonus fields of the game state from the levels, counts and flags stored beside
 * them. aggregate_bonuses() runs one step per source in a fixed order, and the steps share nothing
 * but the GameState passed in and two lookup tables. Order matters where a step reads another's
 * output: the perk texts follow the perk effects, and the gnome's speed and the game speed come
 * last because they read fields set before them. Results are assigned afresh from stored inputs,
 * so repeating the pass does not pile bonuses up.
 */
#include "battle/bonuses.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "battle/weekday_events.h"
#include "runtime/approx.h"
#include "skills/skill_table.h"
#include "state/start_up.h"

namespace fv {

namespace {

using G = GameState;

// A flag a rounding error below 1 still counts as set, and so does a value above 1; 0 does not.
bool on(double flag) { return flag >= 1 || approx_eq(flag, 1); }

// Group 1: pets a and b of each field.
void pets(G& g) {
  // Read before skill_tree() runs in the same pass, so a change made there would count from the
  // next pass on. The same holds for the skill percentages in fish() and runes().
  const double m = 1 + g.skill_bonus_petbonus / 100;
  // Both pets add up before the skill percentage applies: levels 10 and 4 at powers 2 and 3 with a
  // pet bonus of 50 give (20 + 12) * 1.5 = 48.
  auto pair = [&](int a, int b) {
    return (g.pet_level_[a] * g.pet_power_per_lvl_[a] + g.pet_level_[b] * g.pet_power_per_lvl_[b]) * m;
  };
  g.pet_bonus_boss_gold = pair(1, 2);
  g.pet_bonus_melee_dmg = pair(3, 4);
  g.pet_bonus_ranged_dmg = pair(5, 6);
  g.pet_bonus_hp = pair(7, 8);
  g.pet_bonus_factory = pair(9, 10);
  g.pet_bonus_golden_crate_gold = pair(11, 12);
  g.pet_bonus_fogrim_shards = pair(13, 14);
  g.pet_bonus_max_fogrim = pair(15, 16);
  g.pet_bonus_non_boss_gold = pair(17, 18);
}

// Group 2: common fish count 1, rare 5, epic 10.
void fish(G& g) {
  double sum = 0;
  // The index decides the weight: 1 to 16 count 1, 17 to 24 count 5, 25 to 30 count 10. Three of
  // fish 16, two of fish 17 and one of fish 25 make 3 + 10 + 10 = 23.
  for (int k = 1; k <= 30; ++k) sum += g.fish_owned_[k] * (k <= 16 ? 1 : k <= 24 ? 5 : 10);
  g.fish_bonus_all_gold = sum * (1 + g.skill_bonus_fish / 100);
}

// Group 3: the day's one event.
void weekday_event_bonus(G& g, int weekday) {
  // All five fields are cleared first, because the switch sets only one and yesterday's bonus
  // would otherwise stay on after midnight.
  g.event_bonus_factory_production = g.event_bonus_XP = g.event_bonus_gold =
      g.event_bonus_fogrimshards = g.event_bonus_speed = 0;
  const WeekdayEvent& e = weekday_event(weekday);
  switch (e.bonus) {
    case EventBonus::factory_production: g.event_bonus_factory_production = e.value; break;
    case EventBonus::xp: g.event_bonus_XP = e.value; break;
    case EventBonus::gold: g.event_bonus_gold = e.value; break;
    case EventBonus::fogrimshards: g.event_bonus_fogrimshards = e.value; break;
    case EventBonus::speed: g.event_bonus_speed = e.value; break;
  }
}

// Group 5: the medal rows.
void trophies(G& g) {
  auto medal = [&](int row) { return on(g.trophy_lvl_[row]); };
  g.trophy_bonus_phys_dmg = medal(24) ? 50 : 0;
  g.trophy_bonus_magic_dmg = medal(25) ? 50 : 0;
  g.trophy_bonus_path_dmg = medal(26) ? 50 : 0;
  // Each medal adds 0 or 1, so the result runs from 0 to 4.
  g.trophy_bonus_extracoins = medal(27) + medal(28) + medal(29) + medal(30);
  // The three medals add up independently, to 125 percent with all of them.
  g.trophy_bonus_gamespeed = (medal(31) ? 50 : 0) + (medal(34) ? 25 : 0) + (medal(35) ? 50 : 0);
  g.trophy_bonus_extracaps = medal(33) ? 1 : 0;
}

// Group 6: rune powers by V.I.P tier, then the rune bonuses.
void runes(G& g) {
  // Scales the stored base power, never the previous power, so the 1.5 of tier 5 and above is not
  // applied again on every pass.
  const double k = g.VIP_tier >= 5 ? 1.5 : 1;
  const double m = 1 + g.skill_bonus_rune / 100;
  struct Rune {
    double G::*power;
    double G::*base;
    double G::*level;
    double G::*bonus;
  };
  // Each row ties one rune's power, base, level and bonus fields together; a row with mixed
  // numbers would feed one rune's level into another's bonus.
  static constexpr Rune kRunes[] = {
      {&G::rune_power_per_lvl_1, &G::rune_power_per_lvl_base_1, &G::rune_level_1, &G::rune_bonus_gold},
      {&G::rune_power_per_lvl_2, &G::rune_power_per_lvl_base_2, &G::rune_level_2, &G::rune_bonus_hp},
      {&G::rune_power_per_lvl_3, &G::rune_power_per_lvl_base_3, &G::rune_level_3, &G::rune_bonus_phys_dmg},
      {&G::rune_power_per_lvl_4, &G::rune_power_per_lvl_base_4, &G::rune_level_4, &G::rune_bonus_magic_dmg},
      {&G::rune_power_per_lvl_5, &G::rune_power_per_lvl_base_5, &G::rune_level_5, &G::rune_bonus_chem_dmg},
      {&G::rune_power_per_lvl_6, &G::rune_power_per_lvl_base_6, &G::rune_level_6, &G::rune_bonus_xp},
      {&G::rune_power_per_lvl_7, &G::rune_power_per_lvl_base_7, &G::rune_level_7, &G::rune_bonus_fogrimshards},
  };
  // The powers must be written before the bonuses that read them. A base of 2 at tier 5 gives a
  // power of 3; at level 10 with a rune skill bonus of 20 the bonus is 3 * 10 * 1.2 = 36.
  for (const Rune& r : kRunes) g.*r.power = g.*r.base * k;
  for (const Rune& r : kRunes) g.*r.bonus = g.*r.power * (g.*r.level) * m;
}

// Group 8: the merchant's items; 13, 14 and 16 only raise the effect of 4, 5, 7 and 11.
void merchant(G& g) {
  const bool b1 = on(g.merchant_bought_1), b2 = on(g.merchant_bought_2), b3 = on(g.merchant_bought_3),
             b4 = on(g.merchant_bought_4), b5 = on(g.merchant_bought_5), b6 = on(g.merchant_bought_6),
             b7 = on(g.merchant_bought_7), b8 = on(g.merchant_bought_8), b9 = on(g.merchant_bought_9),
             b10 = on(g.merchant_bought_10), b11 = on(g.merchant_bought_11),
             b12 = on(g.merchant_bought_12), b13 = on(g.merchant_bought_13),
             b14 = on(g.merchant_bought_14), b15 = on(g.merchant_bought_15),
             b16 = on(g.merchant_bought_16);
  g.merchant_bonus_daily_fish = b1 ? 2 : 0;
  g.merchant_bonus_daily_casino = b2 ? 2 : 0;
  g.merchant_bonus_daily_pet = b3 ? 2 : 0;
  // An upgrade counts only with its base item: 13 without 4 leaves this at 0, 4 alone gives 25 and
  // both give 50. Item 16 works the same way on both 7 and 11.
  g.merchant_bonus_factory = b4 ? (b13 ? 50 : 25) : 0;
  g.merchant_bonus_chest_1_timer = b5 ? (b14 ? 21600 : 10800) : 0;
  // Unlike the other merchant fields this one does not fall to 0 without its item; it stays at 1.
  g.merchant_bonus_daily_caps = b6 ? 3 : 1;
  g.merchant_bonus_game_speed = b7 ? (b16 ? 75 : 25) : 0;
  g.merchant_bonus_auto_barrel = b8 ? 1 : 0;
  g.merchant_bonus_daily_chests = b9 ? 1 : 0;
  g.merchant_bonus_hp = b10 ? 200 : 0;
  g.merchant_bonus_gold = b11 ? (b16 ? 500 : 200) : 0;
  g.merchant_bonus_dmg = b12 ? 200 : 0;
  g.merchant_bonus_scrap_limit = b15 ? 10 : 0;
}

// Group 10.
double vip_base_shards(double tier) {
  if (tier >= 9) return 100;
  static constexpr double kShards[] = {0, 5, 10, 15, 20, 30, 40, 60, 80};
  // Tiers are stored as doubles, so each whole tier is matched with a tolerance instead of being
  // cast to an index. Tier 3 gives 15; a negative or fractional tier matches nothing and gives 0.
  for (int t = 0; t <= 8; ++t)
    if (approx_eq(tier, t)) return kShards[t];
  return 0;
}

// Group 11: the perk lines follow this pass's effects. The first lines are fixed texts that
// start-up has set and nothing changes; the second lines carry the effect.
void perk_descriptions(G& g) {
  // Needs the effects of this pass, so it has to run after the loop that fills party_perk_effect_.
  for (int i = 1; i <= 16; ++i) write_party_perk_line_2(g.party_perk_desc_2_[i], i, g.party_perk_effect_[i]);
}

// Group 12: a class gives one point per level above 1; the free points may go below 0.
void skill_points(G& g) {
  // Entry 0 is a filler that keeps the index equal to the class number; the loop starts at 1 and
  // must not touch it.
  double G::*per_class[13] = {nullptr,           &G::SP_from_class_1,  &G::SP_from_class_2,
                              &G::SP_from_class_3,  &G::SP_from_class_4,  &G::SP_from_class_5,
                              &G::SP_from_class_6,  &G::SP_from_class_7,  &G::SP_from_class_8,
                              &G::SP_from_class_9,  &G::SP_from_class_10, &G::SP_from_class_11,
                              &G::SP_from_class_12};
  g.SP_from_classes = 0;
  for (int n = 1; n <= 12; ++n) {
    // Level 0 would give -1, so it is raised to 0 below: classes at levels 5, 1 and 0 bring 4, 0
    // and 0 points.
    const double sp = g.class_level_[n] - 1;
    g.*per_class[n] = sp > 0 ? sp : 0;
    g.SP_from_classes += g.*per_class[n];
  }
  g.SP = g.SP_from_classes - g.SP_spent;
}

// Group 13.
void skill_tree(G& g) {
  for (const SkillTreeBonus& b : skill_tree_bonuses()) {
    double levels = 0;
    for (int n : b.nodes) levels += g.skill_level_tree_[n];
    // Nodes of one field share a single rate. Node levels 3 and 2 at 5 per level give 25, and an
    // ultimate node at level 1 worth 20 lifts that to 45.
    double v = levels * (g.*b.per_level);
    // Node 0 means no ultimate; per_ultimate_level is then null and must not be followed.
    if (b.ultimate) v += g.skill_level_tree_[b.ultimate] * (g.*b.per_ultimate_level);
    g.*b.field = v;
  }
}

}  // namespace

// Group 14: switchable skills count only while switched on.
void super_skill_bonuses(G& g) {
  // A switched-off skill keeps its stored level and merely counts as level 0 here. Skills 1 to 9,
  // 2_1 and 2_2 have no switch and are read directly below.
  auto sw = [](double level, double active) { return on(active) ? level : 0; };
  const double l23 = sw(g.super_skill_level_2_3, g.super_skill_active_2_3),
               l24 = sw(g.super_skill_level_2_4, g.super_skill_active_2_4),
               l25 = sw(g.super_skill_level_2_5, g.super_skill_active_2_5),
               l26 = sw(g.super_skill_level_2_6, g.super_skill_active_2_6),
               l27 = sw(g.super_skill_level_2_7, g.super_skill_active_2_7),
               l28 = sw(g.super_skill_level_2_8, g.super_skill_active_2_8),
               l29 = sw(g.super_skill_level_2_9, g.super_skill_active_2_9);
  g.ssp_bonus_speed = g.super_skill_level_1 * g.super_skill_power_per_lvl_1 +
                      l26 * g.super_skill_power_per_lvl_2_6;
  // Skills 5, 6 and 7 each have two rates: the _2 rate feeds health here, the _1 rate feeds the
  // skill's own field further down.
  g.ssp_bonus_hp = g.super_skill_level_2 * g.super_skill_power_per_lvl_2 +
                   g.super_skill_level_5 * g.super_skill_power_per_lvl_5_2 +
                   g.super_skill_level_6 * g.super_skill_power_per_lvl_6_2 +
                   g.super_skill_level_7 * g.super_skill_power_per_lvl_7_2;
  g.ssp_bonus_max_fogrim = g.super_skill_level_3 * g.super_skill_power_per_lvl_3;
  g.ssp_bonus_cap_chance = g.super_skill_level_4 * g.super_skill_power_per_lvl_4;
  g.ssp_bonus_allgold = g.super_skill_level_5 * g.super_skill_power_per_lvl_5_1;
  g.ssp_bonus_ranged_dmg = g.super_skill_level_6 * g.super_skill_power_per_lvl_6_1;
  g.ssp_bonus_melee_dmg = g.super_skill_level_7 * g.super_skill_power_per_lvl_7_1;
  g.ssp_bonus_fish = g.super_skill_level_8 * g.super_skill_power_per_lvl_8;
  g.ssp_bonus_gnomeboost = g.super_skill_level_9 * g.super_skill_power_per_lvl_9;
  g.ssp_bonus_dronedmg2 = g.super_skill_level_2_1 * g.super_skill_power_per_lvl_2_1;
  // One number serves both fields, so changing the rate of skill 2_1 moves drone damage and drone
  // cost together.
  g.ssp_bonus_dronefogrimcost2 = g.ssp_bonus_dronedmg2;
  g.ssp_bonus_fogrim_regen2 = g.super_skill_level_2_2 * g.super_skill_power_per_lvl_2_2;
  g.ssp_bonus_all_dmg2 = l23 * g.super_skill_power_per_lvl_2_3_1;
  g.ssp_bonus_allgold2 = l24 * g.super_skill_power_per_lvl_2_4_1;
  g.ssp_bonus_hp2 = l23 * g.super_skill_power_per_lvl_2_3_2 + l24 * g.super_skill_power_per_lvl_2_4_2;
  g.ssp_bonus_capbarrelfindchance = l25 * g.super_skill_power_per_lvl_2_5;
  g.ssp_bonus_dronedmg3 = l27 * g.super_skill_power_per_lvl_2_7_1 +
                          l28 * g.super_skill_power_per_lvl_2_8_1 +
                          l29 * g.super_skill_power_per_lvl_2_9_1;
  g.ssp_bonus_dronefogrimcost3 = l27 * g.super_skill_power_per_lvl_2_7_2 +
                                 l28 * g.super_skill_power_per_lvl_2_8_2 +
                                 l29 * g.super_skill_power_per_lvl_2_9_2;
}

// Built from the skill tree's node table: one entry per field, with the ultimate node that adds
// to it (an ultimate node of its own field stands alone).
const std::vector<SkillTreeBonus>& skill_tree_bonuses() {
  // Built on the first call and kept for the whole run; it holds member pointers and node numbers,
  // not levels, so it suits any GameState.
  static const std::vector<SkillTreeBonus> kTable = [] {
    std::vector<SkillTreeBonus> t;
    // The returned pointer is good only until the next emplace_back, which may move the entries;
    // both loops below fetch it anew for each node.
    auto entry = [&t](double G::*field) -> SkillTreeBonus* {
      for (SkillTreeBonus& b : t)
        if (b.field == field) return &b;
      return nullptr;
    };
    const auto& nodes = skill_nodes();
    // Plain nodes go first so that per_level comes from a plain node and not from the ultimate
    // one. Counting starts at 1, which leaves 0 free to mean no ultimate.
    for (int n = 1; n <= kLastSkillNode; ++n) {
      const SkillNode& s = nodes[static_cast<size_t>(n)];
      if (s.kind == SkillKind::ultimate) continue;
      SkillTreeBonus* b = entry(s.field);
      // The first node of a field fixes the rate; later nodes add only their number, so all plain
      // nodes of a field need the same base.
      if (!b) b = &t.emplace_back(SkillTreeBonus{s.field, s.base, {}});
      b->nodes.push_back(n);
    }
    for (int u : skill_ultimate_nodes) {
      const SkillNode& s = nodes[static_cast<size_t>(u)];
      SkillTreeBonus* b = entry(s.field);
      // With no plain nodes the list stays empty, the level sum is 0 and the ultimate node alone
      // makes up the value.
      if (!b) b = &t.emplace_back(SkillTreeBonus{s.field, s.base, {}});
      b->ultimate = u;
      b->per_ultimate_level = s.base;
    }
    return t;
  }();
  return kTable;
}

void aggregate_bonuses(GameState& g, int weekday) {
  pets(g);                                                 // 1
  fish(g);                                                 // 2
  weekday_event_bonus(g, weekday);                         // 3
  g.VIP_bonus_xp = g.VIP_tier >= 8 ? 50 : 0;               // 4
  trophies(g);                                             // 5
  runes(g);                                                // 6
  g.loyalty_gold_bonus = g.loyalty_gold * 10;              // 7
  merchant(g);                                             // 8
  const double perk = g.VIP_tier >= 4 ? 2 : 1;             // 9
  // Always doubled from the base values, so the effect drops back by itself if the tier falls
  // below 4.
  for (int i = 1; i <= 16; ++i) g.party_perk_effect_[i] = g.party_perk_effect_base_[i] * perk;
  g.VIP_base_shards = vip_base_shards(g.VIP_tier);         // 10
  perk_descriptions(g);                                    // 11
  skill_points(g);                                         // 12
  skill_tree(g);                                           // 13
  // Must precede steps 15 and 16, which read its gnome boost and speed. With max_stage 200 and a
  // boost of 10 the gnome's limit is 100 + 2 * 10 = stage 120.
  super_skill_bonuses(g);                                  // 14
  // 15: the charged gnome reaches (50 + boost) percent of the best stage.
  g.gnome_speed = g.max_stage >= 150 &&
                          approx_le(g.stage, g.max_stage / 2 + g.max_stage / 100 * g.ssp_bonus_gnomeboost)
                      ? 100
                      : 0;
  // 16: every speed percentage of this pass, and the developer button's.
  // Levels from a damaged save cannot push it past what the sources can sum to.
  g.game_speed = std::fmin(1 + g.event_bonus_speed / 100 + g.cheat_bonus_speed / 100 +
                               g.trophy_bonus_gamespeed / 100 + g.merchant_bonus_game_speed / 100 +
                               g.gnome_speed / 100 + g.skill_bonus_speed / 100 + g.ssp_bonus_speed / 100,
                           kHighestGameSpeed);
}

}  // namespace fv
