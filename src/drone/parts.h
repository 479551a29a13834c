#pragma once
// The drone's parts: four slots (1 body, 2 thrusters, 3 CPU, 4 weapon) and five crafted
// families; slot 0 of the record holds a part that waits for the player's choice. The craft,
// the two choices, the collection's full sets, the eight drone bonus totals and the daily scrap
// allowance are rules over the record; `engineer_controller` applies them on the battle screen.
#include <array>
#include <string>

#include "state/game_state.h"

namespace fv {

inline constexpr int kDroneSlots = 4;
inline constexpr int kDroneFamilies = 5;
inline constexpr double kCraftPrice = 2;  // metal scraps

// The family whose art a part wears: 1 to 5 as they are; the starting family 0, and any value
// that names no family, wear family 1's.
int art_family(double id);
// A family 0..5 for the name tables; anything else reads as the starting family 0.
int name_family(double id);
// A rarity 1..6; anything else reads as 1.
int rarity_index(double r);

// The drone's pieces on the battle screen by family: body, thrusters, CPU and gun.
const std::string& drone_piece_art(int slot, double id);
// The icon of a part of a slot and family on the ENGINEER'S HUT tab.
const std::string& part_icon_art(int slot, double id);

// ---- Texts --------------------------------------------------------------------------------

struct SlotText {
  const char* kind;     // "DRONE BODY"
  const char* primary;  // "% ALL DMG"
};
inline constexpr std::array<SlotText, kDroneSlots + 1> kSlotTexts{{
    {"", ""},
    {"DRONE BODY", "% ALL DMG"},
    {"DRONE THRUSTERS", "% HIT POINTS"},
    {"DRONE CPU", "% BOSS GOLD"},
    {"DRONE WEAPON", "% NON BOSS GOLD"},
}};
// The secondary bonus of each family, 0 none.
inline constexpr std::array<const char*, kDroneFamilies + 1> kFamilyBonusTexts{
    "", "ALL GOLD", "PHYSICAL DAMAGE", "MAGIC DAMAGE", "CHEMICAL DAMAGE", "HIT POINTS"};
inline constexpr std::array<const char*, 7> kRarityNames{
    "", "COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "MYTHIC"};
struct SetText {
  const char* title;
  const char* per_set;
};
inline constexpr std::array<SetText, kDroneFamilies + 1> kSetTexts{{
    {"", ""},
    {"DRONE MK II SET", "% GOLD PER SET"},
    {"ASSAULT DRONE SET", "% PHYS DMG PER SET"},
    {"COBALT HAWK SET", "%  MAGIC DMG PER SET"},
    {"MASTER BLASTER SET", "%  CHEM.DMG PER SET"},
    {"BIG BERTHA SET", "%  HIT POINTS PER SET"},
}};

// Fills the name tables `drone_name_1_` .. `drone_name_4_` by family 0..5.
void fill_part_names(GameState& g);
// The name of the part of a slot and family.
const std::string& part_name(const GameState& g, int slot, double id);

// ---- Rules --------------------------------------------------------------------------------

// floor(max_stage / 75), at least 1.
double stage_level(double max_stage);

// A crafted part into slot 0 with its level and powers, counted in the collection.
void craft_part(GameState& g, int slot, int family, int rarity);
// The pending part of slot 0 replaces the part equipped in `slot`.
void keep_new(GameState& g, int slot);

// The five full-set counts and the eight drone bonus totals from the collection and the
// equipped parts.
void drone_totals(GameState& g);

// The daily allowance: a timer run out restarts a full period with nothing looted, and the cap
// is the base plus the merchant's extra.
void daily_scrap_reset(GameState& g, double base_cap);

}  // namespace fv
