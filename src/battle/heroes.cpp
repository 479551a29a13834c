#include "battle/heroes.h"

#include <algorithm>
#include <cmath>

#include "battle/enemy.h"
#include "display/text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// An index of one of the game's 1-based arrays, or 0 when the value is none of them.
int index_in(double v, int last) {
  if (!std::isfinite(v)) return 0;
  const double r = std::round(v);
  return approx_eq(v, r) && r >= 1 && r <= last ? static_cast<int>(r) : 0;
}

}  // namespace

Hero* hero_in_slot(Runtime& rt, int slot) {
  switch (slot) {
    case 1: return rt.first<ukko>();
    case 2: return rt.first<helper1>();
    case 3: return rt.first<helper2>();
  }
  return nullptr;
}

void heal(Runtime& rt) {
  for (int slot = 1; slot <= 3; ++slot)
    if (Hero* h = hero_in_slot(rt, slot)) h->hp_cur = h->hp_max;
}

bool party_member_has_race(Runtime& rt, double cows, int race) {
  for (int slot = 1; slot <= 3; ++slot) {
    const Hero* h = hero_in_slot(rt, slot);
    if (h && cows >= slot - kTolerance && approx_eq(h->classnoppa, race)) return true;
  }
  return false;
}

double Hero::rank() const {
  const GameState& g = gs();
  return slot_ == 1 ? g.ukko_rank : slot_ == 2 ? g.helper1_rank : g.helper2_rank;
}

double Hero::power() const {
  const GameState& g = gs();
  return slot_ == 1 ? g.ukko_power : slot_ == 2 ? g.helper1_power : g.helper2_power;
}

bool Hero::hired() const { return gs().cows >= slot_ - kTolerance; }

void Hero::create() {
  GameState& g = gs();
  draw_hp_cur.clear(), draw_hp_max.clear(), draw_dmg_min.clear(), draw_dmg_max.clear();
  image_speed = 0.5;
  scale = 3;
  classnoppa = g.race_selected_[slot_];
  class_ = weapon = g.class_selected_[slot_];
  hero_stats(*this, g.stage, g.wave, g.game_speed);
  weapon_stats(*this);
  if (!art.empty()) sprite = art;
  if (slot_ == 1) ukko_screen(*this, *this);
  depth = 640 - y;
  attack_anim_swing = attack_anim_thrust = 0;
  atk_cur = 0;
  active = 1;
  death_timer_max = 300;
  death_timer_cur = 0;
  recompute_numbers();
  hp_cur = hp_max;
  xorig = x, yorig = y;
  moving = 0;
  ressed = 0, green = 0;
  visible = slot_ == 1;
  alarm[1] = 150;
}

void Hero::on_alarm(int i) {
  if (i != 1) return;
  // The attack pace follows a change of game speed within 150 frames.
  const double gs_ = gs().game_speed > 0 ? gs().game_speed : 1;
  atk_speed = std::max((1 - (dex_r + dex_c - 5) / 20) * 30 / gs_, 18 / gs_);
  alarm[1] = 150;
}

// Hit points and damage from the bases, the slot's rank and power, the blacksmith, the class
// level and the race level; held finite so a late stage stays playable.
void Hero::recompute_numbers() {
  const GameState& g = gs();
  const double C = g.class_level_[index_in(class_, 12)];
  const double G = std::pow(2, g.race_level_[index_in(classnoppa, 16)] - 1);
  const double R = rank(), P = power();
  const double dmg_rank = std::pow(g.dmg_per_rank, R + P) * std::pow(18.46, P);
  const double hp_rank = std::pow(g.hp_per_rank, R + P) * std::pow(18.46, P);
  hp_max = finite_cap(floor_tol(finite_cap(hp_max_base * hp_rank * g.smith_hp_multi * C * G)));
  dmg_min = finite_cap(floor_tol(finite_cap(dmg_min_base * dmg_rank * g.smith_dmg_multi * C * G)));
  dmg_max = finite_cap(floor_tol(finite_cap(dmg_max_base * dmg_rank * g.smith_dmg_multi * C * G)));
}

void Hero::strike_nearest() {
  GameState& g = gs();
  if (atk_cur < atk_speed) atk_cur += 1;
  if (atk_cur < atk_speed || active != 1 || !approx_eq(g.walking_anim, 0)) return;
  enemy* target = rt().nearest<enemy>(x, y);
  if (!target || target->hp_cur <= 0) return;
  double dmg = floor_tol(rt().random().random_range(dmg_min, dmg_max));
  // A resisted kind lets only its share through: 50 percent at first, up to 99 late on.
  if (perk_phys == 1 && target->perk_phys_enemy == 1) dmg = dmg * target->resists_phys / 100;
  if (perk_magic == 1 && target->perk_magic_enemy == 1) dmg = dmg * target->resists_mag / 100;
  if (perk_path == 1 && target->perk_path_enemy == 1) dmg = dmg * target->resists_path / 100;
  dmg = finite_cap(std::max(0.0, dmg));
  target->hp_cur -= dmg;
  g.dmgtext = dmg;
  attack_anim = 1;
  atk_cur = 0;
}

void Hero::fall_and_revive() {
  const GameState& g = gs();
  death_timer_cur += g.game_speed;
  death_timer_max = std::max(150.0, 300 - 30 * g.arti_herorevivetime_bonus_total);
  if (death_timer_cur >= death_timer_max) {
    ressed = 1;
    death_timer_cur = 0;
    hp_cur = hp_max;
  }
}

void Hero::step() {
  image_speed = approx_eq(gs().walking_anim, 0) ? 0 : 0.5;
  recompute_numbers();
  strike_nearest();
  if (!art.empty()) sprite = art;
  if (hp_cur <= 0) {
    active = 0;
    hp_cur = 0;
  } else {
    active = 1;
  }
  if (hp_cur <= 0) fall_and_revive();
  ukko_screen(*this, *this);
  if (slot_ > 1 && !hired()) active = 0;
}

void Hero::draw() {
  Draw& d = rt().draw();
  d.sprite(sprite, image_index, x, y, scale, -scale, 0, c_black, 0.5);
  d.sprite(sprite, image_index, x, y, scale, scale, 0, blend_, image_alpha);
  // The revive flash: from green back to white, one colour step per drawing.
  blend_ = c_white;
  if (ressed == 1) {
    const auto level = static_cast<std::uint8_t>(std::clamp(green, 0.0, 255.0));
    blend_ = Colour{level, 255, level};
    if (green < 255) green += 10;
    if (green >= 255) ressed = 0, green = 0;
  }
  if (hp_cur < 0) hp_cur = 0;
  if (rt().screen() != "main" || hp_cur <= 0) return;
  const double share = hp_max > 0 ? std::clamp(hp_cur / hp_max, 0.0, 1.0) : 0;
  d.sprite("HP_bar_tausta", 0, x - 28, y + 12, 2, 1, 0, blend_);
  d.sprite("HP_bar", 0, x - 28, y + 12, 2 * share, 1, 0, blend_);
  d.sprite("HP_bar_kehys", 0, x - 28, y + 12, 2, 1, 0, blend_);
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, x + 4, y + 19, draw_hp_cur, c_white);
}

void Weapon::create() {
  stats.weapon = gs().class_selected_[slot_];
  weapon_stats(stats);
  visible = slot_ == 1;
}

void Weapon::step() {
  if (Hero* h = hero_in_slot(rt(), slot_)) {
    x = h->x, y = h->y;
    depth = h->depth - 1;
  }
}

}  // namespace fv
