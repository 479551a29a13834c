// A strong party runs the battle headless past the stages where the numbers leave the double
// range: every hit point, damage and text stays finite and the stages keep coming.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "battle_game.h"

namespace fv::testing {
namespace {

bool finite_text(const std::string& s) {
  return !s.empty() && s.find("inf") == std::string::npos && s.find("nan") == std::string::npos;
}

void expect_finite(BattleGame& b) {
  for (int slot = 1; slot <= 3; ++slot) {
    const Hero* h = b.hero(slot);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(std::isfinite(h->hp_cur) && std::isfinite(h->hp_max)) << "stage " << b.gs().stage;
    ASSERT_TRUE(std::isfinite(h->dmg_min) && std::isfinite(h->dmg_max)) << "stage " << b.gs().stage;
    ASSERT_TRUE(finite_text(h->draw_hp_cur) && finite_text(h->draw_dmg_max)) << h->draw_hp_cur;
  }
  for (const enemy* e : b.enemies()) {
    ASSERT_TRUE(std::isfinite(e->hp_cur) && std::isfinite(e->hp_max)) << "stage " << b.gs().stage;
    ASSERT_TRUE(std::isfinite(e->dmg_min) && std::isfinite(e->dmg_max)) << "stage " << b.gs().stage;
    ASSERT_TRUE(finite_text(e->draw_hp_cur)) << "stage " << b.gs().stage;
  }
  for (const DrawCall* c : b.t.texts())
    ASSERT_TRUE(c->name.find("inf") == std::string::npos && c->name.find("nan") == std::string::npos)
        << c->name;
  ASSERT_TRUE(std::isfinite(b.gs().dmgtext));
  ASSERT_TRUE(finite_text(b.gs().draw_dmgtext.empty() ? "0" : b.gs().draw_dmgtext));
}

TEST(LongRun, StrongPartyReachesStage1200WithFiniteNumbers) {
  BattleGame b;
  GameState& g = b.gs();
  g.cows = 3;
  // Powers far past the double range: the party's numbers are held at the largest double.
  g.ukko_power = g.helper1_power = g.helper2_power = 400;
  // From a little before the numbers leave the double range (a boss's hit points a little
  // over 60 stages after stage 1000), at a high game speed: the first super skill adds 5
  // percent a level.
  g.stage = g.max_stage = 990;
  g.area = 30;
  g.super_skill_level_1 = 1000;
  b.enter();
  const int limit = 100000;
  int frames = 0;
  while (g.stage < 1200 && frames < limit) {
    b.run(1);
    ++frames;
    // A boss that ran out of time waits for its BOSS button, which a player would tap.
    if (g.boss_fight_halted == 1)
      if (Entity* retry = b.rt().named("boss_retry_button"); retry && retry->visible && b.t.tap(*retry))
        frames += 2;
    if (frames % 50 == 0) {
      expect_finite(b);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  EXPECT_GE(g.stage, 1200) << "after " << frames << " frames";
  expect_finite(b);
  EXPECT_EQ(b.hero(1)->dmg_min, std::numeric_limits<double>::max());
  EXPECT_EQ(g.area, 30);  // 210 stages on: seven rounds of the thirty areas
}

}  // namespace
}  // namespace fv::testing
