// Start-up reaches the save folder only through the folders held at the start: a held folder
// moved before start-up reads is still the one read and written, and a folder that could not be
// held stops the game before its first frame.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/save_folder.h"
#include "runtime/files.h"
#include "state/save_file.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

namespace fs = std::filesystem;
using testing::file_text;
using testing::TempDir;
using testing::TestGame;
using testing::TestGameOptions;
// A folder's names and their bytes; kFolder stands for a folder of that name.
using Files = std::map<std::string, std::string>;
constexpr const char* kFolder = "/";

void put(const std::string& dir, const Files& files) {
  fs::create_directory(dir);
  for (const auto& [name, bytes] : files)
    if (bytes == kFolder)
      fs::create_directory(dir + "/" + name);
    else
      std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

Files held_in(const std::string& dir) {
  Files out;
  for (const auto& e : fs::directory_iterator(dir))
    out[e.path().filename()] = e.is_directory() ? kFolder : file_text(e.path());
  return out;
}

std::vector<std::string> said(TestGame& t) {
  const auto& lines = t.rt().notices().said();
  return {lines.begin(), lines.end()};
}

constexpr const char* kStage40 = "[global]\nstage=\"40\"\n";
constexpr const char* kStage7 = "[global]\nstage=\"7\"\n";
constexpr const char* kUnknown = "[Desktop Entry]\nName=Editor\n";

// The folder is held as the game holds it, then moved away and another folder with other files
// put at its path, before the sweep and start-up: they must read and write only the moved one.
TEST(StartUp, AHeldFolderMovedBeforeStartUpReadsIsTheOneItReadsAndWrites) {
  enum class Kept { no, now, already };  // the save's copy beside it, as start-up says
  struct Case {
    const char* name;
    Files held, at_the_path;
    int stage;  // as loaded
    Kept kept;
    Files held_after;
  };
  const std::string u1 = std::string(kSaveFile) + ".unread-1";
  const std::string partial = std::string(kSaveFile) + std::string(kPartialMark) + "AbC123";
  const Case cases[] = {
      {"a save and a killed writer's leftover", {{kSaveFile, kStage40}, {partial, "half"}},
       {{kSaveFile, kStage7}, {partial, "half"}}, 40, Kept::no, {{kSaveFile, kStage40}}},
      {"no save", {}, {{kSaveFile, kFolder}}, 1, Kept::no, {}},
      {"a file to keep aside", {{kSaveFile, kUnknown}}, {{u1, kStage7}}, 1, Kept::now,
       {{kSaveFile, kUnknown}, {u1, kUnknown}}},
      {"a file kept aside already", {{kSaveFile, kUnknown}, {u1, kUnknown}}, {{u1, std::string(kUnknown) + "\n"}}, 1,
       Kept::already, {{kSaveFile, kUnknown}, {u1, kUnknown}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir root;
    const std::string at = root.file("s"), moved = root.file("moved");
    put(at, c.held);
    SaveFolderLock lock;
    std::string why;
    ASSERT_TRUE(lock.take(at, why, {kSaveFile, kTempSaveFile, kLeaderboardFile})) << why;
    fs::rename(at, moved);
    put(at, c.at_the_path);
    lock.sweep_partial_files();
    TestGameOptions o;
    o.save_dir = at;
    o.make_files = [&lock] {
      auto files = std::make_unique<FileSystem>();
      for (FilePlace& p : lock.places()) files->place(std::move(p));
      return files;
    };
    TestGame t(o);
    ASSERT_FALSE(t.rt().ended()) << ::testing::PrintToString(said(t));
    EXPECT_EQ(t.gs().stage, c.stage);
    const std::string save = at + "/" + kSaveFile;
    std::vector<std::string> lines;
    if (c.kept != Kept::no)
      lines.push_back("the save " + save + " holds nothing this game can read; it is kept " +
                      (c.kept == Kept::already ? "already " : "") + "as " + save + ".unread-1 and a new game starts");
    EXPECT_EQ(said(t), lines);
    EXPECT_EQ(held_in(moved), c.held_after);
    EXPECT_EQ(held_in(at), c.at_the_path);
  }
}

// A folder held at the start that the file system could not hold as well (its descriptor not
// duplicated, the descriptor table full) can be neither read nor saved: the game stops before
// its first frame and says why, and the save stays as it was.
TEST(StartUp, AFolderThatCouldNotBeHeldStopsTheGameBeforeItsFirstFrame) {
  // The place whose descriptor cannot be duplicated; "" for the folder's own.
  for (const char* unheld : {kSaveFile, kTempSaveFile, kLeaderboardFile, ""}) {
    SCOPED_TRACE(*unheld ? unheld : "the folder");
    TempDir dir;
    std::ofstream(dir.file(kSaveFile)) << kStage40;
    TestGameOptions o;
    o.save_dir = dir.path();
    o.make_files = [&] {
      auto files = std::make_unique<FileSystem>();
      const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      EXPECT_GE(fd, 0);
      // No descriptor of that number is open.
      auto held = [&](const char* name) { return std::string(unheld) == name ? 1 << 20 : fd; };
      for (const char* name : {kSaveFile, kTempSaveFile, kLeaderboardFile})
        files->place({dir.file(name), held(name), name});
      files->place({dir.path(), held(""), ""});
      ::close(fd);
      return files;
    };
    TestGame t(o);
    EXPECT_TRUE(t.rt().ended());
    const std::string folder = *unheld ? "the folder of " + dir.file(unheld) : dir.path();
    EXPECT_EQ(said(t), std::vector<std::string>{"cannot hold " + folder + ": " + std::strerror(EBADF)});
    t.run(300);
    EXPECT_EQ(t.rt().frame_count(), 0u);
    EXPECT_EQ(held_in(dir.path()), (Files{{kSaveFile, kStage40}}));
  }
}

}  // namespace
}  // namespace fv
