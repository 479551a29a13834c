#include "frontend/party_previews.h"

#include "battle/stat_model.h"
#include "frontend/party_icons.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// The placed scales of the previews; the layout has no scales of its own.
constexpr double kHeroScale = 3, kWeaponScale = 3, kHaloScale = 2;
// The hero's art plays at an idle pace, not at one art frame a frame.
constexpr double kHeroAnimation = 0.15;

}  // namespace

std::optional<std::string> weapon_sprites(double cls, double race) {
  // Ranged classes take families 1..6, melee ones 1001..1006, each in class order.
  static constexpr int family[] = {0, 1, 1001, 2, 1002, 1003, 3, 1004, 4, 1005, 5, 6, 1006};
  static constexpr int variant[] = {0, 1, 2, 1, 2, 4, 4, 2, 1, 8, 5, 6, 2, 7, 5, 3, 9};
  const auto c = whole_in(cls, 1, 12);
  const auto r = whole_in(race, 1, 16);
  if (!c || !r) return std::nullopt;
  return "ase_" + std::to_string(family[*c]) + "_" + std::to_string(variant[*r]);
}

void PoppingWidget::create() {
  sprite = art_;
  image_speed = 0;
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
  if (const RaceRow* row = race_row(gs().race_selected)) sprite = row->art;
}

void ase_creation::create() {
  image_xscale = image_yscale = kWeaponScale;
  image_speed = 0;
  depth = -11;
  xorig = x;
  yorig = y;
  scalecounter = 0;
  if (auto art = weapon_sprites(gs().class_selected, gs().race_selected)) sprite = *art;
}

void ase_creation::step() {
  Tweens& tw = rt().tweens();
  scalecounter += 1;
  if (approx_eq(scalecounter, 1)) tw.start(*this, TweenProperty::x, xorig - 3, xorig + 3, 8);
  if (approx_eq(scalecounter, 8)) tw.start(*this, TweenProperty::x, xorig + 3, xorig - 3, 8);
  if (approx_gt(scalecounter, 16)) scalecounter = 0;
  if (auto art = weapon_sprites(gs().class_selected, gs().race_selected)) sprite = *art;
}

void DronePreview::create() {
  sprite = art_;
  visible = false;
  depth = depth_;
  xorig = x;
  yorig = y;
  scalecounter = 0;
  x = -50;
}

void DronePreview::step() {
  if (approx_lt(x, xorig)) x += 20;
  if (!approx_ge(x, xorig)) return;
  Tweens& tw = rt().tweens();
  scalecounter += 1;
  if (approx_eq(scalecounter, 1)) tw.start(*this, TweenProperty::y, yorig - 3, yorig + 3, 16);
  if (approx_eq(scalecounter, 16)) tw.start(*this, TweenProperty::y, yorig + 3, yorig - 3, 16);
  if (approx_gt(scalecounter, 32)) scalecounter = 0;
  // The bob runs at the placed x, which takes back the last step's overshoot.
  if (approx_eq(scalecounter, 1) || approx_eq(scalecounter, 16)) x = xorig;
}

void drone_creation::draw() {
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
