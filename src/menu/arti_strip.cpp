#include "menu/arti_strip.h"

#include <array>

namespace fv {

namespace {

constexpr int kArtifactTab = 4;
constexpr int kSlots = 20;

// The slot widgets by slot number (entry 0 unused); null where one is missing.
std::array<ArtiSlotWidget*, kSlots + 1> slots_of(const Runtime& rt) {
  std::array<ArtiSlotWidget*, kSlots + 1> out{};
  for (ArtiSlotWidget* w : rt.each<ArtiSlotWidget>())
    if (w->slot() >= 1 && w->slot() <= kSlots) out[w->slot()] = w;
  return out;
}

int column(int slot) { return (slot - 1) / 2; }

}  // namespace

void ArtiStrip::set_up(const Runtime& rt) {
  const double depth = panel_depth(rt, 3);
  for (ArtiSlotWidget* w : rt.each<ArtiSlotWidget>()) {
    w->record_rest();
    w->depth = depth;
  }
  for (ArtiTabWidget* w : rt.each<ArtiTabWidget>()) {
    w->record_rest();
    w->depth = depth;
  }
}

void ArtiStrip::step(Runtime& rt, const GameState& gs) {
  const auto slots = slots_of(rt);
  for (ArtiSlotWidget* w : rt.each<ArtiSlotWidget>()) w->visible = gs.GUI_selected == kArtifactTab;
  const menu_tausta* panel = panel_of(rt);
  for (ArtiSlotWidget* w : rt.each<ArtiSlotWidget>()) follow_panel(panel, *w);
  for (ArtiTabWidget* w : rt.each<ArtiTabWidget>()) follow_panel(panel, *w);
  if (!slots[1] || !slots[3]) return;

  // The strip moves as one, so it is carried by its first column; the bounds of the other
  // columns lie a column spacing apart, as the columns do.
  const double spacing = slots[3]->xorig - slots[1]->xorig;
  double x = slots[1]->x;
  const bool may_drag = gs.menu_open == 1 && gs.GUI_selected == kArtifactTab;
  drag_.step_x(rt.input(), x, Span{kStripLastBound - 9 * spacing, kStripFirstBound}, may_drag);
  for (int k = 1; k <= kSlots; ++k) {
    ArtiSlotWidget* w = slots[k];
    if (!w) continue;
    w->x = x + column(k) * spacing;
    if (!drag_.dragging()) w->xorig = w->x;
  }
}

}  // namespace fv
