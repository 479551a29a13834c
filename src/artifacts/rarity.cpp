/*
 * Copies the rarity chances into the game state and turns a random roll into a rarity by walking
 * their running sum, so the chances must be set before the first roll.
 */
#include "artifacts/rarity.h"

#include "runtime/approx.h"

namespace fv {

void set_rarity_chances(GameState& g) {
  g.arti_rarity_chance_1 = kRarityChances[1];
  g.arti_rarity_chance_2 = kRarityChances[2];
  g.arti_rarity_chance_3 = kRarityChances[3];
  g.arti_rarity_chance_4 = kRarityChances[4];
  g.arti_rarity_chance_5 = kRarityChances[5];
  g.arti_rarity_chance_6 = kRarityChances[6];
}

int rarity_of_roll(const GameState& g, double r) {
  const double chances[] = {g.arti_rarity_chance_1, g.arti_rarity_chance_2,
                            g.arti_rarity_chance_3, g.arti_rarity_chance_4,
                            g.arti_rarity_chance_5, g.arti_rarity_chance_6};
  double sum = 0;
  // With the table's chances the running sums are 50, 81.9, 94.9, 98.9, 99.9 and 100, so a roll of
  // 90 stops at rarity 3.
  for (int k = 1; k <= 6; ++k) {
    sum += chances[k - 1];
    if (approx_le(r, sum)) return k;
  }
  return 6;
}

int roll_rarity(GameState& g, Random& random) {
  random.randomize();
  g.arti_raritynoppa = random.random_range(0, 100);
  return rarity_of_roll(g, g.arti_raritynoppa);
}

}  // namespace fv
