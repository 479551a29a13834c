// The factory screen: the hall behind it, the pumps with their turning wheel, the hero at his
// handle, the conveyor, the buckets of vapor, a drip and the level badge of a worker row.
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr Colour kWall{52, 46, 58};
constexpr Colour kWallLow{36, 32, 42};
constexpr Colour kBrick{64, 56, 70};
constexpr Colour kFloor{74, 62, 52};
constexpr Colour kFloorDark{54, 44, 36};
constexpr Colour kPanel{28, 26, 34};
constexpr Colour kRust{150, 84, 44};
constexpr Colour kBelt{40, 40, 46};
constexpr Colour kVapor{200, 236, 250};
constexpr Colour kWater{90, 170, 240};
constexpr Colour kVest{220, 140, 30};

// The hall: brick wall above the floor line, a wooden floor, and dark panels behind the rows.
void paint_hall(Raster& r) {
  r.fill_rect(0, 0, 360, 190, kWall);
  for (int row = 0; row * 10 < 180; ++row)
    for (int b = -1; b * 30 < 360; ++b) {
      const double x = b * 30 + (row % 2) * 15, y = 26 + row * 10;
      r.fill_rect(x + 1, y + 1, x + 29, y + 9, kBrick, 0.5 + 0.3 * noise(b, row, 7));
    }
  r.fill_rect(0, 0, 360, 40, kWallLow, 0.6);
  r.fill_rect(0, 184, 360, 194, kFloor);
  for (int x = 0; x < 360; x += 24) r.fill_rect(x, 184, x + 1, 194, kFloorDark);
  r.fill_rect(0, 194, 360, 640, kPanel);
  for (int k = 0; k < 4; ++k) r.fill_rect(0, 196 + 58 * k, 360, 197 + 58 * k, kWall);
  r.fill_rect(0, 430, 360, 431, kWall);
  r.fill_rect(0, 526, 360, 527, kWall);
}

// The belt rides at rows 38 to 48; a chute at its right end takes the buckets.
void paint_conveyor(Raster& r) {
  r.fill_rect(0, 38, 344, 46, kBelt);
  r.fill_rect(0, 38, 344, 39.5, pal::steel, 0.8);
  for (int x = 6; x < 344; x += 14) r.circle(x, 46, 3, pal::steel_dark);
  for (int x = 6; x < 344; x += 14) r.circle(x, 46, 1.2, pal::steel);
  r.fill_rect(338, 14, 358, 48, pal::steel_dark);
  r.fill_rect(340, 16, 356, 46, pal::ink, 0.6);
  r.polygon({336, 14, 360, 14, 360, 8, 344, 8}, pal::steel);
}

// A pump, 40x52 with its foot at the bottom: a derrick over a tank, and a wheel whose spokes
// turn a sixth of a turn a frame.
void paint_pump(Raster& r, int frame) {
  r.polygon({8, 52, 14, 6, 26, 6, 32, 52}, pal::steel_dark);
  r.polygon({12, 52, 16, 10, 24, 10, 28, 52}, kWall);
  for (int i = 0; i < 5; ++i) r.line(13 + i * 0.7, 14 + i * 8, 27 - i * 0.7, 20 + i * 8, 1, pal::steel);
  r.fill_rect(13, 2, 27, 7, kRust);
  r.round_rect(4, 30, 36, 52, 4, kRust);
  r.round_rect(6, 32, 34, 40, 3, Colour{190, 120, 70}, 0.7);
  r.fill_rect(18, 26, 22, 31, pal::steel);  // the spout the drips fall from
  const double cx = 30, cy = 20, a0 = frame * kPi / 3;
  r.ring(cx, cy, 7, 2, pal::steel);
  for (int s = 0; s < 3; ++s) {
    const double a = a0 + s * 2 * kPi / 3;
    r.line(cx - std::cos(a) * 6, cy - std::sin(a) * 6, cx + std::cos(a) * 6, cy + std::sin(a) * 6, 1.2,
           pal::steel_dark);
  }
  r.circle(cx, cy, 1.5, kRust);
  r.outline(pal::ink);
}

// The hero worker, 20x32 with his feet at the bottom, working a handle: up, half, down, half.
void paint_miner(Raster& r, int frame) {
  static constexpr double kHandle[] = {8, 14, 20, 14};
  const double hy = kHandle[frame % 4];
  r.fill_rect(6, 22, 9, 32, pal::tunic_dark);
  r.fill_rect(11, 22, 14, 32, pal::tunic_dark);
  r.round_rect(5, 12, 15, 24, 2, kVest);
  r.circle(10, 8, 4, pal::skin);
  r.fill_rect(5, 3, 15, 6, Colour{240, 200, 40});  // hard hat
  r.line(14, 15, 19, hy, 2, pal::skin);
  r.fill_rect(17, hy - 2, 20, hy + 2, pal::steel);
  r.outline(pal::ink);
}

// A bucket of vapor, 16x14 with its bottom at the foot.
void paint_bucket(Raster& r) {
  r.polygon({2, 3, 14, 3, 12.5, 14, 3.5, 14}, pal::steel_dark);
  r.polygon({3.5, 4, 12.5, 4, 11.5, 13, 4.5, 13}, pal::steel);
  r.ellipse(8, 3.5, 5.5, 1.6, kVapor);
  r.circle(6, 1.8, 1.6, kVapor, 0.8);
  r.circle(10, 1.5, 1.3, kVapor, 0.7);
  r.outline(pal::ink);
}

void paint_drip(Raster& r) {
  r.polygon({2, 0, 3.6, 3.5, 2, 6, 0.4, 3.5}, kWater);
  r.circle(2, 4, 1.6, kWater);
  r.circle(1.5, 3.5, 0.6, pal::white, 0.8);
}

// The worker's level badge: a cog, 24x24 about its centre.
void paint_badge(Raster& r) {
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * kPi * i / 8;
    r.circle(12 + std::cos(a) * 9.5, 12 + std::sin(a) * 9.5, 2.4, pal::steel_dark);
  }
  r.circle(12, 12, 10, pal::steel_dark);
  r.circle(12, 12, 8.5, kRust);
  r.circle(12, 12, 6.5, Colour{120, 64, 32});
  r.outline(pal::ink);
}

}  // namespace

void add_factory_sprites(SpriteCatalog& cat) {
  add_painted(cat, "shelter_tausta", 360, 640, 0, 0, 1, [](Raster& r, int) { paint_hall(r); });
  add_painted(cat, "shelter_conveyor", 360, 50, 0, 0, 1, [](Raster& r, int) { paint_conveyor(r); });
  add_painted(cat, "shelter_pump", 40, 52, 20, 52, 6, paint_pump);
  add_painted(cat, "shelter_miner", 20, 32, 10, 32, 4, paint_miner);
  add_painted(cat, "shelter_bucket", 16, 14, 8, 14, 1, [](Raster& r, int) { paint_bucket(r); });
  add_painted(cat, "water_drip", 4, 6, 2, 3, 1, [](Raster& r, int) { paint_drip(r); });
  add_painted(cat, "shelter_level_icon", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_badge(r); });
}

}  // namespace fv::art
