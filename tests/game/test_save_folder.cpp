// The save folder: the per-user folder and a nested --save-dir are made level by level and the
// game saves there; a folder that cannot be made stops the game in one line before its first frame.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace fv
