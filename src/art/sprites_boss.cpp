// The boss fights' own pieces: the dark band behind the crossing banners and the red "BOSS"
// button that takes the party back to a boss that ran out of time.
#include <algorithm>
#include <cmath>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr Colour kBand{24, 10, 18};
constexpr Colour kEdge{200, 60, 40};
constexpr Colour kEdgeGlow{255, 170, 80};

// 360x90: a smoky band, densest in its middle and fading at top and bottom, with a thin
// ember line along each edge that thins out towards the screen's sides.
void paint_backdrop(Raster& r) {
  const double w = r.width(), h = r.height();
  for (int y = 0; y < r.height(); ++y) {
    const double t = std::fabs((y + 0.5) - h / 2) / (h / 2);  // 0 middle, 1 edges
    const double a = 0.72 * (1 - t * t * t);
    for (int x = 0; x < r.width(); ++x) {
      const double smoke = 0.85 + 0.15 * noise(x / 6, y / 4, 77);
      r.blend(x, y, kBand, a * smoke);
    }
  }
  for (int x = 0; x < r.width(); ++x) {
    const double side = std::fabs((x + 0.5) - w / 2) / (w / 2);
    const double a = std::clamp(1.1 - side, 0.0, 1.0);
    for (double yy : {8.0, h - 9}) {
      r.blend(x, static_cast<int>(yy), kEdge, a);
      r.blend(x, static_cast<int>(yy) + 1, kEdgeGlow, 0.5 * a);
    }
  }
}

// 72x30, origin under the caption's middle: a red plate with a lighter face, a dark rim and a
// skull at each end, so it reads as a challenge rather than a plain button.
void paint_retry_button(Raster& r) {
  const pal::ButtonColours red{{196, 40, 36}, {244, 110, 90}, {96, 14, 16}};
  r.round_rect(0.5, 0.5, 71.5, 29.5, 7, red.rim);
  r.round_rect(2, 2, 70, 27, 6, red.face);
  r.round_rect(4, 3, 68, 11, 4, red.light, 0.55);
  for (double cx : {10.0, 62.0}) {
    r.circle(cx, 13.5, 4.5, pal::white);
    r.fill_rect(cx - 2.5, 16, cx + 2.5, 20, pal::white);
    r.circle(cx - 1.8, 13.5, 1.3, pal::ink);
    r.circle(cx + 1.8, 13.5, 1.3, pal::ink);
    r.line(cx - 1, 18.5, cx - 1, 20, 0.8, pal::ink);
    r.line(cx + 1, 18.5, cx + 1, 20, 0.8, pal::ink);
  }
  r.outline(pal::ink);
}

}  // namespace

void add_boss_sprites(SpriteCatalog& cat) {
  add_painted(cat, "boss_text_tausta", 360, 90, 0, 0, 1, [](Raster& r, int) { paint_backdrop(r); });
  add_painted(cat, "boss_retry_button", 72, 30, 36, 23, 1,
              [](Raster& r, int) { paint_retry_button(r); });
}

}  // namespace fv::art
