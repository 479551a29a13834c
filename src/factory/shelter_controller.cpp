/*
 * Runs one frame of the factory: prices and production are recomputed, taps and helper clocks
 * become pump strokes, and vapor is spent on hires and upgrades. step() fixes the order, and the
 * other methods rely on the values stored before them in the same frame. Workers are numbered 1 to
 * 4 with the hero first, so helper n is worker n + 1 while its clock is entry n. All spending goes
 * through can_pay and pay on the shared `milk` balance.
 */
#include <cfloat>

#include "factory/factory_model.h"
#include "factory/shelter_parts.h"
#include "factory/workers.h"
#include "runtime/approx.h"
#include "state/milk_screen.h"

namespace fv {

using namespace shelter;
using factory::Worker;

namespace {

bool can_pay(const GameState& g, double price) { return approx_ge(g.milk, price); }

// can_pay accepts a balance short by a rounding error, so the difference can fall just below 0 and
// is cut there.
void pay(GameState& g, double price) {
  g.milk -= price;
  if (g.milk < 0) g.milk = 0;
}

const char* art_if(bool coloured, const char* colour) { return coloured ? colour : "button_gray"; }

bool tapped(const Entity* e) { return e && e->released_over(); }
// Quick buying reacts to a held pointer, normal buying to its release; a missing button never
// acts.
bool acted(const Entity* e, bool held) { return e && (held ? e->held_over() : e->released_over()); }

}  // namespace

void shelter_controller::reset_clocks() {
  for (int n = 1; n <= 3; ++n) {
    milk_counter_cur[n] = 0;
    milk_counter_base[n] = factory::kStrokeBase;
    milk_counter_max[n] = factory::kStrokeBase;
  }
}

void shelter_controller::create() {
  SideScreenController::create();  // the battle's effects stop, the autosave is armed
  GameState& g = gs();
  baselevelcost = factory::kBaseLevelCost;
  prestige_possible = 0;
  fill_claim_tables(g);
  clear_milk_texts(g);
  reset_clocks();
  times_tapped = sizet = sizecounter = 0;
  milk_screen(g);
}

// Colours show what can be bought at the prices just computed, and the purchases repeat the checks
// for themselves.
void shelter_controller::set_button_art() {
  GameState& g = gs();
  for (int k = 1; k <= 4; ++k) {
    const Worker w = factory::worker(g, k);
    if (Entity* b = drill_button(rt(), k)) b->sprite = art_if(can_pay(g, *w.pump_cost), "button_blue");
    if (Entity* b = level_button(rt(), k)) {
      // One button serves two uses: level-up for a worker on duty, hiring for one who is not.
      if (factory::on_duty(g, k))
        b->sprite = art_if(factory::level_up_open(g, w) && can_pay(g, *w.level_cost), "button_green");
      else
        b->sprite = art_if(can_pay(g, *w.hire_cost), "button_yellow");
    }
    if (Entity* b = power_button(rt(), k))
      b->sprite = art_if(approx_lt(*w.power, 10) && can_pay(g, *w.power_cost), "button_orange");
    // w.speed can be null for a worker without a speed, so this relies on such a worker having no
    // speed button.
    if (Entity* b = speed_button(rt(), k))
      b->sprite = art_if(approx_lt(*w.speed, 10) && can_pay(g, *w.speed_cost), "button_orange");
  }
}

void shelter_controller::set_visibility() {
  const GameState& g = gs();
  // The level button is left out because it is the hire button while the worker is missing.
  for (int k = 2; k <= 4; ++k) {
    const bool shown = factory::on_duty(g, k);
    for (Entity* e : {power_button(rt(), k), speed_button(rt(), k), drill_button(rt(), k), pump(rt(), k)})
      if (e) e->visible = shown;
  }
}

// shelter_cows counts the hero too, so workers join strictly in order: with 2 at work only worker
// 3 can be hired.
void shelter_controller::hire() {
  GameState& g = gs();
  for (int k = 2; k <= 4; ++k) {
    const Worker w = factory::worker(g, k);
    if (!tapped(level_button(rt(), k)) || !approx_eq(g.shelter_cows, k - 1) || !can_pay(g, *w.hire_cost))
      continue;
    pay(g, *w.hire_cost);
    g.shelter_cows += 1;
    return;  // one button is under the pointer
  }
}

// A release that misses every control is one stroke of the hero's pump, worth the amount
// update_production has just stored.
void shelter_controller::hero_tap() {
  if (!rt().input().released()) return;
  const Input& in = rt().input();
  for (const ShelterControl* c : rt().all<ShelterControl>())
    if (c->over(in.x(), in.y())) return;  // a control's area, shown or hidden
  pump_stroke(game(), 1, gs().mpc);
  times_tapped += 1;
}

// The interval is recomputed each frame, so a speed upgrade shortens even a wait already begun.
// The clock counts whole frames and drops any remainder: speed 2 strokes every 30 frames, speed 7
// has an interval of 8.57 and strokes every 9.
void shelter_controller::helper_strokes() {
  GameState& g = gs();
  for (int n = 1; n <= 3; ++n) {
    const Worker w = factory::worker(g, n + 1);
    milk_counter_max[n] = factory::stroke_interval(milk_counter_base[n], *w.speed);
    if (factory::on_duty(g, n + 1)) milk_counter_cur[n] += 1;
    if (approx_ge(milk_counter_cur[n], milk_counter_max[n])) {
      milk_counter_cur[n] = 0;
      pump_stroke(game(), n + 1, *w.per_stroke);
    }
    bucket_test(game(), n + 1);
  }
}

void shelter_controller::purchases(bool held) {
  GameState& g = gs();
  // Each purchase checks the balance left by the ones before it, so several in one frame cannot
  // overspend.
  auto buy = [&](const Entity* button, bool allowed, double price) {
    if (!allowed || !acted(button, held) || !can_pay(g, price)) return false;
    pay(g, price);
    return true;
  };
  for (int k = 1; k <= 4; ++k) {
    const Worker w = factory::worker(g, k);
    const bool hired = factory::on_duty(g, k);
    // Each price is the one this frame started with.
    const double level_cost = *w.level_cost, power_cost = *w.power_cost, pump_cost = *w.pump_cost;
    // Power and speed start again at 1 while the level factor grows tenfold. Power 10 at level 2
    // and power 1 at level 3 both give 100 per stroke with pump level 1 and no bonuses.
    if (buy(level_button(rt(), k), hired && factory::level_up_open(g, w), level_cost)) {
      *w.power = 1;
      if (w.speed) *w.speed = 1;
      *w.level += 1;
    }
    // Allowing a step up to 9 makes 10 the highest power, matching the button art and the MAX
    // caption.
    if (buy(power_button(rt(), k), hired && approx_le(*w.power, 9), power_cost)) *w.power += 1;
    if (w.speed && buy(speed_button(rt(), k), hired && approx_le(*w.speed, 9), *w.speed_cost))
      *w.speed += 1;
    if (buy(drill_button(rt(), k), hired, pump_cost)) *w.pump += 1;
  }
}

// Prices come before the art and the purchases that use them, and production before the strokes.
// Purchases follow the strokes, so a new upgrade pays from the next frame. The cap is refreshed
// after them, so the prestige test sees pump levels bought in this frame.
void shelter_controller::step() {
  GameState& g = gs();
  if (tapped(rt().first<shelter_button_back>())) exit_to_battle(game());
  factory::update_prices(g);
  set_button_art();
  set_visibility();
  hire();
  factory::update_production(g);
  hero_tap();
  bucket_test(game(), 1);
  helper_strokes();
  purchases(g.quickbuy == 1);
  factory::update_cap_and_factor(g);
  g.shelter_can_prestige = factory::can_prestige(g);
  prestige_step();
  // Switched after the purchases, so the new mode applies from the next frame.
  if (tapped(rt().first<quick_buy_shelter>())) g.quickbuy = g.quickbuy == 1 ? 0 : 1;
  milk_screen(g);
}

}  // namespace fv
