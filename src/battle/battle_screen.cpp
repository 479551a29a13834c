#include "battle/battle_screen.h"

#include "battle/boss_retry.h"
#include "battle/coins.h"
#include "battle/crates.h"
#include "battle/effects.h"
#include "battle/enemy.h"
#include "battle/heroes.h"
#include "battle/rm_main.h"
#include "battle/top_bar.h"

namespace fv {

std::array<BackgroundLayer, 5> battle_layers() {
  return {{
      {"bg_sky", true, 0, 0},
      {"bg_hills_far", true, 0, 150},
      {"bg_hills_near", true, 0, 190},
      {"bg_trees", true, 0, 220},
      {"bg_ground", true, 0, 300},
  }};
}

void place_party(ScreenDef& s) {
  s.place<ukko>(100, 400);
  s.place<helper1>(70, 370);
  s.place<helper2>(45, 430);
  // Each weapon rests at its hero's x, kWeaponRise above the hero's feet.
  s.place<ase>(100, 360);
  s.place<ase_helper1>(70, 330);
  s.place<ase_helper2>(45, 390);
}

ScreenDef battle_screen_base() {
  ScreenDef s;
  s.name = "main";
  s.background = Colour{70, 110, 170};
  s.layers = battle_layers();
  return s;
}

void place_battle_field(ScreenDef& s) {
  s.place<enemy>(600, 400);
  // The top bar: gold and shards on the left, the stage and its wave pips in the middle, caps
  // and the speed on the right.
  s.place<money_icon>(4, 2);
  s.place<dust_icon>(4, 20);
  s.place<caps_icon>(290, 2);
  s.place<speed_icon>(288, 17);
  s.place<waves>(180, 32);
  s.place<rm_main>(0, 0);
  s.place<env_controller>(0, 0);
  // The boss fights' backdrop and the retry button, after the controller that raises the flags.
  place_boss_show(s);
}

}  // namespace fv
