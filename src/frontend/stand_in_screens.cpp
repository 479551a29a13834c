#include "frontend/stand_in_screens.h"

#include "runtime/input.h"
#include "state/autosave.h"
#include "state/save_file.h"

namespace fv {

namespace standin {

void title_text(Draw& d, double y, const std::string& text) {
  d.set_font("title_font");
  d.set_colour(Colour{232, 185, 92});
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(180, y, text);
}

class intro_controller : public GameEntity {
  FV_KIND(intro_controller)
 public:
  void step() override {
    if (rt().input().released()) rt().goto_screen("main_menu");
  }
  void draw() override { title_text(rt().draw(), 320, "FOGRIM VALE"); }
};

// The battle screen's controller as far as saving goes: the autosave cycle, and the Back key's
// direct save on the way to the title screen.
class rm_main : public GameEntity {
  FV_KIND(rm_main)
 public:
  void create() override { autosave.arm(*this, true); }
  void step() override {
    if (rt().input().key_pressed(key_back)) {
      save(game());
      rt().goto_screen("main_menu");
    }
  }
  void on_alarm(int i) override { autosave.on_alarm(game(), *this, i); }
  void destroyed() override { autosave.release(); }
  void draw() override {}

  AutosaveCycle autosave;
};

}  // namespace standin

void register_stand_in_screens(Game& game) {
  Runtime& rt = game.rt;
  ScreenDef intro;
  intro.name = "intro";
  intro.place<standin::intro_controller>(0, 0);
  rt.add_screen(std::move(intro));

  ScreenDef battle;
  battle.name = "main";
  battle.place<standin::rm_main>(0, 0);
  rt.add_screen(std::move(battle));
}

}  // namespace fv
