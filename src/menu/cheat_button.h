#pragma once
// The developer's bonus button on the battle screen: each press hands out a bundle of every
// currency, moves the run five stages on and readies the free racial chest. The heroes rebuild
// their base stats on the release over it (battle/heroes.cpp). Only with --developer; without
// it the button removes itself at once.
#include "core/game.h"

namespace fv {

class CHEAT_button : public GameEntity {
  FV_KIND(CHEAT_button)
 public:
  void create() override;
  void step() override;
};

// The bundle itself, applied to the record.
void cheat_bonus(GameState& gs);

}  // namespace fv
