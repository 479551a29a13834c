// The story, help and review art: the sauna picture of the opening story, the help screen's
// button and page icons, the battle's help button and the review prompt's panel.
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kWall{74, 46, 30}, kWallDark{52, 32, 22}, kBench{140, 96, 56}, kBenchDark{98, 66, 38};
constexpr Colour kStove{54, 54, 60}, kStone{120, 116, 112}, kGlow{240, 120, 40}, kSteam{230, 230, 235};
constexpr Colour kBottle{60, 130, 70};

// One bather on the bench; `lift` 0..1 raises the bottle to the mouth.
void paint_bather(Raster& r, double cx, double seat, Colour hair, double lift, double tilt) {
  const double head_y = seat - 52 + tilt;
  r.ellipse(cx, seat - 24, 15, 24, pal::skin);                   // body
  r.fill_rect(cx - 16, seat - 8, cx + 16, seat + 2, pal::white);  // towel
  r.circle(cx, head_y, 12, pal::skin);
  r.ellipse(cx, head_y - 8, 12, 6, hair);
  r.circle(cx - 4, head_y, 1.4, pal::ink);
  r.circle(cx + 4, head_y, 1.4, pal::ink);
  r.line(cx - 3, head_y + 6, cx + 3, head_y + 6, 1.2, pal::ink);
  // The arm with its bottle swings from the knee up to the mouth.
  const double a = kPi * (0.1 + 0.55 * lift);
  const double hx = cx + 14 + std::cos(a) * 6, hy = seat - 16 - std::sin(a) * 30;
  r.line(cx + 12, seat - 34, hx, hy, 5, pal::skin);
  r.line(hx, hy, hx - 4 * lift, hy - 12 + 4 * lift, 5, kBottle);
}

void paint_sauna(Raster& r, int frame, bool drinking) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, kWallDark);
  for (int i = 0; i < 9; ++i) r.fill_rect(0, i * 20, w, i * 20 + 18, kWall);  // log wall
  // The stove, its stones glowing, and the steam above.
  r.fill_rect(176, 96, 230, 170, kStove);
  r.fill_rect(184, 140, 222, 156, kGlow, 0.8);
  for (int i = 0; i < 6; ++i) r.circle(184 + i * 8, 92 + (i % 2) * 3, 6, kStone);
  const double puff = frame % 3;
  for (int i = 0; i < 3; ++i)
    r.circle(196 + puff * 4 + i * 9, 70 - i * 16 - puff * 3, 9 + i * 3, kSteam, 0.35);
  // The benches.
  r.fill_rect(8, 128, 170, 138, kBench);
  r.fill_rect(8, 138, 170, 142, kBenchDark);
  r.fill_rect(20, 142, 28, 178, kBenchDark);
  r.fill_rect(150, 142, 158, 178, kBenchDark);
  // Two bathers; while drinking the bottle rises and falls over the frames.
  const double lift = drinking ? std::sin(kPi * std::fmin(frame, 10) / 10.0) : 0;
  const double tilt = drinking ? 0 : (frame == 1 ? 2 : frame == 2 ? -1 : 0);
  paint_bather(r, 52, 128, pal::hair, 0, tilt);
  paint_bather(r, 118, 128, Colour{200, 190, 150}, lift, -tilt);
  r.outline(pal::ink);
}

// A small round badge with a mark; the icons of the help page differ by colour and mark.
void paint_icon(Raster& r, Colour face, int mark) {
  const double c = r.width() / 2.0;
  r.circle(c, c + 0.5, c - 0.5, pal::ink);
  r.circle(c, c, c - 1.5, face);
  r.ellipse(c, c - 3, c - 5, 2.5, pal::white, 0.35);
  switch (mark % 4) {
    case 0: r.circle(c, c, 2.5, pal::white); break;
    case 1: r.fill_rect(c - 3, c - 3, c + 3, c + 3, pal::white); break;
    case 2: r.line(c - 3, c + 3, c + 3, c - 3, 2, pal::white); break;
    default: {
      const double tri[] = {c, c - 4, c + 4, c + 3, c - 4, c + 3};
      r.polygon(tri, 3, pal::white);
    }
  }
}

void paint_question(Raster& r) {
  paint_icon(r, pal::btn_blue.face, 0);
  const double c = r.width() / 2.0;
  r.ring(c, c - 3, 4, 2, pal::white);
  r.fill_rect(c - 6, c - 4, c, c + 1, pal::btn_blue.face);  // opens the ring into a hook
  r.fill_rect(c - 1, c + 1, c + 1, c + 4, pal::white);
  r.circle(c, c + 7, 1.3, pal::white);
}

void paint_panel(Raster& r) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 0, w, h, 8, pal::ink);
  r.round_rect(2, 2, w - 2, h - 2, 7, Colour{40, 44, 60});
  r.round_rect(5, 5, w - 5, 20, 4, Colour{60, 66, 90});
}

void paint_cap(Raster& r) {
  const double c = r.width() / 2.0;
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12;
    r.circle(c + std::cos(a) * (c - 2), c + std::sin(a) * (c - 2), 1.6, pal::cap_dark);
  }
  r.circle(c, c, c - 2, pal::cap);
  r.circle(c, c, c - 4.5, pal::cap_light);
  r.circle(c, c, c - 6, pal::cap);
}

}  // namespace

void paint_small_button(Raster& r, const pal::ButtonColours& c) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 1, w, h, 6, pal::ink);
  r.round_rect(1, 0, w - 1, h - 2, 5, c.rim);
  r.round_rect(2, 1, w - 2, h - 4, 4, c.face);
  r.round_rect(4, 2, w - 4, h / 2 - 1, 3, c.light, 0.5);
}

void add_story_sprites(SpriteCatalog& cat) {
  add_painted(cat, "sauna", 240, 180, 120, 90, 3, [](Raster& r, int f) { paint_sauna(r, f, false); });
  // Twelve frames: the picture goes back to its still art when the drink reaches frame 10.
  add_painted(cat, "sauna_drink", 240, 180, 120, 90, 12,
              [](Raster& r, int f) { paint_sauna(r, f, true); });

  add_painted(cat, "help_button", 24, 24, 12, 12, 1, [](Raster& r, int) { paint_question(r); });
  add_painted(cat, "help_back", 100, 34, 50, 20, 1,
              [](Raster& r, int) { paint_small_button(r, pal::btn_orange); });

  const Colour faces[] = {pal::gold, pal::cap, pal::shard_dark, pal::steel_dark,
                          pal::btn_purple.face, pal::btn_blue.face, pal::btn_green.face, pal::btn_orange.face};
  int mark = 0;
  auto icon = [&](const std::string& name, Colour face) {
    const int m = mark++;
    add_painted(cat, name, 16, 16, 8, 8, 1, [face, m](Raster& r, int) { paint_icon(r, face, m); });
  };
  for (int i = 1; i <= 8; ++i) icon("help_currency_" + std::to_string(i), faces[i - 1]);
  for (int i = 1; i <= 5; ++i) icon("help_icon_" + std::to_string(i), faces[(i + 2) % 8]);
  for (int i = 1; i <= 9; ++i) icon("help_icon_2_" + std::to_string(i), faces[(i + 5) % 8]);
  for (int i : {1, 2, 3, 4, 5, 8}) icon("help_market_" + std::to_string(i), faces[(i + 1) % 8]);
  icon("help_race", pal::btn_green.face);
  icon("help_class", pal::btn_purple.face);

  add_painted(cat, "review_tausta", 300, 205, 150, 10, 1, [](Raster& r, int) { paint_panel(r); });
  add_painted(cat, "review_yes", 80, 28, 40, 20, 1, [](Raster& r, int) { paint_small_button(r, pal::btn_green); });
  add_painted(cat, "review_no", 80, 28, 40, 20, 1, [](Raster& r, int) { paint_small_button(r, pal::btn_orange); });
  add_painted(cat, "cap_review", 16, 16, 8, 8, 1, [](Raster& r, int) { paint_cap(r); });
}

}  // namespace fv::art
