#include "game/screens.h"

#include "drone/super_skills.h"
#include "factory/shelter.h"
#include "frontend/help.h"
#include "frontend/intro.h"
#include "frontend/rm_create_char.h"
#include "frontend/rm_main_menu.h"
#include "game/main_screen.h"
#include "market/caps_fountain.h"
#include "market/daily.h"
#include "market/merchant.h"
#include "market/racial.h"
#include "market/runes.h"
#include "market/vip_room.h"
#include "skills/skill_screen.h"
#include "state/start_up.h"
#include "trophies/achievements.h"
#include "trophies/records.h"
#include "trophies/trophy_room.h"
#include "village/casino.h"
#include "village/events_screen.h"
#include "village/fish_pond.h"
#include "village/pets.h"

namespace fv {

namespace {

// Every side screen is registered here, so what all of them carry is placed in one spot: the
// awarding pass with its banner.
void add_side_screen(Runtime& rt, ScreenDef s) {
  place_achievements(s);
  rt.add_screen(std::move(s));
}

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
  ScreenDef party = create_char_screen();
  place_achievements(party);
  rt.add_screen(std::move(party));
  rt.add_screen(main_screen());
  add_side_screen(rt, help_screen());
  add_side_screen(rt, dailyrewards_screen());
  add_side_screen(rt, runevendor_screen());
  add_side_screen(rt, buycaps_screen());
  add_side_screen(rt, vip_screen());
  add_side_screen(rt, racialchests_screen());
  add_side_screen(rt, merchant_screen());
  add_side_screen(rt, trophy_screen());
  add_side_screen(rt, records_screen());
  add_side_screen(rt, fish_screen());
  add_side_screen(rt, events_screen());
  add_side_screen(rt, casino_screen());
  add_side_screen(rt, pets_screen());
  add_side_screen(rt, skills_screen());
  add_side_screen(rt, shelter_screen());
  add_side_screen(rt, skills_super_screen());
}

}  // namespace

void boot(Game& game) {
  register_screens(game);
  game.rt.start(game.opts.first_screen.empty() ? "boot" : game.opts.first_screen);
}

}  // namespace fv
