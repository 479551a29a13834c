#pragma once
// Where the bottom menu and the training camp stand on a screen: the controller, the panel,
// the eight tab buttons, the exit button, the lock marks and the camp's 43 widgets.
#include "runtime/runtime.h"

namespace fv {

// The tab bar's top edge and the panel's rest height (hidden behind the bar).
inline constexpr double kTabBarY = 598;
inline constexpr double kTabWidth = 45;

// Places everything of the bottom menu, in this order: `menu_controller`, the panel, the tab
// buttons, the exit button, the lock marks, the camp's widgets, then the tutorial with its
// pointers, the "!" marks and the developer's bonus button.
void place_bottom_menu(ScreenDef& def);

}  // namespace fv
