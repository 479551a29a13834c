#include "display/text.h"

namespace fv {

void draw_text_outlined(Draw& d, double x, double y, const std::string& text, Colour colour) {
  draw_text_outlined(d, x, y, text, colour, c_black);
}

void draw_text_outlined(Draw& d, double x, double y, const std::string& text, Colour colour,
                        Colour outline) {
  d.set_colour(outline);
  d.text(x - 1, y, text);
  d.text_again(x + 1, y);
  d.text_again(x, y - 1);
  d.text_again(x, y + 1);
  d.set_colour(colour);
  d.text_again(x, y);
}

void draw_text_outlined_scaled(Draw& d, double x, double y, const std::string& text, Colour colour,
                               double scale) {
  d.set_colour(c_black);
  d.text_transformed(x - 1, y, text, scale, scale, 0);
  d.text_again(x + 1, y);
  d.text_again(x, y - 1);
  d.text_again(x, y + 1);
  d.set_colour(colour);
  d.text_again(x, y);
}

}  // namespace fv
