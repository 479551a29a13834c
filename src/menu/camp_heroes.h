#pragma once
// What the training camp reads and writes of the hero entity serving a party slot: `ukko` for
// slot 1, `helper1` for slot 2, `helper2` for slot 3.
#include <string>

#include "runtime/runtime.h"

namespace fv {

struct CampHero {
  double* hp_cur = nullptr;  // the camp's rank-ups and the blacksmith's armor grow it
  double classnoppa = 0;
  std::string draw_hp_cur, draw_hp_max, draw_dmg_min, draw_dmg_max;
  double crit_chance_real = 0, crit_multi_real = 0, atk_speed = 0, dodge_real = 0,
         parry_real = 0;
  double death_timer_cur = 0, death_timer_max = 0;
  bool fallen() const { return hp_cur && *hp_cur <= 0; }
};

// The slot's hero (slot 1 to 3); no hit points when the screen has no such hero.
CampHero camp_hero(Runtime& rt, int slot);

}  // namespace fv
