// The marketplace: the vendor icons of the tab, the daily rewards and the loyalty heart, the
// racial chests, the rune stones and the rune token, the cap fountain with its bottles and
// conveyor, and the V.I.P room's banner, arrows and backdrop.
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprite_names.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr Colour kWood{132, 84, 44};
constexpr Colour kWoodDark{82, 50, 26};
constexpr Colour kHeart{220, 50, 80};
constexpr Colour kHeartLight{255, 140, 160};
constexpr Colour kVoucher{240, 226, 190};
constexpr Colour kBait{200, 110, 150};
constexpr Colour kGlass{90, 170, 110};
constexpr Colour kGlassLight{170, 230, 180};
constexpr Colour kBelt{54, 54, 62};
constexpr Colour kWater{90, 170, 240};
constexpr Colour kVelvet{90, 24, 96};
constexpr Colour kVelvetLight{140, 50, 150};
constexpr Colour kStone{110, 112, 128};

// Rune colours by rune: gold, vigour, might, magic, science, honour, fogrim.
constexpr Colour kRuneGlow[] = {pal::gold,          {220, 60, 60},   {230, 140, 50},   {150, 90, 230},
                                {80, 200, 120},      {240, 240, 250}, pal::shard};
// Chest bands by chest, plain to mythic.
constexpr Colour kChestBand[] = {pal::steel, {60, 170, 70}, {50, 110, 210},
                                 {140, 70, 190}, {255, 160, 64}, {220, 40, 40}};

void paint_heart(Raster& r, double cx, double cy, double s, Colour c) {
  r.circle(cx - s * 0.5, cy - s * 0.2, s * 0.55, c);
  r.circle(cx + s * 0.5, cy - s * 0.2, s * 0.55, c);
  r.polygon({cx - s * 1.02, cy, cx + s * 1.02, cy, cx, cy + s * 1.1}, c);
}

// A chest in the box (x0, y0, w, h): wooden body, a band of its rarity's colour, a gold lock.
void paint_chest(Raster& r, Colour band, double x0, double y0, double w, double h) {
  auto X = [&](double f) { return x0 + w * f; };
  auto Y = [&](double f) { return y0 + h * f; };
  r.round_rect(X(0.04), Y(0.18), X(0.96), Y(0.97), 3, kWoodDark);
  r.round_rect(X(0.08), Y(0.2), X(0.92), Y(0.48), 3, kWood);
  r.fill_rect(X(0.08), Y(0.52), X(0.92), Y(0.93), kWood);
  r.fill_rect(X(0.04), Y(0.45), X(0.96), Y(0.55), band);
  r.fill_rect(X(0.2), Y(0.2), X(0.28), Y(0.93), band, 0.8);
  r.fill_rect(X(0.72), Y(0.2), X(0.8), Y(0.93), band, 0.8);
  r.round_rect(X(0.42), Y(0.42), X(0.58), Y(0.66), 1.5, pal::gold);
  r.circle(X(0.5), Y(0.53), w * 0.03 + 0.5, pal::ink);
}
void paint_chest(Raster& r, Colour band) {
  paint_chest(r, band, 0, 0, r.width(), r.height());
  r.outline(pal::ink);
}

// A stone tablet with a glowing sign, 24x24 about its centre.
void paint_rune(Raster& r, int n) {
  const Colour glow = kRuneGlow[n - 1];
  r.polygon({12, 1, 22, 6, 21, 20, 12, 23, 3, 20, 2, 6}, pal::steel_dark);
  r.polygon({12, 3, 20, 7, 19, 19, 12, 21, 5, 19, 4, 7}, kStone);
  // A sign per rune: strokes turned by the rune's number.
  for (int i = 0; i < 2 + n % 3; ++i) {
    const double a = kPi * (n * 0.37 + i * 0.9);
    r.line(12 - std::cos(a) * 6, 12 - std::sin(a) * 6, 12 + std::cos(a) * 6, 12 + std::sin(a) * 6,
           1.6, glow);
  }
  r.circle(12, 12, 2, glow);
  r.outline(pal::ink);
}

void paint_vendor_icon(Raster& r, int n) {
  switch (n) {
    case 1:  // daily rewards: a calendar page
      r.round_rect(3, 4, 21, 21, 2, pal::white);
      r.fill_rect(3, 4, 21, 9, pal::cap);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.fill_rect(6 + i * 5, 11 + j * 3.3, 9 + i * 5, 13 + j * 3.3, pal::steel_dark);
      break;
    case 2: paint_rune(r, 6); return;
    case 3:  // a small chest
      paint_chest(r, kChestBand[3], 1, 4, 22, 18);
      break;
    case 4:  // the fountain: a cap in a spray of water
      r.ellipse(12, 19, 9, 3, kWater, 0.8);
      r.line(12, 18, 12, 6, 2, kWater);
      r.circle(12, 7, 5, pal::cap);
      r.circle(12, 7, 3, pal::cap_light);
      break;
    case 5:  // the merchant: a sack of goods
      r.ellipse(12, 15, 8, 7, kWood);
      r.polygon({8, 9, 16, 9, 14, 4, 10, 4}, kWoodDark);
      r.circle(12, 15, 3, pal::gold);
      break;
    default:  // the V.I.P room: a crown
      r.polygon({3, 19, 3, 7, 8, 13, 12, 5, 16, 13, 21, 7, 21, 19}, pal::gold);
      r.fill_rect(3, 17, 21, 20, pal::gold_dark);
      r.circle(12, 14, 1.8, pal::cap);
      break;
  }
  r.outline(pal::ink);
}

void paint_bottle(Raster& r) {
  r.fill_rect(3, 0, 5, 4, kGlass);
  r.round_rect(1, 4, 7, 14, 2, kGlass);
  r.fill_rect(2, 6, 3.5, 12, kGlassLight, 0.8);
  r.fill_rect(2.5, 0, 5.5, 1.5, pal::cap);
}

void paint_conveyor(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, kBelt);
  r.fill_rect(0, 0, w, 2, pal::steel);
  for (double x = 4; x < w; x += 16) r.circle(x, h * 0.6, 2.5, pal::steel_dark);
}

void paint_arrow(Raster& r, bool right) {
  const double w = r.width();
  auto px = [&](double x) { return right ? x : w - x; };
  r.polygon({px(4), 6, px(14), 6, px(14), 1, px(23), 12, px(14), 23, px(14), 18, px(4), 18}, pal::gold);
  r.polygon({px(5), 7, px(14), 7, px(14), 10, px(5), 10}, pal::gold_light, 0.7);
  r.outline(pal::ink);
}

void paint_vip_banner(Raster& r) {
  const double w = r.width(), h = r.height();
  r.polygon({0, 4, 18, 4, 18, h, 0, h, 8, h / 2 + 2}, kVelvet);
  r.polygon({w, 4, w - 18, 4, w - 18, h, w, h, w - 8, h / 2 + 2}, kVelvet);
  r.round_rect(14, 0, w - 14, h - 3, 4, pal::gold_dark);
  r.round_rect(16, 2, w - 16, h - 5, 3, kVelvetLight);
  r.fill_rect(18, 3, w - 18, 8, pal::white, 0.15);
}

// A merchant's ware, 24x24: a crate, a basket or a tool by item, banded in the item's colour.
void paint_ware(Raster& r, int n) {
  const Colour band = kChestBand[(n - 1) % 6];
  switch ((n - 1) % 4) {
    case 0:  // a basket
      r.ellipse(12, 15, 9, 6, kWood);
      r.ring(12, 9, 6, 1.5, kWoodDark);
      r.fill_rect(4, 13, 20, 15, band);
      break;
    case 1:  // a cogwheel
      for (int i = 0; i < 8; ++i) {
        const double a = kPi * i / 4;
        r.circle(12 + std::cos(a) * 8, 12 + std::sin(a) * 8, 2.2, band);
      }
      r.circle(12, 12, 7.5, band);
      r.circle(12, 12, 3, pal::ink);
      break;
    case 2:  // a boot
      r.polygon({7, 3, 14, 3, 14, 15, 21, 17, 21, 21, 6, 21}, band);
      r.fill_rect(6, 19, 21, 21, kWoodDark);
      break;
    default:  // a gnome's hat over a crate
      r.fill_rect(4, 12, 20, 21, kWood);
      r.polygon({6, 12, 12, 2, 18, 12}, band);
      break;
  }
  r.outline(pal::ink);
}

void paint_vip_backdrop(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, kVelvet);
  for (double x = 0; x < w; x += 30) r.fill_rect(x, 0, x + 12, h, kVelvetLight, 0.25);
  r.fill_rect(0, h - 80, w, h, pal::shadow, 0.35);
}

}  // namespace

void add_market_sprites(SpriteCatalog& cat) {
  for (int n : {1, 2, 3, 4, 5, 8})
    add_painted(cat, "market_icon_" + std::to_string(n), 24, 24, 12, 12, 1,
                [n](Raster& r, int) { paint_vendor_icon(r, n); });
  for (int n = 1; n <= 6; ++n)
    add_painted(cat, "chest_icon_" + std::to_string(n), 24, 20, 12, 10, 1,
                [n](Raster& r, int) { paint_chest(r, kChestBand[n - 1]); });
  for (int n = 1; n <= 7; ++n)
    add_painted(cat, "rune_" + std::to_string(n), 24, 24, 12, 12, 1, [n](Raster& r, int) { paint_rune(r, n); });

  add_painted(cat, "daily_reward_tokens", 20, 20, 10, 10, 1, [](Raster& r, int) {
    r.circle(10, 10, 8, pal::gold_dark);
    r.circle(10, 10, 6.5, pal::gold);
    r.polygon({10, 4, 14, 14, 6, 14}, pal::cap);  // the gnome's hat
    r.outline(pal::ink);
  });
  add_painted(cat, "daily_reward_baits", 20, 20, 10, 10, 1, [](Raster& r, int) {
    r.line(4, 14, 9, 7, 3, kBait);
    r.line(9, 7, 15, 9, 3, kBait);
    r.line(15, 9, 16, 15, 3, kBait);
    r.ring(14, 15, 2.5, 1, pal::steel);
    r.outline(pal::ink);
  });
  add_painted(cat, "daily_reward_vouchers", 20, 20, 10, 10, 1, [](Raster& r, int) {
    r.round_rect(2, 5, 18, 15, 2, kVoucher);
    paint_heart(r, 10, 9.5, 3, kHeart);
    r.outline(pal::ink);
  });
  add_painted(cat, "daily_reward_caps", 20, 20, 10, 10, 1, [](Raster& r, int) {
    r.circle(7, 12, 5, pal::cap_dark);
    r.circle(7, 12, 4, pal::cap);
    r.circle(13, 8, 5, pal::cap_dark);
    r.circle(13, 8, 4, pal::cap);
    r.circle(12, 7, 1.5, pal::cap_light);
    r.outline(pal::ink);
  });
  add_painted(cat, "daily_reward_scraps", 20, 20, 10, 10, 1, [](Raster& r, int) {
    r.polygon({2, 14, 8, 5, 12, 9, 9, 16}, pal::steel);
    r.polygon({10, 15, 14, 4, 18, 8, 16, 17}, pal::steel_dark);
    r.outline(pal::ink);
  });
  add_painted(cat, "daily_loyalty", 20, 20, 10, 10, 1, [](Raster& r, int) {
    paint_heart(r, 10, 9, 7, kHeart);
    r.circle(7, 6, 2, kHeartLight, 0.8);
    r.outline(pal::ink);
  });
  add_painted(cat, "rune_token", 10, 10, 0, 0, 1, [](Raster& r, int) {
    r.circle(5, 5, 4.5, pal::steel_dark);
    r.circle(5, 5, 3.5, pal::shard);
    r.line(3, 3, 7, 7, 1, pal::white);
  });

  add_painted(cat, "cap_fountain", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_vendor_icon(r, 4); });
  add_painted(cat, "bottle", 8, 14, 4, 14, 1, [](Raster& r, int) { paint_bottle(r); });
  add_painted(cat, "caps_conveyor", 360, 10, 180, 0, 1, [](Raster& r, int) { paint_conveyor(r); });

  for (int n = 1; n <= 16; ++n)
    add_painted(cat, "merchant_icon_" + std::to_string(n), 24, 24, 12, 12, 1,
                [n](Raster& r, int) { paint_ware(r, n); });
  // The reward cards show the heroes' own figures of each race.
  for (int race = 1; race <= kHeroRaces; ++race) {
    const std::string hero = race == 1 ? std::string(kHero) : std::string(kHero) + std::to_string(race);
    if (const SpriteInfo* info = cat.find(hero))
      cat.add("race_ukko_" + std::to_string(race), *info, [&cat, hero](int f) { return cat.paint(hero, f); });
  }

  add_painted(cat, "vip_banner", 260, 34, 130, 0, 1, [](Raster& r, int) { paint_vip_banner(r); });
  add_painted(cat, "vip_arrow_left", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_arrow(r, false); });
  add_painted(cat, "vip_arrow_right", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_arrow(r, true); });
  add_painted(cat, "VIP_tausta", 360, 640, 0, 0, 1, [](Raster& r, int) { paint_vip_backdrop(r); });
}

}  // namespace fv::art
