#pragma once
// The texts of the drone's tabs and screens: plain lines and composed texts. The two-line button
// captions (display/text.h's draw_caption) stand centred on the button, kCaptionGap apart.
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace fv {

inline constexpr double kCaptionGap = 12;

// A line in a colour, no outline; font and alignment are the caller's.
void text_plain(Draw& d, double x, double y, std::string_view t, Colour c);
// Joins the parts into the buffer, which keeps its room from frame to frame, and returns it.
const std::string& compose(std::string& buf, std::initializer_list<std::string_view> parts);

}  // namespace fv
