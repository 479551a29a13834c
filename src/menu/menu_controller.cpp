/*
 * Drives the panel, the tabs and the camp page. Each `step` works out `menu_open` from the panel's
 * height, moves the panel, and then takes the tab taps. A tap that opens the panel only sets
 * `open_menu`; later steps carry out the rise. `draw` adds the title of the chosen tab.
 */
#include "menu/menu_controller.h"

#include "display/text.h"
#include "menu/camp_widgets.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "runtime/approx.h"
#include "state/run_end.h"

namespace fv {

menu_tausta* menu_controller::panel() const { return panel_of(rt()); }

void menu_controller::create() {
  for (int t = 1; t <= 4; ++t) {
    smith_skill_name_[t] = camp::kSmithTiers[t].name;
    smith_skill_desc_[t] = camp::kSmithTiers[t].unit;
  }
  smith_skill_name.clear();
  smith_skill_desc.clear();
  smith_skill_power = 1;

  for (MenuTab* t : rt().each<MenuTab>()) t->depth = -18;
  menu_tausta* p = panel();
  // Set before the widgets below take their depths, which count from the panel's: layer 2 gives
  // -12.
  if (p) p->depth = -10;

  open_menu = close_menu = 0;
  gs().menu_open = 0;
  gs().GUI_selected = 0;

  if (p) {
    p->xorig = p->x;
    p->yorig = p->y;
  }
  for (CampWidget* w : rt().all<CampWidget>()) {
    w->record_rest();
    w->depth = panel_depth(rt(), w->layer());
  }
  arti_strip.set_up(rt());
}

void menu_controller::step() {
  GameState& s = gs();
  Input& in = rt().input();
  menu_tausta* p = panel();

  s.menu_open = 0;

  if (const exit_button* e = rt().first<exit_button>();
      e && e->released_over() && !prestige_under_way(s)) {
    s.enemies_spawned_per_wave = 1;
    s.max_enemies_per_wave = 1;
    s.enemies_killed_per_wave = 0;
    rt().goto_screen("main_menu");
  }

  // Taken before the panel moves, so the frame in which it drops still counts as open and a tap in
  // `tab_tap` cannot reopen it at once.
  if (p && approx_lt(p->y, p->yorig)) s.menu_open = 1;

  for (MenuTab* t : rt().each<MenuTab>())
    t->sprite = s.GUI_selected == t->tab() ? kTabs[t->tab()].art_chosen : kTabs[t->tab()].art;

  if (p) {
    if (in.released() && in.y() < p->y && s.menu_open == 1 && p->y < kPanelUpBelow) {
      close_menu = 1;
      s.GUI_selected = 0;
    }
    // Closing is instant and cancels a rise; the request is cleared just below, once the panel is
    // at rest.
    if (close_menu == 1) {
      p->y = p->yorig;
      open_menu = 0;
    }
    if (approx_ge(p->y, p->yorig)) close_menu = 0;
    if (open_menu == 1) {
      if (p->y > kPanelOpenY) p->y -= (kPanelOpenY - y) / 5;
      // A step past the open height is pulled back to exactly `kPanelOpenY`, which ends the rise.
      if (approx_le(p->y, kPanelOpenY)) {
        p->y = kPanelOpenY;
        open_menu = 0;
      }
    }
  }

  // Tab 1 goes first, so the camp page runs after a tap on its own tab has been taken.
  tab_tap(1);
  camp_page_update();
  camp_purchases();
  for (int t : {2, 3, 4}) tab_tap(t);
  // The artifact slot strip takes its turn here, between tabs 4 and 5.
  arti_strip.step(rt(), gs());
  for (int t : {5, 6, 7, 8}) tab_tap(t);
}

void menu_controller::tab_tap(int tab) {
  MenuTab* b = tab_button(rt(), tab);
  GameState& s = gs();
  if (!b || !b->released_over() || tab_locked(s, tab)) return;
  click();
  menu_tausta* p = panel();
  // With the panel up, a tap switches tabs in place or, on the chosen tab, closes it. While the
  // panel is still rising, at y 218 or more, neither branch runs and the tap only clicks.
  if (s.menu_open == 1 && p && p->y < kPanelUpBelow) {
    if (s.GUI_selected == tab) {
      close_menu = 1;
      p->y = p->yorig;
      s.GUI_selected = 0;
      // The art loop in `step` has already run this frame, so the normal art is put back here.
      b->sprite = kTabs[tab].art;
    } else {
      s.GUI_selected = tab;
    }
  } else if (s.menu_open == 0) {
    open_menu = 1;
    s.GUI_selected = tab;
  }
}

void menu_controller::click() {
  if (gs().sfx == 1) rt().audio().play("click", false);
}

void menu_controller::draw_title(int tab) {
  const menu_tausta* p = panel();
  if (!p || gs().GUI_selected != tab) return;
  Draw& d = rt().draw();
  d.set_font("title_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  draw_text_outlined(d, 180, p->y + 1, kTabs[tab].title, light_orange);
}

void menu_controller::draw() {
  // One step in front of the camp's widgets, whose layers go up to 3.
  depth = panel_depth(rt(), 4);
  draw_title(1);
  if (gs().GUI_selected == 1) camp_draw();
  for (int t = 2; t <= 8; ++t) draw_title(t);
}

}  // namespace fv
