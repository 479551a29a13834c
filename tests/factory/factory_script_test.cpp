// Visits to the factory from the battle screen through the village, driven through the fogrim
// binary by headless scripts and read back from the dumps and the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/dumps.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

// Runs a script of tests/factory/scripts on a save of the given text; false with the output.
::testing::AssertionResult run_script(const TempDir& dir, const std::string& save,
                                      const std::string& script, int frames) {
  std::ofstream(dir.file("saves1.ini")) << save;
  const std::string path = std::string(FOGRIM_SOURCE_DIR) + "/tests/factory/scripts/" + script;
  // A Tuesday: no weekday bonus to the factory.
  const int status = run_script_in(dir.path(), {path, frames, 3, "2026-12-22T10:00:00"});
  if (status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "status " << status << ": " << run_output(dir.path());
}

double saved(const TempDir& dir, const char* section, const char* key) {
  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  return ini.read_real(section, key, -1);
}

const nlohmann::json* entity(const nlohmann::json& dump, const std::string& kind) {
  for (const auto& e : dump["entities"])
    if (e["kind"] == kind) return &e;
  return nullptr;
}

// The last text drawn at a point (the coloured copy over its outline).
std::optional<std::string> text_at(const nlohmann::json& dump, double x, double y) {
  std::optional<std::string> out;
  for (const auto& t : dump["texts"])
    if (t["x"] == x && t["y"] == y) out = t["text"].get<std::string>();
  return out;
}

bool drew(const nlohmann::json& dump, const std::string& text) {
  for (const auto& t : dump["texts"])
    if (t["text"] == text) return true;
  return false;
}

TEST(FactoryScript, TheRowsStrokesHintAndQuickBuyOfAWorkedFactory) {
  TempDir dir;
  ASSERT_TRUE(run_script(dir,
                         "[SHELTER]\nmilk=\"1234567\"\nukkolvl=\"3\"\nukkopower=\"10\"\ncow1lvl=\"7\"\n"
                         "cows=\"2\"\nh1power=\"10\"\nh1speed=\"9\"\n",
                         "factory_rows.script", 300));
  const nlohmann::json rows = load_dump(dir, "rows.json");
  ASSERT_FALSE(rows.is_null());
  EXPECT_EQ(rows["screen"], "shelter");
  EXPECT_TRUE(drew(rows, "VAPOR: 1.23m"));
  EXPECT_TRUE(drew(rows, "VAPOR/S: 45"));
  EXPECT_TRUE(drew(rows, "PUMPING DEPTH 14 FEET, VAPOR PER TAP 7k"));
  EXPECT_TRUE(drew(rows, "PUMPING DEPTH 2 FEET, VAPOR PER SEC 45"));
  const std::pair<const char*, const char*> values[] = {
      {"upgrade_level_1", "153.22k"}, {"upgrade_power_1", "MAX"},   {"upgrade_drill_1", "7.12b"},
      {"upgrade_level_2", "LOCKED"},  {"upgrade_speed_2", "1.17k"}, {"upgrade_drill_2", "3.42k"},
      {"upgrade_level_3", "400"},     {"upgrade_level_4", "800"},
  };
  for (const auto& [kind, value] : values) {
    const nlohmann::json* e = entity(rows, kind);
    ASSERT_NE(e, nullptr) << kind;
    EXPECT_EQ(text_at(rows, (*e)["x"], (*e)["y"].get<double>() + 6), value) << kind;
  }
  EXPECT_TRUE(drew(rows, "TAP HERE TO FILL THE BUCKET!"));

  const nlohmann::json stroke = load_dump(dir, "stroke.json");
  ASSERT_FALSE(stroke.is_null());
  bool amount = false;
  for (const auto& t : stroke["texts"])
    if (t["text"] == "7k " && t["font"] == "title_font" && t["colour"] == nlohmann::json({255, 75, 255}))
      amount = true;
  EXPECT_TRUE(amount);
  EXPECT_NE(entity(stroke, "water_text_1"), nullptr);
  EXPECT_NE(entity(stroke, "water_drip"), nullptr);

  const nlohmann::json hint = load_dump(dir, "hint.json");
  ASSERT_FALSE(hint.is_null());
  EXPECT_FALSE(drew(hint, "TAP HERE TO FILL THE BUCKET!"));
  const nlohmann::json quick = load_dump(dir, "quick.json");
  ASSERT_FALSE(quick.is_null());
  EXPECT_TRUE(drew(quick, "BUY ON"));
  EXPECT_EQ(saved(dir, "quickbuy", "active"), 1);
  EXPECT_TRUE(std::ifstream(dir.file("rows.png")).good());
}

TEST(FactoryScript, AVisitPumpsClaimsHiresAndTheIdleShareFollowsAfterTimeAway) {
  TempDir dir;
  ASSERT_TRUE(run_script(dir, "[SHELTER]\nmilk=\"5000000\"\ncow1lvl=\"4\"\n", "factory_visit.script", 620));
  EXPECT_EQ(saved(dir, "SHELTER", "cow1lvl"), 5);
  EXPECT_EQ(saved(dir, "SHELTER", "cows"), 2);
  EXPECT_EQ(saved(dir, "SHELTER", "fishbaits"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "bucketful0"), 15);
  EXPECT_EQ(saved(dir, "SHELTER", "bucketful1"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "mpstot"), 0.5);
  // The spare saved prices, computed on every factory frame.
  EXPECT_EQ(saved(dir, "SHELTER", "milksell"), 4);
  EXPECT_EQ(saved(dir, "SHELTER", "carcost"), 3423);
  EXPECT_EQ(saved(dir, "SHELTER", "h4powercost"), 130);
  // 5,000,000 - 4,940,335 for pump 5 + 50 from the bucket - 100 for helper 1 + 360 idle. The gap
  // also holds the frames since the clocks' last stamp (under a second, 0.05 vapor), and a tick
  // on the battle screen before the save may add 0.05.
  EXPECT_NEAR(saved(dir, "SHELTER", "milk"), 59975, 0.1);
}

TEST(FactoryScript, APrestigeAtTheCapResetsTheFactoryAndKeepsTheClaims) {
  TempDir dir;
  ASSERT_TRUE(run_script(dir,
                         "[SHELTER]\nmilk=\"777\"\ncow1lvl=\"30\"\ncows=\"3\"\nfishopen=\"1\"\n"
                         "fishcur=\"5000\"\nfishlvl=\"1\"\nfishbaits=\"2\"\n",
                         "factory_prestige.script", 200));
  EXPECT_EQ(saved(dir, "SHELTER", "prestlvl"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "maxlvl"), 40);
  EXPECT_EQ(saved(dir, "SHELTER", "prodbonus"), 1.4);
  EXPECT_EQ(saved(dir, "SHELTER", "cows"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "cow1lvl"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "milk"), 0);
  EXPECT_EQ(saved(dir, "SHELTER", "fishopen"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "fishlvl"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "fishbaits"), 2);
  EXPECT_GT(saved(dir, "SHELTER", "fishcur"), 4990);  // still running
}

}  // namespace
}  // namespace fv::testing
