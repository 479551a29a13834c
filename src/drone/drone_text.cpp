#include "drone/drone_text.h"

#include "display/text.h"

namespace fv {

void text_plain(Draw& d, double x, double y, std::string_view t, Colour c) {
  d.set_colour(c);
  d.text(x, y, t);
}

const std::string& compose(std::string& buf, std::initializer_list<std::string_view> parts) {
  buf.clear();
  for (std::string_view p : parts) buf += p;
  return buf;
}

void button_caption(Draw& d, const Entity& b, const std::string& label, const std::string& value) {
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, b.x, b.y - kCaptionGap / 2, label, c_white);
  draw_text_outlined(d, b.x, b.y + kCaptionGap / 2, value, c_white);
}

}  // namespace fv
