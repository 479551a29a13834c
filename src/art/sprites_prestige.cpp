// The PRESTIGE tab and the run result: the class experience bars, the big shard crystal, the
// halo behind it, the "DEFEAT!" ribbon, and the charged gnome with its box.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Class experience reads violet; what a prestige would add reads as a pale violet ahead of it.
constexpr Colour kXp{150, 90, 230};
constexpr Colour kXpLight{205, 170, 255};
constexpr Colour kXpToCome{220, 205, 250};
constexpr Colour kRibbon{150, 28, 36};
constexpr Colour kRibbonLight{205, 60, 60};
constexpr Colour kRibbonDark{86, 14, 22};
constexpr Colour kHalo{255, 236, 160};
constexpr Colour kBoxFace{36, 40, 56};
constexpr Colour kGnomeHat{200, 40, 44};
constexpr Colour kBeard{236, 236, 240};
constexpr Colour kBolt{255, 226, 60};

// A bar of the tab, 43x6: the fill with a lighter streak along its top.
void paint_fill(Raster& r, Colour c, Colour light) {
  r.fill_rect(0, 0, r.width(), r.height(), c);
  r.fill_rect(0, 1, r.width(), 2, light, 0.6);
}

void paint_frame(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, 1, pal::ink);
  r.fill_rect(0, h - 1, w, h, pal::ink);
  r.fill_rect(0, 0, 1, h, pal::ink);
  r.fill_rect(w - 1, 0, w, h, pal::ink);
}

// A faceted crystal, 16x16 about its centre.
void paint_big_shard(Raster& r) {
  r.polygon({8, 0.5, 14.5, 6, 8, 15.5, 1.5, 6}, pal::shard_dark);
  r.polygon({8, 2, 13, 6, 8, 13.5, 3, 6}, pal::shard);
  r.polygon({8, 2, 8, 13.5, 3, 6}, pal::shard_light, 0.55);
  r.polygon({3, 6, 13, 6, 8, 7.5}, pal::shard_light, 0.8);
  r.circle(5.5, 4.5, 1, pal::white, 0.9);
}

// Twelve soft rays around a glow, 48x48 about the centre; it turns, so the rays show it.
void paint_halo(Raster& r) {
  const double c = 24;
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12, b = a + kPi / 24, e = a - kPi / 24;
    r.polygon({c + std::cos(e) * 6, c + std::sin(e) * 6, c + std::cos(a) * 23,
                c + std::sin(a) * 23, c + std::cos(b) * 6, c + std::sin(b) * 6},
            kHalo, 0.45);
  }
  r.circle(c, c, 12, kHalo, 0.35);
  r.circle(c, c, 8, pal::white, 0.3);
}

// A ribbon with folded tails, 220x96 about its centre; "DEFEAT!" and the run's stage and
// experience are written over it.
void paint_banner(Raster& r) {
  const double w = r.width(), h = r.height();
  // Tails behind, cut with a notch.
  r.polygon({0, 22, 34, 22, 34, h - 4, 0, h - 4, 12, h / 2 + 9}, kRibbonDark);
  r.polygon({w, 22, w - 34, 22, w - 34, h - 4, w, h - 4, w - 12, h / 2 + 9}, kRibbonDark);
  r.polygon({22, h - 10, 34, h - 4, 34, h - 10}, pal::shadow, 0.8);
  r.polygon({w - 22, h - 10, w - 34, h - 4, w - 34, h - 10}, pal::shadow, 0.8);
  // The band.
  r.round_rect(22, 6, w - 22, h - 10, 6, pal::ink);
  r.round_rect(24, 8, w - 24, h - 12, 5, kRibbon);
  r.fill_rect(26, 10, w - 26, 20, kRibbonLight, 0.55);
  r.fill_rect(26, h - 18, w - 26, h - 14, kRibbonDark, 0.6);
  // Gold stitching along both edges.
  for (double x = 30; x < w - 30; x += 8) {
    r.fill_rect(x, 11, x + 4, 12, pal::gold, 0.9);
    r.fill_rect(x, h - 16, x + 4, h - 15, pal::gold, 0.9);
  }
}

// The charged gnome's box, 100x26 about its centre.
void paint_gnome_box(Raster& r) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 0, w, h, 5, pal::ink);
  r.round_rect(1, 1, w - 1, h - 1, 4, pal::btn_gray.rim);
  r.round_rect(2, 2, w - 2, h - 2, 3, kBoxFace);
  r.fill_rect(4, 3, w - 4, 5, pal::btn_gray.light, 0.25);
}

// A gnome with a red pointed hat and a white beard, a bolt at his side, 22x22 about the centre.
void paint_gnome(Raster& r) {
  r.polygon({5, 11, 11, 0.5, 16, 11}, kGnomeHat);
  r.polygon({11, 0.5, 13, 5, 10.5, 5}, pal::white, 0.25);
  r.fill_rect(4.5, 10, 16.5, 12, pal::gold_dark);
  r.circle(10.5, 14, 4, pal::skin);
  r.circle(10.5, 14.5, 1.3, pal::cap_light);
  r.polygon({6, 14, 15, 14, 13, 21, 10.5, 22, 8, 21}, kBeard);
  r.circle(8.5, 13, 0.8, pal::ink);
  r.circle(12.5, 13, 0.8, pal::ink);
  r.polygon({19, 5, 16, 12, 18.5, 12, 16.5, 18, 21.5, 9.5, 19, 9.5, 21, 5}, kBolt);
  r.outline(pal::ink);
}

}  // namespace

void add_prestige_sprites(SpriteCatalog& cat) {
  add_painted(cat, "XP_bar_tocome", 43, 6, 0, 0, 1,
              [](Raster& r, int) { paint_fill(r, kXpToCome, pal::white); });
  add_painted(cat, "XP_bar", 43, 6, 0, 0, 1, [](Raster& r, int) { paint_fill(r, kXp, kXpLight); });
  add_painted(cat, "XP_bar_kehys", 43, 6, 0, 0, 1, [](Raster& r, int) { paint_frame(r); });
  // Over the battle's 28x4 bar background on the overlay.
  add_painted(cat, "XP_bar_class", 28, 4, 0, 0, 1,
              [](Raster& r, int) { paint_fill(r, kXp, kXpLight); });
  add_painted(cat, "icon_shards", 16, 16, 8, 8, 1, [](Raster& r, int) { paint_big_shard(r); });
  add_painted(cat, "halo_death", 48, 48, 24, 24, 1, [](Raster& r, int) { paint_halo(r); });
  add_painted(cat, "defeat_banner", 220, 96, 110, 48, 1, [](Raster& r, int) { paint_banner(r); });
  add_painted(cat, "charged_gnome_box", 100, 26, 50, 13, 1,
              [](Raster& r, int) { paint_gnome_box(r); });
  add_painted(cat, "charged_gnome", 22, 22, 11, 11, 1, [](Raster& r, int) { paint_gnome(r); });
}

}  // namespace fv::art
