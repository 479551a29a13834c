/*
 * Builds the `intro` screen around one controller, which draws the title and asks for `main_menu`
 * once input reports a release.
 */
#include "frontend/stand_in_screens.h"

#include "runtime/input.h"

namespace fv {

namespace standin {

void title_text(Draw& d, double y, const std::string& text) {
  d.set_font("title_font");
  d.set_colour(Colour{232, 185, 92});
  d.set_halign(HAlign::center);
  // With both alignments centred, (180, y) is the text's midpoint, so the intro's 320 is no top
  // edge.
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

}  // namespace standin

void register_stand_in_screens(Game& game) {
  Runtime& rt = game.rt;
  ScreenDef intro;
  intro.name = "intro";
  intro.place<standin::intro_controller>(0, 0);
  // Moved from here on, so every placement must come before.
  rt.add_screen(std::move(intro));
}

}  // namespace fv
