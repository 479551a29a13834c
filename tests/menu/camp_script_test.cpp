// The training camp driven through the fogrim binary by a headless script: the purchases reach
// the save file that the battle's Back key writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

TEST(CampScript, RankUpAndHireReachTheSaveFile) {
  TempDir dir;
  {
    // The inner block closes the stream, so the save is written out before the game starts. It
    // holds only the gold.
    std::ofstream save(dir.file("saves1.ini"));
    save << "[global]\nmoney=\"100\"\n";
  }
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/menu/scripts/camp.script";
  ASSERT_EQ(run_script_in(dir.path(), {script, 200, 5, "2026-12-22T10:00:00"}), 0) << run_output(dir.path());

  std::ifstream dump_file(dir.file("camp.json"));
  ASSERT_TRUE(dump_file) << "no dump: the script did not reach the camp";
  const nlohmann::json dump = nlohmann::json::parse(dump_file);
  EXPECT_EQ(dump["screen"], "main");
  bool title = false;
  for (const auto& t : dump["texts"]) title = title || t["text"] == "TRAINING CAMP";
  EXPECT_TRUE(title);
  EXPECT_TRUE(std::filesystem::exists(dir.file("camp_open.png")));

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  // The rank-up costs 10 and the hire 50, which leaves 40 of the 100 gold. The default of -1 keeps
  // a missing key apart from a stored 0, which matters for h1: hired, but not yet ranked up.
  EXPECT_EQ(ini.read_real("global", "money", -1), 100 - 10 - 50);
  EXPECT_EQ(ini.read_real("ukko", "rank", -1), 1);
  EXPECT_EQ(ini.read_real("global", "cows", -1), 2);
  EXPECT_EQ(ini.read_real("h1", "rank", -1), 0);
}

}  // namespace
}  // namespace fv::testing
