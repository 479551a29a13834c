// Every saved key loads into the range its meaning allows, whatever a hand, a half-written file
// or a later version of the game left under it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "save_fixtures.h"
#include "state/start_up.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::edited_save;
using testing::KeyText;
using testing::TestGame;

GameState new_game_state() {
  TestGame t;
  return t.gs();
}

GameState load(const std::string& text) {
  FileSystem fs;
  IniFile ini(fs);
  ini.parse(text);
  // As start-up reads it: after the constants that defaults name.
  GameState g;
  set_list_a(g);
  set_list_b(g);
  Random random(7);
  LoadEnv env{1.8e9, &random};
  read_save(g, ini, env);
  copy_loaded_bases(g);
  return g;
}

std::string where(const SaveKey& k) { return k.section + "/" + k.key; }

TEST(SaveRanges, EveryRowHoldsTheNewGameAndItsDefault) {
  const GameState fresh = new_game_state();
  for (const SaveKey& k : save_keys()) {
    const Range r = k.range();
    EXPECT_LE(r.lo, r.hi) << where(k);
    EXPECT_TRUE(k.in_range(k.get(fresh))) << where(k) << " = " << k.get(fresh);
    if (!k.row->compute) {
      EXPECT_TRUE(k.in_range(k.row->value)) << where(k);
    }
  }
}

// The game's own text of a save with one key's value replaced.
std::string with_value(const std::string& text, const SaveKey& k, const std::string& value) {
  const size_t section = text.find("[" + k.section + "]\n");
  const size_t line = text.find("\n" + k.key + "=\"", section) + 1;
  const size_t from = line + k.key.size() + 2, to = text.find('"', from);
  return text.substr(0, from) + value + text.substr(to);
}

// (a) Each key alone in an otherwise new save, under each kind of damage: what loads lies in
// the key's range, and so does what the game writes back and loads again.
// A quarter of the keys a test, so that the tests run side by side.
constexpr int kParts = 4;
class EveryKey : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(EveryKey, LoadsIntoItsRangeAndIsWrittenBackSo) {
  const auto& [value, part] = GetParam();
  const std::string base = save_text(new_game_state());
  const auto& keys = save_keys();
  for (size_t i = static_cast<size_t>(part); i < keys.size(); i += kParts) {
    const SaveKey& k = keys[i];
    if (!k.row->read) continue;
    const std::string text = with_value(base, k, value);
    if (text == base) continue;  // the new game's own value
    const GameState once = load(text);
    ASSERT_TRUE(k.in_range(k.get(once))) << where(k) << " loads " << k.get(once);
    for (const SaveKey& other : save_keys()) {
      if (other.row->read) {
        ASSERT_TRUE(other.in_range(other.get(once))) << where(k) << ": " << where(other);
      }
    }
    // What the game writes back is the value it loaded.
    const std::string back = save_text(once);
    const size_t at = back.find("\"", back.find("\n" + k.key + "=\"", back.find("[" + k.section + "]\n")));
    double written;
    ASSERT_TRUE(text_to_real(back.substr(at + 1, back.find('"', at + 1) - at - 1), written)) << where(k);
    ASSERT_EQ(written, k.get(once)) << where(k);
  }
}

INSTANTIATE_TEST_SUITE_P(Damage, EveryKey,
                         ::testing::Combine(::testing::Values("-1", "0.5", "-1e308", "1e308", "nan", "word"),
                                            ::testing::Range(0, kParts)),
                         [](const auto& info) { return "v" + std::to_string(info.index); });

// The damage found by hand, each with what the game now loads.
TEST(SaveRanges, HandEditedValuesLoadAsThePlayCouldHaveLeftThem) {
  const GameState base = new_game_state();
  struct Case {
    const char* name;
    std::vector<KeyText> changes;
    double GameState::*field;
    double expect;
  };
  // The price after the six purchases that reach level 2, step 3.
  const double level2_step3 = 100.0 * 16 * 8 * 10 * 8 * 24 * 8;
  const std::vector<Case> cases = {
      {"a paying blacksmith", {{"smith", "costupg", "-100"}, {"smith", "level", "2"}, {"smith", "rank", "3"}},
       &GameState::upgrade_cost_4, level2_step3},
      {"a free blacksmith", {{"smith", "costupg", "0"}}, &GameState::upgrade_cost_4, 100},
      {"a blacksmith price beyond the first", {{"smith", "costupg", "5000"}}, &GameState::upgrade_cost_4, 5000},
      {"negative loyalty", {{"loyalty", "gold", "-20"}}, &GameState::loyalty_gold, 0},
      {"negative super skill points spent", {{"SSP", "spent", "-1000"}}, &GameState::SSP_spent, 0},
      {"negative fogrim reserved", {{"fogrim", "reserved", "-1"}}, &GameState::fogrim_reserved, 0},
      {"fogrim reserved past four apps", {{"fogrim", "reserved", "1e9"}}, &GameState::fogrim_reserved, 800},
      {"a fractional chest stock", {{"chests", "1", "0.5"}}, &GameState::chests_1, 0},
      {"negative caps", {{"global", "caps", "-50"}}, &GameState::caps, 0},
      {"negative rune tokens", {{"rune", "tokens", "-3"}}, &GameState::rune_tokens, 0},
      {"negative play time", {{"play", "time", "-100"}}, &GameState::playtime, 0},
      {"a fraction of an attack", {{"physattacks", "maed", "0.12"}}, &GameState::phys_attacks_made, 0},
      {"a negative last win", {{"CASINO", "lastwin", "-7.5"}}, &GameState::last_win, 0},
      {"a huge fishing experience", {{"FISH", "xpcur", "-1e300"}}, &GameState::fish_xp_cur, 0},
      {"a shop that never waits", {{"PET", "shoptimermax", "0"}}, &GameState::pet_shop_timer_max, 86400},
      {"a daily reward years away", {{"dailytimer", "cur", "1e300"}}, &GameState::daily_timer_cur, 86400},
      {"a fountain years away", {{"captimer", "cur", "1e300"}}, &GameState::capfountain_timer_cur, 43200},
      {"a free chest years away", {{"chest1", "timer", "1e300"}}, &GameState::chest_1_timer_cur, 28800},
      {"an egg years away", {{"PET", "eggtimercur", "1e300"}}, &GameState::egg_timer_cur, 86400},
      {"a huge hero level", {{"ukko", "power", "1e300"}}, &GameState::ukko_power, 1e12},
      {"a huge blacksmith level", {{"smith", "level", "1e300"}}, &GameState::smith_level, 1e12},
      {"huge vouchers", {{"SHELTER", "petvouchers", "1e300"}}, &GameState::pet_vouchers, 1e12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(load(edited_save(base, c.changes)).*c.field, c.expect);
  }
}

// Time away takes countdowns below 0 and a save may be made then: each loads and saves back as it
// stood, down to a floor no clock reaches. Past it, or not a number, it is damage.
TEST(SaveRanges, CountdownsBelowZeroLoadAsTheyWereSaved) {
  const GameState base = new_game_state();
  struct Case {
    const char *section, *key;
    double GameState::*field;
    double fallback;
  };
  const Case cases[] = {
      {"VIP", "TIMER", &GameState::vip_timer, 0},
      {"captimer", "cur", &GameState::capfountain_timer_cur, 0},
      {"PET", "eggtimercur", &GameState::egg_timer_cur, 86400},
      {"PET", "shoptimercur", &GameState::pet_shop_timer_cur, 86400},
      {"SHELTER", "fishcur", &GameState::shelter_timer_fish_cur, 0},
      {"SHELTER", "casinocur", &GameState::shelter_timer_casino_cur, 0},
      {"SHELTER", "petcur", &GameState::shelter_timer_pet_cur, 0},
      {"timer", "dailyscraps", &GameState::timer_daily_scraps_cur, 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    for (const std::string v : {"-4260.63", "-5.25", "-1e+12"}) {
      const GameState once = load(edited_save(base, {{c.section, c.key, v}}));
      EXPECT_EQ(once.*c.field, std::stod(v)) << v;
      const std::string back = save_text(once);
      const size_t section = back.find(std::string("[") + c.section + "]\n");
      EXPECT_NE(back.find(std::string("\n") + c.key + "=\"" + v + "\"\n", section), std::string::npos) << v;
    }
    for (const char* v : {"nan", "inf", "-inf", "-1e13", "-1e308"}) {
      EXPECT_EQ(load(edited_save(base, {{c.section, c.key, v}})).*c.field, c.fallback) << v;
    }
  }
  // The free chest stops at 0 on every step, so one saved below 0 is ready at 0.
  EXPECT_EQ(load(edited_save(base, {{"chest1", "timer", "-4260.63"}})).chest_1_timer_cur, 0);
}

TEST(SaveRanges, ArraysAndNodesLoadIntoTheirRanges) {
  const GameState base = new_game_state();
  const GameState g = load(edited_save(base, {{"skilltree", "lvl218", "1.7e308"},
                                              {"skilltree", "lvl5", "3"},
                                              {"drone_lvl", "2", "1e308"},
                                              {"drone_power1", "1", "-5"},
                                              {"drone_power2", "1", "1e308"},
                                              {"dronecollected", "23", "-5"},
                                              {"arti", "id3", "1"},
                                              {"arti", "id4", "2"},
                                              {"arti", "kerroin3", "-100"},
                                              {"arti", "kerroin4", "7"}}));
  EXPECT_EQ(g.skill_level_tree_[218], 5e6);  // as many levels as the highest classes pay for
  EXPECT_EQ(g.skill_level_tree_[5], 1);
  EXPECT_EQ(g.drone_level_[2], 25);
  EXPECT_EQ(g.drone_power_1_[1], 0);
  EXPECT_EQ(g.drone_power_2_[1], 625);
  EXPECT_EQ(g.drone_collected_[2][3], 0);
  EXPECT_EQ(g.artikerroin_[3], 0.9);
  EXPECT_EQ(g.artikerroin_[4], 1.1);
}

TEST(SaveRanges, ARefusedValueTakesItsDefaultInRange) {
  // Pet 20 at level 100 would leave a day less 2000 minutes; the interval stops at two hours.
  const GameState g = load(edited_save(new_game_state(), {{"PET", "l20", "100"}, {"PET", "eggtimermaxbase", "-5"},
                                                          {"PET", "eggtimermax", "word"}, {"PET", "eggtimercur", "nan"}}));
  EXPECT_EQ(g.egg_timer_max_base, 7200);
  EXPECT_EQ(g.egg_timer_max, 7200);
  EXPECT_EQ(g.egg_timer_cur, 7200);
}

// A missing or unreadable key takes its default held in range, as a refused one does. Pet 20 from
// level 67 on would leave the egg interval below its two hours; the timers read from it follow.
TEST(SaveRanges, AMissingOrUnreadableKeyTakesItsDefaultInRange) {
  const GameState base = new_game_state();
  const std::pair<std::string, std::string> interval{"PET", "eggtimermaxbase"};
  const std::vector<std::pair<std::string, std::string>> chain{{"PET", "eggtimermax"}, {"PET", "eggtimercur"}};
  const std::pair<const char*, double> cases[] = {
      {"0", 86400}, {"65", 8400}, {"66", 7200}, {"67", 7200}, {"100", 7200}};
  for (const auto& [level, held] : cases) {
    for (const char* value : {"missing", "x", "100"}) {  // "100" lies below the range
      SCOPED_TRACE(std::string("l20 = ") + level + ", " + value);
      std::vector<KeyText> changes{{"PET", "l20", level}};
      auto removed = chain;
      if (value == std::string("missing")) removed.push_back(interval);
      else changes.push_back({"PET", "eggtimermaxbase", value});
      const GameState g = load(edited_save(base, changes, removed));
      EXPECT_EQ(g.egg_timer_max_base, held);
      EXPECT_EQ(g.egg_timer_max, held);
      EXPECT_EQ(g.egg_timer_cur, held);
    }
  }

  // Each computed default, its key missing from a save whose other fields are far from a new game's.
  const GameState varied = testing::distinct_state();
  for (const SaveKey& k : save_keys()) {
    if (!k.row->compute) continue;
    const GameState g = load(edited_save(varied, {}, {{k.section, k.key}}));
    EXPECT_TRUE(k.in_range(k.get(g))) << where(k) << " = " << k.get(g);
  }
}

// Only unlocking opens a slot, so a filled slot was open: a damaged or low open count is raised
// to the highest filled slot and no artifact is lost with the next save.
TEST(SaveRanges, TheOpenSlotCountCoversEveryFilledSlot) {
  GameState twelve = new_game_state();
  for (int n = 1; n <= 12; ++n) {
    twelve.arti_id_[n] = n <= 10 ? n : 1000 + n - 10;
    twelve.arti_rarity_[n] = twelve.arti_prefix_[n] = twelve.arti_suffix_[n] = 1;
    twelve.arti_level_[n] = n;
  }
  twelve.arti_owned = 12;
  twelve.arti_slots_open = 15;
  const std::pair<std::string, std::string> open_key{"artislots", "open"};
  struct Case {
    const char* name;
    std::string text;
    double open;
  };
  const Case cases[] = {
      {"not a number", edited_save(twelve, {{"artislots", "open", "nan"}}), 12},
      {"missing", edited_save(twelve, {}, {open_key}), 12},
      {"below the highest filled", edited_save(twelve, {{"artislots", "open", "4"}}), 12},
      {"a count that covers them", save_text(twelve), 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState loaded = load(c.text);
    const GameState again = load(save_text(loaded));
    for (const GameState* g : {&loaded, &again}) {
      EXPECT_EQ(g->arti_slots_open, c.open);
      EXPECT_EQ(g->arti_owned, 12);
      for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(g->arti_id_[n], twelve.arti_id_[n]) << n;
        EXPECT_EQ(g->arti_level_[n], twelve.arti_level_[n]) << n;
      }
    }
  }

  // One artifact beyond a gap of empty slots opens the slots up to it and keeps the gap empty.
  GameState gap = new_game_state();
  gap.arti_id_[9] = 2003;
  gap.arti_rarity_[9] = gap.arti_prefix_[9] = gap.arti_suffix_[9] = gap.arti_level_[9] = 1;
  const GameState g = load(edited_save(gap, {{"artislots", "open", "4"}}));
  EXPECT_EQ(g.arti_slots_open, 9);
  EXPECT_EQ(g.arti_owned, 1);
  EXPECT_EQ(g.arti_id_[9], 2003);
  EXPECT_EQ(g.arti_id_[5], -1);
}

}  // namespace
}  // namespace fv
