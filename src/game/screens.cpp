#include "drone/super_skills.h"
#include "frontend/help.h"
#include "frontend/intro.h"
#include "frontend/rm_create_char.h"
#include "frontend/rm_main_menu.h"
#include "game/game.h"
#include "game/main_screen.h"
#include "state/start_up.h"
#include "village/casino.h"
#include "village/events_screen.h"
#include "village/fish_pond.h"

namespace fv {

const char* first_screen_name() { return "boot"; }

namespace {

// Every side screen is registered here, so what all of them carry is placed in one spot.
void add_side_screen(Runtime& rt, ScreenDef s) { rt.add_screen(std::move(s)); }

}  // namespace

void register_screens(Game& game) {
  Runtime& rt = game.rt;
  // The first screen holds only start-up, which fills the record and leaves for the intro.
  ScreenDef boot;
  boot.name = "boot";
  boot.background = Colour{20, 24, 32};
  boot.place<create_all>(0, 0);
  rt.add_screen(std::move(boot));

  rt.add_screen(intro_screen());
  rt.add_screen(main_menu_screen());
  rt.add_screen(create_char_screen());
  rt.add_screen(main_screen());
  add_side_screen(rt, help_screen());
  add_side_screen(rt, fish_screen());
  add_side_screen(rt, events_screen());
  add_side_screen(rt, casino_screen());
  add_side_screen(rt, skills_super_screen());
}

}  // namespace fv
