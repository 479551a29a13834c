/*
 * Draws text over a black outline: four black copies shifted by off to the left, right, top and
 * bottom, then the coloured text, all at the current alpha.
 */
#include "frontend/front_text.h"

namespace fv::front {

void outlined_text(Draw& d, double x, double y, const std::string& t, Colour c1, Colour c2,
                   Colour c3, Colour c4, double off, double scale, double angle) {
  const double a = d.state.alpha;
  const double dx[] = {-off, off, 0, 0}, dy[] = {0, 0, -off, off};
  for (int i = 0; i < 4; ++i)
    d.text_transformed_colour(x + dx[i], y + dy[i], t, scale, scale, angle, c_black, c_black,
                              c_black, c_black, a);
  d.text_transformed_colour(x, y, t, scale, scale, angle, c1, c2, c3, c4, a);
}

}  // namespace fv::front
