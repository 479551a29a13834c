// The ARTIFACTS tab: open and locked slots, the selection frame, the six rarity frames, the 180
// artifact icons (thirty shapes in six finishes), the turning rarity background of the reveal
// and the vendor who greets a player with no artifact.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Rarity 1..6: common grey, uncommon green, rare blue, epic purple, legendary orange, mythic red.
constexpr std::array<Colour, 7> kRarity{{{0, 0, 0},
                                         {205, 205, 210},
                                         {70, 190, 70},
                                         {70, 120, 255},
                                         {175, 80, 225},
                                         {255, 160, 64},
                                         {240, 45, 45}}};
// The finish of an item's metal part by rarity: iron, bronze, mithril, violet steel, gold,
// crimson.
constexpr std::array<Colour, 7> kFinish{{{0, 0, 0},
                                         {168, 172, 182},
                                         {196, 132, 72},
                                         {150, 205, 235},
                                         {190, 140, 240},
                                         {250, 204, 70},
                                         {240, 90, 80}}};
constexpr Colour kWoodC{132, 90, 52};
constexpr Colour kLeather{126, 82, 50};
constexpr Colour kSlotFace{34, 30, 40};
constexpr Colour kSlotRim{96, 84, 64};

// Three tones of one metal: the main surface, its highlight and its shaded parts.
struct Finish {
  Colour face, light, dark;
};
// Rarity indexes the table unchecked and must be 1..6 for a real finish; entry 0 is only a filler
// that lets rarities count from 1.
Finish finish(int rarity) {
  const Colour c = kFinish[rarity];
  return {c, mix(c, pal::white, 0.45), mix(c, pal::ink, 0.45)};
}

// Nested rounded rectangles, each covering the middle of the last, leave a 1 px ink edge and a 2
// px rim. The order matters, because a larger one drawn later would hide the face.
void paint_slot(Raster& r, bool locked) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 0, w, h, 5, pal::ink);
  r.round_rect(1, 1, w - 1, h - 1, 4, kSlotRim);
  r.round_rect(3, 3, w - 3, h - 3, 3, locked ? mix(kSlotFace, pal::ink, 0.5) : kSlotFace);
  r.fill_rect(4, 4, w - 4, 6, pal::white, 0.08);
  if (!locked) return;
  // A padlock.
  const double cx = w / 2, cy = h / 2 + 3;
  // The shackle goes first so that the lock body covers its lower part. On a 30x30 slot the ring
  // is centred at y 13 and the body starts at y 15.
  r.ring(cx, cy - 5, 4.5, 1.8, pal::steel_dark);
  r.round_rect(cx - 6, cy - 3, cx + 6, cy + 6, 1.5, pal::steel);
  r.circle(cx, cy + 1, 1.4, pal::ink);
  r.fill_rect(cx - 0.5, cy + 1, cx + 0.5, cy + 4, pal::ink);
}

// A bright frame that sits around the selected slot; its middle stays clear.
void paint_selection(Raster& r) {
  const double w = r.width(), h = r.height();
  // Three nested one-pixel frames, the middle one lighter. At 34x34 they leave 28 px clear, so
  // around a 30x30 slot on the same centre they cover just its outer ink pixel.
  for (double t : {0.0, 1.0, 2.0}) {
    const Colour c = t == 1 ? pal::gold_light : pal::gold;
    r.fill_rect(t, t, w - t, t + 1, c);
    r.fill_rect(t, h - t - 1, w - t, h - t, c);
    r.fill_rect(t, t, t + 1, h - t, c);
    r.fill_rect(w - t - 1, t, w - t, h - t, c);
  }
}

// A rarity frame, 10x10 about its centre: drawn three times its size behind an icon.
void paint_rarity_frame(Raster& r, int rarity) {
  const Colour c = kRarity[rarity];
  // The sizes are fixed numbers, not taken from the raster, so the sprite must be registered as
  // 10x10.
  r.round_rect(0, 0, 10, 10, 2, mix(c, pal::ink, 0.4));
  r.round_rect(0.6, 0.6, 9.4, 9.4, 1.6, c);
  // At 0.9 coverage a little of the bright layer below still tints the dark middle.
  r.round_rect(1.4, 1.4, 8.6, 8.6, 1.2, mix(c, pal::shadow, 0.7), 0.9);
  r.fill_rect(1.6, 1.6, 8.4, 2.6, mix(c, pal::white, 0.4), 0.35);
}

// ---- The thirty shapes, each on 16x16 about (8, 8). ------------------------------------------

// A five-pointed star, as on the spell book's cover.
void star_of(Raster& r, double cx, double cy, Colour c) {
  std::array<double, 20> xy{};
  for (int i = 0; i < 10; ++i) {
    // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart. The first
    // angle is -90 degrees, which points up because y grows downwards.
    const double rad = i % 2 ? 1.4 : 3.4, a = -kPi / 2 + kPi * i / 5;
    xy[2 * i] = cx + std::cos(a) * rad;
    xy[2 * i + 1] = cy + std::sin(a) * rad;
  }
  r.polygon(xy.data(), 10, c);
}

// The highlight runs along the same axis at 35% of the width, so a blade of 2.4 gets a streak of
// 0.84.
void blade(Raster& r, double x1, double y1, double x2, double y2, double w, const Finish& f) {
  r.line(x1, y1, x2, y2, w, f.face);
  r.line(x1, y1, x2, y2, w * 0.35, f.light, 0.8);
}
void grip(Raster& r, double x1, double y1, double x2, double y2, Colour c = kLeather) {
  r.line(x1, y1, x2, y2, 2, c);
}

// The guard crosses at (6, 10), where the blade starts, and is drawn after it to hide the blunt
// end.
void dagger(Raster& r, const Finish& f) {
  blade(r, 6, 10, 13, 3, 2.4, f);
  r.line(4.5, 8.5, 7.5, 11.5, 1.5, pal::gold_dark);
  grip(r, 3, 13, 6, 10);
}
// Built like the dagger, with the guard centred on the blade's start at (5, 11) and a longer
// blade.
void sword_shape(Raster& r, const Finish& f) {
  blade(r, 5, 11, 14, 2, 2.4, f);
  r.line(3, 9, 7, 13, 1.6, pal::gold_dark);
  grip(r, 2, 14, 5, 11);
}
// The shaft comes first so that the head covers its upper end; the hammer, maul and staff rely on
// the same order.
void axe(Raster& r, const Finish& f) {
  r.line(3, 14, 11, 3, 1.8, kWoodC);
  r.polygon({9, 2, 15, 4, 14, 10, 10, 7}, f.face);
  r.polygon({14, 4, 15, 4, 14, 10}, f.light, 0.8);
}
void hammer(Raster& r, const Finish& f) {
  r.line(4, 14, 10, 6, 2, kWoodC);
  r.polygon({6, 3, 12, 1, 15, 7, 9, 9}, f.face);
  r.polygon({12, 1, 15, 7, 14, 7.5, 11, 1.5}, f.light, 0.7);
}
// Two straight strokes meet at (9, 6), the outer one flatter, which reads as a curved blade. Only
// the outer stroke carries the highlight.
void katana(Raster& r, const Finish& f) {
  r.line(5, 12, 9, 6, 1.8, f.face);
  r.line(9, 6, 15, 1.5, 1.5, f.face);
  r.line(9, 6, 15, 1.5, 0.5, f.light);
  r.circle(5, 12, 1.6, pal::gold_dark);
  grip(r, 1.5, 15, 4.5, 12.5, pal::ink);
}
void cleaver(Raster& r, const Finish& f) {
  r.polygon({6, 2, 14, 2, 14, 10, 6, 10}, f.face);
  r.fill_rect(6, 2, 14, 3.5, f.light, 0.8);
  r.circle(12, 4.5, 0.9, pal::ink);
  grip(r, 2, 13, 6, 8, kWoodC);
}
void maul(Raster& r, const Finish& f) {
  r.line(3, 15, 10, 6, 2, kWoodC);
  r.round_rect(6, 0.5, 15.5, 8, 2, f.face);
  r.fill_rect(7, 1.5, 15, 3, f.light, 0.6);
}
void staff(Raster& r, const Finish& f) {
  r.line(4, 15, 11, 4, 1.8, kWoodC);
  r.circle(12, 3, 2.8, f.face);
  r.circle(11.3, 2.3, 1, f.light);
}
void wand(Raster& r, const Finish& f) {
  r.line(4, 13, 11, 5, 1.5, kWoodC);
  for (int i = 0; i < 5; ++i) {
    // Five spokes 72 degrees apart, the first pointing up. The light circle drawn afterwards
    // covers the point where they meet.
    const double a = -kPi / 2 + 2 * kPi * i / 5;
    r.line(12, 4, 12 + std::cos(a) * 3.5, 4 + std::sin(a) * 3.5, 1.2, f.face);
  }
  r.circle(12, 4, 1.3, f.light);
}
void knuckles(Raster& r, const Finish& f) {
  r.round_rect(2, 5, 14, 9, 2, f.face);
  // Finger holes at x 3.8, 6.6, 9.4 and 12.2; with a radius of 1.4 the last one still ends inside
  // the bar.
  for (int i = 0; i < 4; ++i) r.ring(3.8 + i * 2.8, 7, 1.4, 0.6, f.dark);
  r.round_rect(4, 9, 12, 12, 1.5, f.dark);
}

// barrel is a length measured from x 2, so 8 puts the muzzle at x 10 and the revolver's 10 puts it
// at x 12.
void pistol(Raster& r, const Finish& f, double barrel) {
  r.fill_rect(2, 5, 2 + barrel, 8, f.face);
  r.fill_rect(2, 5, 2 + barrel, 6, f.light, 0.7);
  r.polygon({3, 8, 7, 8, 6, 14, 2, 14}, kWoodC);
  r.ring(8, 9.5, 1.3, 0.6, f.dark);
}
// Shared body of the plain long gun, shotgun and rifle. stock_drop lowers the rear bottom corner
// of the stock: 0 leaves it at y 9, 2 moves it to y 11. A change here alters all three.
void long_gun(Raster& r, const Finish& f, double stock_drop) {
  r.fill_rect(4, 6, 15.5, 8, f.face);
  r.fill_rect(4, 6, 15.5, 6.8, f.light, 0.7);
  r.polygon({0.5, 7, 6, 6, 6, 10, 1, 9 + stock_drop}, kWoodC);
  r.fill_rect(7, 8, 9, 11, f.dark);
}
void revolver(Raster& r, const Finish& f) {
  pistol(r, f, 10);
  // The cylinder lies over the barrel, so it has to follow the pistol call.
  r.circle(6.5, 6.5, 2.2, f.dark);
  r.circle(6.5, 6.5, 1, f.light);
}
void shotgun(Raster& r, const Finish& f) {
  long_gun(r, f, 2);
  r.fill_rect(5, 8, 14, 9.5, f.dark);
}
void smg(Raster& r, const Finish& f) {
  r.fill_rect(3, 5, 14, 8.5, f.face);
  r.fill_rect(3, 5, 14, 6, f.light, 0.7);
  r.fill_rect(8, 8.5, 10, 14, f.dark);
  r.polygon({3, 8, 6, 8, 5, 12, 2.5, 12}, pal::ink);
}
void rifle(Raster& r, const Finish& f) {
  long_gun(r, f, 1);
  r.fill_rect(7, 3.5, 12, 5.5, pal::ink);
  r.circle(12, 4.5, 1, f.light);
}
void spell_book(Raster& r, const Finish& f) {
  r.round_rect(2.5, 2, 13.5, 14.5, 1.5, f.dark);
  r.round_rect(3.5, 2.5, 13, 13.5, 1, f.face);
  r.fill_rect(3.5, 12, 13, 13.5, pal::cloud);
  star_of(r, 8.25, 7.5, f.light);
}
void flask(Raster& r, const Finish& f) {
  r.fill_rect(6.5, 1.5, 9.5, 5, pal::cloud, 0.8);
  r.circle(8, 10.5, 5, pal::cloud, 0.85);
  // The contents sit half a pixel lower than the glass, leaving a rim of 1.5 px at the top and 0.5
  // px at the bottom.
  r.circle(8, 11, 4, f.face);
  r.circle(6.5, 9.5, 1.2, f.light);
  r.fill_rect(6, 0.5, 10, 2, kWoodC);
}
// Rarity colours the body, while glow colours the muzzle and the coil. The two ray gun ids differ
// only in glow.
void ray_gun(Raster& r, const Finish& f, Colour glow) {
  r.round_rect(2, 4.5, 11, 9, 2, f.face);
  r.fill_rect(11, 5.5, 15, 8, f.dark);
  r.circle(15, 6.75, 1.4, glow);
  r.polygon({3, 8.5, 7, 8.5, 6, 14, 3, 14}, f.dark);
  r.ring(6.5, 6.75, 1.5, 0.7, glow);
}
void armor(Raster& r, const Finish& f) {
  // The points mirror about x 8 (3 with 13, 1 with 15), so move them in pairs to keep the armour
  // symmetrical.
  r.polygon({3, 3, 6, 1.5, 8, 3, 10, 1.5, 13, 3, 15, 6, 12.5, 7, 12.5, 15, 3.5, 15, 3.5, 7, 1, 6},
            f.face);
  r.line(8, 3, 8, 14.5, 0.8, f.dark);
  r.fill_rect(4.5, 8, 11.5, 9, f.light, 0.6);
}
void gloves(Raster& r, const Finish& f) {
  for (int side = 0; side < 2; ++side) {
    const double ox = side ? 8 : 0.5;
    r.round_rect(ox + 1, 5, ox + 7, 13, 2, f.face);
    // Each finger is 1.6 px wide on a 2 px step, which leaves narrow gaps; the lower ends reach
    // into the palm at y 5 to join it.
    for (int i = 0; i < 3; ++i) r.round_rect(ox + 1 + i * 2, 2, ox + 2.6 + i * 2, 6, 0.8, f.face);
    r.fill_rect(ox + 1, 11, ox + 7, 13, f.dark);
  }
}
void boots(Raster& r, const Finish& f) {
  r.polygon({3, 1.5, 8, 1.5, 8, 10, 14.5, 11, 14.5, 14.5, 3, 14.5}, f.face);
  r.fill_rect(3, 13, 14.5, 14.5, f.dark);
  r.fill_rect(3, 1.5, 8, 3.5, f.light, 0.7);
}
void belt(Raster& r, const Finish& f) {
  r.fill_rect(0.5, 6, 15.5, 10, kLeather);
  r.fill_rect(0.5, 6, 15.5, 7, mix(kLeather, pal::white, 0.3));
  r.round_rect(5.5, 4.5, 10.5, 11.5, 1, f.face);
  // Painting the buckle's middle in plain leather makes it look like an opening.
  r.round_rect(7, 6, 9, 10, 0.5, kLeather);
}
void helmet(Raster& r, const Finish& f) {
  r.ellipse(8, 8, 6.5, 6, f.face);
  // The sides at 1.5 and 14.5 match the dome's widest points (8 plus or minus 6.5), so the two
  // shapes join without a step.
  r.fill_rect(1.5, 8, 14.5, 14, f.face);
  r.fill_rect(4, 8, 12, 10, pal::ink);
  r.fill_rect(7.3, 10, 8.7, 14, f.dark);
  r.ellipse(6, 4.5, 2, 1.2, f.light, 0.7);
}
void leggings(Raster& r, const Finish& f) {
  // The point at (8, 6) is the notch that parts the legs.
  r.polygon({3, 1.5, 13, 1.5, 14, 15, 9.5, 15, 8, 6, 6.5, 15, 2, 15}, f.face);
  r.fill_rect(3, 1.5, 13, 3.5, f.dark);
}
void bracers(Raster& r, const Finish& f) {
  for (int side = 0; side < 2; ++side) {
    const double ox = side ? 8.5 : 1.5;
    r.round_rect(ox, 2, ox + 6, 14, 2, f.face);
    r.fill_rect(ox, 5, ox + 6, 6, f.dark);
    r.fill_rect(ox, 10, ox + 6, 11, f.dark);
    r.fill_rect(ox + 1, 2.5, ox + 2, 13.5, f.light, 0.6);
  }
}
// The band stays gold at every rarity; only the stone takes the finish. The earring does the same.
void ring_shape(Raster& r, const Finish& f) {
  r.ring(8, 10, 4.5, 1.8, pal::gold);
  r.polygon({8, 1, 11, 4, 8, 7, 5, 4}, f.face);
  r.polygon({8, 1, 8, 7, 5, 4}, f.light, 0.7);
}
void amulet(Raster& r, const Finish& f) {
  // The chain's circle rises above y 0, and blend ignores the part outside the image.
  r.ring(8, 5, 5.5, 0.8, pal::gold_dark);
  r.polygon({8, 6, 12, 10, 8, 15, 4, 10}, f.face);
  r.polygon({8, 6, 8, 15, 4, 10}, f.light, 0.6);
}
void earring(Raster& r, const Finish& f) {
  r.ring(8, 3.5, 2.2, 0.8, pal::gold);
  r.line(8, 5.5, 8, 8, 0.8, pal::gold);
  r.circle(8, 11.5, 3.5, f.face);
  r.circle(7, 10.5, 1.2, f.light);
}

// The id is family * 1000 + number, as composed in add_artifact_sprites. An id with no case paints
// no shape, yet still gets the glints for its rarity.
void paint_icon(Raster& r, int id, int rarity) {
  const Finish f = finish(rarity);
  switch (id) {
    case 1: dagger(r, f); break;
    case 2: sword_shape(r, f); break;
    case 3: axe(r, f); break;
    case 4: hammer(r, f); break;
    case 5: katana(r, f); break;
    case 6: cleaver(r, f); break;
    case 7: maul(r, f); break;
    case 8: staff(r, f); break;
    case 9: wand(r, f); break;
    case 10: knuckles(r, f); break;
    case 1001: pistol(r, f, 8); break;
    case 1002: long_gun(r, f, 0); break;
    case 1003: revolver(r, f); break;
    case 1004: shotgun(r, f); break;
    case 1005: smg(r, f); break;
    case 1006: rifle(r, f); break;
    case 1007: spell_book(r, f); break;
    case 1008: flask(r, f); break;
    case 1009: ray_gun(r, f, pal::shard); break;
    case 1010: ray_gun(r, f, Colour{110, 230, 90}); break;
    case 2001: armor(r, f); break;
    case 2002: gloves(r, f); break;
    case 2003: boots(r, f); break;
    case 2004: belt(r, f); break;
    case 2005: helmet(r, f); break;
    case 2006: leggings(r, f); break;
    case 2007: bracers(r, f); break;
    case 2008: ring_shape(r, f); break;
    case 2009: amulet(r, f); break;
    case 2010: earring(r, f); break;
    default: break;
  }
  // The outline must follow every part of the shape, as it traces what is covered by then. The
  // glints come after it so that they get no ink edge.
  r.outline(pal::ink);
  // From RARE up a glint, from LEGENDARY up a second one.
  if (rarity >= 3) r.circle(13.5, 2.5, 1.1, pal::white, 0.9);
  if (rarity >= 5) r.circle(2.5, 13.5, 0.9, pal::white, 0.8);
}

// Soft rays in the rarity's colour around a glow, 24x24 about the centre; it turns behind the
// revealed artifact.
void paint_rarity_burst(Raster& r, int rarity) {
  const Colour c = kRarity[rarity];
  const double cx = 12;
  // Higher rarities get denser rays: 10 at rarity 1, 20 at rarity 6.
  const int rays = 8 + 2 * rarity;
  for (int i = 0; i < rays; ++i) {
    // w is half a ray's angle at its base and a quarter of the spacing, so gaps are as wide as the
    // rays there. With 10 rays the spacing is 36 degrees and w is 9.
    const double a = 2 * kPi * i / rays, w = kPi / rays * 0.5;
    // Each ray is a triangle with its base 2 px from the centre and its tip at 11.8, just inside
    // the 24x24 image. cx serves for both axes because the image is square.
    r.polygon({cx + std::cos(a - w) * 2, cx + std::sin(a - w) * 2, cx + std::cos(a) * 11.8,
                cx + std::sin(a) * 11.8, cx + std::cos(a + w) * 2, cx + std::sin(a + w) * 2},
              c, 0.9);
  }
  // Drawn over the rays, the translucent glow softens their inner parts and hides the small hole
  // between the bases.
  r.circle(cx, cx, 7, c, 0.6);
  r.circle(cx, cx, 4.5, mix(c, pal::white, 0.6), 0.7);
}

// The vendor: a hooded trader behind a little counter, 64x80, origin at the top centre.
void paint_vendor(Raster& r) {
  constexpr Colour kCloak{70, 52, 96}, kCloakDark{44, 32, 64};
  r.polygon({32, 6, 50, 30, 54, 66, 10, 66, 14, 30}, kCloak);
  r.ellipse(32, 24, 11, 13, kCloakDark);
  r.ellipse(32, 26, 7, 8, pal::skin);
  r.circle(29, 25, 1.2, pal::ink);
  r.circle(35, 25, 1.2, pal::ink);
  r.polygon({26, 30, 38, 30, 35, 40, 32, 42, 29, 40}, pal::cloud);
  // The counter follows the figure and covers the hem of the cloak, which reaches down to y 66.
  r.round_rect(2, 60, 62, 79, 3, kWoodC);
  r.fill_rect(2, 60, 62, 63, mix(kWoodC, pal::white, 0.3));
  // Wares on the counter.
  r.circle(14, 56, 4, kRarity[3]);
  // The lowest point is y 60, the counter's top edge, so the gem appears to stand on it; the round
  // wares end there too.
  r.polygon({28, 52, 32, 46, 36, 52, 32, 60}, kRarity[5]);
  r.circle(48, 56, 4, kRarity[2]);
  r.outline(pal::ink);
}

}  // namespace

// Registers one sprite per look, with each origin at the image centre except the vendor's. The
// lambdas copy their loop values, because a stored painter can run after the loop has moved on.
void add_artifact_sprites(SpriteCatalog& cat) {
  add_painted(cat, "arti_slot_open", 30, 30, 15, 15, 1,
              [](Raster& r, int) { paint_slot(r, false); });
  add_painted(cat, "arti_slot_locked", 30, 30, 15, 15, 1,
              [](Raster& r, int) { paint_slot(r, true); });
  add_painted(cat, "arti_slot_kehys", 34, 34, 17, 17, 1,
              [](Raster& r, int) { paint_selection(r); });
  // Starts at 1 to skip the filler entry of the colour tables.
  for (int k = 1; k <= 6; ++k)
    add_painted(cat, "arti_slot_rarity" + std::to_string(k), 10, 10, 5, 5, 1,
                [k](Raster& r, int) { paint_rarity_frame(r, k); });
  for (int family = 0; family < 3; ++family)
    for (int n = 1; n <= 10; ++n)
      for (int k = 1; k <= 6; ++k) {
        // Family 1, number 10 gives id 1010, and with rarity 3 the name "arti_1010_3". The ids
        // must match the cases in paint_icon.
        const int id = family * 1000 + n;
        add_painted(cat, "arti_" + std::to_string(id) + "_" + std::to_string(k), 16, 16, 8, 8, 1,
                    [id, k](Raster& r, int) { paint_icon(r, id, k); });
      }
  // One sprite holds all six rarities as frames, so a caller picks frame rarity - 1; the frames
  // are not an animation.
  add_painted(cat, "big_arti_tausta", 24, 24, 12, 12, 6,
              [](Raster& r, int frame) { paint_rarity_burst(r, frame + 1); });
  add_painted(cat, "arti_vendor", 64, 80, 32, 0, 1, [](Raster& r, int) { paint_vendor(r); });
}

}  // namespace fv::art
