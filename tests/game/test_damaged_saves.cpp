// Saves with absurd numbers: the game stays playable and every text it draws stays a number.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/menu_tabs.h"
#include "state/save_file.h"
#include "state/save_keys.h"
#include "support/test_game.h"

namespace fv {
namespace {

// A save folder whose saves1.ini holds `value` under every key, or only under the given one.
void write_save(const testing::TempDir& dir, double value, const char* only_section = nullptr,
                const char* only_key = nullptr) {
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame first(o);
  for (const SaveKey& k : save_keys())
    if (!only_section || (k.section == only_section && k.key == only_key)) k.field(first.gs()) = value;
  ASSERT_TRUE(save(first.game()));
}

bool all_positions_finite(const Runtime& rt) {
  for (const Entity* e : rt.entities())
    if (!std::isfinite(e->x) || !std::isfinite(e->y)) return false;
  return true;
}

TEST(DamagedSave, AHugeGameSpeedLoadsHeldAndTheBattleGoesOn) {
  testing::TempDir dir;
  write_save(dir, 1e308, "game", "speed");
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame t(o);
  EXPECT_LE(t.gs().game_speed, 5.8);
  const double before = t.gs().monsters_killed;
  t.rt().goto_screen("main");
  for (int f = 0; f < 900 && t.gs().monsters_killed == before; ++f) {
    t.run(1);
    ASSERT_TRUE(all_positions_finite(t.rt())) << "frame " << f;
  }
  EXPECT_GT(t.gs().monsters_killed, before);
}

TEST(DamagedSave, NoTextShowsInfOrNanWhenEveryNumberIsHuge) {
  testing::TempDir dir;
  write_save(dir, 1e308);
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame t(o);
  t.rt().goto_screen("main");
  auto check_texts = [&](const std::string& where) {
    for (const std::string& s : t.text_strings()) {
      EXPECT_EQ(s.find("inf"), std::string::npos) << where << ": " << s;
      EXPECT_EQ(s.find("nan"), std::string::npos) << where << ": " << s;
    }
  };
  for (int f = 0; f < 60; ++f) {
    t.run(1);
    check_texts("battle");
  }
  for (int tab = 1; tab <= 8; ++tab) {
    MenuTab* b = tab_button(t.rt(), tab);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(t.tap(*b));
    for (int f = 0; f < 15; ++f) {
      t.run(1);
      check_texts("tab " + std::to_string(tab));
    }
  }
}

}  // namespace
}  // namespace fv
