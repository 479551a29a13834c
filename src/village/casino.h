#pragma once
// The slot machine "SPINNING GNOME" on screen `casino`: three reels of three cells; a spin of
// one token (X1) or three (X3) pays caps by the symbol of reel 1's middle row and the run of
// reels from reel 1 that show it there. Symbol 6 on all three is the jackpot. Tokens are sold
// for caps, and the win table shows on request. The reels, counters and queued cap pictures are
// the controller's working values; tokens, caps and the machine's counts live in game_state.
#include <array>

#include "runtime/runtime.h"
#include "village/activity_frame.h"

namespace fv {

inline constexpr double kTokenPrice = 25;
inline constexpr double kJackpotX3 = 5000;
// Spin frames at which the reels stop (their counters pass 30, 60 and 90).
inline constexpr double kReelStops[] = {30, 60, 90};
inline constexpr double kPayDrawFrame = 29;

// The payout table `win_` [symbol 1..6][matches 1..3] of an X1 spin, in caps; [6][4] is the
// jackpot of an X3 spin.
using WinTable = std::array<std::array<double, 5>, 7>;
WinTable slot_win_table();

// Reel 1's pay cell for a draw of 1 to 100; a draw of 77 to 100 keeps `previous`.
int slot_pay_symbol(int draw, int previous);

// Caps that a spin with pay row `pay` (reels 1 to 3) pays, and whether it is the jackpot.
struct SpinPay {
  double win;   // the table's value
  double paid;  // what the spin pays: the table's value, three times it, or the X3 jackpot
  bool jackpot;
};
SpinPay slot_pay(const std::array<int, 3>& pay, bool triple);

class casino_back : public ActivityExit {
  FV_KIND(casino_back)
};

// A cell of reel R, row W: shows picture symbol - 1 of the symbols' art.
class SlotCell : public GameEntity {
 public:
  SlotCell(int reel, int row) : reel_(reel), row_(row) {}
  void create() override;
  int reel() const { return reel_; }
  int row() const { return row_; }

 private:
  int reel_, row_;
};
#define FV_SLOT_CELL(r, w)                         \
  class game_slot_##r##_##w : public SlotCell {    \
    FV_KIND(game_slot_##r##_##w)                   \
   public:                                         \
    game_slot_##r##_##w() : SlotCell(r, w) {}      \
  };
FV_SLOT_CELL(1, 1) FV_SLOT_CELL(1, 2) FV_SLOT_CELL(1, 3)
FV_SLOT_CELL(2, 1) FV_SLOT_CELL(2, 2) FV_SLOT_CELL(2, 3)
FV_SLOT_CELL(3, 1) FV_SLOT_CELL(3, 2) FV_SLOT_CELL(3, 3)
#undef FV_SLOT_CELL

// The spin overlay of a reel, shown in place of its cells while it spins.
class SlotSpin : public GameEntity {
 public:
  explicit SlotSpin(int reel) : reel_(reel) {}
  void create() override;
  int reel() const { return reel_; }

 private:
  int reel_;
};
#define FV_SLOT_SPIN(r)                      \
  class spinning_##r : public SlotSpin {     \
    FV_KIND(spinning_##r)                    \
   public:                                   \
    spinning_##r() : SlotSpin(r) {}          \
  };
FV_SLOT_SPIN(1) FV_SLOT_SPIN(2) FV_SLOT_SPIN(3)
#undef FV_SLOT_SPIN

// Pictures of the screen; the controller sets their layers and draws their captions.
class CasinoPicture : public GameEntity {
 public:
  explicit CasinoPicture(const char* art) : art_(art) {}
  void create() override;

 private:
  const char* art_;
};
#define FV_CASINO_PICTURE(kind_, art)            \
  class kind_ : public CasinoPicture {           \
    FV_KIND(kind_)                               \
   public:                                       \
    kind_() : CasinoPicture(art) {}              \
  };
FV_CASINO_PICTURE(slot_machine, "slot_machine")
FV_CASINO_PICTURE(slot_tausta, "slot_tausta")
FV_CASINO_PICTURE(slot_shade, "slot_shade")
FV_CASINO_PICTURE(slot_button_1, "button_green")
FV_CASINO_PICTURE(slot_button_2, "button_purple")
FV_CASINO_PICTURE(casino_buy_token, "button_yellow")
FV_CASINO_PICTURE(casino_wins, "button_blue")
FV_CASINO_PICTURE(casino_caps_icon, "caps_icon")
#undef FV_CASINO_PICTURE

// One cap of a payout, popping up and shrinking away (a show only: the caps are paid).
class casino_caps_reward : public GameEntity {
  FV_KIND(casino_caps_reward)
 public:
  void create() override;
  void step() override;
  double scale = 0, counter = 0;
  // The scale in the picture's frame n, counted from its first update; 0 from frame 28.
  static double scale_at(double frame);
};

// The win table: any tap hides it while shown (and still acts below it); WIN TABLE shows it.
class win_table_popup : public GameEntity {
  FV_KIND(win_table_popup)
 public:
  void create() override;
  void step() override;
  void draw() override;
  double show_wins = 0;
};

class casino_controller : public ActivityController {
  FV_KIND(casino_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  // [reel 1..3][row 1..3]; row 2 is the pay row.
  std::array<std::array<double, 4>, 4> slot_ID_{};
  WinTable win_{};
  double wheel1spinning = 0, wheel2spinning = 0, wheel3spinning = 0;
  double counter1 = 0, counter2 = 0, counter3 = 0;
  double triple = 0, win = 0, win_pool = 0, noppa = 0;

  // Scores and pays the pay row as it stands, as reel 3's stop does; ends the spin's X3 flag.
  void score();

 private:
  void start_spin(bool x3);
  void run_reels();
  double uniform_symbol();
};

ScreenDef casino_screen();

}  // namespace fv
