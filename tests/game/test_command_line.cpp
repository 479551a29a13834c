// The fogrim binary headless: what its command line takes and refuses, files it cannot read or
// write, the close signals, and the clock's jumps as the save shows them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/clock.h"
#include "state/save_file.h"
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

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<std::string> kRun = {"--headless", "--save-dir", ".", "--clock", "2026-12-22T10:00:00"};

std::vector<std::string> with(std::vector<std::string> more) {
  std::vector<std::string> args = kRun;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

constexpr const char* kUsage = "usage: fogrim [--save-dir DIR] [--developer]";
constexpr const char* kOut = "out.txt";

// Each case: the status and the first line the binary prints (empty: nothing).
TEST(CommandLine, TakesWhatItCanUseAndSaysWhatItCannot) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {with({"--frames", "abc"}), 2, kUsage},
      {with({"--frames", "4294967297"}), 2, kUsage},
      {with({"--frames", "2147483648"}), 2, kUsage},
      {with({"--frames", "-1"}), 2, kUsage},
      {with({"--frames", "-0"}), 2, kUsage},
      {with({"--frames", "5", "--dump", ""}), 2, kUsage},
      {with({"--frames", "5", "--screenshot", ""}), 2, kUsage},
      {with({"--frames", "5", "--save-dir", ""}), 2, kUsage},
      {{"--help"}, 0, kUsage},
      {with({"--frames", "+5"}), 2, kUsage},
      {with({"--frames", " 5"}), 2, kUsage},
      {with({"--frames", "5x"}), 2, kUsage},
      {with({"--frames", ""}), 2, kUsage},
      {with({"--frames", "5", "--seed", "abc"}), 2, kUsage},
      {with({"--frames", "5", "--seed", "-1"}), 2, kUsage},
      {with({"--frames", "5", "--seed", "18446744073709551616"}), 2, kUsage},
      {with({"--frames", "5", "--seed", "18446744073709551615"}), 0, ""},
      {with({"--frames", "0", "--seed", "0"}), 0, ""},
      {with({"--frames", "2147483647", "--script", "quit.txt"}), 0, ""},
      {with({"--frames", "5", "--script", "missing.txt"}), 1,
       "fogrim: cannot read missing.txt: No such file or directory"},
      {with({"--frames", "5", "--script", "folder"}), 1, "fogrim: cannot read folder: Is a directory"},
      {with({"--frames", "5", "--script", "no\nsuch"}), 1, "fogrim: cannot read no?such: No such file or directory"},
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
      EXPECT_EQ(read_all(dir.file(kOut)), c.line + "\n") << shown;
    }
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
    EXPECT_EQ(read_all(dir.file(kOut)), "fogrim: cannot read " + std::string(endless) + ": File too large\n");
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
    dumps.push_back(read_all(dir.file("d.json")));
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
  const std::string save = read_all(dir.file("saves1.ini"));
  ASSERT_TRUE(is_complete_save(save));
  for (const std::string& v : saved_values(save)) {
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (!v.empty() && *end == '\0') { EXPECT_TRUE(std::isfinite(d)) << v; }
  }
  EXPECT_EQ(saved_number(save, "nyky", "aika"), kClockLatestDays * 86400);
}

// SIGTERM, SIGINT and SIGHUP end a headless run as the window's close does: the close save,
// status 0. Long before the battle the temporary save is blocked by a folder (a game refuses to
// start on one), so no autosave reaches saves1.ini and only the close can have written it.
TEST(CommandLine, CloseSignalsSaveAndEndWithStatusZero) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    testing::TempDir dir;
    std::ofstream(dir.file("battle.txt")) << "1 dump started.json\n3000 screen main\n3040 dump at40.json\n";
    const pid_t pid =
        testing::start_in(dir.path(), with({"--frames", "2147483647", "--seed", "3", "--script", "battle.txt"}), kOut);
    ASSERT_GT(pid, 0);
    int status = 0;
    bool exited = false;
    auto child_exited = [&] { return exited = exited || waitpid(pid, &status, WNOHANG) == pid; };
    // Up to a minute for each: the battle's 40th frame, then the close.
    auto within_a_minute = [](auto done) {
      for (int i = 0; i < 6000; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        if (done()) return true;
      return false;
    };
    const bool up =
        within_a_minute([&] { return child_exited() || std::filesystem::exists(dir.file("started.json")); }) && !exited;
    if (up) std::filesystem::create_directory(dir.file(kTempSaveFile));
    const bool started =
        up && within_a_minute([&] { return child_exited() || std::filesystem::exists(dir.file("at40.json")); }) &&
        !exited;
    if (started) kill(pid, sig);
    if (!within_a_minute(child_exited)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(started) << read_all(dir.file(kOut));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_all(dir.file(kOut));
    const std::string save = read_all(dir.file(kSaveFile));
    EXPECT_TRUE(is_complete_save(save));
  }
}

}  // namespace
}  // namespace fv
