#pragma once
// The ARTIFACTS tab (tab 4 of the bottom menu) on the battle screen: its controller builds the
// artifact tables and runs `artifacts` at its creation and once more 3 frames later.
#include "game/game.h"

namespace fv {

class arti_controller : public GameEntity {
  FV_KIND(arti_controller)
 public:
  void create() override;
  void on_alarm(int index) override;

  // `artifacts` on behalf of this controller.
  void recompute();

  // The reveal's animation.
  double bigartiscale = 1, bigartitaustascale = 1, counter1 = 0, counter2 = 0, bigartiangle = 0,
         alpha = 0;
  // Each slot's level counted up to 5, filled by every run of `artifacts`.
  Reals<20> arti_suffix_level_{};
};

}  // namespace fv
