#include "support/headless_run.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

namespace fv::testing {

namespace {

bool as_root() { return geteuid() == 0; }

// The binary where the player can reach it: the build may lie in a folder only root may enter
// (a checkout in /root). A link or a copy in a folder of this program's own under /tmp, made on
// first need and removed at exit; empty when it could not be made.
const std::string& player_binary() {
  static const std::string path = [] {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/fogrim-player-XXXXXX";
    if (!mkdtemp(tmpl) || ::chmod(tmpl, 0755) != 0) return std::string();
    static const std::string folder = tmpl;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder, ec);
    });
    const std::string bin = folder + "/fogrim";
    std::error_code ec;
    fs::create_hard_link(FOGRIM_BINARY, bin, ec);
    if (ec) fs::copy_file(FOGRIM_BINARY, bin, ec);
    return ec || ::chmod(bin.c_str(), 0755) != 0 ? std::string() : bin;
  }();
  return path;
}

// In the child: becomes the game.
[[noreturn]] void exec_game(const std::vector<std::string>& args, const char* binary = FOGRIM_BINARY) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(binary, argv.data());
  _exit(127);
}

// Every supplementary group, then the group, then the user: after the user nothing more may go.
bool drop_to_player() {
  return setgroups(0, nullptr) == 0 && setgid(kPlayerId) == 0 && setuid(kPlayerId) == 0;
}

pid_t start_game(const std::string& dir, const std::vector<std::string>& args, const std::string& output,
                 const std::vector<std::string>& env, unsigned seconds, bool as_player,
                 const std::vector<int>& ignored = {}, const std::vector<int>& blocked = {},
                 const std::vector<int>& pending = {}) {
  // Made before the fork: the child of a threaded program should do little before its exec.
  const bool drops = as_player && as_root();
  const std::string binary = drops ? player_binary() : FOGRIM_BINARY;
  if (binary.empty()) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    // Ignored or not, blocked or not, as the test asks, however the test itself was started; all
    // outlive the exec.
    auto listed = [](const std::vector<int>& list, int sig) {
      return std::find(list.begin(), list.end(), sig) != list.end();
    };
    sigset_t mask;
    if (sigprocmask(SIG_SETMASK, nullptr, &mask) != 0) _exit(127);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
      ::signal(sig, listed(ignored, sig) ? SIG_IGN : SIG_DFL);
      if (listed(blocked, sig)) sigaddset(&mask, sig);
      else sigdelset(&mask, sig);
    }
    if (sigprocmask(SIG_SETMASK, &mask, nullptr) != 0) _exit(127);
    // Held off by the mask, they wait across the exec.
    for (int sig : pending)
      if (!listed(blocked, sig) || raise(sig) != 0) _exit(127);
    for (const std::string& e : env) {
      const size_t eq = e.find('=');
      const int r = eq == std::string::npos ? unsetenv(e.c_str())
                                            : setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
      if (r != 0) _exit(127);
    }
    if (!output.empty()) {
      const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(127);
      close(fd);
    }
    if (drops && !drop_to_player()) _exit(127);
    if (seconds > 0) alarm(seconds);  // the timer outlives the exec
    exec_game(args, binary.c_str());
  }
  return pid;
}

int spawn_game(const std::string& dir, const std::vector<std::string>& args, const std::string& output,
               const std::vector<std::string>& env, unsigned seconds, bool as_player) {
  const pid_t pid = start_game(dir, args, output, env, seconds, as_player);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

pid_t start_in(const std::string& dir, const std::vector<std::string>& args, const std::string& output,
               const std::vector<int>& ignored, const std::vector<int>& blocked, const std::vector<int>& pending) {
  return start_game(dir, args, output, {}, 0, false, ignored, blocked, pending);
}

int run_in(const std::string& dir, const std::vector<std::string>& args, const std::string& output,
           const std::vector<std::string>& env, unsigned seconds) {
  return spawn_game(dir, args, output, env, seconds, false);
}

int run_with_stderr(StderrPipe state, const std::vector<std::string>& args) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  if (state == StderrPipe::no_reader) {
    ::close(fds[0]);
    fds[0] = -1;
  } else {
    // Filled a page at a time, then one page read back where the game may have room.
    (void)::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    const std::string page(4096, 'x');
    while (::write(fds[1], page.data(), page.size()) > 0) {
    }
    (void)::fcntl(fds[1], F_SETFL, 0);
    std::string back(4096, ' ');
    if (state == StderrPipe::one_page_left && ::read(fds[0], back.data(), back.size()) != 4096) return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    // SIGPIPE as a shell would leave it, whatever the test runner does with it.
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (fds[0] >= 0) ::close(fds[0]);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, 1) < 0 || dup2(fds[1], 2) < 0) _exit(127);
    exec_game(args);
  }
  ::close(fds[1]);
  int status = 0;
  const bool ended = child >= 0 && reaped_within(child, std::chrono::minutes(1), status);
  if (fds[0] >= 0) ::close(fds[0]);
  return child < 0 || !ended ? -1 : status;
}

bool reaped_within(pid_t pid, std::chrono::milliseconds limit, int& status) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return true;
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return false;
}

int run_as_player_in(const std::string& dir, const std::vector<std::string>& args, const std::string& output) {
  return spawn_game(dir, args, output, {}, 0, true);
}

void hand_to_player(const std::string& path) {
  if (!as_root()) return;
  namespace fs = std::filesystem;
  (void)lchown(path.c_str(), kPlayerId, kPlayerId);
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(path, ec))) return;
  for (const auto& e : fs::recursive_directory_iterator(path, ec))
    (void)lchown(e.path().c_str(), kPlayerId, kPlayerId);
}

int run_script_in(const std::string& dir, const ScriptRun& run) {
  return run_in(dir,
                {"--headless", "--frames", std::to_string(run.frames), "--seed", std::to_string(run.seed),
                 "--clock", run.clock, "--save-dir", ".", "--script", run.script},
                kRunOutput);
}

std::string run_output(const std::string& dir) { return file_text(dir + "/" + kRunOutput); }

std::string file_text(const std::string& path) {
  // A folder would fail the stream's read with a throw, and a pipe would wait for a writer.
  std::error_code err;
  if (!std::filesystem::is_regular_file(path, err)) return {};
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

bool folder_in_place(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code err;
  if (fs::is_directory(fs::symlink_status(path, err))) return true;
  fs::remove(path, err);
  return fs::create_directory(path, err);
}

bool Picture::at(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
  std::uint8_t px[4];
  std::memcpy(px, &pixels[static_cast<size_t>(y * width + x)], 4);
  return px[0] == r && px[1] == g && px[2] == b;
}

Picture load_png(const std::string& path) {
  Picture p;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return p;
  p.width = s->w, p.height = s->h;
  p.pixels.resize(static_cast<size_t>(s->w * s->h));
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&p.pixels[static_cast<size_t>(y * s->w)], static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_FreeSurface(s);
  return p;
}

int colours_in(const std::string& path) {
  const Picture p = load_png(path);
  if (p.width != 360 || p.height != 640) return 0;
  std::set<std::uint32_t> seen;
  for (int y = 0; y < p.height; y += 3)
    for (int x = 0; x < p.width; x += 3) seen.insert(p.pixels[static_cast<size_t>(y * p.width + x)]);
  return static_cast<int>(seen.size());
}

}  // namespace fv::testing
