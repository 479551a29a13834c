// Web links (https only, one argument, no shell) and the local leaderboard beside the save.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "runtime/leaderboard.h"
#include "runtime/links.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TempDir;

// A stand-in opener in `dir`: a shell script that prints what `report` prints into "got",
// whole or not at all.
std::string stand_in_opener(const TempDir& dir, const std::string& report) {
  const std::string script = dir.file("opener.sh");
  {
    std::ofstream out(script);
    out << "#!/bin/sh\n" << report << " > \"" << dir.file("got.part") << "\"\nmv \"" << dir.file("got.part")
        << "\" \"" << dir.file("got") << "\"\n";
  }
  EXPECT_EQ(::chmod(script.c_str(), 0700), 0);
  return script;
}

// Waits up to five seconds for the stand-in's report.
void wait_for_report(const TempDir& dir) {
  for (int i = 0; i < 500 && !std::ifstream(dir.file("got")).good(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(Links, OnlyPlainHttpsAddresses) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.com/fogrim", true},
      {"https://example.com/a?b=c&d=$(e);f|g`h`", true},  // odd but harmless: no shell sees it
      {"http://example.com/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"HTTPS://example.com", false},
      {" https://example.com", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--x", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {"https://ex\xc3\xa4mple.com", false},
      {"", false},
  };
  for (const Case& c : cases) {
    LinkOpener links;
    EXPECT_EQ(links.open(c.url), c.ok) << c.url;
    EXPECT_EQ(links.opened().size(), c.ok ? 1u : 0u) << c.url;
  }
}

TEST(Links, TheOpenerGetsTheAddressAsItsOnlyArgument) {
  TempDir dir;
  // A stand-in opener that records how many arguments it got and the first.
  const std::string script = stand_in_opener(dir, "printf '%s|%s' \"$#\" \"$1\"");
  // If a shell ever saw the address, these would run.
  const std::string url = "https://example.com/?q=$(touch${IFS}" + dir.file("pwned") + ");`touch${IFS}" +
                          dir.file("pwned2") + "`&x='y'";
  std::string got;
  {
    DesktopLinkOpener opener(script);
    ASSERT_TRUE(opener.open(url));
    wait_for_report(dir);
    std::ifstream in(dir.file("got"));
    std::getline(in, got);
    EXPECT_FALSE(opener.open("http://example.com"));
  }
  EXPECT_EQ(got, "1|" + url);
  EXPECT_FALSE(std::ifstream(dir.file("pwned")).good());
  EXPECT_FALSE(std::ifstream(dir.file("pwned2")).good());
  // A missing opener is a failure, not a crash.
  DesktopLinkOpener none(dir.file("no-such-opener"));
  EXPECT_FALSE(none.open("https://example.com"));
}

// The game ignores SIGPIPE, and may have been started with the close signals ignored (nohup) or
// blocked; the opener it starts has them as usual.
TEST(Links, TheOpenerRunsWithTheUsualSignals) {
  TempDir dir;
  // Builtins only: the shell reads its own masks as it was started with them. A command it forks
  // would clear its mask, and would race with it blocking every signal around the fork.
  const std::string script = stand_in_opener(
      dir, "while read -r name value; do case $name in SigBlk:|SigIgn:) echo \"$name $value\";; esac; done"
           " < /proc/$$/status");
  const int changed[] = {SIGPIPE, SIGHUP, SIGTERM, SIGINT};  // two ignored, two blocked
  struct sigaction ignore {}, before[2];
  ignore.sa_handler = SIG_IGN;
  for (int i = 0; i < 2; ++i) sigaction(changed[i], &ignore, &before[i]);
  sigset_t block, mask;
  sigemptyset(&block);
  for (int i = 2; i < 4; ++i) sigaddset(&block, changed[i]);
  pthread_sigmask(SIG_BLOCK, &block, &mask);
  bool opened;
  {
    DesktopLinkOpener opener(script);
    opened = opener.open("https://example.com/fogrim");
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    for (int i = 0; i < 2; ++i) sigaction(changed[i], &before[i], nullptr);
    ASSERT_TRUE(opened);
    wait_for_report(dir);
  }
  std::ifstream in(dir.file("got"));
  std::map<std::string, unsigned long long> masks;
  for (std::string name, hex; in >> name >> hex;) masks[name] = std::stoull(hex, nullptr, 16);
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_EQ(masks["SigBlk:"], 0u);
  for (int sig : changed) EXPECT_EQ(masks["SigIgn:"] >> (sig - 1) & 1, 0u) << strsignal(sig);
}

TEST(Leaderboard, KeepsTheBestScorePerBoardOnlyWhenSignedIn) {
  TempDir dir;
  FileSystem fs;
  const std::string path = dir.file("leaderboards.ini");
  {
    Leaderboard lb(fs, path);
    EXPECT_FALSE(lb.signed_in());
    lb.post("best_stage", 50);
    EXPECT_EQ(lb.best("best_stage"), 0);
    EXPECT_FALSE(fs.exists(path));  // nothing posted, nothing stored

    lb.sign_in();
    EXPECT_TRUE(lb.signed_in());
    struct Post {
      const char* board;
      double score, best_after;
    };
    const Post posts[] = {{"best_stage", 50, 50},   {"best_stage", 40, 50},     {"best_stage", 75.5, 75.5},
                          {"artifacts", 12, 12},    {"artifacts", NAN, 12},     {"artifacts", INFINITY, 12},
                          {"pets", -3, -3},         {"factory", 1e300, 1e300}};
    for (const Post& p : posts) {
      lb.post(p.board, p.score);
      EXPECT_EQ(lb.best(p.board), p.best_after) << p.board << " " << p.score;
    }
    // Names that would break the file's lines are refused.
    for (const char* bad : {"", "a=b", "line\nbreak", "[section]", " padded", "tab\t"}) {
      lb.post(bad, 99);
      EXPECT_EQ(lb.best(bad), 0) << bad;
    }
    lb.show();
    EXPECT_EQ(lb.times_shown(), 1);
  }
  // After a restart the boards come back from the file.
  Leaderboard again(fs, path);
  EXPECT_EQ(again.best("best_stage"), 75.5);
  EXPECT_EQ(again.best("artifacts"), 12);
  EXPECT_EQ(again.best("pets"), -3);
  EXPECT_EQ(again.best("factory"), 1e300);
  EXPECT_EQ(again.best("a"), 0);
}

TEST(Leaderboard, ADamagedFileLoadsWithoutCrashing) {
  const std::string damaged[] = {
      std::string("\0\xff\xfe[boards\n=\n", 12),
      "[boards]\nbest_stage=\"12",                       // cut off
      "[boards]\nbest_stage=\"nan\"\npets=\"inf\"\nx=\"7\"",  // non-finite values are dropped
      "[other]\nbest_stage=\"5\"\n[boards]\n",
      std::string(200000, '['),
  };
  for (const std::string& text : damaged) {
    TempDir dir;
    FileSystem fs;
    ASSERT_TRUE(fs.write_atomic(dir.file("lb.ini"), text));
    Leaderboard lb(fs, dir.file("lb.ini"));
    EXPECT_EQ(lb.best("best_stage"), 0);
    EXPECT_EQ(lb.best("pets"), 0);
    // It still works, and its next store replaces the damage.
    lb.sign_in();
    lb.post("best_stage", 3);
    EXPECT_EQ(Leaderboard(fs, dir.file("lb.ini")).best("best_stage"), 3);
  }
  TempDir dir;
  FileSystem fs;
  ASSERT_TRUE(fs.write_atomic(dir.file("lb.ini"), "[boards]\nbest_stage=\"nan\"\nx=\"7\""));
  EXPECT_EQ(Leaderboard(fs, dir.file("lb.ini")).best("x"), 7);  // the good entries survive
}

// A disk that cannot read the file now (an I/O error): the records stand, but do not load.
class UnreadableFiles : public FileSystem {
 public:
  bool read_into(const std::string& path, std::string& out) const override {
    return FileSystem::read_into(path + "/", out);  // fails as ENOTDIR, though the file stands
  }
};

// Records that stand but cannot be read are never written over with the few of this session.
TEST(Leaderboard, RecordsThatCannotBeReadAreNeverWrittenOver) {
  TempDir dir;
  const std::string path = dir.file("lb.ini");
  const std::string records = "[boards]\nbest_stage=\"1200\"\n";
  FileSystem fs;
  ASSERT_TRUE(fs.write_atomic(path, records));
  UnreadableFiles failing;
  Leaderboard lb(failing, path);
  lb.sign_in();
  lb.post("best_stage", 3);
  EXPECT_EQ(lb.best("best_stage"), 3);  // this session's boards still work
  EXPECT_EQ(fs.read(path).value(), records);
}

// An editor's UTF-8 byte-order mark before the first section is no text of the file.
TEST(Leaderboard, AFileWithAByteOrderMarkLoadsItsFirstSection) {
  TempDir dir;
  FileSystem fs;
  ASSERT_TRUE(fs.write_atomic(dir.file("lb.ini"), "\xEF\xBB\xBF[boards]\nbest_stage=\"42\"\n"));
  EXPECT_EQ(Leaderboard(fs, dir.file("lb.ini")).best("best_stage"), 42);
}

}  // namespace
}  // namespace fv
