// The developer's bonus button: only with --developer, the bundle on each press, and the heroes
// rebuilding their base stats on the release over it.
#include <gtest/gtest.h>

#include <limits>

#include "battle/heroes.h"
#include "menu/cheat_button.h"
#include "menu/menu_layout.h"
#include "state/money_screen.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

TestGameOptions make_options(bool developer) {
  TestGameOptions o;
  o.developer = developer;
  return o;
}

class CheatTest : public ::testing::Test {
 protected:
  explicit CheatTest(bool developer = true) : game(make_options(developer)) {
    ScreenDef def;
    def.name = "cheat_test";
    def.place<ukko>(120, 200).place<helper1>(80, 200).place<helper2>(40, 200);
    place_bottom_menu(def);
    game.rt().add_screen(std::move(def));
    game.rt().goto_screen("cheat_test");
    game.run(1);
    game.run(1);
  }
  GameState& gs() { return game.gs(); }
  CHEAT_button* button() { return game.rt().first<CHEAT_button>(); }
  // The button's centre, where it stands with --developer.
  static constexpr double kX = 344, kY = 86;

  TestGame game;
};

class NoDeveloperTest : public CheatTest {
 protected:
  NoDeveloperTest() : CheatTest(false) {}
};

TEST_F(NoDeveloperTest, ButtonIsAbsentAndItsPlaceDoesNothing) {
  EXPECT_EQ(button(), nullptr);
  EXPECT_EQ(game.rt().named("CHEAT_button"), nullptr);
  const GameState before = gs();
  game.tap(kX, kY);
  EXPECT_EQ(gs().money, before.money);
  EXPECT_EQ(gs().stage, before.stage);
  EXPECT_EQ(gs().caps, before.caps);
}

TEST_F(CheatTest, EachPressGrantsTheWholeBundle) {
  ASSERT_NE(button(), nullptr);
  ASSERT_TRUE(button()->over(kX, kY));
  gs().money = 7;
  gs().milk = 1;
  gs().XP_collected = 10;
  gs().stage = 3;
  gs().chest_1_timer_cur = 5000;
  gs().pet_vouchers = 1;
  gs().caps = 2;
  gs().dust = 4;
  money_screen(gs());
  const std::string dust_text = gs().draw_dust;

  game.press(kX, kY);
  game.run(1);  // the press alone grants it
  EXPECT_EQ(gs().money, 100007);
  EXPECT_EQ(gs().cheat_bonus_speed, 0);
  EXPECT_EQ(gs().milk, 1e300);
  EXPECT_EQ(gs().XP_collected, 510);
  EXPECT_EQ(gs().stage, 8);
  EXPECT_EQ(gs().chest_1_timer_cur, 0);
  EXPECT_EQ(gs().pet_vouchers, 6);
  EXPECT_EQ(gs().caps, 100000002);
  EXPECT_EQ(gs().dust, 1004);
  // The texts were renewed before the shards came.
  const GameState renewed = [&] {
    GameState s = gs();
    money_screen(s);
    return s;
  }();
  EXPECT_EQ(gs().draw_money, renewed.draw_money);
  EXPECT_EQ(gs().draw_dust, dust_text);
  EXPECT_NE(renewed.draw_dust, dust_text);
  game.release(kX, kY);
  game.run(1);
  EXPECT_EQ(gs().money, 100007);  // the release grants nothing

  for (int k = 0; k < 9; ++k) game.tap(kX, kY);
  EXPECT_EQ(gs().stage, 3 + 50);
  EXPECT_EQ(gs().dust, 4 + 10000);
}

TEST_F(CheatTest, AmountsStayFiniteAtTheTop) {
  const double top = std::numeric_limits<double>::max();
  gs().milk = gs().money = gs().caps = top;
  game.tap(kX, kY);
  EXPECT_EQ(gs().milk, top);
  EXPECT_EQ(gs().money, top);
  EXPECT_EQ(gs().caps, top);
}

TEST_F(CheatTest, HeroesRebuildOnlyOnTheReleaseOverTheButton) {
  gs().ukko_rank = 5;
  game.run(1);
  ukko& hero = *game.rt().first<ukko>();
  ASSERT_GT(hero.hp_max, hero.hp_cur_base);

  hero.hp_cur = 1;
  game.press(kX, kY);
  game.run(1);
  game.release(10, 300);  // slid off the button
  game.run(1);
  EXPECT_EQ(hero.hp_cur, 1);

  game.tap(kX, kY);
  EXPECT_GT(hero.hp_cur, 1);
  const double base = hero.hp_cur_base;
  EXPECT_EQ(hero.hp_cur, base);
  game.run(1);  // the full maximum comes back with the next frame; the hit points stay at base
  EXPECT_EQ(hero.hp_cur, base);
  EXPECT_LT(hero.hp_cur, hero.hp_max);
}

}  // namespace
}  // namespace fv::testing
