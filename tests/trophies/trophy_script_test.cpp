// The trophy room driven through the fogrim binary by a headless script: the battle claims what
// a save has earned, the room shows it, and its autosave keeps what was looked at.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

// A dump the script did not write comes back as JSON null, which the tests check before reading
// fields. A file with malformed JSON throws from parse instead.
nlohmann::json load_dump(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return nullptr;
  return nlohmann::json::parse(f);
}

// Texts drawn in a colour, in drawing order.
std::vector<std::string> texts_in(const nlohmann::json& dump, int r, int g, int b) {
  std::vector<std::string> out;
  // The colour has to match exactly on all three channels. In the room green picks out the title,
  // white the lines and yellow the marks.
  for (const auto& t : dump["texts"])
    if (t["colour"] == nlohmann::json::array({r, g, b})) out.push_back(t["text"].get<std::string>());
  return out;
}
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(TrophyScript, TheBattleClaimsTheSavesTrophiesAndTheRoomKeepsWhatWasSeen) {
  TempDir dir;
  {
    // The inner block closes the stream, so the save is fully on disk before the binary starts to
    // read it.
    std::ofstream save(dir.file("saves1.ini"));
    save << "[global]\ncaps=\"250\"\n[gold]\ncratesbroken=\"2500\"\n[SHELTER]\nprestlvl=\"10\"\n"
         << "[PET]\nl20=\"40\"\n";
  }
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/trophies/scripts/trophy_room.script";
  // The command changes into the temporary directory first, so the save, the dumps and out.txt all
  // land there. Seed and clock are fixed to make each run repeat the same way.
  const std::string cmd = "cd " + dir.path() + " && " + FOGRIM_BINARY +
                          " --headless --frames 300 --seed 5 --clock 2026-12-21T10:00:00" +
                          " --save-dir . --script " + script + " >out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, not an exit code. It must be checked for a normal exit
  // before WEXITSTATUS means anything.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << std::ifstream(dir.file("out.txt")).rdbuf();

  const auto battle = load_dump(dir, "battle.json");
  ASSERT_FALSE(battle.is_null());
  EXPECT_EQ(battle["screen"], "main");
  std::vector<std::string> banner;
  // The banner is recognised by the heights of its two lines, y 17 and y 30.
  for (const auto& t : battle["texts"])
    if (t["y"] == 17 || t["y"] == 30) banner.push_back(t["text"].get<std::string>());
  EXPECT_TRUE(has(banner, "EGG BREAKER'S MEDAL"));
  EXPECT_TRUE(has(banner, "10 PET VOUCHERS"));

  const auto room5 = load_dump(dir, "room_5.json");
  ASSERT_FALSE(room5.is_null());
  EXPECT_EQ(room5["screen"], "trophy");
  EXPECT_TRUE(has(texts_in(room5, 90, 220, 90), "RED INDUSTRIAL TROPHY"));

  const auto room15 = load_dump(dir, "room_15.json");
  ASSERT_FALSE(room15.is_null());
  EXPECT_TRUE(has(texts_in(room15, 90, 220, 90), "GOLDEN WEALTH TROPHY"));
  EXPECT_TRUE(has(texts_in(room15, 255, 255, 255), "40 BOTTLE CAPS"));
  const auto yellow = texts_in(room15, 255, 255, 0);
  // Rows 5 and 15 have been selected by now and lost their marks; row 9, never looked at, is among
  // the three left.
  EXPECT_EQ(std::count(yellow.begin(), yellow.end(), "NEW"), 3);

  const auto back = load_dump(dir, "back.json");
  ASSERT_FALSE(back.is_null());
  EXPECT_EQ(back["screen"], "main");

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  // The 250 caps of the save plus 270 paid out by the claimed trophies.
  EXPECT_EQ(ini.read_real("global", "caps", -1), 520);
  EXPECT_EQ(ini.read_real("SHELTER", "petvouchers", -1), 10);
  EXPECT_EQ(ini.read_real("trophy", "lvl5", -1), 5);
  EXPECT_EQ(ini.read_real("trophy", "lvl9", -1), 2);
  EXPECT_EQ(ini.read_real("trophy", "lvl14", -1), 2);
  EXPECT_EQ(ini.read_real("trophy", "lvl15", -1), 3);
  EXPECT_EQ(ini.read_real("trophybfr", "15", -1), 3);
  EXPECT_EQ(ini.read_real("trophybfr", "5", -1), 5);
  // Row 9 was claimed at level 2 but not selected, so its seen level stays 0 and its mark would
  // return in the next session.
  EXPECT_EQ(ini.read_real("trophybfr", "9", -1), 0);
}

}  // namespace
}  // namespace fv::testing
