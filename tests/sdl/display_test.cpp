// The window game on an X server of the test's own: its window stays on a display that would
// end as its last client leaves, and a display that goes away in play closes the game as a close
// signal does.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "state/save_file.h"
#include "support/background_game.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "support/virtual_display.h"
#include "support/window_play.h"

namespace fv {
namespace {

using testing::Background;
using testing::file_text;
using testing::VirtualDisplay;

constexpr const char* kGone = "fogrim: the display went away; the game is closed\n";

void expect_exit(int status, int code, const std::string& said) {
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), code) << said;
}

// Xvfb -terminate ends when its last client leaves: the game's look for a display must be that
// client until the window has taken over, or the window falls back to SDL's off-screen driver
// and plays unseen on a server that is gone.
TEST(Display, AServerThatEndsWithItsLastClientKeepsTheWindow) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  testing::TempDir dir;
  VirtualDisplay x({"-terminate"});
  ASSERT_TRUE(x.up());
  testing::PlayOn on(x);
  Background game(dir.path(), {"--save-dir", "save"});
  ASSERT_GT(game.pid(), 0);
  // The save folder is made after the look for a display. The test connects no client of its
  // own for a second more, so a server left without one has ended.
  const bool checked = game.running_until([&] { return std::filesystem::exists(dir.file("save")); });
  const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  const bool still = checked && game.running_until([&] {
    return !x.running() || std::chrono::steady_clock::now() >= settled;
  }) && x.running();
  const std::string window = still ? testing::game_window(x, game) : "";
  game.signal(SIGTERM);
  const int status = game.status();
  ASSERT_TRUE(checked) << file_text(dir.file("out.txt"));
  EXPECT_TRUE(still) << "the X server ended while the game played";
  EXPECT_NE(window, "") << "no window named Fogrim Vale";
  expect_exit(status, 0, file_text(dir.file("out.txt")));
}

// The X server goes away under a game in play: on the battle screen the close save keeps the
// play since the autosave; on the title nothing is written. Either way one line says so, with
// status 0, never Xlib's own message and exit.
TEST(Display, ADisplayThatGoesAwayClosesTheGame) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  for (const bool battle : {true, false}) {
    SCOPED_TRACE(battle ? "in the battle" : "on the title");
    testing::TempDir dir;
    ASSERT_TRUE(testing::battle_save_in(dir.path())) << file_text(dir.file("out.txt"));
    const std::string save = dir.file(kSaveFile), before = file_text(save);
    VirtualDisplay x;
    ASSERT_TRUE(x.up());
    testing::PlayOn on(x);
    Background game(dir.path(), {"--save-dir", "."});
    ASSERT_GT(game.pid(), 0);
    const std::string window = testing::game_window(x, game);
    std::string autosaved;
    bool on_title = false;
    if (!window.empty() && battle) autosaved = testing::into_battle(x, window, save);
    else if (!window.empty()) on_title = testing::onto_title(x, window, save).has_value();
    // A few seconds of play since that autosave, far from the next (every five).
    const bool playing = battle ? autosaved != "" : on_title;
    if (playing) std::this_thread::sleep_for(std::chrono::seconds(2));
    x.end();
    const int status = game.status();
    const std::string said = file_text(dir.file("out.txt"));
    const char* where = battle ? "never in the battle" : "never on the title";
    ASSERT_TRUE(playing) << (window.empty() ? "no window" : where) << "\n" << said;
    expect_exit(status, 0, said);
    EXPECT_NE(said.find(kGone), std::string::npos) << said;
    EXPECT_EQ(said.find("X connection"), std::string::npos) << said;
    if (battle) {
      EXPECT_GT(testing::play_time(file_text(save)), testing::play_time(autosaved));
    } else {
      EXPECT_EQ(file_text(save), before);
    }
  }
}

}  // namespace
}  // namespace fv
