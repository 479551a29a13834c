#pragma once
// The twenty pets: their names and bonus texts, how each one's bonus is worded, pet 20's egg
// interval, and the lines the pet screen writes for a pet in its detail panel and in an offer.
#include <array>
#include <string>

#include "state/game_state.h"

namespace fv {

inline constexpr int kPets = 20;

// How a pet's bonus reads, by its number alone: percent (1-14, 17, 18), flat (15, 16), hidden
// (19) or the egg interval (20).
enum class PetBonusKind { percent, flat, hidden, egg };
PetBonusKind pet_bonus_kind(int pet);

// True for a whole pet number 1..20; anything else names no pet.
bool is_pet_number(double v);

// The table the pet screen's controller builds at its creation; index 0 is unused, lines 1 and
// 2 of each pet. Pets 19 and 20 have no texts: the screens write fixed ones for them.
struct PetTable {
  std::array<std::string, kPets + 1> pet_name_, pet_race_;
  std::array<std::array<std::string, 3>, kPets + 1> pet_desc_line_long_, pet_desc_line_short_;
};
PetTable build_pet_table();

// The animated picture of a pet, shared by every figure that shows it.
std::string pet_picture(int pet);

// Pet 20's egg interval in seconds: a day less level x power minutes, never under 2 hours.
double egg_interval(const GameState& gs);
// Sets `egg_timer_max_base` and `egg_timer_max` to it.
void apply_egg_interval(GameState& gs);

// The two bonus lines of the detail panel for pet `pet` (totals are level x power, without the
// skill multiplier).
std::array<std::string, 2> pet_detail_lines(const PetTable& t, const GameState& gs, int pet);
// The name line and the two bonus lines of a shop offer of `levels` levels of pet `pet`.
std::array<std::string, 3> pet_offer_lines(const PetTable& t, const GameState& gs, int pet,
                                           double levels);

}  // namespace fv
