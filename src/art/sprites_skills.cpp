// The skill tree: a round badge per node kind with its sign, the centre, the locked and bought
// covers, the pulsing selection ring and the banner behind the free points.
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

// Paints skill-tree icons as layers of flat shapes, where later shapes cover earlier ones, and
// adds them to the sprite catalogue by name. A node icon is a round badge in the node's own face
// colour with one sign drawn over it, both picked from a single table. The locked and bought
// covers share the icons' 32x32 size and centre origin, so they line up when laid on top. The
// selection marker is the one animated sprite here.
constexpr double kPi = std::numbers::pi;
constexpr double kC = 16;  // centre of a 32x32 icon

constexpr Colour kBadgeRim{58, 44, 30};
constexpr Colour kBlade{220, 226, 236};
constexpr Colour kHeart{214, 48, 56};
constexpr Colour kStar{255, 214, 70};
constexpr Colour kBook{150, 90, 230};
constexpr Colour kShield{90, 170, 230};
constexpr Colour kCrown{255, 200, 40};
constexpr Colour kSpeed{120, 230, 140};
constexpr Colour kLocked{12, 12, 18};
constexpr Colour kBought{255, 210, 60};
constexpr Colour kMarker{255, 255, 140};

void badge(Raster& r, Colour face) {
  // Nested discs leave bands: radius 15.5 under 14 shows 1.5 pixels of ink, and 14 under 12 shows
  // 2 of rim.
  r.circle(kC, kC, 15.5, pal::ink);
  r.circle(kC, kC, 14, kBadgeRim);
  r.circle(kC, kC, 12, face);
  // The highlight's centre lies 5 from the badge's, so its far edge reaches 10 and stays inside
  // the face.
  r.circle(kC - 3, kC - 4, 5, pal::white, 0.15);
}

void sword(Raster& r) {
  r.polygon({9, 23, 21, 9, 23, 9, 23, 11, 11, 25}, kBlade);
  r.line(8, 18, 14, 24, 2.5, pal::gold_dark);
  r.line(7, 25, 10, 22, 3, pal::trunk);
}
void coin(Raster& r) {
  r.circle(kC, kC, 7.5, pal::gold_dark);
  r.circle(kC, kC, 6.5, pal::gold);
  r.fill_rect(15, 12, 17, 20, pal::gold_dark);
}
void heart(Raster& r) {
  r.circle(12.5, 13.5, 4, kHeart);
  r.circle(19.5, 13.5, 4, kHeart);
  r.polygon({8.6, 15, 23.4, 15, 16, 24}, kHeart);
}
void star(Raster& r, Colour c, double outer, double inner) {
  double xy[20];
  for (int i = 0; i < 10; ++i) {
    // Starts straight up, since y grows downwards, and steps 36 degrees, even corners on the outer
    // radius. With radii 8 and 3.5, corner 0 is (16, 8) and corner 1 about (18.1, 13.2).
    const double a = -kPi / 2 + kPi * i / 5, rr = i % 2 ? inner : outer;
    xy[2 * i] = kC + std::cos(a) * rr, xy[2 * i + 1] = kC + std::sin(a) * rr;
  }
  r.polygon(xy, 10, c);
}
void book(Raster& r) {
  r.fill_rect(9, 10, 23, 23, kBook);
  r.fill_rect(10, 11, 15.5, 22, pal::white, 0.8);
  r.fill_rect(16.5, 11, 22, 22, pal::white, 0.8);
  r.fill_rect(15.5, 10, 16.5, 23, pal::ink);
}
void crystal(Raster& r) {
  r.polygon({16, 7, 23, 14, 16, 25, 9, 14}, pal::shard_dark);
  r.polygon({16, 9, 21, 14, 16, 22, 11, 14}, pal::shard);
  r.polygon({11, 14, 21, 14, 16, 16}, pal::shard_light, 0.8);
}
void shield(Raster& r) {
  r.polygon({9, 9, 23, 9, 23, 16, 16, 25, 9, 16}, kShield);
  r.polygon({16, 9, 23, 9, 23, 16, 16, 25}, pal::white, 0.25);
}
void crown(Raster& r) {
  r.polygon({8, 21, 8, 11, 12, 15, 16, 8, 20, 15, 24, 11, 24, 21}, kCrown);
  r.circle(16, 17, 1.8, pal::cap);
}
void chevrons(Raster& r) {
  // The 7 pixel shift leaves a 2 pixel gap: the first tip is at x 19, the second notch at 21.
  for (double dx : {0.0, 7.0}) r.polygon({8 + dx, 9, 13 + dx, 9, 19 + dx, 16, 13 + dx, 23, 8 + dx, 23, 14 + dx, 16}, kSpeed);
}

}  // namespace

void add_skill_sprites(SpriteCatalog& cat) {
  struct Kind {
    const char* name;
    Colour face;
    // A plain function pointer, so a lambda used here must capture nothing.
    void (*sign)(Raster&);
  };
  // Static, so the painters' captured references to its rows stay valid after this function
  // returns.
  static const Kind kinds[] = {
      {"skill_dmg", {150, 50, 44}, sword},     {"skill_gold", {96, 70, 30}, coin},
      {"skill_hp", {80, 40, 48}, heart},       {"skill_crit", {120, 60, 20}, [](Raster& r) { star(r, kStar, 8, 3.5); }},
      {"skill_xp", {60, 40, 96}, book},        {"skill_fogrim", {30, 70, 100}, crystal},
      {"skill_dodge", {40, 70, 90}, shield},   {"skill_ultimate", {120, 30, 110}, crown},
      {"skill_speed", {30, 90, 50}, chevrons},
  };
  for (const Kind& k : kinds)
    add_painted(cat, k.name, 32, 32, 16, 16, 1, [&k](Raster& r, int) {
      badge(r, k.face);
      k.sign(r);
    });
  add_painted(cat, "skill_centre", 32, 32, 16, 16, 1, [](Raster& r, int) {
    badge(r, {70, 60, 50});
    star(r, pal::white, 9, 4);
    r.circle(kC, kC, 2.5, pal::gold);
  });
  // The covers lie over a whole icon: darkened with a padlock, or ringed in gold with a tick.
  add_painted(cat, "skill_icon_locked", 32, 32, 16, 16, 1, [](Raster& r, int) {
    r.circle(kC, kC, 15.5, kLocked, 0.62);
    r.ring(kC, 14, 3.5, 1.6, pal::steel);
    // The body hides the ring's lower part, leaving the upper arc as the shackle.
    r.fill_rect(11, 15, 21, 23, pal::steel);
    r.fill_rect(15, 17, 17, 21, pal::steel_dark);
  });
  add_painted(cat, "skill_icon_bought", 32, 32, 16, 16, 1, [](Raster& r, int) {
    r.ring(kC, kC, 14.5, 2.2, kBought);
    r.circle(24, 24, 6, pal::ink);
    r.circle(24, 24, 5, {60, 170, 70});
    r.line(21, 24, 23.5, 26.5, 1.6, pal::white);
    r.line(23.5, 26.5, 27, 21.5, 1.6, pal::white);
  });
  // Eight frames of a ring that swells and fades around the selected icon.
  add_painted(cat, "skill_marker", 44, 44, 22, 22, 8, [](Raster& r, int f) {
    // Half a sine wave: 0 at frame 0, 1 at frame 4, and back to 0 at what would be frame 8, so the
    // loop closes smoothly. The gold ring's radius goes from 17.5 to 20.5 while its opacity drops
    // from 0.95 to 0.55.
    const double s = std::sin(kPi * f / 8);
    r.ring(22, 22, 17.5 + 3 * s, 2.5, kMarker, 0.95 - 0.4 * s);
    r.ring(22, 22, 19.5 + 3 * s, 1, pal::ink, 0.5);
  });
  add_painted(cat, "skill_banner", 220, 30, 110, 0, 1, [](Raster& r, int) {
    r.round_rect(0, 0, 220, 30, 8, pal::ink);
    r.round_rect(2, 2, 218, 28, 7, {70, 46, 120});
    r.fill_rect(6, 4, 214, 9, pal::white, 0.12);
  });
}

}  // namespace fv::art
