// The marketplace driven through the fogrim binary by a headless script, through the real
// buttons, from a saved game to the save the Back key writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/test_game.h"
#include "support/headless_run.h"

namespace fv::testing {
namespace {

// Returns the distinct texts of a screen dump. A dump the script did not write gives an empty set,
// so the caller's expectations fail instead of the parser throwing.
std::set<std::string> texts_in(const TempDir& dir, const std::string& name) {
  std::set<std::string> out;
  std::ifstream f(dir.file(name));
  if (!f) return out;
  const nlohmann::json dump = nlohmann::json::parse(f);
  for (const auto& t : dump["texts"]) out.insert(t["text"].get<std::string>());
  return out;
}

// Runs a script of tests/market/scripts through the binary in `dir`.
void run_script(const TempDir& dir, const std::string& name, int seed) {
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/market/scripts/" + name;
  // A fatal assertion leaves only this helper, so each caller must check HasFatalFailure() before
  // it reads the results.
  ASSERT_EQ(run_script_in(dir.path(), {script, 300, seed, "2026-12-21T10:00:00"}), 0) << run_output(dir.path());
}

TEST(MarketScript, ClaimTierRuneAndFountainThroughTheButtons) {
  TempDir dir;
  {
    // Day 5 due, 240 V.I.P experience, the merchant's caps item, 200 caps, the fountain ready.
    std::ofstream save(dir.file("saves1.ini"));
    // The enclosing block closes the stream, so the save is complete on disk before the binary
    // opens it.
    save << every_trophy_claimed_ini() << "[global]\ncaps=\"200\"\n[day]\nnow=\"5\"\n[dailytimer]\ncur=\"0\"\n"
         << "[loyalty]\ngold=\"4\"\n[vXP]\ncur=\"240\"\nmax=\"250\"\n[merbought]\n6=\"1\"\n"
         << "[captimer]\ncur=\"0\"\n";
  }
  run_script(dir, "market_visit.script", 5);
  if (HasFatalFailure()) return;

  const auto daily = texts_in(dir, "daily.json");
  // Day 5 pays 20 caps, times 3 with the merchant's item.
  EXPECT_TRUE(daily.count("X60")) << "day 5 with the caps item";
  // Four claims at 10% each: this dump shows the loyalty from before the day's claim, which the
  // save below counts as the fifth.
  EXPECT_TRUE(daily.count("+40% ALL GOLD"));
  const auto vip = texts_in(dir, "vip.json");
  EXPECT_TRUE(vip.count("YOU ARE TIER 1 V.I.P"));
  // The daily claim brings 20 experience: 240 + 20 = 260 passes the 250 needed, and the 10 left
  // over count towards tier 2.
  EXPECT_TRUE(vip.count("vXP 10/500 TO NEXT TIER"));
  const auto caps = texts_in(dir, "caps.json");
  EXPECT_TRUE(caps.count("12:00:00"));
  EXPECT_TRUE(caps.count("35X"));

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  // The fallback of -1 is a value none of these keys should hold, so a missing key cannot pass for
  // a stored one.
  EXPECT_EQ(ini.read_real("VIP", "tier", -1), 1);
  EXPECT_EQ(ini.read_real("vXP", "cur", -1), 10);
  EXPECT_EQ(ini.read_real("vXP", "max", -1), 500);
  EXPECT_EQ(ini.read_real("day", "now", -1), 6);
  EXPECT_EQ(ini.read_real("loyalty", "gold", -1), 5);
  EXPECT_EQ(ini.read_real("global", "caps", -1), 35);
  EXPECT_EQ(ini.read_real("rune", "lvl1", -1), 1);
  EXPECT_EQ(ini.read_real("rune", "tokensbnk", -1), 1);
}

std::string screen_in(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return "";
  return nlohmann::json::parse(f)["screen"].get<std::string>();
}

TEST(MarketScript, MerchantItemsAPremiumChestAndAFreeRespecThroughTheButtons) {
  TempDir dir;
  {
    std::ofstream save(dir.file("saves1.ini"));
    save << every_trophy_claimed_ini() << "[global]\ncaps=\"630\"\n";
  }
  run_script(dir, "chests_and_merchant.script", 9);
  if (HasFatalFailure()) return;

  const auto merchant = texts_in(dir, "merchant.json");
  EXPECT_TRUE(merchant.count("PAGE 1/2"));
  EXPECT_TRUE(merchant.count("BUY ALL TO UNLOCK PAGE 2"));
  EXPECT_EQ(screen_in(dir, "pour.json"), "racialchests");
  EXPECT_TRUE(texts_in(dir, "pour.json").count("FREE"));
  EXPECT_EQ(screen_in(dir, "party.json"), "create_char");

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("global", "caps", -1), 120);
  EXPECT_EQ(ini.read_real("merbought", "1", -1), 1);
  EXPECT_EQ(ini.read_real("merbought", "2", -1), 0);
  EXPECT_EQ(ini.read_real("merbought", "3", -1), 1);
  // The chest brings one free respec and the script spends it, which is also why the last dump is
  // on create_char.
  EXPECT_EQ(ini.read_real("free", "respec", -1), 0);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(ini.read_real("race", "lvl" + std::to_string(r), -1), 1) << r;
    EXPECT_EQ(ini.read_real("race", "xp" + std::to_string(r), -1), 0) << r;
  }
  double held = 0;
  int rolled = 0;
  for (int r = 5; r <= 16; ++r) {
    const double level = ini.read_real("race", "lvl" + std::to_string(r), -1);
    const double xp = ini.read_real("race", "xp" + std::to_string(r), -1);
    // Level 0 is a race still locked, which must not have gained experience.
    if (level == 0) {
      EXPECT_EQ(xp, 0) << r;
      continue;
    }
    EXPECT_LE(r, 12) << "a premium chest rolls races 5 to 12";
    EXPECT_EQ(level, 2) << r;
    // Adds back the 20 points spent on reaching level 2. The chest's two slots pour 40 each: two
    // races end with 20 left apiece, (20 + 20) * 2 = 80, and one race in both slots ends with 60,
    // 60 + 20 = 80.
    held += xp + 20;
    ++rolled;
  }
  // Both slots may roll the same race, so the number of races unlocked is not fixed.
  EXPECT_GE(rolled, 1);
  EXPECT_EQ(held, 80);
}

}  // namespace
}  // namespace fv::testing
