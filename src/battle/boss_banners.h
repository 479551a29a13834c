#pragma once
// The two banners that cross the screen when a boss wave begins: "Mini Boss" or "Big Boss" from
// the right and "Battle" from the left beneath it. The battle controller creates them; they
// remove themselves once the boss fight is over.
#include "game/game.h"

namespace fv {

class boss_text : public GameEntity {
  FV_KIND(boss_text)
 public:
  void step() override;
  void draw() override;
  double counter = 0;
};

class boss_text2 : public GameEntity {
  FV_KIND(boss_text2)
 public:
  void step() override;
  void draw() override;
  double counter = 0;
};

}  // namespace fv
