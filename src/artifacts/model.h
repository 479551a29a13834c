#pragma once
// The artifact slot model as the recomputation and the tab see it: the item ids, the slot's type
// from its id, and the 24 bonus kinds, each a per-slot array of `game_state` with its total (and,
// for prefixes and suffixes, its power per level).
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/stat_model.h"
#include "state/game_state.h"

namespace fv::arti {

inline constexpr int kSlots = 20;
inline constexpr double kEmptyId = -1;
inline constexpr int kPrefixes = 10, kSuffixes = 11;
// The suffix bonus counts the level up to this.
inline constexpr double kSuffixLevelCap = 5;

// One of the 30 item ids: 1..10, 1001..1010, 2001..2010.
inline bool is_item_id(double id) {
  if (id != std::floor(id)) return false;
  return (id >= 1 && id <= 10) || (id >= 1001 && id <= 1010) || (id >= 2001 && id <= 2010);
}
// A slot holds an artifact (its id above -1).
inline bool filled(const GameState& g, int slot) { return g.arti_id_[slot] > kEmptyId; }

// Type 1 (melee) below 1001, 2 (ranged) up to 2000, 3 (armor and jewelry) up to 3000; other ids
// keep the type they had.
inline double type_of_id(double id, double before) {
  if (id < 1001) return 1;
  if (id <= 2000) return 2;
  if (id <= 3000) return 3;
  return before;
}

struct BonusKind {
  Reals<20> GameState::*slots;
  double GameState::*total;
  double GameState::*power;  // per level; null for the three types (their bases differ)
};

// By type 1..3 (entry 0 unused); the base of each is given beside.
inline constexpr std::array<BonusKind, 4> kTypeKinds{{
    {nullptr, nullptr, nullptr},
    {&GameState::arti_melee_bonus_, &GameState::arti_melee_bonus_total,
     &GameState::arti_melee_dmg_per_lvl},
    {&GameState::arti_ranged_bonus_, &GameState::arti_ranged_bonus_total,
     &GameState::arti_ranged_dmg_per_lvl},
    {&GameState::arti_gold_bonus_, &GameState::arti_gold_bonus_total,
     &GameState::arti_gold_per_lvl},
}};

using G = GameState;
// By prefix 1..10.
inline constexpr std::array<BonusKind, 11> kPrefixKinds{{
    {nullptr, nullptr, nullptr},
    {&G::arti_physdmg_bonus_, &G::arti_physdmg_bonus_total, &G::arti_prefix_power_perlvl_1},
    {&G::arti_magicdmg_bonus_, &G::arti_magicdmg_bonus_total, &G::arti_prefix_power_perlvl_2},
    {&G::arti_pathdmg_bonus_, &G::arti_pathdmg_bonus_total, &G::arti_prefix_power_perlvl_3},
    {&G::arti_alldmg_bonus_, &G::arti_alldmg_bonus_total, &G::arti_prefix_power_perlvl_4},
    {&G::arti_critdmg_bonus_, &G::arti_critdmg_bonus_total, &G::arti_prefix_power_perlvl_5},
    {&G::arti_nonbossgold_bonus_, &G::arti_nonbossgold_bonus_total,
     &G::arti_prefix_power_perlvl_6},
    {&G::arti_bossgold_bonus_, &G::arti_bossgold_bonus_total, &G::arti_prefix_power_perlvl_7},
    {&G::arti_fogrimshards_bonus_, &G::arti_fogrimshards_bonus_total,
     &G::arti_prefix_power_perlvl_8},
    {&G::arti_chestergold_bonus_, &G::arti_chestergold_bonus_total,
     &G::arti_prefix_power_perlvl_9},
    {&G::arti_honor_bonus_, &G::arti_honor_bonus_total, &G::arti_prefix_power_perlvl_10},
}};
// By suffix 1..11.
inline constexpr std::array<BonusKind, 12> kSuffixKinds{{
    {nullptr, nullptr, nullptr},
    {&G::arti_extracapchance_bonus_, &G::arti_extracapchance_bonus_total,
     &G::arti_suffix_power_perlvl_1},
    {&G::arti_chesterchance_bonus_, &G::arti_chesterchance_bonus_total,
     &G::arti_suffix_power_perlvl_2},
    {&G::arti_critchance_bonus_, &G::arti_critchance_bonus_total, &G::arti_suffix_power_perlvl_3},
    {&G::arti_lessbosshp_bonus_, &G::arti_lessbosshp_bonus_total, &G::arti_suffix_power_perlvl_4},
    {&G::arti_maxfogrim_bonus_, &G::arti_maxfogrim_bonus_total, &G::arti_suffix_power_perlvl_5},
    {&G::arti_herorevivetime_bonus_, &G::arti_herorevivetime_bonus_total,
     &G::arti_suffix_power_perlvl_6},
    {&G::arti_dronedamage_bonus_, &G::arti_dronedamage_bonus_total,
     &G::arti_suffix_power_perlvl_7},
    {&G::arti_fogrimregen_bonus_, &G::arti_fogrimregen_bonus_total,
     &G::arti_suffix_power_perlvl_8},
    {&G::arti_hitpoints_bonus_, &G::arti_hitpoints_bonus_total, &G::arti_suffix_power_perlvl_9},
    {&G::arti_parry_bonus_, &G::arti_parry_bonus_total, &G::arti_suffix_power_perlvl_10},
    {&G::arti_dodge_bonus_, &G::arti_dodge_bonus_total, &G::arti_suffix_power_perlvl_11},
}};

// Index of a whole number in 1..last, or 0 for anything else.
inline int index_of(double v, int last) {
  return v >= 1 && v <= last && v == std::floor(v) ? static_cast<int>(v) : 0;
}

// Entries 1..20 of a kind's array to 0.
inline void clear_kind(GameState& g, const BonusKind& k) {
  for (int n = 1; n <= kSlots; ++n) (g.*k.slots)[n] = 0;
}
// The kind's total: the sum of entries 1..20 in slot order, held finite.
inline void sum_kind(GameState& g, const BonusKind& k) {
  double t = 0;
  for (int n = 1; n <= kSlots; ++n) t += (g.*k.slots)[n];
  g.*k.total = finite_cap(t);
}

}  // namespace fv::arti
