// The save file: its key table, writing and reading back, the first launch, and damaged files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "save_fixtures.h"
#include "state/start_up.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::bits;
using testing::distinct_state;
using testing::edited_save;
using testing::TempDir;
using testing::TestGame;
using testing::TestGameOptions;
using testing::write_file;

// Only the path goes into the options, and the directory stays with the caller. Two games built
// from the same TempDir therefore share one save file.
TestGameOptions in_dir(const TempDir& dir) {
  TestGameOptions o;
  o.save_dir = dir.path();
  return o;
}

// A fresh game's record after start-up, without a file.
GameState new_game_state() {
  // The record is returned as a copy, since the game that owns it ends with this function. It
  // already holds what start-up fills in, such as the clock stamp and the drawn pet offers.
  TestGame t;
  return t.gs();
}

// ---- The key table ----------------------------------------------------------------------------

TEST(SaveKeys, SectionsInOrderWithTheirKeyCounts) {
  // The order is part of the check, because the file is written in table order. The counts add up
  // to the 1021 keys expected below. The 291 skill tree keys, for instance, run up to lvl290
  // because the tree starts at node 0.
  const std::vector<std::pair<std::string, int>> expected = {
      {"skillreset", 1}, {"fogrim", 1}, {"SSP", 1}, {"SSPLVL", 18}, {"SSPACT", 7},
      {"quickbuy", 1}, {"review", 1}, {"nyky", 1}, {"menuopened", 5}, {"tut", 1},
      {"smith", 8}, {"SP", 1}, {"skilltree", 291}, {"global", 7}, {"VIP", 3},
      {"captimer", 1}, {"loyalty", 1}, {"merbought", 16}, {"rune", 9}, {"dailytimer", 1},
      {"day", 1}, {"free", 1}, {"chests", 6}, {"chest1", 1}, {"area", 1},
      {"play", 1}, {"drone", 1}, {"barrels", 1}, {"jackpot", 1}, {"monsters", 1},
      {"physattacks", 1}, {"magicattacks", 1}, {"pathattacks", 1}, {"vXP", 2}, {"SLOTS", 1},
      {"times", 1}, {"gold", 1}, {"trophybfr", 35}, {"trophy", 130}, {"snd", 1},
      {"sfx", 1}, {"CASINO", 1}, {"FISH", 33}, {"PET", 61}, {"SHELTER", 86},
      {"timer", 1}, {"dronecollected", 20}, {"drone_ID", 5}, {"drone_lvl", 5}, {"drone_rar", 5},
      {"drone_power1", 5}, {"drone_power2", 5}, {"scraps", 1}, {"dailyscraps", 1}, {"artipower", 3},
      {"xp", 1}, {"arti", 142}, {"game", 1}, {"artislots", 1}, {"max", 1},
      {"ukko", 2}, {"h1", 2}, {"h2", 2}, {"racesel", 4}, {"classsel", 4},
      {"race", 34}, {"class", 30}};
  // A new entry starts whenever the section changes from one key to the next. A section whose keys
  // were split into two places would thus appear twice and fail, even if its total were right.
  std::vector<std::pair<std::string, int>> got;
  for (const SaveKey& k : save_keys()) {
    if (got.empty() || got.back().first != k.section) got.push_back({k.section, 0});
    ++got.back().second;
  }
  EXPECT_EQ(got, expected);
  EXPECT_EQ(save_keys().size(), 1021u);
  EXPECT_EQ(save_section_count(), 67);
}

// Both directions are checked. Two keys on one field would overwrite each other at load, and two
// fields under one name would lose a value in the file. The addresses can be compared because they
// all point into the same record.
TEST(SaveKeys, EveryKeyHoldsItsOwnField) {
  GameState g;
  std::set<const double*> fields;
  std::set<std::pair<std::string, std::string>> names;
  for (const SaveKey& k : save_keys()) {
    EXPECT_TRUE(fields.insert(&k.field(g)).second) << k.section << "/" << k.key;
    EXPECT_TRUE(names.insert({k.section, k.key}).second) << k.section << "/" << k.key;
  }
}

// These are the names that are easiest to wire wrongly. "claimed111" is trophy 11, tier 1 and not
// trophy 1, tier 11, while trophy 16 has an underscore and one tier. "cows" and "spent" each occur
// in two sections and mean a different field in each.
TEST(SaveKeys, KeysNameTheirFields) {
  GameState g;
  const std::vector<std::tuple<std::string, std::string, const double*>> cases = {
      {"skillreset", "09000", &g.skillreseted090},
      {"SSP", "spent", &g.SSP_spent},
      {"SP", "spent", &g.SP_spent},
      {"SSPLVL", "2_3", &g.super_skill_level_2_3},
      {"SSPACT", "2_3", &g.super_skill_active_2_3},
      {"SSPLVL", "9", &g.super_skill_level_9},
      {"global", "stage", &g.stage},
      {"max", "stage", &g.max_stage},
      {"global", "cows", &g.cows},
      {"SHELTER", "cows", &g.shelter_cows},
      {"physattacks", "maed", &g.phys_attacks_made},
      {"gold", "cratesbroken", &g.golden_crates_broke},
      {"area", "area_", &g.area},
      {"VIP", "BASESHARDS", &g.VIP_base_shards},
      {"trophy", "claimed111", &g.trophy_claimed_[11][1]},
      {"trophy", "claimed155", &g.trophy_claimed_[15][5]},
      {"trophy", "claimed_16", &g.trophy_claimed_[16][1]},
      {"dronecollected", "54", &g.drone_collected_[5][4]},
      {"PET", "power20", &g.pet_power_per_lvl_[20]},
      {"arti", "power20", &g.arti_power_[20]},
      {"SHELTER", "h2cost", &g.shelter_helper2_cost},
      {"SHELTER", "h4speedcost", &g.shelter_helper4_speed_cost},
      {"SHELTER", "cow5lvl", &g.shelter_cow5_level},
      {"SHELTER", "bucketmax0", &g.bucketmax_ukko},
      {"SHELTER", "baseclickpower", &g.baseclickpower},
      {"SHELTER", "baseclickpower3", &g.baseclickpowerh3},
      {"SHELTER", "mpsh2", &g.milk_per_sec_h2},
      {"smith", "costupg", &g.upgrade_cost_4},
      {"race", "lvl0", &g.race_level_[0]},
      {"race", "lvl17", &g.race_level_[17]},
      {"class", "lvl13", &g.class_level_[13]},
      {"class", "xp16", &g.class_xp_cur_[16]},
      {"skilltree", "lvl290", &g.skill_level_tree_[290]},
      {"drone_power2", "0", &g.drone_power_2_[0]},
      {"menuopened", "6", &g.menu_opened_first_time_6},
      {"artipower", "3", &g.arti_power_line3},
  };
  std::map<std::pair<std::string, std::string>, const double*> by_name;
  // The map is built from the same record g as the expected pointers; a second record would give
  // other addresses throughout.
  for (const SaveKey& k : save_keys()) by_name[{k.section, k.key}] = &k.field(g);
  // A name that the table lacks is inserted here with a null pointer, so it fails the comparison
  // with its name printed instead of crashing the test.
  for (const auto& [s, k, field] : cases) EXPECT_EQ(by_name[std::pair(s, k)], field) << s << "/" << k;
  // Keys are text, not numbers: the leading zero of "09000" belongs to the name. count is used
  // because indexing would insert the key.
  EXPECT_EQ(by_name.count(std::pair<std::string, std::string>("skillreset", "9000")), 0u);
  // Under "race", "lvl0" stands after "lvl17".
  std::vector<std::string> race;
  for (const SaveKey& k : save_keys())
    if (k.section == "race") race.push_back(k.key);
  EXPECT_EQ(race[16], "lvl17");
  EXPECT_EQ(race[17], "lvl0");
}

// ---- Writing and reading back -----------------------------------------------------------------

TEST(SaveFile, EveryValueReadsBackBitForBitButTheWave) {
  // The wave is set away from 1, so that reading it back as 1 proves that the load ignores the
  // saved value.
  GameState written = distinct_state();
  written.wave = 7;
  FileSystem fs;
  IniFile ini(fs);
  // The text goes straight from the writer to the parser with no disk between them, so a failure
  // here concerns the number format or the key table and not the files.
  ini.parse(save_text(written));
  GameState loaded;
  LoadEnv env;
  read_save(loaded, ini, env);
  for (const SaveKey& k : save_keys()) {
    double expect = k.key == "wave" ? 1 : k.get(written);
    // Comparing bit patterns is stricter than ==, which takes 0 and -0 for equal. The printed
    // value is only there to help with a failure.
    EXPECT_EQ(bits(k.get(loaded)), bits(expect)) << k.section << "/" << k.key << " " << k.get(loaded);
  }
  EXPECT_TRUE(check_party(loaded));
}

// The same round trip as above, but through real games and a file on disk, so it also covers what
// start-up does to the record after reading it.
TEST(SaveFile, AGameSavedIsTheGameLoaded) {
  TempDir dir;
  GameState written = distinct_state();
  {
    // The first game lives in its own block and is gone before the second one starts on the same
    // directory.
    TestGame first(in_dir(dir));
    first.gs() = written;
    ASSERT_TRUE(save(first.game()));
  }
  TestGame second(in_dir(dir));
  const GameState& g = second.gs();
  for (const SaveKey& k : save_keys()) {
    if (k.section == "nyky" && k.key == "aika") continue;  // the clocks stamp the start-up time
    double expect = k.key == "wave" ? 1 : k.get(written);
    EXPECT_EQ(bits(k.get(g)), bits(expect)) << k.section << "/" << k.key;
  }
  EXPECT_EQ(g.nyky_aika, second.rt().clock().stamp_seconds());
  for (int s = 1; s <= 4; ++s) {
    // Start-up commits the chosen party: all four slots are copied into the fields used in play,
    // and the first three races also become the party perks. The fourth slot has no perk.
    EXPECT_EQ(g.race_selected_actual_[s], written.race_selected_[s]);
    EXPECT_EQ(g.class_selected_actual_[s], written.class_selected_[s]);
  }
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(g.party_perk_[s], written.race_selected_[s]);
}

TEST(SaveFile, HoldsTheTableAndNothingElse) {
  TempDir dir;
  TestGame t(in_dir(dir));
  // Unknown sections and keys in the file do not survive a save.
  write_file(t.save_file(kSaveFile), "[bogus]\nx=\"1\"\n[global]\nextra=\"5\"\n");
  // The save replaces the file as a whole instead of merging into it, which is why the stranger
  // section and key written above must be gone.
  ASSERT_TRUE(save(t.game()));
  FileSystem fs;
  IniFile ini(fs);
  ini.open(t.save_file(kSaveFile));
  std::vector<std::pair<std::string, std::string>> in_file, in_table;
  // Both lists keep their order, so this comparison also catches keys that are written twice or in
  // the wrong place.
  for (const auto& [s, keys] : ini.sections())
    for (const auto& kv : keys) in_file.push_back({s, kv.first});
  for (const SaveKey& k : save_keys()) in_table.push_back({k.section, k.key});
  EXPECT_EQ(in_file, in_table);
  EXPECT_EQ(ini.sections().size(), 67u);
  // The temporary save holds the same bytes, so either can stand for the other.
  ASSERT_TRUE(savetemp(t.game()));
  EXPECT_EQ(testing::file_text(t.save_file(kTempSaveFile)), testing::file_text(t.save_file(kSaveFile)));
}

// Values are found by section and key, never by position. The stage of 99 under [bogus] must not
// reach the real stage, and the unknown key in each section must not disturb its neighbours.
TEST(SaveFile, UnknownSectionsAndKeysAreIgnoredAndOrderDoesNotMatter) {
  GameState written = distinct_state();
  FileSystem fs;
  IniFile ini(fs);
  ini.parse(save_text(written));
  // The same keys back to front, with strangers among them.
  std::string text = "[bogus]\nstage=\"99\"\n";
  const auto& sections = ini.sections();
  // Sections and keys are both walked backwards, so a reader that relied on table order would go
  // wrong at the first section.
  for (auto s = sections.rbegin(); s != sections.rend(); ++s) {
    text += "[" + s->first + "]\nunknown=\"3\"\n";
    for (auto kv = s->second.rbegin(); kv != s->second.rend(); ++kv) text += kv->first + "=" + kv->second + "\n";
  }
  IniFile shuffled(fs);
  shuffled.parse(text);
  GameState a, b;
  LoadEnv env;
  read_save(a, ini, env);
  // Both records start from the same defaults and environment, so a difference can only come from
  // the order or from the added strangers.
  read_save(b, shuffled, env);
  for (const SaveKey& k : save_keys()) EXPECT_EQ(bits(k.get(a)), bits(k.get(b))) << k.section << "/" << k.key;
}

TEST(SaveFile, TheTextIsTheIniFileOfTheTableAndReadsBackComplete) {
  const GameState g = distinct_state();
  FileSystem fs;
  IniFile ini(fs);
  // The record is written in two ways, into an IniFile and directly as text. They have to agree
  // byte for byte, or files made by one would differ from files made by the other.
  write_save(g, ini);
  const std::string text = save_text(g);
  EXPECT_EQ(text, ini.text());
  EXPECT_TRUE(is_complete_save(text));
  // Another order, blanks and CRs are still complete; a missing key or a word is not.
  std::string reordered;
  const auto& sections = ini.sections();
  // Builds the same content in reverse, with spaces around the equals sign and CR line ends.
  // Completeness is about which keys and numbers are there, not about the layout.
  for (auto sec = sections.rbegin(); sec != sections.rend(); ++sec) {
    reordered += "[" + sec->first + "]\r\n";
    for (auto kv = sec->second.rbegin(); kv != sec->second.rend(); ++kv)
      reordered += kv->first + " = " + kv->second + "\r\n";
  }
  EXPECT_TRUE(is_complete_save(reordered));
  const std::string first_key = sections.front().second.front().first + "=";
  std::string missing = text;
  // Cuts out one whole line, from the start of the first key up to and including its line end, so
  // exactly one key is missing and the rest stays well formed.
  missing.erase(missing.find(first_key), missing.find('\n', missing.find(first_key)) - missing.find(first_key) + 1);
  EXPECT_FALSE(is_complete_save(missing));
  std::string word = text;
  // Puts a letter just behind the opening quote of the first value. The key is still there but its
  // value is no longer a number, which must count as incomplete too.
  word.insert(word.find('"', word.find(first_key)) + 1, "x");
  EXPECT_FALSE(is_complete_save(word));
  EXPECT_FALSE(is_complete_save(text.substr(0, text.size() / 2)));
}

TEST(SaveFile, SavingChangesNoField) {
  TestGame t;
  t.gs() = distinct_state();
  // This text is not a saved key. It is set so that the comparison of whole records also notices a
  // save that rebuilds or clears unsaved fields.
  t.gs().party_perk_desc_2_[3] = "kept";
  const GameState before = t.gs();
  ASSERT_TRUE(save(t.game()));
  ASSERT_TRUE(savetemp(t.game()));
  EXPECT_TRUE(t.gs() == before);
}

// ---- The first launch --------------------------------------------------------------------------

TEST(StartUp, FirstLaunchGivesANewGame) {
  TestGame t;
  const GameState& g = t.gs();
  // Each entry holds a name for the failure message, then the actual value and the expected one,
  // in that order.
  const std::vector<std::pair<const char*, std::pair<double, double>>> values = {
      {"wave", {g.wave, 1}}, {"stage", {g.stage, 1}}, {"max_stage", {g.max_stage, 1}},
      {"area", {g.area, 1}}, {"day_now", {g.day_now, 1}}, {"money", {g.money, 0}},
      {"nyky_aika", {g.nyky_aika, testing::default_test_clock() * 86400}},
      {"chest_1_timer_cur", {g.chest_1_timer_cur, 28800}},
      {"timer_daily_scraps_cur", {g.timer_daily_scraps_cur, 86400}},
      {"game_speed", {g.game_speed, 1}}, {"arti_slots_open", {g.arti_slots_open, 4}},
      {"pet_companion", {g.pet_companion, 5}}, {"pet_level_[5]", {g.pet_level_[5], 1}},
      {"pet_level_[4]", {g.pet_level_[4], 0}}, {"skill_level_tree_[0]", {g.skill_level_tree_[0], 0}},
      {"egg_timer_cur", {g.egg_timer_cur, 86400}}, {"pet_shop_timer_cur", {g.pet_shop_timer_cur, 86400}},
      {"fish_xp_max", {g.fish_xp_max, 10}}, {"shelter_timer_pet_max", {g.shelter_timer_pet_max, 57600}},
      {"sound", {g.sound, 1}}, {"cows", {g.cows, 1}}, {"vXP_max", {g.vXP_max, 250}},
      {"boss_timer_cur", {g.boss_timer_cur, 900}}, {"hp_per_level", {g.hp_per_level, 6.27}},
      {"upgrade_cost_1", {g.upgrade_cost_1, 10}}, {"hire_cost_2", {g.hire_cost_2, 3000}},
      {"rune_power_per_lvl_7", {g.rune_power_per_lvl_7, 25}}, {"icon_speed", {g.icon_speed, 0.2}},
      {"skill_bonus_base_ultimate", {g.skill_bonus_base_ultimate, 100}},
      {"MSrequiredforSSP", {g.MSrequiredforSSP, 150}}, {"race_max", {g.race_max, 16}},
  };
  for (const auto& [name, v] : values) EXPECT_EQ(v.first, v.second) << name;

  // Index 0 is not a party slot. Slot 4 repeats race 1 and holds class 4, which is still at level
  // 0, so the rule of distinct, unlocked pairs applies to slots 1 to 3 only.
  const double races[] = {0, 1, 2, 3, 1}, classes[] = {0, 1, 3, 2, 4};
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(g.race_selected_actual_[s], races[s]) << s;
    EXPECT_EQ(g.class_selected_actual_[s], classes[s]) << s;
  }
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(g.party_perk_[s], s);
  // Level 0 means locked: a new game opens races 1 to 4 and, below, classes 1 to 3.
  for (int r = 0; r <= 17; ++r) EXPECT_EQ(g.race_level_[r], r >= 1 && r <= 4 ? 1 : 0) << r;
  for (int c = 0; c <= 13; ++c) EXPECT_EQ(g.class_level_[c], c >= 1 && c <= 3 ? 1 : 0) << c;
  // An empty artifact slot holds -1, not 0.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.arti_id_[i], -1) << i;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_GE(g.pet_ID_vendor_[i], 1);
    EXPECT_LE(g.pet_ID_vendor_[i], 20);
    // The offers are stored as doubles but used as pet numbers, so a draw must give a whole
    // number.
    EXPECT_EQ(g.pet_ID_vendor_[i], std::floor(g.pet_ID_vendor_[i]));
  }
  EXPECT_EQ(g.race_draw_[9], "ZOMBIE");
  EXPECT_EQ(g.class_draw_[11], "NANO-TECHNICIAN");
  EXPECT_EQ(g.party_perk_name_[16], "ANCIENT LUCK");
  EXPECT_EQ(g.party_perk_desc_2_[1], "BY 50 (NON STACKING)");
  EXPECT_EQ(g.party_perk_desc_2_[15], "BY 33% (NON STACKING)");
  EXPECT_EQ(g.party_perk_desc_2_[7], "DEFEATING A MINI BOSS");
  EXPECT_TRUE(t.rt().audio().is_playing("music_intro"));
  // No frame has run yet, so the intro is only requested at this point and not yet the current
  // screen.
  EXPECT_EQ(t.rt().pending_screen(), "intro");
  EXPECT_TRUE(t.rt().particles().system_exists(static_cast<int>(g.battle_particle_system)));
  // Start-up reads the file only: the first launch writes nothing and says nothing.
  EXPECT_FALSE(t.game().rt.files().exists(t.save_file(kSaveFile)));
  EXPECT_TRUE(t.rt().notices().said().empty());
}

// Twelve seeds must give at least seven different triples. A draw that ignored the seed would
// leave one triple in the set. The order within a triple counts as a difference.
TEST(StartUp, PetOffersAreDrawnOneByOne) {
  std::set<std::vector<double>> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    TestGameOptions o;
    o.seed = seed;
    TestGame t(o);
    const auto& v = t.gs().pet_ID_vendor_;
    seen.insert({v[1], v[2], v[3]});
  }
  EXPECT_GT(seen.size(), 6u);
}

// Launches on a file edited from a new game's save and checks the record.
struct LaunchCase {
  // Shown in the trace of a failure, so each name should state the rule under test.
  const char* name;
  // Each change gives a section, a key and the new value as text, so it can also hold text that is
  // no number.
  std::vector<testing::KeyText> changes;
  // Keys taken out of the file by section and name, to show the default a missing key gets.
  std::vector<std::pair<std::string, std::string>> removed;
  // Gets the loaded record, and the game too for rules that show outside the record, such as the
  // music or the clock.
  std::function<void(const GameState&, TestGame&)> check;
};

TEST(StartUp, LoadRulesOnEditedFiles) {
  const GameState base = new_game_state();
  const std::vector<LaunchCase> cases = {
      {"the saved wave is not read", {{"global", "wave", "7"}, {"global", "stage", "42"}}, {},
       [](const GameState& g, TestGame&) {
         // The stage from the same section arrives as 42, so the wave is 1 because it is skipped
         // and not because the section was lost.
         EXPECT_EQ(g.wave, 1);
         EXPECT_EQ(g.stage, 42);
       }},
      {"music off", {{"snd", "on", "0"}}, {},
       [](const GameState&, TestGame& t) { EXPECT_FALSE(t.rt().audio().is_playing("music_intro")); }},
      {"fishing threshold from its base", {{"FISH", "xpmaxbase", "30"}}, {},
       [](const GameState& g, TestGame&) { EXPECT_EQ(g.fish_xp_max, 30); }},
      {"claim periods from their bases", {{"SHELTER", "casinomax", "12345.5"}}, {{"SHELTER", "fishmax"}},
       [](const GameState& g, TestGame&) {
         // The missing fishing base falls back to 57600, and the casino base comes from the file.
         // In both cases the period in use is taken from its base, fraction included.
         EXPECT_EQ(g.shelter_timer_fish_max_base, 57600);
         EXPECT_EQ(g.shelter_timer_fish_max, 57600);
         EXPECT_EQ(g.shelter_timer_casino_max, 12345.5);
       }},
      {"egg chain from pet 20",
       {{"PET", "l20", "3"}, {"PET", "power20", "20"}},
       {{"PET", "eggtimermaxbase"}, {"PET", "eggtimermax"}, {"PET", "eggtimercur"},
        {"PET", "shoptimermaxbase"}, {"PET", "shoptimermax"}, {"PET", "shoptimercur"}},
       [](const GameState& g, TestGame&) {
         // With all three egg keys gone, the base is worked out from pet 20: level 3 at power 20
         // takes 3600 off the day and leaves 82800. The period copies the base and the countdown
         // copies the period. The shop chain has no such discount and stays at 86400.
         for (double v : {g.egg_timer_max_base, g.egg_timer_max, g.egg_timer_cur}) EXPECT_EQ(v, 86400 - 3600);
         for (double v : {g.pet_shop_timer_max_base, g.pet_shop_timer_max, g.pet_shop_timer_cur})
           EXPECT_EQ(v, 86400);
       }},
      {"egg chain takes the saved link", {{"PET", "eggtimermax", "7500"}}, {{"PET", "eggtimercur"}},
       [](const GameState& g, TestGame&) { EXPECT_EQ(g.egg_timer_cur, 7500); }},
      // No rule of play changes the restock period: another one loads as the day.
      {"shop chain from its base", {{"PET", "shoptimermaxbase", "43200"}},
       {{"PET", "shoptimermax"}, {"PET", "shoptimercur"}},
       [](const GameState& g, TestGame&) {
         EXPECT_EQ(g.pet_shop_timer_max, 86400);
         EXPECT_EQ(g.pet_shop_timer_cur, 86400);
       }},
      {"missing clock stamp is now", {}, {{"nyky", "aika"}},
       [](const GameState& g, TestGame& t) { EXPECT_EQ(g.nyky_aika, t.rt().clock().stamp_seconds()); }},
      {"missing chest timer is a full period", {}, {{"chest1", "timer"}},
       [](const GameState& g, TestGame&) { EXPECT_EQ(g.chest_1_timer_cur, 28800); }},
      {"perks at their bases until the battle", {{"VIP", "tier", "4"}}, {},
       [](const GameState& g, TestGame&) {
         // The loaded VIP tier of 4 must not have raised the perk yet: effect and text still show
         // the plain 100.
         EXPECT_EQ(g.party_perk_effect_[2], 100);
         EXPECT_EQ(g.party_perk_desc_2_[2], "BY 100% (NON STACKING)");
       }},
      {"an unlocked race in a slot", {{"racesel", "2", "9"}, {"race", "lvl9", "1"}}, {},
       [](const GameState& g, TestGame&) {
         // Race 9 is locked in a new game, so the case sets its level to 1 as well; the choice of
         // race alone would not pass the party check. The perk of slot 2 follows the race.
         EXPECT_EQ(g.race_selected_actual_[2], 9);
         EXPECT_EQ(g.party_perk_[2], 9);
       }},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The file has to be in place before the game is built, because loading happens during
    // construction and not in the first frame.
    write_file(dir.file(kSaveFile), edited_save(base, c.changes, c.removed));
    TestGame t(in_dir(dir));
    c.check(t.gs(), t);
  }
}

// ---- Damaged files ------------------------------------------------------------------------------

// Everything a damaged file can leave: every saved value finite, every checked one in range, a
// committed party of three distinct unlocked pairs.
void expect_sane(const GameState& g) {
  for (const SaveKey& k : save_keys()) {
    double v = k.get(g);
    // The range check also stands for finiteness: a NaN or an infinity that got through the load
    // must fail here.
    EXPECT_TRUE(k.in_range(v)) << k.section << "/" << k.key << " = " << v;
  }
  // check_party wants a record it may write to, and g is const, so it works on a copy and the
  // checks below still see the loaded values.
  GameState copy = g;
  EXPECT_TRUE(check_party(copy));
  // The party in use must be the one that was checked. A repair that changed the choice after it
  // had been committed would make the two differ.
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(g.race_selected_actual_[s], g.race_selected_[s]);
    EXPECT_EQ(g.class_selected_actual_[s], g.class_selected_[s]);
  }
  EXPECT_EQ(g.wave, 1);
}

TEST(StartUp, DamagedFilesStartSanely) {
  const GameState base = new_game_state();
  const std::string whole = save_text(distinct_state());
  std::string every_nan, every_garbage, section;
  // Writes each section header once, when the section changes. That relies on the table keeping
  // the keys of a section together.
  for (const SaveKey& k : save_keys()) {
    if (k.section != section) {
      section = k.section;
      every_nan += "[" + section + "]\n";
      every_garbage += "[" + section + "]\n";
    }
    // "nan" is text that the usual number parsers accept, so it tests the check of the value;
    // "12abc" starts like a number and tests the handling of leftover text.
    every_nan += k.key + "=\"nan\"\n";
    every_garbage += k.key + "=\"12abc\"\n";
  }
  const std::vector<std::pair<const char*, std::string>> files = {
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"cut inside a line", whole.substr(0, whole.find("lvl123=") + 5)},
      {"every value NaN", every_nan},
      {"every value garbage", every_garbage},
      {"binary noise", std::string("\0\xff[\n=\"\x01\n[arti]\nid1=\"\xfe\"", 21)},
      {"empty", ""},
      {"infinities and huge indexes",
       edited_save(base, {{"global", "cows", "inf"}, {"arti", "id3", "1e308"}, {"arti", "rarity3", "-inf"},
                          {"day", "now", "40"}, {"PET", "companion", "0"}, {"PET", "idv2", "21"},
                          {"drone_rar", "2", "7"}, {"area", "area_", "2.5"}, {"VIP", "tier", "1e9"},
                          {"global", "stage", "-3"}, {"trophy", "lvl20", "3"}, {"SHELTER", "petlvl", "10"},
                          {"artislots", "open", "999"}, {"skilltree", "lvl5", "-2"}})},
      {"party out of range", edited_save(base, {{"racesel", "1", "99"}, {"classsel", "3", "-1"}})},
      {"party not distinct", edited_save(base, {{"racesel", "2", "1"}, {"classsel", "2", "1"}})},
      {"party on a locked class", edited_save(base, {{"classsel", "1", "12"}})},
      {"party races locked", edited_save(base, {{"race", "lvl1", "0"}, {"race", "lvl2", "0"}, {"racesel", "1", "5"}})},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    TempDir dir;
    write_file(dir.file(kSaveFile), text);
    TestGame t(in_dir(dir));
    expect_sane(t.gs());
    // A few frames carry the game into the intro screen, so a value that only does harm once the
    // game runs has a chance to show.
    t.run(3);
    EXPECT_EQ(t.rt().screen(), "intro");
  }
}

// Two rules are at work. An amount or level is clamped to the nearest end of its range, so 7 cows
// become 3 and a helper level of 0 becomes 1. A value that names one thing among several has no
// nearest neighbour and takes its default, so companion 21 becomes 5 and day 0 becomes 1.
TEST(StartUp, ValuesOutsideTheirRangeTakeTheRule) {
  TempDir dir;
  write_file(dir.file(kSaveFile),
             edited_save(new_game_state(), {{"global", "cows", "7"}, {"VIP", "tier", "12.5"}, {"arti", "id3", "5000"},
                                            {"day", "now", "0"}, {"PET", "companion", "21"},
                                            {"artislots", "open", "2"}, {"racesel", "1", "99"},
                                            {"SHELTER", "prestlvl", "14"}, {"SHELTER", "ukkolvl", "500"},
                                            {"SHELTER", "h2lvl", "0"}}));
  TestGame t(in_dir(dir));
  const GameState& g = t.gs();
  EXPECT_EQ(g.cows, 3);              // clamped into 1..3
  EXPECT_EQ(g.VIP_tier, 9);          // clamped into 0..9
  EXPECT_EQ(g.arti_id_[3], -1);      // not an artifact: the empty slot
  EXPECT_EQ(g.day_now, 1);           // no such day: the default
  EXPECT_EQ(g.pet_companion, 5);
  // Two open slots are fewer than a new game has, so the start value of 4 is used.
  EXPECT_EQ(g.arti_slots_open, 4);
  // The race 99 exists nowhere, and the party ends as the new-game one, with race 1 in slot 1.
  EXPECT_EQ(g.race_selected_[1], 1);  // the new-game party
  EXPECT_EQ(g.race_selected_[2], 2);
  EXPECT_EQ(g.class_selected_[2], 3);
  EXPECT_EQ(g.shelter_prestige_level, 10);  // the factory's ten prestiges; 14 made a cap of 170
  EXPECT_EQ(g.shelter_ukko_level, 130);     // the highest cap
  EXPECT_EQ(g.shelter_helper2_level, 1);
}

// An editor that saves the file with a UTF-8 byte-order mark changes nothing: its first section
// still loads, so the battle's one-time refund does not run again over a bought tree.
TEST(StartUp, AByteOrderMarkBeforeTheFirstSectionLoadsTheSameGame) {
  // The values are chosen so that a lost first section shows. Without its flag the refund would
  // run, empty node 1 and, for a best stage of 120, pay 5 coins on top of the 7.
  const std::string plain =
      edited_save(new_game_state(), {{"skillreset", "09000", "1"}, {"max", "stage", "120"},
                                     {"skilltree", "lvl1", "1"}, {"SP", "spent", "1"},
                                     {"global", "caps", "7"}}) +
      testing::every_trophy_claimed_ini();
  // The mark stands directly before this header, so the refund flag must be in the first section
  // or the test would prove nothing.
  ASSERT_EQ(plain.rfind("[skillreset]\n", 0), 0u);
  GameState loaded[2];
  for (bool mark : {false, true}) {
    SCOPED_TRACE(mark ? "with the mark" : "without");
    TempDir dir;
    write_file(dir.file(kSaveFile), (mark ? "\xEF\xBB\xBF" : "") + plain);
    TestGame t(in_dir(dir));
    EXPECT_EQ(t.gs().skillreseted090, 1);
    // The refund belongs to the battle and not to loading, so the test has to enter the main
    // screen and let it run.
    t.rt().goto_screen("main");
    t.run(120);  // the refund's cap coins would have landed
    EXPECT_EQ(t.gs().skill_level_tree_[1], 1);
    EXPECT_EQ(t.gs().caps, 7);
    loaded[mark] = t.gs();
  }
  // Compares the two records after 120 frames of battle, so the mark must make no difference to
  // the load or to the play that follows.
  for (const SaveKey& k : save_keys())
    EXPECT_EQ(bits(k.get(loaded[0])), bits(k.get(loaded[1]))) << k.section << "/" << k.key;
}

// ---- Files the game cannot read -----------------------------------------------------------------

// A disk on which the file whose path ends in `unreadable` cannot be read (none when it is
// empty), or nothing can be kept beside the save.
class FailingFiles : public FileSystem {
 public:
  // With an empty name and copies allowed, the class behaves like the plain FileSystem it derives
  // from.
  FailingFiles(std::string unreadable, bool copies) : unreadable_(std::move(unreadable)), copies_(copies) {}
  bool read_into(const std::string& path, std::string& out) const override {
    // The test for an empty name is needed because every path ends with the empty string, so
    // without it each read would fail. The output is cleared as well, so a caller that ignored the
    // result would get no stale bytes.
    if (!unreadable_.empty() && path.ends_with(unreadable_)) return out.clear(), false;
    return FileSystem::read_into(path, out);
  }
  bool write_atomic(const std::string& path, std::string_view bytes, Flush flush) override {
    // Only names with the mark of a kept copy are refused; ordinary saves still reach the disk.
    if (!copies_ && path.find(".unread-") != std::string::npos) return false;
    return FileSystem::write_atomic(path, bytes, flush);
  }

 private:
  std::string unreadable_;
  bool copies_;
};

std::vector<std::string> names_beside(const TempDir& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared with
  // a list.
  std::sort(out.begin(), out.end());
  return out;
}

std::string kept_line(const std::string& save, const std::string& copy, bool already) {
  // Spells out the whole notice, so the tests pin the file names in it and the word "already",
  // which tells a new copy from one that stood there before.
  return "the save " + save + " holds nothing this game can read; it is kept " + (already ? "already " : "") + "as " +
         copy + " and a new game starts";
}

// A file that holds no key of the game loads as a new game, as a damaged one does; but the new
// game's first save would replace it, so a copy is kept first, never over an earlier copy.
TEST(StartUp, AFileWithNoKeyOfTheGameIsKeptAsideAndANewGameStarts) {
  // The expected text of a game that found nothing to load. It can be compared directly because
  // the default seed and the test clock are the same in each launch.
  const std::string new_game = save_text(new_game_state());
  std::string utf16 = "\xFF\xFE";
  // Little-endian UTF-16 of plain ASCII text: each byte is followed by a zero, behind the
  // byte-order mark FF FE. The game's keys are in there, but not as the bytes the reader looks
  // for.
  for (char c : new_game) utf16 += {c, '\0'};
  const std::vector<std::tuple<const char*, std::string, bool>> files = {
      {"empty", "", true},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\n[\x01]\n=", 18), true},
      {"a save in UTF-16", utf16, true},
      {"another program's ini", "[Desktop Entry]\nName=Editor\nExec=editor %f\n[global]\nvolume=3\n", true},
      {"one key of the game among others", "[Desktop Entry]\nName=Editor\n[global]\nstage=\"5\"\n", false},
  };
  for (const auto& [name, bytes, kept] : files) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string save = dir.file(kSaveFile);
    // The second launch finds another such file, which must not replace the first one's copy.
    for (int launch = 1; launch <= 2; ++launch) {
      // The second launch adds one character, so its bytes match no earlier copy and need a copy
      // of their own, numbered 2.
      const std::string text = launch == 1 ? bytes : bytes + "2";
      write_file(save, text);
      TestGame t(in_dir(dir));
      EXPECT_FALSE(t.rt().ended());
      EXPECT_EQ(t.rt().pending_screen(), "intro");
      EXPECT_EQ(testing::file_text(save), text);  // start-up writes nothing over it
      const auto& said = t.rt().notices().said();
      // A single known key is enough to make the file a save: it loads with stage 5, nothing is
      // said and no copy appears beside it.
      if (!kept) {
        EXPECT_EQ(t.gs().stage, 5);
        EXPECT_TRUE(said.empty());
        EXPECT_EQ(names_beside(dir), std::vector<std::string>{kSaveFile});
        continue;
      }
      // Nothing of the unread file may leak into the record, not even the [global] section of the
      // foreign ini, whose name the game uses too.
      EXPECT_EQ(save_text(t.gs()), new_game);
      const std::string copy = save + ".unread-" + std::to_string(launch);
      EXPECT_EQ(testing::file_text(copy), text);
      ASSERT_EQ(said.size(), 1u);
      EXPECT_EQ(said[0], kept_line(save, copy, false));
    }
    if (kept) {
      // Checked again after the second launch: the first copy still holds the first bytes.
      EXPECT_EQ(testing::file_text(save + ".unread-1"), bytes);
    }
  }
}

// A launch that ends before the first save (a new game left on the intro screen) finds the same
// file again: it is kept once, and another file still gets a copy of its own.
TEST(StartUp, AnUnreadFileIsKeptOnceHoweverOftenItIsLaunched) {
  // The two texts have the same length and differ in one letter, so comparing sizes alone would
  // take one for the other.
  const std::string a = "[Desktop Entry]\nName=Editor\n", b = "[Desktop Entry]\nName=Editos\n";
  // Each launch's file, the copy it is kept as, and whether that copy stood already.
  const std::vector<std::tuple<std::string, int, bool>> launches = {
      {a, 1, false}, {a, 1, true}, {a, 1, true}, {b, 2, false}, {a, 1, true}, {b, 2, true}};
  TempDir dir;
  const std::string save = dir.file(kSaveFile);
  for (size_t i = 0; i < launches.size(); ++i) {
    // The sequence returns to a after b has been kept, so the search must look at all copies and
    // not just at the latest. Launch 5 finds copy 1 again although copy 2 exists.
    const auto& [text, n, already] = launches[i];
    SCOPED_TRACE("launch " + std::to_string(i + 1));
    write_file(save, text);
    TestGame t(in_dir(dir));
    EXPECT_FALSE(t.rt().ended());
    const std::string copy = save + ".unread-" + std::to_string(n);
    EXPECT_EQ(testing::file_text(copy), text);
    ASSERT_EQ(t.rt().notices().said().size(), 1u);
    EXPECT_EQ(t.rt().notices().said()[0], kept_line(save, copy, already));
  }
  const std::string s = kSaveFile;
  // Six launches leave two copies, one for each different content.
  EXPECT_EQ(names_beside(dir), (std::vector<std::string>{s, s + ".unread-1", s + ".unread-2"}));
}

// Only a regular file beside the save that reads and holds exactly its bytes counts as its copy;
// beside anything else the first unused name takes a new one, as it does beside no copy at all.
TEST(StartUp, OnlyACopyOfTheSameBytesSparesANewOne) {
  // What stands at a copy's name before the launch: nothing, a readable file, a file whose read
  // fails, or a named pipe, which is no regular file.
  enum class Stands { nothing, copy, unreadable_copy, pipe };
  const std::string t = "[Desktop Entry]\nName=Editor\n", other = "[Desktop Entry]\nName=Editos\n";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<Stands, std::string>> beside;  // at .unread-1, -2, ...
    // The number of the copy that must hold the save's bytes after the launch.
    int kept;
    // Whether that copy stood there before, which decides the wording of the notice and whether a
    // new file is expected.
    bool already;
  };
  const std::vector<Case> cases = {
      {"the same bytes", t, {{Stands::copy, t}}, 1, true},
      {"the same bytes past a gap and another copy", t,
       {{Stands::nothing, ""}, {Stands::copy, other}, {Stands::copy, t}}, 3, true},
      {"other bytes past a gap", t, {{Stands::nothing, ""}, {Stands::copy, other}}, 1, false},
      {"other bytes of the same size", t, {{Stands::copy, other}}, 2, false},
      {"the same bytes and more", t, {{Stands::copy, t + "\n"}}, 2, false},
      {"the same bytes, unreadable", t, {{Stands::unreadable_copy, t}}, 2, false},
      {"an empty save beside an empty copy that cannot be read", "", {{Stands::unreadable_copy, ""}}, 2, false},
      {"an empty save beside a pipe", "", {{Stands::pipe, ""}}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string save = dir.file(kSaveFile);
    write_file(save, c.text);
    std::vector<std::string> names = {kSaveFile};
    std::string unreadable;
    for (size_t i = 0; i < c.beside.size(); ++i) {
      // The position in the list gives the number: entry 0 stands at .unread-1.
      const std::string name = std::string(kSaveFile) + ".unread-" + std::to_string(i + 1);
      const auto& [stands, bytes] = c.beside[i];
      // Leaves the name free, which makes a gap. An equal copy behind the gap is still found; if
      // there is none, the gap is the first name to be used.
      if (stands == Stands::nothing) continue;
      if (stands == Stands::unreadable_copy) unreadable = name;
      if (stands == Stands::pipe)
        ASSERT_EQ(::mkfifo(dir.file(name).c_str(), 0600), 0);
      else
        write_file(dir.file(name), bytes);
      names.push_back(name);
    }
    const std::string copy_name = std::string(kSaveFile) + ".unread-" + std::to_string(c.kept);
    const std::string copy = dir.file(copy_name);
    // Only a newly kept copy adds a name, so the listing below also catches a needless second
    // copy.
    if (!c.already) names.push_back(copy_name);
    std::sort(names.begin(), names.end());
    TestGameOptions o = in_dir(dir);
    // The file system is made by a factory because it must be in place while the game is built,
    // when the save is read.
    o.make_files = [unreadable] { return std::make_unique<FailingFiles>(unreadable, true); };
    TestGame game(o);
    EXPECT_FALSE(game.rt().ended());
    ASSERT_EQ(game.rt().notices().said().size(), 1u);
    EXPECT_EQ(game.rt().notices().said()[0], kept_line(save, copy, c.already));
    EXPECT_EQ(names_beside(dir), names);
    // The copy must equal the save even in the unreadable cases, where the new one goes to
    // .unread-2 and the old one is left as it was.
    EXPECT_EQ(testing::file_text(copy), c.text);
  }
}

// A save that stands there but fails to read, or that cannot be kept aside: no frame runs, so
// the autosave never replaces it with a new game.
TEST(StartUp, ASaveThatCannotBeReadOrKeptStopsTheGameBeforeItsFirstFrame) {
  // A real save with progress, so replacing it with a new game would lose stage 40.
  const std::string saved = edited_save(new_game_state(), {{"global", "stage", "40"}});
  // The first case has a good save whose read fails. The second reads its file without trouble,
  // finds no key of the game in it and then cannot write the copy.
  const std::vector<std::tuple<const char*, std::string, bool, std::string, std::string>> cases = {
      {"a read that fails", kSaveFile, true, saved, "cannot read the save "},
      {"a copy that cannot be kept", "", false, "[Desktop Entry]\n", "no copy of it could be kept beside it"},
  };
  for (const auto& [name, unreadable, copies, text, line] : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    write_file(dir.file(kSaveFile), text);
    TestGameOptions o = in_dir(dir);
    // The structured bindings are copied into the lambda under their own names, so the factory
    // does not depend on the loop's variables.
    o.make_files = [unreadable = unreadable, copies = copies] {
      return std::make_unique<FailingFiles>(unreadable, copies);
    };
    TestGame t(o);
    // The game has ended by the time construction returns, before anything asked for a frame.
    EXPECT_TRUE(t.rt().ended());
    ASSERT_EQ(t.rt().notices().said().size(), 1u);
    EXPECT_NE(t.rt().notices().said()[0].find(line), std::string::npos) << t.rt().notices().said()[0];
    // Asking for 300 frames must run none, so neither an autosave nor any other code that runs by
    // the frame gets to touch the file.
    t.run(300);
    EXPECT_EQ(t.rt().frame_count(), 0u);
    EXPECT_EQ(testing::file_text(dir.file(kSaveFile)), text);
    // Only the save itself remains: no copy, no temporary save and no leftover of the refused
    // write.
    EXPECT_EQ(names_beside(dir), std::vector<std::string>{kSaveFile});
  }
}

}  // namespace
}  // namespace fv
