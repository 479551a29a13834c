/*
 * Dresses and moves the party screen's decorations through tweens and per-frame steps. The hero
 * and weapon previews read the browsed race and class from the game state every frame, so they
 * follow a change without being told. The other widgets run on their own state alone.
 */
#include "frontend/party_previews.h"

#include "battle/stat_model.h"
#include "battle/weapons.h"
#include "frontend/party_icons.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// The placed scales of the previews; the layout has no scales of its own.
constexpr double kHeroScale = 3, kWeaponScale = 3, kHaloScale = 2;
// The hero's art plays at an idle pace, not at one art frame a frame.
constexpr double kHeroAnimation = 0.15;

}  // namespace

void PoppingWidget::create() {
  sprite = art_;
  image_speed = 0;
  // The placed scale is saved before the tweens start to change it, since every pop and pulse has
  // to end on it. With a divisor of 1.1, a scale of 1 opens at about 0.91.
  xscale = image_xscale;
  yscale = image_yscale;
  depth = style_.depth;
  Tweens& tw = rt().tweens();
  tw.start(*this, TweenProperty::xscale, xscale / style_.divisor, xscale, style_.frames);
  tw.start(*this, TweenProperty::yscale, yscale / style_.divisor, yscale, style_.frames);
}

void PoppingWidget::step() {
  // The pulse starts afresh from the placed scale, whatever the current one.
  if (style_.pulse <= 0 || !released_over()) return;
  Tweens& tw = rt().tweens();
  tw.start(*this, TweenProperty::xscale, xscale * style_.pulse, xscale, style_.pulse_frames);
  tw.start(*this, TweenProperty::yscale, yscale * style_.pulse, yscale, style_.pulse_frames);
}

void ukko_creation::create() {
  sprite = "ukko";
  image_xscale = image_yscale = kHeroScale;
  image_speed = kHeroAnimation;
  depth = -10;
}

void ukko_creation::step() {
  // A race without a row keeps the art shown before.
  if (const RaceRow* row = race_row(gs().race_selected)) sprite = row->art;
}

void ase_creation::create() {
  image_xscale = image_yscale = kWeaponScale;
  image_speed = 0;
  depth = -11;
  xorig = x;
  yorig = y;
  scalecounter = 0;
  if (auto art = weapon_art(gs().class_selected, gs().race_selected)) sprite = *art;
}

void ase_creation::step() {
  Tweens& tw = rt().tweens();
  // Count 1 starts the sway right and count 8 the sway back. Count 17 resets to 0, so the next
  // step starts the cycle again.
  scalecounter += 1;
  if (approx_eq(scalecounter, 1)) tw.start(*this, TweenProperty::x, xorig - 3, xorig + 3, 8);
  if (approx_eq(scalecounter, 8)) tw.start(*this, TweenProperty::x, xorig + 3, xorig - 3, 8);
  if (approx_gt(scalecounter, 16)) scalecounter = 0;
  if (auto art = weapon_art(gs().class_selected, gs().race_selected)) sprite = *art;
}

void DronePreview::create() {
  sprite = art_;
  visible = false;
  depth = depth_;
  flight.start(*this);
}

void DronePreview::step() { flight.step(*this, rt().tweens()); }

void drone_creation::draw() {
  // The factor 3 multiplies the entity's own scale and leaves image_xscale and image_yscale
  // unchanged.
  rt().draw().sprite(sprite, image_index, x, y, image_xscale * 3, image_yscale * 3, image_angle,
                     image_blend, image_alpha);
}

void halo::create() {
  sprite = "halo";
  image_xscale = image_yscale = kHaloScale;
  depth = -9;
  image_speed = 0;
}

void halo::step() { image_angle += 1; }

}  // namespace fv
