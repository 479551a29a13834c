/*
 * Gives the bar's pieces their art with animation stopped, so only the wave indicator changes
 * frame.
 */
#include "battle/top_bar.h"

#include <algorithm>
#include <cmath>

namespace fv {

void screen_tint::create() {
  sprite = "screen_tint";
  image_speed = 0;
}

void waves::create() {
  sprite = "waves";
  image_speed = 0;
}

void waves::step() {
  const double w = gs().wave;
  // Wave 1 shows frame 0; waves past 10 stay on frame 9.
  image_index = std::isfinite(w) ? std::clamp(w - 1, 0.0, 9.0) : 0;
}

void dust_icon::create() {
  sprite = "dust_icon";
  image_speed = 0;
}

void speed_icon::create() {
  sprite = "speed_icon";
  image_speed = 0;
}

}  // namespace fv
