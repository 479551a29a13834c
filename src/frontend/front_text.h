#pragma once
// Colours of the front-end screens beyond those of display/text.h, whose outlined texts they draw.
#include "display/text.h"

namespace fv::front {

inline constexpr Colour light_blue{0, 120, 190};
inline constexpr Colour yellow{255, 255, 0};

}  // namespace fv::front
