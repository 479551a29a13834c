/*
 * Runs an Xvfb server as a child process and works on its windows through command-line X tools.
 * The constructor forks the server and reads its display number from a pipe; that number becomes
 * the name which the tool commands put in DISPLAY. Lookups that depend on the game's progress
 * repeat every 100 ms up to a fixed count. The rest finds display numbers without a server and
 * switches the environment that started programs inherit, putting it back afterwards.
 */
#include "support/virtual_display.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "support/headless_run.h"
#include "support/xwd_picture.h"

namespace fv::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Runs `command` through the shell; its output into `out`, a text's without its last line break;
// true when it exited 0.
bool shell(const std::string& command, std::string& out, bool text = true) {
  out.clear();
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return false;
  char buf[4096];
  // Appended by length, so NUL bytes in a window dump are kept.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = ::pclose(p);
  if (text && !out.empty() && out.back() == '\n') out.pop_back();
  return status == 0;
}

}  // namespace

bool VirtualDisplay::installed() {
  std::string out;
  return shell("command -v Xvfb >/dev/null 2>&1", out);
}

VirtualDisplay::VirtualDisplay(const std::vector<std::string>& options) {
  int fds[2];
  // Leaving here keeps `name_` empty and `pid_` at -1, so up() is false and end() does nothing.
  if (!installed() || ::pipe2(fds, O_CLOEXEC) != 0) return;
  // The server writes its display number here once it takes connections; a copy without
  // close-on-exec is the one it inherits.
  const int told = ::fcntl(fds[1], F_DUPFD, 10);
  std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(told), "-nolisten", "tcp",
                                   "-screen", "0", "1024x768x24"};
  args.insert(args.end(), options.begin(), options.end());
  // A server that resets as its last client leaves drops a connection that comes meanwhile, and
  // the test's own looks (xwininfo, xdotool) are such clients: the game would find no display.
  if (std::find(options.begin(), options.end(), "-terminate") == options.end()) args.push_back("-noreset");
  // These point into the strings of `args`, which must not change from here to the exec. Built
  // before the fork, so the child need not allocate.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = told < 0 ? -1 : ::fork();
  if (pid_ == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0) ::_exit(127);
    // Its signals as a shell leaves them, whatever the test runner does with its own.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Ignored signals stay ignored through exec; with SIGTERM among them the server would outlast
    // end()'s request.
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) ::signal(sig, SIG_DFL);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  // Both write ends are closed in the parent, or the read below would never see the end of the
  // pipe when the server dies.
  if (told >= 0) ::close(told);
  ::close(fds[1]);
  std::string number;
  const Clock::time_point until = Clock::now() + std::chrono::seconds(20);
  // The number may come in pieces, so reading goes on to the line break: "1" and then "01\n" make
  // ":101". A poll cut short by a signal just tries again with the time left.
  for (Clock::time_point now; pid_ > 0 && number.find('\n') == std::string::npos && (now = Clock::now()) < until;) {
    pollfd p{fds[0], POLLIN, 0};
    const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count());
    if (::poll(&p, 1, ms) <= 0) continue;
    char buf[16];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;  // it ended, or closed the pipe without a number
    number.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  if (const size_t told_end = number.find('\n'); told_end != std::string::npos && told_end > 0)
    name_ = ":" + number.substr(0, told_end);
  else
    end();
}

bool VirtualDisplay::running() {
  if (pid_ <= 0) return false;
  // waitid returns 0 both for an ended child and for one still running; only the latter leaves
  // `si_pid` at 0.
  siginfo_t info{};
  // Looked at, not reaped: end() waits for it.
  return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Clearing `pid_` makes a second call, such as the destructor's, harmless. `name_` stays, so up()
// still tells that the server came up, and running() whether it is there now.
void VirtualDisplay::end() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  (void)reaped_within(pid_, std::chrono::seconds(10), status);
  pid_ = -1;
}

std::string VirtualDisplay::run(const std::string& command) const {
  // The command goes to the shell as it is, so callers do their own quoting. Whatever a failed
  // tool printed is dropped.
  std::string out;
  return shell("DISPLAY=" + name_ + " timeout 10 " + command + " 2>/dev/null", out) ? out : std::string();
}

std::string VirtualDisplay::window(const std::string& name, const std::function<bool()>& looking) const {
  // The quotes and the colon are part of the match, so a window whose name merely contains `name`
  // is passed over. The id is the first word of the line before it.
  const std::string named = " \"" + name + "\": ";
  if (!up()) return {};
  for (int i = 0; i < 300 && (!looking || looking()); ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    std::istringstream tree(run("xwininfo -root -tree"));
    for (std::string line; std::getline(tree, line);)
      if (const size_t at = line.find(named); at != std::string::npos) {
        std::istringstream words(line.substr(0, at));
        std::string id;
        words >> id;
        return id;
      }
  }
  return {};
}

Picture VirtualDisplay::picture(const std::string& id) const {
  std::string dump;
  // Does not go through run(), which would strip a last byte equal to a line break, and in a dump
  // that byte can be pixel data.
  const std::string command = "DISPLAY=" + name_ + " timeout 10 xwd -silent -id " + id + " 2>/dev/null";
  if (!up() || !shell(command, dump, false)) return {};
  return picture_from_xwd(dump);
}

std::string VirtualDisplay::window_name(const std::string& id) const { return run("xdotool getwindowname " + id); }

std::string VirtualDisplay::old_style_name_is(const std::string& id, const std::string& type, const std::string& name,
                                             const std::string& pattern) const {
  const std::string want = "WM_NAME(" + type + ") = \"" + name + "\"";
  std::string got;
  for (int i = 0; i < 100; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    got = run("env LC_ALL=C.UTF-8 xprop -id " + id + " WM_NAME");
    std::istringstream found(run("env LC_ALL=C xdotool search --name '" + pattern + "'"));
    bool by_name = false;
    // xdotool prints ids in decimal while `id` is hexadecimal: 29360135 and 0x1c00007 are the same
    // window.
    for (std::string line; std::getline(found, line);)
      by_name = by_name || std::strtoul(line.c_str(), nullptr, 10) == std::strtoul(id.c_str(), nullptr, 16);
    if (got == want && by_name) return "";
    if (got == want) got += ", not found as " + pattern;
  }
  return got;
}

// The position counts from the window's own corner. True means xdotool succeeded, not that the
// game acted on the click.
bool VirtualDisplay::click(const std::string& id, int x, int y) const {
  std::string out;
  return shell("DISPLAY=" + name_ + " timeout 10 xdotool mousemove --window " + id + " " + std::to_string(x) + " " +
                   std::to_string(y) + " click 1 >/dev/null 2>&1",
               out);
}

std::string VirtualDisplay::socket_path() const { return display_socket_path(std::atoi(name_.c_str() + 1)); }

std::string display_socket_path(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

DisplaySocket display_socket(int number, bool abstract) {
  DisplaySocket s;
  s.address.sun_family = AF_UNIX;
  const std::string path = display_socket_path(number);
  // `abstract` adds 0 or 1 to the offset; with 1 the zeroed first byte stays as the NUL that marks
  // an abstract name.
  std::memcpy(s.address.sun_path + abstract, path.c_str(), path.size());
  // Every byte within the size belongs to an abstract name, so no closing NUL is counted: for
  // display 7 the path is 17 bytes, and 18 with the leading NUL.
  s.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + abstract + path.size());
  return s;
}

// The number is not reserved, so another server may still take it after this returns.
int unanswered_display_number(int from) {
  for (int n = from; n < from + 100; ++n) {
    bool answers = false;
    for (const bool abstract : {false, true}) {
      const DisplaySocket s = display_socket(n, abstract);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      answers = answers || ::connect(fd, s.at(), s.size) == 0;
      ::close(fd);
    }
    sockaddr_in t{};
    t.sin_family = AF_INET;
    // X over TCP listens at 6000 plus the display number, so display 7 is port 6007.
    t.sin_port = htons(static_cast<uint16_t>(6000 + n));
    t.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    answers = answers || ::connect(fd, reinterpret_cast<sockaddr*>(&t), sizeof t) == 0;
    ::close(fd);
    if (!answers) return n;
  }
  return -1;
}

// Entries of `env` come after the defaults and so override them. ASAN options already set are kept
// in front: "a=1" becomes "a=1:detect_leaks=0".
PlayOn::PlayOn(const VirtualDisplay& display, const std::vector<std::string>& env) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> all = {"DISPLAY=" + display.name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                  std::string("ASAN_OPTIONS=") + (asan ? asan + std::string(":") : "") +
                                      "detect_leaks=0"};
  all.insert(all.end(), env.begin(), env.end());
  for (const std::string& e : all) {
    const size_t eq = e.find('=');
    const std::string name = e.substr(0, eq);
    const char* was = std::getenv(name.c_str());
    // The old value is copied before the change, as setenv may invalidate what getenv returned.
    // The flag tells an unset variable from an empty one.
    saved_.push_back({name, was ? was : "", was != nullptr});
    if (eq == std::string::npos) ::unsetenv(name.c_str());
    else ::setenv(name.c_str(), e.c_str() + eq + 1, 1);
  }
}

PlayOn::~PlayOn() {
  // Latest first, so a name changed twice gets its first value back.
  for (auto s = saved_.rbegin(); s != saved_.rend(); ++s) {
    if (s->set) ::setenv(s->name.c_str(), s->value.c_str(), 1);
    else ::unsetenv(s->name.c_str());
  }
}

}  // namespace fv::testing
