#pragma once
// The drone's parts: four slots (1 body, 2 thrusters, 3 CPU, 4 weapon) and five crafted
// families; slot 0 of the record holds a part that waits for the player's choice.
#include <string>

namespace fv {

inline constexpr int kDroneSlots = 4;
inline constexpr int kDroneFamilies = 5;

// The family whose art a part wears: 1 to 5 as they are; the starting family 0, and any value
// that names no family, wear family 1's.
int art_family(double id);

// The drone's pieces on the battle screen by family: body, thrusters, CPU and gun.
const std::string& drone_piece_art(int slot, double id);

}  // namespace fv
