// The rune vendor: purchases with either currency, the RESET, and what the screen shows of the
// runes, the prices and the buttons' art.
#include "market/market_fixture.h"
#include "market/runes.h"

namespace fv::testing {
namespace {

// The helpers turn a rune's number into the name of its caps button or its token button, so taps
// and sprite checks look a button up the same way. State may be set before or after the screen
// opens; the next tap or frame works on it.
class Runes : public MarketTest {
 protected:
  std::string buy(int n) { return "rune_buy_" + std::to_string(n); }
  std::string buy_token(int n) { return "rune_buy_token_" + std::to_string(n); }
};

TEST_F(Runes, CapsAndTokenPurchasesAndTheirGuards) {
  open("runevendor");
  // One cap short of the price of 250 is refused with nothing charged, while the exact price is
  // accepted and leaves 0.
  gs().caps = 249;
  tap(buy(1));
  EXPECT_EQ(gs().rune_level_1, 0);
  EXPECT_EQ(gs().caps, 249);
  gs().caps = 250;
  tap(buy(1));
  EXPECT_EQ(gs().rune_level_1, 1);
  EXPECT_EQ(gs().caps, 0);
  // A caps purchase also banks the rune's worth in tokens, 1 here, for the RESET to pay out.
  EXPECT_EQ(gs().rune_tokens_banked, 1);
  // In the frame of the purchase the block already shows it.
  EXPECT_TRUE(drew("RUNE TIER 1"));
  EXPECT_TRUE(drew("CURRENT BONUS 100% ALL GOLD"));
  EXPECT_TRUE(drew("0X"));

  // Rune 6 costs two tokens, so a single one is refused and kept, while rune 3 takes it. The bank
  // then holds 2, one from each purchase.
  gs().rune_tokens = 1;
  tap(buy_token(6));
  EXPECT_EQ(gs().rune_level_6, 0);
  EXPECT_EQ(gs().rune_tokens, 1);
  tap(buy_token(3));
  EXPECT_EQ(gs().rune_level_3, 1);
  EXPECT_EQ(gs().rune_tokens, 0);
  EXPECT_EQ(gs().rune_tokens_banked, 2);
}

TEST_F(Runes, ResetPaysEveryTierBackInTokensForOneTapAndItsFee) {
  open("runevendor");
  // This is 500 for rune 6 plus the RESET's fee of 125, so both steps succeed and the caps end at
  // 0.
  gs().caps = 625;
  tap(buy(6));
  EXPECT_EQ(gs().caps, 125);
  EXPECT_EQ(gs().rune_tokens_banked, 2);
  tap("rune_reset");
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().rune_tokens, 2);
  EXPECT_EQ(gs().rune_tokens_banked, 0);
  EXPECT_EQ(gs().rune_level_6, 0);
  EXPECT_TRUE(drew("RUNE TIER 0"));

  // Nothing banked: the RESET costs nothing; too few caps: nothing either.
  gs().caps = 500;
  tap("rune_reset");
  EXPECT_EQ(gs().caps, 500);
  EXPECT_EQ(gs().rune_tokens, 2);
  // Two tiers at 250 each fill the bank again, so the refusal below comes from 100 caps being
  // under the fee.
  tap(buy(1));
  tap(buy(1));
  EXPECT_EQ(gs().caps, 0);
  gs().caps = 100;
  tap("rune_reset");
  EXPECT_EQ(gs().caps, 100);
  EXPECT_EQ(gs().rune_level_1, 2);
}

TEST_F(Runes, BlocksShowTheBattlesPowersAndTheSkillFactor) {
  gs().VIP_tier = 5;
  gs().vXP_max = 30000;
  gs().rune_level_1 = 2;
  gs().rune_level_7 = 1;
  open("runevendor");
  // One tier gives 100% at V.I.P tier 0 in the first test and 150% here at tier 5, so two tiers
  // read 300% and a third makes 450%.
  EXPECT_TRUE(drew("NEXT TIER GIVES 450% ALL GOLD"));
  EXPECT_TRUE(drew("CURRENT BONUS 300% ALL GOLD"));
  EXPECT_TRUE(drew("NEXT TIER GIVES 75% FOGRIM SHDS"));
  EXPECT_TRUE(drew("CURRENT BONUS 37.5% FOGRIM SHDS"));
  EXPECT_FALSE(drew("+ X1.05 SKILL BONUS"));

  gs().skill_level_tree_[230] = 1;
  open("runevendor");
  const DrawCall* line = text("+ X1.05 SKILL BONUS");
  ASSERT_NE(line, nullptr);
  const Entity& icon = the("rune_icon_1");
  EXPECT_DOUBLE_EQ(line->x, icon.x + 32);
}

TEST_F(Runes, ButtonArtFollowsTheGuards) {
  open("runevendor");
  const std::string reset_art = the("rune_reset").sprite;
  struct Case {
    double caps, tokens;
    const char* caps_1;
    const char* caps_6;
    const char* token_1;
    const char* token_6;
  };
  const Case cases[] = {
      {249, 0, "button_gray", "button_gray", "button_gray", "button_gray"},
      {250, 1, "button_purple", "button_gray", "button_blue", "button_gray"},
      {500, 2, "button_purple", "button_purple", "button_blue", "button_blue"},
  };
  for (const Case& c : cases) {
    gs().caps = c.caps;
    gs().rune_tokens = c.tokens;
    game.run(1);
    EXPECT_EQ(the(buy(1)).sprite, c.caps_1) << c.caps;
    EXPECT_EQ(the(buy(6)).sprite, c.caps_6) << c.caps;
    EXPECT_EQ(the(buy_token(1)).sprite, c.token_1) << c.tokens;
    // The token_6 column is read on rune 7's button, which needs two tokens as well.
    EXPECT_EQ(the(buy_token(7)).sprite, c.token_6) << c.tokens;
    EXPECT_EQ(the("rune_reset").sprite, reset_art) << c.caps;  // one art whatever the state
  }
  EXPECT_TRUE(drew("RESET"));
  EXPECT_TRUE(drew("125"));
}

}  // namespace
}  // namespace fv::testing
