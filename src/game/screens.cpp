#include "game/game.h"

namespace fv {

const char* first_screen_name() { return "boot"; }

void register_screens(Game& game) {
  Runtime& rt = game.rt;
  ScreenDef boot;
  boot.name = "boot";
  boot.background = Colour{20, 24, 32};
  rt.add_screen(std::move(boot));
}

}  // namespace fv
