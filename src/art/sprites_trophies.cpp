// The trophy room and the hall of records: a figure for each of the fifteen trophies in its five
// metals, a medal on a ribbon for each of the twenty medals, the room's cursor, the two exit
// buttons and the backdrops of both rooms.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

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

// A star of `points` points about (cx, cy).
void paint_star(Raster& r, double cx, double cy, double outer, double inner, int points, Colour c, double a = 1) {
  double pts[28];
  for (int k = 0; k < 2 * points; ++k) {
    const double t = -kPi / 2 + kPi * k / points;
    const double rad = k % 2 == 0 ? outer : inner;
    pts[2 * k] = cx + std::cos(t) * rad;
    pts[2 * k + 1] = cy + std::sin(t) * rad;
  }
  r.polygon(pts, 2 * points, c, a);
}

// A trophy, 20x20 about its centre: a metal figure of what the row counts, on a plinth, so each
// row keeps its own outline even as the room's black silhouette of a locked row.
void paint_trophy(Raster& r, const Metal& m, int row) {
  r.fill_rect(4, 17, 16, 19.5, m.dark);  // the plinth
  r.fill_rect(5.5, 15.5, 14.5, 17.2, m.face);
  switch (row) {
    case 1:  // smith: an anvil
      r.polygon({1.5, 4.5, 16, 4.5, 18.5, 3.5, 18.5, 8, 13, 8.5, 12, 12, 14, 15.5, 6, 15.5, 8, 12, 7, 8.5, 4, 7.5},
                m.face);
      r.fill_rect(7, 4.5, 17, 5.8, m.light);
      break;
    case 2:  // veteran: a shield with chevrons
      r.polygon({3.5, 1.5, 16.5, 1.5, 16.5, 8, 10, 15.5, 3.5, 8}, m.face);
      r.line(6, 5, 10, 8, 1.2, m.dark);
      r.line(10, 8, 14, 5, 1.2, m.dark);
      r.line(6, 8.5, 10, 11.5, 1.2, m.dark);
      r.line(10, 11.5, 14, 8.5, 1.2, m.dark);
      break;
    case 3:  // power: a raised sword
      r.polygon({10, 0.5, 11.6, 3, 11.6, 11, 8.4, 11, 8.4, 3}, m.face);
      r.line(10, 3, 10, 10.5, 0.8, m.light);
      r.fill_rect(5, 10.5, 15, 12.5, m.dark);
      r.fill_rect(9, 12.5, 11, 15.5, m.dark);
      break;
    case 4:  // mechanic: a cogwheel
      for (int i = 0; i < 8; ++i) {
        const double a = kPi * i / 4, c = std::cos(a), s = std::sin(a);
        r.polygon({10 + c * 4 - s * 1.5, 8 + s * 4 + c * 1.5, 10 + c * 7.5 - s * 1.2, 8 + s * 7.5 + c * 1.2,
                   10 + c * 7.5 + s * 1.2, 8 + s * 7.5 - c * 1.2, 10 + c * 4 + s * 1.5, 8 + s * 4 - c * 1.5},
                  m.face);
      }
      r.circle(10, 8, 5.5, m.face);
      r.circle(10, 8, 2.2, m.dark);
      r.fill_rect(9, 13, 11, 15.5, m.dark);
      break;
    case 5:  // industrial: a factory with a chimney
      r.polygon({2, 15.5, 2, 8, 6, 5, 6, 8, 10, 5, 10, 8, 13, 6, 13, 1, 16.5, 1, 16.5, 15.5}, m.face);
      r.fill_rect(4, 10, 6, 12, m.dark);
      r.fill_rect(8, 10, 10, 12, m.dark);
      r.fill_rect(13.5, 2, 15.5, 3, m.light);
      break;
    case 6:  // time: an hourglass
      r.polygon({4, 1, 16, 1, 16, 3, 11.2, 8, 16, 13, 16, 15.5, 4, 15.5, 4, 13, 8.8, 8, 4, 3}, m.face);
      r.polygon({6.5, 3.5, 13.5, 3.5, 10, 7}, m.light);
      r.polygon({10, 10.5, 13.5, 13.5, 6.5, 13.5}, m.dark);
      break;
    case 7:  // water: a leaping fish
      r.ellipse(8.5, 7.5, 6.5, 3.8, m.face);
      r.polygon({13.5, 7.5, 19, 3, 18, 7.5, 19, 12}, m.face);
      r.fill_rect(8, 10, 11, 15.5, m.dark);
      r.circle(5, 6.5, 0.9, m.dark);
      r.line(7, 9, 11, 9, 0.8, m.light);
      break;
    case 8:  // lucky: a four-leaf clover
      for (const auto& [x, y] : {std::pair{7.0, 4.0}, {13.0, 4.0}, {7.0, 9.5}, {13.0, 9.5}}) r.circle(x, y, 3.1, m.face);
      r.circle(10, 6.8, 1.4, m.light);
      r.line(10, 9, 12, 15.5, 1.6, m.dark);
      break;
    case 9:  // companion: a paw print
      r.ellipse(10, 10.5, 4.2, 3.4, m.face);
      r.circle(4.8, 6.5, 1.9, m.face);
      r.circle(8.2, 3, 1.9, m.face);
      r.circle(11.8, 3, 1.9, m.face);
      r.circle(15.2, 6.5, 1.9, m.face);
      r.fill_rect(9, 13.5, 11, 15.5, m.dark);
      break;
    case 10:  // artifact: a cut gem
      r.polygon({3, 5, 7, 1, 13, 1, 17, 5, 10, 15.5}, m.face);
      r.polygon({7, 1, 13, 1, 10, 5}, m.light);
      r.line(3, 5, 17, 5, 0.8, m.dark);
      r.line(10, 5, 10, 14, 0.6, m.dark);
      break;
    case 11:  // honour: a star
      paint_star(r, 10, 7.5, 7.5, 3.2, 5, m.face);
      paint_star(r, 10, 7.5, 3.2, 1.4, 5, m.light);
      r.fill_rect(9, 12, 11, 15.5, m.dark);
      break;
    case 12:  // drone: a hovering drone
      r.line(3, 4, 17, 4, 1.2, m.dark);
      r.ellipse(3, 3, 3, 1, m.face);
      r.ellipse(17, 3, 3, 1, m.face);
      r.ellipse(10, 7.5, 5, 3, m.face);
      r.circle(10, 8.5, 1.4, m.dark);
      r.fill_rect(9, 10, 11, 15.5, m.dark);
      break;
    case 13:  // ransack: a barrel
      r.round_rect(4.5, 1, 15.5, 15.5, 3.5, m.face);
      r.fill_rect(4.5, 4, 15.5, 5.3, m.dark);
      r.fill_rect(4.5, 11.2, 15.5, 12.5, m.dark);
      r.line(7, 2, 7, 14.5, 0.7, m.light);
      break;
    case 14:  // bottle opener: a bottle under its cap
      r.round_rect(6, 6.5, 14, 15.5, 2, m.face);
      r.fill_rect(8.5, 2, 11.5, 7, m.face);
      r.fill_rect(8, 0.5, 12, 2.5, m.dark);
      r.fill_rect(7.5, 9, 9, 14, m.light);
      break;
    default:  // wealth: a tied sack of gold
      r.circle(10, 10.5, 5.2, m.face);
      r.polygon({7.5, 6, 12.5, 6, 16, 1.5, 12, 3.5, 10, 1, 8, 3.5, 4, 1.5}, m.face);
      r.fill_rect(7.5, 5, 12.5, 6.5, m.dark);
      r.circle(10, 11, 1.8, m.light);
      break;
  }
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
  paint_star(r, 10, 13.5, 3.2, 1.4, 3 + i / 5, m.dark, 0.9);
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
                [row](Raster& r, int frame) { paint_trophy(r, kMetals[static_cast<size_t>(frame % 5)], row); });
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
