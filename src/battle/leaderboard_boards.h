#pragma once
// The four leaderboards the game posts to. Fixed here, never taken from saved data.
namespace fv::boards {

inline constexpr const char* best_stage = "fogrim_best_stage";
inline constexpr const char* artifact_levels = "fogrim_artifact_levels";
inline constexpr const char* factory_prestige = "fogrim_factory_prestige";
inline constexpr const char* pet_levels = "fogrim_pet_levels";

}  // namespace fv::boards
