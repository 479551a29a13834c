// The trophy room and the hall of records driven through the fogrim binary by headless
// scripts through the village panel: the battle claims what a save has earned, the room shows it
// and its autosave keeps what was looked at; the records page shows a long-played save, scrolls,
// springs back and leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

nlohmann::json load_dump(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return nullptr;
  return nlohmann::json::parse(f);
}

// Runs a script of tests/trophies/scripts on a save; a Monday, so no weekday event plays in.
void run_script(const TempDir& dir, const std::string& save, const std::string& script, int frames) {
  std::ofstream(dir.file("saves1.ini")) << save;
  const std::string path = std::string(FOGRIM_SOURCE_DIR) + "/tests/trophies/scripts/" + script;
  ASSERT_EQ(run_script_in(dir.path(), {path, frames, 5, "2026-12-21T10:00:00"}), 0) << run_output(dir.path());
}

// Texts drawn in a colour, in drawing order.
std::vector<std::string> texts_in(const nlohmann::json& dump, int r, int g, int b) {
  std::vector<std::string> out;
  for (const auto& t : dump["texts"])
    if (t["colour"] == nlohmann::json::array({r, g, b})) out.push_back(t["text"].get<std::string>());
  return out;
}
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(TrophyScript, TheBattleClaimsTheSavesTrophiesAndTheRoomKeepsWhatWasSeen) {
  TempDir dir;
  run_script(dir,
             "[global]\ncaps=\"250\"\n[gold]\ncratesbroken=\"2500\"\n[SHELTER]\nprestlvl=\"10\"\n"
             "[PET]\nl20=\"40\"\n",
             "trophy_room.script", 300);
  if (HasFatalFailure()) return;

  const auto battle = load_dump(dir, "battle.json");
  ASSERT_FALSE(battle.is_null());
  EXPECT_EQ(battle["screen"], "main");
  std::vector<std::string> banner;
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
  EXPECT_EQ(std::count(yellow.begin(), yellow.end(), "NEW"), 3);

  const auto back = load_dump(dir, "back.json");
  ASSERT_FALSE(back.is_null());
  EXPECT_EQ(back["screen"], "main");

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("global", "caps", -1), 520);
  EXPECT_EQ(ini.read_real("SHELTER", "petvouchers", -1), 10);
  EXPECT_EQ(ini.read_real("trophy", "lvl5", -1), 5);
  EXPECT_EQ(ini.read_real("trophy", "lvl9", -1), 2);
  EXPECT_EQ(ini.read_real("trophy", "lvl14", -1), 2);
  EXPECT_EQ(ini.read_real("trophy", "lvl15", -1), 3);
  EXPECT_EQ(ini.read_real("trophybfr", "15", -1), 3);
  EXPECT_EQ(ini.read_real("trophybfr", "5", -1), 5);
  EXPECT_EQ(ini.read_real("trophybfr", "9", -1), 0);
}

// The first text drawn with these words below y, if any; the last one if asked.
std::optional<nlohmann::json> text(const nlohmann::json& dump, const std::string& words,
                                   double below = -1e9, bool last = false) {
  std::optional<nlohmann::json> found;
  for (const auto& t : dump["texts"])
    if (t["text"] == words && t["y"].get<double>() > below) {
      found = t;
      if (!last) break;
    }
  return found;
}

// The value drawn on a label's line (right-aligned at x 340) in a section.
std::string value_of(const nlohmann::json& dump, const std::string& label,
                     const std::string& section = "GENERAL STATS") {
  const auto h = text(dump, section);
  if (!h) return "<no section>";
  const auto l = text(dump, label, (*h)["y"].get<double>());
  if (!l) return "<no label>";
  for (const auto& t : dump["texts"])
    if (t["x"] == 340 && t["y"] == (*l)["y"]) return t["text"].get<std::string>();
  return "<no value>";
}

TEST(RecordsScript, ALongPlayedSavesPageScrollsSpringsBackAndLeaves) {
  TempDir dir;
  // Past half the best stage, where the charged gnome adds no speed.
  run_script(dir,
             "[play]\ntime=\"363597\"\n[max]\nstage=\"777\"\n[times]\nprestiged=\"42\"\n"
             "[monsters]\nkilled=\"1234567\"\n[VIP]\ntier=\"7\"\n[global]\nstage=\"700\"\n"
             "[trophy]\nlvl31=\"1\"\nlvl34=\"1\"\nclaimed_31=\"1\"\nclaimed_34=\"1\"\n",
             "hall_of_records.script", 330);
  if (HasFatalFailure()) return;

  const auto first = load_dump(dir, "first.json");
  const auto second = load_dump(dir, "second.json");
  ASSERT_FALSE(first.is_null());
  ASSERT_FALSE(second.is_null());
  EXPECT_EQ(first["screen"], "records");
  // Give or take the seconds played before the page opened.
  const std::string played = value_of(second, "TIME PLAYED");
  ASSERT_EQ(played.size(), 9u) << played;
  const double seconds = std::stod(played.substr(0, 3)) * 3600 + std::stod(played.substr(4, 2)) * 60 +
                         std::stod(played.substr(7, 2));
  EXPECT_GE(seconds, 363597) << played;
  EXPECT_LE(seconds, 363610) << played;
  EXPECT_EQ(value_of(second, "MAX STAGE REACHED"), "777");
  EXPECT_EQ(value_of(second, "TIMES PRESTIGED"), "42");
  EXPECT_EQ(value_of(second, "ENEMIES KILLED"), "1234567");
  EXPECT_EQ(value_of(second, "VIP TIER"), "7");
  EXPECT_EQ(value_of(second, "MEDALS EARNED"), "4/20");  // with the prestige and kill medals
  EXPECT_EQ(value_of(second, "GAME SPEED"), "X1.75");
  EXPECT_EQ(value_of(first, "MELEE DAMAGE", "ARTIFACT STATS"), "%");
  EXPECT_EQ(value_of(second, "MELEE DAMAGE", "ARTIFACT STATS"), "0%");

  // The page top stands at 105 plus the page's offset.
  const auto header_y = [&](const char* dump) {
    const auto d = load_dump(dir, dump);
    const auto h = text(d, "GENERAL STATS");
    return h ? (*h)["y"].get<double>() : 1e9;
  };
  EXPECT_DOUBLE_EQ(header_y("rested.json"), 105 - 300);
  EXPECT_DOUBLE_EQ(header_y("held.json"), 105 - 920);
  EXPECT_NEAR(header_y("sprung.json"), 105 - 800, 1e-6);
  const auto sprung = load_dump(dir, "sprung.json");
  const auto last = text(sprung, "ALL DMG");
  ASSERT_TRUE(last.has_value());
  EXPECT_NEAR((*last)["y"].get<double>(), 485, 1e-6);
  for (const char* d : {"first.json", "rested.json", "held.json", "sprung.json"}) {
    const auto exit = text(load_dump(dir, d), "EXIT", -1e9, true);
    ASSERT_TRUE(exit.has_value()) << d;
    EXPECT_EQ((*exit)["x"], 300) << d;
    EXPECT_EQ((*exit)["y"], 594) << d;
  }
  EXPECT_EQ(load_dump(dir, "back.json")["screen"], "main");
}

}  // namespace
}  // namespace fv::testing
