// The pet vendor's screen: the twenty pets in five species, the vendor, the collection's
// cursor, the shop's buttons and the egg.
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPetFrames = 4;

// Each pet's body colour; the two pets of a bonus pair share a species, not a colour.
constexpr Colour kPetColours[21] = {
    {0, 0, 0},       {196, 150, 90},  {150, 190, 110}, {90, 170, 80},   {200, 110, 60},
    {230, 190, 140}, {150, 110, 80},  {110, 200, 220}, {230, 120, 180}, {150, 120, 200},
    {120, 150, 90},  {240, 210, 90},  {220, 150, 60},  {70, 120, 200},  {180, 60, 70},
    {250, 240, 230}, {210, 140, 150}, {140, 230, 120}, {250, 170, 70},  {110, 100, 130},
    {200, 90, 210}};

Colour darker(Colour c, double t) {
  return mix(c, pal::ink, t);
}

// Pictures are 14x12 with the origin 8 px down, so a level number fits under the feet; odd
// frames lift or squash the body a little.
void paint_snail(Raster& r, Colour c, int f) {
  const double s = f % 2 ? 0.6 : 0;
  r.ellipse(7, 10, 6.5, 1.8, darker(c, 0.25));                   // foot
  r.circle(3 + s, 8, 1.6, darker(c, 0.1));                       // head
  r.line(2.6 + s, 7, 1.6 + s, 3.5, 0.8, darker(c, 0.4));         // feelers
  r.line(3.6 + s, 7, 4.2 + s, 3.5, 0.8, darker(c, 0.4));
  r.circle(8.5, 6.2 - s * 0.5, 4, pal::shard_dark);              // shell
  r.circle(8.5, 6.2 - s * 0.5, 3, c);
  r.ring(8.5, 6.2 - s * 0.5, 1.6, 0.8, darker(c, 0.45));
}

void paint_snake(Raster& r, Colour c, int f) {
  const double ph = kPi * f / 2;
  for (int i = 0; i < 10; ++i) {
    const double x = 11.5 - i, y = 9 + std::sin(ph + i * 0.9) * 1.4;
    r.circle(x, y, 1.6 - i * 0.05, i % 3 ? c : darker(c, 0.3));
  }
  r.circle(12, 6, 2, c);  // raised head
  r.circle(12.6, 5.4, 0.5, pal::ink);
  r.line(13.5, 6.5, 14, 7.2 + (f % 2) * 0.6, 0.5, pal::cap);  // tongue
}

void paint_guinea_pig(Raster& r, Colour c, int f) {
  const double b = f % 2 ? 0.5 : 0;
  r.ellipse(7, 7.5 - b, 5.8, 3.8, c);
  r.ellipse(5, 6.5 - b, 2.8, 2, mix(c, pal::white, 0.45));  // patch
  r.circle(11.5, 6.5 - b, 0.6, pal::ink);
  r.circle(10.5, 4.2 - b, 1, darker(c, 0.3));             // ear
  r.fill_rect(3, 10.5, 4.5, 11.6, darker(c, 0.4));         // feet
  r.fill_rect(9, 10.5, 10.5, 11.6, darker(c, 0.4));
}

void paint_slime(Raster& r, Colour c, int f) {
  const double squash = f % 2 ? 0.7 : 0;
  r.ellipse(7, 7.5 + squash * 0.6, 6 + squash, 4.2 - squash, c, 0.9);
  r.ellipse(5, 5.8, 1.8, 1, pal::white, 0.6);  // shine
  r.circle(5.5, 7.8, 0.7, pal::ink);
  r.circle(8.5, 7.8, 0.7, pal::ink);
}

void paint_chunkalunk(Raster& r, Colour c, int f) {
  const double b = f % 2 ? 0.6 : 0;
  r.round_rect(2, 3 - b, 12, 10.5 - b, 2, c);
  r.round_rect(3, 4 - b, 11, 6 - b, 1, mix(c, pal::white, 0.35), 0.7);
  r.circle(5, 7 - b, 0.8, pal::ink);
  r.circle(9, 7 - b, 0.8, pal::ink);
  r.line(5.5, 9 - b, 8.5, 9 - b, 0.6, pal::ink);
  r.fill_rect(3, 10.5 - b, 5, 12, darker(c, 0.4));  // stubby legs
  r.fill_rect(9, 10.5 - b, 11, 12, darker(c, 0.4));
}

void paint_pet(Raster& r, int pet, int frame) {
  const Colour c = kPetColours[pet];
  switch ((pet - 1) % 10 + 1) {
    case 1: case 2: paint_snail(r, c, frame); break;
    case 3: case 4: paint_snake(r, c, frame); break;
    case 5: case 6: paint_guinea_pig(r, c, frame); break;
    case 7: case 8: paint_slime(r, c, frame); break;
    default: paint_chunkalunk(r, c, frame); break;
  }
  r.outline(pal::ink);
}

// The vendor: a hooded trader with a net, 24x40, origin at the feet.
void paint_vendor(Raster& r, int frame) {
  const double sway = frame ? 0.8 : 0;
  r.polygon({4, 40, 20, 40, 17, 14, 7, 14}, Colour{96, 70, 44});       // coat
  r.circle(12, 10 + sway * 0.3, 5, pal::skin);                           // face
  r.polygon({5, 12, 19, 12, 16, 3, 8, 3}, Colour{70, 50, 34});          // hood
  r.circle(10, 10.5, 0.8, pal::ink);
  r.circle(14, 10.5, 0.8, pal::ink);
  r.line(20, 36, 23, 8 + sway, 1.2, pal::trunk);                        // net's pole
  r.ring(21.5, 6 + sway, 3, 0.8, pal::steel);
  r.outline(pal::ink);
}

// Four corner brackets around a figure, breathing in and out over four frames.
void paint_cursor(Raster& r, int frame) {
  const double in = (frame == 1 || frame == 3) ? 1.5 : frame == 2 ? 3 : 0;
  const double w = r.width(), h = r.height(), len = 8;
  const Colour c = pal::gold_light;
  for (const double x : {in, w - in})
    for (const double y : {in, h - in}) {
      const double dx = x < w / 2 ? len : -len, dy = y < h / 2 ? len : -len;
      r.line(x, y, x + dx, y, 2, c);
      r.line(x, y, x, y + dy, 2, c);
    }
}

void paint_egg(Raster& r) {
  const double w = r.width(), h = r.height();
  r.ellipse(w / 2, h * 0.56, w / 2 - 0.5, h * 0.44 - 0.5, Colour{230, 214, 170});
  r.ellipse(w / 2 - 2, h * 0.4, 2.2, 3, pal::white, 0.7);
  for (int i = 0; i < 4; ++i) r.circle(3 + i * 3.2, h * 0.62 + (i % 2) * 2.4, 1.1, Colour{150, 110, 60});
  r.outline(pal::ink);
}

}  // namespace

void add_pet_sprites(SpriteCatalog& cat) {
  for (int p = 1; p <= 20; ++p)
    add_painted(cat, "pet_sprite_" + std::to_string(p), 14, 12, 7, 8, kPetFrames,
                [p](Raster& r, int frame) { paint_pet(r, p, frame); });
  add_painted(cat, "pet_vendor", 24, 40, 12, 40, 2, paint_vendor);
  add_painted(cat, "pet_cursor", 52, 46, 26, 29, 4, paint_cursor);
  add_painted(cat, "pet_egg", 16, 20, 8, 20, 1, [](Raster& r, int) { paint_egg(r); });
  add_painted(cat, "pet_buy_voucher", 96, 28, 48, 14, 1,
              [](Raster& r, int) { paint_small_button(r, pal::btn_purple); });
  add_painted(cat, "pet_buy_caps", 96, 28, 48, 14, 1,
              [](Raster& r, int) { paint_small_button(r, pal::btn_orange); });
  add_painted(cat, "pet_refresh_button", 84, 30, 42, 15, 1,
              [](Raster& r, int) { paint_small_button(r, pal::btn_blue); });
}

}  // namespace fv::art
