#pragma once
// The drone's flight: it flies in from the left at 20 px a frame, then bobs 3 px up and down
// on a 33-frame cycle around its home point. The battle's drone and gun and the party screen's
// previews fly alike.
#include "runtime/entity.h"
#include "runtime/tween.h"

namespace fv {

struct DroneFlight {
  double xorig = 0, yorig = 0, scalecounter = 0;
  // Takes the entity's placed position as home and puts it off the left edge.
  void start(Entity& e);
  void step(Entity& e, Tweens& tweens);
};

}  // namespace fv
