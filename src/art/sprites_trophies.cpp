// The trophy room and the hall of records: a cup for each of the fifteen trophies in its five
// metals, a medal on a ribbon for each of the twenty medals, the room's cursor, the two exit
// buttons and the backdrops of both rooms.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Bronze, silver, gold, adamantine and red: face, light, dark.
struct Metal {
  Colour face, light, dark;
};
constexpr std::array<Metal, 5> kMetals{{
    {{176, 110, 56}, {226, 164, 104}, {104, 60, 28}},
    {{184, 190, 202}, {240, 244, 250}, {110, 116, 130}},
    {pal::gold, pal::gold_light, pal::gold_dark},
    {{70, 200, 170}, {170, 250, 226}, {24, 110, 96}},
    {{212, 40, 48}, {255, 130, 120}, {120, 14, 24}},
}};

// A cup, 20x20 about its centre, with the row's emblem on its bowl.
void paint_cup(Raster& r, const Metal& m, int row) {
  r.fill_rect(5, 17, 15, 19.5, m.dark);            // foot
  r.fill_rect(8.5, 12, 11.5, 17, m.face);          // stem
  r.ring(3.5, 6.5, 2.6, 1.2, m.dark);              // handles
  r.ring(16.5, 6.5, 2.6, 1.2, m.dark);
  r.polygon({3, 2, 17, 2, 15, 10, 12, 13, 8, 13, 5, 10}, m.face);  // bowl
  r.polygon({4.5, 3, 8, 3, 7, 10, 6, 10}, m.light, 0.6);
  r.fill_rect(3, 1, 17, 2.5, m.light);
  // The emblem: a mark that differs per row.
  const double cx = 10.5, cy = 7;
  const int sides = 3 + row % 4;
  const double turn = row * 0.7;
  double pts[12];
  for (int i = 0; i < sides; ++i) {
    const double a = turn + 2 * kPi * i / sides;
    pts[2 * i] = cx + std::cos(a) * 2.6;
    pts[2 * i + 1] = cy + std::sin(a) * 2.6;
  }
  r.polygon(pts, sides, m.dark, 0.9);
  r.outline(pal::ink);
}

// A medal on a two-coloured ribbon, 20x20 about its centre.
void paint_medal(Raster& r, int row) {
  const int i = row - 16;
  const double hue = i * 18.0 * kPi / 180;
  const Colour band{static_cast<unsigned char>(128 + 100 * std::cos(hue)),
                    static_cast<unsigned char>(128 + 100 * std::cos(hue + 2.1)),
                    static_cast<unsigned char>(128 + 100 * std::cos(hue + 4.2))};
  r.polygon({4, 0, 9, 0, 11, 9, 7, 9}, band);
  r.polygon({16, 0, 11, 0, 9, 9, 13, 9}, band);
  r.polygon({9, 0, 11, 0, 10.5, 6, 9.5, 6}, pal::white, 0.5);
  const Metal& m = kMetals[static_cast<size_t>(i % 5)];
  r.circle(10, 13.5, 6, m.dark);
  r.circle(10, 13.5, 5, m.face);
  r.circle(8.5, 12, 2, m.light, 0.6);
  // A star of as many points as the medal's place in its line of five, plus three.
  const int points = 3 + i / 5;
  double pts[28];
  for (int k = 0; k < 2 * points; ++k) {
    const double a = -kPi / 2 + kPi * k / points;
    const double rad = k % 2 == 0 ? 3.2 : 1.4;
    pts[2 * k] = 10 + std::cos(a) * rad;
    pts[2 * k + 1] = 13.5 + std::sin(a) * rad;
  }
  r.polygon(pts, 2 * points, m.dark, 0.9);
  r.outline(pal::ink);
}

// Four corner brackets that breathe in and out over the cursor's eight frames, 48x48.
void paint_cursor(Raster& r, int frame) {
  const double in = 3 + 2 * std::sin(2 * kPi * frame / 8);
  const double a = in, b = 48 - in, len = 10;
  const Colour c{255, 240, 120};
  for (const auto& [x, y, dx, dy] : {std::array<double, 4>{a, a, 1, 1}, {b, a, -1, 1}, {a, b, 1, -1}, {b, b, -1, -1}}) {
    r.line(x, y, x + dx * len, y, 2.5, c);
    r.line(x, y, x, y + dy * len, 2.5, c);
  }
}

// A wooden plaque with a brass rim, 100x34; the caption is written over it.
void paint_plaque(Raster& r, Colour wood) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 1, w, h, 6, pal::ink);
  r.round_rect(1, 0, w - 1, h - 2, 5, pal::gold_dark);
  r.round_rect(3, 2, w - 3, h - 4, 4, wood);
  r.fill_rect(6, 4, w - 6, 6, pal::white, 0.15);
}

// Dark panelling with a shelf under each line of figures.
void paint_room(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, Colour{44, 30, 26});
  for (double x = 0; x < w; x += 40) r.fill_rect(x, 0, x + 2, h, Colour{32, 22, 18});
  for (double y : {112.0, 176.0, 240.0, 320.0, 384.0, 448.0, 512.0}) {
    r.fill_rect(16, y, w - 16, y + 6, Colour{96, 64, 40});
    r.fill_rect(16, y + 6, w - 16, y + 8, pal::shadow, 0.6);
  }
  r.fill_rect(0, 532, w, 592, Colour{20, 16, 18}, 0.7);
}

// A ledger page: warm parchment lines on a dark ground.
void paint_ledger(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, Colour{26, 30, 40});
  r.fill_rect(10, 90, w - 10, h - 50, Colour{34, 38, 52});
  for (double y = 100; y < h - 50; y += 20) r.fill_rect(14, y, w - 14, y + 1, Colour{48, 54, 72});
}

}  // namespace

void add_trophy_sprites(SpriteCatalog& cat) {
  for (int row = 1; row <= 15; ++row)
    add_painted(cat, "trophy_" + std::to_string(row), 20, 20, 10, 10, 5,
                [row](Raster& r, int frame) { paint_cup(r, kMetals[static_cast<size_t>(frame % 5)], row); });
  for (int row = 16; row <= 35; ++row)
    add_painted(cat, "trophy_" + std::to_string(row), 20, 20, 10, 10, 1,
                [row](Raster& r, int) { paint_medal(r, row); });
  add_painted(cat, "trophy_cursor", 48, 48, 24, 24, 8, [](Raster& r, int f) { paint_cursor(r, f); });
  add_painted(cat, "trophy_back", 100, 34, 50, 20, 1,
              [](Raster& r, int) { paint_plaque(r, Colour{120, 74, 40}); });
  add_painted(cat, "record_back", 100, 34, 50, 20, 1,
              [](Raster& r, int) { paint_plaque(r, Colour{60, 70, 110}); });
  add_painted(cat, "trophy_room_bg", 360, 640, 0, 0, 1, [](Raster& r, int) { paint_room(r); });
  add_painted(cat, "records_bg", 360, 640, 0, 0, 1, [](Raster& r, int) { paint_ledger(r); });
}

}  // namespace fv::art
