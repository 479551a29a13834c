/*
 * Slot widgets start hidden, swell when tapped and shrink back to the scale recorded at creation,
 * and a linear search finds the widget of a slot number.
 */
#include "artifacts/arti_widgets.h"

#include <algorithm>

#include "runtime/approx.h"

namespace fv {

namespace {
constexpr double kSinkStep = 0.2;
void sink_axis(double& scale, double orig) {
  if (!approx_gt(scale, orig)) return;
  scale = std::max(orig, scale - kSinkStep);
  if (approx_eq(scale, orig)) scale = orig;
}
}  // namespace

void ScalePulse::sink(Entity& e) const {
  sink_axis(e.image_xscale, xscaleorig);
  sink_axis(e.image_yscale, yscaleorig);
}

void ArtiSlot::create() {
  sprite = "arti_slot_locked";
  image_speed = 0;
  visible = false;
  pulse.record(*this);
}

void ArtiSlot::step() {
  if (released_over()) {
    // Going back to the recorded scale first keeps quick taps from adding up: from 1 the scale
    // peaks at 1.8, and the sink below brings it to 1.6 in the same step.
    image_xscale = pulse.xscaleorig;
    image_yscale = pulse.yscaleorig;
    pulse.grow(*this, 0.8);
  }
  pulse.sink(*this);
}

void arti_slot_kehys::create() {
  sprite = "arti_slot_kehys";
  image_speed = 0;
  visible = false;
  pulse.record(*this);
}

ArtiSlot* arti_slot_widget(const Runtime& rt, int n) {
  for (ArtiSlot* w : rt.all<ArtiSlot>())
    if (w->slot() == n) return w;
  return nullptr;
}

}  // namespace fv
