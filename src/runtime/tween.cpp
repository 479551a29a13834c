#include "runtime/tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/entity.h"

namespace fv {

namespace {
double& field(Entity& e, TweenProperty p) {
  switch (p) {
    case TweenProperty::xscale: return e.image_xscale;
    case TweenProperty::yscale: return e.image_yscale;
    case TweenProperty::x: return e.x;
    case TweenProperty::y: return e.y;
    case TweenProperty::angle: return e.image_angle;
    case TweenProperty::scale: break;
  }
  return e.image_xscale;  // not reached: scale is split before it gets here
}
}  // namespace

double Tweens::ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * (2 - t);
}

void Tweens::start(Entity& e, TweenProperty p, double from, double to, int frames) {
  if (!std::isfinite(from) || !std::isfinite(to)) return;
  if (p == TweenProperty::scale) {
    start_one(e, TweenProperty::xscale, from, to, frames);
    start_one(e, TweenProperty::yscale, from, to, frames);
  } else {
    start_one(e, p, from, to, frames);
  }
}

void Tweens::start_one(Entity& e, TweenProperty p, double from, double to, int frames) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.e == &e && t.p == p; });
  if (frames <= 0) {
    field(e, p) = to;
    return;
  }
  field(e, p) = from;
  tweens_.push_back({&e, p, from, to, frames, 0});
}

bool Tweens::running(const Entity& e, TweenProperty p) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
    return t.e == &e && (t.p == p || (p == TweenProperty::scale &&
                                      (t.p == TweenProperty::xscale || t.p == TweenProperty::yscale)));
  });
}

void Tweens::update() {
  for (Tween& t : tweens_) {
    ++t.done;
    // The last frame is the target itself, not a sum that only comes close.
    // Weighted sum rather than from + (to - from) * w, which overflows between far-apart values.
    double w = ease(static_cast<double>(t.done) / t.frames);
    field(*t.e, t.p) = t.done >= t.frames ? t.to : t.from * (1 - w) + t.to * w;
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.done >= t.frames; });
}

void Tweens::forget(const Entity* e) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.e == e; });
}

}  // namespace fv
