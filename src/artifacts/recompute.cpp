/*
 * Runs one full recomputation over the twenty slots and leaves the results in the game state. Slot
 * types are settled first, because the type pass picks the array it writes to by them. For each
 * family of bonuses the arrays are cleared, refilled slot by slot and summed into totals, and the
 * selected slot's bonus is picked up for display on the way. The display texts are formatted last,
 * from the finished numbers.
 */
#include "artifacts/recompute.h"

#include <algorithm>
#include <cmath>

#include "artifacts/model.h"
#include "artifacts/tables.h"
#include "display/big_number.h"

namespace fv {

using namespace arti;

namespace {

constexpr double kMinFactor = 0.9, kMaxFactor = 1.1;
constexpr double kTypeRarityFactor = 0.66;  // the decimal, not 2/3
constexpr double kTypeLevelGrowth = 1.5;
constexpr double kLevelupGrowth = 1.35;

int selected_slot(const GameState& g) {
  // A selection that is not a whole number in 1..20 falls back to slot 1, so the passes get a
  // valid index.
  const int s = index_of(g.arti_slot_selected, kSlots);
  return s == 0 ? 1 : s;
}

void name_and_material(GameState& g, int s) {
  const double id = g.arti_id_[s];
  g.arti_name = is_item_id(id) ? g.arti_name_[static_cast<int>(id)] : "";
  g.arti_material = material_word(g, id, g.arti_rarity_[s]);
}

void flavour_lines(GameState& g, int s) {
  const double id = g.arti_id_[s];
  if (!is_item_id(id)) return;
  g.arti_desc1 = g.arti_desc1_[static_cast<int>(id)];
  g.arti_desc2 = g.arti_desc2_[static_cast<int>(id)];
}

void reroll_factors(GameState& g, Random& random) {
  for (int n = 1; n <= kSlots; ++n) {
    // The flag permits a single draw: the factor then stays the same through later runs until the
    // flag is 1 again.
    if (g.arti_can_roll_[n] != 1) continue;
    g.artikerroin_[n] = random.random_range(kMinFactor, kMaxFactor);
    g.arti_can_roll_[n] = 0;
  }
}

void type_pass(GameState& g, int s) {
  for (int n = 1; n <= kSlots; ++n) {
    // A type outside 1..3 counts as 1, because entry 0 of the table holds null member pointers.
    const int t = std::max(1, index_of(g.arti_type_[n], 3));
    const double b = arti_type_bonus(g.*kTypeKinds[t].power, g.arti_rarity_[n], g.artikerroin_[n],
                                     g.arti_level_[n], g.arti_power_[n]);
    (g.*kTypeKinds[t].slots)[n] = b;
    if (n == s) g.arti_power_line1 = b;
  }
  for (int t = 1; t <= 3; ++t) sum_kind(g, kTypeKinds[t]);
  g.arti_prefix_name = g.arti_prefix_name_[index_of(g.arti_prefix_[s], kPrefixes)];
  g.arti_suffix_name = g.arti_suffix_name_[index_of(g.arti_suffix_[s], kSuffixes)];
}

void prefix_pass(GameState& g, int s) {
  // Without this clearing, a slot whose prefix changed would still count in the total of its old
  // kind.
  for (int p = 1; p <= kPrefixes; ++p) clear_kind(g, kPrefixKinds[p]);
  for (int n = 1; n <= kSlots; ++n) {
    const int p = index_of(g.arti_prefix_[n], kPrefixes);
    if (p == 0) continue;
    const double b = finite_cap(g.*kPrefixKinds[p].power * g.arti_level_[n]);
    (g.*kPrefixKinds[p].slots)[n] = b;
    if (n == s) g.arti_power_line2 = b;
  }
  for (int p = 1; p <= kPrefixes; ++p) sum_kind(g, kPrefixKinds[p]);
}

void suffix_pass(GameState& g, int s, Reals<20>& suffix_level) {
  for (int k = 1; k <= kSuffixes; ++k) clear_kind(g, kSuffixKinds[k]);
  // Level 9 counts as 5 here, so a power of 2 gives 10, not 18; prefixes use the full level.
  for (int n = 1; n <= kSlots; ++n) suffix_level[n] = std::min(g.arti_level_[n], kSuffixLevelCap);
  for (int n = 1; n <= kSlots; ++n) {
    const int k = index_of(g.arti_suffix_[n], kSuffixes);
    if (k == 0) continue;
    const double b = g.*kSuffixKinds[k].power * suffix_level[n];
    (g.*kSuffixKinds[k].slots)[n] = b;
    if (n == s) g.arti_power_line3 = b;
  }
  for (int k = 1; k <= kSuffixes; ++k) sum_kind(g, kSuffixKinds[k]);
}

}  // namespace

// Base 25, rarity 2, factor 1, level 1 and power 1 give 25 × 2 × 0.66 × 1.5 = 49.5.
double arti_type_bonus(double base, double rarity, double factor, double level, double power) {
  return finite_cap(base * rarity * kTypeRarityFactor * factor * std::pow(kTypeLevelGrowth, level) *
              power);
}

// Levels 0 to 2 cost 1; level 5 costs 4, as 1.35^5 is about 4.48.
double arti_levelup_price(double level) {
  return finite_cap(std::floor(std::pow(kLevelupGrowth, level)));
}

void artifacts(GameState& g, Random& random, Reals<20>& suffix_level) {
  const int s = selected_slot(g);
  name_and_material(g, s);
  for (int n = 1; n <= kSlots; ++n) g.arti_type_[n] = type_of_id(g.arti_id_[n], g.arti_type_[n]);
  for (int t = 1; t <= 3; ++t) clear_kind(g, kTypeKinds[t]);
  for (int n = 1; n <= kSlots; ++n) g.arti_power_[n] = 1;
  flavour_lines(g, s);
  reroll_factors(g, random);
  type_pass(g, s);
  prefix_pass(g, s);
  suffix_pass(g, s, suffix_level);

  g.arti_cost_levelup = arti_levelup_price(g.arti_level_[s]);
  format_big_number_into(g.draw_arti_power_line1, g.arti_power_line1);
  format_big_number_into(g.draw_arti_power_line2, g.arti_power_line2);
  // The buy price is only formatted here, so it has to be up to date before this runs.
  format_big_number_into(g.draw_arti_cost_buy, g.arti_cost_buy);
  format_big_number_into(g.draw_arti_cost_levelup, g.arti_cost_levelup);
}

}  // namespace fv
