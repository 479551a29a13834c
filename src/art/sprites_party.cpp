// The party screen: its background panel, the rarity halo, the drone of slot IV and its gun,
// the padlock, the level star and the attribute icons in a row form and a perk form. The weapon
// previews wear the battle's weapon art.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

// The halo by rarity: COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, MYTHIC.
constexpr Colour kRarityGlow[] = {{235, 235, 235}, {60, 200, 80},  {70, 110, 255},
                                  {170, 70, 210},  {255, 170, 60}, {240, 50, 50}};

void paint_halo(Raster& r, int frame) {
  const Colour glow = kRarityGlow[frame];
  const double c = 24;
  const int rays = 8 + 2 * frame;  // rarer races shine with more rays
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * kPi * i / rays, w = kPi / (2.2 * rays);
    r.polygon({c + std::cos(a - w) * 7, c + std::sin(a - w) * 7, c + std::cos(a) * 23.5,
                c + std::sin(a) * 23.5, c + std::cos(a + w) * 7, c + std::sin(a + w) * 7},
            glow, 0.5);
  }
  r.circle(c, c, 14, glow, 0.3);
  r.circle(c, c, 9, pal::white, 0.25);
}

// The panel: a dark slate card with a lighter frame and the sheet's sections inset.
void paint_panel(Raster& r) {
  const double w = r.width(), h = r.height();
  const Colour edge{70, 82, 110}, face{38, 44, 62}, inset{28, 32, 46}, line{90, 104, 136};
  r.fill_rect(0, 0, w, h, edge);
  r.round_rect(3, 3, w - 3, h - 3, 8, face);
  r.shade_vertical(Colour{48, 56, 80}, Colour{30, 34, 50}, 0.6);
  // Sections: preview and facts, attributes, perks and lines, carousels, slots.
  const double boxes[][4] = {{6, 52, 116, 156}, {6, 158, 354, 238}, {6, 242, 354, 448},
                             {6, 446, 354, 548}, {6, 556, 230, 636}};
  for (const auto& b : boxes) {
    r.round_rect(b[0], b[1], b[2], b[3], 6, inset, 0.85);
    r.line(b[0] + 6, b[1] + 0.5, b[2] - 6, b[1] + 0.5, 1, line, 0.7);
  }
  // Faint rivets along the frame.
  for (double x = 14; x < w - 8; x += 40) {
    r.circle(x, 1.5, 1, line, 0.8);
    r.circle(x, h - 1.5, 1, line, 0.8);
  }
}

void paint_drone(Raster& r) {
  // 16x12 hovering drone: a rounded body, an eye and two rotors.
  r.round_rect(2, 4, 14, 10, 3, pal::steel_dark);
  r.round_rect(3, 4.5, 13, 8, 2.5, pal::steel);
  r.circle(8, 7, 1.6, Colour{120, 220, 240});
  r.fill_rect(0, 2, 5, 3, pal::ink);
  r.fill_rect(11, 2, 16, 3, pal::ink);
  r.outline(pal::ink);
}

void paint_drone_gun(Raster& r) {
  r.fill_rect(1, 2, 10, 5, pal::steel_dark);
  r.fill_rect(9, 3, 14, 4, pal::ink);
  r.outline(pal::ink);
}

void paint_lock(Raster& r) {
  // 12x12 padlock about the centre: a steel shackle over a gold body with a keyhole.
  r.ring(6, 4.5, 3, 1.3, pal::steel);
  r.round_rect(2, 5, 10, 11.5, 1.5, pal::gold_dark);
  r.round_rect(2.6, 5.6, 9.4, 10.8, 1.2, pal::gold);
  r.circle(6, 7.6, 1, pal::ink);
  r.fill_rect(5.6, 8, 6.4, 9.8, pal::ink);
  r.outline(pal::ink);
}

void paint_star(Raster& r) {
  // 20x20 level star; the level number is written over its upper half.
  std::vector<double> v;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + kPi * i / 5, rad = i % 2 ? 4.2 : 9.5;
    v.push_back(10 + std::cos(a) * rad);
    v.push_back(10.5 + std::sin(a) * rad);
  }
  r.polygon(v.data(), 10, Colour{40, 120, 150});
  r.circle(10, 10.5, 3.5, Colour{70, 170, 200}, 0.7);
  r.outline(pal::ink);
}

// Attribute glyphs in the sheet's order: fist, eye, feather, book, rune, heart, gear, clover.
void paint_attribute(Raster& r, int i, Colour back) {
  const double w = r.width(), s = w / 20;  // drawn on a 20-unit grid
  r.round_rect(0.5, 0.5, w - 0.5, w - 0.5, 4 * s, back);
  const Colour ink = pal::ink, light = pal::white;
  auto P = [s](double v) { return v * s; };
  switch (i) {
    case 0:
      r.round_rect(P(5), P(7), P(15), P(15), P(2), pal::skin);
      r.line(P(8), P(7), P(8), P(11), P(1), ink);
      r.line(P(11), P(7), P(11), P(11), P(1), ink);
      break;
    case 1:
      r.ellipse(P(10), P(10), P(7), P(4), light);
      r.circle(P(10), P(10), P(2.6), Colour{60, 120, 200});
      r.circle(P(10), P(10), P(1.2), ink);
      break;
    case 2:
      r.polygon({P(5), P(16), P(14), P(3), P(16), P(5), P(7), P(16)}, light);
      break;
    case 3:
      r.fill_rect(P(4), P(5), P(16), P(15), Colour{150, 90, 60});
      r.fill_rect(P(5), P(6), P(10), P(14), light);
      r.fill_rect(P(10.5), P(6), P(15), P(14), light);
      break;
    case 4:
      r.polygon({P(10), P(3), P(16), P(10), P(10), P(17), P(4), P(10)}, Colour{190, 120, 255});
      r.circle(P(10), P(10), P(2), light);
      break;
    case 5:
      r.circle(P(7.5), P(8), P(3.2), pal::hp_red);
      r.circle(P(12.5), P(8), P(3.2), pal::hp_red);
      r.polygon({P(4.5), P(9), P(15.5), P(9), P(10), P(16)}, pal::hp_red);
      break;
    case 6:
      for (int k = 0; k < 8; ++k) {
        const double a = kPi * k / 4;
        r.line(P(10), P(10), P(10 + std::cos(a) * 7), P(10 + std::sin(a) * 7), P(2.2), pal::steel);
      }
      r.circle(P(10), P(10), P(4.5), pal::steel);
      r.circle(P(10), P(10), P(1.8), back);
      break;
    default:
      for (int k = 0; k < 4; ++k) {
        const double a = kPi / 4 + kPi * k / 2;
        r.circle(P(10 + std::cos(a) * 3.2), P(10 + std::sin(a) * 3.2), P(3), Colour{70, 190, 80});
      }
      r.line(P(10), P(10), P(13), P(17), P(1.2), Colour{50, 130, 60});
      break;
  }
  r.outline(ink);
}

}  // namespace

void add_party_sprites(SpriteCatalog& cat) {
  add_painted(cat, "create_char_tausta", 360, 640, 180, 320, 1, [](Raster& r, int) { paint_panel(r); });
  add_painted(cat, "halo", 48, 48, 24, 24, 6, paint_halo);
  add_painted(cat, "drone_creation", 16, 12, 8, 6, 1, [](Raster& r, int) { paint_drone(r); });
  add_painted(cat, "drone_ase_creation", 14, 7, 3, 3, 1, [](Raster& r, int) { paint_drone_gun(r); });
  add_painted(cat, "lock", 12, 12, 6, 6, 1, [](Raster& r, int) { paint_lock(r); });
  add_painted(cat, "stars_lvl", 20, 20, 10, 17, 1, [](Raster& r, int) { paint_star(r); });
  static const char* const attrs[] = {"str", "per", "dex", "int", "mag", "con", "ath", "lck"};
  for (int i = 0; i < 8; ++i) {
    const std::string a = attrs[i];
    add_painted(cat, "stats_" + a, 20, 20, 0, 4, 1,
                [i](Raster& r, int) { paint_attribute(r, i, Colour{60, 70, 96}); });
    add_painted(cat, "stats_" + a + "_p", 16, 16, 10, 8, 1,
                [i](Raster& r, int) { paint_attribute(r, i, Colour{130, 80, 30}); });
  }
}

}  // namespace fv::art
