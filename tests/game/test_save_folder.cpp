// The save folder: the per-user folder and a nested --save-dir are made level by level and the
// game saves there; a folder that cannot be made stops the game in one line before its first frame.
// So do a save that cannot be read and a folder another game plays in.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/save_folder.h"
#include "state/save_file.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

namespace fs = std::filesystem;
using testing::run_in;
using testing::TempDir;

bool private_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0077) == 0;
}

int lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

// A headless run saving in `save_dir` (under `dir`), what it printed in out.txt there.
int headless_in(const TempDir& dir, const std::string& save_dir) {
  return run_in(dir.path(), {"--headless", "--frames", "200", "--seed", "1", "--clock", "2026-12-22T10:00:00",
                             "--save-dir", save_dir, "--dump", "last.json"},
                "out.txt");
}

// The window of the same, under a virtual X server; stopped after a while if it plays.
int window_in(const TempDir& dir, const std::string& save_dir) {
  return run_in(dir.path(), {"--save-dir", save_dir}, "out.txt", {"ASAN_OPTIONS=detect_leaks=0"}, 5);
}

// One run refused in one line naming `words`, before the first frame and with nothing written.
void expect_refused(const TempDir& dir, int status, const std::set<std::string>& folder_before,
                    const std::string& words) {
  EXPECT_EQ(status, 1);
  const std::string out = slurp(dir.file("out.txt"));
  EXPECT_EQ(lines(out), 1) << out;
  EXPECT_NE(out.find(words), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(dir.file("last.json")));
  EXPECT_EQ(names_in(dir.file("s")), folder_before);
}

TEST(SaveFolder, ThePerUserFolderFollowsAnAbsoluteXdgDataHomeThenHome) {
  struct Case {
    const char *xdg, *home, *dir;
  };
  const Case cases[] = {{"/d", "/h", "/d/fogrim-vale"},
                        {"", "/h", "/h/.local/share/fogrim-vale"},
                        {"d", "/h", "/h/.local/share/fogrim-vale"},
                        {nullptr, "/h", "/h/.local/share/fogrim-vale"},
                        {nullptr, "h", ""},
                        {nullptr, nullptr, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(user_save_dir(c.xdg, c.home), c.dir) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
}

TEST(SaveFolder, AHomeWithoutLocalGetsEveryLevelPrivateAndTheGameSavesThere) {
  TempDir home;
  const std::string dir = user_save_dir(nullptr, home.path().c_str());
  std::string why;
  ASSERT_TRUE(prepare_save_dir(dir, 0700, why)) << why;
  for (const char* level : {"/.local", "/.local/share", "/.local/share/fogrim-vale"})
    EXPECT_TRUE(private_folder(home.path() + level)) << level;
  testing::TestGameOptions o;
  o.save_dir = dir;
  testing::TestGame game(o);
  EXPECT_TRUE(save(game.game()));
  EXPECT_TRUE(fs::exists(dir + "/saves1.ini"));
}

TEST(SaveFolder, ANestedSaveDirIsMadeAndTheGameSavesThere) {
  TempDir dir;
  std::ofstream(dir.file("back.txt")) << "2 screen main\n20 key back\n";
  ASSERT_EQ(run_in(dir.path(), {"--headless", "--frames", "40", "--seed", "1", "--clock", "2026-12-22T10:00:00",
                                "--save-dir", "a/b/c", "--script", "back.txt"}),
            0);
  EXPECT_TRUE(fs::exists(dir.file("a/b/c/saves1.ini")));
}

TEST(SaveFolder, AFolderThatCannotBeMadeIsRefusedInOneLineBeforeTheFirstFrame) {
  TempDir dir;
  std::ofstream(dir.file("file")) << "not a folder\n";
  for (const char* save_dir : {"file", "file/save", "file/a/b"}) {
    ASSERT_EQ(run_in(dir.path(), {"--headless", "--frames", "5", "--save-dir", save_dir, "--dump", "last.json"},
                     "out.txt"),
              1)
        << save_dir;
    const std::string out = slurp(dir.file("out.txt"));
    EXPECT_EQ(lines(out), 1) << out;
    EXPECT_NE(out.find("file"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir.file("last.json"))) << save_dir;  // no frame ran
  }
}

// The window under a virtual X server (make test runs one); without a display it is not opened.
TEST(SaveFolder, TheWindowMakesThePerUserFolderOrRefusesToPlay) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  TempDir dir;
  const std::vector<std::string> quiet{"XDG_DATA_HOME", "ASAN_OPTIONS=detect_leaks=0"};
  // A new account: a home without .local. The window is stopped after a moment.
  fs::create_directory(dir.file("home"));
  std::vector<std::string> env = quiet;
  env.push_back("HOME=" + dir.file("home"));
  run_in(dir.path(), {}, "window.txt", env, 2);
  for (const char* level : {"/.local", "/.local/share", "/.local/share/fogrim-vale"})
    EXPECT_TRUE(private_folder(dir.file("home") + level)) << level;

  // A home that is no folder: nothing could be saved, so nothing is played.
  std::ofstream(dir.file("nohome")) << "x\n";
  env = quiet;
  env.push_back("HOME=" + dir.file("nohome"));
  EXPECT_EQ(run_in(dir.path(), {}, "refused.txt", env, 5), 1);
  const std::string out = slurp(dir.file("refused.txt"));
  EXPECT_EQ(lines(out), 1) << out;
}

// Something in the save's place that the game cannot read: the game would load a new game and
// save it over the player's file a few seconds later.
TEST(SaveFolder, ASaveThatCannotBeReadIsRefusedInOneLineAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p), std::ofstream(p + "/kept") << "kept\n"; },
       "Is a directory"},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is no regular file"},
      {"a link to nowhere", [](const std::string& p) { fs::create_symlink("/nonexistent/saves1.ini", p); },
       "No such file"},
  };
  const bool window = std::getenv("DISPLAY") != nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.file("s"));
    c.make(dir.file("s/saves1.ini"));
    const auto before = names_in(dir.file("s"));
    expect_refused(dir, headless_in(dir, "s"), before, std::string("cannot read the save s/saves1.ini: ") + c.reason);
    if (window) expect_refused(dir, window_in(dir, "s"), before, "cannot read the save s/saves1.ini");
    if (fs::is_directory(dir.file("s/saves1.ini"))) {
      EXPECT_EQ(names_in(dir.file("s/saves1.ini")), std::set<std::string>{"kept"});
      EXPECT_EQ(slurp(dir.file("s/saves1.ini/kept")), "kept\n");
    }
  }
}

// Root reads a file of mode 000, so only another account sees this refusal.
TEST(SaveFolder, ASaveThePlayerMayNotReadIsRefusedAndLeftAsItIs) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  fs::create_directory(dir.file("s"));
  std::ofstream(dir.file("s/saves1.ini")) << "[global]\nstage=\"40\"\n";
  ASSERT_EQ(::chmod(dir.file("s/saves1.ini").c_str(), 0), 0);
  expect_refused(dir, headless_in(dir, "s"), {"saves1.ini"}, "cannot read the save s/saves1.ini: Permission denied");
  ::chmod(dir.file("s/saves1.ini").c_str(), 0644);
  EXPECT_EQ(slurp(dir.file("s/saves1.ini")), "[global]\nstage=\"40\"\n");
}

// flock belongs to an open file description, so a second hold in this same process is refused
// as a second game's would be.
TEST(SaveFolder, AFolderIsHeldByOneHolderAtATimeAndLetGoWhenItGoes) {
  TempDir dir;
  std::string why;
  auto first = std::make_unique<SaveFolderLock>();
  ASSERT_TRUE(first->take(dir.path(), why)) << why;
  SaveFolderLock second;
  EXPECT_FALSE(second.take(dir.path(), why));
  EXPECT_EQ(why, "another game is running on " + dir.path());

  // A child started meanwhile (the URL opener's browser) keeps no hold once the game goes.
  pid_t child = 0;
  char sleep_bin[] = "/bin/sleep", seconds[] = "30";
  char* argv[] = {sleep_bin, seconds, nullptr};
  ASSERT_EQ(::posix_spawn(&child, sleep_bin, nullptr, nullptr, argv, environ), 0);
  first.reset();
  EXPECT_TRUE(second.take(dir.path(), why)) << why;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(names_in(dir.path()).empty());  // the folder itself is held: no lock file
}

// A double launch: the second game would write the same files as the first.
TEST(SaveFolder, ASecondGameOnAHeldFolderIsRefusedInOneLine) {
  TempDir dir;
  fs::create_directory(dir.file("s"));
  SaveFolderLock held;
  std::string why;
  ASSERT_TRUE(held.take(dir.file("s"), why)) << why;
  expect_refused(dir, headless_in(dir, "s"), {}, "another game is running on s");
  if (std::getenv("DISPLAY")) expect_refused(dir, window_in(dir, "s"), {}, "another game is running on s");
  held.release();
  EXPECT_EQ(headless_in(dir, "s"), 0);
}

}  // namespace
}  // namespace fv
