/*
 * Gathers a slot's hero figures into a plain copy, so the camp page needs no Hero type.
 */
#include "menu/camp_heroes.h"

#include "battle/heroes.h"

namespace fv {

CampHero camp_hero(Runtime& rt, int slot) {
  CampHero c;
  Hero* h = hero_in_slot(rt, slot);
  if (!h) return c;
  // The one live link: writes reach the hero, so don't keep it beyond the entity's life.
  c.hp_cur = &h->hp_cur;
  c.classnoppa = h->classnoppa;
  c.draw_hp_cur = h->draw_hp_cur;
  c.draw_hp_max = h->draw_hp_max;
  c.draw_dmg_min = h->draw_dmg_min;
  c.draw_dmg_max = h->draw_dmg_max;
  c.crit_chance_real = h->crit_chance_real;
  c.crit_multi_real = h->crit_multi_real;
  c.atk_speed = h->atk_speed;
  c.dodge_real = h->dodge_real;
  c.parry_real = h->parry_real;
  c.death_timer_cur = h->death_timer_cur;
  c.death_timer_max = h->death_timer_max;
  return c;
}

}  // namespace fv
