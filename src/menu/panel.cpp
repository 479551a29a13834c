/*
 * Finds the panel, keeps page widgets at their resting distance from it, and answers whether a
 * tab's page is showing.
 */
#include "menu/panel.h"

#include "menu/menu_controller.h"

namespace fv {

void menu_tausta::create() {
  sprite = "menu_tausta";
  image_speed = 0;
}

menu_tausta* panel_of(const Runtime& rt) { return rt.first<menu_tausta>(); }

void follow_panel(const Runtime& rt, PanelWidget& w) { follow_panel(panel_of(rt), w); }

void follow_panel(const menu_tausta* panel, PanelWidget& w) {
  // With the panel raised from 598 to 213, a widget resting at 700 lands at 315.
  if (panel) w.y = panel->y + w.yorig - panel->yorig;
}

bool tab_shown(const GameState& gs, int tab) {
  return gs.GUI_selected == tab && gs.menu_open == 1;
}

void close_panel(const Runtime& rt, GameState& gs) {
  // Only a request, carried out in the controller's `step`; clearing the selection hides the page
  // at once.
  if (menu_controller* m = rt.first<menu_controller>()) m->close_menu = 1;
  gs.GUI_selected = 0;
}

double panel_depth(const Runtime& rt, int k) {
  const menu_tausta* p = panel_of(rt);
  return (p ? p->depth : -10) - k;
}

}  // namespace fv
