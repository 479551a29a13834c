/*
 * Moves the overlay and tab art frame by frame: the shard icon's pulse runs on its own counter,
 * while the defeat banner's pop and the dimming box advance only while `death` is 1.
 */
#include "prestige/prestige_widgets.h"

#include "runtime/approx.h"

namespace fv {

void ShardPulse::step(Entity& icon) {
  scalecounter += 1;
  if (scalecounter == 1) icon.rt().tweens().start(icon, TweenProperty::scale, 1.5, 2, 10);
  if (scalecounter == 10) icon.rt().tweens().start(icon, TweenProperty::scale, 2, 1.5, 10);
  if (scalecounter > 20) scalecounter = 0;
}

void wear_art(Entity& e, const char* art, double scale) {
  e.sprite = art;
  e.image_speed = 0;
  e.image_xscale = e.image_yscale = scale;
  e.visible = false;
}

void shards::create() {
  OverlayWidget::create();
  depth = -22;
  pulse.scalecounter = 0;
}

void halo_death::create() {
  OverlayWidget::create();
  depth = -21;
}

void defeat_banner::create() {
  sprite = kDefeatBannerArt;
  image_speed = 0;
  image_xscale = image_yscale = 0;
  size = 0;
  phase = 0;
}

void defeat_banner::step() {
  image_xscale = image_yscale = size;
  if (gs().death != 1) return;
  if (phase == 0 && approx_lt(size, 1)) size += 0.2;
  // The fifth growing step brings size to 1 and goes straight on to shrinking, so that step ends
  // with size at 0.95.
  if (phase == 0 && approx_ge(size, 1)) {
    size = 1;
    phase = 1;
  }
  if (phase == 1 && approx_gt(size, 0.8)) size -= 0.05;
}

void black_box_controller::draw() {
  depth = -19;
  if (gs().death != 1) {
    image_alpha = 0;
    return;
  }
  if (approx_lt(image_alpha, 0.7)) image_alpha += 0.05;
  Draw& d = rt().draw();
  d.set_colour(c_black);
  d.set_alpha(image_alpha);
  d.rectangle(0, 0, 360, 640, false);
  // The draw state is shared, so alpha goes back to 1 for whatever draws next.
  d.set_alpha(1);
}

}  // namespace fv
