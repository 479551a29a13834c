/*
 * Runs the slot machine. A tap on a spin button takes the tokens and starts three reel counters;
 * run_reels advances them each step, draws the symbols as the reels stop, and lets the last stop
 * call score, which pays the caps. The controller holds the reels' state and pushes it to the cell
 * and overlay entities, which have no logic of their own. Buying a token is handled at the end of
 * the controller's draw.
 */
#include "village/casino.h"

#include <algorithm>
#include <string>

#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// Where things stand: the machine in the middle, its reels' columns and rows.
constexpr double kMachineX = 180, kMachineY = 290;
// Entry 0 is a filler here and in kRowY, so reels and rows numbered 1 to 3 index directly.
constexpr double kReelX[] = {0, 106, 180, 254};
constexpr double kRowY[] = {0, 236, 290, 344};
constexpr double kSpinY = 488, kSpinX[] = {110, 250};
constexpr double kWinsX = 180, kWinsY = 548;
constexpr double kBuyX = 80, kBuyY = 606;
constexpr double kStatusY = 440;
constexpr double kCapsIconX = 40, kCapsIconY = 433;

// Layers: the win table in front of all, then the cap pictures, then the caps icon; the machine
// with its buttons in front of the shade, the shade in front of the reels, the background last.
constexpr double kTableDepth = -100, kRewardDepth = -90, kCapsIconDepth = -89;
constexpr double kMachineDepth = 0;

// Flags are kept as doubles, so they are compared with a tolerance.
bool on(double v) { return approx_eq(v, 1); }

// The clamp keeps a cell's value usable as a row of the win table and, less one, as a picture
// index.
int symbol(double v) { return std::clamp(static_cast<int>(v), 1, 6); }

}  // namespace

WinTable slot_win_table() {
  WinTable w{};
  // Row 0 is a filler, while the columns count from 0: two reels of symbol 4 pay rows[4][1] = 60,
  // stored at w[4][2].
  const double rows[7][3] = {{0, 0, 0},   {5, 10, 20},   {10, 20, 40},  {15, 45, 135},
                             {20, 60, 180}, {25, 75, 225}, {50, 200, 1000}};
  for (int s = 1; s <= 6; ++s)
    for (int m = 1; m <= 3; ++m) w[s][m] = rows[s][m - 1];
  w[6][4] = kJackpotX3;
  return w;
}

// Each bound is the top of a band, so its width is the chance in percent: symbol 6 has 1, 5 has 2,
// 4 has 4, 3 has 7, 2 has 24 and 1 has 38. The remaining 24 draws keep the old symbol.
int slot_pay_symbol(int draw, int previous) {
  if (draw == 1) return 6;
  if (draw <= 3) return 5;
  if (draw <= 7) return 4;
  if (draw <= 14) return 3;
  if (draw <= 38) return 2;
  if (draw <= 76) return 1;
  return previous;
}

// Counts the run from reel 1 and looks it up. A row of 4, 4, 2 has a run of two and wins 60, or
// 180 on X3; a row of 4, 2, 4 has a run of one and wins 20, because reel 3 counts only when reel 2
// matches.
SpinPay slot_pay(const std::array<int, 3>& pay, bool triple) {
  static const WinTable table = slot_win_table();
  const int s = std::clamp(pay[0], 1, 6);
  int m = 1;
  if (pay[1] == s) m = pay[2] == s ? 3 : 2;
  const double win = table[s][m];
  // The jackpot is recognised by its amount, which works because 1000 stands only at [6][3].
  // Another entry of 1000 would count as a jackpot too.
  const bool jackpot = approx_eq(win, 1000);
  // The X3 jackpot has its own entry and pays 5000, not three times 1000.
  const double paid = !triple ? win : jackpot ? table[6][4] : 3 * win;
  return {win, paid, jackpot};
}

// ---- The pictures ------------------------------------------------------------------------------

void SlotCell::create() {
  sprite = "slot_symbols";
  image_speed = 0;
}

void SlotSpin::create() {
  sprite = "slot_spinning";
  image_speed = 1;
  visible = false;
}

void CasinoPicture::create() {
  sprite = art_;
  image_speed = 0;
  depth = kMachineDepth;
}

// Grows by 1 a frame to 4, holds until frame 10, eases to 2 by frame 20, holds until 24, then
// loses 0.5 a frame. Frame 15 gives 3, frame 26 gives 1 and frame 28 gives 0, on which step
// destroys the picture.
double casino_caps_reward::scale_at(double n) {
  if (n <= 4) return std::max(n, 0.0);
  if (n <= 10) return 4;
  if (n <= 20) return 4 - 0.2 * (n - 10);
  if (n <= 24) return 2;
  return std::max(0.0, 2 - 0.5 * (n - 24));
}

void casino_caps_reward::create() {
  sprite = "caps_icon";
  image_speed = 0;
  depth = kRewardDepth;
  scale = counter = 0;
  image_xscale = image_yscale = 0;
}

void casino_caps_reward::step() {
  counter += 1;
  scale = scale_at(counter);
  image_xscale = image_yscale = scale;
  if (approx_le(scale, 0)) destroy();
}

void win_table_popup::create() {
  show_wins = 0;
  depth = kTableDepth;
}

void win_table_popup::step() {
  // Closing and opening are exclusive branches, so the release that hides the table cannot show it
  // again in the same step.
  if (on(show_wins)) {
    if (rt().input().released()) show_wins = 0;
  } else if (const casino_wins* w = rt().first<casino_wins>(); w && w->released_over()) {
    show_wins = 1;
  }
}

void win_table_popup::draw() {
  if (!on(show_wins)) return;
  Draw& d = rt().draw();
  d.sprite("win_table", 0, 0, 0);
  // The table's rows, the jackpot of all three reels at the top.
  static const WinTable table = slot_win_table();
  d.set_font("main_font");
  d.set_valign(VAlign::middle);
  d.set_halign(HAlign::center);
  d.set_colour(c_white);
  d.text(180, 120, "WIN TABLE");
  d.set_font("small_font");
  for (const auto& [x, t] : {std::pair{180.0, "1 REEL"}, {240.0, "2 REELS"}, {300.0, "3 REELS"}})
    d.text(x, 150, t);
  for (int s = 6; s >= 1; --s) {
    // Symbol 6 stands at y 180 and each lower symbol 56 further down, which puts symbol 1 at 460.
    const double y = 180 + (6 - s) * 56;
    d.sprite("slot_symbols", s - 1, 90, y);
    d.set_font("main_font");
    for (int m = 1; m <= 3; ++m) d.text(120 + 60 * m, y, plain_text(table[s][m]));
  }
  d.set_font("small_font");
  d.text(180, 520, "X3 SPINS PAY THREE TIMES,");
  d.text(180, 532, "THE JACKPOT " + plain_text(table[6][4]) + " CAPS");
  d.text(180, 560, "TAP TO CLOSE");
}

// ---- The controller ----------------------------------------------------------------------------

double casino_controller::uniform_symbol() { return static_cast<double>(rt().random().irandom_range(1, 6)); }

void casino_controller::create() {
  ActivityController::create();
  // The cells need valid symbols before the first spin, since they are shown at once and reel 1's
  // pay cell may be kept by the first draw.
  for (int r = 1; r <= 3; ++r)
    for (int w = 1; w <= 3; ++w) slot_ID_[r][w] = uniform_symbol();
  win_ = slot_win_table();
  wheel1spinning = wheel2spinning = wheel3spinning = 0;
  counter1 = counter2 = counter3 = 0;
  triple = win = win_pool = noppa = 0;
  if (casino_caps_icon* c = rt().first<casino_caps_icon>()) c->depth = kCapsIconDepth;
}

void casino_controller::step() {
  exit_tap<casino_back>();
  // Taken before the taps and run_reels, so a reel that starts or stops in this step changes its
  // look in the next one, together with its new symbols.
  std::array<bool, 4> spinning{false, on(wheel1spinning), on(wheel2spinning), on(wheel3spinning)};
  for (SlotCell* c : rt().all<SlotCell>()) c->image_index = symbol(slot_ID_[c->reel()][c->row()]) - 1;

  const slot_machine* m = rt().first<slot_machine>();
  // The layers are set relative to the machine, a greater depth lying further back. The shade at
  // base + 1 therefore covers both the cells and the spin overlays at base + 2.
  const double base = m ? m->depth : kMachineDepth;
  if (slot_button_1* b = rt().first<slot_button_1>()) b->depth = base;
  if (slot_button_2* b = rt().first<slot_button_2>()) b->depth = base;
  if (slot_shade* s = rt().first<slot_shade>()) s->depth = base + 1;
  for (SlotCell* c : rt().all<SlotCell>()) c->depth = base + 2;
  for (SlotSpin* s : rt().all<SlotSpin>()) s->depth = base + 2;
  if (slot_tausta* t = rt().first<slot_tausta>()) t->depth = base + 3;

  for (SlotCell* c : rt().all<SlotCell>()) c->visible = !spinning[c->reel()];
  for (SlotSpin* s : rt().all<SlotSpin>()) s->visible = spinning[s->reel()];

  const GameState& g = gs();
  // Reel 3 stops last, so its flag stands for the whole machine being busy. An X1 start sets it
  // before the X3 button is tested, so one step cannot start two spins.
  if (const slot_button_1* b = rt().first<slot_button_1>();
      b && b->released_over() && !on(wheel3spinning) && approx_ge(g.casino_tokens, 1))
    start_spin(false);
  if (const slot_button_2* b = rt().first<slot_button_2>();
      b && b->released_over() && !on(wheel3spinning) && approx_ge(g.casino_tokens, 3))
    start_spin(true);

  // Runs after the taps, so the step that starts a spin already counts as frame 1.
  run_reels();

  // Only one cap picture appears per step, so a win of 20 is spread over 20 steps.
  if (win_pool > 0) {
    Random& r = rt().random();
    const double x = static_cast<double>(r.irandom_range(10, 350));
    const double y = static_cast<double>(r.irandom_range(10, 630));
    rt().create<casino_caps_reward>(x, y);
    win_pool -= 1;
  }
}

void casino_controller::start_spin(bool x3) {
  GameState& g = gs();
  g.slots_played += 1;
  // An X1 spin need not clear the flag, because score does so at the end of every spin.
  if (x3) triple = 1;
  g.casino_tokens -= x3 ? 3 : 1;
  wheel1spinning = wheel2spinning = wheel3spinning = 1;
  counter1 = counter2 = counter3 = 0;
}

void casino_controller::run_reels() {
  Random& r = rt().random();
  if (on(wheel1spinning)) {
    counter1 += 1;
    // The pay cell is drawn at frame 29, ahead of the stop: the counter first exceeds 30 at frame
    // 31. Reels 2 and 3 stop at frames 61 and 91 in the same way.
    if (approx_eq(counter1, kPayDrawFrame)) {
      r.randomize();
      noppa = static_cast<double>(r.irandom_range(1, 100));
      // The cell's present symbol is passed as the previous one, so a draw of 77 to 100 repeats
      // the last spin's pay symbol.
      slot_ID_[1][2] = slot_pay_symbol(static_cast<int>(noppa), symbol(slot_ID_[1][2]));
    }
    if (counter1 > kReelStops[0]) {
      wheel1spinning = 0;
      // Only the outer rows are filled here; writing row 2 would overwrite the weighted draw.
      slot_ID_[1][1] = uniform_symbol();
      slot_ID_[1][3] = uniform_symbol();
    }
  }
  if (on(wheel2spinning)) {
    counter2 += 1;
    if (counter2 > kReelStops[1]) {
      wheel2spinning = 0;
      // Reels 2 and 3 are uniform, so each matches reel 1 with a chance of one in six.
      for (int w = 1; w <= 3; ++w) slot_ID_[2][w] = uniform_symbol();
    }
  }
  if (on(wheel3spinning)) {
    counter3 += 1;
    if (counter3 > kReelStops[2]) {
      wheel3spinning = 0;
      for (int w = 1; w <= 3; ++w) slot_ID_[3][w] = uniform_symbol();
      // Must follow the filling of reel 3. Reels 1 and 2 have stopped by then, so the pay row is
      // final.
      score();
    }
  }
}

void casino_controller::score() {
  GameState& g = gs();
  const SpinPay p = slot_pay({symbol(slot_ID_[1][2]), symbol(slot_ID_[2][2]), symbol(slot_ID_[3][2])}, on(triple));
  win = p.win;
  if (p.jackpot) g.jackpot_won = 1;
  // This is the amount really paid, X3 included, while `win` keeps the table's X1 value.
  g.last_win = p.paid;
  g.caps += p.paid;
  // The caps are already added in full; the limit of 100 bounds only the pictures. A 5000 jackpot
  // shows at most 100 of them.
  win_pool = std::min(100.0, win_pool + p.paid);
  triple = 0;
}

void casino_controller::draw() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  draw_top_bar(g.casino_tokens, "token_icon");

  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const Entity* spins[] = {rt().first<slot_button_1>(), rt().first<slot_button_2>()};
  const char* labels[] = {"X1", "X3"};
  for (int i = 0; i < 2; ++i) {
    if (!spins[i]) continue;
    d.sprite("token_icon", 0, spins[i]->x - 26, spins[i]->y - 7);
    draw_text_outlined(d, spins[i]->x + 8, spins[i]->y, labels[i], c_white);
  }

  d.set_colour(c_white);
  const std::string status = on(wheel3spinning) ? "Good Luck!" : "Last Win: " + plain_text(g.last_win) + " Caps";
  d.text(180, kStatusY, status);

  draw_exit_caption<casino_back>("SLOTS");
  if (const casino_wins* w = rt().first<casino_wins>()) draw_caption(d, w->x, w->y, "WIN", "TABLE");
  const casino_buy_token* buy = rt().first<casino_buy_token>();
  if (buy) {
    d.set_font("small_font");
    d.set_halign(HAlign::center);
    draw_text_outlined(d, buy->x, buy->y - 8, "BUY TOKEN X 1", c_white);
    d.set_font("main_font");
    draw_text_outlined(d, buy->x + 6, buy->y + 5, plain_text(kTokenPrice), c_white);
    d.sprite("caps_icon_single", 0, buy->x - 16, buy->y);
  }
  // Last, so a purchase lands after every update of the frame.
  if (buy && buy->released_over() && approx_ge(g.caps, kTokenPrice)) {
    gs().caps -= kTokenPrice;
    gs().casino_tokens += 1;
  }
}

// ---- The screen --------------------------------------------------------------------------------

ScreenDef casino_screen() {
  ScreenDef s;
  s.name = "casino";
  s.background = Colour{54, 30, 40};
  s.place<slot_tausta>(kMachineX, kMachineY).place<slot_shade>(kMachineX, kMachineY);
// The class name is pasted from the reel and row, which also pick the coordinates, so the cell's
// own numbers and its place agree.
#define FV_CELL(r, w) s.place<game_slot_##r##_##w>(kReelX[r], kRowY[w]);
  FV_CELL(1, 1) FV_CELL(1, 2) FV_CELL(1, 3) FV_CELL(2, 1) FV_CELL(2, 2) FV_CELL(2, 3)
  FV_CELL(3, 1) FV_CELL(3, 2) FV_CELL(3, 3)
#undef FV_CELL
  s.place<spinning_1>(kReelX[1], kRowY[2]).place<spinning_2>(kReelX[2], kRowY[2]).place<spinning_3>(kReelX[3], kRowY[2]);
  s.place<slot_machine>(kMachineX, kMachineY)
      .place<slot_button_1>(kSpinX[0], kSpinY)
      .place<slot_button_2>(kSpinX[1], kSpinY)
      .place<casino_buy_token>(kBuyX, kBuyY)
      .place<casino_wins>(kWinsX, kWinsY)
      .place<casino_caps_icon>(kCapsIconX, kCapsIconY)
      .place<casino_back>(activity::kExitX, activity::kExitY)
      .place<win_table_popup>(0, 0)
      .place<casino_controller>(0, 0);
  return s;
}

}  // namespace fv
