// The battle screen: heroes, the placeholder enemy, coins and the five background layers.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprite_names.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kTile = 360;

// Skin and tunic per race, so the sixteen hero arts tell apart at a glance.
constexpr std::array<Colour, kHeroRaces> kSkins{{
    {236, 188, 150}, {120, 170, 70},  {220, 170, 130}, {245, 215, 190}, {90, 140, 70},  {150, 180, 60},
    {110, 140, 160}, {240, 190, 160}, {140, 160, 120}, {230, 226, 200}, {130, 96, 66},  {200, 160, 110},
    {120, 90, 60},   {200, 220, 240}, {200, 60, 50},   {250, 220, 120},
}};
constexpr std::array<Colour, 6> kTunics{{
    {60, 90, 180}, {170, 50, 50}, {60, 140, 70}, {130, 70, 170}, {200, 140, 40}, {60, 60, 70},
}};

void paint_hero(Raster& r, int frame, Colour skin, Colour tunic) {
  // 24x28, feet at the bottom centre. Walking: legs swing, body bobs by a pixel.
  double bob = (frame % 2) ? 1 : 0;
  double swing = std::array<double, 4>{-3, 0, 3, 0}[frame % 4];
  Colour dark = mix(tunic, pal::ink, 0.45);
  r.line(11, 20, 11 + swing, 27, 3, pal::trunk);                     // back leg
  r.line(13, 20, 13 - swing, 27, 3, mix(pal::trunk, pal::ink, 0.3));  // front leg
  r.round_rect(7, 12 + bob, 17, 22 + bob, 2.5, tunic);                // body
  r.fill_rect(7, 18 + bob, 17, 19.5 + bob, dark);                     // belt
  r.circle(12, 8 + bob, 5, skin);                                     // head
  r.ellipse(12, 5 + bob, 5.2, 3, pal::hair);                          // hair
  r.fill_rect(13, 7.5 + bob, 14.5, 9 + bob, pal::ink);                // eye, facing right
  r.line(16, 14 + bob, 20, 17 + bob - swing * 0.3, 2.5, skin);        // arm forward
  r.outline(pal::ink);
}

struct EnemyColours {
  Colour body, light, dark;
};
constexpr EnemyColours kEnemyPlain{pal::enemy_body, pal::enemy_light, pal::enemy_dark};

void paint_enemy(Raster& r, int frame, const EnemyColours& c = kEnemyPlain) {
  // 28x28 club-wielding brute, feet at the bottom centre, facing left (towards the heroes).
  double squash = std::array<double, 4>{0, 1, 2, 1}[frame % 4];
  r.ellipse(14, 18 + squash / 2, 10 + squash / 2, 9 - squash / 2, c.body);
  r.ellipse(11, 14 + squash, 5, 3, c.light, 0.7);
  r.fill_rect(8, 25, 12, 28, c.dark);  // feet
  r.fill_rect(16, 25, 20, 28, c.dark);
  r.circle(9, 15 + squash, 2.4, pal::white);  // eyes
  r.circle(15, 15 + squash, 2.4, pal::white);
  r.circle(8.4, 15.4 + squash, 1.1, pal::ink);
  r.circle(14.4, 15.4 + squash, 1.1, pal::ink);
  r.line(9, 21 + squash, 15, 21 + squash, 1.2, c.dark);  // mouth
  r.line(22, 20, 25, 4 + squash, 3.2, pal::trunk);  // club
  r.circle(25, 5 + squash, 3, pal::trunk);
  r.outline(pal::ink);
}

void paint_coin_frame(Raster& r, int frame) {
  // 8x8 spinning coin: the face narrows and widens over six frames.
  double rx = 3.8 * std::max(0.2, std::fabs(std::cos(kPi * frame / 6)));
  r.ellipse(4, 4, rx, 3.8, pal::gold_dark);
  r.ellipse(4, 4, std::max(0.6, rx - 0.9), 2.9, pal::gold);
  r.ellipse(4 - rx * 0.3, 2.8, std::max(0.4, rx * 0.3), 1, pal::gold_light, 0.9);
}

// Periodic heights: a sum of sines with whole periods across the tile, so the edges meet.
double ridge(double x, double base, std::initializer_list<std::array<double, 3>> waves) {
  double y = base;
  for (const auto& w : waves) y += w[1] * std::sin(2 * kPi * w[0] * x / kTile + w[2]);
  return y;
}

void paint_hills(Raster& r, Colour body, Colour top, double base,
                 std::initializer_list<std::array<double, 3>> waves) {
  for (int x = 0; x < r.width(); ++x) {
    double surface = ridge(x + 0.5, base, waves);
    for (int y = 0; y < r.height(); ++y) {
      double cover = std::clamp(y + 1 - surface, 0.0, 1.0);
      if (cover <= 0) continue;
      Colour c = y - surface < 3 ? top : mix(body, pal::ink, (y - surface) / (r.height() * 4.0));
      r.blend(x, y, c, cover);
    }
  }
}

// Draws a shape at x and at its copies one tile left and right, so it wraps across the edge.
template <class F>
void wrapped(double x, F draw) {
  for (double dx : {-kTile, 0, kTile}) draw(x + dx);
}

void paint_sky(Raster& r) {
  for (int y = 0; y < r.height(); ++y) {
    Colour c = mix(pal::sky_top, pal::sky_low, static_cast<double>(y) / (r.height() - 1));
    for (int x = 0; x < r.width(); ++x) r.blend(x, y, c);
  }
  const std::array<std::array<double, 3>, 4> clouds{{{40, 60, 1}, {150, 40, 0.8}, {250, 90, 1.2}, {330, 30, 0.7}}};
  for (const auto& c : clouds)
    wrapped(c[0], [&](double x) {
      double s = c[2];
      r.ellipse(x, c[1], 26 * s, 9 * s, pal::cloud, 0.9);
      r.circle(x - 10 * s, c[1] - 5 * s, 10 * s, pal::cloud, 0.9);
      r.circle(x + 8 * s, c[1] - 7 * s, 12 * s, pal::cloud, 0.9);
    });
}

void paint_trees(Raster& r) {
  for (int i = 0; i < 9; ++i) {
    double x = i * 40 + 12 * std::sin(i * 1.7);
    double h = 40 + 14 * std::sin(i * 2.3);
    double ground = r.height();
    wrapped(x, [&](double tx) {
      r.fill_rect(tx - 2.5, ground - 22, tx + 2.5, ground, pal::trunk);
      Colour leaf = i % 2 ? pal::tree_dark : pal::tree_light;
      r.circle(tx, ground - h, 13, leaf);
      r.circle(tx - 9, ground - h + 10, 10, leaf);
      r.circle(tx + 9, ground - h + 10, 10, leaf);
      r.circle(tx - 4, ground - h - 5, 5, mix(leaf, pal::grass_light, 0.5), 0.8);
    });
  }
}

void paint_ground(Raster& r) {
  int w = r.width(), h = r.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Colour c;
      if (y < 14) c = y < 3 ? pal::grass_light : pal::grass;
      else c = mix(pal::dirt, pal::dirt_dark, static_cast<double>(y) / h);
      if (y >= 14 && noise(x, y, 7) < 0.06) c = pal::dirt_dark;
      if (y < 14 && noise(x, y, 3) < 0.08) c = pal::grass_light;
      r.blend(x, y, c);
    }
  // Grass tufts and pebbles, wrapped across the tile edge.
  for (int i = 0; i < 24; ++i) {
    double x = i * 15 + 5 * noise(i, 0, 11);
    wrapped(x, [&](double tx) {
      r.line(tx, 2, tx - 2, -3, 1.2, pal::grass_light);
      r.line(tx + 2, 2, tx + 3, -2, 1.2, pal::grass);
    });
  }
  for (int i = 0; i < 12; ++i) {
    double x = i * 30 + 20 * noise(i, 1, 5), y = 30 + (h - 40) * noise(i, 2, 5);
    wrapped(x, [&](double tx) { r.ellipse(tx, y, 3, 2, pal::steel_dark, 0.8); });
  }
}

// One look per enemy family, by the damage kind the band resists: chemical (areas 1..10)
// slimy greens, physical (11..20) bone and steel, magic (21..30) reds; each family a shade.
EnemyColours family_colours(int band, int member) {
  static constexpr std::array<Colour, 3> kBase{{{96, 160, 70}, {150, 150, 160}, {170, 60, 50}}};
  Colour body = mix(kBase[band], pal::ink, 0.12 * member);
  return {body, mix(body, pal::white, 0.35), mix(body, pal::ink, 0.45)};
}

// Wave pips of the top bar: ten dots, those up to the current wave lit; 5 and 10 (the bosses)
// larger and red.
void paint_waves(Raster& r, int frame) {
  for (int i = 0; i < 10; ++i) {
    const bool boss = i == 4 || i == 9, lit = i <= frame;
    const double cx = 4 + i * 8, rad = boss ? 3.4 : 2.6;
    Colour on = boss ? Colour{230, 60, 50} : pal::gold;
    r.circle(cx, 5, rad + 0.8, pal::ink);
    r.circle(cx, 5, rad, lit ? on : Colour{70, 66, 78});
  }
}

// The resist icons: a shield (physical), a star (magic), a flask (chemical).
void paint_shield(Raster& r) {
  const double xy[] = {1, 1, 11, 1, 11, 6, 6, 11, 1, 6};
  r.polygon(xy, 5, pal::steel);
  r.line(6, 2, 6, 9, 1.2, pal::steel_dark);
  r.outline(pal::ink);
}

void paint_star(Raster& r) {
  double xy[20];
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rad = i % 2 ? 2.4 : 5.4;
    xy[2 * i] = 6 + rad * std::cos(a), xy[2 * i + 1] = 6.3 + rad * std::sin(a);
  }
  r.polygon(xy, 10, Colour{170, 90, 230});
  r.outline(pal::ink);
}

void paint_flask(Raster& r) {
  r.fill_rect(4.5, 1, 7.5, 5, pal::steel);
  r.circle(6, 8, 3.6, Colour{90, 200, 80});
  r.circle(5, 7, 1, pal::white, 0.7);
  r.outline(pal::ink);
}

}  // namespace

void add_battle_sprites(SpriteCatalog& cat) {
  for (int race = 1; race <= kHeroRaces; ++race) {
    std::string name = race == 1 ? std::string(kHero) : std::string(kHero) + std::to_string(race);
    Colour skin = kSkins[race - 1], tunic = kTunics[(race - 1) % kTunics.size()];
    SpriteInfo info{24, 28, 12, 28, 4, 6, 2, 18, 28};
    add_painted_box(cat, name, info,
                    [skin, tunic](Raster& r, int f) { paint_hero(r, f, skin, tunic); });
  }
  add_painted_box(cat, "enemy", SpriteInfo{28, 28, 14, 28, 4, 3, 3, 25, 28},
                  [](Raster& r, int f) { paint_enemy(r, f); });
  add_painted(cat, "coin", 8, 8, 4, 4, 6, paint_coin_frame);

  add_painted(cat, "bg_sky", kTile, kBattleLayers[0].height, 0, 0, 1,
              [](Raster& r, int) { paint_sky(r); });
  add_painted(cat, "bg_hills_far", kTile, kBattleLayers[1].height, 0, 0, 1, [](Raster& r, int) {
    paint_hills(r, pal::hill_far, mix(pal::hill_far, pal::sky_low, 0.4), 50,
                {{{1, 18, 0.3}}, {{3, 9, 1.1}}, {{7, 3, 2.0}}});
  });
  add_painted(cat, "bg_hills_near", kTile, kBattleLayers[2].height, 0, 0, 1, [](Raster& r, int) {
    paint_hills(r, pal::hill_near, mix(pal::hill_near, pal::grass_light, 0.4), 55,
                {{{2, 16, 2.1}}, {{5, 7, 0.4}}, {{9, 2, 1.3}}});
  });
  add_painted(cat, "bg_trees", kTile, kBattleLayers[3].height, 0, 0, 1,
              [](Raster& r, int) { paint_trees(r); });
  add_painted(cat, "bg_ground", kTile, kBattleLayers[4].height, 0, 0, 1,
              [](Raster& r, int) { paint_ground(r); });

  // The battle screen's own pieces.
  for (int band = 0; band < 3; ++band)
    for (int member = 0; member < 4; ++member) {
      const std::string name = "enemy" + std::to_string(band * 10 + member + 1);
      const EnemyColours c = family_colours(band, member);
      add_painted_box(cat, name, SpriteInfo{28, 28, 14, 28, 4, 3, 3, 25, 28},
                      [c](Raster& r, int f) { paint_enemy(r, f, c); });
    }
  add_painted(cat, "screen_tint", 360, 640, 0, 0, 1, [](Raster& r, int) {
    // A faint darkening towards the edges.
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x) {
        const double dx = (x - 180) / 180.0, dy = (y - 320) / 320.0;
        const double v = std::clamp(dx * dx + dy * dy - 0.6, 0.0, 1.0);
        if (v > 0) r.blend(x, y, pal::shadow, 0.22 * v);
      }
  });
  add_painted(cat, "waves", 80, 10, 40, 5, 10, paint_waves);
  add_painted(cat, "HB_bosstimer", 28, 4, 0, 0, 1, [](Raster& r, int) {
    r.fill_rect(0, 0, 28, 4, Colour{240, 170, 40});
    r.fill_rect(0, 0, 28, 1.2, Colour{255, 220, 120});
  });
  add_painted(cat, "speed_icon", 10, 10, 0, 0, 1, [](Raster& r, int) {
    const double a[] = {1, 1, 5, 5, 1, 9}, b[] = {5, 1, 9, 5, 5, 9};
    r.polygon(a, 3, pal::white);
    r.polygon(b, 3, pal::white);
    r.outline(pal::ink);
  });
  add_painted(cat, "phys_armor", 12, 12, 0, 0, 1, [](Raster& r, int) { paint_shield(r); });
  add_painted(cat, "magic_armor", 12, 12, 0, 0, 1, [](Raster& r, int) { paint_star(r); });
  add_painted(cat, "path_armor", 12, 12, 0, 0, 1, [](Raster& r, int) { paint_flask(r); });
}

}  // namespace fv::art
