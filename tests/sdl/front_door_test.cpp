// The executable as a user starts it: its usage, a clear word without a display, and a quiet
// terminal without a sound card.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/notices.h"
#include "runtime/sdl/quiet_stderr.h"
#include "support/headless_run.h"
#include "support/refusing_display.h"
#include "support/test_game.h"
#include "support/virtual_display.h"

namespace fv {
namespace {

using testing::VirtualDisplay;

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

// A window that cannot open names what the player chose or named, the driver or the display,
// and what SDL's own attempt met there where that tells it, in one line before anything is read
// or made.
TEST(FrontDoor, ARefusedWindowNamesTheDriverOrTheDisplayAndWhy) {
  struct Case {
    std::string name, env, line;
    testing::RefusingDisplay* server = nullptr;  // whose connections are counted: one attempt
  };
  const std::string none = "-u DISPLAY -u WAYLAND_DISPLAY";
  std::vector<Case> cases = {
      {"a driver SDL does not have", none + " SDL_VIDEODRIVER=bogus", "cannot open a window (bogus not available)"},
      {"x11 without a display", none + " SDL_VIDEODRIVER=x11", "cannot open a window (x11 not available)"},
      {"wayland where none runs", none + " SDL_VIDEODRIVER=wayland", "cannot open a window (wayland not available)"},
      {"a name that is no display's", "-u SDL_VIDEODRIVER DISPLAY=garbage",
       "cannot open a window on the display garbage (not a display's name)"},
      // TCP takes no multicast address: refused at once, on any network.
      {"an address no route leads to", "-u SDL_VIDEODRIVER DISPLAY=224.0.0.1:0",
       "cannot open a window on the display 224.0.0.1:0 (Network is unreachable)"},
  };
  if (const int n = testing::unanswered_display_number(390); n >= 0)
    cases.push_back({"a display nothing answers", "-u SDL_VIDEODRIVER DISPLAY=:" + std::to_string(n),
                     "cannot open a window on the display :" + std::to_string(n) + " (nothing answers there)"});
  // A server's words are caught as far as a fixed room holds them, however many it sends, and
  // the game waits on the display once: SDL's attempt is the only one.
  testing::RefusingDisplay refusing(std::string(200'000, 'A'));
  if (refusing.up())
    cases.push_back({"a server that refuses at length", "-u SDL_VIDEODRIVER DISPLAY=" + refusing.name(),
                     "cannot open a window on the display " + refusing.name() + " (" +
                         std::string(sdl::QuietStderr::kCaught, 'A') + ")",
                     &refusing});
  else
    ADD_FAILURE() << "no refusing server";
  // A server that takes only the cookie it was given.
  testing::TempDir keys;
  const std::string cookie = "00112233445566778899aabbccddeeff";
  std::optional<VirtualDisplay> x;
  if (VirtualDisplay::installed() &&
      std::system(("xauth -q -f " + keys.file("server") + " add :0 . " + cookie + " 2>/dev/null").c_str()) == 0)
    x.emplace(std::vector<std::string>{"-auth", keys.file("server")});
  if (x && x->up()) {
    const auto keyed = [&](const std::string& file, const std::string& key) {
      return std::system(("xauth -q -f " + keys.file(file) + " add " + x->name() + " . " + key + " 2>/dev/null").c_str()) == 0;
    };
    ASSERT_TRUE(keyed("right", cookie) && keyed("stale", "ffeeddccbbaa99887766554433221100"));
    const std::string on = "-u SDL_VIDEODRIVER DISPLAY=" + x->name() + " XAUTHORITY=";
    const std::string refused = "cannot open a window on the display " + x->name();
    cases.push_back({"no authorization (sudo)", on + keys.file("none"),
                     refused + " (Authorization required, but no authorization protocol specified)"});
    cases.push_back({"a stale cookie", on + keys.file("stale"), refused + " (Invalid MIT-MAGIC-COOKIE-1 key)"});
    cases.push_back({"a screen the server lacks",
                     "-u SDL_VIDEODRIVER DISPLAY=" + x->name() + ".5 XAUTHORITY=" + keys.file("right"),
                     refused + ".5 (no such screen)"});
    cases.push_back({"wayland chosen beside a working display",
                     "SDL_VIDEODRIVER=wayland DISPLAY=" + x->name() + " XAUTHORITY=" + keys.file("right"),
                     "cannot open a window (wayland not available)"});
    // A descriptor limit set by a shell of its own, whose redirections would need descriptors
    // past it, with the descriptors under it that the test's runner may leave open closed first.
    // The reason is what SDL's attempt met: at 4 it has no descriptor for the connection; at 6
    // it connects, and the server refuses the stale cookie. At 4 the game cannot quiet the
    // libraries SDL tries after X either (Wayland's complains without XDG_RUNTIME_DIR, which a
    // desktop session sets): their lines stay theirs.
    const auto limited = [&](int limit, const std::string& key) {
      return "sh -c 'exec 3>&- 4>&-; ulimit -n " + std::to_string(limit) + "; exec \"$0\" \"$@\"' env " + on +
             keys.file(key) + " XDG_RUNTIME_DIR=" + keys.path();
    };
    cases.push_back({"no descriptor left", limited(4, "right"), refused + " (Too many open files)"});
    cases.push_back({"a stale cookie, few descriptors left", limited(6, "stale"),
                     refused + " (Invalid MIT-MAGIC-COOKIE-1 key)"});
  } else {
    ADD_FAILURE() << "no X server with a key of its own";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::string save = dir.file("save");
    // The leak check of the sanitizer build is not the game's own output: the display libraries
    // keep allocations to the end.
    const Outcome r = run_fogrim(dir, "ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 30 " + (c.env.starts_with("sh ") ? c.env : "env " + c.env),
                                 "--save-dir " + save);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, told(c.line + "; try --headless"));
    if (c.server) {
      EXPECT_EQ(c.server->connections(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(save));  // nothing read, made or saved
  }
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
