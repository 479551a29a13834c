/*
 * Turns a pet's number, level and power into the words and times shown to the player. Constant
 * rows are copied once into a PetTable, which the line builders then read together with the levels
 * and powers in the game state. The bonus kind, chosen by number alone, decides which wording a
 * pet gets, in the detail panel as in a shop offer. The functions keep no state of their own; only
 * apply_egg_interval writes to the game state.
 */
#include "village/pet_table.h"

#include <cmath>

#include "display/plain_text.h"

namespace fv {

namespace {

// A null `bonus` marks a pet without bonus texts. The short texts split the wording over an
// offer's two lines, as "GOLDEN CRATE" and "GOLD", with an empty second one where the first is
// enough.
struct Row {
  const char* name;
  const char* race;
  const char* bonus;   // the long line 1 reads bonus + " PER LVL (PASSIVE BONUS)"
  const char* short1;
  const char* short2;
};

// Index 0 unused. Pets 19 and 20 keep their name and species only.
constexpr Row kRows[kPets + 1] = {
    {"", "", "", "", ""},
    {"CHARLIE", "SNAIL", "BOSS GOLD", "BOSS GOLD", ""},
    {"BUDDY", "SNAIL", "BOSS GOLD", "BOSS GOLD", ""},
    {"MAX", "SNAKE", "MELEE DMG", "MELEE DMG", ""},
    {"ARCHIE", "SNAKE", "MELEE DMG", "MELEE DMG", ""},
    {"OSCAR", "GUINEA PIG", "RANGED DMG", "RANGED DMG", ""},
    {"TOBY", "GUINEA PIG", "RANGED DMG", "RANGED DMG", ""},
    {"OLLIE", "SLIME", "HIT POINTS", "HIT POINTS", ""},
    {"BAILEY", "SLIME", "HIT POINTS", "HIT POINTS", ""},
    {"FRANKIE", "CHUNKALUNK", "FOGRIM FACTORY PRODUCTION", "FOGRIM FACTORY", "PRODUCTION"},
    {"JACK", "CHUNKALUNK", "FOGRIM FACTORY PRODUCTION", "FOGRIM FACTORY", "PRODUCTION"},
    {"BELLA", "SNAIL", "GOLDEN CRATE GOLD", "GOLDEN CRATE", "GOLD"},
    {"RUBY", "SNAIL", "GOLDEN CRATE GOLD", "GOLDEN CRATE", "GOLD"},
    {"MOLLY", "SNAKE", "FOGRIM SHARDS", "FOGRIM SHARDS", ""},
    {"LUCY", "SNAKE", "FOGRIM SHARDS", "FOGRIM SHARDS", ""},
    {"COCO", "GUINEA PIG", "MAX FOGRIM", "MAX FOGRIM", ""},
    {"ROSIE", "GUINEA PIG", "MAX FOGRIM", "MAX FOGRIM", ""},
    {"DAISY", "SLIME", "NON BOSS GOLD", "NON BOSS", "GOLD"},
    {"LOLA", "SLIME", "NON BOSS GOLD", "NON BOSS", "GOLD"},
    {"TILLY", "CHUNKALUNK", nullptr, nullptr, nullptr},
    {"BONNIE", "CHUNKALUNK", nullptr, nullptr, nullptr},
};

// Fixed wording, while egg_interval takes its minutes per level from `pet_power_per_lvl_[20]`; a
// change to that power has to be repeated here.
constexpr const char* kEggLine = "GENERATE CHUNKALUNK EGG EVERY 24H -20MIN/LVL";
// Both in seconds: 24 hours and 2 hours.
constexpr double kDay = 86400, kEggFloor = 7200;

}  // namespace

PetBonusKind pet_bonus_kind(int pet) {
  if (pet == 15 || pet == 16) return PetBonusKind::flat;
  if (pet == 19) return PetBonusKind::hidden;
  if (pet == 20) return PetBonusKind::egg;
  return PetBonusKind::percent;
}

// Rejects 0, 2.5, 21, NaN and infinities, so a value that passes can be cast to int and used as a
// table index.
bool is_pet_number(double v) { return std::isfinite(v) && v == std::floor(v) && v >= 1 && v <= kPets; }

PetTable build_pet_table() {
  PetTable t;
  for (int n = 1; n <= kPets; ++n) {
    const Row& r = kRows[n];
    t.pet_name_[n] = r.name;
    t.pet_race_[n] = r.race;
    // Must come before the std::string below, which may not be built from a null pointer; the
    // skipped pets keep empty lines.
    if (!r.bonus) continue;
    t.pet_desc_line_long_[n][1] = std::string(r.bonus) + " PER LVL (PASSIVE BONUS)";
    t.pet_desc_line_long_[n][2] = "TOTAL BONUS AT LVL";
    t.pet_desc_line_short_[n][1] = r.short1;
    t.pet_desc_line_short_[n][2] = r.short2;
  }
  return t;
}

std::string pet_picture(int pet) { return "pet_sprite_" + std::to_string(pet); }

double egg_interval(const GameState& gs) {
  // Power is in minutes, hence the 60. With a power of 20, level 6 gives 86400 - 7200 = 79200
  // seconds, or 22 hours, and the floor of 7200 is reached at level 66.
  const double base = kDay - gs.pet_level_[20] * gs.pet_power_per_lvl_[20] * 60;
  return base < kEggFloor ? kEggFloor : base;
}

// Leaves `egg_timer_cur` alone, so a new interval takes effect when the countdown is next set from
// `egg_timer_max`.
void apply_egg_interval(GameState& gs) { gs.egg_timer_max = gs.egg_timer_max_base = egg_interval(gs); }

// `pet` indexes the arrays unchecked, so it must already be a valid pet number.
std::array<std::string, 2> pet_detail_lines(const PetTable& t, const GameState& gs, int pet) {
  const double level = gs.pet_level_[pet], power = gs.pet_power_per_lvl_[pet];
  const auto& line = t.pet_desc_line_long_[pet];
  switch (pet_bonus_kind(pet)) {
    case PetBonusKind::percent:
      // With a power of 2 at level 5 the first line opens with 2% and the second with 10%.
      return {plain_text(power) + "% " + line[1], plain_text(power * level) + "% " + line[2]};
    case PetBonusKind::flat:
      return {"+" + plain_text(power) + " " + line[1], "+" + plain_text(power * level) + " " + line[2]};
    case PetBonusKind::hidden: return {"???", "???"};
    case PetBonusKind::egg: break;
  }
  // Shows the full interval, not the time left on the running countdown.
  return {kEggLine, level > 0 ? "TIMER " + format_hms(gs.egg_timer_max) : "TIMER LOCKED"};
}

std::array<std::string, 3> pet_offer_lines(const PetTable& t, const GameState& gs, int pet,
                                           double levels) {
  const std::string name = t.pet_name_[pet] + " LVL " + plain_text(levels);
  // Counts the levels on offer, not those already owned: 3 levels at a power of 20 read as 60.
  const std::string total = plain_text(gs.pet_power_per_lvl_[pet] * levels);
  const auto& line = t.pet_desc_line_short_[pet];
  switch (pet_bonus_kind(pet)) {
    case PetBonusKind::percent: return {name, "+" + total + "% " + line[1], line[2]};
    case PetBonusKind::flat: return {name, "+" + total + " " + line[1], line[2]};
    case PetBonusKind::hidden: return {name, "???", "???"};
    case PetBonusKind::egg: break;
  }
  return {name, "-" + total + " MIN EGG TIMER", ""};
}

}  // namespace fv
