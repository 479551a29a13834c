/*
 * Holds the rules of the drone's parts: the lookup of art and names, the making and equipping of a
 * part, and the bonuses that follow. Ids and rarities arrive as doubles and are brought into range
 * before they index a table. Index 0 of the drone arrays is the part waiting for a choice, and 1
 * to 4 are the equipped ones. craft_part fills index 0, keep_new copies it to a slot, and
 * drone_totals rebuilds the bonuses from the state, so it has to run after either.
 */
#include "drone/parts.h"

#include <algorithm>
#include <cmath>

#include "battle/stat_model.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// A whole value in [lo, hi], or `none`.
int whole_in(double v, int lo, int hi, int none) {
  // Tested before rounding, since NaN and infinity cannot be cast to int. With bounds 1 to 5, a
  // value of 3 passes, while 2.5 and 6 give `none`.
  if (!std::isfinite(v)) return none;
  const double r = std::round(v);
  return approx_eq(v, r) && r >= lo && r <= hi ? static_cast<int>(r) : none;
}

using SlotFamilyTable = std::array<std::array<std::string, kDroneFamilies + 1>, kDroneSlots + 1>;

SlotFamilyTable art_table(const std::array<const char*, kDroneSlots + 1>& prefix) {
  SlotFamilyTable t;
  for (int s = 1; s <= kDroneSlots; ++s)
    for (int f = 1; f <= kDroneFamilies; ++f) t[s][f] = prefix[s] + std::to_string(f);
  return t;
}

int slot_index(int slot) { return slot >= 1 && slot <= kDroneSlots ? slot : 1; }

constexpr std::array<std::array<const char*, kDroneFamilies + 1>, kDroneSlots + 1> kNames{{
    {},
    {"MK I BODY", "MK II BODY", "ADVANCED BODY", "COBALT BODY", "BLASTER BODY", "BIG BODY"},
    {"THRUSTERS MK I", "THRUSTERS MK II", "ASSAULT THRUSTERS", "COBALT THRUSTERS",
     "BLASTER THRUSTERS", "BIG THRUSTER"},
    {"MK I CPU", "MK II CPU", "MK III CPU", "MK IV CPU", "MK V CPU", "MK VI CPU"},
    {"TURRET MK I/I", "TURRET MK II/I", "ASSAULT TURRET", "COBALT BLASTER", "MASTER BLASTER",
     "BIG BERTHA"},
}};

template <class G>
auto& names_of(G& g, int slot) {
  switch (slot) {
    case 2: return g.drone_name_2_;
    case 3: return g.drone_name_3_;
    case 4: return g.drone_name_4_;
  }
  return g.drone_name_1_;
}

}  // namespace

// There is no art for family 0, so the starting part takes that of family 1, while name_family
// keeps 0 as a family with a name of its own.
int art_family(double id) { return whole_in(id, 1, kDroneFamilies, 1); }
int name_family(double id) { return whole_in(id, 0, kDroneFamilies, 0); }
int rarity_index(double r) { return whole_in(r, 1, 6, 1); }

const std::string& drone_piece_art(int slot, double id) {
  static const SlotFamilyTable kTable =
      art_table({"", "drone_body_", "drone_engine_", "drone_cpu_", "drone_gun_"});
  return kTable[slot_index(slot)][art_family(id)];
}

const std::string& part_icon_art(int slot, double id) {
  // Built on the first call and then kept, so the returned reference stays valid.
  static const SlotFamilyTable kTable = [] {
    SlotFamilyTable t;
    const char* const kind[] = {"", "_body_icon", "_engine_icon", "_CPU_icon", "_weapon_icon"};
    for (int s = 1; s <= kDroneSlots; ++s)
      for (int f = 1; f <= kDroneFamilies; ++f) t[s][f] = "drone_" + std::to_string(f) + kind[s];
    return t;
  }();
  return kTable[slot_index(slot)][art_family(id)];
}

void fill_part_names(GameState& g) {
  for (int s = 1; s <= kDroneSlots; ++s)
    for (int f = 0; f <= kDroneFamilies; ++f) names_of(g, s)[f] = kNames[s][f];
}

const std::string& part_name(const GameState& g, int slot, double id) {
  return names_of(g, slot_index(slot))[name_family(id)];
}

double stage_level(double max_stage) {
  // One level for each 75 stages, at least 1: stage 74 gives 1 and 150 gives 2. The tolerance
  // keeps a quotient just under a whole number from losing a level.
  const double l = std::isfinite(max_stage) ? std::floor(max_stage / 75 + kTolerance) : 1;
  return l < 1 ? 1 : l;
}

void craft_part(GameState& g, int slot, int family, int rarity) {
  // Each rarity above the first adds a level: stage 150 with rarity 3 gives 2 + 3 - 1 = 4, so the
  // powers are 66 * 1.5^4 = 334.125 and 25 * 4 = 100.
  const double level = stage_level(g.max_stage) + rarity - 1;
  g.drone_ID_[0] = family;
  g.drone_rarity_[0] = rarity;
  g.drone_level_[0] = level;
  g.drone_power_1_[0] = finite_cap(66 * std::pow(1.5, level));
  g.drone_power_2_[0] = finite_cap(25 * level);
  double& count = g.drone_collected_[whole_in(family, 1, kDroneFamilies, 1)][slot_index(slot)];
  count = finite_cap(count + 1);
}

// Copies every field of the waiting part; a new field needs a line here too.
void keep_new(GameState& g, int slot) {
  const int s = slot_index(slot);
  g.drone_ID_[s] = g.drone_ID_[0];
  g.drone_level_[s] = g.drone_level_[0];
  g.drone_rarity_[s] = g.drone_rarity_[0];
  g.drone_power_1_[s] = g.drone_power_1_[0];
  g.drone_power_2_[s] = g.drone_power_2_[0];
}

void drone_totals(GameState& g) {
  std::array<double, kDroneFamilies + 1> sets{}, share{};
  for (int f = 1; f <= kDroneFamilies; ++f) {
    const auto& c = g.drone_collected_[f];
    // A full set needs one of each slot, so the rarest part decides: counts 3, 1, 2, 2 make one
    // set.
    sets[f] = std::min({c[1], c[2], c[3], c[4]});
  }
  for (int s = 1; s <= kDroneSlots; ++s) {
    const int f = name_family(g.drone_ID_[s]);
    // Worked out from the level, not read from drone_power_2_, so the 25 must match the one in
    // craft_part. Parts of one family add up.
    if (f > 0) share[f] += 25 * g.drone_level_[s];
  }
  g.drone_full_sets_1 = sets[1];
  g.drone_full_sets_2 = sets[2];
  g.drone_full_sets_3 = sets[3];
  g.drone_full_sets_4 = sets[4];
  g.drone_full_sets_5 = sets[5];
  const double k = 1 + g.skill_bonus_drone / 100, S = g.drone_bonus_per_full_set;
  // With 10 per set, one set, one level 4 part and a skill bonus of 50, this gives (10 + 100) *
  // 1.5 = 165.
  auto set_total = [&](int f) { return finite_cap((S * sets[f] + share[f]) * k); };
  g.drone_bonus_all_dmg = finite_cap(g.drone_power_1_[1] * k);
  // Family 5 has no total of its own; its sets and shares join the primary power of slot 2.
  g.drone_bonus_hp = finite_cap((g.drone_power_1_[2] + S * sets[5] + share[5]) * k);
  g.drone_bonus_bossgold = finite_cap(g.drone_power_1_[3] * k);
  g.drone_bonus_nonbossgold = finite_cap(g.drone_power_1_[4] * k);
  g.drone_bonus_allgold = set_total(1);
  g.drone_bonus_physdmg = set_total(2);
  g.drone_bonus_magicdmg = set_total(3);
  g.drone_bonus_pathdmg = set_total(4);
}

void daily_scrap_reset(GameState& g, double base_cap) {
  // A timer that is not finite counts as run out, or it would never reach zero.
  if (approx_le(g.timer_daily_scraps_cur, 0) || !std::isfinite(g.timer_daily_scraps_cur)) {
    g.scraps_collected = 0;
    g.timer_daily_scraps_cur = g.timer_daily_scraps_max;
  }
  g.scraps_collected_max = base_cap + g.merchant_bonus_scrap_limit;
}

}  // namespace fv
