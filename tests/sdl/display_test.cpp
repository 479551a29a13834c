// The window game on an X server of the test's own: its window stays on a display that would
// end as its last client leaves, and a display that goes away in play closes the game as a close
// signal does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "art/art.h"

#include "runtime/runtime.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/sdl_app.h"
#include "runtime/sdl/window.h"
#include "state/save_file.h"
#include "support/background_game.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "support/virtual_display.h"
#include "support/window_play.h"
#include "support/x_relay.h"

namespace fv {
namespace {

using testing::Background;
using testing::file_text;
using testing::VirtualDisplay;
using testing::XRelay;

constexpr const char* kGone = "fogrim: the connection to the display is lost; the game is closed\n";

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
    // In the battle, play since that autosave: until its temporary save is written again, two
    // seconds on, far from the next copy (every five).
    const std::string temp = dir.file(kTempSaveFile), temp_then = file_text(temp);
    const bool playing = battle ? autosaved != "" && game.running_until([&] {
      const std::string now = file_text(temp);
      return now != temp_then && is_complete_save(now);
    })
                                : on_title;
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

// Runs `act` in the update of its third frame: a close signal, or the game's own end.
class loss_probe : public Entity {
  FV_KIND(loss_probe)
 public:
  explicit loss_probe(std::function<void(Runtime&)> a) : act(std::move(a)) {}
  void step() override {
    if (++frames == 3) act(rt());
  }
  std::function<void(Runtime&)> act;
  int frames = 0;
};

// The game in its window until `act` closes or ends it; `end` is the close's and the game's end
// alike, which says whether the play stands.
void play_until(sdl::VideoStart& video, std::function<void(Runtime&)> act, const std::function<bool()>& end) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // a sound device everywhere, which says nothing
  Runtime rt;
  art::install(rt);
  ScreenDef s;
  s.name = "probe";
  s.placed.push_back({[act] { return std::make_unique<loss_probe>(act); }, 0, 0});
  rt.add_screen(std::move(s));
  rt.start("probe");
  (void)sdl::run_window(video, rt, end, end);
}

// Display `to` under another number, as a sandbox links the desktop's socket: a free number's
// path leads to the server's, and nothing answers at that number's abstract name. The link goes
// with it.
class LinkedDisplay {
 public:
  explicit LinkedDisplay(const VirtualDisplay& to) {
    const std::string server = to.socket_path();
    // Clear of the numbers the front door's refusal wants unanswered; one another test links
    // meanwhile is passed over.
    for (int n = testing::unanswered_display_number(590); n >= 0 && n < 690 && path_.empty();
         n = testing::unanswered_display_number(n + 1)) {
      const std::string path = testing::display_socket_path(n);
      if (::symlink(server.c_str(), path.c_str()) == 0) path_ = path, name_ = ":" + std::to_string(n);
      else if (errno != EEXIST) break;
    }
  }
  ~LinkedDisplay() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  LinkedDisplay(const LinkedDisplay&) = delete;
  LinkedDisplay& operator=(const LinkedDisplay&) = delete;

  bool up() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

 private:
  std::string path_, name_;
};

// A free display number's abstract name, held while it lives by a socket that takes no
// connection: xcb, refused there, falls back to the number's path. Held, it keeps the number
// from a server looking for a free one, as a server on the path alone cannot: that takes over
// any path it finds. Clear of the numbers the link and the front door's refusal take.
class HeldAbstractName {
 public:
  HeldAbstractName() {
    for (int n = testing::unanswered_display_number(700); n >= 0 && n < 800 && fd_ < 0;
         n = testing::unanswered_display_number(n + 1)) {
      const testing::DisplaySocket s = testing::display_socket(n, true);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd >= 0 && ::bind(fd, s.at(), s.size) == 0) {
        fd_ = fd, number_ = n;
      } else if (fd >= 0) {
        ::close(fd);
      }
    }
  }
  ~HeldAbstractName() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldAbstractName(const HeldAbstractName&) = delete;
  HeldAbstractName& operator=(const HeldAbstractName&) = delete;

  // -1 where none could be held.
  int number() const { return number_; }

 private:
  int fd_ = -1, number_ = -1;
};

// Whatever the program is doing on the connection when the display goes away (starting video,
// opening its window, tearing it down after the session's end), the loss ends it with the game's
// own line and the status the session has reached: never Xlib's line and exit, never silent,
// never a crash. A library that crashes on the broken connection ends it the same way, without a
// close save, over TCP too; any other crash stays a crash, and so does a SIGSEGV or SIGBUS that
// a program sends. Each case runs in a child that starts video and goes on until `act` asks for
// the server's end (or not), which comes before it goes on.
TEST(Display, ALossAnywhereOnTheConnectionEndsWithTheGamesLineAndStatus) {
  if (!VirtualDisplay::installed()) GTEST_SKIP() << "no Xvfb";
  using Act = std::function<void(sdl::VideoStart&, const std::function<void()>& server_ends)>;
  // How the child reaches the server: by its local socket, as xcb tries it first (the abstract
  // name); by the path alone, where the server has no abstract name; by the path under another
  // number, as a sandbox links the desktop's; by TCP, v4 or v6, or v4 cut at the first atom.
  enum class Through { local, path, linked, tcp, tcp6, tcp_cut_at_first_atom };
  struct Case {
    const char* name;
    Act act;
    int status;  // or, where negative, the signal it must end by
    Through through = Through::local;
    bool server_ends = true;
  };
  const auto then = [](std::function<void(sdl::VideoStart&)> before, std::function<void(sdl::VideoStart&)> after) {
    return [before, after](sdl::VideoStart& v, const std::function<void()>& server_ends) {
      if (before) before(v);
      server_ends();
      if (after) after(v);
    };
  };
  const auto window_opens = [](sdl::VideoStart& video) {
    Runtime rt;
    (void)sdl::Window::open(video, rt);
  };
  // A store to a page that takes none: a fault as a library's, which no sanitizer stops first.
  const auto crash = [](sdl::VideoStart&) {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED) *static_cast<volatile int*>(page) = 1;
  };
  const auto plays = [](sdl::VideoStart& v) { v.closes_with([] { return true; }); };
  const auto closes = [](Runtime&) { std::raise(SIGTERM); };
  const auto ends = [](Runtime& rt) { rt.end_game(); };
  // The server ends once the session's end is decided: in the window's teardown.
  const auto after_the_end = [](std::function<void(Runtime&)> act, bool kept) {
    return [act, kept](sdl::VideoStart& v, const std::function<void()>& server_ends) {
      play_until(v, act, [&] { return server_ends(), kept; });
    };
  };
  const Case cases[] = {
      {"inside the video start, at its first atom", then({}, {}), 1, Through::tcp_cut_at_first_atom},
      {"while the window opens", then({}, window_opens), 1},
      {"while the software renderer's window opens",
       then([](sdl::VideoStart&) { ::setenv("SDL_RENDER_DRIVER", "software", 1); }, window_opens), 1},
      {"in the teardown of a refused start", then({}, {}), 1},
      {"in the teardown after a close that kept the play", then([](sdl::VideoStart& v) { v.ends_with(0); }, {}), 0},
      {"in the teardown after a close that failed", then([](sdl::VideoStart& v) { v.ends_with(1); }, {}), 1},
      {"in the window's teardown after a close that kept the play", after_the_end(closes, true), 0},
      {"in the window's teardown after the game's own end (the title's Back)", after_the_end(ends, true), 0},
      {"in the window's teardown after the game's own end with its play lost", after_the_end(ends, false), 1},
      {"in play, a close that keeps the play", then(plays, window_opens), 0},
      {"a library's crash on it before the game plays", then({}, crash), 1},
      {"a library's crash on it in play, with no close save", then(plays, crash), 1},
      {"a library's crash on it through TCP, past display 99", then({}, crash), 1, Through::tcp},
      {"a library's crash on it through TCP over IPv6", then({}, crash), 1, Through::tcp6},
      {"a library's crash on it by the socket's path alone", then({}, crash), 1, Through::path},
      {"a library's crash on it under another number, linked", then({}, crash), 1, Through::linked},
      {"a crash on a sound connection", then({}, crash), -SIGSEGV, Through::local, false},
      {"a SIGSEGV raised", then({}, [](sdl::VideoStart&) { std::raise(SIGSEGV); }), -SIGSEGV, Through::local, false},
      {"a SIGBUS sent", then({}, [](sdl::VideoStart&) { ::kill(::getpid(), SIGBUS); }), -SIGBUS, Through::local, false},
      {"a SIGSEGV sent on the broken connection", then({}, [](sdl::VideoStart&) { ::kill(::getpid(), SIGSEGV); }),
       -SIGSEGV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const bool v6 = c.through == Through::tcp6;
    const bool tcp = v6 || c.through == Through::tcp || c.through == Through::tcp_cut_at_first_atom;
    const XRelay::Family family = v6 ? XRelay::Family::v6 : XRelay::Family::v4;
    if (tcp && !XRelay::has_loopback(family)) {
      std::cout << "[  SKIPPED ] " << c.name << ": this machine has no " << (v6 ? "::1" : "127.0.0.1") << "\n";
      continue;
    }
    std::optional<HeldAbstractName> held;
    if (c.through == Through::path) {
      held.emplace();
      ASSERT_GE(held->number(), 0);
    }
    VirtualDisplay x(held ? std::vector<std::string>{":" + std::to_string(held->number()), "-nolisten", "local"}
                          : std::vector<std::string>{});
    ASSERT_TRUE(x.up());
    std::optional<XRelay> relay;
    if (tcp) {
      relay.emplace(x, family, c.through == Through::tcp_cut_at_first_atom ? 16 : -1);
      ASSERT_TRUE(relay->up());
    }
    std::optional<LinkedDisplay> linked;
    if (c.through == Through::linked) {
      linked.emplace(x);
      ASSERT_TRUE(linked->up());
    }
    testing::PlayOn on(x, {"DISPLAY=" + (relay ? relay->name() : linked ? linked->name() : x.name())});
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const std::string out = dir.file("out.txt");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(120);
      {
        sdl::VideoStart video;
        if (!video.seen()) ::_exit(121);
        c.act(video, [&] {
          char b = 0;
          if (::write(ready[1], "r", 1) != 1 || ::read(go[0], &b, 1) != 1) ::_exit(122);
        });
      }
      ::_exit(123);  // the loss was never met
    }
    ::close(ready[1]);  // so that a child that ends unasked is read as such
    char b = 0;
    // A loss inside the video start ends the child before it asks.
    pollfd asking{ready[0], POLLIN, 0};
    const bool asked = ::poll(&asking, 1, 60'000) == 1 && ::read(ready[0], &b, 1) == 1;
    if (asked && c.server_ends) x.end();
    const bool relayed = !relay || !asked || !c.server_ends || relay->all_ended_within(std::chrono::seconds(10));
    (void)!::write(go[1], "g", 1);
    for (int fd : {ready[0], go[0], go[1]}) ::close(fd);
    int status = 0;
    const bool ended = testing::reaped_within(child, std::chrono::seconds(30), status);
    const std::string said = file_text(out);
    ASSERT_TRUE(ended && relayed) << said;
    EXPECT_EQ(asked, c.through != Through::tcp_cut_at_first_atom) << said;
    if (c.status < 0) {
      // By the signal, or by the sanitizer's report of it.
      const std::string report = c.status == -SIGSEGV ? "SEGV" : "BUS";
      EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == -c.status) || said.find(report) != std::string::npos)
          << status << " " << said;
      EXPECT_EQ(said.find(kGone), std::string::npos) << said;
    } else {
      expect_exit(status, c.status, said);
      EXPECT_EQ(said, kGone);
    }
  }
}

}  // namespace
}  // namespace fv
