#pragma once
// The 35 rows of the trophy table: fifteen trophies of five tiers (rows 1..15) and twenty
// one-tier medals (rows 16..35). Each tier holds when its row's measured value reaches its
// threshold; it pays its reward once and announces itself on the award banner. The trophy
// room's names and description lines live here too.
#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace fv {

inline constexpr int kTrophyRows = 35;
inline constexpr int kTrophyCount = 15;  // rows 1..15 are trophies, the rest medals

// What a row measures, worked out from the state at the moment of the test.
using TrophyMeasure = double (*)(const GameState&);

struct TrophyTier {
  double threshold;
  double GameState::*reward;  // null: nothing paid (a medal whose bonus lasts)
  double amount;
  std::string banner_name;    // the banner's second line
  std::string banner_reward;  // the banner's third line
};

struct TrophyRow {
  std::string name;
  TrophyMeasure measure;
  std::vector<TrophyTier> tiers;  // tier t at index t - 1
};

// Rows 1..35 at their own index; entry 0 is empty.
const std::array<TrophyRow, kTrophyRows + 1>& trophy_table();

// Tiers a row can hold: 5 for a trophy, 1 for a medal.
inline int trophy_tiers(int row) { return row <= kTrophyCount ? 5 : 1; }

// The room's texts: the name of every row (entry 0 empty) and its three description lines for
// every level it can hold.
struct TrophyTexts {
  std::array<std::string, kTrophyRows + 1> name;
  // [row][level][line 0..2]; levels 0..5 for trophies, 0..1 for medals.
  std::array<std::array<std::array<std::string, 3>, 6>, kTrophyRows + 1> desc;
};
const TrophyTexts& trophy_texts();

// The tier word the room writes before a trophy's name ("GOLDEN" for tier 3); empty for
// level 0.
const char* room_tier_word(int level);

}  // namespace fv
