#pragma once
// One foe of the battle screen. It takes its family from the area and its numbers from the
// stat model, walks in towards the party, and settles its own kill in its drawing step, so the
// battle controller counts it in its next update. The boss timer halts a boss fight here.
// The enemy's own attack, its loot and its effects come with the enemy rework.
#include "battle/stat_model.h"
#include "battle/unit_texts.h"
#include "game/game.h"

namespace fv {

class enemy : public GameEntity, public UnitStats, public UnitTexts {
  FV_KIND(enemy)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double scale = 3;
  double hp_now = 0;
  double atkcounter = 0;

 private:
  void settle_kill();
};

}  // namespace fv
