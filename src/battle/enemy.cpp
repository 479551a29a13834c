#include "battle/enemy.h"

#include <algorithm>
#include <cmath>

#include "battle/heroes.h"
#include "display/text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// The four families of an area's band: areas 1..10, 11..20 and 21..30.
double family_for_area(Random& random, double area) {
  const int band = area <= 10 ? 0 : area <= 20 ? 1 : 2;
  return 1001 + 10 * band + static_cast<double>(random.irandom_range(0, 3));
}

bool boss_wave(double wave) { return approx_eq(wave, 5) || approx_eq(wave, 10); }

}  // namespace

void enemy::create() {
  GameState& g = gs();
  draw_hp_cur.clear(), draw_hp_max.clear();
  image_speed = 0.5;
  scale = 3;
  classnoppa = family_for_area(rt().random(), g.area);
  class_ = 0;
  g.boss_clone_class = classnoppa;
  if (boss_wave(g.wave)) scale = 5;
  hero_stats(*this, g.stage, g.wave, g.game_speed);
  levelup_stats_enemy(*this, g.stage, g.max_enemies_per_wave);
  enemy_screen(*this, *this);
  if (!art.empty()) sprite = art;
  depth = 640 - y;
  atkcounter = 0;
  hp_now = hp_cur;
}

void enemy::step() {
  GameState& g = gs();
  const ukko* target = rt().first<ukko>();
  speed = 0;
  if (target && approx_eq(g.walking_anim, 1) && std::fabs(x - target->x) > range) {
    speed = 3 * g.game_speed;
    direction = target->x < x ? 180 : 0;
  }
  if (hp_cur < 0) hp_cur = 0;
  enemy_screen(*this, *this);
  // A boss that ran out of time halts the fight; the wave goes back by one and repeats.
  if (g.boss_timer_cur <= 0) {
    g.boss_fight_halted = 1;
    if (g.boss_fight == 1 || g.boss_fight_mini == 1) hp_cur = 0;
    g.wave -= 1;
  }
}

void enemy::draw() {
  Draw& d = rt().draw();
  d.sprite(sprite, image_index, x, y, scale, -scale, 0, c_black, 0.5);
  d.sprite(sprite, image_index, x, y, scale, scale, 0, image_blend, image_alpha);
  if (hp_cur > 0) {
    const double share = hp_max > 0 ? std::clamp(hp_cur / hp_max, 0.0, 1.0) : 0;
    d.sprite("HP_bar_tausta", 0, x - 40, y + 12, 2, 1);
    d.sprite("HP_bar", 0, x - 40, y + 12, 2 * share, 1);
    d.sprite("HP_bar_kehys", 0, x - 40, y + 12, 2, 1);
  }
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, x - 8, y + 19, draw_hp_cur, c_white);
  const char* icon = perk_phys_enemy == 1    ? "phys_armor"
                     : perk_magic_enemy == 1 ? "magic_armor"
                     : perk_path_enemy == 1  ? "path_armor"
                                             : nullptr;
  if (icon) d.sprite(icon, 0, x - 56, y + 7);
  if (hp_cur <= 0) settle_kill();
  hp_now = hp_cur;
}

// The kill is counted here, after every strike of the frame; the battle controller sees it in
// its next update.
void enemy::settle_kill() {
  GameState& g = gs();
  g.monsters_killed += 1;
  if (approx_eq(g.boss_fight_halted, 0)) {
    if (approx_eq(g.death, 0)) g.XP_collected += xp_worth;
    g.XP_per_kill = xp_worth;
  }
  destroy();
  g.enemies_killed_per_wave += 1;
}

}  // namespace fv
