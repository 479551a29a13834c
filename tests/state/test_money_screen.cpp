// The nine money texts follow their amounts; a value without a text leaves its twin alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "state/game_state.h"
#include "state/money_screen.h"

namespace fv {
namespace {

struct Pair {
  double GameState::*amount;
  std::string GameState::*text;
};

const Pair kPairs[] = {
    {&GameState::money, &GameState::draw_money},
    {&GameState::upgrade_cost_1, &GameState::draw_upgrade_cost_1},
    {&GameState::upgrade_cost_2, &GameState::draw_upgrade_cost_2},
    {&GameState::upgrade_cost_3, &GameState::draw_upgrade_cost_3},
    {&GameState::upgrade_cost_4, &GameState::draw_upgrade_cost_4},
    {&GameState::hire_cost_1, &GameState::draw_hire_cost_1},
    {&GameState::hire_cost_2, &GameState::draw_hire_cost_2},
    {&GameState::dust, &GameState::draw_dust},
    {&GameState::offlineearnings, &GameState::draw_offlineearnings},
};

TEST(MoneyScreen, FormatsEachAmountIntoItsOwnText) {
  // Distinct amounts, so a text wired to the wrong amount shows.
  const double amounts[] = {553.846, 10, 16, 1500, 100, 50, 3000, 2e15, 0.5};
  const char* texts[] = {"553.84", "10", "16", "1.5k", "100", "50", "3k", "2aa", "0.5"};
  GameState gs;
  for (int i = 0; i < 9; ++i) gs.*kPairs[i].amount = amounts[i];
  money_screen(gs);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(gs.*kPairs[i].text, texts[i]) << "pair " << i + 1;

  // Nothing else of the record changes, and a second call changes nothing.
  GameState expected = gs;
  money_screen(gs);
  EXPECT_TRUE(gs == expected);
}

TEST(MoneyScreen, ATextWithoutResultKeepsItsOldTextWhileTheOthersRenew) {
  for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    for (int i = 0; i < 9; ++i) {
      GameState gs;
      for (const auto& p : kPairs) gs.*p.amount = 1500;
      money_screen(gs);
      for (const auto& p : kPairs) gs.*p.amount = 2000;
      gs.*kPairs[i].amount = bad;
      money_screen(gs);
      for (int j = 0; j < 9; ++j)
        EXPECT_EQ(gs.*kPairs[j].text, j == i ? "1.5k" : "2k") << "bad pair " << i + 1 << ", pair " << j + 1;
    }
  }
}

}  // namespace
}  // namespace fv
