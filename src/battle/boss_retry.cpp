#include "battle/boss_retry.h"

#include "battle/boss_banners.h"
#include "display/text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

constexpr double kPopScale = 1.3;
constexpr double kShrink = 0.05;

}  // namespace

void boss_retry_button::create() {
  sprite = "boss_retry_button";
  image_speed = 0;
  depth = -15;  // over the units and the banners, under the top bar
  visible = false;
  image_xscale = image_yscale = kPopScale;
}

void boss_retry_button::step() {
  GameState& g = gs();
  const bool halted = approx_eq(g.boss_fight_halted, 1);
  if (!halted) {
    visible = false;
    image_xscale = image_yscale = kPopScale;
  } else {
    visible = true;
    // Only the button's own shape at its present size; the tap plays no sound.
    if (released_over()) g.boss_fight_halted = 0;
  }
  if (approx_gt(image_xscale, 1)) image_xscale -= kShrink;
  if (approx_gt(image_yscale, 1)) image_yscale -= kShrink;
}

void boss_retry_button::draw() {
  draw_self();
  Draw& d = rt().draw();
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_alpha(1);
  draw_text_outlined(d, x, y - 8, "BOSS", c_white);
}

void place_boss_show(ScreenDef& s) {
  // The backdrop spans the band where the two crossing banners meet (their tops at 193 and
  // 233); the button stands where the boss timer does, which is down while the halt lasts.
  s.place<boss_text_tausta>(0, 178);
  s.place<boss_retry_button>(180, 110);
}

}  // namespace fv
