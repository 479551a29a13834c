// The executable as a user starts it: its usage, a clear word without a display, and a quiet
// terminal without a sound card.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome run_fogrim(const testing::TempDir& dir, const std::string& env, const std::string& args) {
  const std::string out = dir.file("out.txt"), err = dir.file("err.txt");
  const std::string cmd = env + " " + FOGRIM_BINARY + " " + args + " >" + out + " 2>" + err;
  Outcome r;
  const int w = std::system(cmd.c_str());
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  r.out = testing::file_text(out);
  r.err = testing::file_text(err);
  return r;
}

int lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

TEST(FrontDoor, HelpGoesToStdoutAndAWrongArgumentToStderr) {
  testing::TempDir dir;
  const Outcome help = run_fogrim(dir, "", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: fogrim"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome wrong = run_fogrim(dir, "", "--no-such-option");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err, "fogrim: unknown option '--no-such-option'\nfogrim: see fogrim --help\n");
}

// A window that played unseen instead would run on: it is killed after a while, and fails here.
TEST(FrontDoor, WithoutADisplayTheWindowIsRefusedInOneLine) {
  testing::TempDir dir;
  const std::string save = dir.file("save");
  const Outcome r = run_fogrim(dir, "timeout -s KILL 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                               "--save-dir " + save);
  ASSERT_NE(r.status, 128 + SIGKILL) << "still running after 30 s without a display: it plays unseen\n" << r.err;
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(save));  // nothing read, made or saved
}

// Under a virtual X server (make test runs one) on a machine that may have no sound card.
TEST(FrontDoor, TheWindowSaysAtMostOneLine) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  testing::TempDir dir;
  // The leak check of the sanitizer build is not the game's own output.
  const Outcome r = run_fogrim(dir, "timeout -s TERM 3 env ASAN_OPTIONS=detect_leaks=0", "--save-dir " + dir.file("save"));
  EXPECT_LE(lines(r.err), 1) << r.err;
  if (lines(r.err) == 1) { EXPECT_NE(r.err.find("no sound device"), std::string::npos) << r.err; }
}

// The system asking the game to end closes the window as its close button does: status 0.
TEST(FrontDoor, TheSignalsThatEndAProgramCloseTheWindowWithStatusZero) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  for (const char* sig : {"HUP", "INT", "TERM"}) {
    testing::TempDir dir;
    const Outcome r = run_fogrim(dir, std::string("timeout --preserve-status -s ") + sig +
                                          " 2 env ASAN_OPTIONS=detect_leaks=0",
                                 "--save-dir " + dir.file("save"));
    EXPECT_EQ(r.status, 0) << sig << ": " << r.err;
  }
}

}  // namespace
}  // namespace fv
