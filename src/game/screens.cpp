#include "battle/battle_screen.h"
#include "frontend/rm_create_char.h"
#include "frontend/rm_main_menu.h"
#include "frontend/stand_in_screens.h"
#include "game/game.h"
#include "state/start_up.h"

namespace fv {

const char* first_screen_name() { return "boot"; }

void register_screens(Game& game) {
  Runtime& rt = game.rt;
  // The first screen holds only start-up, which fills the record and leaves for the intro.
  ScreenDef boot;
  boot.name = "boot";
  boot.background = Colour{20, 24, 32};
  boot.place<create_all>(0, 0);
  rt.add_screen(std::move(boot));

  // Stand-ins first: a real screen registered below under the same name replaces its stand-in.
  register_stand_in_screens(game);

  rt.add_screen(main_menu_screen());
  rt.add_screen(create_char_screen());
  rt.add_screen(battle_screen());
}

}  // namespace fv
