#pragma once
// A window's pixels as `xwd` dumps them, so a test can see what the window game shows.
#include <string_view>

#include "support/headless_run.h"

namespace fv::testing {

// The picture in an XWD dump of a true- or direct-colour window of 24 or 32 bits a pixel, as
// load_png gives a PNG's; empty when the bytes hold no such dump whole.
Picture picture_from_xwd(std::string_view dump);

// The share of the pixels in [x1, x2) x [y1, y2), taken every `step` pixels, that are alike in
// both pictures (each channel within `tolerance`); 0 when either lacks the box.
double share_alike(const Picture& a, const Picture& b, int x1, int y1, int x2, int y2, int tolerance, int step = 1);

}  // namespace fv::testing
