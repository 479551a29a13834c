// Pet 20's eggs: collecting, opening, the prize table and the strip that shows a prize, and the
// egg button's states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/plain_text.h"
#include "state/clocks.h"
#include "village/pet_fixture.h"

namespace fv {
namespace {

using testing::PetScreenTest;

// Checks the roll table as a plain function and everything else on a running pet screen: a test
// sets the state by hand, runs frames or taps, then reads the state, the prize slots, the strip's
// counter and the drawn text. The set-up leaves the timer running and no egg held, so a test that
// needs a ready or a held egg sets one itself. A marked slot of egg_prize_ is paid and cleared
// within a frame, and while the counter then runs no other egg opens.
class PetEggTest : public PetScreenTest {
 protected:
  void SetUp() override {
    PetScreenTest::SetUp();
    gs().pet_level_[20] = 1;
    gs().eggs = 0;
    gs().egg_timer_cur = 5000;
    game.run(1);
  }
  egg_box& box() { return the<egg_box>(); }
  pet_open_egg& button() { return the<pet_open_egg>(); }
};

TEST(EggPrizes, RollsFallIntoTheCumulativeChances) {
  const std::array<double, 8> chances{0, 5, 5, 5, 69, 10, 5, 1};
  // Both edges of a band are tried where they matter. The chances add up to 5, 10, 15, 84, 94, 99
  // and 100, so 84 is the last roll of prize 4 and 85 the first of prize 5; entry 0 has no chance
  // and is never an answer.
  const std::vector<std::pair<int, int>> cases{{1, 1},  {5, 1},  {6, 2},  {15, 3},  {16, 4}, {84, 4},
                                               {85, 5}, {94, 5}, {95, 6}, {99, 6}, {100, 7}};
  for (const auto& [roll, prize] : cases) EXPECT_EQ(egg_prize_for_roll(chances, roll), prize) << roll;
}

TEST_F(PetEggTest, EachPrizeIsPaidOnceInItsRangeIntoItsFieldAndShowsForSixtyOneFrames) {
  struct Case {
    int prize;
    double GameState::*field;
    double lo, hi;
    const char* words;
  };
  const std::vector<Case> cases{
      {1, &GameState::casino_tokens, 1, 3, " X CASINO TOKEN"}, {2, &GameState::pet_vouchers, 1, 3, " X PET VOUCHER"},
      {3, &GameState::fish_baits, 1, 3, " X FISH BAITS"},     {4, &GameState::caps, 4, 10, " X BOTTLE CAPS"},
      {5, &GameState::caps, 11, 20, " X BOTTLE CAPS"},         {6, &GameState::caps, 21, 30, " X BOTTLE CAPS"},
      {7, &GameState::caps, 31, 100, " X BOTTLE CAPS"}};
  for (const Case& c : cases) {
    const double before = gs().*c.field;
    // Marking the slot directly skips the random roll, so each prize can be tested by itself. The
    // amount stays random within lo and hi, which is why it is measured as a difference.
    ctl().egg_prize_[c.prize] = 1;  // what the roll hands over
    game.run(1);
    const double paid = gs().*c.field - before;
    EXPECT_GE(paid, c.lo) << c.prize;
    EXPECT_LE(paid, c.hi) << c.prize;
    EXPECT_EQ(paid, std::floor(paid));
    EXPECT_EQ(ctl().egg_prize_[c.prize], 0);
    EXPECT_TRUE(drew(plain_text(paid) + c.words)) << c.prize;
    game.run(59);
    EXPECT_EQ(gs().*c.field - before, paid) << "paid once";
    EXPECT_TRUE(drew(plain_text(paid) + c.words)) << "frame 60 of the strip";
    // Frame 61 brings the counter to 0, yet the words are only checked as gone one frame later.
    game.run(1);
    EXPECT_EQ(box().counter, 0);
    game.run(1);
    EXPECT_FALSE(drew(plain_text(paid) + c.words)) << "62nd frame";
  }
}

TEST_F(PetEggTest, OpeningWaitsForTheStripToEnd) {
  gs().eggs = 2;
  // The prize is random, so the test can't know which of these four fields grows; it compares
  // their sum.
  const double caps = gs().caps, tokens = gs().casino_tokens, vouchers = gs().pet_vouchers, baits = gs().fish_baits;
  ASSERT_TRUE(game.tap(button()));
  EXPECT_EQ(gs().eggs, 1);
  EXPECT_GE(ctl().egg_noppa, 1);
  EXPECT_LE(ctl().egg_noppa, 100);
  EXPECT_EQ(box().counter, 1);
  EXPECT_GT(gs().caps + gs().casino_tokens + gs().pet_vouchers + gs().fish_baits,
            caps + tokens + vouchers + baits);
  EXPECT_TRUE(drew("OPEN") && drew("EGG"));
  EXPECT_EQ(button().sprite, "button_green");
  // A tap takes two frames, press and release: 28 + 2 puts this release at frame 30, and 29 + 2
  // more puts the next at 61, the first that opens again.
  game.run(28);
  ASSERT_TRUE(game.tap(button()));  // 30 frames after the opening
  EXPECT_EQ(gs().eggs, 1);
  game.run(29);  // the opening was 61 frames before the next release
  ASSERT_TRUE(game.tap(button()));
  EXPECT_EQ(gs().eggs, 0);
  game.run(1);
  // The last egg opened: the gray countdown.
  EXPECT_EQ(button().sprite, "button_gray");
  EXPECT_TRUE(drew(format_hms(gs().egg_timer_cur)));
  ASSERT_TRUE(game.tap(button()));
  EXPECT_EQ(gs().eggs, 0);  // an empty egg button does nothing
}

TEST_F(PetEggTest, AReadyEggIsCollectedFirstThenOneHeldIsOpened) {
  gs().eggs = 1;
  gs().egg_timer_cur = 0;
  game.run(1);
  EXPECT_TRUE(drew("COLLECT"));
  ASSERT_TRUE(game.tap(button()));
  // One egg was held and one was ready. Going to 2 with the counter still at 0 shows that the tap
  // collected and opened nothing; the next tap opens because the timer is running again.
  EXPECT_EQ(gs().eggs, 2);
  EXPECT_EQ(gs().egg_timer_cur, 85200);  // the interval of level 1, from this frame
  EXPECT_EQ(box().counter, 0);
  ASSERT_TRUE(game.tap(button()));
  EXPECT_EQ(gs().eggs, 1);
  EXPECT_EQ(box().counter, 1);
}

TEST_F(PetEggTest, ALevelBoughtWhileCountingShortensTheNextCountdownOnly) {
  gs().egg_timer_cur = 0;
  // The level is raised before the collecting tap, so the new countdown is 84000, not the 85200 of
  // level 1.
  gs().pet_level_[20] = 2;
  ASSERT_TRUE(game.tap(button()));
  EXPECT_EQ(gs().egg_timer_cur, 86400 - 2 * 1200);
}

TEST_F(PetEggTest, BelowZeroAfterACatchUpTheButtonWaitsForTheTick) {
  gs().eggs = 3;
  // A day away takes the timer from about 5000 to about -81400. The catch-up leaves it there, and
  // an egg counts as ready only at exactly 0.
  offline_catch_up(gs(), 86400, std::nullopt);
  ASSERT_LT(gs().egg_timer_cur, 0);
  game.run(1);
  EXPECT_FALSE(button().visible);
  ASSERT_TRUE(game.tap(button()));
  ASSERT_LT(gs().egg_timer_cur, 0);
  EXPECT_EQ(gs().eggs, 3);
  // The limit of 30 frames makes a tick that never comes fail the check below instead of hanging
  // the test.
  for (int i = 0; i < 30 && gs().egg_timer_cur < 0; ++i) game.run(1);
  ASSERT_EQ(gs().egg_timer_cur, 0);
  game.run(1);
  EXPECT_TRUE(button().visible);
  EXPECT_TRUE(drew("COLLECT"));
}

TEST_F(PetEggTest, WithoutPetTwentyTheButtonHidesButTheCountShowsAndTheIconPulses) {
  gs().pet_level_[20] = 0;
  gs().eggs = 4;
  gs().egg_timer_cur = 0;
  game.run(1);
  EXPECT_FALSE(button().visible);
  EXPECT_TRUE(drew("4"));
  ASSERT_TRUE(game.tap(button()));
  EXPECT_EQ(gs().eggs, 4);
  pet_egg_icon& icon = the<pet_egg_icon>();
  double widest = icon.xscaleorig;
  for (int i = 0; i < 31; ++i) {
    game.run(1);
    widest = std::max(widest, icon.image_xscale);
    // Both axes must grow by the same amount over their own resting scales, not merely by the same
    // factor.
    EXPECT_EQ(icon.image_xscale - icon.xscaleorig, icon.image_yscale - icon.yscaleorig);
  }
  EXPECT_GT(widest, icon.xscaleorig + 0.07);
  EXPECT_LE(widest, icon.xscaleorig + 0.3);
  game.run(15);
  EXPECT_EQ(icon.image_xscale, icon.xscaleorig);
}

TEST_F(PetEggTest, TheCapPictureLivesFifteenFrames) {
  egg_prize_cap& cap = rt().create<egg_prize_cap>(180, 300);
  EXPECT_EQ(cap.image_xscale, 3);
  game.run(14);
  EXPECT_TRUE(rt().exists<egg_prize_cap>());
  game.run(1);
  EXPECT_FALSE(rt().exists<egg_prize_cap>());
}

}  // namespace
}  // namespace fv
