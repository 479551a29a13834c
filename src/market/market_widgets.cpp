/*
 * Holds the lookup and drawing helpers the market's screens share. Each text helper sets font and
 * alignment itself, so callers prepare nothing, but the draw state is not put back afterwards.
 */
#include "market/market_widgets.h"

#include <cmath>

#include "display/plain_text.h"

namespace fv {

void MarketArt::create() {
  sprite = art_;
  image_speed = 0;
  depth = depth_;
  image_xscale = image_yscale = scale_;
}

// The name built here has to equal what Numbered::kind returns: "merchant_buy_" and 3 look up
// "merchant_buy_3".
Entity* family_member(const Runtime& rt, const char* prefix, int n) {
  return rt.named(prefix + std::to_string(n));
}

void draw_centred_small(Draw& d, double x, double y, const std::string& text, Colour c) {
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  draw_text_outlined(d, x, y, text, c);
}

void draw_left(Draw& d, double x, double y, const std::string& text, const char* font, Colour c,
               bool outlined) {
  d.set_font(font);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  if (outlined) {
    draw_text_outlined(d, x, y, text, c);
  } else {
    d.set_colour(c);
    d.text(x, y, text);
  }
}

void draw_caps_held(Draw& d, double caps) {
  d.set_font("main_font");
  d.set_halign(HAlign::right);
  d.set_valign(VAlign::top);
  d.set_colour(c_white);
  d.text(340, 3, plain_text(caps) + "X");
}

// Rounds down, so 59.9 shows as 59; infinities and NaN skip the floor.
std::string whole_text(double v) { return plain_text(std::isfinite(v) ? std::floor(v) : v); }

}  // namespace fv
