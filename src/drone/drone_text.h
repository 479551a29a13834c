#pragma once
// The texts of the drone's tabs and screens: plain lines and the two-line button captions
// (outlined, the label 12 px above the value, centred on the button).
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
// The caption of a button, in the small font, white.
void button_caption(Draw& d, const Entity& b, const std::string& label, const std::string& value);

}  // namespace fv
