/*
 * Picks each weapon's art from class and race, then animates it beside its hero. Creation reads
 * the slot's selection once; after that, `step` follows the hero's x and starts tweens for swings,
 * thrusts and the walking sway. The attack flags live on the hero, and the weapon clears them once
 * it has started the animation.
 */
#include "battle/weapons.h"

#include <cmath>

#include "battle/enemy.h"
#include "battle/heroes.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// A whole number in [lo, hi], or 0.
int whole(double v, int lo, int hi) {
  if (!std::isfinite(v)) return 0;
  const double r = std::round(v);
  return approx_eq(v, r) && r >= lo && r <= hi ? static_cast<int>(r) : 0;
}

}  // namespace

int weapon_family(double cls) {
  // Entry 0 is the none case that `whole` returns for a bad class, so the index stays in bounds.
  static constexpr int family[] = {0, 1, 1001, 2, 1002, 1003, 3, 1004, 4, 1005, 5, 6, 1006};
  return family[whole(cls, 1, 12)];
}

int weapon_variant(double race) {
  static constexpr int variant[] = {0, 1, 2, 1, 2, 4, 4, 2, 1, 8, 5, 6, 2, 7, 5, 3, 9};
  return variant[whole(race, 1, 16)];
}

std::optional<std::string> weapon_art(double cls, double race) {
  const int f = weapon_family(cls), v = weapon_variant(race);
  if (f == 0 || v == 0) return std::nullopt;
  return "ase_" + std::to_string(f) + "_" + std::to_string(v);
}

void weapon_sprites(Weapon& w) {
  if (auto art = weapon_art(w.weapon, w.race)) w.sprite = *art;
}

Weapon* weapon_in_slot(Runtime& rt, int slot) {
  switch (slot) {
    case 1: return rt.first<ase>();
    case 2: return rt.first<ase_helper1>();
    case 3: return rt.first<ase_helper2>();
  }
  return nullptr;
}

void Weapon::create() {
  // The heroes come first in every layout and have set their depth by now.
  if (const Hero* h = hero_in_slot(rt(), slot_)) depth = h->depth - 1;
  xorig = x, yorig = y;
  const GameState& g = gs();
  weapon = g.class_selected_[slot_];
  race = g.race_selected_[slot_];
  // Both calls read `weapon`, and the second also `race`, so the fields above must be set first.
  weapon_stats(*this);
  weapon_sprites(*this);
  scalecounter = 0;
  scale = 3;
  image_xscale = image_yscale = scale;
  image_speed = 0.2;
}

void Weapon::move(double fx, double fy, double tx, double ty, int frames) {
  Tweens& tw = rt().tweens();
  tw.start(*this, TweenProperty::x, fx, tx, frames);
  tw.start(*this, TweenProperty::y, fy, ty, frames);
}

void Weapon::step() {
  Hero* h = hero_in_slot(rt(), slot_);
  if (!h) return;
  Tweens& tw = rt().tweens();
  const enemy* nearest = rt().nearest<enemy>(h->x, h->y);
  const bool moving = approx_eq(h->moving, 1);
  if (moving) {
    // Following the hero ends any move still running on x, so the two never fight.
    tw.start(*this, TweenProperty::x, h->x, h->x, 0);
  }
  xorig = h->x;
  // With no enemy on the screen the flag waits for one to stand within reach.
  const bool in_reach = !moving && nearest && approx_ge(xorig, nearest->x - 81);
  // A melee hero stops 80 px left of the enemy; the test at 81 leaves one pixel of slack. Clearing
  // the flag makes the swing play once.
  if (approx_eq(h->attack_anim_swing, 1) && in_reach) {
    tw.start(*this, TweenProperty::angle, 250, 360, 15);
    move(xorig + 70, yorig + 30, xorig, yorig, 5);
    h->attack_anim_swing = 0;
  }
  if (approx_eq(h->attack_anim_thrust, 1) && in_reach) {
    move(xorig + 50, yorig, xorig, yorig, 5);
    h->attack_anim_thrust = 0;
  }
  if (approx_eq(gs().walking_anim, 1) && !moving) {
    scalecounter += 1;
    // Sways 3 px to either side: the counter starts one move at 1 and the return at 8, then drops
    // to 0 on reaching 17.
    if (approx_eq(scalecounter, 1)) move(xorig - 3, yorig, xorig + 3, yorig, 8);
    if (approx_eq(scalecounter, 8)) move(xorig + 3, yorig, xorig - 3, yorig, 8);
    if (scalecounter > 16 + kTolerance) scalecounter = 0;
  }
}

void Weapon::draw() {
  if (sprite.empty()) return;
  rt().draw().sprite(sprite, image_index, x, y, scale, scale, image_angle, c_white, 1);
}

}  // namespace fv
