/*
 * Draws single-colour text and joins pieces into a caller's buffer, which the pieces must not
 * point into.
 */
#include "drone/drone_text.h"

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

}  // namespace fv
