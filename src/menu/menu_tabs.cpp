/*
 * Shades the tab buttons by lock and selection, finds them by number and writes the stage
 * requirement over the locked ones. `tab_locked` is the one rule behind both the dimming and the
 * refused taps.
 */
#include "menu/menu_tabs.h"

#include <algorithm>

#include "display/text.h"
#include "runtime/approx.h"

namespace fv {

bool tab_locked(const GameState& gs, int tab) {
  return (tab == 2 || tab == 4) && approx_lt(gs.max_stage, kTabUnlockStage);
}

void MenuTab::create() {
  colwhite = 255;
  sprite = kTabs[tab_].art;
  image_speed = 0;
}

void MenuTab::step() {
  image_index = rt().random().irandom_range(1, 7) == 7 ? 1 : 0;
  const auto g = static_cast<std::uint8_t>(std::clamp(colwhite, 0.0, 255.0));
  // The tint uses the level left by the previous step; the new one, set below, shows a frame
  // later.
  image_blend = Colour{g, g, g};
  const GameState& s = gs();
  if (tab_locked(s, tab_)) {
    colwhite = 150;
  } else if (s.GUI_selected == 0) {
    // With no tab chosen, a dimmed button brightens over five frames: 175, 200, 225, 250, 255.
    colwhite = std::min(255.0, colwhite + 25);
  } else {
    colwhite = s.GUI_selected == tab_ ? 255 : 150;
  }
}

MenuTab* tab_button(const Runtime& rt, int tab) {
  for (MenuTab* t : rt.each<MenuTab>())
    if (t->tab() == tab) return t;
  return nullptr;
}

void exit_button::create() {
  sprite = "exit_button";
  image_speed = 0;
  depth = -18;
}

void draw_menulocks::draw() {
  const MenuTab* second = tab_button(rt(), 2);
  if (!second) return;
  // Follows the buttons' depth, so the text stays in front of them: -20 when they stand at -18.
  depth = second->depth - 2;
  if (!approx_lt(gs().max_stage, kTabUnlockStage)) return;
  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  for (int tab : {2, 4}) {
    if (const MenuTab* b = tab_button(rt(), tab)) {
      draw_text_outlined(d, b->x + 26, b->y + 24, "STAGE", c_white);
      draw_text_outlined(d, b->x + 26, b->y + 34, "20 REQ", c_white);
    }
  }
}

}  // namespace fv
