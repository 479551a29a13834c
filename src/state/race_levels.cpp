/*
 * Maps a race's level to its experience threshold through a table indexed by level.
 */
#include "state/race_levels.h"

#include <cmath>

namespace fv {

namespace {

constexpr double kNeeds[] = {0, 20, 100, 400, 1000, 4000, 99999};

}  // namespace

double race_xp_for_level(double level) {
  // The negated range test also turns NaN away before the cast to an index.
  if (!(level >= 1 && level <= kTopRaceLevel) || level != std::floor(level)) return 0;
  return kNeeds[static_cast<int>(level)];
}

void refresh_race_xp_needed(GameState& gs) {
  for (int r = 1; r <= 16; ++r) {
    const double need = race_xp_for_level(gs.race_level_[r]);
    if (need > 0) gs.race_xp_needed_[r] = need;
  }
}

}  // namespace fv
