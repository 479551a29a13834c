// What the window game says reaches a player who has no stderr: a refusal at the start in an
// error box, and a save that fails in play in the window's title; and a failure still outstanding
// when the game ends, said last. On an X server of the test's own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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
namespace fs = std::filesystem;

void expect_exit(int status, int code, const std::string& said) {
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), code) << said;
}

// Each refusal, from the save folder's check and from start-up's read of the save, waits in a
// box named as the game until Return closes it, then ends with status 1; its line is on stderr.
TEST(SaysInTheWindow, ARefusalAtTheStartWaitsInAnErrorBox) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  struct Case {
    const char* name;
    bool held;  // by a headless game that plays on it meanwhile
    std::function<void(const std::string&)> make;  // in the save folder, made
    std::string line;  // how the one line starts
  };
  const Case cases[] = {
      {"a folder another game holds", true, [](const std::string&) {}, "fogrim: another game is running on ../save"},
      {"a save that is a folder", false, [](const std::string& d) { fs::create_directory(d + "/saves1.ini"); },
       "fogrim: cannot read the save ../save/saves1.ini: Is a directory"},
      {"another program's save that cannot be kept aside", false,
       [](const std::string& d) {
         std::ofstream(d + "/saves1.ini") << "not a save\n";
         for (int n = 1; n <= 999; ++n) std::ofstream(d + "/saves1.ini.unread-" + std::to_string(n)) << n;
       },
       "fogrim: the save ../save/saves1.ini holds nothing this game can read, and no copy of it could be kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    fs::create_directory(dir.file("save"));
    c.make(dir.file("save"));
    std::optional<Background> holder;
    if (c.held) {
      std::ofstream(dir.file("hold.txt")) << "1 dump holding.json\n";
      holder.emplace(dir.path(), std::vector<std::string>{"--headless", "--frames", "2147483647", "--save-dir",
                                                          "save", "--script", "hold.txt"});
      ASSERT_TRUE(holder->running_until([&] { return fs::exists(dir.file("holding.json")); }));
    }
    VirtualDisplay x;
    ASSERT_TRUE(x.up());
    fs::create_directory(dir.file("window"));
    const testing::Refusal r = testing::refused_in_window(x, dir.file("window"), {"--save-dir", "../save"});
    if (holder) holder->signal(SIGTERM);
    const std::string said = file_text(dir.file("window/out.txt"));
    EXPECT_TRUE(r.boxed) << "no box waited";
    expect_exit(r.status, 1, said);
    EXPECT_EQ(said.rfind(c.line, 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

// The window game played into the battle on the save made headless in `dir`, and the ways its
// saves fail there. Not `in_battle` where the display never came up or the game did not start.
struct InTheBattle {
  explicit InTheBattle(const testing::TempDir& folder) : dir(folder) {}
  // saves1.ini replaced by a folder, which the autosave's copy cannot replace.
  void fail_saving() const {
    fs::remove(save);
    fs::create_directories(dir.file("saves1.ini/x"));
  }
  // The window's title once `done` takes it, within 30 seconds; the autosave's copy comes every five.
  std::string title_becomes(const std::function<bool(const std::string&)>& done) {
    std::string title;
    for (int i = 0; i < 300 && !game.exited(); ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100)))
      if (done(title = x.window_name(window))) return title;
    return "(still " + title + ")";
  }

  const testing::TempDir& dir;
  const std::string save = dir.file(kSaveFile);
  VirtualDisplay x;
  testing::PlayOn on{x};
  Background game{dir.path(), {"--save-dir", "."}};
  const std::string window = x.up() ? testing::game_window(x, game) : "";
  const bool in_battle = !window.empty() && !testing::into_battle(x, window, save).empty();
};

constexpr const char* kFailingTitle = "Fogrim Vale \u2014 cannot save: Is a directory";

// saves1.ini replaced in play by a folder the autosave's copy cannot replace: the title says
// why until the folder goes and the save is written again.
TEST(SaysInTheWindow, ASaveThatFailsIsInTheTitleUntilSavingWorksAgain) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  testing::TempDir dir;
  ASSERT_TRUE(testing::battle_save_in(dir.path())) << file_text(dir.file("out.txt"));
  InTheBattle b(dir);
  // The old-style name is typed as readers outside a UTF-8 locale take it: a window manager's
  // title bar, xdotool's search by name.
  const auto every_reader = [&](const std::string& type, const std::string& name, const std::string& pattern) {
    return b.x.old_style_name_is(b.window, type, name, pattern);
  };
  const std::string plain = b.in_battle ? every_reader("STRING", "Fogrim Vale", "^Fogrim Vale$") : "";
  std::string failing, failing_old, again, again_old;
  if (b.in_battle) {
    b.fail_saving();
    failing = b.title_becomes([](const std::string& t) { return t != "Fogrim Vale"; });
    failing_old = every_reader("COMPOUND_TEXT", kFailingTitle, "^Fogrim Vale .* cannot save: Is a directory$");
    fs::remove_all(b.save);
    again = b.title_becomes([](const std::string& t) { return t == "Fogrim Vale"; });
    again_old = every_reader("STRING", "Fogrim Vale", "^Fogrim Vale$");
  }
  b.game.signal(SIGTERM);
  const int status = b.game.status();
  const std::string said = file_text(dir.file("out.txt"));
  ASSERT_TRUE(b.in_battle) << said;
  EXPECT_EQ(failing, kFailingTitle) << said;
  EXPECT_EQ(again, "Fogrim Vale") << said;
  EXPECT_EQ(plain, "");
  EXPECT_EQ(failing_old, "");
  EXPECT_EQ(again_old, "");
  expect_exit(status, 0, said);
  EXPECT_NE(said.find("fogrim: saving works again\n"), std::string::npos) << said;
}

// The player leaves by Back a battle whose saving fails: the battle's Back saves (failing again,
// which says nothing new) and goes to the title, whose Back ends the game with no close save.
// That end says the failure once more, as its last line, for the play since the last good save
// is lost, and ends with status 1.
TEST(SaysInTheWindow, ASaveFailingWhenTheTitlesBackEndsTheGameIsItsLastLine) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  testing::TempDir dir;
  ASSERT_TRUE(testing::battle_save_in(dir.path())) << file_text(dir.file("out.txt"));
  InTheBattle b(dir);
  std::string failing;
  if (b.in_battle) {
    b.fail_saving();
    failing = b.title_becomes([](const std::string& t) { return t != "Fogrim Vale"; });
  }
  // A Back is taken in one frame and the screen changes after it, so each key is the battle's or
  // the title's, never both. Again until the game ends: a key may come before the window takes keys.
  for (int i = 0; failing == kFailingTitle && i < 60 && !b.game.exited();
       ++i, std::this_thread::sleep_for(std::chrono::milliseconds(500)))
    b.x.run("xdotool windowfocus " + b.window + " key Escape");
  const bool ended = b.game.exited();
  const int status = b.game.status();
  const std::string said = file_text(dir.file("out.txt"));
  ASSERT_TRUE(b.in_battle) << said;
  ASSERT_EQ(failing, kFailingTitle) << said;
  EXPECT_TRUE(ended) << said;
  expect_exit(status, 1, said);
  // Said by the autosave that failed first, then by the end.
  const std::string line = "fogrim: cannot save to ./saves1.ini: Is a directory\n";
  EXPECT_EQ(said.substr(std::min(said.find(line), said.size())), line + line) << said;
}

// While a refusal's box waits the game holds nothing and ends with the box: a close signal takes
// the box with it, and so does the display's loss, each with status 1 and the game's own lines;
// the folder is let go before the box, the folder check's and start-up's alike, so the player may
// mend the save and play meanwhile.
TEST(SaysInTheWindow, ARefusalsBoxEndsWithTheGame) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  using Act = std::function<void(VirtualDisplay&, const testing::TempDir&, Background&, const std::string&)>;
  struct Case {
    const char* name;
    Act act;  // on the box
    std::string after;  // said after the refusal
    bool at_start_up = false;  // refused by start-up's read of the save, not by the folder check
  };
  const Act mended = [](VirtualDisplay& x, const testing::TempDir& dir, Background& game, const std::string& box) {
    fs::remove(dir.file("save/saves1.ini"));
    EXPECT_EQ(testing::run_in(dir.path(), {"--headless", "--frames", "30", "--save-dir", "save"}, "headless.txt"), 0)
        << file_text(dir.file("headless.txt"));
    // Again until it is taken: the box may be up before it takes keys.
    for (int i = 0; i < 20 && !game.exited(); ++i, std::this_thread::sleep_for(std::chrono::milliseconds(500)))
      x.run("xdotool windowfocus " + box + " key Return");
  };
  const Case cases[] = {
      {"SIGTERM", [](VirtualDisplay&, const testing::TempDir&, Background& game, const std::string&) { game.signal(SIGTERM); }, ""},
      {"SIGHUP", [](VirtualDisplay&, const testing::TempDir&, Background& game, const std::string&) { game.signal(SIGHUP); }, ""},
      {"the display's loss", [](VirtualDisplay& x, const testing::TempDir&, Background&, const std::string&) { x.end(); },
       "fogrim: the connection to the display is lost; the game is closed\n"},
      {"the save mended and played headless meanwhile, then Return", mended, ""},
      {"start-up's refusal: the save mended and played headless meanwhile, then Return", mended, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    std::string refusal = "fogrim: cannot read the save save/saves1.ini: Is a directory\n";
    if (c.at_start_up) {
      // A save of no key of the game, with no room beside it for the copy start-up keeps aside.
      fs::create_directory(dir.file("save"));
      std::ofstream(dir.file("save/saves1.ini")) << "not a save\n";
      for (int n = 1; n <= 999; ++n) std::ofstream(dir.file("save/saves1.ini.unread-" + std::to_string(n))) << n;
      refusal = "fogrim: the save save/saves1.ini holds nothing this game can read, and no copy of it could be kept "
                "beside it; the game stops and leaves it as it is\n";
    } else {
      fs::create_directories(dir.file("save/saves1.ini"));
    }
    VirtualDisplay x;
    ASSERT_TRUE(x.up());
    testing::PlayOn on(x);
    Background game(dir.path(), {"--save-dir", "save"});
    const std::string box = testing::game_window(x, game);
    const bool boxed = !box.empty() && !game.exited();
    if (boxed) c.act(x, dir, game, box);
    const int status = game.status();
    // The box is gone with the game, within a few seconds.
    bool gone = !x.running();
    for (int i = 0; i < 100 && !gone; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50)))
      gone = x.run("xwininfo -root -tree").find("\"Fogrim Vale\"") == std::string::npos;
    const std::string said = file_text(dir.file("out.txt"));
    ASSERT_TRUE(boxed) << said;
    expect_exit(status, 1, said);
    EXPECT_TRUE(gone) << "the box stayed";
    EXPECT_EQ(said, refusal + c.after);
  }
}

}  // namespace
}  // namespace fv
