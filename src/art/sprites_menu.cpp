// The bottom menu and the training camp: the panel, the tab buttons, the exit door, the fallen
// hero's grave, stat icons, badges, the blacksmith's anvil, the racial perk pictures and the
// level-up flash.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

// Paints the bottom menu's pictures procedurally and registers them in a sprite catalog.
// add_menu_sprites gives add_painted a name, a size, an origin, a frame count and a painter, and
// the painter draws on the Raster it is handed. The painters share no changing state: they build
// on the small star, heart and sword helpers and on the colours below. Shapes are layered from
// back to front, so the order of the drawing calls is part of each picture.
constexpr double kPi = std::numbers::pi;

// The panel's wood and its trim.
constexpr Colour kWood{58, 44, 36};
// Serves three jobs in paint_panel: the lower end of the gradient, the plank seams and the inset,
// so a change here shifts them together.
constexpr Colour kWoodDark{36, 27, 24};
constexpr Colour kTrim{150, 112, 60};
constexpr Colour kTrimLight{214, 170, 96};
// Also the paint that cuts the cog's hole and opens the question mark, and the base mixed into the
// anvil and perk backgrounds.
constexpr Colour kTabFace{44, 50, 66};
constexpr Colour kTabChosen{92, 78, 46};

// Vertices alternate between the outer and inner radius, starting straight up at -90 degrees. With
// 5 points there are 10 vertices, 36 degrees apart. The buffer holds 16 vertices, so points must
// not exceed 8; the calls here use 4 to 6.
void star(Raster& r, double cx, double cy, double outer, double inner, int points, Colour c,
          double a = 1) {
  std::array<double, 32> xy{};
  for (int i = 0; i < points * 2 && i < 16; ++i) {
    double rad = i % 2 ? inner : outer;
    double ang = -kPi / 2 + kPi * i / points;
    xy[2 * i] = cx + std::cos(ang) * rad;
    xy[2 * i + 1] = cy + std::sin(ang) * rad;
  }
  r.polygon(xy.data(), points * 2, c, a);
}

// Two overlapping lobes sit on a downward triangle, all scaled by s. The triangle's half width,
// 1.02 s, nearly matches the lobes' reach of 1.05 s, so the sides join without a visible step.
void heart(Raster& r, double cx, double cy, double s, Colour c) {
  r.circle(cx - s * 0.5, cy - s * 0.2, s * 0.55, c);
  r.circle(cx + s * 0.5, cy - s * 0.2, s * 0.55, c);
  r.polygon({cx - s * 1.02, cy, cx + s * 1.02, cy, cx, cy + s * 1.1}, c);
}

// The first end is the hilt and the second the tip. They must differ, because the crossguard's
// direction is divided by the distance between them.
void sword(Raster& r, double x1, double y1, double x2, double y2, double w) {
  r.line(x1, y1, x2, y2, w, pal::steel);
  // The guard sits a quarter of the way along. For (2, 10) to (10, 2) that is (4, 8), and with w =
  // 1.8 it reaches about 2 units each way on both axes.
  double mx = x1 + (x2 - x1) * 0.25, my = y1 + (y2 - y1) * 0.25;
  double nx = -(y2 - y1), ny = x2 - x1, n = std::hypot(nx, ny);
  nx /= n, ny /= n;
  r.line(mx - nx * w * 1.6, my - ny * w * 1.6, mx + nx * w * 1.6, my + ny * w * 1.6, w * 0.9,
         pal::gold_dark);
  // Drawn last, so the grip covers the first quarter of the blade and the middle of the guard.
  r.line(x1, y1, mx, my, w * 0.9, pal::trunk);
}

void paint_panel(Raster& r) {
  const double w = r.width(), h = r.height();
  for (int y = 0; y < r.height(); ++y) {
    // The gradient reaches the dark wood at row 380, and the clamp holds it there for the last 50
    // rows of the 430-row panel.
    Colour c = mix(kWood, kWoodDark, std::min(1.0, y / 380.0));
    for (int x = 0; x < r.width(); ++x) {
      // Integer division gives six neighbouring pixels the same noise value, which turns the grain
      // into short horizontal streaks.
      double grain = noise(x / 6, y, 19);
      r.blend(x, y, grain < 0.15 ? mix(c, kWoodDark, 0.35) : c);
    }
  }
  // Planks, a trim along the top and a darker inset behind the page.
  for (int i = 1; i < 8; ++i) r.fill_rect(0, i * 54.0, w, i * 54.0 + 1, kWoodDark, 0.6);
  // Partly transparent and painted after the seams, so the planks still show faintly through the
  // inset.
  r.round_rect(4, 20, w - 4, h - 2, 6, kWoodDark, 0.55);
  r.fill_rect(0, 0, w, 3, kTrimLight);
  r.fill_rect(0, 3, w, 5, kTrim);
  r.fill_rect(0, 5, w, 6, pal::ink);
}

// The symbols of the eight tabs, drawn on a 45x42 button face.
void tab_symbol(Raster& r, int tab) {
  // A little above the middle of the 42-high face; the symbols are placed relative to this point.
  const double cx = 22.5, cy = 20;
  switch (tab) {
    case 1:  // training camp: crossed swords
      sword(r, cx - 10, cy + 10, cx + 10, cy - 10, 3);
      sword(r, cx + 10, cy + 10, cx - 10, cy - 10, 3);
      break;
    case 2:  // engineer's hut: a cog
      for (int i = 0; i < 8; ++i) {
        double a = 2 * kPi * i / 8;
        // The spokes reach 12 units and the hub drawn next covers 9.5, so the last 2.5 units
        // remain as teeth.
        r.line(cx, cy, cx + std::cos(a) * 12, cy + std::sin(a) * 12, 5, pal::steel_dark);
      }
      r.circle(cx, cy, 9.5, pal::steel);
      r.circle(cx, cy, 4, kTabFace);
      break;
    case 3:  // the shelter: a hut
      r.polygon({cx - 14, cy - 1, cx, cy - 13, cx + 14, cy - 1}, pal::cap);
      r.fill_rect(cx - 10, cy - 1, cx + 10, cy + 12, pal::trunk);
      r.fill_rect(cx - 3, cy + 4, cx + 3, cy + 12, pal::ink);
      break;
    case 4:  // artifacts: a gem on a chain
      r.ring(cx, cy - 6, 7, 1.5, pal::gold);
      r.polygon({cx, cy - 2, cx + 9, cy + 4, cx, cy + 14, cx - 9, cy + 4}, pal::shard_dark);
      r.polygon({cx, cy, cx + 6, cy + 4, cx, cy + 11, cx - 6, cy + 4}, pal::shard);
      break;
    case 6:  // marketplace: a coin purse
      r.ellipse(cx, cy + 4, 12, 10, pal::trunk);
      r.ellipse(cx, cy - 8, 6, 3, mix(pal::trunk, pal::ink, 0.3));
      r.circle(cx + 6, cy + 6, 5, pal::gold);
      r.circle(cx + 6, cy + 6, 3, pal::gold_light, 0.6);
      break;
    case 7:  // prestige (and the first coming-soon tab): a star
      star(r, cx, cy + 1, 14, 6, 5, pal::gold);
      star(r, cx, cy + 1, 8, 3.4, 5, pal::gold_light, 0.7);
      break;
    // Of the registered tabs, number 8 lands here.
    default:  // coming soon: a question mark
      r.ring(cx, cy - 4, 7, 3.2, pal::steel);
      // Paints over the ring's lower left quarter to leave an open hook, so it has to follow the
      // ring.
      r.fill_rect(cx - 10, cy - 4, cx, cy + 3, kTabFace);
      r.line(cx + 1, cy + 3, cx, cy + 7, 3.2, pal::steel);
      r.circle(cx, cy + 12, 2.2, pal::steel);
      break;
  }
}

void paint_tab(Raster& r, int tab, bool chosen, int frame) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, pal::ink);
  r.round_rect(1, 1, w - 1, h - 1, 4, chosen ? kTabChosen : kTabFace);
  // A faint gloss on the upper half, laid down before the symbol so that it does not pale it.
  r.round_rect(3, 2, w - 3, h / 2, 3, pal::white, chosen ? 0.18 : 0.08);
  if (chosen) r.fill_rect(1, 1, w - 1, 3, kTrimLight);
  tab_symbol(r, tab);
  if (frame == 1) r.round_rect(1, 1, w - 1, h - 1, 4, pal::white, 0.12);  // the flicker
}

void paint_exit(Raster& r) {
  r.round_rect(0, 0, 24, 24, 5, pal::cap_dark);
  r.round_rect(1, 1, 23, 23, 4, pal::cap);
  r.line(7, 7, 17, 17, 3, pal::white);
  r.line(17, 7, 7, 17, 3, pal::white);
  r.outline(pal::ink);
}

// 12x12 like the race icons it stands in for: a gravestone on a dark disc.
void paint_fallen(Raster& r) {
  r.circle(6, 6, 6, pal::ink);
  r.circle(6, 6, 5.3, pal::steel_dark);
  r.round_rect(3.5, 2.5, 8.5, 10.5, 2.4, pal::steel);
  r.fill_rect(5.6, 3.8, 6.4, 8.2, pal::steel_dark);
  r.fill_rect(4.4, 5, 7.6, 5.8, pal::steel_dark);
  // The grass overlaps the stone's foot, which ends at 10.5, so the stone looks set in the ground.
  r.fill_rect(2, 9.6, 10, 10.6, pal::grass);
}

// Stat icons, 12x12, top-left origin.
void paint_stat_icon(Raster& r, int which) {
  switch (which) {
    case 0: heart(r, 6, 5.5, 4.2, pal::hp_red); break;
    case 1: sword(r, 2, 10, 10, 2, 1.8); break;
    case 2:  // crit chance: a target
      r.circle(6, 6, 5.5, pal::cap);
      r.circle(6, 6, 3.7, pal::white);
      r.circle(6, 6, 2, pal::cap);
      break;
    case 3: star(r, 6, 6.5, 6, 2.6, 4, pal::gold); break;  // crit damage: a burst
    case 4:                                                  // parry: a shield
      r.polygon({1.5, 1.5, 10.5, 1.5, 10.5, 6, 6, 11, 1.5, 6}, pal::steel);
      r.line(6, 2, 6, 9.5, 1.2, pal::steel_dark);
      break;
    case 5:  // dodge: a wing of motion lines
      r.line(2, 3, 10, 3, 1.4, pal::shard);
      r.line(1, 6, 11, 6, 1.4, pal::shard);
      r.line(3, 9, 9, 9, 1.4, pal::shard);
      break;
    default:  // attack speed: an hourglass
      r.polygon({2, 1, 10, 1, 6, 6}, pal::gold);
      r.polygon({2, 11, 10, 11, 6, 6}, pal::gold_dark);
      break;
  }
  r.outline(pal::ink);
}

void paint_badge(Raster& r) {
  r.circle(9, 9, 9, pal::ink);
  r.circle(9, 9, 8, pal::gold_dark);
  r.circle(9, 9, 6.5, pal::tunic_dark);
}

void paint_anvil(Raster& r) {
  r.round_rect(0, 0, 32, 32, 6, pal::ink);
  r.round_rect(1, 1, 31, 31, 5, mix(kTabFace, pal::cap_dark, 0.25));
  r.polygon({4, 15, 26, 15, 29, 12, 22, 19, 10, 19}, pal::steel_dark);  // horn and face
  r.fill_rect(8, 12, 26, 17, pal::steel);
  r.fill_rect(12, 17, 20, 24, pal::steel_dark);
  r.fill_rect(8, 24, 24, 28, pal::steel);
  r.line(18, 10, 26, 3, 2.2, pal::trunk);  // hammer
  r.fill_rect(22, 2, 29, 6, pal::steel);
  r.circle(9, 9, 1.2, pal::gold_light);  // sparks
  r.circle(6, 6, 0.9, pal::gold);
}

// Racial perk pictures, 16x16: 0 an empty socket, 1..16 one emblem per race's perk.
void paint_perk(Raster& r, int perk) {
  r.round_rect(0, 0, 16, 16, 4, pal::ink);
  // The empty socket keeps the frame but gets a darker face and no emblem.
  if (perk == 0) {
    r.round_rect(1, 1, 15, 15, 3, mix(kTabFace, pal::ink, 0.4));
    return;
  }
  r.round_rect(1, 1, 15, 15, 3, mix(kTabFace, pal::tunic, 0.4));
  switch (perk) {
    case 1: r.circle(8, 7, 4, pal::gold_light); r.fill_rect(6, 11, 10, 14, pal::steel); break;
    case 2: star(r, 8, 8, 6.5, 2.5, 6, pal::cap_light); break;
    case 3: r.circle(8, 8, 5, pal::gold); r.circle(7, 7, 2, pal::gold_light); break;
    case 4: r.ellipse(8, 8, 6, 3.5, pal::white); r.circle(8, 8, 2.2, pal::shard_dark); break;
    case 5: r.circle(8, 9, 5, pal::enemy_body); r.fill_rect(4, 3, 12, 6, pal::enemy_dark); break;
    case 6: r.ellipse(8, 9, 4, 5, pal::tree_light); r.circle(8, 4, 2.5, pal::tree_light); break;
    case 7: heart(r, 8, 7, 4.5, pal::grass_light); break;
    case 8: r.ring(8, 8, 4.5, 2, pal::steel); r.circle(8, 8, 1.5, pal::steel); break;
    case 9: r.circle(8, 8, 5, Colour{120, 150, 60}); r.circle(6, 6, 1.5, pal::ink); break;
    case 10: r.line(4, 12, 12, 4, 2.5, pal::white); r.circle(4, 12, 2, pal::white); break;
    case 11: for (int i = 0; i < 3; ++i) r.line(4 + i * 3, 3, 6 + i * 3, 13, 1.4, pal::white); break;
    case 12: r.line(4, 13, 12, 3, 3, pal::trunk); r.fill_rect(9, 2, 14, 7, pal::steel); break;
    case 13: r.circle(8, 8, 5, pal::shard); r.circle(8, 8, 2.5, pal::shard_light); break;
    case 14: r.ellipse(8, 8, 5, 6, pal::white, 0.6); r.circle(6, 7, 1, pal::ink); break;
    case 15: r.polygon({3, 12, 3, 5, 6, 8, 8, 3, 10, 8, 13, 5, 13, 12}, pal::gold); break;
    // Perk 16 is drawn here, as would be a number outside 0..16.
    default: star(r, 8, 8, 6.5, 2.8, 4, Colour{90, 220, 90}); break;
  }
}

// 32x32 over eight frames: a golden ring widening and fading, with rising sparks.
void paint_flash(Raster& r, int frame) {
  // Runs from 0 on the first frame to 1 on the eighth, so the divisor must stay one less than the
  // registered frame count.
  const double t = frame / 7.0;
  const double fade = 1 - t * 0.85;
  r.circle(16, 16, 4 + 10 * t, pal::gold_light, 0.35 * fade);
  r.ring(16, 16, 4 + 11 * t, 2.2, pal::gold, fade);
  for (int i = 0; i < 6; ++i) {
    double a = 2 * kPi * i / 6 + t;
    // Sparks move out from 6 to 15 units while turning by t radians and lifting by up to 3. On the
    // last frame spark 0 is near (24.1, 25.6) with opacity 0.15.
    double d = 6 + 9 * t;
    star(r, 16 + std::cos(a) * d, 16 + std::sin(a) * d - 3 * t, 2.6, 1, 4, pal::white, fade);
  }
}

}  // namespace

void add_menu_sprites(SpriteCatalog& cat) {
  add_painted(cat, "menu_tausta", 360, 430, 0, 0, 1, [](Raster& r, int) { paint_panel(r); });
  // There is no tab 5, so no sprite is registered for it. The lambdas capture the number by value,
  // which keeps each painter independent of the loop variable.
  for (int tab : {1, 2, 3, 4, 6, 7, 8}) {
    const std::string n = "menu_" + std::to_string(tab);
    add_painted(cat, n, 45, 42, 0, 0, 2, [tab](Raster& r, int f) { paint_tab(r, tab, false, f); });
    add_painted(cat, n + "_active", 45, 42, 0, 0, 2,
                [tab](Raster& r, int f) { paint_tab(r, tab, true, f); });
  }
  add_painted(cat, "exit_button", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_exit(r); });

  add_painted(cat, "icon_fallen", 12, 12, 6, 6, 1, [](Raster& r, int) { paint_fallen(r); });

  // The order must match the cases in paint_stat_icon. A new entry needs a case there and a larger
  // loop bound below.
  const char* stats[] = {"icon_stat_hp",    "icon_stat_dmg",   "icon_stat_crit", "icon_stat_critdmg",
                         "icon_stat_parry", "icon_stat_dodge", "icon_stat_speed"};
  for (int i = 0; i < 7; ++i)
    add_painted(cat, stats[i], 12, 12, 0, 0, 1, [i](Raster& r, int) { paint_stat_icon(r, i); });
  add_painted(cat, "icon_lvl", 18, 18, 9, 9, 1, [](Raster& r, int) { paint_badge(r); });
  add_painted(cat, "smith_icon", 32, 32, 16, 16, 1, [](Raster& r, int) { paint_anvil(r); });
  // Seventeen pictures, counting the empty socket at 0, with the same size and origin as the party
  // screen's "_p" attribute icons.
  for (int perk = 0; perk <= 16; ++perk)
    add_painted(cat, "party_perk_" + std::to_string(perk), 16, 16, 10, 8, 1,
                [perk](Raster& r, int) { paint_perk(r, perk); });
  // paint_flash already takes a raster and a frame, so it needs no lambda.
  add_painted(cat, "levelup_effect", 32, 32, 16, 16, 8, paint_flash);
}

}  // namespace fv::art
