/*
 * Turns a percent roll into a rarity by walking running sums of the chances.
 */
#include "drone/rarity_roll.h"

#include "runtime/approx.h"

namespace fv {

int craft_rarity_of_roll(double roll) {
  constexpr double kChances[] = {50, 31.9, 13, 4, 1, 0.1};
  double sum = 0;
  for (int k = 1; k <= 6; ++k) {
    sum += kChances[k - 1];
    // A roll of 85 passes 50 and 81.9 and stops at 94.9: rarity 3.
    if (approx_le(roll, sum)) return k;
  }
  return 6;
}

int craft_rarity_roll(GameState& g, Random& random) {
  random.randomize();
  g.arti_raritynoppa = random.random_range(0, 100);
  return craft_rarity_of_roll(g.arti_raritynoppa);
}

}  // namespace fv
