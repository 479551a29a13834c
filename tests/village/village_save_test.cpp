// The village's counts read from a damaged save: whole numbers of at least 0, the jackpot flag
// 0 or 1; anything not a number takes the key's default.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace fv::testing {
namespace {

// Writes a small save with damaged values, starts a game on its folder, runs one frame and
// compares the loaded fields. Each table case gets a folder and a game of its own, so no value
// carries over to the next; the fish counts share one save.
TEST(VillageSave, CountsLoadWholeAndNotBelowZero) {
  struct Case {
    const char* section;
    const char* key;
    const char* text;
    double GameState::*field;
    double expected;
  };
  const std::vector<Case> cases{
      {"SHELTER", "fishbaits", "-3", &GameState::fish_baits, 0},
      {"SHELTER", "casinotokens", "2.75", &GameState::casino_tokens, 2},
      {"SHELTER", "petvouchers", "nan", &GameState::pet_vouchers, 0},
      {"SLOTS", "played", "-0.5", &GameState::slots_played, 0},
      {"SLOTS", "played", "17.9", &GameState::slots_played, 17},
      {"jackpot", "won", "7", &GameState::jackpot_won, 1},
      {"jackpot", "won", "-2", &GameState::jackpot_won, 0},
      {"CASINO", "lastwin", "inf", &GameState::last_win, 5},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game reads it.
    std::ofstream(dir.file("saves1.ini")) << "[" << c.section << "]\n" << c.key << "=\"" << c.text << "\"\n";
    TestGameOptions o;
    o.save_dir = dir.path();
    TestGame t(o);
    t.run(1);
    EXPECT_EQ(t.gs().*c.field, c.expected) << c.section << "/" << c.key << " " << c.text;
  }
  TempDir dir;
  // 1e400 is too large for a double and ends as the default 0.
  std::ofstream(dir.file("saves1.ini")) << "[FISH]\nowned1=\"-4\"\nowned17=\"3.5\"\nowned30=\"1e400\"\n";
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame t(o);
  t.run(1);
  EXPECT_EQ(t.gs().fish_owned_[1], 0);
  EXPECT_EQ(t.gs().fish_owned_[17], 3);
  EXPECT_EQ(t.gs().fish_owned_[30], 0);
}

}  // namespace
}  // namespace fv::testing
