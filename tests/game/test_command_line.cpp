// The fogrim binary headless: what its command line takes and refuses, files it cannot read or
// write, the close signals (ignored and blocked ones too, the order of a close, and those that end
// a wait on a pipe), and the clock's jumps as the save shows them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/runner.h"
#include "runtime/clock.h"
#include "state/save_file.h"
#include "support/background_game.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

std::string first_line(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

using testing::file_text;

const std::vector<std::string> kRun = {"--headless", "--save-dir", ".", "--clock", "2026-12-22T10:00:00"};

std::vector<std::string> with(std::vector<std::string> more) {
  std::vector<std::string> args = kRun;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

constexpr const char* kUsage = "usage: fogrim [--save-dir DIR] [--developer]";
// A mistake is said in one line on stderr, and then where the usage is.
constexpr const char* kSeeHelp = "fogrim: see fogrim --help";
const std::string kFrames = "fogrim: --frames takes a whole number from 0 to 2147483647, not ";
const std::string kSeed = "fogrim: --seed takes a whole number from 0 to 18446744073709551615, not ";
constexpr const char* kOut = "out.txt";

// Each case: the status and the first line the binary prints (empty: nothing).
TEST(CommandLine, TakesWhatItCanUseAndSaysWhatItCannot) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {with({"--frames", "abc"}), 2, kFrames + "'abc'"},
      {with({"--frames", "4294967297"}), 2, kFrames + "'4294967297'"},
      {with({"--frames", "2147483648"}), 2, kFrames + "'2147483648'"},
      {with({"--frames", "-1"}), 2, kFrames + "'-1'"},
      {with({"--frames", "-0"}), 2, kFrames + "'-0'"},
      {with({"--frames", "5", "--dump", ""}), 2, "fogrim: --dump needs a file, not an empty name"},
      {with({"--frames", "5", "--screenshot", ""}), 2, "fogrim: --screenshot needs a file, not an empty name"},
      {with({"--frames", "5", "--save-dir", ""}), 2, "fogrim: --save-dir needs a folder, not an empty name"},
      {with({"--frames", "5", "--script", ""}), 2, "fogrim: --script needs a file, not an empty name"},
      {{"--help"}, 0, kUsage},
      {with({"--frames", "+5"}), 2, kFrames + "'+5'"},
      {with({"--frames", " 5"}), 2, kFrames + "' 5'"},
      {with({"--frames", "5x"}), 2, kFrames + "'5x'"},
      {with({"--frames", ""}), 2, kFrames + "''"},
      {with({"--frames", "5", "--seed", "abc"}), 2, kSeed + "'abc'"},
      {with({"--frames", "5", "--seed", "-1"}), 2, kSeed + "'-1'"},
      {with({"--frames", "5", "--seed", "18446744073709551616"}), 2, kSeed + "'18446744073709551616'"},
      {with({"--frames", "5", "--seed", "18446744073709551615"}), 0, ""},
      {with({"--frames", "5", "--bogus"}), 2, "fogrim: unknown option '--bogus'"},
      {with({"--frames", "5", "stray"}), 2, "fogrim: unexpected argument 'stray'"},
      {with({"--frames", "5", "--dump"}), 2, "fogrim: --dump needs a value"},
      {with({"--frames", "--seed", "3"}), 2, kFrames + "'--seed'"},
      {{"--headless", "--save-dir", "."}, 2, "fogrim: --headless needs --frames N"},
      {with({"--frames", "5", "--clock", "noon"}), 2,
       "fogrim: --clock takes YYYY-MM-DDTHH:MM:SS, local or with Z for UTC, not 'noon'"},
      {with({"--frames", "0", "--seed", "0"}), 0, ""},
      {with({"--frames", "2147483647", "--script", "quit.txt"}), 0, ""},
      {with({"--frames", "5", "--script", "missing.txt"}), 1,
       "fogrim: cannot read missing.txt: No such file or directory"},
      {with({"--frames", "5", "--script", "folder"}), 1, "fogrim: cannot read folder: Is a directory"},
      {with({"--frames", "5", "--script", "no\nsuch"}), 1, "fogrim: cannot read no?such: No such file or directory"},
      {with({"--frames", "5", "--script", "no\x9bsuch"}), 1, "fogrim: cannot read no?such: No such file or directory"},
      {with({"--frames", "5", "--screenshot", "/dev/full"}), 1, "fogrim: could not write /dev/full"},
      {with({"--frames", "5", "--dump", "/dev/full"}), 1, "fogrim: could not write /dev/full"},
      {with({"--frames", "5", "--script", "shot.txt"}), 1, "fogrim: could not write /dev/full"},
      {with({"--frames", "5", "--script", "dump.txt"}), 1, "fogrim: could not write /dev/full"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    std::ofstream(dir.file("quit.txt")) << "3 quit\n";
    std::ofstream(dir.file("shot.txt")) << "2 shot /dev/full\n";
    std::ofstream(dir.file("dump.txt")) << "2 dump /dev/full\n";
    std::string shown;
    for (const std::string& a : c.args) shown += "'" + a + "' ";
    EXPECT_EQ(testing::run_in(dir.path(), c.args, kOut), c.status) << shown;
    EXPECT_EQ(first_line(dir.file(kOut)), c.line) << shown;
    if (c.status == 1) {
      EXPECT_EQ(file_text(dir.file(kOut)), c.line + "\n") << shown;
    }
    if (c.status == 2) {
      EXPECT_EQ(file_text(dir.file(kOut)), c.line + "\n" + kSeeHelp + "\n") << shown;
    }
  }
  // The usage of a mistake never waits on a stderr that takes nothing now.
  for (const auto state : {testing::StderrPipe::no_reader, testing::StderrPipe::full}) {
    const int status = testing::run_with_stderr(state, {"--bogus"});
    ASSERT_TRUE(WIFEXITED(status)) << "waited on its stderr";
    EXPECT_EQ(WEXITSTATUS(status), 2);
  }
  // A help that cannot be written is no help given.
  testing::TempDir dir;
  EXPECT_EQ(testing::run_in(dir.path(), {"--help"}, "/dev/full"), 1);
}

// A script that never ends, or whose size says nothing of its length, is read up to the bound
// and refused; never read on until memory runs out (which the sanitizer's limit would say).
TEST(CommandLine, AScriptThatGrowsWhileReadIsCutAtTheBound) {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string limit = std::string("ASAN_OPTIONS=") + (options ? options : "") + ":hard_rss_limit_mb=1024";
  for (const char* endless : {"/dev/zero", "/proc/self/pagemap"}) {
    testing::TempDir dir;
    EXPECT_EQ(testing::run_in(dir.path(), with({"--frames", "5", "--script", endless}), kOut, {limit}), 1);
    EXPECT_EQ(file_text(dir.file(kOut)), "fogrim: cannot read " + std::string(endless) + ": File too large\n");
  }
}

// A seed is a seed, 0 too: the same one twice plays the same battle.
TEST(CommandLine, SeedZeroRepeats) {
  std::vector<std::string> dumps;
  for (int run = 0; run < 2; ++run) {
    testing::TempDir dir;
    std::ofstream(dir.file("battle.txt")) << "1 screen main\n";
    ASSERT_EQ(testing::run_in(dir.path(),
                              with({"--frames", "200", "--seed", "0", "--script", "battle.txt", "--dump", "d.json"})),
              0);
    dumps.push_back(file_text(dir.file("d.json")));
  }
  ASSERT_FALSE(dumps[0].empty());
  EXPECT_TRUE(dumps[0] == dumps[1]) << "two runs of seed 0 played differently";
}

// Every value of a save, by its "key=value" lines.
std::vector<std::string> saved_values(const std::string& text) {
  std::vector<std::string> values;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (auto eq = line.find('='); eq != std::string::npos && line[0] != '[') {
      std::string v = line.substr(eq + 1);
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      values.push_back(v);
    }
  return values;
}

double saved_number(const std::string& text, const std::string& section, const std::string& key) {
  const std::string head = "[" + section + "]\n" + key + "=\"";
  const size_t at = text.find(head);
  if (at == std::string::npos) return NAN;
  double v = NAN;
  std::from_chars(text.data() + at + head.size(), text.data() + text.size(), v);
  return v;
}

// The clock moves on only as far as it holds: a jump past that is refused, and many that each fit
// leave it at its latest moment, with every saved value a finite number.
TEST(CommandLine, ClockJumpsStayWithinWhatTheClockHolds) {
  {
    testing::TempDir dir;
    std::ofstream(dir.file("s.txt")) << "1 screen main\n2 clock +1.7e308\n3 clock +1.7e308\n";
    EXPECT_EQ(testing::run_in(dir.path(), with({"--frames", "400", "--script", "s.txt"}), kOut), 2);
    EXPECT_EQ(first_line(dir.file(kOut)), "fogrim: s.txt: line 2: clock wants +SECONDS, at most 255611462400");
  }
  testing::TempDir dir;
  {
    std::ofstream s(dir.file("s.txt"));
    s << "1 screen main\n";
    for (int f = 2; f <= 40; f += 2) s << f << " clock +255611462400\n";
  }
  ASSERT_EQ(testing::run_in(dir.path(), with({"--frames", "400", "--seed", "3", "--script", "s.txt"})), 0);
  const std::string save = file_text(dir.file("saves1.ini"));
  ASSERT_TRUE(is_complete_save(save));
  for (const std::string& v : saved_values(save)) {
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (!v.empty() && *end == '\0') { EXPECT_TRUE(std::isfinite(d)) << v; }
  }
  EXPECT_EQ(saved_number(save, "nyky", "aika"), kClockLatestDays * 86400);
}

using testing::Background;

// The game ended by itself with `code`, never by a signal.
void expect_exit(int status, int code, const testing::TempDir& dir) {
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), code) << file_text(dir.file(kOut));
}

auto file_there(const testing::TempDir& dir, const std::string& name) {
  return [path = dir.file(name)] { return std::filesystem::exists(path); };
}

// Whether a folder came to stand where the temporary save goes. The game runs far faster than a
// test looks, so its autosave may already have written that file, or write it again meanwhile.
bool temp_save_blocked(Background& game, const testing::TempDir& dir) {
  return game.running_until([path = dir.file(kTempSaveFile)] { return testing::folder_in_place(path); });
}

// A script that reaches the battle, where a close saves; at40.json is written there.
constexpr const char* kToBattle = "1 dump started.json\n3000 screen main\n3040 dump at40.json\n";

// Whether a game playing kToBattle got there, its temporary save blocked by a folder on the way (a
// game refuses to start on one). The autosave then writes saves1.ini itself now and then, so a
// save there may be the autosave's as well as the close's.
bool in_battle_unsaved(Background& game, const testing::TempDir& dir) {
  return game.running_until(file_there(dir, "started.json")) && temp_save_blocked(game, dir) &&
         game.running_until(file_there(dir, "at40.json"));
}

bool saved(const testing::TempDir& dir) { return is_complete_save(file_text(dir.file(kSaveFile))); }

// Whether the process `pid` waits in ppoll, as every wait of the game does.
bool waits(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
  long call = -1;
  return f >> call && call == SYS_ppoll;
}

// SIGTERM, SIGINT and SIGHUP end a headless run as the window's close does: the close save,
// status 0. Those that reach the game blocked (a parent held them off) are let in.
TEST(CommandLine, CloseSignalsSaveAndEndWithStatusZero) {
  struct Case {
    int sig;
    std::vector<int> blocked;
  };
  const Case cases[] = {
      {SIGTERM, {}}, {SIGINT, {}}, {SIGHUP, {}}, {SIGTERM, {SIGTERM}}, {SIGHUP, {SIGTERM, SIGINT, SIGHUP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.blocked.empty() ? "" : ", blocked at the start"));
    testing::TempDir dir;
    std::ofstream(dir.file("battle.txt")) << kToBattle;
    Background game(dir.path(), with({"--frames", "2147483647", "--seed", "3", "--script", "battle.txt"}), {},
                    c.blocked);
    ASSERT_GT(game.pid(), 0);
    const bool started = in_battle_unsaved(game, dir);
    if (started) game.signal(c.sig);
    const int status = game.status();
    ASSERT_TRUE(started) << file_text(dir.file(kOut));
    expect_exit(status, 0, dir);
    EXPECT_TRUE(saved(dir));
  }
}

// A close signal ignored when the game starts (nohup, a background job) stays ignored: the game
// plays on past it, and another close signal still closes it.
TEST(CommandLine, ACloseSignalIgnoredAtTheStartStaysIgnored) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    testing::TempDir dir;
    std::ofstream(dir.file("run.txt")) << "1 dump started.json\n6000 dump later.json\n";
    Background game(dir.path(), with({"--frames", "2147483647", "--script", "run.txt"}), {sig});
    ASSERT_GT(game.pid(), 0);
    const bool started = game.running_until(file_there(dir, "started.json"));
    if (started) game.signal(sig);
    const bool played_on = started && game.running_until(file_there(dir, "later.json"));
    game.signal(sig == SIGTERM ? SIGINT : SIGTERM);
    const int status = game.status();
    ASSERT_TRUE(played_on) << file_text(dir.file(kOut));
    expect_exit(status, 0, dir);
  }
}

// Bytes the process has read so far, from any file; 0 once it is gone.
long long bytes_read(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  long long n = 0;
  while (io >> key >> n)
    if (key == "rchar:") return n;
  return 0;
}

// A close signal that comes while the start takes its time (seconds of a long script, under the
// sanitizers) ends the run at its first frame, as one between frames does: status 0.
TEST(CommandLine, ACloseSignalDuringTheStartEndsTheRunAtItsFirstFrame) {
  testing::TempDir dir;
  const std::string script = dir.file("long.txt");
  long long size = 0;
  {
    std::string block;
    for (int i = 0; i < 1000; ++i) block += "# nothing\n";
    std::ofstream out(script);
    for (int i = 0; i < 3000; ++i, size += static_cast<long long>(block.size())) out << block;
  }
  Background game(dir.path(), with({"--frames", "2147483647", "--script", "long.txt", "--dump", "end.json"}));
  ASSERT_GT(game.pid(), 0);
  // Once the script is read the game is in its parse.
  const bool reading = game.running_until([&] { return bytes_read(game.pid()) >= size; });
  if (reading) game.signal(SIGTERM);
  const int status = game.status();
  ASSERT_TRUE(reading) << file_text(dir.file(kOut));
  expect_exit(status, 0, dir);
  const auto dump = nlohmann::json::parse(file_text(dir.file("end.json")), nullptr, false);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump.value("frame", -1), 0);
}

// A pipe of the test's, small, opened for reading before the game writes to it, or with `late`
// once the test says.
struct Fifo {
  explicit Fifo(const std::string& path, bool late = false) : path(path) {
    made = mkfifo(path.c_str(), 0644) == 0;
    if (!late) open_reader();
  }
  void open_reader() {
    if (made) fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) fcntl(fd, F_SETPIPE_SZ, 4096);
  }
  ~Fifo() {
    read_some();
    if (fd >= 0) close(fd);
  }
  // What it holds, unread.
  int held() const {
    int n = 0;
    return fd >= 0 && ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
  }
  int room() const { return fd >= 0 ? fcntl(fd, F_GETPIPE_SZ) : -1; }
  // What the writer has written since the last read.
  void read_some() {
    char buf[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  }
  std::string path;
  bool made = false;
  int fd = -1;
  std::string got;
};

// A dump to a pipe that nobody reads waits for room until a close signal comes, which ends it:
// `could not write`, the close save, status 1. The last --dump, after that signal, still goes
// out whole, within the close's wait, to a reader that reads it slowly.
TEST(CommandLine, ACloseSignalEndsAWriteThatWaitsForAReader) {
  testing::TempDir dir;
  Fifo held(dir.file("held.fifo")), slow(dir.file("slow.fifo"));
  ASSERT_GE(held.fd, 0);
  ASSERT_GE(slow.fd, 0);
  std::ofstream(dir.file("battle.txt")) << "1 dump started.json\n3000 screen main\n3040 dump held.fifo\n";
  Background game(dir.path(),
                  with({"--frames", "2147483647", "--seed", "3", "--script", "battle.txt", "--dump", "slow.fifo"}));
  ASSERT_GT(game.pid(), 0);
  const bool up = game.running_until(file_there(dir, "started.json")) && temp_save_blocked(game, dir);
  // The battle's dump has filled the pipe, far smaller than it, and waits.
  const bool waiting = up && game.running_until([&] { return held.held() >= held.room(); });
  if (waiting) game.signal(SIGTERM);
  const int status = game.status([&] { slow.read_some(); });
  slow.read_some();
  ASSERT_TRUE(waiting) << file_text(dir.file(kOut));
  expect_exit(status, 1, dir);
  EXPECT_NE(file_text(dir.file(kOut)).find("fogrim: could not write held.fifo\n"), std::string::npos)
      << file_text(dir.file(kOut));
  EXPECT_TRUE(is_complete_save(file_text(dir.file(kSaveFile))));
  EXPECT_GT(slow.got.size(), static_cast<size_t>(slow.room()));
  const auto dump = nlohmann::json::parse(slow.got, nullptr, false);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump.value("screen", ""), "main");
}

// On a close the save comes first; the last --screenshot or --dump then has kLastOutputsWait to
// reach its pipe. One that nobody opens, or whose reader never reads, then gives up: `could not
// write`, status 1, the game's own end within seconds of the one signal, at once on a second.
// A reader that opens late, within it, gets the whole.
TEST(CommandLine, ACloseSavesFirstAndGivesTheLastOutputsAWhile) {
  enum class Reader { none, holds, comes_late };
  struct Case {
    const char* name;
    const char* flag;
    Reader reader;
    bool second_signal;
  };
  const Case cases[] = {
      {"a dump nobody opens", "--dump", Reader::none, false},
      {"a dump whose reader never reads", "--dump", Reader::holds, false},
      {"a screenshot nobody opens", "--screenshot", Reader::none, false},
      {"a screenshot whose reader never reads", "--screenshot", Reader::holds, false},
      {"a second signal", "--dump", Reader::none, true},
      {"a dump whose reader comes late", "--dump", Reader::comes_late, false},
  };
  using Clock = std::chrono::steady_clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    Fifo pipe(dir.file("last.fifo"), c.reader != Reader::holds);
    ASSERT_TRUE(pipe.made);
    std::ofstream(dir.file("battle.txt")) << kToBattle;
    Background game(dir.path(),
                    with({"--frames", "2147483647", "--seed", "3", "--script", "battle.txt", c.flag, "last.fifo"}));
    ASSERT_GT(game.pid(), 0);
    const bool started = in_battle_unsaved(game, dir);
    if (started) game.signal(SIGTERM);
    // The save is on disk while the game still waits on the pipe. A save alone may be the
    // autosave's, made before the signal is acted on: a second signal then would be no second.
    const bool saved_first = started && game.running_until([&] { return saved(dir) && waits(game.pid()); });
    if (saved_first && c.second_signal) game.signal(SIGTERM);
    if (saved_first && c.reader == Reader::comes_late) pipe.open_reader();
    const Clock::time_point waiting = Clock::now();
    const bool reads = c.reader == Reader::comes_late;
    const int status = game.status([&] {
      if (reads) pipe.read_some();
    });
    const Clock::duration waited = Clock::now() - waiting;
    if (reads) pipe.read_some();
    ASSERT_TRUE(started) << file_text(dir.file(kOut));
    EXPECT_TRUE(saved_first);
    if (reads) {
      expect_exit(status, 0, dir);
      const auto dump = nlohmann::json::parse(pipe.got, nullptr, false);
      ASSERT_TRUE(dump.is_object());
      EXPECT_EQ(dump.value("screen", ""), "main");
      continue;
    }
    expect_exit(status, 1, dir);
    EXPECT_NE(file_text(dir.file(kOut)).find("fogrim: could not write last.fifo\n"), std::string::npos)
        << file_text(dir.file(kOut));
    EXPECT_LT(waited, std::chrono::seconds(10));
    if (c.second_signal) { EXPECT_LT(waited, kLastOutputsWait / 2); }
  }
}

// A script from a pipe whose writer stalls: a close signal ends the wait for it (`cannot read`,
// status 1) where the game would otherwise wait on for good.
TEST(CommandLine, ACloseSignalEndsTheReadOfAScriptThatStalls) {
  testing::TempDir dir;
  const std::string path = dir.file("script.fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  Background game(dir.path(), with({"--frames", "10", "--script", "script.fifo"}));
  ASSERT_GT(game.pid(), 0);
  // The writer's end opens once the game has the reader's, and never writes.
  int writer = -1;
  const bool opened = game.running_until([&] { return (writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; });
  if (opened) game.signal(SIGTERM);
  const int status = game.status();
  if (writer >= 0) close(writer);
  ASSERT_TRUE(opened) << file_text(dir.file(kOut));
  expect_exit(status, 1, dir);
  EXPECT_EQ(first_line(dir.file(kOut)), "fogrim: cannot read script.fifo: Interrupted system call");
}


// A close signal that came before the game could look (held off while it started, as a parent may
// leave one) ends the wait for a script's writer as one that comes in the wait does.
TEST(CommandLine, ACloseSignalAtTheStartEndsTheWaitForAScriptsWriter) {
  testing::TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("script.fifo").c_str(), 0644), 0);
  Background game(dir.path(), with({"--frames", "10", "--script", "script.fifo"}), {}, {SIGTERM}, {SIGTERM});
  ASSERT_GT(game.pid(), 0);
  expect_exit(game.status(), 1, dir);
  EXPECT_EQ(file_text(dir.file(kOut)), "fogrim: cannot read script.fifo: Interrupted system call\n");
}

// One close signal ends every wait of a frame that has not begun to close: its shot and then its
// dump, each to a pipe nobody opens, both give up (each named, in order), and the close saves.
TEST(CommandLine, OneCloseSignalEndsEveryWaitOfItsFrame) {
  testing::TempDir dir;
  for (const char* name : {"a.fifo", "b.fifo"}) ASSERT_EQ(mkfifo(dir.file(name).c_str(), 0644), 0) << name;
  std::ofstream(dir.file("battle.txt")) << kToBattle << "3040 shot a.fifo\n3040 dump b.fifo\n";
  Background game(dir.path(), with({"--frames", "2147483647", "--seed", "3", "--script", "battle.txt"}));
  ASSERT_GT(game.pid(), 0);
  // Until the shot is drawn and waits for its reader: a headless game waits nowhere else.
  const bool started = in_battle_unsaved(game, dir) && game.running_until([&] { return waits(game.pid()); });
  if (started) game.signal(SIGTERM);
  const int status = game.status();
  ASSERT_TRUE(started) << file_text(dir.file(kOut));
  expect_exit(status, 1, dir);
  const std::string out = file_text(dir.file(kOut));
  EXPECT_NE(out.find("fogrim: could not write a.fifo\nfogrim: could not write b.fifo\n"), std::string::npos) << out;
  EXPECT_TRUE(saved(dir));
}

// Whether the process `pid` has the file at `path` open.
bool holds_open(pid_t pid, const std::string& path) {
  std::error_code err;
  const auto want = std::filesystem::canonical(path, err);
  for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", err))
    if (std::filesystem::read_symlink(e.path(), err) == want) return true;
  return false;
}

// A script from a pipe is played whole however its writer hands it over: in parts with pauses
// between, holding the pipe a while after its last line (a shell's `(cat s; sleep 1) |`), or
// opening a named pipe only after the game has opened it.
TEST(CommandLine, AScriptFromAPipeIsPlayedWhole) {
  enum class Pipe { named, named_opened_late, unnamed };
  struct Case {
    const char* name;
    Pipe pipe;
    std::vector<std::string> parts;  // a pause between two
    int held_ms;                     // after the last part
  };
  const Case cases[] = {
      {"written in parts", Pipe::named, {"1 dump fir", "st.json\n30 dump mid", "dle.json\n50 dump last.json\n"}, 0},
      {"held open after its last line", Pipe::unnamed, {"1 dump first.json\n30 dump middle.json\n50 dump last.json\n"},
       1000},
      {"opened late", Pipe::named_opened_late, {"1 dump first.json\n30 dump middle.json\n", "50 dump last.json\n"}, 0},
  };
  using namespace std::chrono_literals;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::string fifo = dir.file("script.fifo");
    int ends[2] = {-1, -1};
    std::string script = "script.fifo";
    if (c.pipe == Pipe::unnamed) {
      // The game inherits the reading end, as a shell hands it one; only the test writes.
      ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
      ASSERT_EQ(fcntl(ends[0], F_SETFD, 0), 0);
      script = "/dev/fd/" + std::to_string(ends[0]);
    } else {
      ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    }
    Background game(dir.path(), with({"--frames", "60", "--script", script}));
    ASSERT_GT(game.pid(), 0);
    if (ends[0] >= 0) close(ends[0]);
    // A named pipe's writer opens once the game has its end, or a while after that.
    int writer = ends[1];
    const bool opened = writer >= 0 || game.running_until([&] {
      if (c.pipe == Pipe::named_opened_late) {
        if (!holds_open(game.pid(), fifo)) return false;
        std::this_thread::sleep_for(300ms);
      }
      return (writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0;
    });
    // A game that stopped reading fails the write, not the test's process.
    const auto broken_pipe = std::signal(SIGPIPE, SIG_IGN);
    bool written = opened;
    for (size_t i = 0; written && i < c.parts.size(); ++i) {
      if (i > 0) std::this_thread::sleep_for(200ms);
      written = write(writer, c.parts[i].data(), c.parts[i].size()) == static_cast<ssize_t>(c.parts[i].size());
    }
    if (written) std::this_thread::sleep_for(std::chrono::milliseconds(c.held_ms));
    if (writer >= 0) close(writer);
    std::signal(SIGPIPE, broken_pipe);
    const int status = game.status();
    ASSERT_TRUE(opened) << file_text(dir.file(kOut));
    EXPECT_TRUE(written) << "the game stopped reading: " << file_text(dir.file(kOut));
    expect_exit(status, 0, dir);
    const auto last = nlohmann::json::parse(file_text(dir.file("last.json")), nullptr, false);
    EXPECT_EQ(last.is_object() ? last.value("frame", -1) : -1, 50) << file_text(dir.file(kOut));
  }
}

}  // namespace
}  // namespace fv
