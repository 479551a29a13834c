// What the work makes on the factory floor: a stroke's drip and floating amount, the buckets
// that carry a full load along the conveyor, and the amounts they pay.
#include <cmath>

#include "display/big_number.h"
#include "factory/factory_model.h"
#include "factory/shelter_parts.h"
#include "factory/workers.h"
#include "runtime/approx.h"

namespace fv {

using namespace shelter;

namespace {

constexpr Colour kStrokeTop{255, 75, 255};
constexpr Colour kPayoutTop{255, 255, 0};

double rounded(double v) { return std::round(v); }

}  // namespace

// Draws the text and advances its animation, so the pace follows draws and not steps. The size
// grows to a peak, settles at 1, holds, then shrinks to 0, where the entity destroys itself.
void PopText::draw_pop(const std::string& text, Colour top) {
  Draw& d = rt().draw();
  const std::string shown = text + " ";
  d.set_font("title_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  // Four black copies, each one pixel off, form the outline; the coloured text must come last to
  // lie on top.
  d.set_colour(c_black);
  d.text_transformed(x, y - 1, shown, size, size, 0);
  d.text_transformed(x, y + 1, shown, size, size, 0);
  d.text_transformed(x - 1, y, shown, size, size, 0);
  d.text_transformed(x + 1, y, shown, size, size, 0);
  d.text_transformed_colour(x, y, shown, size, size, 0, top, top, c_white, c_white, 1);

  // From 0.5 the size reaches 1.5 in five draws. The fifth also sets counter2, takes off the first
  // 0.1 and starts counter3; four more draws bring it to 1.
  if (counter2 == 0 && approx_lt(size, 1.4)) size += 0.2;
  if (counter2 == 0 && approx_ge(size, 1.4)) counter2 = 1;
  if (counter2 == 1 && approx_gt(size, 1)) size -= 0.1;
  if (counter2 >= 1) counter3 += 1;
  // Shrinking starts when counter3 is 16, so a size of 1 reaches 0 when it is 25.
  if (counter3 > 15) size -= 0.1;
  if (counter3 > 15 && approx_le(size, 0)) destroy();
  d.set_valign(VAlign::top);
}

void StrokeText::create() {
  water = 0;
  draw_water = "0";
  size = 0.5;
  counter2 = counter3 = 0;
}

void StrokeText::draw() {
  format_big_number_into(draw_water, water);
  draw_pop(draw_water, kStrokeTop);
}

// Picks a drift up and to the left. With dist 40 and angle 2, spd is 4 and the target lies 40 px
// up and 20 px left; step then moves 4 up and 2 left.
void PayoutText::create() {
  size = 0.5;
  counter2 = counter3 = 0;
  vapor = 0;
  draw_vapor = "0";
  Random& r = rt().random();
  r.randomize();
  dist = rounded(r.random_range(10, 60));
  targety = rounded(y - dist);
  spd = rounded(dist / 10);
  angle = r.choose({1.0, 2.0, 3.0, 4.0});
  r.randomize();
  targetx = rounded(x - dist / angle);
}

void PayoutText::step() {
  // Each axis stops by itself once within 4 px of its target, without snapping to it.
  if (y > targety + 4) y -= spd;
  if (x > targetx + 4) x -= spd / angle;
}

void PayoutText::draw() {
  format_big_number_into(draw_vapor, vapor);
  draw_pop(draw_vapor, kPayoutTop);
}

void water_drip::create() {
  sprite = "water_drip";
  image_speed = 0;
  yorig = y;
  x += rt().random().choose({0.0, -1.0, 2.0});
}

// The limit is drawn anew each step, 9 or 12 px. A drip can therefore go from its 10th pixel on,
// and is gone at the 13th at the latest.
void water_drip::step() {
  y += 1;
  const double c = rt().random().choose({3.0, 4.0});
  if (y > yorig + 3 * c) destroy();
}

void Bucket::create() {
  image_speed = 0;
  milk = 0;
  // The lane lies 36 to 40 px below the conveyor's y, 86 to 90 with the belt placed at 50, so
  // buckets do not all ride on one line.
  yy = static_cast<double>(rt().random().irandom_range(36, 40));
  if (const Entity* p = rt().first<pora_1>()) {
    image_xscale = p->image_xscale;
    image_yscale = p->image_yscale;
  }
  sprite = "shelter_bucket";
}

// Climbs 2 px a step to its lane, then rides right 1 px a step to kPayoutX. From y 174 to a lane
// at 88 takes 43 steps, and the 43rd already moves it right.
void Bucket::step() {
  const Entity* belt = rt().first<conveyor>();
  const double lane = (belt ? belt->y : 0) + yy;
  if (y > lane) y -= 2;
  if (y <= lane) x += 1;
  if (x < kPayoutX) return;
  GameState& g = game().gs;
  // The load is credited only here, so a bucket destroyed on its way pays nothing.
  g.milk = finite_cap(g.milk + milk);
  PayoutText& t = make_payout();
  t.depth = depth - 3;
  t.vapor = milk;
  // The puff goes to the battle's particle system; while that is ended it does nothing.
  Particles& p = rt().particles();
  const int emitter = static_cast<int>(g.pe_vapor1);
  p.emitter_region(emitter, x - 6, x + 10, y - 8, y + 8);
  p.burst(emitter, static_cast<int>(g.pt_vapor1), 3, rt().random());
  destroy();
}

namespace {

template <class T>
StrokeText& make_stroke_text(Runtime& rt, double x, double y) {
  return rt.create<T>(x, y);
}

StrokeText& stroke_text(Runtime& rt, int pump, double x, double y) {
  switch (pump) {
    case 2: return make_stroke_text<water_text_2>(rt, x, y);
    case 3: return make_stroke_text<water_text_3>(rt, x, y);
    case 4: return make_stroke_text<water_text_4>(rt, x, y);
    default: return make_stroke_text<water_text_1>(rt, x, y);
  }
}

// Helpers are numbered one below their row: row 2 gets bucket_h1. Any row outside 2 to 4 gets the
// hero's.
Bucket& bucket(Runtime& rt, int row, double x, double y) {
  switch (row) {
    case 2: return rt.create<bucket_h1>(x, y);
    case 3: return rt.create<bucket_h2>(x, y);
    case 4: return rt.create<bucket_h3>(x, y);
    default: return rt.create<bucket_ukko>(x, y);
  }
}

}  // namespace

// The amount is added before the pump is looked up, so a stroke counts even when there is no pump
// entity to animate.
void pump_stroke(Game& game, int k, double amount) {
  Runtime& rt = game.rt;
  factory::Worker w = factory::worker(game.gs, k);
  *w.fill = finite_cap(*w.fill + amount);
  if (k == 1)
    if (Entity* m = rt.first<miner_1>()) m->image_index = std::fmod(std::floor(m->image_index) + 1, m->sprite_frames());
  auto* p = dynamic_cast<ShelterPump*>(pump(rt, k));
  if (!p) return;
  p->stroke_frame();
  water_drip& drip = rt.create<water_drip>(p->x, p->y - 24);
  drip.depth = p->depth - 2;
  Random& r = rt.random();
  r.randomize();
  const double dx = static_cast<double>(r.irandom_range(-30, 30));
  r.randomize();
  const double dy = static_cast<double>(r.irandom_range(-30, 30));
  StrokeText& t = stroke_text(rt, k, p->x + dx, p->y + dy);
  t.depth = p->depth - 3;
  t.water = amount;
}

void bucket_test(Game& game, int row) {
  Runtime& rt = game.rt;
  factory::Worker w = factory::worker(game.gs, row);
  if (!factory::bucket_full(*w.fill, *w.capacity)) return;
  const Entity* p = pump(rt, row);
  const Entity* figure = rt.first<miner_1>();
  if (p) {
    // The milk is set after creation because create() starts it at 0.
    Bucket& b = bucket(rt, row, p->x, p->y - 10);
    // The hero's bucket stands in front of his figure, a helper's in front of its pump.
    b.depth = (row == 1 && figure ? figure->depth : p->depth) - 1;
    // The bucket carries the capacity and not the fill: a fill of 130 against a capacity of 100
    // sends off 100, and the fill then restarts at 0.
    b.milk = *w.capacity;
  }
  *w.fill = 0;
}

}  // namespace fv
