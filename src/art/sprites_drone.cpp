// The drone: body, thrusters, CPU and gun in five families, the fogrim bar at the foot of the
// battle and the heart of the loyalty line.
#include <array>
#include <cmath>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

// A family's hull colours: main, light edge, dark underside, and its glow.
struct Family {
  Colour hull, light, dark, glow;
};
constexpr std::array<Family, 6> kFamilies{{
    {},
    {{150, 158, 176}, {205, 210, 222}, {84, 90, 108}, {120, 220, 240}},   // MK II: steel
    {{104, 120, 64}, {150, 168, 96}, {58, 68, 34}, {255, 190, 60}},       // assault: olive
    {{52, 92, 190}, {110, 150, 235}, {26, 46, 112}, {150, 240, 255}},     // cobalt hawk
    {{196, 84, 40}, {240, 140, 80}, {118, 42, 20}, {255, 230, 90}},       // master blaster
    {{96, 70, 120}, {150, 120, 176}, {54, 36, 70}, {240, 90, 90}},        // big bertha
}};

constexpr Colour kFogrim{90, 230, 170};
constexpr Colour kFogrimLight{190, 255, 220};

// Pieces share one 18x12 canvas about (9, 6), so they stack into one drone; an icon paints the
// same piece offset into its own square.
void paint_body(Raster& r, int f, double ox, double oy) {
  const Family& c = kFamilies[f];
  const double w = f == 5 ? 1 : 0;  // Big Bertha is broader
  r.round_rect(ox + 1 - w, oy + 3, ox + 17 + w, oy + 9, 2.5, c.dark);
  r.round_rect(ox + 2 - w, oy + 3.5, ox + 16 + w, oy + 7.5, 2, c.hull);
  r.fill_rect(ox + 3, oy + 4, ox + 15, oy + 5, c.light, 0.8);
  if (f == 2) r.fill_rect(ox + 5, oy + 6, ox + 13, oy + 7, c.dark);  // armour plate
  if (f == 4) r.polygon({ox + 15, oy + 4, ox + 18, oy + 6, ox + 15, oy + 8}, c.light);  // nose
}

void paint_engine(Raster& r, int f, double ox, double oy) {
  const Family& c = kFamilies[f];
  for (double nx : {2.0, 12.0}) {
    r.fill_rect(ox + nx - 1.5, oy + 7, ox + nx + 2.5, oy + 10, c.dark);
    r.fill_rect(ox + nx - 1, oy + 7.5, ox + nx + 2, oy + 9.5, c.hull);
    r.fill_rect(ox + nx - 0.5, oy + 10, ox + nx + 1.5, oy + 11.5, c.glow, 0.9);
  }
  if (f == 3) r.fill_rect(ox + 0, oy + 2, ox + 18, oy + 3, c.light);  // the hawk's wings
}

void paint_cpu(Raster& r, int f, double ox, double oy) {
  const Family& c = kFamilies[f];
  r.ellipse(ox + 9, oy + 3.5, 3.5, 2.5, c.dark);
  r.ellipse(ox + 9, oy + 3.2, 2.6, 1.8, c.glow);
  r.circle(ox + 8.2, oy + 2.6, 0.7, pal::white, 0.9);
  if (f >= 3) r.line(ox + 11, oy + 1.5, ox + 13, oy + 0.2, 0.6, c.light);  // an aerial
}

// 16x7 about (3, 3.5); the barrel points right, the way the gun turns from.
void paint_gun(Raster& r, int f, double ox, double oy) {
  const Family& c = kFamilies[f];
  r.circle(ox + 3, oy + 3.5, 2.5, c.dark);
  r.fill_rect(ox + 3, oy + 2, ox + 12, oy + 5, c.hull);
  r.fill_rect(ox + 3, oy + 2, ox + 12, oy + 3, c.light, 0.8);
  r.fill_rect(ox + 11, oy + 2.5 - (f == 5), ox + 16, oy + 4.5 + (f == 5), pal::ink);
  if (f == 4) r.fill_rect(ox + 13, oy + 1.5, ox + 14, oy + 5.5, c.glow);  // muzzle ring
}

using Painter = void (*)(Raster&, int, double, double);

void add_family_pieces(SpriteCatalog& cat, const char* prefix, int w, int h, double xo, double yo,
                       Painter paint) {
  for (int f = 1; f <= 5; ++f)
    add_painted(cat, prefix + std::to_string(f), w, h, xo, yo, 1, [paint, f](Raster& r, int) {
      paint(r, f, 0, 0);
      r.outline(pal::ink);
    });
}

// A bent plate of scrap metal with a rivet, turned one of five ways.
void paint_scrap(Raster& r, int frame, double size) {
  const double c = size / 2, k = size / 8;
  const double t = frame * 1.2566;  // a fifth of a turn
  auto px = [&](double x, double y) { return c + (x * std::cos(t) - y * std::sin(t)) * k; };
  auto py = [&](double x, double y) { return c + (x * std::sin(t) + y * std::cos(t)) * k; };
  r.polygon({px(-3, -2), py(-3, -2), px(2, -3), py(2, -3), px(3.2, 1), py(3.2, 1), px(-1, 3),
             py(-1, 3), px(-3.2, 1), py(-3.2, 1)},
            pal::steel_dark);
  r.polygon({px(-2.2, -1.4), py(-2.2, -1.4), px(1.6, -2.2), py(1.6, -2.2), px(1, 0.4), py(1, 0.4)},
            pal::steel);
  r.circle(px(1.5, 1), py(1.5, 1), 0.7 * k, pal::ink);
}

// A part's icon: the piece drawn in a 16x16 square about its centre.
void add_part_icons(SpriteCatalog& cat, const char* kind, Painter paint, double ox, double oy) {
  for (int f = 1; f <= 5; ++f)
    add_painted(cat, "drone_" + std::to_string(f) + kind, 16, 16, 8, 8, 1,
                [paint, f, ox, oy](Raster& r, int) {
                  paint(r, f, ox, oy);
                  r.outline(pal::ink);
                });
}

// The super skills' icons, 16x16: a tile in the skill's colour and a glyph of its own.
void paint_skill_icon(Raster& r, int n) {
  static constexpr Colour kTiles[] = {
      {0, 0, 0},       {250, 210, 60}, {200, 60, 60},  {90, 230, 170}, {200, 60, 52},
      {246, 196, 48},  {90, 200, 90},  {170, 176, 190}, {80, 150, 230}, {200, 40, 44},
      {196, 84, 40},   {90, 230, 170}, {104, 120, 64}, {246, 196, 48}, {200, 60, 52},
      {120, 220, 240}, {80, 120, 255}, {190, 100, 255}, {255, 80, 200}};
  const Colour c = kTiles[n];
  r.round_rect(0.5, 0.5, 15.5, 15.5, 3, mix(c, pal::ink, 0.55));
  r.round_rect(1.5, 1.5, 14.5, 14.5, 2.5, mix(c, pal::ink, 0.25));
  switch (n) {
    case 1: r.polygon({9, 2, 4, 9, 8, 9, 6, 14, 12, 6, 8, 6}, c); break;              // lightning
    case 2: r.polygon({8, 3, 13, 5, 12, 10, 8, 13, 4, 10, 3, 5}, c); break;           // shield
    case 3: r.round_rect(5, 3, 11, 13, 2, c); r.fill_rect(6, 5, 10, 6, pal::white); break;  // tank
    case 4: r.circle(8, 8, 4.5, c); r.ring(8, 8, 4.5, 1, pal::white, 0.7); break;     // cap
    case 5: r.circle(8, 8, 4.5, c); r.circle(8, 8, 2, mix(c, pal::white, 0.5)); break; // coin
    case 6: r.ring(6, 8, 5, 1.3, c); r.line(6, 3, 6, 13, 0.8, pal::white); break;     // bow
    case 7: r.line(4, 12, 12, 4, 1.8, c); r.line(4, 9, 7, 12, 1.4, c); break;         // sword
    case 8: r.ellipse(7, 8, 4.5, 2.6, c); r.polygon({11, 8, 14, 5, 14, 11}, c); break; // fish
    case 9: r.polygon({8, 2, 13, 12, 3, 12}, c); r.circle(8, 12, 2, pal::white); break; // gnome hat
    case 10: r.fill_rect(3, 7, 13, 10, c); r.circle(5, 8.5, 2.5, c); break;           // turret
    case 11: r.circle(8, 10, 3.5, c); r.polygon({8, 3, 11, 9, 5, 9}, c); break;       // drop
    default: {
      if (n <= 15) {  // the apps: a chip with pins
        r.fill_rect(4, 4, 12, 12, c);
        for (double p = 5; p < 12; p += 2.5) {
          r.fill_rect(p, 2, p + 1, 4, c);
          r.fill_rect(p, 12, p + 1, 14, c);
        }
        r.fill_rect(6, 6, 10, 10, pal::ink, 0.5);
      } else {  // the bullets
        r.round_rect(6, 3, 10, 13, 2, c);
        r.fill_rect(6, 10, 10, 13, pal::gold);
      }
    }
  }
  r.outline(pal::ink);
}

}  // namespace

void add_drone_sprites(SpriteCatalog& cat) {
  add_family_pieces(cat, "drone_body_", 18, 12, 9, 6, paint_body);
  add_family_pieces(cat, "drone_engine_", 18, 12, 9, 6, paint_engine);
  add_family_pieces(cat, "drone_cpu_", 18, 12, 9, 6, paint_cpu);
  add_family_pieces(cat, "drone_gun_", 16, 7, 3, 3.5, paint_gun);

  // The ENGINEER'S HUT: each part alone in its icon, the dark plate behind an equipped icon, the
  // scrap of the tab and the five turns of a thrown scrap.
  add_part_icons(cat, "_body_icon", paint_body, -1, 2);
  add_part_icons(cat, "_engine_icon", paint_engine, -1, 0);
  add_part_icons(cat, "_CPU_icon", paint_cpu, -1, 5);
  add_part_icons(cat, "_weapon_icon", paint_gun, 0, 4.5);
  add_painted(cat, "drone_tausta", 12, 12, 6, 6, 1, [](Raster& r, int) {
    r.round_rect(0, 0, 12, 12, 2, pal::hp_back, 0.9);
    r.round_rect(1, 1, 11, 11, 1.5, pal::steel_dark, 0.5);
  });
  add_painted(cat, "scrap_icon", 12, 12, 6, 6, 1, [](Raster& r, int) {
    paint_scrap(r, 0, 12);
    r.outline(pal::ink);
  });
  add_painted(cat, "scrap", 8, 8, 4, 4, 5, [](Raster& r, int f) {
    paint_scrap(r, f, 8);
    r.outline(pal::ink);
  });

  // The super skill screen.
  static const char* const kSkillKeys[] = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",
                                           "2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "2_7", "2_8", "2_9"};
  for (int n = 1; n <= 18; ++n)
    add_painted(cat, std::string("ssp_icon_") + kSkillKeys[n - 1], 16, 16, 8, 8, 1,
                [n](Raster& r, int) { paint_skill_icon(r, n); });
  add_painted(cat, "ssp_tab", 90, 30, 45, 15, 1, [](Raster& r, int) {
    r.round_rect(0, 0, 90, 30, 5, pal::ink);
    r.round_rect(1.5, 1.5, 88.5, 28.5, 4, Colour{70, 60, 110});
    r.fill_rect(4, 3, 86, 6, Colour{120, 110, 170}, 0.6);
  });
  for (int page = 1; page <= 2; ++page)
    add_painted(cat, "jakoviiva_menu" + std::to_string(page), 360, 6, 180, 3, 1, [page](Raster& r, int) {
      r.fill_rect(0, 2, 360, 4, Colour{120, 110, 170});
      const double x0 = page == 1 ? 75 : 195;
      r.fill_rect(x0, 0, x0 + 90, 6, pal::gold_light);
    });
  add_painted(cat, "ssp_banner", 320, 64, 160, 32, 1, [](Raster& r, int) {
    r.round_rect(0, 0, 320, 64, 8, pal::ink, 0.85);
    r.round_rect(2, 2, 318, 62, 7, Colour{52, 40, 86}, 0.9);
    r.fill_rect(10, 4, 310, 6, pal::gold, 0.6);
  });

  // The fogrim bar across the foot of the battle, 314x10 from its top-left corner.
  add_painted(cat, "fogrim_bar_tausta", 314, 10, 0, 0, 1,
              [](Raster& r, int) { r.fill_rect(0, 0, 314, 10, pal::hp_back, 0.85); });
  add_painted(cat, "fogrim_bar", 314, 10, 0, 0, 1, [](Raster& r, int) {
    r.fill_rect(0, 0, 314, 10, kFogrim);
    r.fill_rect(0, 1, 314, 3, kFogrimLight, 0.7);
  });
  add_painted(cat, "fogrim_bar_kehys", 314, 10, 0, 0, 1, [](Raster& r, int) {
    r.fill_rect(0, 0, 314, 1, pal::ink);
    r.fill_rect(0, 9, 314, 10, pal::ink);
    r.fill_rect(0, 0, 1, 10, pal::ink);
    r.fill_rect(313, 0, 314, 10, pal::ink);
    for (double x = 78.5; x < 314; x += 78.5) r.fill_rect(x, 1, x + 1, 9, pal::ink, 0.35);
  });

  add_painted(cat, "heart_icon", 10, 10, 0, 0, 1, [](Raster& r, int) {
    r.circle(3, 3.6, 2.4, pal::hp_red);
    r.circle(7, 3.6, 2.4, pal::hp_red);
    r.polygon({0.8, 4.4, 9.2, 4.4, 5, 9}, pal::hp_red);
    r.circle(2.6, 3, 0.8, pal::white, 0.7);
    r.outline(pal::ink);
  });
}

}  // namespace fv::art
