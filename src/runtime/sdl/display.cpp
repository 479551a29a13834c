#include "runtime/sdl/display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "runtime/close_signals.h"
#include "runtime/notices.h"
#include "runtime/sdl/quiet_stderr.h"

// xcb's connection, known here only by name: the game borrows xcb, as it does Xlib.
struct xcb_connection_t;

namespace fv::sdl {

namespace {

// SDL falls back to these when it finds no display: a window there plays unseen.
bool shows(const char* driver) {
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The connection's loss, for the whole process: Xlib takes one plain function for it.
struct Loss {
  pid_t owner = 0;  // the process whose connection it is; a child of ours (the box's) is not it
  std::atomic<int> status{1};  // 1 until the session's end is decided, so 1 while it plays
  std::function<bool()> close;  // while the game plays; called on the thread that found the loss
  bool ending = false;
};
Loss loss;

[[noreturn]] void lost() {
  // A child of ours (the box's, which opens a connection of its own) inherits this handler; it
  // ends quietly, and its parent meets the end of its box.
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

// Xlib as SDL will load it, and xcb, which Xlib connects through. The game borrows them, with no
// link of its own: a machine without Xlib has no X11 driver either. Kept loaded to the end: the
// loss's handler is called from inside Xlib.
void* xlib() {
  static void* lib = ::dlopen("libX11.so.6", RTLD_LAZY);
  return lib;
}
void* xcb() {
  static void* lib = ::dlopen("libxcb.so.1", RTLD_LAZY);
  return lib;
}
// A function of `lib`, of type F; null where the library or the function is missing.
template <class F>
F* symbol(void* lib, const char* name) {
  return lib ? reinterpret_cast<F*>(::dlsym(lib, name)) : nullptr;
}

// Where a display's name leads, as xcb reads the name; none where it reads none.
struct Place {
  int number = 0, screen = 0;
};
std::optional<Place> parse_display(const char* name) {
  const auto parse = symbol<int(const char*, char**, int*, int*)>(xcb(), "xcb_parse_display");
  char* host = nullptr;
  Place p;
  if (!name || !parse || !parse(name, &host, &p.number, &p.screen)) return std::nullopt;
  std::free(host);
  return p;
}

// A socket whose other end is an X server of the display: any X server's local socket, by path
// or abstract name (`.X11-unix/X...`), whatever number it carries, as a sandbox links the
// desktop's socket under another number and the peer's name is the one the server bound; or, by
// TCP (v4 or v6), `port`: 6000 + the number the display's name holds, wherever it is forwarded
// from (ssh counts up from 10, a busy host past 100). Without one (-1) no TCP socket is known.
bool to_display(int fd, long port) {
  sockaddr_storage a{};
  socklen_t n = sizeof a;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) return false;
  if (a.ss_family == AF_UNIX) {
    const auto& u = reinterpret_cast<const sockaddr_un&>(a);
    const size_t len = n > offsetof(sockaddr_un, sun_path) ? n - offsetof(sockaddr_un, sun_path) : 0;
    // An abstract name starts with a NUL byte; a path may end in some.
    return std::string_view(u.sun_path, std::min(len, sizeof u.sun_path)).find("/.X11-unix/X") != std::string_view::npos;
  }
  const long peer = a.ss_family == AF_INET    ? ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port)
                    : a.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port)
                                              : -1;
  return port >= 0 && peer == port;
}

// Whether the server has hung up on a socket of the connection. Only async-signal-safe calls.
bool connection_broken() {
  for (int i = 0, n = x_socket_count.load(); i < n; ++i) {
    pollfd p{x_sockets[i], POLLRDHUP, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) return true;
  }
  return false;
}

struct sigaction crash_before[NSIG], crash_net;
// The line as tell says it, made before any crash.
std::string loss_text;

// A fault on a broken connection is the loss, met with its line and the status reached: 1 in
// play, where there is no close save, as nothing can be trusted to run after a crash, so play
// since the autosave is lost. Any other fault is left as it was: the handler before ours is put
// back and the fault comes again. A SIGSEGV or SIGBUS sent by a program (kill, raise: a core
// asked for) is never a fault of ours: it goes to that handler as it came, and the net stays.
void on_crash(int sig, siginfo_t* info, void*) {
  const bool sent = info->si_code <= 0;
  if (!sent && ::getpid() == loss.owner && connection_broken()) {
    QuietStderr::lift();
    write_told(loss_text);
    ::_exit(loss.status.load());
  }
  ::sigaction(sig, &crash_before[sig], nullptr);
  if (!sent) return;
  // Sent again to this thread as it came; unblocked here, it is met before the call returns.
  if (::syscall(SYS_rt_tgsigqueueinfo, ::getpid(), ::gettid(), sig, info) != 0) ::raise(sig);
  ::sigaction(sig, &crash_net, nullptr);
}

void watch_for_crashes(const std::set<int>& before) {
  const std::optional<Place> named = parse_display(std::getenv("DISPLAY"));
  const long port = named ? 6000L + named->number : -1;
  int n = 0;
  for (int fd : open_descriptors())
    if (!before.count(fd) && n < kMaxSockets && to_display(fd, port)) x_sockets[n++] = fd;
  x_socket_count = n;
  if (n == 0) return;
  loss_text = told(kLossLine);
  crash_net.sa_sigaction = on_crash;
  sigemptyset(&crash_net.sa_mask);
  crash_net.sa_flags = SA_SIGINFO | SA_NODEFER;
  for (int sig : {SIGSEGV, SIGBUS}) ::sigaction(sig, &crash_net, &crash_before[sig]);
}

// Once the connection is closed its descriptors may be reused: a crash is only a crash again.
void stop_watching() {
  if (x_socket_count.exchange(0) == 0) return;
  for (int sig : {SIGSEGV, SIGBUS}) ::sigaction(sig, &crash_before[sig], nullptr);
}

// Loaded first, so its handler is in place before SDL's first request.
void arm_xlib() {
  if (const auto set_handler = symbol<decltype(XSetIOErrorHandler)>(xlib(), "XSetIOErrorHandler")) set_handler(&on_io_error);
}

// What SDL's own attempt to open the display met, as xcb's connect returned it; Xlib keeps
// nothing of it but its failure. Why no window opens is told from this: another attempt would
// wait on the display again.
struct Attempt {
  bool made = false;
  int error = 0;  // xcb's code; 0 where it connected
  int why = 0;  // errno as the connection left it
  bool no_screen = false;  // connected, to a server that lacks the screen named
  std::string words;  // what xcb wrote while the start's stderr was caught: the server's refusal
};
Attempt attempt;
std::atomic<bool> keeping{false};  // while video starts, on the thread that starts it

// xcb's connect, keeping what it met in `attempt` while video starts.
xcb_connection_t* connect_and_keep(const char* name, int* screen) {
  static const auto real = symbol<xcb_connection_t*(const char*, int*)>(xcb(), "xcb_connect");
  static const auto has_error = symbol<int(xcb_connection_t*)>(xcb(), "xcb_connection_has_error");
  static const auto setup = symbol<const void*(xcb_connection_t*)>(xcb(), "xcb_get_setup");
  static const auto screens = symbol<int(const void*)>(xcb(), "xcb_setup_roots_length");
  if (!real || !has_error) {
    errno = ENOSYS;
    return nullptr;  // not reached: Xlib, the only caller, is linked to xcb
  }
  if (!keeping) return real(name, screen);
  const bool catching = QuietStderr::catch_afresh();
  errno = 0;
  xcb_connection_t* c = real(name, screen);
  Attempt a;
  a.made = true, a.why = errno, a.error = has_error(c);
  if (a.error == 0 && setup && screens) {
    const void* s = setup(c);
    const std::optional<Place> named = parse_display(name ? name : std::getenv("DISPLAY"));
    a.no_screen = s && named && named->screen >= screens(s);
  }
  if (a.error != 0 && catching) {
    a.words = QuietStderr::caught();
    while (!a.words.empty() && std::isspace(static_cast<unsigned char>(a.words.back()))) a.words.pop_back();
  }
  errno = a.why;
  attempt = std::move(a);
  return c;
}

// Why SDL's attempt could not open display `name`, where that attempt tells it: the server's own
// reason (no authorization, a stale cookie), a name Xlib cannot read, a screen the server lacks,
// or why no connection could be made. Empty where only another attempt could tell.
std::string why_refused(const char* name) {
  const Attempt& a = attempt;
  // Xlib reads the name before it connects; without xcb there is no X11 driver to read it.
  if (!a.made) return xcb() && !parse_display(name) ? "not a display's name" : "";
  if (a.error == 0) return a.no_screen ? "no such screen" : "";
  if (!a.words.empty()) return a.words;
  // xcb's own code for a screen the server does not have, where it is given the screen.
  if (a.error == 6) return "no such screen";
  if (a.why == ECONNREFUSED || a.why == ENOENT) return "nothing answers there";
  // Left over from the calls before a failure that set none (a server that hung up).
  if (a.why == 0 || a.why == EAGAIN || a.why == EINTR || a.why == EINPROGRESS) return {};
  return std::strerror(a.why);
}

// The line that says why no window can be seen: a display that was named and could not be
// opened, with what went wrong; a driver that was chosen and could not start, as SDL says it;
// else that there is no display at all.
std::string no_window_line(bool started, const char* choice) {
  const bool chose = choice && *choice;
  const char* display = std::getenv("DISPLAY");
  if ((!chose || ::strcasecmp(choice, "x11") == 0) && display && *display) {
    const std::string why = why_refused(display);
    return std::string("cannot open a window on the display ") + display + (why.empty() ? "" : " (" + why + ")") +
           "; try --headless";
  }
  if (chose && !started) return std::string("cannot open a window (") + SDL_GetError() + "); try --headless";
  return kNoDisplayLine;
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

// The old-style name, typed again after SDL's: see name_window.
void type_window_name(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const auto to_property = symbol<decltype(Xutf8TextListToTextProperty)>(xlib(), "Xutf8TextListToTextProperty");
  const auto set_property = symbol<decltype(XSetTextProperty)>(xlib(), "XSetTextProperty");
  const auto change = symbol<decltype(XChangeProperty)>(xlib(), "XChangeProperty");
  const auto intern = symbol<decltype(XInternAtom)>(xlib(), "XInternAtom");
  const auto release = symbol<decltype(XFree)>(xlib(), "XFree");
  if (!to_property || !set_property || !change || !intern || !release) return;
  ::Display* display = info.info.x11.display;
  const ::Window id = info.info.x11.window;
  const char* title = SDL_GetWindowTitle(window);
  char* list[] = {const_cast<char*>(title)};
  XTextProperty name{};
  const int unconverted = to_property(display, list, 1, XStdICCTextStyle, &name);
  if (unconverted == Success) {
    set_property(display, id, &name, XA_WM_NAME);
  } else {
    // Where Xlib cannot convert it (no UTF-8 locale here), the bytes as they are, typed so.
    change(display, id, XA_WM_NAME, intern(display, "UTF8_STRING", False), 8, PropModeReplace,
           reinterpret_cast<const unsigned char*>(title), static_cast<int>(std::strlen(title)));
  }
  // Made on a count of characters it could not convert too.
  if (unconverted >= Success && name.value) release(name.value);
}

}  // namespace

VideoStart::VideoStart() {
  // SDL's X11 driver converts the window's title through the C library's character type, which
  // is "C" in a program that never set it: there a title beyond ASCII fails to convert, so the
  // UTF-8 name a desktop shows keeps the old title. Set once here, before SDL starts a thread;
  // nothing else the game reads depends on it (numbers and messages have their own categories).
  // The old-style name SDL then types in the locale's encoding is typed again by name_window.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  // Touches stay touches; the pointer is fed from them, not from SDL's mouse copy.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  loss.owner = ::getpid();
  loss.status = 1;
  arm_xlib();
  const std::set<int> before = open_descriptors();
  attempt = {};
  {
    // What the libraries write is caught, for the server's own words on a refusal.
    QuietStderr quiet(QuietStderr::catching);
    keeping = true;
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    keeping = false;
  }
  const char* choice = std::getenv("SDL_VIDEODRIVER");
  chosen_ = started_ && choice && *choice;
  shows_ = started_ && shows(SDL_GetCurrentVideoDriver());
  if (!seen()) refusal_ = no_window_line(started_, choice);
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

void name_window(SDL_Window* window, const char* title) {
  if (!window || !title) return;
  if (const char* now = SDL_GetWindowTitle(window); !now || std::strcmp(now, title) != 0) SDL_SetWindowTitle(window, title);
  type_window_name(window);
}

void VideoStart::ends_with(int status) { loss.status = status; }

void VideoStart::closes_with(std::function<bool()> close) { loss.close = std::move(close); }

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

// Xlib opens every display through xcb's connect. This definition, exported from the executable,
// comes before xcb's own, so that what SDL's attempt met is kept where Xlib would lose it; the
// connection itself is xcb's, made as it would be.
extern "C" xcb_connection_t* xcb_connect(const char* name, int* screen) {
  return fv::sdl::connect_and_keep(name, screen);
}
