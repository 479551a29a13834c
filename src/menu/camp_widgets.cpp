/*
 * Gives the camp's widgets their starting art and scale, and runs the press bounce and the
 * purchase flash.
 */
#include "menu/camp_widgets.h"

#include "runtime/approx.h"

namespace fv {

void CampWidget::create() {
  sprite = art_;
  image_speed = 0;
  image_xscale = scale_x_;
  image_yscale = scale_y_;
}

void slot_1::create() {
  CampWidget::create();
  image_speed = gs().icon_speed;
}

void upgrade_weapon::create() {
  CampWidget::create();
  // Must follow the base `create`, which sets the scale copied here.
  xscale = image_xscale;
  yscale = image_yscale;
}

void upgrade_weapon::step() {
  if (pressed_over()) {
    // Set from the placed scale, so repeated presses don't add up; the shrink below already runs
    // this frame, leaving 0.15.
    image_xscale = xscale + 0.2;
    image_yscale = yscale + 0.2;
  }
  if (approx_gt(image_xscale, xscale)) image_xscale -= 0.05;
  if (approx_gt(image_yscale, yscale)) image_yscale -= 0.05;
}

void levelup_effect::create() {
  sprite = "levelup_effect";
  image_xscale = image_yscale = 2;
  image_alpha = 0.8;
  image_speed = 1.2;
}

void levelup_effect::step() {
  if (approx_ge(image_index, 6)) destroy();
}

}  // namespace fv
