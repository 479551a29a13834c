#pragma once
// The two-line caption of the rooms' exit buttons ("EXIT" over "ROOM", "EXIT" over "HALL"):
// centred on the button's x in the small font, the upper line 12 px above the lower, whose top
// is the button's y. Both lines' black copies come first, then both lines in white.
#include "runtime/canvas.h"

namespace fv {

void draw_exit_caption(Draw& d, double x, double y, const char* label, const char* value);

}  // namespace fv
