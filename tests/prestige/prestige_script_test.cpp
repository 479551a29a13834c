// A whole prestige driven through the fogrim binary by a headless script: a saved run reaches
// stage 20, is prestiged through the tab, poured on the run result and tapped through to the
// party screen; the save file then holds the payout, the poured experience and the reset run.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/dumps.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

TEST(PrestigeScript, SavedRunToPartyScreenThroughTheTabAndTheRunResult) {
  TempDir dir;
  {
    // Stage 19 with a strong party of three (classes 1, 3 and 2 by default) and a run's
    // experience; class level 40 needs 540000, so the pour raises no level.
    std::ofstream save(dir.file("saves1.ini"));
    save << "[global]\nstage=\"19\"\ncows=\"3\"\ndust=\"5\"\nmoney=\"777\"\n"
         << "[max]\nstage=\"19\"\n[xp]\ncollected=\"2000\"\n"
         << "[class]\nlvl1=\"40\"\nlvl2=\"40\"\nlvl3=\"40\"\n"
         << "[ukko]\npower=\"50\"\nrank=\"5\"\n";
  }
  const std::string script =
      std::string(FOGRIM_SOURCE_DIR) + "/tests/prestige/scripts/prestige_run.script";
  // A Monday: no weekday bonus to experience or shards.
  ASSERT_EQ(run_script_in(dir.path(), {script, 1500, 5, "2026-12-21T10:00:00"}), 0) << run_output(dir.path());

  const nlohmann::json tab = load_dump(dir, "tab.json");
  ASSERT_FALSE(tab.is_null()) << "no dump of the tab";
  const auto tab_texts = texts_of(tab);
  ASSERT_TRUE(tab_texts.count("AVAILABLE")) << "the run did not reach stage 20 by frame 1300";
  EXPECT_TRUE(tab_texts.count("PRESTIGE TO EARN CLASS XP & FOGRIM SHARDS"));
  EXPECT_TRUE(tab_texts.count("FOGRIM SHARDS 5"));

  const nlohmann::json overlay = load_dump(dir, "overlay.json");
  ASSERT_FALSE(overlay.is_null());
  const auto overlay_texts = texts_of(overlay);
  EXPECT_TRUE(overlay_texts.count("DEFEAT!"));
  EXPECT_TRUE(overlay_texts.count("TAP TO CONTINUE"));
  EXPECT_TRUE(overlay_texts.count("FOGRIM SHARDS +1"));
  // The rows' raw numbers: every class got the same share, the run's experience and its kills.
  double poured = -1;
  for (const std::string& t : overlay_texts) {
    if (t.size() > 7 && t.ends_with("/540000")) poured = std::stod(t.substr(0, t.size() - 7));
  }
  ASSERT_GE(poured, 2000);

  const nlohmann::json party = load_dump(dir, "party.json");
  ASSERT_FALSE(party.is_null());
  EXPECT_EQ(party["screen"], "create_char");

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("global", "dust", -1), 6);
  EXPECT_EQ(ini.read_real("times", "prestiged", -1), 1);
  EXPECT_EQ(ini.read_real("global", "stage", -1), 1);
  EXPECT_EQ(ini.read_real("global", "money", -1), 0);
  EXPECT_EQ(ini.read_real("xp", "collected", -1), 0);
  EXPECT_GE(ini.read_real("max", "stage", -1), 20);
  for (const char* key : {"xp1", "xp2", "xp3"})
    EXPECT_NEAR(ini.read_real("class", key, -1), poured, 1e-6) << key;  // forty portions of it
  EXPECT_EQ(ini.read_real("class", "lvl1", -1), 40);

  // Nothing was autosaved under the run result: the temporary save is the last one before it.
  IniFile temp(fs);
  temp.open(dir.file("saves1temp.ini"));
  EXPECT_EQ(temp.read_real("times", "prestiged", -1), 0);
}

// The Back key in the frame of the release that confirms PRESTIGE: the title follows with the
// run as it stood, and the battle entered again from it saves that run, neither counted nor paid.
TEST(PrestigeScript, TheBackKeyInTheConfirmingFrameLeavesWithTheRunUncounted) {
  TempDir dir;
  {
    std::ofstream save(dir.file("saves1.ini"));
    save << "[global]\nstage=\"20\"\ncows=\"3\"\ndust=\"5\"\n"
         << "[max]\nstage=\"20\"\n[xp]\ncollected=\"2000\"\n"
         << "[class]\nlvl1=\"40\"\nlvl2=\"40\"\nlvl3=\"40\"\n" << every_trophy_claimed_ini();
  }
  const std::string script =
      std::string(FOGRIM_SOURCE_DIR) + "/tests/prestige/scripts/back_on_confirm.script";
  ASSERT_EQ(run_script_in(dir.path(), {script, 420, 5, "2026-12-21T10:00:00"}), 0) << run_output(dir.path());

  const std::pair<const char*, const char*> screens[] = {{"title.json", "main_menu"}, {"battle.json", "main"}};
  for (const auto& [dump, screen] : screens) {
    const nlohmann::json d = load_dump(dir, dump);
    EXPECT_TRUE(d.is_object() && d["screen"] == screen) << dump;
  }

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  const std::tuple<const char*, const char*, double> kept[] = {
      {"times", "prestiged", 0}, {"global", "stage", 20}, {"global", "dust", 5}, {"xp", "collected", 2000}};
  for (const auto& [section, key, value] : kept) EXPECT_EQ(ini.read_real(section, key, -1), value) << key;
}

}  // namespace
}  // namespace fv::testing
