// Visits to the factory driven through the fogrim binary by headless scripts, read back from
// the save file the battle screen's Back key writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

// Runs a script of tests/factory/scripts on a save of the given text; false with the output.
::testing::AssertionResult run_script(const TempDir& dir, const std::string& save,
                                      const std::string& script, int frames) {
  std::ofstream(dir.file("saves1.ini")) << save;
  const std::string path = std::string(FOGRIM_SOURCE_DIR) + "/tests/factory/scripts/" + script;
  // A Tuesday: no weekday bonus to the factory.
  const std::string cmd = "cd " + dir.path() + " && " + FOGRIM_BINARY + " --headless --frames " +
                          std::to_string(frames) + " --seed 3 --clock 2026-12-22T10:00:00" +
                          " --save-dir . --script " + path + " >out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
  std::ifstream out(dir.file("out.txt"));
  std::string text((std::istreambuf_iterator<char>(out)), {});
  return ::testing::AssertionFailure() << "status " << status << ": " << text;
}

double saved(const TempDir& dir, const char* section, const char* key) {
  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  return ini.read_real(section, key, -1);
}

TEST(FactoryScript, AVisitPumpsClaimsHiresAndTheIdleShareFollowsAfterTimeAway) {
  TempDir dir;
  ASSERT_TRUE(run_script(dir, "[SHELTER]\nmilk=\"5000000\"\ncow1lvl=\"4\"\n", "factory_visit.script", 600));
  EXPECT_EQ(saved(dir, "SHELTER", "cow1lvl"), 5);
  EXPECT_EQ(saved(dir, "SHELTER", "cows"), 2);
  EXPECT_EQ(saved(dir, "SHELTER", "fishbaits"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "bucketful0"), 15);
  EXPECT_EQ(saved(dir, "SHELTER", "bucketful1"), 1);
  EXPECT_EQ(saved(dir, "SHELTER", "mpstot"), 0.5);
  // 5,000,000 - 4,940,335 for pump 5 + 50 from the bucket - 100 for helper 1 + 360 idle; the gap
  // also holds the three frames since the clocks' last stamp.
  EXPECT_NEAR(saved(dir, "SHELTER", "milk"), 59975, 0.01);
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
