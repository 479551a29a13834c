#pragma once
// The bottom panel that every tab page rides on, and the rule by which a page's widgets follow
// it. A page of another subsystem hooks in like this:
//
//   class my_button : public PanelWidget { FV_KIND(my_button) ... };
//   create():  rest = record_rest(widget) for each widget (its placed y becomes `yorig`)
//   step():    follow_panel(rt(), widget); widget.visible = tab_shown(gs(), 5);
//   close:     close_panel(rt(), gs());
//
// `menu_open` and `GUI_selected` (game_state) tell whether the panel is up and which tab it
// shows; the tab title is drawn by the bottom menu, a page draws below the panel's y + 30.
#include "core/game.h"

namespace fv {

// The panel itself. It has no behaviour: `menu_controller` moves it and records `yorig`.
class menu_tausta : public GameEntity {
  FV_KIND(menu_tausta)
 public:
  void create() override;
  double xorig = 0, yorig = 0;
};

// A widget of a tab page: it keeps its placed position as `xorig`, `yorig`.
class PanelWidget : public GameEntity {
 public:
  double xorig = 0, yorig = 0;
  // Records the placed position; pages call it from their controller's creation.
  void record_rest() {
    xorig = x;
    yorig = y;
  }
};

// The panel of the current screen, or null.
menu_tausta* panel_of(const Runtime& rt);

// Puts the widget at the panel's y plus its offset from the panel's rest position. Without a
// panel the widget stays at its rest.
void follow_panel(const Runtime& rt, PanelWidget& w);
// The same with the panel looked up once, for a page that moves many widgets a frame.
void follow_panel(const menu_tausta* panel, PanelWidget& w);

// True while tab `tab` is chosen and the panel has left its rest position: when most pages show.
bool tab_shown(const GameState& gs, int tab);

// A page's way of closing the panel: it drops back to rest at the bottom menu's next update.
void close_panel(const Runtime& rt, GameState& gs);

// The panel's depth minus k: the depths of the page widgets (k 1 to 3) and of the drawing (4).
double panel_depth(const Runtime& rt, int k);

}  // namespace fv
