// The guidance: the tutorial's two pointing hands, the "!" mark over waiting things and the
// developer's bonus button.
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kHalo{255, 236, 140};
constexpr Colour kMarkRed{214, 48, 40};
constexpr Colour kCuff{60, 90, 180};

// A hand pointing down, its fingertip at (tip_x, tip_y).
void pointing_hand(Raster& r, double tip_x, double tip_y) {
  const double fx = tip_x - 3, fy = tip_y;
  r.round_rect(fx, fy - 14, fx + 6, fy, 3, pal::skin);              // index finger
  r.round_rect(fx - 5, fy - 24, fx + 11, fy - 10, 4, pal::skin);    // fist
  for (int k = 0; k < 3; ++k)                                        // folded fingers
    r.line(fx + 6 + k * 0.1, fy - 20 + k * 4, fx + 10, fy - 20 + k * 4, 1, pal::ink, 0.45);
  r.fill_rect(fx - 4, fy - 30, fx + 10, fy - 24, kCuff);            // sleeve cuff
  r.outline(pal::ink);
}

void paint_hand(Raster& r, int frame, bool halo) {
  const double phase = frame / 20.0;
  const double cx = r.width() / 2.0;
  if (halo) {
    // A ring that widens and fades about the point of the tap.
    const double cy = r.height() / 2.0;
    r.ring(cx, cy, 4 + 14 * phase, 2, kHalo, 0.9 * (1 - phase));
    r.circle(cx, cy, 3, kHalo, 0.6);
    const double press = std::max(0.0, std::sin(phase * 2 * kPi)) * 3;
    pointing_hand(r, cx + 1, cy + 2 - press);
  } else {
    const double bob = (1 - std::cos(phase * 2 * kPi)) * 2;
    pointing_hand(r, cx, r.height() - 1 - bob);
  }
}

// A red badge with a white "!", throbbing a little over its frames.
void paint_mark(Raster& r, int frame) {
  const double w = r.width(), h = r.height();
  const double s = 1 - 0.12 * (1 - std::cos(frame / 8.0 * 2 * kPi)) / 2;
  const double cx = w / 2, cy = h / 2;
  r.round_rect(cx - 6 * s, cy - 10 * s, cx + 6 * s, cy + 10 * s, 5 * s, pal::ink);
  r.round_rect(cx - 5 * s, cy - 9 * s, cx + 5 * s, cy + 9 * s, 4 * s, kMarkRed);
  r.round_rect(cx - 1.6 * s, cy - 7 * s, cx + 1.6 * s, cy + 3 * s, 1.5 * s, pal::white);
  r.circle(cx, cy + 6 * s, 1.7 * s, pal::white);
}

// A purple coin with a gold bolt: the bundle of the developer.
void paint_cheat(Raster& r) {
  const double c = r.width() / 2.0;
  r.circle(c, c, c - 0.5, pal::btn_purple.rim);
  r.circle(c, c, c - 2, pal::btn_purple.face);
  r.circle(c - 3, c - 4, c / 3, pal::btn_purple.light, 0.5);
  const double bolt[] = {c + 2, 3, c - 5, c + 1, c - 0.5, c + 1, c - 2, r.height() - 3.0,
                         c + 5, c - 2, c + 0.5, c - 2};
  r.polygon(bolt, 6, pal::gold);
}

}  // namespace

void add_guide_sprites(SpriteCatalog& cat) {
  add_painted(cat, "hand", 44, 44, 22, 22, 20, [](Raster& r, int f) { paint_hand(r, f, true); });
  // Origin 12 above the bottom edge: placed 20 above a tab button, its fingertip touches it.
  add_painted(cat, "hand_nohalo", 45, 32, 0, 12, 20,
              [](Raster& r, int f) { paint_hand(r, f, false); });
  add_painted(cat, "huutomerkki", 14, 22, 7, 11, 8, paint_mark);
  add_painted(cat, "cheat_button", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_cheat(r); });
}

}  // namespace fv::art
