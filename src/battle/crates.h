#pragma once
// Crates and barrels that roll in from the right while the party walks: on the battle screen
// some are golden crates (gold coins) or caps barrels (caps coins); on the title screen they are
// decoration. A tap breaks one; with the merchant's auto-break a marker locks on and it breaks
// by itself. Every break counts in `barrel_breaks`, every golden crate in `golden_crates_broke`.
#include "core/game.h"

namespace fv {

// ---- The rules, pure ----------------------------------------------------------------------------

enum class CrateKind { plain, golden, caps };

// The kind by the roll g (1..100), the super skill's caps-barrel points s and the artifacts'
// golden-crate points a: caps when g <= 2 + s, golden when 3 + s <= g <= 16 + a.
CrateKind crate_kind(double g, double s, double a);

// Extra caps coins of a caps barrel by the extra chance T (percent) and the roll (1..100): one
// sure coin per whole 100, one more when the roll is within the rest.
double crate_extra_caps(double T, double roll);

// Caps coins a broken caps barrel throws; never more than a screenful.
int crate_caps_coins(double normalcaps, double extracaps, double trophy_extra);

// ---- The entities -------------------------------------------------------------------------------

// The spawner, one per screen that shows crates.
class env_controller : public GameEntity {
  FV_KIND(env_controller)
 public:
  void step() override;
  double envcounter = 0;
};

class env_crate : public GameEntity {
  FV_KIND(env_crate)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double type = 1, xxx = 0;
  double goldencratenoppa = 0, goldencrate = 0, caps = 0;
  double normalcaps = 0, extracapnoppa = 0, extracaps = 0;
  double aim_counter = 0, aim_ready = 0, alpha = 0, scale2 = 4;
  double scale = 2;

 private:
  bool on_battle() const;
  void smash();
  bool broken_ = false;
};

}  // namespace fv
