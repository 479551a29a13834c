#include "runtime/sdl/display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "runtime/close_signals.h"
#include "runtime/notices.h"
#include "runtime/sdl/quiet_stderr.h"

namespace fv::sdl {

namespace {

// SDL falls back to these when it finds no display: a window there plays unseen.
bool shows(const char* driver) {
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The connection's loss, for the whole process: Xlib takes one plain function for it.
struct Loss {
  pid_t owner = 0;  // the process whose connection it is; a child of ours (the box's) is not it
  std::atomic<int> status{1};
  std::function<bool()> close;  // while the game plays; called on the thread that found the loss
  std::atomic<bool> playing{false};  // whether `close` is set, for a crash's handler to read
  bool ending = false;
};
Loss loss;

[[noreturn]] void lost() {
  // A child of ours that shares the connection (the box's) ends quietly: its parent says it.
  if (::getpid() != loss.owner) ::_exit(1);
  // Once, whatever the close itself runs into.
  if (loss.ending) ::_exit(loss.status.load());
  loss.ending = true;
  QuietStderr::lift();
  tell(kLossLine);
  if (loss.close) loss.status = loss.close() ? 0 : 1;
  ::_exit(loss.status.load());
}

// Xlib's handler of a broken connection must not return: Xlib would print its own line and exit.
int on_io_error(Display*) { lost(); }

// The connection's sockets, as video started: Mesa's GLX asks the server through xcb, and on a
// broken connection it takes the missing reply for one and crashes before Xlib hears of the break.
constexpr int kMaxSockets = 8;
int x_sockets[kMaxSockets];
std::atomic<int> x_socket_count{0};

std::set<int> open_descriptors() {
  std::set<int> fds;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] >= '0' && e->d_name[0] <= '9') fds.insert(std::atoi(e->d_name));
    ::closedir(d);
  }
  return fds;
}

// A socket whose other end is an X server: its local socket, or a TCP port from 6000 (ssh's too).
bool to_x_server(int fd) {
  sockaddr_storage a{};
  socklen_t n = sizeof a;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) return false;
  if (a.ss_family == AF_UNIX) {
    const auto& u = reinterpret_cast<const sockaddr_un&>(a);
    const size_t len = n > offsetof(sockaddr_un, sun_path) ? n - offsetof(sockaddr_un, sun_path) : 0;
    // An abstract name starts with a NUL byte.
    return std::string_view(u.sun_path, len).find("/.X11-unix/X") != std::string_view::npos;
  }
  const unsigned port = a.ss_family == AF_INET    ? ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port)
                        : a.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port)
                                                  : 0;
  return port >= 6000 && port < 6100;
}

// Whether the server has hung up on a socket of the connection. Only async-signal-safe calls.
bool connection_broken() {
  for (int i = 0, n = x_socket_count.load(); i < n; ++i) {
    pollfd p{x_sockets[i], POLLRDHUP, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) return true;
  }
  return false;
}

struct sigaction crash_before[NSIG];
// The line as tell says it, made before any crash.
std::string loss_text;

// A crash on a broken connection is the loss, met with its line and status; there is no close
// save, as nothing can be trusted to run after a crash, so play since the autosave is lost. Any
// other crash is left as it was.
void on_crash(int sig) {
  if (::getpid() == loss.owner && connection_broken()) {
    QuietStderr::lift();
    write_told(loss_text);
    ::_exit(loss.playing.load() ? 1 : loss.status.load());
  }
  ::sigaction(sig, &crash_before[sig], nullptr);  // the fault comes again, and is met as before
}

void watch_for_crashes(const std::set<int>& before) {
  int n = 0;
  for (int fd : open_descriptors())
    if (!before.count(fd) && n < kMaxSockets && to_x_server(fd)) x_sockets[n++] = fd;
  x_socket_count = n;
  if (n == 0) return;
  loss_text = told(kLossLine);
  struct sigaction sa {};
  sa.sa_handler = on_crash;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_NODEFER;
  for (int sig : {SIGSEGV, SIGBUS}) ::sigaction(sig, &sa, &crash_before[sig]);
}

// Once the connection is closed its descriptors may be reused: a crash is only a crash again.
void stop_watching() {
  if (x_socket_count.exchange(0) == 0) return;
  for (int sig : {SIGSEGV, SIGBUS}) ::sigaction(sig, &crash_before[sig], nullptr);
}

// Xlib as SDL will load it, loaded first so its handler is in place before SDL's first request.
// The game borrows it, with no link of its own: a machine without Xlib has no X11 driver either.
void arm_xlib() {
  void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY);
  if (!xlib) return;
  const auto set_handler = reinterpret_cast<decltype(&XSetIOErrorHandler)>(::dlsym(xlib, "XSetIOErrorHandler"));
  if (set_handler) set_handler(&on_io_error);
  // Kept loaded to the end: the handler is called from inside it until then.
}

// SDL's X11 box is drawn by a child process of SDL's own, which a close signal that ends us
// would leave on the screen holding our stdout and stderr: while a box waits, each fork made
// dies with us.
std::atomic<pid_t> box_parent{0};
void box_child() {
  const pid_t parent = box_parent.load();
  if (parent == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);  // the parent ended before the death signal was set
}

}  // namespace

VideoStart::VideoStart() {
  // SDL's X11 driver converts the window's title through the C library's character type, which
  // is "C" in a program that never set it: there a title beyond ASCII fails to convert, so the
  // UTF-8 name a desktop shows keeps the old title (and the old-style name gets the bytes as
  // Latin-1). Set once here, before SDL starts a thread; nothing else the game reads depends on
  // it (numbers and messages have their own categories).
  std::setlocale(LC_CTYPE, "C.UTF-8");
  // Touches stay touches; the pointer is fed from them, not from SDL's mouse copy.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  loss.owner = ::getpid();
  loss.status = 1;
  arm_xlib();
  const std::set<int> before = open_descriptors();
  {
    QuietStderr quiet;
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  const char* choice = std::getenv("SDL_VIDEODRIVER");
  chosen_ = started_ && choice && *choice;
  shows_ = started_ && shows(SDL_GetCurrentVideoDriver());
  if (started_) watch_for_crashes(before);
}

VideoStart::~VideoStart() {
  closes_with({});
  if (!started_) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The last user lets SDL free what it set up beside the subsystems (its D-Bus link).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  stop_watching();
}

void VideoStart::ends_with(int status) { loss.status = status; }

void VideoStart::closes_with(std::function<bool()> close) {
  loss.playing = static_cast<bool>(close);
  loss.close = std::move(close);
}

void VideoStart::show_error(std::string_view line) const {
  if (!shows_) return;
  static const int registered = ::pthread_atfork(nullptr, nullptr, box_child);
  (void)registered;
  // A close asked for already needs no box; one asked for while the box waits ends the program,
  // as the box's own wait cannot be cut short. A refused game has nothing to save.
  exit_on_close_signals(1);
  if (close_signal_raised()) return;
  const std::string text = one_line(line);
  box_parent = ::getpid();
  QuietStderr quiet;
  (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kWindowName, text.c_str(), nullptr);
  box_parent = 0;
}

}  // namespace fv::sdl
