// The village: the building icons of the third tab, the activity resources' icons, the event
// manager's board, and the fishing pond with its fisher, float, cursor and thirty fish.
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr Colour kWater{52, 110, 170};
constexpr Colour kWaterLight{110, 170, 220};
constexpr Colour kWaterDark{30, 70, 120};
constexpr Colour kReed{70, 120, 50};
constexpr Colour kWood{130, 90, 52};
constexpr Colour kWoodDark{86, 58, 34};
constexpr Colour kWorm{222, 120, 130};
constexpr Colour kTicket{236, 214, 150};
constexpr Colour kBoard{150, 104, 60};
constexpr Colour kPaper{240, 232, 206};
constexpr Colour kRod{96, 70, 40};
constexpr Colour kHat{60, 110, 60};

// ---- Building icons, 32x32 about the centre --------------------------------------------------

void paint_building(Raster& r, int n) {
  switch (n) {
    case 1:  // the factory: a hall with a smoking stack
      r.fill_rect(4, 14, 28, 29, pal::steel_dark);
      r.fill_rect(20, 4, 25, 14, pal::steel);
      r.circle(23, 3, 3, pal::cloud, 0.8);
      r.fill_rect(8, 18, 12, 22, pal::gold);
      r.fill_rect(15, 18, 19, 22, pal::gold);
      break;
    case 2:  // the trophy room: a cup
      r.polygon({8, 5, 24, 5, 21, 17, 11, 17}, pal::gold);
      r.fill_rect(14, 17, 18, 23, pal::gold_dark);
      r.fill_rect(9, 23, 23, 27, pal::gold_dark);
      r.ring(7, 9, 3, 1.5, pal::gold);
      r.ring(25, 9, 3, 1.5, pal::gold);
      break;
    case 3:  // the pet vendor: a paw
      r.circle(16, 20, 7, pal::hair);
      for (double a : {-0.9, -0.3, 0.3, 0.9}) r.circle(16 + std::sin(a) * 11, 16 - std::cos(a) * 11 + 4, 3, pal::hair);
      break;
    case 4:  // the fishing pond: a fish over waves
      r.ellipse(16, 22, 13, 6, kWater);
      r.ellipse(15, 13, 8, 4, pal::gold_light);
      r.polygon({22, 13, 28, 8, 28, 18}, pal::gold_light);
      r.circle(11, 12, 1, pal::ink);
      break;
    case 5:  // the event manager: a calendar
      r.fill_rect(5, 7, 27, 28, kPaper);
      r.fill_rect(5, 7, 27, 12, pal::cap);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.fill_rect(8 + i * 6, 15 + j * 4, 12 + i * 6, 17 + j * 4, pal::steel_dark);
      break;
    case 6:  // the hall of records: a book
      r.fill_rect(6, 6, 26, 27, pal::tunic_dark);
      r.fill_rect(8, 8, 24, 25, pal::tunic);
      r.fill_rect(10, 12, 22, 13, kPaper);
      r.fill_rect(10, 16, 20, 17, kPaper);
      break;
    case 7:  // the spinning gnome: a slot machine
      r.round_rect(5, 6, 27, 28, 3, pal::cap_dark);
      r.fill_rect(8, 11, 24, 19, kPaper);
      for (int i = 0; i < 3; ++i) r.circle(11 + i * 5, 15, 1.8, pal::cap);
      r.line(28, 10, 28, 20, 2, pal::steel);
      r.circle(28, 9, 2, pal::cap_light);
      break;
    case 8:  // class skills: a sword over a shield
      r.polygon({8, 6, 24, 6, 24, 17, 16, 27, 8, 17}, pal::tunic);
      r.line(16, 4, 16, 24, 2.5, pal::steel);
      r.line(12, 19, 20, 19, 2, pal::gold_dark);
      break;
    case 9:  // the hall of fame: a star
      {
        double xy[20];
        for (int i = 0; i < 10; ++i) {
          const double a = -kPi / 2 + i * kPi / 5, rad = i % 2 ? 5.5 : 13;
          xy[2 * i] = 16 + std::cos(a) * rad;
          xy[2 * i + 1] = 17 + std::sin(a) * rad;
        }
        r.polygon(xy, 10, pal::gold);
      }
      break;
    default:  // super skills: a glowing orb
      r.circle(16, 16, 12, pal::btn_purple.rim);
      r.circle(16, 16, 9, pal::btn_purple.face);
      r.circle(12, 12, 3, pal::white, 0.7);
      break;
  }
  r.outline(pal::ink);
}

// ---- Resource icons, 14x14, origin top-left --------------------------------------------------

void paint_bait(Raster& r) {
  r.line(3, 10, 7, 4, 3, kWorm);
  r.line(7, 4, 11, 9, 3, kWorm);
  r.circle(11, 9, 1.8, kWorm);
  r.line(2, 2, 2, 12, 1, pal::steel);
  r.outline(pal::ink);
}

void paint_token(Raster& r) {
  r.circle(7, 7, 6.5, pal::steel_dark);
  r.circle(7, 7, 5.5, pal::steel);
  r.fill_rect(5, 4, 9, 10, pal::cap);
  r.circle(5, 5, 1.2, pal::white, 0.7);
}

void paint_voucher(Raster& r) {
  r.fill_rect(1, 3, 13, 11, kTicket);
  r.fill_rect(1, 3, 13, 4, pal::gold_dark);
  r.circle(7, 7, 2, pal::hair);
  r.outline(pal::ink);
}

// ---- The event manager's board, 300x260 about the centre -------------------------------------

void paint_board(Raster& r) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 0, w, h, 8, kWoodDark);
  r.round_rect(6, 6, w - 6, h - 6, 6, kBoard);
  for (int i = 0; i < 7; ++i) {
    const double x = 20 + (i % 4) * 68, y = 24 + (i / 4) * 118;
    r.fill_rect(x, y, x + 56, y + 96, kPaper);
    r.fill_rect(x, y, x + 56, y + 14, i % 2 ? pal::cap : pal::tunic);
    r.circle(x + 28, y + 4, 3, pal::steel_dark);
    for (int l = 0; l < 4; ++l) r.fill_rect(x + 8, y + 26 + l * 14, x + 48, y + 30 + l * 14, pal::steel_dark, 0.5);
  }
}

// ---- The pond ---------------------------------------------------------------------------------

void paint_pond(Raster& r) {
  const double w = r.width(), h = r.height();
  r.ellipse(w / 2, h / 2, w / 2, h / 2, kReed);
  r.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 5, kWaterDark);
  r.ellipse(w / 2, h / 2 - 2, w / 2 - 10, h / 2 - 9, kWater);
  for (int i = 0; i < 6; ++i) {
    const double x = 40 + i * 30, y = 30 + (i % 3) * 22;
    r.line(x, y, x + 16, y, 1.5, kWaterLight, 0.7);
  }
}

void paint_float(Raster& r, bool under) {
  if (under) {
    r.ring(6, 12, 5, 1, kWaterLight, 0.9);
    r.ring(6, 12, 2.5, 1, kWaterLight, 0.7);
    return;
  }
  r.circle(6, 9, 4, pal::white);
  r.fill_rect(2, 9, 10, 13, pal::cap);
  r.line(6, 0, 6, 5, 1, pal::ink);
  r.outline(pal::ink);
}

// The fisher on the bank, 48x60, feet at the bottom centre. `rod` is the rod's angle in degrees
// above the horizontal, towards the pond on the right; `line` draws the line out to the float.
void paint_fisher(Raster& r, double rod, bool line) {
  r.fill_rect(18, 34, 30, 52, kHat);            // body
  r.fill_rect(18, 52, 22, 60, pal::tunic_dark);  // legs
  r.fill_rect(26, 52, 30, 60, pal::tunic_dark);
  r.circle(24, 28, 6, pal::skin);
  r.fill_rect(15, 20, 33, 23, kHat);  // hat brim
  r.fill_rect(19, 14, 29, 21, kHat);
  const double a = rod * kPi / 180, hx = 30, hy = 40;
  const double tx = hx + std::cos(a) * 26, ty = hy - std::sin(a) * 26;
  r.line(hx, hy, tx, ty, 2, kRod);
  if (line) r.line(tx, ty, 47, 58, 1, pal::white, 0.7);
  r.outline(pal::ink);
}

void paint_cursor(Raster& r, int frame) {
  const double w = r.width(), h = r.height(), t = frame % 2 ? 2 : 1.5;
  r.fill_rect(0, 0, w, t, pal::gold);
  r.fill_rect(0, h - t, w, h, pal::gold);
  r.fill_rect(0, 0, t, h, pal::gold);
  r.fill_rect(w - t, 0, w, h, pal::gold);
}

// Fish k, 14x9 about the centre: the body's colours and fins by band and kind.
void paint_fish(Raster& r, int k) {
  static constexpr Colour kCommon[] = {{196, 120, 100}, {100, 140, 80}, {230, 190, 80}, {170, 150, 110},
                                       {80, 120, 190}, {200, 200, 210}, {150, 150, 120}, {120, 160, 170}};
  static constexpr Colour kRare[] = {{200, 60, 60}, {230, 170, 190}, {170, 170, 200}, {120, 80, 140}};
  static constexpr Colour kEpic[] = {{40, 40, 70}, {70, 30, 80}, {20, 20, 30}};
  const Colour body = k <= 16 ? kCommon[(k - 1) % 8] : k <= 24 ? kRare[(k - 17) % 4] : kEpic[(k - 25) % 3];
  const Colour belly = mix(body, pal::white, 0.45);
  r.ellipse(6, 4.5, 5.5, 3.2 + (k % 3) * 0.4, body);
  r.ellipse(6, 5.8, 4, 1.4, belly, 0.8);
  r.polygon({10.5, 4.5, 14, 0.5, 14, 8.5}, mix(body, pal::ink, 0.3));
  if (k > 24) r.line(3, 1, 1, -1, 1, pal::gold_light);  // the deep fish carry a lure
  r.circle(3.2, 3.6, 0.9, pal::ink);
}

// ---- The slot machine ----------------------------------------------------------------------

constexpr Colour kMachine{170, 36, 44};
constexpr Colour kMachineLight{226, 90, 84};
constexpr Colour kMachineDark{96, 16, 26};
constexpr Colour kReelFace{246, 240, 226};

// Symbol s (1 to 6, 6 pays most), 56x48 about the centre: cherries, a lemon, a bell, a clover,
// a gem and the gnome.
void paint_symbol(Raster& r, int s) {
  switch (s) {
    case 1:
      r.line(20, 30, 28, 10, 2, kReed);
      r.line(36, 30, 28, 10, 2, kReed);
      r.circle(20, 33, 7, pal::hp_red);
      r.circle(36, 33, 7, pal::hp_red);
      r.circle(18, 31, 2, pal::white, 0.6);
      break;
    case 2:
      r.ellipse(28, 25, 16, 11, pal::gold);
      r.ellipse(24, 21, 6, 3, pal::gold_light, 0.8);
      break;
    case 3:
      r.polygon({16, 34, 20, 14, 28, 8, 36, 14, 40, 34}, pal::gold_dark);
      r.polygon({18, 32, 22, 15, 28, 10, 34, 15, 38, 32}, pal::gold);
      r.circle(28, 37, 4, pal::gold_dark);
      break;
    case 4:
      for (auto [dx, dy] : {std::pair{0, -8}, {8, 0}, {0, 8}, {-8, 0}}) r.circle(28 + dx, 22 + dy, 7, pal::grass);
      r.line(28, 26, 32, 42, 2.5, kReed);
      break;
    case 5:
      r.polygon({16, 18, 22, 10, 34, 10, 40, 18, 28, 40}, pal::shard_dark);
      r.polygon({19, 18, 24, 12, 32, 12, 37, 18, 28, 36}, pal::shard);
      r.polygon({19, 18, 37, 18, 28, 36}, pal::shard_light, 0.5);
      break;
    default:
      r.polygon({16, 24, 28, 2, 40, 24}, pal::cap);
      r.circle(28, 30, 8, pal::skin);
      r.polygon({19, 31, 37, 31, 33, 45, 28, 47, 23, 45}, pal::cloud);
      r.circle(25, 28, 1.2, pal::ink);
      r.circle(31, 28, 1.2, pal::ink);
      break;
  }
  r.outline(pal::ink);
}

// The machine, 280x250 about the centre, its window over the reels left open.
void paint_machine(Raster& r) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 24, w, h, 14, kMachineDark);
  r.round_rect(4, 28, w - 4, h - 4, 12, kMachine);
  r.round_rect(10, 32, w - 10, 46, 6, kMachineLight, 0.5);
  r.round_rect(60, 0, w - 60, 36, 12, pal::gold_dark);
  r.round_rect(64, 4, w - 64, 32, 10, pal::gold);
  for (int i = 0; i < 9; ++i) r.circle(24 + i * 29, h - 16, 4, i % 2 ? pal::gold_light : pal::white);
  r.round_rect(22, 35, w - 22, 215, 4, pal::ink);  // the window's rim
}

// The window over the reels is left open, so they show through it.
void clear_window(Image& img) {
  for (int y = 39; y < 211; ++y)
    for (int x = 26; x < 254; ++x)
      for (int c = 0; c < 4; ++c) img.rgba[static_cast<size_t>((y * img.width + x) * 4 + c)] = 0;
}

void paint_reels_back(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, pal::ink);
  for (int i = 0; i < 3; ++i) r.fill_rect(4 + i * 74, 2, 72 + i * 74, h - 2, kReelFace);
}

// Darker towards the top and bottom rows, clear over the pay row.
void paint_shade(Raster& r) {
  const double w = r.width(), h = r.height();
  for (int y = 0; y < h; ++y) {
    const double t = std::abs(y - h / 2) / (h / 2);
    if (t > 0.3) r.fill_rect(0, y, w, y + 1, pal::shadow, (t - 0.3) * 0.6);
  }
  r.fill_rect(0, h / 2 - 28, w, h / 2 - 27, pal::gold, 0.8);
  r.fill_rect(0, h / 2 + 27, w, h / 2 + 28, pal::gold, 0.8);
}

// A reel in motion: symbols smeared into streaks, moving down picture by picture.
void paint_spin(Raster& r, int f) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, kReelFace);
  static constexpr Colour kStreaks[] = {pal::hp_red, pal::gold, pal::grass, pal::shard_dark, pal::cap};
  for (int i = -1; i < 9; ++i) {
    const double y = i * 22 + f * 11;
    r.fill_rect(10, y, w - 10, y + 8, kStreaks[(i + 5) % 5], 0.55);
  }
}

void paint_win_table(Raster& r) {
  const double w = r.width(), h = r.height();
  r.fill_rect(0, 0, w, h, pal::shadow, 0.85);
  r.round_rect(30, 96, w - 30, 580, 12, kMachineDark);
  r.round_rect(34, 100, w - 34, 576, 10, kMachine);
  for (int s = 0; s < 6; ++s) r.fill_rect(50, 156 + s * 56, w - 50, 204 + s * 56, pal::shadow, 0.25);
}

}  // namespace

void add_village_sprites(SpriteCatalog& cat) {
  for (int n = 1; n <= 10; ++n)
    add_painted(cat, "village_icon_" + std::to_string(n), 32, 32, 16, 16, 1,
                [n](Raster& r, int) { paint_building(r, n); });
  add_painted(cat, "bait_icon", 14, 14, 0, 0, 1, [](Raster& r, int) { paint_bait(r); });
  add_painted(cat, "token_icon", 14, 14, 0, 0, 1, [](Raster& r, int) { paint_token(r); });
  add_painted(cat, "voucher_icon", 14, 14, 0, 0, 1, [](Raster& r, int) { paint_voucher(r); });
  add_painted(cat, "events_board", 300, 260, 150, 130, 1, [](Raster& r, int) { paint_board(r); });

  add_painted(cat, "bond", 240, 120, 120, 60, 1, [](Raster& r, int) { paint_pond(r); });
  add_painted(cat, "koho", 12, 16, 6, 12, 1, [](Raster& r, int) { paint_float(r, false); });
  add_painted(cat, "koho_underwater", 12, 16, 6, 12, 1, [](Raster& r, int) { paint_float(r, true); });
  // The idle fisher sways his rod; the cast swings it back and over in 16 pictures.
  add_painted(cat, "fisher_idle", 48, 60, 24, 60, 16,
              [](Raster& r, int f) { paint_fisher(r, 40 + 4 * std::sin(f * kPi / 8), false); });
  add_painted(cat, "fisher_cast", 48, 60, 24, 60, 16,
              [](Raster& r, int f) { paint_fisher(r, f < 6 ? 40 + f * 16 : 136 - (f - 6) * 11, false); });
  add_painted(cat, "fisher_casted", 48, 60, 24, 60, 8,
              [](Raster& r, int f) { paint_fisher(r, 26 + 2 * std::sin(f * kPi / 4), true); });
  add_painted(cat, "fish_cursor", 48, 34, 24, 17, 2, [](Raster& r, int f) { paint_cursor(r, f); });
  for (int k = 1; k <= 30; ++k)
    add_painted(cat, "fish_" + std::to_string(k), 14, 9, 7, 4.5, 1, [k](Raster& r, int) { paint_fish(r, k); });

  add_painted(cat, "slot_symbols", 56, 48, 28, 24, 6, [](Raster& r, int f) { paint_symbol(r, f + 1); });
  add_painted(cat, "slot_spinning", 64, 160, 32, 80, 4, paint_spin);
  add_painted(cat, "slot_tausta", 228, 172, 114, 86, 1, [](Raster& r, int) { paint_reels_back(r); });
  add_painted(cat, "slot_shade", 228, 172, 114, 86, 1, [](Raster& r, int) { paint_shade(r); });
  add_painted(cat, "win_table", 360, 640, 0, 0, 1, [](Raster& r, int) { paint_win_table(r); });
  SpriteInfo machine;
  machine.width = 280, machine.height = 250, machine.xorigin = 140, machine.yorigin = 125;
  machine.frames = 1, machine.box_right = 280, machine.box_bottom = 250;
  cat.add("slot_machine", machine, [](int) {
    Raster r(280, 250);
    paint_machine(r);
    Image img = r.take();
    clear_window(img);
    return img;
  });
}

}  // namespace fv::art
