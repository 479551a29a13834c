// The slot machine: the payout of a pay row, reel 1's weighted pay cell, the spin's timing and
// its status line, tokens and purchases, the cap pictures, leaving during a spin, the win table.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "village/casino.h"
#include "village_fixture.h"

namespace fv::testing {
namespace {

// The draws 1 to 100 fall into bands: 1 gives symbol 6, 2 to 3 give 5, 4 to 7 give 4, 8 to 14 give
// 3, 15 to 38 give 2 and 39 to 76 give 1. From 77 on the cell keeps its symbol. The cases stand on
// the edges of these bands.
TEST(SlotMachine, ReelOnesPayCellByTheDraw) {
  struct Case {
    // A symbol of -1 means the previous one is kept: draw 77 over a 2 gives 2, over a 6 gives 6.
    int draw, symbol;
  };
  const std::vector<Case> cases{{1, 6},  {2, 5},  {3, 5},  {4, 4},  {7, 4},   {8, 3},  {14, 3},
                                {15, 2}, {38, 2}, {39, 1}, {76, 1}, {77, -1}, {100, -1}};
  for (const Case& c : cases)
    for (int previous : {2, 6})
      EXPECT_EQ(slot_pay_symbol(c.draw, previous), c.symbol < 0 ? previous : c.symbol) << c.draw;
}

class Casino : public VillageTest {
 protected:
  void SetUp() override { enter(); }
  // Also called in the middle of tests to get a new controller with no spin running. It passes
  // through the battle, so it works from any screen.
  void enter() {
    to_battle();
    open_village();
    ASSERT_TRUE(tap_building(7, false));
    ASSERT_EQ(rt().screen(), "casino");
  }
  // Looked up on each call, because enter() replaces the controller.
  casino_controller& ctl() { return *rt().first<casino_controller>(); }
  // Taps a spin button; the release frame is spin frame 1 when it starts one.
  void tap_spin(bool x3) {
    // A tap takes two frames, and a spin it starts is in its first frame when this returns.
    if (x3) ASSERT_TRUE(game.tap(*rt().first<slot_button_2>()));
    else ASSERT_TRUE(game.tap(*rt().first<slot_button_1>()));
  }
  // The first index is the reel and the second the row, both counted from 1; row 2 is the one that
  // pays.
  void pay_row(int a, int b, int c) {
    ctl().slot_ID_[1][2] = a;
    ctl().slot_ID_[2][2] = b;
    ctl().slot_ID_[3][2] = c;
  }
  std::string status() {
    // An absent status line gives an empty string, which matches neither expected text and so
    // fails the comparison.
    for (const std::string& t : game.text_strings())
      if (t == "Good Luck!" || t.starts_with("Last Win: ")) return t;
    return "";
  }
};

// Matches count from reel 1 without a gap. Row 2 4 4 pays 10 for a single 2, as its pair of 4s
// does not start on reel 1, while 4 4 1 pays 60. Three 6s are the jackpot, worth 1000 at X1 and
// 5000 at X3.
TEST_F(Casino, ThePayRowPaysByReelOnesSymbolAndTheRunFromIt) {
  struct Case {
    std::vector<int> row;
    bool x3;
    double paid;
    bool jackpot;
  };
  const std::vector<Case> cases{
      {{6, 2, 6}, false, 50, false},    // reel 3 matching reel 1 alone is one match
      {{3, 3, 5}, true, 135, false},    {{6, 6, 6}, false, 1000, true},
      {{6, 6, 6}, true, 5000, true},    {{1, 1, 1}, false, 20, false},
      {{5, 5, 5}, true, 675, false},    {{2, 4, 4}, false, 10, false},
      {{4, 4, 1}, false, 60, false},
  };
  for (const Case& c : cases) {
    // Starting from 7 caps shows that the payout is added to the balance and does not replace it.
    gs().caps = 7;
    gs().jackpot_won = 0;
    ctl().win_pool = 0;
    pay_row(c.row[0], c.row[1], c.row[2]);
    // Three equal symbols in rows 1 and 3 add nothing.
    for (int r = 1; r <= 3; ++r) ctl().slot_ID_[r][1] = ctl().slot_ID_[r][3] = 6;
    ctl().triple = c.x3 ? 1 : 0;
    ctl().score();
    const std::string name = std::to_string(c.row[0]) + std::to_string(c.row[1]) + std::to_string(c.row[2]) + (c.x3 ? " X3" : " X1");
    EXPECT_EQ(gs().caps, 7 + c.paid) << name;
    EXPECT_EQ(gs().last_win, c.paid) << name;
    EXPECT_EQ(gs().jackpot_won, c.jackpot ? 1 : 0) << name;
    // The queue of cap pictures is cut to 100: a payout of 1000 queues 100, one of 50 queues 50.
    EXPECT_EQ(ctl().win_pool, std::min(100.0, c.paid)) << name;
    EXPECT_EQ(ctl().triple, 0);
  }
  // The jackpot flag is never cleared.
  gs().jackpot_won = 1;
  // A row without a jackpot must leave the flag at 1.
  pay_row(1, 2, 3);
  ctl().score();
  EXPECT_EQ(gs().jackpot_won, 1);
}

TEST_F(Casino, ASpinRunsNinetyOneFramesWithItsReelsStoppingAtThirtyOneSixtyOneAndNinetyOne) {
  gs().casino_tokens = 5;
  gs().slots_played = 10;
  game.run(1);
  EXPECT_EQ(status(), "Last Win: 5 Caps");  // a new game's last win
  tap_spin(true);
  EXPECT_EQ(ctl().counter1, 1);
  EXPECT_EQ(gs().casino_tokens, 2);
  EXPECT_EQ(gs().slots_played, 11);  // an X3 spin counts once
  EXPECT_EQ(status(), "Good Luck!");
  // f is the spin frame that run(1) below is about to play; the tap already played frame 1. The
  // loop goes on past 91 to show that counter3 stops there.
  for (int f = 2; f <= 95; ++f) {
    if (f == 40) {
      tap_spin(false);  // no spin while one runs: no token taken
      tap_spin(true);
      // The two refused taps play frames 40 to 43, so run(1) below plays frame 44.
      f += 4;
      EXPECT_EQ(gs().casino_tokens, 2);
      EXPECT_EQ(gs().slots_played, 11);
    }
    // The symbols of reel 1 before the next frame runs, with an unused 0 in front so that rows
    // count from 1. At f = 32 they are the ones the reel stopped on in frame 31, and each cell's
    // picture index is its symbol less one.
    const std::array<double, 4> rows1{0, ctl().slot_ID_[1][1], ctl().slot_ID_[1][2], ctl().slot_ID_[1][3]};
    game.run(1);
    ASSERT_EQ(ctl().counter3, std::min(f, 91)) << f;
    EXPECT_EQ(ctl().wheel1spinning, f < 31 ? 1 : 0) << f;
    EXPECT_EQ(ctl().wheel2spinning, f < 61 ? 1 : 0) << f;
    EXPECT_EQ(ctl().wheel3spinning, f < 91 ? 1 : 0) << f;
    // The win is scored and announced in frame 91, the same frame in which reel 3 stops.
    EXPECT_EQ(status(), f <= 90 ? "Good Luck!" : "Last Win: " + std::to_string(static_cast<int>(gs().last_win)) + " Caps") << f;
    // A reel shows its cells again, with their new symbols, the frame after it stopped.
    for (int reel = 1; reel <= 3; ++reel) {
      // The cells of reels 1, 2 and 3 return in frames 32, 62 and 92. Until then the spinning
      // picture stands in their place; the two are never visible together.
      const bool shown = f > 31 + 30 * (reel - 1);
      const Entity& cell = *rt().named("game_slot_" + std::to_string(reel) + "_2");
      EXPECT_EQ(cell.visible, shown) << f << " reel " << reel;
      EXPECT_EQ(rt().named("spinning_" + std::to_string(reel))->visible, !shown) << f;
    }
    if (f == 32) {
      for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(rt().named("game_slot_1_" + std::to_string(w))->image_index, rows1[w] - 1) << w;
    }
  }
}

TEST_F(Casino, SpinTapsNeedTheirTokens) {
  struct Case {
    double tokens;
    bool x3;
    bool spins;
  };
  // An X3 spin needs all three tokens: with 2 it is refused and takes none, while X1 still runs
  // with them.
  const std::vector<Case> cases{{2, true, false}, {2, false, true}, {0, false, false}, {0, true, false}, {3, true, true}};
  for (const Case& c : cases) {
    // Each case enters anew, because a spin left running by the case before would block the tap.
    enter();
    gs().casino_tokens = c.tokens;
    tap_spin(c.x3);
    EXPECT_EQ(ctl().wheel3spinning, c.spins ? 1 : 0) << c.tokens << c.x3;
    EXPECT_EQ(gs().casino_tokens, c.tokens - (c.spins ? (c.x3 ? 3 : 1) : 0));
  }
}

TEST_F(Casino, ATokenCostsTwentyFiveCapsAlsoDuringASpinButStartsNothingBeforeReelThreeStops) {
  const Entity& buy = *rt().first<casino_buy_token>();
  // One cap short of the price, so the purchase changes nothing.
  gs().caps = 24;
  ASSERT_TRUE(game.tap(buy));
  EXPECT_EQ(gs().caps, 24);
  EXPECT_EQ(gs().casino_tokens, 0);
  gs().caps = 25;
  // The single token goes to the spin, the purchase during it brings the count back to 1 and the
  // caps to 0. The next tap has a token to spend and is refused only because reel 3 still turns.
  gs().casino_tokens = 1;
  tap_spin(false);
  ASSERT_TRUE(game.tap(buy));
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().casino_tokens, 1);
  tap_spin(false);
  EXPECT_EQ(gs().casino_tokens, 1) << "no second spin while reel 3 turns";
  while (ctl().wheel3spinning == 1) game.run(1);
  tap_spin(false);
  EXPECT_EQ(gs().casino_tokens, 0);
  // The counter stands at 1 again, so a new spin has started.
  EXPECT_EQ(ctl().counter1, 1);
}

TEST(CapPictures, ScaleUpHoldShrinkAndGoInFrame28) {
  // The scale reaches 4 in frame 4 and holds to frame 10, loses 0.2 a frame down to 2 in frame 20,
  // holds to frame 24, then loses 0.5 a frame and is 0 in frame 28.
  const std::vector<double> expected{1,   2,   3,   4,   4,   4,   4,   4,   4,   4,   3.8, 3.6, 3.4, 3.2,
                                     3.0, 2.8, 2.6, 2.4, 2.2, 2.0, 2.0, 2.0, 2.0, 2.0, 1.5, 1.0, 0.5, 0};
  for (size_t n = 1; n <= expected.size(); ++n)
    EXPECT_NEAR(casino_caps_reward::scale_at(static_cast<double>(n)), expected[n - 1], 1e-9) << n;
}

TEST_F(Casino, APayoutShowsOneCapPictureAFrameFromTheScoringFrameAtMostAHundred) {
  // The queue as the scoring leaves it: the caps paid, cut to 100.
  for (double queued : {5.0, 100.0}) {
    enter();
    ctl().win_pool = queued;
    std::set<int> seen;
    int most = 0;
    // The last of 100 pictures comes in frame 100 and lasts 28 frames, so 160 frames see all of
    // them gone.
    for (int f = 1; f <= 160; ++f) {
      game.run(1);
      int fresh = 0;
      // The insert reports true only for an id not met before, so fresh counts the pictures made
      // in this frame.
      for (const casino_caps_reward* c : rt().all<casino_caps_reward>()) fresh += seen.insert(c->id()).second;
      EXPECT_EQ(fresh, f <= queued ? 1 : 0) << queued << " frame " << f;
      most = std::max(most, rt().count<casino_caps_reward>());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(queued));
    EXPECT_LT(most, 30);
    EXPECT_EQ(rt().count<casino_caps_reward>(), 0);
  }
  // Through a spin: the pictures start in the scoring frame, one per frame.
  enter();
  gs().casino_tokens = 1;
  tap_spin(false);
  // The tap played frame 1, so this ends at frame 90, one before reel 3 stops and the win is
  // scored.
  game.run(89);
  ASSERT_EQ(ctl().wheel3spinning, 1);
  EXPECT_EQ(rt().count<casino_caps_reward>(), 0);
  game.run(1);
  ASSERT_EQ(ctl().wheel3spinning, 0);
  const int paid = static_cast<int>(gs().last_win);
  EXPECT_EQ(rt().count<casino_caps_reward>(), 1);
  game.run(paid - 1);
  // The scoring frame already showed one picture. A win of 10 has all 10 on screen at this point;
  // a win of 50 has 28, as the older ones are gone.
  EXPECT_EQ(rt().count<casino_caps_reward>(), std::min(paid, 28));
  EXPECT_EQ(ctl().win_pool, 0);
}

TEST_F(Casino, LeavingDuringASpinKeepsItsTokensSpentAndPaysNothing) {
  gs().casino_tokens = 3;
  gs().caps = 10;
  gs().slots_played = 4;
  gs().last_win = 45;
  tap_spin(true);
  game.run(47);
  ASSERT_EQ(ctl().counter3, 48);
  ASSERT_TRUE(game.tap(*rt().first<casino_back>()));  // released in spin frame 50
  EXPECT_EQ(rt().screen(), "main");
  // Well past frame 91, where the spin would have scored. The caps and the last win keep their
  // values, and the three tokens stay spent.
  game.run(100);
  EXPECT_EQ(gs().casino_tokens, 0);
  EXPECT_EQ(gs().slots_played, 5);
  EXPECT_EQ(gs().caps, 10);
  EXPECT_EQ(gs().last_win, 45);
}

TEST_F(Casino, TheWinTableShowsOnItsButtonAndAnyTapHidesItActingOnTheButtonUnderIt) {
  win_table_popup& table = *rt().first<win_table_popup>();
  ASSERT_TRUE(game.tap(*rt().first<casino_wins>()));
  EXPECT_EQ(table.show_wins, 1);
  EXPECT_TRUE(game.drew_sprite("win_table"));
  // The tap that closes the table lands on the button that opens it, and must not open it again.
  ASSERT_TRUE(game.tap(*rt().first<casino_wins>()));
  EXPECT_EQ(table.show_wins, 0) << "the tap on its button hides it";
  ASSERT_TRUE(game.tap(*rt().first<casino_wins>()));
  gs().casino_tokens = 1;
  // One tap does both: it hides the table and starts the spin of the button underneath.
  tap_spin(false);
  EXPECT_EQ(table.show_wins, 0);
  EXPECT_EQ(ctl().wheel3spinning, 1);
  EXPECT_FALSE(game.drew_sprite("win_table"));
}

TEST_F(Casino, TheFirstSpinsKeptDrawKeepsTheCreationsPaySymbol) {
  int kept = 0;
  // The draw is random, so new rooms are tried until one draws 77 or more. Entering anew makes
  // each spin the first of its controller, so the symbol it may keep is the one set at creation.
  for (int attempt = 0; attempt < 30 && kept == 0; ++attempt) {
    enter();
    gs().casino_tokens = 1;
    const double created = ctl().slot_ID_[1][2];
    tap_spin(false);
    // Stops at frame 30, one before reel 1 stops, when noppa already holds the draw and the pay
    // cell its symbol.
    game.run(29);
    ASSERT_EQ(ctl().counter1, 30);
    if (ctl().noppa >= 77) {
      EXPECT_EQ(ctl().slot_ID_[1][2], created);
      ++kept;
    } else {
      // Draws below 77 do not use the previous symbol, so 0 can be passed for it.
      EXPECT_EQ(ctl().slot_ID_[1][2], slot_pay_symbol(static_cast<int>(ctl().noppa), 0));
    }
  }
  // Fails if none of the 30 tries reached the kept case, so the test cannot pass without having
  // checked it.
  EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace fv::testing
