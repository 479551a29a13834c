#pragma once
// The awarding pass and its banner. `achievement_controller` stands on the screens where tiers
// may be claimed (the battle, the party screen and every side screen); each frame it tests every
// tier of the trophy table, claims and pays those whose condition newly holds, and slides a
// "NEW TROPHY UNLOCKED" banner across the top of the screen for the last claim.
#include <optional>
#include <string>

#include "core/game.h"

namespace fv {

struct TrophyClaim {
  int row, tier;
};

// One pass over rows 1..35: claims every unclaimed tier whose condition holds, lowest first,
// setting its flag and the row's level and paying its reward. Later tests see earlier payments.
// Returns the last claim of the pass, if any.
std::optional<TrophyClaim> award_pass(GameState& g);

class achievement_controller : public GameEntity {
  FV_KIND(achievement_controller)
 public:
  static constexpr double kLine1 = 370, kLine2 = 770, kLine3 = 1170;  // start x of the lines

  void create() override;
  void step() override;
  void draw() override;

  // Banner state; `sprite` (the built-in) holds the art of the latest claim's row.
  double show_trophy = 0, counter = 0, image = 0, alpha = 0;
  double xx1orig = kLine1, xx2orig = kLine2, xx3orig = kLine3;
  double xx1 = kLine1, xx2 = kLine2, xx3 = kLine3;
  std::string text1, text2;

 private:
  void start_banner(const TrophyClaim& c);
};

// Puts the pass on a screen; once per screen.
void place_achievements(ScreenDef& s);

// The art of a row of the trophy table ("trophy_1" .. "trophy_35").
const std::string& trophy_art(int row);

}  // namespace fv
