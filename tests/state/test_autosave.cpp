// The autosave cycle and the direct saves: what reaches which file on which frame, and that no
// failed or interrupted write ever takes the place of a good save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "save_fixtures.h"
#include "state/autosave.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::file_text;
using testing::TempDir;
using testing::TestGame;
using testing::TestGameOptions;
using testing::write_file;

// A side screen's controller as every side screen holds it.
class side_controller : public GameEntity {
  FV_KIND(side_controller)
 public:
  void create() override { autosave.arm(*this, false); }
  void on_alarm(int i) override { autosave.on_alarm(game(), *this, i); }
  AutosaveCycle autosave;
};

void add_side_screen(TestGame& t) {
  ScreenDef s;
  s.name = "side";
  s.place<side_controller>(0, 0);
  t.rt().add_screen(std::move(s));
}

// The stamp the test writes into the record before each frame; no rule reads this field.
double stamp_of(const std::string& text) {
  FileSystem fs;
  IniFile ini(fs);
  ini.parse(text);
  return ini.read_real("VIP", "TIMER", -1);
}

std::vector<std::string> said(TestGame& t) {
  const auto& lines = t.rt().notices().said();
  return {lines.begin(), lines.end()};
}

struct Write {
  int frame;
  double stamp;
  bool operator==(const Write&) const = default;
};
struct Writes {
  std::vector<Write> temp, save;
};

// Opens `screen`, then runs `frames` of its frames with the frame number stamped into the record
// before each, noting every frame on which either file changed and the stamp it then holds.
Writes run_stamped(TestGame& t, const std::string& screen, int frames) {
  t.rt().goto_screen(screen);
  t.run(1);
  EXPECT_EQ(t.rt().screen(), screen);
  Writes w;
  std::string temp = file_text(t.save_file(kTempSaveFile)), save = file_text(t.save_file(kSaveFile));
  for (int f = 1; f <= frames; ++f) {
    t.gs().vip_timer = f;
    t.run(1);
    EXPECT_EQ(t.rt().screen_frame(), static_cast<std::uint64_t>(f));
    std::string now_temp = file_text(t.save_file(kTempSaveFile)), now_save = file_text(t.save_file(kSaveFile));
    if (now_temp != temp) w.temp.push_back({f, stamp_of(now_temp)});
    if (now_save != save) w.save.push_back({f, stamp_of(now_save)});
    temp = std::move(now_temp);
    save = std::move(now_save);
  }
  return w;
}

TEST(Autosave, Schedules) {
  struct Case {
    const char* screen;
    std::vector<Write> temp, save;
  };
  const std::vector<Case> cases = {
      {"main",
       {{30, 30}, {90, 90}, {150, 150}, {210, 210}, {270, 270}, {330, 330}, {390, 390}, {450, 450}},
       {{150, 150}, {300, 270}, {450, 450}}},
      {"side",
       {{60, 60}, {120, 120}, {180, 180}, {240, 240}, {300, 300}, {360, 360}, {420, 420}},
       {{150, 120}, {300, 300}, {450, 420}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    TestGame t;
    add_side_screen(t);
    Writes w = run_stamped(t, c.screen, 460);
    EXPECT_EQ(w.temp, c.temp);
    EXPECT_EQ(w.save, c.save);
  }
}

TEST(Autosave, LeavingAScreenWritesNothing) {
  struct Case {
    const char* screen;
    int stay;
    bool temp_written;
  };
  for (const Case& c : std::vector<Case>{{"side", 59, false}, {"side", 149, true}, {"main", 149, true}}) {
    SCOPED_TRACE(std::string(c.screen) + " for " + std::to_string(c.stay));
    TestGame t;
    add_side_screen(t);
    // The switch asked for in the last frame of the stay takes effect at that frame's end.
    run_stamped(t, c.screen, c.stay - 1);
    t.rt().goto_screen("main_menu");
    t.run(400);
    EXPECT_EQ(t.rt().screen(), "main_menu");
    EXPECT_EQ(t.game().rt.files().exists(t.save_file(kTempSaveFile)), c.temp_written);
    EXPECT_FALSE(t.game().rt.files().exists(t.save_file(kSaveFile)));
  }
}

TEST(Autosave, TheBackKeyOnTheBattleScreenSavesAndLeaves) {
  TestGame t;
  run_stamped(t, "main", 10);
  t.gs().vip_timer = 11;
  t.key_back();
  EXPECT_EQ(stamp_of(file_text(t.save_file(kSaveFile))), 11);
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main_menu");
}

TEST(Autosave, TheFrontEndLeadsToTheBattle) {
  TestGame t;
  t.run(1);
  ASSERT_EQ(t.rt().screen(), "intro");
  t.gs().enemies_killed_per_wave = 4;
  t.tap(10, 600);
  ASSERT_EQ(t.rt().screen(), "main_menu");
  t.run(30);
  Entity* play = t.rt().named("menu_play");
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(t.tap(*play));
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main");
  EXPECT_EQ(t.gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(t.gs().max_enemies_per_wave, 1);
  EXPECT_EQ(t.gs().enemies_killed_per_wave, 0);
  // Back on the battle screen saves and returns to the title, whose Back key ends the game.
  t.key_back();
  t.run(1);
  ASSERT_EQ(t.rt().screen(), "main_menu");
  ASSERT_TRUE(t.game().rt.files().exists(t.save_file(kSaveFile)));
  t.key_back();
  EXPECT_TRUE(t.rt().ended());
}

// ---- Failing disks ------------------------------------------------------------------------------

struct Faults {
  bool temp_write_fails = false;   // the disk is full: the write reports failure
  bool temp_write_short = false;   // the disk says yes but keeps only part of the file
  bool temp_write_empty = false;   // the disk says yes and keeps nothing
  bool temp_write_stale = false;   // the disk keeps an older file's tail behind the new text
  bool temp_read_short = false;    // reading the temporary file back stops half way
};

class FlakyFiles : public FileSystem {
 public:
  explicit FlakyFiles(std::shared_ptr<Faults> f) : f_(std::move(f)) {}
  bool write_in_place(const std::string& path, std::string_view bytes) override {
    if (!is_temp(path)) return FileSystem::write_in_place(path, bytes);
    if (f_->temp_write_fails) return false;
    if (f_->temp_write_short) return FileSystem::write_in_place(path, bytes.substr(0, bytes.size() / 2));
    if (f_->temp_write_empty) return FileSystem::write_in_place(path, "");
    if (f_->temp_write_stale) return FileSystem::write_in_place(path, std::string(bytes) + std::string(bytes));
    return FileSystem::write_in_place(path, bytes);
  }
  bool read_into(const std::string& path, std::string& out) const override {
    const bool ok = FileSystem::read_into(path, out);
    if (ok && is_temp(path) && f_->temp_read_short) out.resize(out.size() / 2);
    return ok;
  }

 private:
  static bool is_temp(const std::string& path) { return path.ends_with(kTempSaveFile); }
  std::shared_ptr<Faults> f_;
};

// Every write and every flush, by the name of the file they reach.
struct DiskLog {
  std::vector<std::string> in_place, atomic, synced, folders_synced;
};

class FlushLog : public FileSystem {
 public:
  explicit FlushLog(std::shared_ptr<DiskLog> log) : log_(std::move(log)) {}
  bool write_in_place(const std::string& path, std::string_view bytes) override {
    log_->in_place.push_back(name_of(path));
    return FileSystem::write_in_place(path, bytes);
  }
  bool write_atomic(const std::string& path, std::string_view bytes, Flush flush) override {
    log_->atomic.push_back(name_of(path));
    return FileSystem::write_atomic(path, bytes, flush);
  }

 protected:
  int sync(int fd) override {
    const bool folder = std::filesystem::is_directory("/proc/self/fd/" + std::to_string(fd));
    (folder ? log_->folders_synced : log_->synced)
        .push_back(name_of(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd))));
    return FileSystem::sync(fd);
  }

 private:
  static std::string name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }
  std::shared_ptr<DiskLog> log_;
};

// The temporary file is checked whole before the copy, so only the copy and `save` wait for the
// disk: each flushes its sibling file before the rename.
TEST(Autosave, OnlyTheCopyAndTheSaveWaitForTheDisk) {
  auto log = std::make_shared<DiskLog>();
  TestGameOptions o;
  o.make_files = [log] { return std::make_unique<FlushLog>(log); };
  TestGame t(o);
  t.rt().goto_screen("main");
  t.run(151);
  ASSERT_TRUE(save(t.game()));
  const std::string temp = kTempSaveFile, copy = kSaveFile;
  EXPECT_EQ(log->in_place, (std::vector{temp, temp, temp}));  // frames 30, 90 and 150
  EXPECT_EQ(log->atomic, (std::vector{copy, copy}));          // the copy at 150 and the save
  // Each write's own sibling, "saves1.ini.fogrim-partial-XXXXXX".
  ASSERT_EQ(log->synced.size(), 2u);
  for (const std::string& sibling : log->synced) {
    EXPECT_TRUE(sibling.starts_with(copy + std::string(kPartialMark))) << sibling;
    EXPECT_TRUE(partial_name(sibling)) << sibling;
  }
  EXPECT_NE(log->synced[0], log->synced[1]);
  EXPECT_EQ(log->folders_synced.size(), 2u);  // and each rename's folder
}

// The saves of a run of the battle screen's three copies: copied from the temporary file, or
// written directly from the record as it is at the copy's frame.
const std::vector<Write> kCopied = {{150, 150}, {300, 270}, {450, 450}};
const std::vector<Write> kDirect = {{150, 150}, {300, 300}, {450, 450}};

// A temporary file that fails never becomes the save: saves1.ini is then written directly.
TEST(Autosave, AFailedTemporarySaveNeverReplacesAGoodSave) {
  const std::vector<std::pair<const char*, Faults>> cases = {
      {"no fault", {}},
      {"temporary write fails", {.temp_write_fails = true}},
      {"temporary write kept short", {.temp_write_short = true}},
      {"temporary write kept empty", {.temp_write_empty = true}},
      {"temporary write with a stale complete tail", {.temp_write_stale = true}},
      {"temporary read stops short", {.temp_read_short = true}},
  };
  for (const auto& [name, faults] : cases) {
    SCOPED_TRACE(name);
    auto f = std::make_shared<Faults>();
    TestGameOptions o;
    o.make_files = [f] { return std::make_unique<FlakyFiles>(f); };
    TestGame t(o);
    // A good save, and an older but complete temporary file from an earlier launch.
    t.gs().vip_timer = -7;
    ASSERT_TRUE(savetemp(t.game()));
    t.gs().vip_timer = -3;
    ASSERT_TRUE(save(t.game()));
    *f = faults;
    Writes w = run_stamped(t, "main", 460);
    bool faulty = faults.temp_write_fails || faults.temp_write_short || faults.temp_write_empty ||
                  faults.temp_write_stale || faults.temp_read_short;
    const std::string told = "cannot save to " + t.save_file(kTempSaveFile) + ": ";
    EXPECT_EQ(w.save, faulty ? kDirect : kCopied);
    EXPECT_TRUE(is_complete_save(file_text(t.save_file(kSaveFile))));
    if (faulty) {
      ASSERT_EQ(said(t).size(), 1u);
      // A write refused by the double itself carries no reason of the file system's.
      EXPECT_EQ(said(t)[0], told + (faults.temp_write_fails ? "unknown error" : "it does not read back as written"));
    } else {
      EXPECT_TRUE(said(t).empty());
    }
    // Once the disk is sound again the cycle goes on as before, and says nothing: saves1.ini
    // never failed.
    *f = Faults{};
    w = run_stamped(t, "main", 460);
    EXPECT_EQ(w.save, kCopied);
    EXPECT_EQ(said(t).size(), faulty ? 1u : 0u);
  }
}

// A disk that fills up and gets room again, under every write.
class FillingDisk : public FileSystem {
 public:
  explicit FillingDisk(std::shared_ptr<bool> full) : full_(std::move(full)) {}

 protected:
  long write_some(int fd, const char* data, unsigned long n) override {
    if (*full_) return errno = ENOSPC, -1;
    return FileSystem::write_some(fd, data, n);
  }

 private:
  std::shared_ptr<bool> full_;
};

// The game plays on and keeps the last good save; each file's fault is told once, with its
// reason, and once that saves1.ini is written again, never a line a frame. While only the
// temporary file fails the saves go on directly.
TEST(Autosave, ASaveThatCannotBeWrittenIsToldOnceAndSoIsItsRecovery) {
  enum Line { temp, save_fails, works_again };
  enum class Saves { none, copied, direct };
  struct Step {
    const char* folder;  // the file a folder stands in place of; none: the disk is full
    bool broken;
    std::vector<Line> told;  // the lines the step's run says
    Saves saves;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"saves1.ini is a folder",
       {{kSaveFile, true, {save_fails}, Saves::none},
        {kSaveFile, false, {works_again}, Saves::copied},
        {kSaveFile, true, {save_fails}, Saves::none}}},
      {"saves1temp.ini is a folder",
       {{kTempSaveFile, true, {temp}, Saves::direct},
        {kTempSaveFile, false, {}, Saves::copied},
        {kTempSaveFile, true, {temp}, Saves::direct}}},
      {"the disk is full",
       {{nullptr, true, {temp, save_fails}, Saves::none},
        {nullptr, false, {works_again}, Saves::copied},
        {nullptr, true, {temp, save_fails}, Saves::none}}},
      {"saves1temp.ini, then saves1.ini",
       {{kTempSaveFile, true, {temp}, Saves::direct},
        {kSaveFile, true, {save_fails}, Saves::none},
        {kTempSaveFile, false, {}, Saves::none},
        {kSaveFile, false, {works_again}, Saves::copied},
        {kTempSaveFile, true, {temp}, Saves::direct}}},
      {"saves1.ini, then saves1temp.ini",
       {{kSaveFile, true, {save_fails}, Saves::none},
        {kTempSaveFile, true, {temp}, Saves::none},
        {kSaveFile, false, {works_again}, Saves::direct},
        {kTempSaveFile, false, {}, Saves::copied},
        {kSaveFile, true, {save_fails}, Saves::none}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto full = std::make_shared<bool>(false);
    TestGameOptions o;
    o.make_files = [full] { return std::make_unique<FillingDisk>(full); };
    TestGame t(o);
    t.gs().vip_timer = -3;
    ASSERT_TRUE(save(t.game()));
    bool save_broken = false;
    for (size_t n = 0; n < c.steps.size(); ++n) {
      const Step& step = c.steps[n];
      SCOPED_TRACE("step " + std::to_string(n));
      const std::string reason = step.folder ? "Is a directory" : "No space left on device";
      if (!step.folder) {
        *full = step.broken;
      } else {
        std::filesystem::remove(t.save_file(step.folder));
        if (step.broken) std::filesystem::create_directory(t.save_file(step.folder));
      }
      if (!step.folder || step.folder == kSaveFile) save_broken = step.broken;
      std::vector<std::string> told = said(t);
      for (Line l : step.told)
        told.push_back(l == works_again ? "saving works again"
                                        : "cannot save to " + t.save_file(l == temp ? kTempSaveFile : kSaveFile) +
                                              ": " + reason);
      const std::string before = file_text(t.save_file(kSaveFile));
      Writes w = run_stamped(t, "main", 460);  // three copies' worth
      EXPECT_EQ(w.save, step.saves == Saves::none     ? std::vector<Write>{}
                        : step.saves == Saves::copied ? kCopied
                                                      : kDirect);
      EXPECT_EQ(said(t), told);
      if (step.saves == Saves::none) {
        EXPECT_EQ(file_text(t.save_file(kSaveFile)), before);
      }
      // The Back key's save says nothing more: it fails alike, or works as the autosave's does.
      EXPECT_EQ(save(t.game()), !save_broken);
      EXPECT_EQ(said(t), told);
    }
  }
}

// A player who keeps the save in a synced folder links it there: the saves write the link's end.
TEST(Autosave, ALinkedSaveIsWrittenThroughItsLink) {
  for (bool relative : {false, true}) {
    SCOPED_TRACE(relative ? "relative link" : "absolute link");
    TempDir synced;
    TestGame t;
    const std::string target = synced.file("fogrim.ini");
    const std::string link = t.save_file(kSaveFile);
    const std::string text =
        relative ? std::filesystem::relative(target, t.save_dir()).string() : target;
    ASSERT_EQ(::symlink(text.c_str(), link.c_str()), 0);
    auto still_linked = [&] { return std::filesystem::is_symlink(link); };

    t.gs().vip_timer = -3;
    ASSERT_TRUE(save(t.game()));
    EXPECT_TRUE(still_linked());
    EXPECT_EQ(stamp_of(file_text(target)), -3);
    Writes w = run_stamped(t, "main", 150);
    EXPECT_EQ(w.save, (std::vector<Write>{{150, 150}}));  // the autosave's copy, read through the link
    EXPECT_TRUE(still_linked());
    EXPECT_EQ(stamp_of(file_text(target)), 150);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(synced.path()), {}), 1);
  }
}

// The game's stderr a pipe that takes nothing now: its reader gone (the player closed the
// terminal), or alive but not reading, the pipe full or with room for less than the line. The
// game has a line to say at once (a save of another program's is kept aside; the line names
// the save's path twice, some 2 KB here) and plays on to the end of its run, never waiting.
TEST(Autosave, AStderrThatTakesNothingNowDoesNotStopTheGame) {
  using testing::StderrPipe;
  for (const StderrPipe state : {StderrPipe::no_reader, StderrPipe::full, StderrPipe::one_page_left}) {
    SCOPED_TRACE(static_cast<int>(state));
    TempDir dir;
    std::string folder = dir.path();
    for (int i = 0; i < 8; ++i) folder += "/" + std::string(250, 'a' + i);
    std::filesystem::create_directories(folder);
    write_file(folder + "/" + kSaveFile, "not a save of this game\n");
    const std::string script = dir.file("to_battle.txt"), dump = dir.file("end.json");
    write_file(script, "1 tap 20 600\n40 tap @menu_play\n");
    const int status = testing::run_with_stderr(
        state, {"--headless", "--frames", "200", "--save-dir", folder, "--seed", "5", "--script", script, "--dump", dump});
    ASSERT_NE(status, -1) << "the game waited on its stderr";
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // It played on to the battle screen, having kept the other file aside.
    EXPECT_NE(file_text(dump).find("\"screen\": \"main\""), std::string::npos);
    EXPECT_EQ(file_text(folder + "/" + kSaveFile + ".unread-1"), "not a save of this game\n");
  }
}

// ---- A process killed while it saves ------------------------------------------------------------

TEST(Autosave, AKilledGameAlwaysLeavesACompleteSave) {
  TempDir dir;
  const std::string script = dir.file("to_battle.txt");
  // Through the intro and the title screen onto the battle screen, which then autosaves.
  write_file(script, "1 tap 20 600\n40 tap @menu_play\n");
  GameState base;
  {
    TestGame t;
    base = t.gs();
  }
  std::mt19937 random(20261222);
  int newer = 0;
  for (int round = 1; round <= 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The previous state carries a section of its own that no save of the game writes.
    base.vip_timer = round;
    const std::string previous = save_text(base) + "[previous]\nround=\"1\"\n";
    write_file(dir.file(kSaveFile), previous);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int null = ::open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(FOGRIM_BINARY, FOGRIM_BINARY, "--headless", "--frames", "100000000", "--save-dir",
            dir.path().c_str(), "--seed", "5", "--script", script.c_str(), (char*)nullptr);
      _exit(127);
    }
    // Odd rounds kill at a random moment of the first second and a half, mostly before or during
    // the first saves. Even rounds wait for the first copy to land, however slow the machine, and
    // kill a little later, among the saves that follow.
    if (round % 2 == 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<>(20, 1500)(random)));
    } else {
      for (int waited = 0; waited < 120000 && file_text(dir.file(kSaveFile)) == previous; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<>(0, 300)(random)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
    const std::string now = file_text(dir.file(kSaveFile));
    ASSERT_TRUE(is_complete_save(now));
    EXPECT_EQ(stamp_of(now), round);
    if (now != previous) {
      ++newer;
      EXPECT_EQ(now.find("[previous]"), std::string::npos);
    }
  }
  // The kills fell while the game was saving, not only before it began.
  EXPECT_GT(newer, 0);
}

}  // namespace
}  // namespace fv
