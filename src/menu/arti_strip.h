#pragma once
// The ARTIFACTS tab's slot strip as the bottom menu runs it: ten columns of two slot widgets that
// ride with the panel, show while tab 4 is chosen and scroll sideways by a drag, springing back
// to keep the first column at x 50 or left of it and the last at x 310 or right of it. The tab's
// other widgets only ride with the panel. The artifact tab derives its widgets from these bases.
#include "menu/panel.h"
#include "ui/drag_spring.h"

namespace fv {

// A slot widget of the strip; slot k (1..20) stands in column (k - 1) / 2.
class ArtiSlotWidget : public PanelWidget {
 public:
  explicit ArtiSlotWidget(int slot) : slot_(slot) {}
  int slot() const { return slot_; }

 private:
  int slot_;
};

// A widget of the tab that rides with the panel but does not scroll (buttons, the vendor).
class ArtiTabWidget : public PanelWidget {};

inline constexpr double kStripFirstBound = 50, kStripLastBound = 310;

class ArtiStrip {
 public:
  // At the menu's creation: placed positions and the depth of all the tab's widgets.
  void set_up(const Runtime& rt);
  // Step 12 of the menu's update: visibility, follow, drag and spring.
  void step(Runtime& rt, const GameState& gs);
  const DragSpring& drag() const { return drag_; }

 private:
  DragSpring drag_;
};

}  // namespace fv
