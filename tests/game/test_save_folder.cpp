// The save folder: the per-user folder and a nested --save-dir are made level by level and the
// game saves there; a folder that cannot be made stops the game in one line before its first frame.
// So do a save that cannot be read or is too large, a folder another game plays in or a save
// that leads there, and a save that leads where the player cannot write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/save_folder.h"
#include "runtime/files.h"
#include "runtime/leaderboard.h"
#include "state/save_file.h"
#include "support/background_game.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "support/virtual_display.h"
#include "support/window_play.h"

namespace fv {
namespace {

namespace fs = std::filesystem;
using testing::hand_to_player;
using testing::run_in;
using testing::TempDir;

bool private_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0077) == 0;
}

int lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

using testing::file_text;

std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

// A headless run saving in `save_dir` (under `dir`), what it printed in out.txt there; with
// `as_player`, by an account without root's privilege (see hand_to_player).
int headless_in(const TempDir& dir, const std::string& save_dir, bool as_player = false) {
  const std::vector<std::string> args{"--headless", "--frames", "200", "--seed", "1", "--clock",
                                      "2026-12-22T10:00:00", "--save-dir", save_dir, "--dump", "last.json"};
  return as_player ? testing::run_as_player_in(dir.path(), args, "out.txt") : run_in(dir.path(), args, "out.txt");
}

// chattr's +i or +a (`flag`) on a file or folder, or off; false where the file system has none.
bool set_file_flag(const std::string& path, int flag, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  int flags = 0;
  const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags = on ? flags | flag : flags & ~flag, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  if (fd >= 0) ::close(fd);
  return set;
}

constexpr const char* kSomeSave = "[global]\nstage=\"40\"\n";

// The window of the same, on an X server of the test's own: a refusal waits in a box, which
// Return closes.
int window_in(const TempDir& dir, const std::string& save_dir, const std::vector<std::string>& env = {}) {
  testing::VirtualDisplay x;
  if (!x.up()) {
    ADD_FAILURE() << "the test's X server did not come up";
    return -1;
  }
  const std::vector<std::string> args = save_dir.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"--save-dir", save_dir};
  const testing::Refusal r = testing::refused_in_window(x, dir.path(), args, env);
  return r.boxed && WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1;
}

// One run refused in one line naming `words`, before the first frame and with nothing written.
void expect_refused(const TempDir& dir, int status, const std::set<std::string>& folder_before,
                    const std::string& words) {
  EXPECT_EQ(status, 1);
  const std::string out = file_text(dir.file("out.txt"));
  EXPECT_EQ(lines(out), 1) << out;
  EXPECT_NE(out.find(words), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(dir.file("last.json")));
  EXPECT_EQ(names_in(dir.file("s")), folder_before);
}

TEST(SaveFolder, ThePerUserFolderFollowsAnAbsoluteXdgDataHomeThenHome) {
  struct Case {
    const char *xdg, *home, *dir;
  };
  const Case cases[] = {{"/d", "/h", "/d/fogrim-vale"},
                        {"", "/h", "/h/.local/share/fogrim-vale"},
                        {"d", "/h", "/h/.local/share/fogrim-vale"},
                        {nullptr, "/h", "/h/.local/share/fogrim-vale"},
                        {nullptr, "h", ""},
                        {nullptr, nullptr, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(user_save_dir(c.xdg, c.home), c.dir) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
}

TEST(SaveFolder, AHomeWithoutLocalGetsEveryLevelPrivateAndTheGameSavesThere) {
  TempDir home;
  const std::string dir = user_save_dir(nullptr, home.path().c_str());
  std::string why;
  ASSERT_TRUE(prepare_save_dir(dir, 0700, why)) << why;
  for (const char* level : {"/.local", "/.local/share", "/.local/share/fogrim-vale"})
    EXPECT_TRUE(private_folder(home.path() + level)) << level;
  testing::TestGameOptions o;
  o.save_dir = dir;
  testing::TestGame game(o);
  EXPECT_TRUE(save(game.game()));
  EXPECT_TRUE(fs::exists(dir + "/saves1.ini"));
}

TEST(SaveFolder, ANestedSaveDirIsMadeAndTheGameSavesThere) {
  TempDir dir;
  std::ofstream(dir.file("back.txt")) << "2 screen main\n20 key back\n";
  ASSERT_EQ(run_in(dir.path(), {"--headless", "--frames", "40", "--seed", "1", "--clock", "2026-12-22T10:00:00",
                                "--save-dir", "a/b/c", "--script", "back.txt"}),
            0);
  EXPECT_TRUE(fs::exists(dir.file("a/b/c/saves1.ini")));
}

TEST(SaveFolder, AFolderThatCannotBeMadeIsRefusedInOneLineBeforeTheFirstFrame) {
  TempDir dir;
  std::ofstream(dir.file("file")) << "not a folder\n";
  for (const char* save_dir : {"file", "file/save", "file/a/b"}) {
    ASSERT_EQ(run_in(dir.path(), {"--headless", "--frames", "5", "--save-dir", save_dir, "--dump", "last.json"},
                     "out.txt"),
              1)
        << save_dir;
    const std::string out = file_text(dir.file("out.txt"));
    EXPECT_EQ(lines(out), 1) << out;
    EXPECT_NE(out.find("file"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir.file("last.json"))) << save_dir;  // no frame ran
  }
}

// The window under a virtual X server (make test runs one); without a display it is not opened.
TEST(SaveFolder, TheWindowMakesThePerUserFolderOrRefusesToPlay) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  TempDir dir;
  const std::vector<std::string> quiet{"XDG_DATA_HOME", "ASAN_OPTIONS=detect_leaks=0"};
  // A new account: a home without .local. The window is stopped after a moment.
  fs::create_directory(dir.file("home"));
  std::vector<std::string> env = quiet;
  env.push_back("HOME=" + dir.file("home"));
  run_in(dir.path(), {}, "window.txt", env, 2);
  for (const char* level : {"/.local", "/.local/share", "/.local/share/fogrim-vale"})
    EXPECT_TRUE(private_folder(dir.file("home") + level)) << level;

  // A home that is no folder: nothing could be saved, so nothing is played.
  std::ofstream(dir.file("nohome")) << "x\n";
  env = quiet;
  env.push_back("HOME=" + dir.file("nohome"));
  if (!testing::VirtualDisplay::installed()) return;
  EXPECT_EQ(window_in(dir, "", env), 1);
  const std::string out = file_text(dir.file("out.txt"));
  EXPECT_EQ(lines(out), 1) << out;
}

// Something in the save's place that the game cannot read: the game would load a new game and
// save it over the player's file a few seconds later.
// The boards beside the save are kept by the same rules: what would be written over is refused.
TEST(SaveFolder, ASaveThatCannotBeReadIsRefusedInOneLineAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const bool root = ::geteuid() == 0;
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p), std::ofstream(p + "/kept") << "kept\n"; },
       "Is a directory"},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is no regular file"},
      {"a link to nowhere", [](const std::string& p) { fs::create_symlink("/nonexistent/saves1.ini", p); },
       "No such file"},
      {"a link to a pipe",
       [](const std::string& p) { ASSERT_EQ(::mkfifo((p + ".pipe").c_str(), 0644), 0), fs::create_symlink(p + ".pipe", p); },
       "it is no regular file"},
      // A device of the test's own, never the machine's: an old game would replace it.
      {"a link to a device", [root](const std::string& p) {
         if (!root) return;
         ASSERT_EQ(::mknod((p + ".zero").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
         fs::create_symlink(p + ".zero", p);
       }, "it is no regular file"},
  };
  const bool window = testing::VirtualDisplay::installed();
  for (const auto& [file, what] : {std::pair{kSaveFile, "the save"}, std::pair{kLeaderboardFile, "the leaderboard file"}})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(file) + ", " + c.name);
      TempDir dir;
      fs::create_directory(dir.file("s"));
      const std::string path = dir.file("s/" + std::string(file));
      c.make(path);
      if (!fs::exists(fs::symlink_status(path))) continue;  // no device without root
      const auto before = names_in(dir.file("s"));
      const auto kind = fs::status(path).type();
      const std::string line = std::string("cannot read ") + what + " s/" + file;
      expect_refused(dir, headless_in(dir, "s"), before, line + ": " + c.reason);
      if (window) expect_refused(dir, window_in(dir, "s"), before, line);
      EXPECT_EQ(fs::status(path).type(), kind);
      if (fs::is_directory(path)) {
        EXPECT_EQ(names_in(path), std::set<std::string>{"kept"});
        EXPECT_EQ(file_text(path + "/kept"), "kept\n");
      }
    }
}

// Root reads a file of mode 000, so the game runs as another account.
TEST(SaveFolder, ASaveThePlayerMayNotReadIsRefusedAndLeftAsItIs) {
  for (const auto& [file, what] : {std::pair{kSaveFile, "the save"}, std::pair{kLeaderboardFile, "the leaderboard file"}}) {
    SCOPED_TRACE(file);
    TempDir dir;
    fs::create_directory(dir.file("s"));
    hand_to_player(dir.path());
    const std::string path = dir.file("s/" + std::string(file));
    std::ofstream(path) << "[global]\nstage=\"40\"\n";
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    expect_refused(dir, headless_in(dir, "s", true), {file},
                   std::string("cannot read ") + what + " s/" + file + ": Permission denied");
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(file_text(path), "[global]\nstage=\"40\"\n");
  }
}

// flock belongs to an open file description, so a second hold in this same process is refused
// as a second game's would be.
TEST(SaveFolder, AFolderIsHeldByOneHolderAtATimeAndLetGoWhenItGoes) {
  TempDir dir;
  std::string why;
  auto first = std::make_unique<SaveFolderLock>();
  ASSERT_TRUE(first->take(dir.path(), why)) << why;
  SaveFolderLock second;
  EXPECT_FALSE(second.take(dir.path(), why));
  EXPECT_EQ(why, "another game is running on " + dir.path());

  // A child started meanwhile (the URL opener's browser) keeps no hold once the game goes.
  pid_t child = 0;
  char sleep_bin[] = "/bin/sleep", seconds[] = "30";
  char* argv[] = {sleep_bin, seconds, nullptr};
  ASSERT_EQ(::posix_spawn(&child, sleep_bin, nullptr, nullptr, argv, environ), 0);
  first.reset();
  EXPECT_TRUE(second.take(dir.path(), why)) << why;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(names_in(dir.path()).empty());  // the folder itself is held: no lock file
}

// A double launch: the second game would write the same files as the first.
TEST(SaveFolder, ASecondGameOnAHeldFolderIsRefusedInOneLine) {
  TempDir dir;
  fs::create_directory(dir.file("s"));
  SaveFolderLock held;
  std::string why;
  ASSERT_TRUE(held.take(dir.file("s"), why)) << why;
  expect_refused(dir, headless_in(dir, "s"), {}, "another game is running on s");
  if (testing::VirtualDisplay::installed()) expect_refused(dir, window_in(dir, "s"), {}, "another game is running on s");
  held.release();
  EXPECT_EQ(headless_in(dir, "s"), 0);
}

// Saves that lead to one file however the path is spelled: a second game on any of them would
// overwrite the first one's progress. "@" stands for the test's folder. A folder reached twice
// by one game is held once, so a save linked into its own folder plays.
TEST(SaveFolder, AGameWhoseSaveLeadsToAHeldFolderIsRefusedInOneLine) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // a link and where it points
    const char *held, *played;
    const char* busy;  // the folder the refusal names; none: the game plays
  };
  const std::vector<std::string> both{"saves1.ini", "saves1temp.ini"};
  const Case cases[] = {
      {"a relative link", {{"s/saves1.ini", "../o/saves1.ini"}}, "o", "s", "s/../o"},
      {"an absolute link", {{"s/saves1.ini", "@/o/saves1.ini"}}, "o", "s", "@/o"},
      {"a chain of links", {{"s/saves1.ini", "../m/saves1.ini"}, {"m/saves1.ini", "../o/saves1.ini"}}, "o", "s",
       "s/../m/../o"},
      {"a link through a linked folder", {{"s/saves1.ini", "../lo/saves1.ini"}, {"lo", "o"}}, "o", "s", "s/../lo"},
      {"the temporary save linked", {{"s/saves1temp.ini", "../o/saves1temp.ini"}}, "o", "s", "s/../o"},
      {"the boards linked", {{"s/leaderboards.ini", "../o/boards.ini"}}, "o", "s", "s/../o"},
      {"the other way round", {{"s/saves1.ini", "../o/saves1.ini"}}, "s", "o", "o"},
      {"a trailing slash", {}, "o", "o/", "o/"},
      {"a link into its own folder", {{"s/saves1.ini", "../s/real.ini"}, {"s/saves1temp.ini", "./t.ini"}}, "o", "s",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto at = [&dir](std::string p) { return p[0] == '@' ? dir.path() + p.substr(1) : p; };
    for (const char* f : {"s", "o", "m"}) fs::create_directory(dir.file(f));
    for (const char* f : {"o/saves1.ini", "s/real.ini", "o/boards.ini"}) std::ofstream(dir.file(f)) << kSomeSave;
    for (const auto& [link, to] : c.links) fs::create_symlink(at(to), dir.file(link));
    SaveFolderLock other_game;
    std::string why;
    ASSERT_TRUE(other_game.take(dir.file(c.held), why, {kSaveFile, kTempSaveFile})) << why;
    const auto before = names_in(dir.file("s"));
    const int status = headless_in(dir, c.played);
    if (!c.busy) {
      EXPECT_EQ(status, 0) << file_text(dir.file("out.txt"));
      EXPECT_TRUE(fs::is_symlink(dir.file("s/saves1.ini")));
      continue;
    }
    expect_refused(dir, status, before, "another game is running on " + at(c.busy));
    other_game.release();
    EXPECT_EQ(headless_in(dir, c.played), 0) << file_text(dir.file("out.txt"));
  }
}

// Each as an account without root's privilege: a folder it may write but not list, which it
// cannot hold, and saves that lead into a folder or a file it cannot write, where every save of
// a whole session would fail.
TEST(SaveFolder, ASaveThePlayerCannotHoldOrWriteWhereItLeadsIsRefusedBeforeTheFirstFrame) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;
    mode_t save_dir_mode;
    const char* words;
  };
  const Case cases[] = {
      {"a folder that cannot be listed", {}, 0300, "cannot hold s: Permission denied"},
      {"a save linked into a closed folder", {{"s/saves1.ini", "../closed/saves1.ini"}}, 0755,
       "nothing can be saved: cannot write in s/../closed: Permission denied"},
      {"the temporary save linked to a closed file", {{"s/saves1temp.ini", "../closed/saves1temp.ini"}}, 0755,
       "nothing can be saved: cannot write s/../closed/saves1temp.ini: Permission denied"},
      {"the temporary save linked to nowhere in a closed folder", {{"s/saves1temp.ini", "../closed/new.ini"}}, 0755,
       "nothing can be saved: cannot write in s/../closed: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.file("s"));
    hand_to_player(dir.path());
    // The closed folder stays the test's own: the player may write its save file, nothing else.
    fs::create_directory(dir.file("closed"));
    std::ofstream(dir.file("closed/saves1.ini")) << kSomeSave;
    std::ofstream(dir.file("closed/saves1temp.ini")) << kSomeSave;
    ASSERT_EQ(::chmod(dir.file("closed/saves1.ini").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.file("closed/saves1temp.ini").c_str(), 0444), 0);
    for (const auto& [link, to] : c.links) fs::create_symlink(to, dir.file(link));
    const auto before = names_in(dir.file("s"));
    ASSERT_EQ(::chmod(dir.file("closed").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.file("s").c_str(), c.save_dir_mode), 0);
    const int status = headless_in(dir, "s", true);
    ::chmod(dir.file("s").c_str(), 0755);
    ::chmod(dir.file("closed").c_str(), 0755);
    expect_refused(dir, status, before, c.words);
    EXPECT_EQ(file_text(dir.file("out.txt")), "fogrim: " + std::string(c.words) + "\n");
    EXPECT_EQ(names_in(dir.file("closed")), (std::set<std::string>{"saves1.ini", "saves1temp.ini"}));
    EXPECT_EQ(file_text(dir.file("closed/saves1.ini")), kSomeSave);
  }
}

// In a sticky folder, as /tmp is, only a file's owner or the folder's may replace the file: a save
// or boards linked to another user's file there, though anyone may write it, could never be
// saved, so they are refused before the first frame. The player's own file there is saved.
TEST(SaveFolder, ASaveThatCannotBeReplacedWhereItLeadsIsRefusedBeforeTheFirstFrame) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file takes root to make";
  struct Case {
    const char* name;
    const char* link;
    bool players;
  };
  const Case cases[] = {
      {"the save, another user's file", "s/saves1.ini", false},
      {"the boards, another user's file", "s/leaderboards.ini", false},
      {"the save, the player's own file", "s/saves1.ini", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.file("s"));
    fs::create_symlink("../sticky/theirs.ini", dir.file(c.link));
    hand_to_player(dir.path());
    fs::create_directory(dir.file("sticky"));
    ASSERT_EQ(::chmod(dir.file("sticky").c_str(), 01777), 0);
    const std::string file = dir.file("sticky/theirs.ini");
    std::ofstream(file) << kSomeSave;
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    if (c.players) hand_to_player(file);
    std::ofstream(dir.file("back.txt")) << "2 screen main\n20 key back\n";  // the Back key saves
    const auto before = names_in(dir.file("s"));
    const int status = testing::run_as_player_in(
        dir.path(), {"--headless", "--frames", "30", "--seed", "1", "--clock", "2026-12-22T10:00:00", "--save-dir", "s",
                     "--script", "back.txt", "--dump", "last.json"},
        "out.txt");
    if (c.players) {
      EXPECT_EQ(status, 0) << file_text(dir.file("out.txt"));
      EXPECT_TRUE(is_complete_save(file_text(file)));
      continue;
    }
    expect_refused(dir, status, before,
                   std::string("nothing can be saved: cannot replace s/../sticky/theirs.ini: Operation not permitted "
                               "(another user's file in a sticky folder)"));
    EXPECT_EQ(file_text(file), kSomeSave);
  }
  // A file made immutable is replaced by no one, root neither.
  TempDir dir;
  fs::create_directory(dir.file("s"));
  const std::string save = dir.file("s/saves1.ini");
  std::ofstream(save) << kSomeSave;
  auto set_immutable = [&save](bool on) { return set_file_flag(save, FS_IMMUTABLE_FL, on); };
  if (!set_immutable(true)) GTEST_SKIP() << "no immutable files here";
  const auto before = names_in(dir.file("s"));
  const int status = headless_in(dir, "s");
  set_immutable(false);
  expect_refused(dir, status, before,
                 "nothing can be saved: cannot replace s/saves1.ini: Operation not permitted (the file may not be replaced)");
}

// A file of any size may stand where the game reads: it is refused before it is read, say a
// 64 GiB sparse one, and left as it is, with no copy beside it.
TEST(SaveFolder, AFileTooLargeToReadIsRefusedInOneLineAndLeftUncopied) {
  {  // the boards are the file the game keeps beside the save
    testing::TestGame game;
    game.rt().leaderboard().sign_in();
    game.rt().leaderboard().post("stage", 3);
    EXPECT_TRUE(fs::exists(game.game().save_path(kLeaderboardFile)));
  }
  const std::pair<const char*, const char*> files[] = {
      {kSaveFile, "the save"}, {kTempSaveFile, "the save"}, {kLeaderboardFile, "the leaderboard file"}};
  for (const auto& [name, what] : files)
    for (const long long size : {64LL << 30, kMaxReadBytes + 1}) {
      SCOPED_TRACE(std::string(name) + " of " + std::to_string(size));
      TempDir dir;
      fs::create_directory(dir.file("s"));
      const std::string path = dir.file("s/" + std::string(name));
      std::ofstream(path) << kSomeSave;
      ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
      const auto before = names_in(dir.file("s"));
      const int status = headless_in(dir, "s");
      const std::string line = too_large_line(what, "s/" + std::string(name));
      expect_refused(dir, status, before, line);
      EXPECT_EQ(file_text(dir.file("out.txt")), "fogrim: " + line + "\n");
      EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(size));
    }
  EXPECT_EQ(too_large_line("the save", "s/saves1.ini"), "the save s/saves1.ini is too large (more than 67108864 bytes)");
  // One that grew past the bound after that check: start-up reads none of it, keeps no copy and
  // says the same line.
  TempDir dir;
  std::ofstream(dir.file(kSaveFile)) << kSomeSave;
  ASSERT_EQ(::truncate(dir.file(kSaveFile).c_str(), static_cast<off_t>(kMaxReadBytes + 1)), 0);
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame game(o);
  EXPECT_TRUE(game.rt().ended());
  ASSERT_EQ(game.rt().notices().said().size(), 1u);
  EXPECT_EQ(game.rt().notices().said()[0], too_large_line("the save", dir.file(kSaveFile)));
  EXPECT_EQ(names_in(dir.path()), std::set<std::string>{kSaveFile});
}

// A game reaches its files through the folders it found them in at its start. Changes made while
// it plays — its folder moved and another put in its place, a link of its save turned to another
// game's save, its folder deleted — never make it write anywhere else.
TEST(SaveFolder, AGameWritesOnlyWhereItFoundItsFilesAtTheStart) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // before the start
    std::function<void(const TempDir&)> change;              // in play
    const char* saved_to;                                    // where the play goes on being saved
    int status;
    const char* last_line;
  };
  const Case cases[] = {
      {"the folder moved, another in its place", {},
       [](const TempDir& d) {
         fs::rename(d.file("s"), d.file("s.moved"));
         fs::create_directory(d.file("s"));
         std::ofstream(d.file("s/saves1.ini")) << kSomeSave;
       },
       "s.moved/saves1.ini", 0, nullptr},
      {"the save's link turned to another game's save", {{"s/saves1.ini", "../x/mine.ini"}},
       [](const TempDir& d) {
         fs::remove(d.file("s/saves1.ini"));
         fs::create_symlink("../y/theirs.ini", d.file("s/saves1.ini"));
       },
       "x/mine.ini", 0, nullptr},
      // The autosave writes into it meanwhile, so again until it is gone: the game writes through
      // the folder it holds, which takes no file once it is unlinked.
      {"the folder deleted", {},
       [](const TempDir& d) {
         std::error_code err;
         for (int i = 0; i < 1000 && fs::exists(fs::symlink_status(d.file("s"), err)); ++i)
           fs::remove_all(d.file("s"), err);
         ASSERT_FALSE(fs::exists(fs::symlink_status(d.file("s"), err)));
       },
       nullptr, 1, "fogrim: cannot save to s/saves1.ini: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const char* f : {"s", "x", "y"}) fs::create_directory(dir.file(f));
    for (const char* f : {"x/mine.ini", "y/theirs.ini"}) std::ofstream(dir.file(f)) << kSomeSave;
    for (const auto& [link, to] : c.links) fs::create_symlink(to, dir.file(link));
    // The other game that plays on y.
    SaveFolderLock theirs;
    std::string why;
    ASSERT_TRUE(theirs.take(dir.file("y"), why)) << why;
    std::ofstream(dir.file("run.txt")) << "2 screen main\n";
    testing::Background game(dir.path(), {"--headless", "--frames", "2147483647", "--seed", "1", "--clock",
                                          "2026-12-22T10:00:00", "--save-dir", "s", "--script", "run.txt"});
    ASSERT_TRUE(game.running_until([&] { return is_complete_save(file_text(dir.file("s/saves1.ini"))); }))
        << file_text(dir.file("out.txt"));
    c.change(dir);
    if (c.saved_to) {
      // Saved again after the change, where it was saved before.
      const std::string before = file_text(dir.file(c.saved_to));
      EXPECT_TRUE(game.running_until([&] {
        const std::string now = file_text(dir.file(c.saved_to));
        return now != before && is_complete_save(now);
      })) << file_text(dir.file("out.txt"));
    } else {
      game.running_until([&] { return file_text(dir.file("out.txt")).find("cannot save") != std::string::npos; });
    }
    game.signal(SIGTERM);
    const int status = game.status();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << file_text(dir.file("out.txt"));
    EXPECT_EQ(file_text(dir.file("y/theirs.ini")), kSomeSave);
    EXPECT_EQ(names_in(dir.file("y")), std::set<std::string>{"theirs.ini"});
    if (c.saved_to) {
      EXPECT_TRUE(is_complete_save(file_text(dir.file(c.saved_to))));
    }
    if (fs::exists(dir.file("s.moved"))) {
      EXPECT_EQ(file_text(dir.file("s/saves1.ini")), kSomeSave);
      EXPECT_EQ(names_in(dir.file("s")), std::set<std::string>{"saves1.ini"});
    }
    if (c.last_line) {
      const std::string out = file_text(dir.file("out.txt"));
      const size_t from = out.rfind('\n', out.size() - 2);
      EXPECT_EQ(out.substr(from == std::string::npos ? 0 : from + 1), std::string(c.last_line) + "\n") << out;
    }
  }
}

// Saves that no write could ever replace are refused before the first frame; those the writer
// can reach by a shorter name are saved.
TEST(SaveFolder, ASaveThatCouldNeverBeWrittenIsRefusedOrSaved) {
  // The Back key saves in battle.
  const std::vector<std::string> args{"--headless", "--frames", "30", "--seed", "1", "--clock", "2026-12-22T10:00:00",
                                      "--script", "back.txt", "--dump", "last.json", "--save-dir"};
  auto play = [&args](const TempDir& dir, const std::string& save_dir) {
    std::ofstream(dir.file("back.txt")) << "2 screen main\n20 key back\n";
    std::vector<std::string> a = args;
    a.push_back(save_dir);
    return run_in(dir.path(), a, "out.txt");
  };
  {
    SCOPED_TRACE("a link ending in a 240-byte name");
    TempDir dir;
    for (const char* f : {"s", "x"}) fs::create_directory(dir.file(f));
    const std::string end(240, 'n');
    fs::create_symlink("../x/" + end, dir.file("s/saves1.ini"));
    std::ofstream(dir.file("x/" + end)) << kSomeSave;
    // What a killed writer left of it is still the game's own; a player's file is not.
    const std::string left = "x/" + std::string(sibling_stem(end)) + std::string(kPartialMark) + "AbC123";
    const std::string players = "x/" + std::string(200, 'n') + std::string(kPartialMark) + "AbC123";
    std::ofstream(dir.file(left)) << "half a save";
    std::ofstream(dir.file(players)) << "kept\n";
    EXPECT_EQ(play(dir, "s"), 0) << file_text(dir.file("out.txt"));
    EXPECT_TRUE(is_complete_save(file_text(dir.file("x/" + end))));
    EXPECT_FALSE(fs::exists(dir.file(left)));
    EXPECT_EQ(file_text(dir.file(players)), "kept\n");
    EXPECT_EQ(file_text(dir.file("out.txt")), "");
  }
  {
    SCOPED_TRACE("a save folder whose path leaves no room for a sibling's");
    TempDir dir;
    std::string folder = dir.file("s");
    while (folder.size() + 1 + 200 < 4070) folder += "/" + std::string(200, 'd');
    folder += "/" + std::string(4070 - folder.size() - 1, 'e');
    ASSERT_EQ(folder.size(), 4070u);
    fs::create_directories(folder);
    EXPECT_EQ(play(dir, folder), 0) << file_text(dir.file("out.txt"));
    EXPECT_TRUE(is_complete_save(file_text(folder + "/saves1.ini")));
    EXPECT_EQ(file_text(dir.file("out.txt")), "");
  }
  {
    SCOPED_TRACE("an append-only folder with no save yet");
    TempDir dir;
    fs::create_directory(dir.file("s"));
    auto set_append = [&dir](bool on) { return set_file_flag(dir.file("s"), FS_APPEND_FL, on); };
    if (!set_append(true)) GTEST_SKIP() << "no append-only folders here";
    const int status = play(dir, "s");
    set_append(false);
    expect_refused(dir, status, {}, "nothing can be saved: cannot write in s: Operation not permitted (an append-only folder)");
  }
}

// What writers killed mid-write left in the folders the game writes goes at the next start,
// under the hold: the siblings of the game's own files, and of the files their links end in.
// Nothing else does: not a name of another shape, another file's sibling (a player's document
// beside a linked save), a link or a folder of that name, nor a folder the game does not hold.
TEST(SaveFolder, WhatKilledWritersLeftIsSweptAtStartAndNothingElse) {
  TempDir dir;
  for (const char* f : {"s", "o", "b", "s/saves1.ini.fogrim-partial-D1r000"}) fs::create_directory(dir.file(f));
  std::ofstream(dir.file("o/saves1.ini")) << kSomeSave;
  std::ofstream(dir.file("o/keep.txt")) << "kept\n";
  std::ofstream(dir.file("b/records.ini")) << "[boards]\n";
  fs::create_symlink("../o/saves1.ini", dir.file("s/saves1.ini"));
  fs::create_symlink("../b/records.ini", dir.file("s/leaderboards.ini"));
  fs::create_symlink("../o/keep.txt", dir.file("s/saves1temp.ini.fogrim-partial-L1nk00"));
  const char* swept[] = {"s/saves1.ini.fogrim-partial-AbC123",          "s/leaderboards.ini.fogrim-partial-x1Y2z3",
                         "s/saves1.ini.unread-1.fogrim-partial-000000", "o/saves1.ini.fogrim-partial-Q1w2e3",
                         "s/saves1temp.ini.fogrim-partial-T3mp00",      "b/records.ini.fogrim-partial-R3c0rd"};
  const char* kept[] = {"s/saves1.ini.fogrim-partial-AbC12",         "s/saves1.ini.fogrim-partial-AbC1234",
                        "s/saves1.ini.fogrim-partial-AbC12!",        "s/.fogrim-partial-AbC123",
                        "s/saves1.ini.AbC123",                       "s/notes.fogrim-partial-AbC123.txt",
                        "x.fogrim-partial-AbC123",                   "s/saves1.ini.fogrim-partial-D1r000/kept",
                        "s/thesis.docx.fogrim-partial-abc123",       "o/thesis.docx.fogrim-partial-abc123",
                        "b/saves1.ini.fogrim-partial-AbC123",        "s/saves1.ini.unread-.fogrim-partial-AbC123",
                        "s/saves1.ini.unread-1x.fogrim-partial-AbC123"};
  for (const char* f : swept) std::ofstream(dir.file(f)) << "half a save";
  for (const char* f : kept) std::ofstream(dir.file(f)) << "kept\n";
  ASSERT_EQ(headless_in(dir, "s"), 0) << file_text(dir.file("out.txt"));
  for (const char* f : swept) EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file(f)))) << f;
  for (const char* f : kept) EXPECT_EQ(file_text(dir.file(f)), "kept\n") << f;
  EXPECT_TRUE(fs::is_symlink(dir.file("s/saves1temp.ini.fogrim-partial-L1nk00")));
  EXPECT_EQ(file_text(dir.file("o/keep.txt")), "kept\n");
}

}  // namespace
}  // namespace fv
