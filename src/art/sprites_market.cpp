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

// ---- The merchant's wares, 24x24 each -----------------------------------------------------

constexpr Colour kAdamant{70, 200, 170};
constexpr Colour kAdamantLight{170, 250, 226};
constexpr Colour kAdamantDark{24, 110, 96};
constexpr Colour kFur{210, 140, 70};
constexpr Colour kLeather{150, 62, 40};
constexpr Colour kLeatherLight{196, 104, 70};
constexpr Colour kFogrimYellow{250, 228, 60};
constexpr Colour kFogrimLight{255, 250, 190};

// A cogwheel of `teeth` square teeth about (cx, cy), its hub open.
void paint_cog(Raster& r, double cx, double cy, double rad, int teeth, Colour face, Colour dark) {
  for (int i = 0; i < teeth; ++i) {
    const double a = 2 * kPi * i / teeth, w = kPi / teeth * 0.55;
    const double in = rad * 0.8, out = rad * 1.3;
    r.polygon({cx + std::cos(a - w) * in, cy + std::sin(a - w) * in, cx + std::cos(a - w * 0.8) * out,
               cy + std::sin(a - w * 0.8) * out, cx + std::cos(a + w * 0.8) * out, cy + std::sin(a + w * 0.8) * out,
               cx + std::cos(a + w) * in, cy + std::sin(a + w) * in},
              face);
  }
  r.circle(cx, cy, rad, face);
  r.ring(cx, cy, rad * 0.6, rad * 0.16, dark);
  r.circle(cx, cy, rad * 0.3, pal::ink);
}

// A wicker basket with its handle; what it holds goes between the two calls, so the handle
// stands behind the goods and the rim in front of them.
void paint_basket_handle(Raster& r) { r.ring(12, 13, 8, 1.4, kWoodDark); }
void paint_basket(Raster& r) {
  r.polygon({3, 13, 21, 13, 18, 22, 6, 22}, kWood);
  for (double x = 7.5; x < 18; x += 3.5) r.line(x, 15, x - 0.5, 21.5, 1, kWoodDark);
  r.line(4.5, 18, 19.5, 18, 1, kWoodDark);
  r.round_rect(2.5, 11.5, 21.5, 14.5, 1.2, kWoodDark);
  r.fill_rect(3.5, 12.2, 20.5, 13, pal::gold_dark, 0.6);
}

// A gnome's head under its pointed hat, the beard down to `beard_end`.
void paint_gnome(Raster& r, double cx, Colour hat, double beard_end) {
  r.polygon({cx - 6, beard_end * 0.4 + 5.5, cx + 6, beard_end * 0.4 + 5.5, cx, beard_end * 0.4 + 12}, pal::white);
  r.polygon({cx - 5.5, 12, cx + 5.5, 12, cx + 1, beard_end, cx - 1, beard_end}, pal::white);
  r.circle(cx, 11, 3.6, pal::skin);
  r.circle(cx, 12.3, 1.4, pal::cap_light);  // the nose
  r.polygon({cx - 6, 10, cx + 1, 0.5, cx + 6, 10}, hat);
  r.fill_rect(cx - 6.2, 9, cx + 6.2, 10.6, mix(hat, pal::ink, 0.35));
}

// An hourglass in a gold frame, its sand run half through.
void paint_hourglass(Raster& r, double x1, double y1, double x2, double y2) {
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  r.polygon({x1 + 1, y1 + 1.5, x2 - 1, y1 + 1.5, mx + 0.7, my, x2 - 1, y2 - 1.5, x1 + 1, y2 - 1.5, mx - 0.7, my},
            pal::shard_light);
  r.polygon({x1 + 2.2, y1 + 3.5, x2 - 2.2, y1 + 3.5, mx, my}, pal::gold_light);
  r.polygon({mx, my + 1.5, x2 - 1.5, y2 - 1.5, x1 + 1.5, y2 - 1.5}, pal::gold_light);
  r.fill_rect(x1, y1, x2, y1 + 1.6, pal::gold_dark);
  r.fill_rect(x1, y2 - 1.6, x2, y2, pal::gold_dark);
}

// A bottle cap seen from above.
void paint_cap(Raster& r, double cx, double cy, double rad) {
  r.circle(cx, cy, rad, pal::cap_dark);
  r.circle(cx, cy, rad * 0.78, pal::cap);
  r.circle(cx - rad * 0.25, cy - rad * 0.25, rad * 0.3, pal::cap_light);
}

// A spinning gnome token: a gold coin with the gnome's red hat.
void paint_token(Raster& r, double cx, double cy, double rad) {
  r.circle(cx, cy, rad, pal::gold_dark);
  r.circle(cx, cy, rad * 0.8, pal::gold);
  r.polygon({cx, cy - rad * 0.6, cx + rad * 0.45, cy + rad * 0.45, cx - rad * 0.45, cy + rad * 0.45}, pal::cap);
}

void paint_barrel(Raster& r, double x1, double y1, double x2, double y2) {
  r.round_rect(x1, y1, x2, y2, (x2 - x1) * 0.3, kWood);
  for (double x = x1 + 2.5; x < x2 - 1.5; x += 2.5) r.line(x, y1 + 1, x, y2 - 1, 0.6, kWoodDark, 0.7);
  r.fill_rect(x1 + 0.3, y1 + (y2 - y1) * 0.22, x2 - 0.3, y1 + (y2 - y1) * 0.22 + 1.3, pal::steel_dark);
  r.fill_rect(x1 + 0.3, y2 - (y2 - y1) * 0.22 - 1.3, x2 - 0.3, y2 - (y2 - y1) * 0.22, pal::steel_dark);
}

// A spanner from (x1, y1) to its open head at (x2, y2).
void paint_wrench(Raster& r, double x1, double y1, double x2, double y2) {
  r.line(x1, y1, x2, y2, 3, pal::gold);
  r.circle(x1, y1, 2, pal::gold);
  r.circle(x2, y2, 3.6, pal::gold);
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  r.circle(x2 + dx / len * 2, y2 + dy / len * 2, 1.8, pal::ink);  // the jaw
  r.line(x1 + dx * 0.15, y1 + dy * 0.15, x2 - dx * 0.3, y2 - dy * 0.3, 0.8, pal::gold_light, 0.8);
}

// Each ware shows what it brings: the baskets hold their reward, the gnomes carry time or caps.
void paint_ware(Raster& r, int n) {
  switch (n) {
    case 1:  // fish bait basket: worms wriggling out
      paint_basket_handle(r);
      r.line(8, 13, 6.5, 9, 1.8, kBait);
      r.line(6.5, 9, 8.5, 5.5, 1.8, kBait);
      r.line(8.5, 5.5, 11, 6, 1.8, kBait);
      r.line(15, 13, 17, 8.5, 1.8, kBait);
      r.line(17, 8.5, 15, 5, 1.8, kBait);
      r.circle(11, 6, 0.6, pal::ink);
      r.circle(15, 5, 0.6, pal::ink);
      paint_basket(r);
      break;
    case 2:  // spinning gnome basket: tokens heaped up
      paint_basket_handle(r);
      paint_token(r, 8.5, 10, 4);
      paint_token(r, 15.5, 9.5, 4);
      paint_token(r, 12, 7, 4);
      paint_basket(r);
      break;
    case 3:  // pet basket: a kitten peeking over the rim
      paint_basket_handle(r);
      r.polygon({6.5, 9, 7.5, 1.5, 11, 5.5}, kFur);
      r.polygon({13, 5.5, 16.5, 1.5, 17.5, 9}, kFur);
      r.circle(12, 9.5, 5.5, kFur);
      r.ellipse(12, 11.5, 3, 1.8, pal::white);
      r.circle(9.8, 8.4, 1.1, pal::ink);
      r.circle(14.2, 8.4, 1.1, pal::ink);
      r.polygon({11, 10.3, 13, 10.3, 12, 11.5}, kHeart);
      paint_basket(r);
      break;
    case 4:  // golden cogwheels
      paint_cog(r, 9.5, 14, 6, 8, pal::gold, pal::gold_dark);
      paint_cog(r, 17.5, 6.5, 3.6, 6, pal::gold_light, pal::gold_dark);
      break;
    case 5:  // time gnomes: a gnome with an hourglass
      paint_gnome(r, 9, pal::cap, 20);
      paint_hourglass(r, 15, 10, 22, 22);
      break;
    case 6:  // videduro gnomes: a gnome with a heap of bottle caps
      paint_gnome(r, 8.5, pal::btn_green.face, 20);
      paint_cap(r, 17, 19, 3.6);
      paint_cap(r, 19.5, 14.5, 3.2);
      paint_cap(r, 15.5, 13, 2.8);
      break;
    case 7:  // boots of speed: a winged boot with speed lines
      r.polygon({9, 3, 16, 3, 16, 14, 22, 16.5, 22, 21.5, 8, 21.5}, kLeather);
      r.fill_rect(8.5, 2.5, 16.5, 5.5, kLeatherLight);
      r.fill_rect(8, 19.5, 22, 21.5, kWoodDark);
      r.polygon({9, 7, 2, 4, 4, 7.5, 1.5, 8.5, 4.5, 10.5, 2.5, 12, 9, 12.5}, pal::white);
      r.line(4, 8.5, 8.5, 9, 0.6, pal::steel, 0.8);
      break;
    case 8:  // barrel seeking drones: a drone sighting a barrel
      paint_barrel(r, 12, 11, 22, 22.5);
      r.ring(17, 16.75, 3, 0.9, pal::hp_red);
      r.line(8, 9, 15, 14.5, 0.8, pal::hp_red, 0.8);
      r.line(2, 3, 14, 3, 1, pal::steel_dark);
      r.ellipse(3.5, 2.5, 2.5, 0.9, pal::steel);
      r.ellipse(12.5, 2.5, 2.5, 0.9, pal::steel);
      r.ellipse(8, 6.5, 4.5, 2.6, pal::steel);
      r.circle(8, 7.2, 1.2, pal::hp_red);
      break;
    case 9:  // chest basket: a racial chest on a bed of straw
      paint_basket_handle(r);
      paint_chest(r, kChestBand[3], 4.5, 0.5, 15, 13);
      paint_basket(r);
      break;
    case 10:  // gym: a dumbbell
      r.line(3, 12, 21, 12, 2.2, pal::steel);
      r.round_rect(2, 6, 6.5, 18, 1.5, pal::steel_dark);
      r.round_rect(17.5, 6, 22, 18, 1.5, pal::steel_dark);
      r.round_rect(6, 8, 8.5, 16, 1, pal::steel);
      r.round_rect(15.5, 8, 18, 16, 1, pal::steel);
      r.fill_rect(3, 7, 4.5, 17, pal::white, 0.3);
      break;
    case 11:  // bank: a pillared hall with a gold coin in its gable
      r.polygon({1.5, 8.5, 12, 1.5, 22.5, 8.5}, pal::steel_dark);
      r.fill_rect(2.5, 8, 21.5, 10.5, pal::steel);
      for (double x : {4.0, 8.5, 13.0, 17.5}) r.fill_rect(x, 10.5, x + 2.5, 19, pal::steel);
      r.fill_rect(2, 19, 22, 22.5, pal::steel_dark);
      r.circle(12, 6, 1.9, pal::gold);
      break;
    case 12:  // military training: crossed swords over a shield
      r.circle(12, 13, 6.5, pal::tunic);
      r.ring(12, 13, 6.5, 1.2, pal::gold_dark);
      for (int side : {-1, 1}) {
        const double tip = 12 - side * 9.5, hilt = 12 + side * 7;
        r.line(tip, 2.5, hilt, 19, 2.2, pal::steel);
        r.line(hilt - side * 3, 16.5, hilt + side * 1.5, 20.5, 1.8, pal::gold);  // the guard
        r.line(hilt, 19, hilt + side * 2, 22, 2, kWoodDark);                     // the grip
      }
      break;
    case 13:  // adamantine cogwheels
      paint_cog(r, 14.5, 14, 6, 8, kAdamant, kAdamantDark);
      paint_cog(r, 6.5, 6.5, 3.6, 6, kAdamantLight, kAdamantDark);
      r.polygon({19.5, 1.5, 20.3, 3.7, 22.5, 4.5, 20.3, 5.3, 19.5, 7.5, 18.7, 5.3, 16.5, 4.5, 18.7, 3.7},
                pal::white);
      break;
    case 14:  // elder time gnomes: an old gnome with a long beard, a staff and an hourglass
      r.line(3, 6, 3, 23, 1.6, kWoodDark);
      paint_gnome(r, 10, pal::btn_purple.face, 23);
      r.circle(10, 4.5, 1, pal::gold_light);
      paint_hourglass(r, 16, 12, 22.5, 23);
      break;
    case 15:  // golden wrenches, crossed
      paint_wrench(r, 4, 20, 16.5, 7.5);
      paint_wrench(r, 20, 20, 7.5, 7.5);
      break;
    default:  // the yellow fogrim generator: a humming machine under a glowing dome
      r.circle(12, 9, 7.5, kFogrimYellow, 0.35);
      r.circle(12, 9, 5.5, kFogrimYellow);
      r.circle(10.5, 7.5, 2, kFogrimLight);
      r.polygon({13, 4, 9.5, 10, 12, 10, 10.5, 14.5, 15, 8, 12.5, 8}, pal::white);
      r.round_rect(3, 13, 21, 22.5, 2, pal::steel_dark);
      r.fill_rect(5, 15, 13, 20.5, pal::steel);
      r.circle(17, 17.5, 2.3, pal::ink);
      r.line(17, 17.5, 18.2, 16, 0.8, kFogrimYellow);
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
