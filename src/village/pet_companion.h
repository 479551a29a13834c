#pragma once
// The active pet on the battle screen, `pet`: it stands beside the heroes in their layer, wears
// the active pet's picture, walks on the spot while the party walks and stops while it fights.
#include "core/game.h"

namespace fv {

class pet : public GameEntity {
  FV_KIND(pet)
 public:
  void create() override;
  void step() override;
  void draw() override;
  double size = 1;
};

// Places `pet`; after `ukko`, whose depth it takes at its creation.
void place_pet(ScreenDef& s);

}  // namespace fv
