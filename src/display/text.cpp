/*
 * Outlines text by printing it five times, four shifted copies first and the text on top. The
 * single-line functions pass their colours, scale and angle to one shared routine and differ in
 * the colour they leave set. The caption builds on them, except in the mode that has to order its
 * passes across two lines.
 */
#include "display/text.h"

#include <utility>

namespace fv {

namespace {

constexpr double kCaptionLineGap = 12;

// The four outline copies, then the text: every pass repeats the first call.
void outline_passes(Draw& d, double x, double y, const std::string& text, Colour outline,
                    Colour c1, Colour c2, Colour c3, Colour c4, double off, double scale,
                    double angle) {
  // Read once, so all five passes blend with the alpha the caller had set.
  const double a = d.state.alpha;
  d.text_transformed_colour(x - off, y, text, scale, scale, angle, outline, outline, outline,
                            outline, a);
  // These calls carry no string, scale or angle of their own, so no other text may be drawn
  // between them and the first pass.
  d.text_again_colour(x + off, y, outline, outline, outline, outline, a);
  d.text_again_colour(x, y - off, outline, outline, outline, outline, a);
  d.text_again_colour(x, y + off, outline, outline, outline, outline, a);
  d.text_again_colour(x, y, c1, c2, c3, c4, a);
}

}  // namespace

void draw_text_outlined(Draw& d, double x, double y, const std::string& text, Colour colour) {
  draw_text_outlined(d, x, y, text, colour, c_black);
}

void draw_text_outlined(Draw& d, double x, double y, const std::string& text, Colour colour,
                        Colour outline) {
  outline_passes(d, x, y, text, outline, colour, colour, colour, colour, 1, 1, 0);
  d.set_colour(colour);
}

void draw_text_outlined_scaled(Draw& d, double x, double y, const std::string& text, Colour colour,
                               double scale) {
  outline_passes(d, x, y, text, c_black, colour, colour, colour, colour, 1, scale, 0);
  d.set_colour(colour);
}

void draw_text_outlined_corners(Draw& d, double x, double y, const std::string& text, Colour c1,
                                Colour c2, Colour c3, Colour c4, double off, double scale,
                                double angle) {
  outline_passes(d, x, y, text, c_black, c1, c2, c3, c4, off, scale, angle);
}

void draw_caption(Draw& d, double x, double y, const std::string& upper, const std::string& lower,
                  VAlign valign, bool outlines_first) {
  // Font and alignment stay set after the return; both branches also leave the colour white.
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(valign);
  const double upper_y = y - kCaptionLineGap;
  if (!outlines_first) {
    draw_text_outlined(d, x, upper_y, upper, c_white);
    draw_text_outlined(d, x, y, lower, c_white);
    return;
  }
  d.set_colour(c_black);
  // With y at 100 the upper line stands at 88. All eight black copies are down before any white,
  // so the outline of one line cannot cover the letters of the other.
  for (const auto& [text, ty] : {std::pair{&upper, upper_y}, std::pair{&lower, y}}) {
    d.text(x - 1, ty, *text);
    d.text_again(x + 1, ty);
    d.text_again(x, ty - 1);
    d.text_again(x, ty + 1);
  }
  d.set_colour(c_white);
  d.text(x, upper_y, upper);
  d.text(x, y, lower);
}

}  // namespace fv
