/*
 * Draws the factory screen's outlined text and the one- or two-line captions centred on its
 * buttons.
 */
#include "display/text.h"
#include "factory/shelter_parts.h"

namespace fv::shelter {

void text(Draw& d, double x, double y, const std::string& t, Colour c, const char* font, HAlign h,
          VAlign v) {
  d.set_font(font);
  d.set_halign(h);
  d.set_valign(v);
  draw_text_outlined(d, x, y, t, c);
}

void caption(Draw& d, const Entity* b, const std::string& label, const std::string& value, Colour c) {
  // A missing button draws nothing, so the null that speed_button gives for row 1 can be passed
  // straight in.
  if (!b) return;
  text(d, b->x, b->y - 6, label, c, "small_font", HAlign::center);
  text(d, b->x, b->y + 6, value, c, "small_font", HAlign::center);
}

void caption(Draw& d, const Entity* b, const std::string& line, Colour c) {
  if (b) text(d, b->x, b->y, line, c, "small_font", HAlign::center);
}

}  // namespace fv::shelter
