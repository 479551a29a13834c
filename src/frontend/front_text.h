#pragma once
// Text of the front-end screens beyond the plain outline of display/text.h: outlines at a
// distance, four-corner colours, scale and angle.
#include <string>

#include "display/text.h"

namespace fv::front {

inline constexpr Colour light_blue{0, 120, 190};
inline constexpr Colour yellow{255, 255, 0};

// Four black copies `off` pixels left, right, up and down, then the text in four corner colours
// (top-left, top-right, bottom-right, bottom-left), all at one scale and angle.
void outlined_text(Draw& d, double x, double y, const std::string& t, Colour c1, Colour c2,
                   Colour c3, Colour c4, double off = 1, double scale = 1, double angle = 0);

}  // namespace fv::front
