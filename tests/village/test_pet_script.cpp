// The fogrim binary through the pet vendor's real buttons, from the village panel to the saved
// result.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/ini.h"
#include "support/dumps.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

nlohmann::json dump(const TempDir& dir, const std::string& name) {
  nlohmann::json d = load_dump(dir, name);
  EXPECT_FALSE(d.is_null()) << name;
  return d.is_null() ? nlohmann::json::object() : d;
}

bool has_text(const nlohmann::json& d, const std::string& text) { return texts_of(d).count(text) > 0; }

// The first text drawn that holds `part`, or empty.
std::string text_with(const nlohmann::json& d, const std::string& part) {
  for (const auto& t : d["texts"]) {
    const std::string s = t["text"];
    if (s.find(part) != std::string::npos) return s;
  }
  return "";
}

TEST(PetScript, EggOffersActivePetAndTheSave) {
  TempDir dir;
  {
    std::ofstream save(dir.file("saves1.ini"));
    save << "[global]\ncaps=\"30\"\n[SHELTER]\npetvouchers=\"3\"\n"
         << "[PET]\nidv1=\"20\"\nidv2=\"7\"\nidv3=\"1\"\nl20=\"1\"\neggs=\"0\"\neggtimercur=\"0\"\n";
  }
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/village/scripts/pet_vendor.script";
  ASSERT_EQ(run_script_in(dir.path(), {script, 520, 11, "2026-12-22T10:00:00"}), 0) << run_output(dir.path());

  const auto pets = dump(dir, "01_pets.json");
  ASSERT_EQ(pets["screen"], "pets");
  EXPECT_TRUE(has_text(pets, "COLLECT"));
  EXPECT_TRUE(has_text(pets, "BONNIE LVL 1"));
  EXPECT_TRUE(has_text(pets, "-20 MIN EGG TIMER"));

  // The prize strip shows what the opened egg paid.
  const auto prize = dump(dir, "02_prize.json");
  const std::string won = text_with(prize, " X ");
  ASSERT_FALSE(won.empty());
  const double amount = std::stod(won.substr(0, won.find(' ')));

  // The empty egg button counts down from the interval of the collection, level 1's.
  const auto empty = dump(dir, "03_empty.json");
  EXPECT_EQ(empty["screen"], "pets");
  EXPECT_FALSE(text_with(empty, "23:3").empty());
  EXPECT_TRUE(has_text(empty, "ACTIVE") && has_text(empty, "PET"));

  const auto battle = dump(dir, "04_battle.json");
  ASSERT_EQ(battle["screen"], "main");
  bool companion = false;
  for (const auto& e : battle["entities"]) companion = companion || (e["kind"] == "pet" && e["sprite"] == "pet_sprite_7");
  EXPECT_TRUE(companion);

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  // Levels, bought flags, the companion, the eggs and the interval of level 2.
  const std::pair<const char*, double> saved[] = {{"l20", 2},      {"l7", 3},      {"l1", 0},
                                                  {"vbought1", 1}, {"vbought2", 1}, {"vbought3", 0},
                                                  {"companion", 7}, {"eggs", 0},   {"eggtimermax", 84000}};
  for (const auto& [key, value] : saved) EXPECT_EQ(ini.read_real("PET", key, -1), value) << key;
  const double cur = ini.read_real("PET", "eggtimercur", -1);
  EXPECT_LT(cur, 85200);
  EXPECT_GT(cur, 85000);
  // The prize sits in its field (the battle may add caps of its own); caps and vouchers were
  // spent to 0 before it.
  const std::pair<const char*, double> fields[] = {
      {"BOTTLE CAPS", ini.read_real("global", "caps", -1)},
      {"PET VOUCHER", ini.read_real("SHELTER", "petvouchers", -1)},
      {"CASINO TOKEN", ini.read_real("SHELTER", "casinotokens", -1)},
      {"FISH BAITS", ini.read_real("SHELTER", "fishbaits", -1)}};
  for (const auto& [words, value] : fields) {
    if (won.find(words) != std::string::npos) {
      EXPECT_GE(value, amount) << words;
    } else if (std::string(words) != "BOTTLE CAPS") {
      EXPECT_EQ(value, 0) << words;
    }
  }
}

}  // namespace
}  // namespace fv::testing
