#include "menu/marks.h"

#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "runtime/approx.h"

namespace fv {

namespace marks {

bool daily_waiting(const GameState& s) {
  return approx_le(s.daily_timer_cur, 0) && approx_eq(s.tutorial_finished, 1) &&
         approx_eq(s.death, 0);
}

bool chest_waiting(const GameState& s) {
  return approx_le(s.chest_1_timer_cur, 0) && approx_eq(s.death, 0);
}

// Before the first prestige: the run pays shards; after it: the run is at its best stage.
bool prestige_waiting(const GameState& s) {
  if (!approx_eq(s.death, 0)) return false;
  if (approx_le(s.times_prestiged, 0)) return approx_ge(s.stage, s.shards_stage_needed);
  return approx_ge(s.stage, s.max_stage);
}

bool skill_waiting(const GameState& s) { return approx_gt(s.SP, 0) && approx_eq(s.death, 0); }

// A claim the factory offers; the run result does not hide it.
bool factory_waiting(const GameState& s) {
  const auto ready = [](double open, double timer) {
    return approx_eq(open, 1) && approx_le(timer, 0);
  };
  return ready(s.shelter_fish_open, s.shelter_timer_fish_cur) ||
         ready(s.shelter_casino_open, s.shelter_timer_casino_cur) ||
         ready(s.shelter_pet_open, s.shelter_timer_pet_cur);
}

bool scraps_waiting(const GameState& s) { return approx_ge(s.scraps, 2) && approx_eq(s.death, 0); }

}  // namespace marks

void NotificationMark::create() {
  xorig = x;
  yorig = y;
  sprite = "huutomerkki";
  image_speed = 0.8;
  visible = false;
  // Just in front of the tab buttons.
  if (const MenuTab* t = tab_button(rt(), 2)) depth = t->depth - 1;
}

bool NotificationMark::page_shown() const {
  if (!tab_shown(gs(), rule_.tab)) return false;
  if (!rule_.workshop_only) return true;
  // Without the hut's controller its view is the workshop it starts in.
  static const std::string kHut = "engineer_controller";
  const auto* hut = dynamic_cast<const EngineerView*>(rt().named(kHut));
  return !hut || approx_eq(hut->drone_collection, 0);
}

void NotificationMark::step() {
  visible = rule_.waiting(gs());
  x = xorig;
  y = yorig;
  if (!page_shown()) return;
  const Entity* w = rt().named(widget_);
  if (!w) return;
  // A page widget stands where the panel puts it this frame, whether or not its controller
  // has moved it yet.
  double wy = w->y;
  if (const auto* pw = dynamic_cast<const PanelWidget*>(w); pw && panel_of(rt()))
    wy = panel_of(rt())->y + pw->yorig - panel_of(rt())->yorig;
  x = w->x + rule_.dx;
  y = wy + rule_.dy;
}

}  // namespace fv
