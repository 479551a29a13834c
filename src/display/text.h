#pragma once
// Outlined text, the game's usual way of writing on the screen: four black copies one pixel
// left, right, up and down, then the text in its colour. Font and alignment are the draw
// state's; the colour is left at the text's colour.
#include <string>

#include "runtime/canvas.h"

namespace fv {

// The colours the screens name.
inline constexpr Colour light_orange{232, 185, 92};   // labels and titles
inline constexpr Colour dark_orange{232, 127, 23};    // secondary lines
inline constexpr Colour light_green{90, 220, 90};     // bonuses and hints

void draw_text_outlined(Draw& d, double x, double y, const std::string& text, Colour colour);
// The same with an outline colour of the caller's choosing.
void draw_text_outlined(Draw& d, double x, double y, const std::string& text, Colour colour,
                        Colour outline);
// Outlined text scaled by `scale` on both axes about its anchor.
void draw_text_outlined_scaled(Draw& d, double x, double y, const std::string& text, Colour colour,
                               double scale);
// Black copies `off` pixels left, right, up and down, then the text in four corner colours
// (top-left, top-right, bottom-right, bottom-left), all at one scale and angle and at the alpha
// in force. The colour in force is left as it was.
void draw_text_outlined_corners(Draw& d, double x, double y, const std::string& text, Colour c1,
                                Colour c2, Colour c3, Colour c4, double off = 1, double scale = 1,
                                double angle = 0);

// The two-line caption of a button: outlined white in the small font, centred on x, `upper`
// 12 px above `lower`, which stands at y with the vertical alignment given. Each line is drawn
// whole in turn; with `outlines_first` both lines' black copies come first, then both lines.
void draw_caption(Draw& d, double x, double y, const std::string& upper, const std::string& lower,
                  VAlign valign = VAlign::middle, bool outlines_first = false);

}  // namespace fv
