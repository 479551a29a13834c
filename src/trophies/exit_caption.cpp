/*
 * Draws two lines of text with a one-pixel black outline, made by drawing each line four times,
 * shifted left, right, up and down, under the white text.
 */
#include "trophies/exit_caption.h"

#include <utility>

namespace fv {

void draw_exit_caption(Draw& d, double x, double y, const char* label, const char* value) {
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_colour(c_black);
  for (const auto& [text, ty] : {std::pair{label, y - 12}, std::pair{value, y}}) {
    d.text(x - 1, ty, text);
    d.text(x + 1, ty, text);
    d.text(x, ty - 1, text);
    d.text(x, ty + 1, text);
  }
  d.set_colour(c_white);
  d.text(x, y - 12, label);
  d.text(x, y, value);
}

}  // namespace fv
