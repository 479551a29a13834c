#pragma once
// The four factory workers as one view over their `game_state` fields: row 1 is the hero
// "MR. BOB" at pump 1, rows 2 to 4 the helpers 1 to 3 at pumps 2 to 4. Fields a worker lacks
// (the hero's speed, hire price and rate) are null.
#include <string>

#include "state/game_state.h"

namespace fv::factory {

struct Worker {
  int row;  // 1..4
  const char* name;
  double *level, *power, *speed, *pump;
  double *level_cost, *power_cost, *speed_cost, *pump_cost, *hire_cost;
  double *per_stroke, *fill, *capacity, *rate;
  // Display texts of the rate (the hero: vapor per tap) and the four prices.
  std::string *draw_rate, *draw_level_cost, *draw_power_cost, *draw_speed_cost, *draw_pump_cost;
};

Worker worker(GameState& g, int row);

// The hero always works; helper N (row N + 1) once hired.
bool on_duty(const GameState& g, int row);
// Power (and a helper's speed) at 10 and the level below the cap: the level-up is open.
bool level_up_open(const GameState& g, const Worker& w);

}  // namespace fv::factory
