#pragma once
// The way back to a boss that ran out of time. While the boss fight is halted the button
// "BOSS" stands shown; a tap on it clears the halt, so the wave under way ends as usual and
// the next one is the boss wave again, with a full timer.
#include "core/game.h"

namespace fv {

// Placed on the battle screen; pops in at 1.3 times its size and settles at its own.
class boss_retry_button : public GameEntity {
  FV_KIND(boss_retry_button)
 public:
  void create() override;
  void step() override;
  void draw() override;
};

// Where the button and the banners' backdrop stand.
void place_boss_show(ScreenDef& s);

}  // namespace fv
