#include "drone/hover.h"

#include "runtime/approx.h"

namespace fv {

void DroneFlight::start(Entity& e) {
  xorig = e.x;
  yorig = e.y;
  scalecounter = 0;
  e.x = -50;
}

void DroneFlight::step(Entity& e, Tweens& tw) {
  if (approx_lt(e.x, xorig)) e.x += 20;
  if (!approx_ge(e.x, xorig)) return;
  scalecounter += 1;
  if (approx_eq(scalecounter, 1)) tw.start(e, TweenProperty::y, yorig - 3, yorig + 3, 16);
  if (approx_eq(scalecounter, 16)) tw.start(e, TweenProperty::y, yorig + 3, yorig - 3, 16);
  if (approx_gt(scalecounter, 32)) scalecounter = 0;
  // The bob runs at the home x, which takes back the last step's overshoot.
  if (approx_eq(scalecounter, 1) || approx_eq(scalecounter, 16)) e.x = xorig;
}

}  // namespace fv
