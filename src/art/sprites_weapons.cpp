// The heroes' weapons, one art per pair of weapon family (by class) and variant (by race), and
// the crates and barrels that roll along the battle's ground with their aim marker.
//
// A weapon canvas is 40x36 with its origin at (8, 24): the origin sits on the hero's body
// centre line, the hand 8 px in front of it, so a swing turns about the shoulder. Guns point
// right with their muzzle where the gun flames expect it: pistols and plasma guns 16 px right
// and 4 px down of the origin, the rifle 25 px right.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kW = 40, kH = 36;
constexpr double kOx = 8, kOy = 24;

enum class Ornament { rivet, band, spikes, notch, bone, fur, leaves, drips, gem };

// What a race's smiths make a weapon of.
struct Material {
  Colour metal, light, dark;  // blade, head or body
  Colour grip, grip_dark;     // handle, shaft or stock
  Colour accent, glow;        // trim and the light of magic parts
  Ornament ornament;
};

// Variants 1..9: steel, bronze and wood, demon obsidian, rusty iron on bone, bone, dark iron
// with fur, living wood, rot, and radiant gold.
constexpr std::array<Material, 10> kMaterials{{
    {},
    {pal::steel, {225, 230, 240}, pal::steel_dark, {110, 70, 36}, {70, 44, 24}, pal::gold, {120, 200, 255}, Ornament::rivet},
    {{196, 132, 64}, {236, 186, 120}, {122, 76, 30}, {86, 110, 50}, {50, 70, 30}, {120, 182, 80}, {160, 240, 120}, Ornament::band},
    {{70, 34, 44}, {160, 64, 64}, {30, 12, 18}, {40, 30, 36}, {20, 14, 18}, {255, 120, 30}, {255, 90, 40}, Ornament::spikes},
    {{150, 110, 90}, {196, 150, 120}, {96, 62, 48}, {220, 210, 180}, {160, 150, 120}, {180, 40, 40}, {255, 160, 80}, Ornament::notch},
    {{230, 226, 200}, {255, 252, 235}, {160, 156, 130}, {120, 120, 130}, {80, 80, 90}, {150, 230, 240}, {170, 240, 255}, Ornament::bone},
    {{80, 84, 96}, {150, 156, 170}, {40, 42, 50}, {110, 80, 56}, {70, 50, 34}, {210, 214, 224}, {200, 200, 255}, Ornament::fur},
    {{130, 96, 56}, {170, 130, 80}, {84, 58, 40}, {84, 58, 40}, {60, 40, 28}, {90, 170, 70}, {170, 240, 110}, Ornament::leaves},
    {{120, 140, 110}, {160, 180, 140}, {70, 86, 64}, {90, 80, 70}, {60, 52, 44}, {140, 220, 60}, {170, 255, 80}, Ornament::drips},
    {pal::gold, pal::gold_light, pal::gold_dark, {240, 240, 245}, {170, 170, 190}, {80, 220, 240}, {200, 250, 255}, Ornament::gem},
}};

// The race's mark at a point of the weapon.
void ornament(Raster& r, const Material& m, double x, double y) {
  switch (m.ornament) {
    case Ornament::rivet: r.circle(x, y, 1, m.accent); break;
    case Ornament::band: r.fill_rect(x - 1.5, y - 1, x + 1.5, y + 1, m.accent); break;
    case Ornament::spikes: {
      const double a[] = {x - 2, y, x - 0.5, y - 4, x + 1, y};
      const double b[] = {x, y, x + 2, y - 3, x + 3, y + 1};
      r.polygon(a, 3, m.accent);
      r.polygon(b, 3, m.accent);
      break;
    }
    case Ornament::notch: {
      const double n[] = {x - 1.5, y - 1.5, x + 1.5, y - 1.5, x, y + 1.5};
      r.polygon(n, 3, m.dark);
      r.fill_rect(x - 1.5, y + 1.5, x + 1.5, y + 2.5, m.accent);
      break;
    }
    case Ornament::bone:
      r.circle(x - 1, y, 1.3, m.light);
      r.circle(x + 1, y, 1.3, m.light);
      r.fill_rect(x - 1.2, y - 0.5, x + 1.2, y + 0.5, pal::ink, 0.5);
      break;
    case Ornament::fur: r.ellipse(x, y + 1, 2.2, 1.6, m.grip_dark); break;
    case Ornament::leaves:
      r.ellipse(x - 1.5, y, 1.8, 1, m.accent);
      r.ellipse(x + 1.2, y + 1.2, 1.6, 0.9, mix(m.accent, pal::grass_light, 0.4));
      break;
    case Ornament::drips:
      r.circle(x, y, 1.1, m.accent);
      r.fill_rect(x - 0.5, y, x + 0.5, y + 2.5, m.accent);
      r.circle(x, y + 2.7, 0.8, m.accent);
      break;
    case Ornament::gem:
      r.circle(x, y, 1.5, m.accent);
      r.circle(x - 0.4, y - 0.4, 0.6, pal::white, 0.9);
      break;
  }
}

// A pulse 0..1 over four frames, for the glowing parts.
double pulse(int frame) { return 0.5 + 0.5 * std::sin(kPi * frame / 2); }

// ---- Ranged families ---------------------------------------------------------------------------

void paint_pistol(Raster& r, const Material& m) {
  const double grip[] = {14, 28, 18, 28, 17, 34, 13, 34};
  r.polygon(grip, 4, m.grip);
  r.ring(17.5, 30.5, 1.6, 0.8, m.dark);            // trigger guard
  r.fill_rect(13, 25.5, 23.5, 29.5, m.metal);      // slide and barrel
  r.fill_rect(13, 25.5, 23.5, 26.5, m.light);
  r.fill_rect(22, 26.5, 24, 29.5, m.dark);         // muzzle at (24, 28)
  r.fill_rect(12.5, 24.5, 14, 26, m.dark);         // hammer
  ornament(r, m, 18, 28);
}

void paint_rifle(Raster& r, const Material& m) {
  const double stock[] = {3, 27, 12, 26, 12, 31, 3, 33};
  r.polygon(stock, 4, m.grip);
  r.fill_rect(12, 25.5, 26, 29.5, m.dark);         // receiver
  r.fill_rect(26, 27, 33, 29, m.metal);            // barrel, muzzle at (33, 28)
  r.fill_rect(12, 25.5, 26, 26.5, m.metal);
  r.fill_rect(18, 29.5, 21, 33.5, m.dark);         // magazine
  r.round_rect(14, 22.5, 23, 25, 1, m.metal);      // scope
  r.circle(23, 23.7, 1, m.accent);
  ornament(r, m, 7.5, 29.5);
}

void paint_techno_staff(Raster& r, const Material& m, int frame) {
  r.line(15, 35, 19.5, 9, 2, m.grip);
  r.fill_rect(16, 26, 18.5, 28, m.dark);           // grip band
  r.ring(19.5, 5.5, 4.2, 1.6, m.metal);
  r.line(19.5, 1, 19.5, -1, 1, m.dark);            // antenna
  r.line(15, 5.5, 13, 3, 1, m.dark);
  r.line(24, 5.5, 26, 3, 1, m.dark);
  ornament(r, m, 17.5, 18);
  r.outline(pal::ink);
  r.circle(19.5, 5.5, 2.6, m.glow);
  r.circle(19.5, 5.5, 1.2 + 0.8 * pulse(frame), pal::white, 0.8);
}

void paint_crystal_staff(Raster& r, const Material& m, int frame) {
  r.line(15, 35, 18, 11, 2, m.grip);
  r.fill_rect(16, 26, 18.5, 28, m.dark);
  const double claw[] = {14.5, 10, 21.5, 10, 18, 14};
  r.polygon(claw, 3, m.metal);
  ornament(r, m, 16.5, 20);
  r.outline(pal::ink);
  r.ring(18, 6, 5 + pulse(frame), 0.8, m.glow, 0.5);
  const double crystal[] = {18, 0.5, 21.5, 6, 18, 11.5, 14.5, 6};
  r.polygon(crystal, 4, m.glow);
  const double facet[] = {18, 1.5, 19.5, 6, 18, 8};
  r.polygon(facet, 3, pal::white, 0.5 + 0.4 * pulse(frame));
}

void paint_flask_launcher(Raster& r, const Material& m, int frame) {
  const double grip[] = {13, 28, 17, 28, 16, 34, 12, 34};
  r.polygon(grip, 4, m.grip);
  r.round_rect(10, 25.5, 24, 30, 1.5, m.metal);
  r.fill_rect(24, 26.5, 28.5, 29, m.dark);         // nozzle
  r.fill_rect(16, 22, 18, 25.5, m.dark);           // flask neck
  ornament(r, m, 12.5, 27.5);
  r.outline(pal::ink);
  r.circle(17, 20, 3.6, mix(m.glow, pal::white, 0.3), 0.55);  // glass
  r.ellipse(17, 21.2, 3, 2, m.glow);                           // brew
  r.circle(16 + frame % 2, 19.5 - frame * 0.6, 0.7, pal::white, 0.8);  // a bubble rising
}

void paint_plasma_gun(Raster& r, const Material& m, int frame) {
  const double grip[] = {14, 28.5, 18, 28.5, 17, 34, 13, 34};
  r.polygon(grip, 4, m.grip);
  r.round_rect(11, 24.5, 22, 30.5, 2, m.metal);
  r.fill_rect(11, 24.5, 22, 25.5, m.light);
  for (double cx : {14.0, 17.0, 20.0}) r.fill_rect(cx - 0.6, 24, cx + 0.6, 31, m.dark);  // coils
  r.fill_rect(22, 26, 24, 30, m.dark);             // emitter, muzzle at (24, 28)
  ornament(r, m, 16, 27.5);
  r.outline(pal::ink);
  r.circle(24, 28, 1.2 + 0.8 * pulse(frame), m.glow, 0.9);
}

// ---- Melee families ----------------------------------------------------------------------------

void paint_hammer(Raster& r, const Material& m) {
  r.line(15.5, 33, 19.5, 9, 2.6, m.grip);
  r.fill_rect(15.5, 25, 18.5, 28, m.grip_dark);    // leather wrap
  r.round_rect(12, 2, 27, 11, 1.5, m.metal);
  r.fill_rect(12, 2, 27, 3.5, m.light);
  r.fill_rect(18, 2, 21, 11, m.dark);              // band around the head
  ornament(r, m, 19.5, 6.5);
}

void paint_dagger(Raster& r, const Material& m) {
  r.fill_rect(11, 25.5, 16, 28.5, m.grip);         // handle, in the fist
  r.circle(10.5, 27, 1.6, m.dark);                 // pommel
  r.fill_rect(16, 23.5, 17.5, 30.5, m.dark);       // guard
  const double blade[] = {17.5, 25.3, 31, 27, 17.5, 28.7};
  r.polygon(blade, 3, m.metal);
  r.line(17.5, 26.3, 29, 27, 0.7, m.light);
  ornament(r, m, 13.5, 27);
}

void paint_katana(Raster& r, const Material& m) {
  r.line(15.2, 33, 17, 24, 2.2, m.grip);
  for (double t : {0.25, 0.55, 0.85}) r.circle(15.2 + 1.8 * t, 33 - 9 * t, 0.6, m.grip_dark);
  r.ellipse(17.2, 23, 2.6, 1, m.dark);             // tsuba
  const double blade[] = {16.4, 22.2, 18.2, 22.2, 22.8, 5, 23.5, 0.5, 20.8, 4.5};
  r.polygon(blade, 5, m.metal);
  r.line(18, 21.5, 22.8, 2.5, 0.6, m.light);       // the edge
  ornament(r, m, 16.2, 29);
}

void paint_totem(Raster& r, const Material& m, int frame) {
  r.line(15, 35, 18, 6, 2.2, m.grip);
  r.round_rect(14.5, 1, 21.5, 9, 2, m.metal);      // the mask
  r.fill_rect(15.5, 7, 20.5, 8, m.dark);
  r.line(21, 8, 25, 15, 1.2, m.accent);            // feathers on a cord
  r.line(20, 9, 22, 17, 1.2, mix(m.accent, pal::white, 0.3));
  ornament(r, m, 16.8, 16);
  r.outline(pal::ink);
  const double a = 0.5 + 0.5 * pulse(frame);
  r.circle(16.6, 4.5, 1, m.glow, a);                // eyes
  r.circle(19.4, 4.5, 1, m.glow, a);
}

void paint_star_scepter(Raster& r, const Material& m, int frame) {
  r.line(15, 34, 18.5, 11, 1.8, m.metal);
  r.fill_rect(15.5, 26, 18, 28, m.grip);
  ornament(r, m, 17, 19);
  r.outline(pal::ink);
  double star[20];
  for (int i = 0; i < 10; ++i) {
    const double rad = i % 2 ? 2.2 : 5.2, ang = -kPi / 2 + i * kPi / 5;
    star[2 * i] = 19 + rad * std::cos(ang), star[2 * i + 1] = 6 + rad * std::sin(ang);
  }
  r.polygon(star, 10, m.glow);
  r.circle(19, 6, 1.4, pal::white, 0.9);
  const double ang = kPi * frame / 2;  // a spark circles the star
  r.circle(19 + 7 * std::cos(ang), 6 + 7 * std::sin(ang), 0.9, m.glow, 0.9);
}

void paint_toxic_mace(Raster& r, const Material& m, int frame) {
  r.line(15.5, 33, 19.5, 11, 2.2, m.grip);
  r.fill_rect(15.5, 25, 18.5, 28, m.grip_dark);
  for (int i = 0; i < 8; ++i) {
    const double ang = i * kPi / 4, cx = 19.5, cy = 7;
    const double s[] = {cx + 4 * std::cos(ang - 0.35), cy + 4 * std::sin(ang - 0.35),
                        cx + 7.5 * std::cos(ang), cy + 7.5 * std::sin(ang),
                        cx + 4 * std::cos(ang + 0.35), cy + 4 * std::sin(ang + 0.35)};
    r.polygon(s, 3, m.dark);
  }
  r.circle(19.5, 7, 5, m.metal);
  r.circle(18, 5.5, 1.6, m.light, 0.7);
  ornament(r, m, 17.5, 19);
  r.outline(pal::ink);
  const Colour goo{130, 230, 60};
  r.circle(21, 9, 1.6, goo, 0.9);
  r.circle(21.5, 11 + frame * 0.8, 0.8, goo, 0.9);  // a drop running down
}

struct Family {
  int number;
  int frames;
  void (*paint)(Raster&, const Material&, int frame);
};

template <void (*F)(Raster&, const Material&)>
void still(Raster& r, const Material& m, int) {
  F(r, m);
  r.outline(pal::ink);
}

constexpr std::array<Family, 12> kFamilies{{
    {1, 1, still<paint_pistol>},
    {2, 1, still<paint_rifle>},
    {3, 4, paint_techno_staff},
    {4, 4, paint_crystal_staff},
    {5, 4, paint_flask_launcher},
    {6, 4, paint_plasma_gun},
    {1001, 1, still<paint_hammer>},
    {1002, 1, still<paint_dagger>},
    {1003, 1, still<paint_katana>},
    {1004, 4, paint_totem},
    {1005, 4, paint_star_scepter},
    {1006, 4, paint_toxic_mace},
}};

// ---- Crates and barrels ------------------------------------------------------------------------

struct Wood {
  Colour face, light, dark, trim;
};
constexpr Wood kPlainWood{{166, 118, 70}, {200, 156, 100}, {110, 74, 44}, {90, 60, 38}};
constexpr Wood kGoldWood{pal::gold, pal::gold_light, pal::gold_dark, {150, 96, 16}};

// 16x16, feet at the bottom centre: planks and a cross brace.
void paint_crate(Raster& r, const Wood& w, bool shine) {
  r.fill_rect(1, 2, 15, 16, w.face);
  for (double y : {6.0, 10.5}) r.fill_rect(1, y, 15, y + 0.8, w.dark);
  r.line(2.5, 3.5, 13.5, 14.5, 1.8, w.trim);
  r.line(13.5, 3.5, 2.5, 14.5, 1.8, w.trim);
  r.fill_rect(1, 2, 15, 3.5, w.trim);
  r.fill_rect(1, 14.5, 15, 16, w.trim);
  r.fill_rect(1, 2, 2.5, 16, w.trim);
  r.fill_rect(13.5, 2, 15, 16, w.trim);
  r.fill_rect(3, 4, 6, 5, w.light, 0.8);
  if (shine) {
    r.circle(11.5, 5.5, 1.2, pal::white, 0.9);
    r.line(11.5, 3.5, 11.5, 7.5, 0.5, pal::white, 0.8);
    r.line(9.5, 5.5, 13.5, 5.5, 0.5, pal::white, 0.8);
  }
  r.outline(pal::ink);
}

// 16x16 barrel with two hoops; a caps barrel is red and wears a bottle cap.
void paint_barrel(Raster& r, Colour face, Colour light, Colour dark, bool cap) {
  r.ellipse(8, 9, 6.5, 7, face);
  r.fill_rect(2, 3, 14, 15, face);
  r.ellipse(8, 2.8, 6, 1.6, light);
  for (double y : {5.0, 12.0}) r.fill_rect(1.5, y, 14.5, y + 1.2, pal::steel_dark);
  r.fill_rect(4, 4, 5.2, 14, light, 0.6);
  r.fill_rect(10.5, 4, 11.3, 14, dark, 0.6);
  if (cap) {
    r.circle(8, 8.8, 2.6, pal::cap_dark);
    r.circle(8, 8.8, 1.9, pal::cap_light);
  }
  r.outline(pal::ink);
}

void paint_aim(Raster& r) {
  // 16x16 crosshair about its centre.
  const Colour red{230, 40, 40};
  r.ring(8, 8, 6, 1.4, red);
  r.ring(8, 8, 2.5, 0.9, red);
  for (const auto& s : std::array<std::array<double, 4>, 4>{{{8, 0, 8, 4}, {8, 12, 8, 16}, {0, 8, 4, 8}, {12, 8, 16, 8}}})
    r.line(s[0], s[1], s[2], s[3], 1.2, red);
}

}  // namespace

void add_weapon_sprites(SpriteCatalog& cat) {
  for (const Family& f : kFamilies)
    for (int v = 1; v <= 9; ++v) {
      const std::string name = "ase_" + std::to_string(f.number) + "_" + std::to_string(v);
      const Material& m = kMaterials[v];
      add_painted(cat, name, kW, kH, kOx, kOy, f.frames,
                  [paint = f.paint, &m](Raster& r, int frame) { paint(r, m, frame); });
    }
  add_painted(cat, "env_crate", 16, 16, 8, 16, 1, [](Raster& r, int) { paint_crate(r, kPlainWood, false); });
  add_painted(cat, "env_crate_gold", 16, 16, 8, 16, 1, [](Raster& r, int) { paint_crate(r, kGoldWood, true); });
  add_painted(cat, "env_barrel", 16, 16, 8, 16, 1, [](Raster& r, int) {
    paint_barrel(r, {150, 100, 58}, {190, 140, 90}, {100, 64, 36}, false);
  });
  add_painted(cat, "env_barrel_caps", 16, 16, 8, 16, 1,
              [](Raster& r, int) { paint_barrel(r, pal::cap, pal::cap_light, pal::cap_dark, true); });
  add_painted(cat, "aim", 16, 16, 8, 8, 1, [](Raster& r, int) { paint_aim(r); });
}

}  // namespace fv::art
