#include "battle/enemy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/boss_banners.h"
#include "battle/coins.h"
#include "battle/combat_texts.h"
#include "battle/heroes.h"
#include "battle/strike.h"
#include "display/text.h"
#include "prestige/prestige_controller.h"
#include "runtime/approx.h"

namespace fv {

namespace {

bool is(double v, double w) { return approx_eq(v, w); }

bool boss_wave(double wave) { return is(wave, 5) || is(wave, 10); }

// A particle handle kept in the record; anything that is not one names nothing.
int handle(double h) {
  return std::isfinite(h) && h >= 1 && h <= std::numeric_limits<int>::max() ? static_cast<int>(h) : 0;
}

}  // namespace

double enemy_family_for_area(double area, int pick) {
  const int band = area <= 10 ? 0 : area <= 20 ? 1 : 2;
  return 1001 + 10 * band + std::clamp(pick, 0, 3);
}

void enemy::create() {
  GameState& g = gs();
  draw_hp_cur.clear(), draw_hp_max.clear();
  image_speed = 0.5;
  scale = 3;
  image_xscale = image_yscale = 3;  // the tap and collision box, also for the big bosses
  classnoppa = enemy_family_for_area(g.area, static_cast<int>(rt().random().irandom_range(0, 3)));
  class_ = 0;
  g.boss_clone_class = classnoppa;
  if (boss_wave(g.wave)) scale = 5;
  hero_stats(*this, g.stage, g.wave, g.game_speed > 0 ? g.game_speed : 1);
  levelup_stats_enemy(*this, g.stage, g.max_enemies_per_wave);
  enemy_screen(*this, *this);
  if (!art.empty()) sprite = art;
  depth = 640 - y;
  atkcounter = 0;
  hp_now = hp_cur;
}

// `ukko` unless a hired, living helper is strictly the nearest, or `ukko` is down.
Hero* enemy::choose_target(const Party& party) {
  const auto& heroes = party.slot;
  std::array<double, 3> dist{}, hp{};
  for (int i = 0; i < 3; ++i) {
    dist[i] = heroes[i] ? std::hypot(heroes[i]->x - x, heroes[i]->y - y)
                        : std::numeric_limits<double>::infinity();
    hp[i] = heroes[i] ? heroes[i]->hp_cur : 0;
  }
  Hero* t = heroes[enemy_target(dist, hp, gs().cows) - 1];
  return t ? t : heroes[0];
}

void enemy::attack(Hero& target) {
  GameState& g = gs();
  Runtime& r = rt();
  r.random().randomize();
  StrikeInput in;
  in.dmg_min = dmg_min;
  in.dmg_max = dmg_max;
  in.crit_chance = crit_chance;
  in.crit_multi = crit_multi;
  in.parry = target.parry_real;
  in.dodge = target.dodge_real;
  in.armor = target.armor_phys;
  RandomRolls rolls(r.random());
  const StrikeResult res = resolve_strike(in, rolls);
  // A miss keeps the counter full: the enemy tries again in its next update.
  if (res.landed()) {
    target.hp_cur = finite_cap(target.hp_cur - res.dealt);
    atkcounter = 0;
  }
  show_strike(r, g, res, target.x, target.y);
}

void enemy::step() {
  GameState& g = gs();
  Runtime& r = rt();
  const Party party(r);
  if (type == "melee" && party.slot[0]) {
    Hero* target = choose_target(party);
    if (is(g.walking_anim, 1)) {
      speed = 0;
      if (std::fabs(x - target->x) > range) {
        speed = 3 * g.game_speed;
        direction = target->x < x ? 180 : 0;
      }
    } else {
      speed = 0;
      if (party.anyone_active()) {
        image_speed = 0;  // it fights from here on
        atkcounter += 1;
        if (approx_ge(atkcounter, atk_speed)) attack(*target);
      }
    }
  } else if (!is(g.walking_anim, 1)) {
    speed = 0;
  }
  if (hp_cur < 0) hp_cur = 0;
  enemy_screen(*this, *this);
  show_boss_name(game());
  // A boss that ran out of time halts the fight: it falls, and the wave goes back by one, only
  // while the boss flags stand, so the wave is lowered once.
  if (approx_le(g.boss_timer_cur, 0)) {
    g.boss_fight_halted = 1;
    if (is(g.boss_fight, 1) || is(g.boss_fight_mini, 1)) {
      hp_cur = 0;
      g.wave -= 1;
    }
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
  if (hp_cur < hp_now) {
    GameState& g = gs();
    Runtime& r = rt();
    const double yy = r.random().random_range(y - 15, y + 25);
    r.particles().emitter_region(handle(g.pe_blood), x - 4, x + 4, yy - 4, yy + 4);
    r.particles().burst(handle(g.pe_blood), handle(g.pt_blood), 55, r.random());
  }
  hp_now = hp_cur;
}

void enemy::death_burst() {
  GameState& g = gs();
  Runtime& r = rt();
  Particles& p = r.particles();
  const int e1 = handle(g.pe_dd1), e2 = handle(g.pe_dd2), e3 = handle(g.pe_dd3), e4 = handle(g.pe_dd4);
  p.emitter_region(e1, x - 8, x + 8, y - 8, y + 8);
  p.emitter_region(e2, x - 8, x + 8, y - 8, y + 8);
  p.burst(e1, handle(g.pt_dd1), 10, r.random());
  p.burst(e2, handle(g.pt_dd2), 30, r.random());
  if (r.random().irandom_range(1, 4) == 1) {
    p.emitter_region(e3, x - 8, x + 8, y - 8, y + 8);
    p.emitter_region(e4, x - 8, x + 8, y - 8, y + 8);
    p.burst(e3, handle(g.pt_dd3), 1, r.random());
    p.burst(e4, handle(g.pt_dd4), 2, r.random());
  }
}

// The kill is paid here, after every strike of the frame; the battle controller sees the count
// in its next update. While a boss fight is halted a kill pays its coins only.
void enemy::settle_kill() {
  GameState& g = gs();
  Runtime& r = rt();
  const bool halted = !is(g.boss_fight_halted, 0);
  g.monsters_killed += 1;
  death_burst();
  if (!halted) {
    if (is(g.death, 0)) g.XP_collected = finite_cap(g.XP_collected + xp_worth);
    // The PRESTIGE tab's previews swell with each kill.
    if (prestige_controller* p = r.first<prestige_controller>()) p->numbersize += 0.1;
    g.XP_per_kill = xp_worth;
    r.create<XP_text>(x, y).depth = depth;
  }
  destroy();
  const int one_or_two =
      is(g.max_enemies_per_wave, 2) ? static_cast<int>(r.random().irandom_range(1, 2)) : 1;
  const int coins = kill_coin_count(g.wave, g.max_enemies_per_wave, g.trophy_bonus_extracoins, one_or_two);
  g.coin_multiplier = coins;
  const bool boss = kill_drops_boss_coins(g.wave);
  for (int i = 0; i < coins; ++i) {
    Entity& c = boss ? static_cast<Entity&>(r.create<coin_boss>(x, y))
                     : static_cast<Entity&>(r.create<coin_trash>(x, y));
    c.depth = depth;
  }
  if (!halted && kill_drops_scrap(g)) {
    g.scraps_collected += 1;
    g.scraps += 1;
    r.create<scrap_text>(x, y).depth = depth;
    r.create<scrap>(x, y).depth = depth;
  }
  g.enemies_killed_per_wave += 1;
}

}  // namespace fv
