// The loot and shots of the battle's units: the boss coin, the bottle cap thrown by caps
// barrels and the refund, and the gun bullet.
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

// How wide a spinning piece shows in a frame of six.
double spin(int frame) { return std::max(0.2, std::fabs(std::cos(kPi * frame / 6))); }

void paint_boss_coin(Raster& r, int frame) {
  // 10x10, a heavier coin with a ruby in its face, so boss loot reads apart from plain gold.
  double rx = 4.8 * spin(frame);
  r.ellipse(5, 5, rx, 4.8, pal::gold_dark);
  r.ellipse(5, 5, std::max(0.6, rx - 1), 3.8, pal::gold);
  if (rx > 2) r.ellipse(5, 5, rx * 0.35, 1.6, pal::cap);
  r.ellipse(5 - rx * 0.35, 3, std::max(0.4, rx * 0.3), 1, pal::gold_light, 0.9);
}

void paint_cap(Raster& r, int frame) {
  // 8x8 bottle cap: a crimped red rim around a lighter face, spinning like the coins.
  double rx = 3.9 * spin(frame);
  r.ellipse(4, 4, rx, 3.9, pal::cap_dark);
  r.ellipse(4, 4, std::max(0.5, rx - 0.8), 3.1, pal::cap);
  if (rx > 1.5) r.ellipse(4, 4, (rx - 0.8) * 0.55, 1.7, pal::cap_light, 0.8);
}

void paint_bullet(Raster& r) {
  // 8x4 brass slug pointing right, origin at its centre.
  r.round_rect(0, 0.5, 6, 3.5, 1.2, pal::gold_dark);
  r.ellipse(5.5, 2, 2.5, 1.5, pal::steel);
  r.line(0.5, 1.2, 5, 1.2, 0.8, pal::gold_light, 0.8);
}

}  // namespace

void add_unit_sprites(SpriteCatalog& cat) {
  add_painted(cat, "coin_boss", 10, 10, 5, 5, 6, paint_boss_coin);
  add_painted(cat, "caps_coin", 8, 8, 4, 4, 6, paint_cap);
  add_painted(cat, "bullet", 8, 4, 4, 2, 1, [](Raster& r, int) { paint_bullet(r); });
}

}  // namespace fv::art
