// Closing the window keeps what was played: on the battle screen and on the side screens the
// whole record is saved as the Back key saves it; elsewhere, and while a prestige is under way,
// nothing is written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>

#include "frontend/rm_main_menu.h"
#include "game/closing.h"
#include "state/save_file.h"
#include "support/background_game.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

std::string saved(testing::TestGame& t) {
  std::string text;
  t.rt().files().read_into(t.save_file("saves1.ini"), text);
  return text;
}

TEST(Closing, ANewGameClosedFourSecondsIntoItsFirstBattleIsKept) {
  testing::TestGame t;
  ASSERT_TRUE(t.run_until_screen("intro"));
  t.rt().goto_screen("main_menu");
  t.run(30);  // the buttons have popped in
  t.tap(*t.rt().first<menu_play>());
  ASSERT_TRUE(t.run_until_screen("main"));
  t.run(4 * 30);
  const std::string path = t.save_file("saves1.ini");
  ASSERT_FALSE(std::filesystem::exists(path));  // the autosave has not copied yet
  EXPECT_EQ(save_on_close(t.game()), CloseSave::saved);
  EXPECT_EQ(saved(t), save_text(t.gs()));
}

struct Case {
  const char* screen;
  bool prestige;
  bool saves;
};

TEST(Closing, SavesOnTheScreensThatAutosaveUnlessAPrestigeIsUnderWay) {
  const Case cases[] = {
      {"main", false, true},         {"main", true, false},         {"help", false, true},
      {"dailyrewards", false, true}, {"runevendor", false, true},   {"buycaps", false, true},
      {"VIP", false, true},          {"racialchests", false, true}, {"merchant", false, true},
      {"trophy", false, true},       {"records", false, true},      {"fish", false, true},
      {"events", false, true},       {"casino", false, true},       {"pets", false, true},
      {"skills", false, true},       {"shelter", false, true},      {"skills_super", false, true},
      {"boot", false, false},        {"intro", false, false},       {"main_menu", false, false},
      {"create_char", false, false},
  };
  for (const Case& c : cases) {
    testing::TestGame t;
    ASSERT_TRUE(t.rt().has_screen(c.screen)) << c.screen;
    if (t.rt().screen() != c.screen) {
      ASSERT_TRUE(t.run_until_screen("intro"));
      t.rt().goto_screen(c.screen);
      t.run(2);  // well before the first autosave
      ASSERT_EQ(t.rt().screen(), c.screen);
    }
    t.gs().money = 4321;  // played since the last save
    t.gs().death = c.prestige ? 1 : 0;
    EXPECT_EQ(save_on_close(t.game()), c.saves ? CloseSave::saved : CloseSave::none) << c.screen;
    const std::string path = t.save_file("saves1.ini");
    EXPECT_EQ(std::filesystem::exists(path), c.saves) << c.screen << (c.prestige ? " under a prestige" : "");
    if (c.saves) { EXPECT_EQ(saved(t), save_text(t.gs())) << c.screen; }
  }
}

// The battle screen, two frames in, its lines kept without printing them.
void open_battle_quietly(testing::TestGame& t) {
  t.rt().notices().set_printing(false);
  t.rt().goto_screen("main");
  t.run(2);
}

// The close save is the session's last word: when it fails the player is told so, even after
// earlier lines about saving, and the program ends with status 1.
TEST(Closing, ACloseSaveThatFailsIsToldEvenAfterEarlierLines) {
  struct Case {
    const char* name;
    std::vector<const char*> blocked;  // made folders, in this order, during play
    size_t lines_before;               // said before the close
  };
  const Case cases[] = {
      {"saves1.ini", {kSaveFile}, 1},
      {"saves1temp.ini, then saves1.ini", {kTempSaveFile, kSaveFile}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestGame t;
    open_battle_quietly(t);
    for (const char* f : c.blocked) {
      std::filesystem::remove(t.save_file(f));
      std::filesystem::create_directory(t.save_file(f));
      t.run(160);  // an autosave's write and its copy
    }
    ASSERT_EQ(t.rt().notices().said().size(), c.lines_before);
    EXPECT_EQ(save_on_close(t.game()), CloseSave::failed);
    ASSERT_EQ(t.rt().notices().said().size(), c.lines_before + 1);
    EXPECT_EQ(t.rt().notices().said().back(), "cannot save to " + t.save_file(kSaveFile) + ": Is a directory");
  }
}

// A session that ends with no close save (a headless run's frames or `quit`, a close on the
// title screen) and a save failure outstanding says it once more, as its last line: the play
// since the last good save is lost. One whose saves1.ini was written since keeps its play.
TEST(Closing, ASessionThatEndsWithItsPlayUnsavedSaysSoLast) {
  struct Case {
    const char* name;
    std::vector<const char*> blocked;  // made folders on the battle screen, then `frames` played
    int frames;
    bool mended;  // the folders then taken away, and a copy's worth played
    bool back;    // then the Back key, whose save goes to the title screen, where the session closes
    const char* repeated;  // the file whose fault is said again; none: the play is kept
  };
  const Case cases[] = {
      {"a sound disk", {}, 160, false, false, nullptr},
      {"saves1.ini failing", {kSaveFile}, 160, false, false, kSaveFile},
      {"saves1temp.ini failing, before the first copy", {kTempSaveFile}, 100, false, false, kTempSaveFile},
      {"saves1temp.ini failing, saved directly since", {kTempSaveFile}, 160, false, false, nullptr},
      {"both failing", {kTempSaveFile, kSaveFile}, 160, false, false, kSaveFile},
      {"saves1.ini mended", {kSaveFile}, 160, true, false, nullptr},
      {"closed on the title after the Back key's save failed", {kSaveFile}, 2, false, true, kSaveFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestGame t;
    open_battle_quietly(t);
    for (const char* f : c.blocked) std::filesystem::create_directory(t.save_file(f));
    t.run(c.frames);
    if (c.mended) {
      for (const char* f : c.blocked) std::filesystem::remove(t.save_file(f));
      t.run(160);
      ASSERT_EQ(t.rt().notices().said().back(), "saving works again");
    }
    if (c.back) {
      t.key_back();
      t.run(1);
      ASSERT_EQ(t.rt().screen(), "main_menu");
    }
    const std::deque<std::string> before = t.rt().notices().said();
    // A failed close save has said so itself.
    EXPECT_FALSE(last_word(t.game(), CloseSave::failed));
    EXPECT_EQ(t.rt().notices().said(), before);
    const CloseSave close = c.back ? save_on_close(t.game()) : CloseSave::none;  // the run ends by its frames
    ASSERT_EQ(close, CloseSave::none);
    EXPECT_EQ(last_word(t.game(), close), c.repeated == nullptr);
    std::deque<std::string> told = before;
    if (c.repeated) {
      ASSERT_FALSE(before.empty());
      const std::string line = "cannot save to " + t.save_file(c.repeated) + ": Is a directory";
      EXPECT_EQ(std::count(before.begin(), before.end(), line), 1);
      told.push_back(line);
    }
    EXPECT_EQ(t.rt().notices().said(), told);
  }
}

// The same through the program: a saves1temp.ini the player may write but not read back passes
// start-up; the autosave then saves saves1.ini directly, and the fault is told once. A run that
// ends before the first of those saves says the fault again, last, and ends with status 1.
TEST(Closing, ARunThatEndsWithItsPlayUnsavedEndsWithStatusOne) {
  struct Case {
    const char* name;
    const char* script;
    int frames;
    bool kept;
  };
  const Case cases[] = {
      {"ended by its frames before the first copy", "1 screen main\n", 100, false},
      {"ended by quit before the first copy", "1 screen main\n100 quit\n", 100000, false},
      {"played past two copies", "1 screen main\n", 320, true},
  };
  const std::string fault = "fogrim: cannot save to ./saves1temp.ini: it does not read back as written\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    std::ofstream(dir.file("battle.txt")) << c.script;
    std::ofstream(dir.file(kTempSaveFile)) << "";
    testing::hand_to_player(dir.path());
    ASSERT_EQ(::chmod(dir.file(kTempSaveFile).c_str(), 0200), 0);
    const int status = testing::run_as_player_in(
        dir.path(),
        {"--headless", "--save-dir", ".", "--seed", "3", "--clock", "2026-12-22T10:00:00", "--frames",
         std::to_string(c.frames), "--script", "battle.txt"},
        "out.txt");
    const std::string out = testing::file_text(dir.file("out.txt"));
    const std::string save = testing::file_text(dir.file(kSaveFile));
    if (c.kept) {
      EXPECT_EQ(status, 0) << out;
      EXPECT_EQ(out, fault);
      // Saved directly at the battle's 300th frame, ten seconds in; a copy would hold the 270th's.
      ASSERT_TRUE(is_complete_save(save));
      FileSystem none;
      IniFile ini(none);
      ini.parse(save);
      EXPECT_EQ(ini.read_real("play", "time", -1), 10);
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(out, fault + fault);
      EXPECT_EQ(save, "");
    }
  }
}

// The same through the program: a close signal whose save fails ends it with status 1.
TEST(Closing, AProgramWhoseCloseSaveFailsEndsWithStatusOne) {
  testing::TempDir dir;
  std::ofstream(dir.file("battle.txt")) << "1 screen main\n2 dump up.json\n";
  testing::Background game(dir.path(), {"--headless", "--save-dir", ".", "--seed", "3", "--clock",
                                        "2026-12-22T10:00:00", "--frames", "2147483647", "--script", "battle.txt"});
  ASSERT_GT(game.pid(), 0);
  const bool up = game.running_until([&] { return std::filesystem::exists(dir.file("up.json")); });
  // The game saves on meanwhile, its files renamed into place, so a folder is put in each place
  // until it stands there: no file is renamed over a folder.
  const bool blocked = up && game.running_until([&] {
    return testing::folder_in_place(dir.file(kTempSaveFile)) && testing::folder_in_place(dir.file(kSaveFile));
  });
  if (blocked) game.signal(SIGTERM);
  const int status = game.status();
  ASSERT_TRUE(up);
  ASSERT_TRUE(blocked);
  std::ifstream in(dir.file("out.txt"));
  std::string line, last;
  while (std::getline(in, line)) last = line;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(last, "fogrim: cannot save to ./saves1.ini: Is a directory");
}

}  // namespace
}  // namespace fv
