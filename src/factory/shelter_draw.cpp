// The factory controller's drawing step: the tap hint, the top bar, the rates, the four worker
// rows, the fill bars, the claims, the prestige block and the bottom buttons' captions.
#include <algorithm>
#include <cmath>

#include "display/plain_text.h"
#include "display/text.h"
#include "factory/factory_model.h"
#include "factory/shelter_parts.h"
#include "factory/workers.h"
#include "runtime/approx.h"
#include "village/activity_frame.h"

namespace fv {

using namespace shelter;
using factory::Worker;

namespace {

constexpr double kHintStartStep = 15;
// Unscaled width of the fill bar's art, used to place the bar around its pump.
constexpr double kBarArtWidth = 28;

}  // namespace

// The hint stays at scale 0 for 14 drawing steps, then grows by 0.2 a step and reaches full size
// at the 19th. The snap to 1 removes the rounding error of the repeated additions.
void shelter_controller::draw_hint() {
  sizecounter += 1;
  if (sizecounter >= kHintStartStep && approx_lt(sizet, 1)) sizet += 0.2;
  if (approx_ge(sizet, 1)) sizet = 1;
  // The count starts again with each visit, and so does the hint. Its scale keeps advancing even
  // once ten taps have hidden it.
  if (times_tapped >= 10) return;
  Draw& d = rt().draw();
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined_scaled(d, kHintX, kHintY, "TAP HERE TO FILL THE BUCKET!", light_green, sizet);
}

void shelter_controller::draw_top_bar() { draw_side_top_bar(rt().draw()); }

// The total is summed before the rates are renewed below, so a change in a helper's output reaches
// it one frame later.
void shelter_controller::draw_rates() {
  GameState& g = gs();
  Draw& d = rt().draw();
  // The total sums the helper rates as the last frame left them.
  if (approx_eq(g.shelter_cows, 2)) g.milk_per_sec_total = g.milk_per_sec_h1;
  else if (approx_eq(g.shelter_cows, 3)) g.milk_per_sec_total = finite_cap(g.milk_per_sec_h1 + g.milk_per_sec_h2);
  else if (approx_eq(g.shelter_cows, 4))
    g.milk_per_sec_total = finite_cap(g.milk_per_sec_h1 + g.milk_per_sec_h2 + g.milk_per_sec_h3);

  draw_top_bar_texts(d, 6, "VAPOR: " + g.draw_milk, "VAPOR/S: " + g.draw_milk_per_sec_total);
  text(d, 340, 30, "Idle production rate 10%", light_green, "small_font", HAlign::right);

  // The rate uses the unrounded interval: 100 per stroke at speed 7 gives 100 / 8.57 * 30 = 350,
  // though the strokes themselves fall on whole frames. It is computed for helpers not yet hired
  // as well.
  for (int n = 1; n <= 3; ++n) {
    const Worker w = factory::worker(g, n + 1);
    *w.rate = factory::per_second(*w.per_stroke, milk_counter_max[n]);
  }
}

void shelter_controller::draw_rows() {
  GameState& g = gs();
  Draw& d = rt().draw();
  for (int k = 1; k <= 4; ++k) {
    const Worker w = factory::worker(g, k);
    const bool duty = factory::on_duty(g, k);
    const Entity* icon = level_icon(rt(), k);
    const double top = kRowTop + kRowStep * (k - 1);
    if (icon) text(d, icon->x, icon->y, plain_text(*w.level), c_white, "main_font", HAlign::center);
    const double nx = 36, ny = top + 6;
    text(d, nx, ny, w.name, light_orange, "main_font");
    // A worker not on duty gets just the level, the name and the hire price; the continue skips
    // the statistics and the other captions.
    if (!duty) {
      caption(d, level_button(rt(), k), "BUY", plain_text(*w.hire_cost));
      continue;
    }
    std::string stats = " POWER " + plain_text(*w.power);
    if (w.speed) stats += ", SPEED " + plain_text(*w.speed);
    stats += ", PUMP LVL " + plain_text(*w.pump);
    // Starting at the measured end of the name lets one line carry two colours.
    text(d, nx + d.string_width(w.name), ny, stats, c_white, "main_font");
    // The depth shown is twice the pump level, so level 7 reads 14 feet. The hero's rate is per
    // tap because he has no stroke clock.
    text(d, nx, ny + 12,
         "PUMPING DEPTH " + plain_text(2 * *w.pump) +
             (k == 1 ? " FEET, VAPOR PER TAP " : " FEET, VAPOR PER SEC ") + *w.draw_rate,
         dark_orange, "small_font");

    // LOCKED and MAX follow the same limits as purchases(), so a change to a limit there has to be
    // made here too.
    caption(d, level_button(rt(), k), "LVL UP",
            factory::level_up_open(g, w) ? *w.draw_level_cost : std::string("LOCKED"));
    caption(d, power_button(rt(), k), "PWR UP",
            approx_lt(*w.power, 10) ? *w.draw_power_cost : std::string("MAX"));
    if (w.speed)
      caption(d, speed_button(rt(), k), "SPD UP",
              approx_lt(*w.speed, 10) ? *w.draw_speed_cost : std::string("MAX"));
    caption(d, drill_button(rt(), k), "PMP UPG", *w.draw_pump_cost);
  }
}

void shelter_controller::draw_bars() {
  GameState& g = gs();
  Draw& d = rt().draw();
  for (int k = 1; k <= 4; ++k) {
    const Worker w = factory::worker(g, k);
    const Entity* p = pump(rt(), k);
    if (!p || !(*w.capacity > 0)) continue;  // in the frame of a prestige nothing holds a load
    // The fill can exceed the capacity, so the ratio is held to 0..1, and a non-finite one draws
    // an empty bar.
    double f = *w.fill / *w.capacity;
    f = std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0;
    // A full bar is 0.8 * 28 = 22.4 px wide, and the offset is half of that, 11.2. It does not
    // depend on the fill, so the bar keeps its starting x and only its length changes.
    d.sprite("HB_bosstimer", 0, p->x - 0.4 * kBarArtWidth, p->y + 3, 0.8 * f, 1);
  }
}

void shelter_controller::draw_buttons() {
  Draw& d = rt().draw();
  caption(d, rt().first<shelter_button_back>(), "EXIT", "FACTORY");
}

// The order matters for the claims: draw_claim_captions stores the periods that claim_block needs
// when a claim is taken.
void shelter_controller::draw() {
  draw_hint();
  // One less than the button's depth puts the controller's drawing in front of the button art;
  // without the button the depth stays as it was.
  if (const Entity* back = rt().first<shelter_button_back>()) depth = back->depth - 1;
  draw_top_bar();
  draw_rates();
  draw_rows();
  draw_bars();
  draw_claim_captions();
  draw_prestige_lines();
  draw_buttons();
  draw_prestige_caption();
  caption(rt().draw(), rt().first<quick_buy_shelter>(), "HOLD TO",
          gs().quickbuy == 1 ? "BUY ON" : "BUY OFF");
  // Besides drawing, this handles the claim taps, so they take effect after the whole of step().
  claim_block();
}

}  // namespace fv
