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

}  // namespace fv
