// Pet 20's eggs: the interval its levels shorten, collecting a ready egg, opening one for a
// prize of the weighted table, and the strip that shows the prize for 61 frames.
#include <cmath>

#include "display/plain_text.h"
#include "display/text.h"
#include "runtime/approx.h"
#include "village/pet_layout.h"
#include "village/pets.h"

namespace fv {

namespace {

using namespace pet_layout;
using G = GameState;

constexpr int kShowFrames = 60;  // shown while the counter is at most this: 61 frames

}  // namespace

const std::array<EggPrize, 8>& egg_prize_table() {
  static const std::array<EggPrize, 8> table{{
      {0, 0, nullptr, ""},
      {1, 3, &G::casino_tokens, " X CASINO TOKEN"},
      {1, 3, &G::pet_vouchers, " X PET VOUCHER"},
      {1, 3, &G::fish_baits, " X FISH BAITS"},
      {4, 10, &G::caps, " X BOTTLE CAPS"},
      {11, 20, &G::caps, " X BOTTLE CAPS"},
      {21, 30, &G::caps, " X BOTTLE CAPS"},
      {31, 100, &G::caps, " X BOTTLE CAPS"},
  }};
  return table;
}

int egg_prize_for_roll(const std::array<double, 8>& chances, double roll) {
  double below = 0;
  for (int k = 1; k <= 7; ++k) {
    const double upto = below + chances[k];
    if (below < roll && approx_le(roll, upto)) return k;
    below = upto;
  }
  return 0;
}

void pet_controller::egg_step() {
  GameState& g = gs();
  apply_egg_interval(g);  // a level bought earlier in this update counts at once
  const pet_open_egg* b = rt().first<pet_open_egg>();
  if (!b || !b->released_over() || !(g.pet_level_[20] > 0)) return;
  const egg_box* box = rt().first<egg_box>();
  // Open needs a running countdown and an idle prize display; collect needs the countdown at 0,
  // so one tap does one of them at most.
  if (g.egg_timer_cur > 0 && g.eggs > 0 && box && approx_eq(box->counter, 0)) {
    g.eggs -= 1;
    Random& r = rt().random();
    r.randomize();
    egg_noppa = static_cast<double>(r.irandom_range(1, 100));
    if (const int k = egg_prize_for_roll(egg_chance_, egg_noppa)) egg_prize_[k] = 1;
  } else if (g.egg_timer_cur == 0) {
    g.eggs += 1;
    g.egg_timer_cur = g.egg_timer_max;
  }
}

void pet_controller::draw_eggs(Draw& d) {
  const GameState& g = gs();
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  if (const pet_egg_icon* icon = rt().first<pet_egg_icon>()) {
    d.set_font("main_font");
    draw_text_outlined(d, icon->x, icon->y + 8, plain_text(std::floor(g.eggs)), quote_yellow);
  }
  pet_open_egg* b = rt().first<pet_open_egg>();
  if (!b) return;
  b->visible = false;
  if (!(g.pet_level_[20] > 0)) return;
  if (g.egg_timer_cur > 0 && !(g.eggs > 0)) {
    b->visible = true;
    b->sprite = "button_gray";
    d.set_font("small_font");
    draw_text_outlined(d, b->x, b->y - 6, format_hms(g.egg_timer_cur), c_white);  // between the caption's lines
  } else if (g.egg_timer_cur == 0) {
    b->visible = true;
    b->sprite = "button_green";
    draw_caption(d, b->x, b->y, "COLLECT", "EGG");
  } else if (g.egg_timer_cur > 0) {
    b->visible = true;
    b->sprite = "button_green";
    draw_caption(d, b->x, b->y, "OPEN", "EGG");
  }
}

void pet_egg_icon::create() {
  sprite = "pet_egg";
  image_speed = 0;
  image_xscale = image_yscale = 1.5;
  xscaleorig = image_xscale;
  yscaleorig = image_yscale;
  counter = 0;
  enlargeamount = 0;
  depth = kIconDepth;
}

void pet_egg_icon::step() {
  counter += 1;
  if (counter >= 30) {
    enlargeamount = rt().random().random_range(0.1, 0.3);
    image_xscale += enlargeamount;
    image_yscale += enlargeamount;
    counter = 0;
  }
  // Settles back by 0.02 a frame.
  auto settle = [](double& scale, double orig) {
    if (approx_gt(scale, orig)) scale -= 0.02;
    if (approx_le(scale, orig)) scale = orig;
  };
  settle(image_xscale, xscaleorig);
  settle(image_yscale, yscaleorig);
}

void egg_box::create() {
  counter = 0;
  show_prize_.fill(0);
  prize_claimed_.fill(0);
  prize_amount_.fill(0);
  depth = kPrizeDepth;
}

// The prize is paid here, in the frame its egg was opened, since the drawing steps follow
// every update.
void egg_box::draw() {
  pet_controller* c = rt().first<pet_controller>();
  if (!c) return;
  GameState& g = gs();
  for (int k = 1; k <= 7; ++k)
    if (approx_eq(c->egg_prize_[k], 1)) show_prize_[k] = 1;
  Draw& d = rt().draw();
  for (int k = 1; k <= 7; ++k) {
    if (!approx_eq(show_prize_[k], 1)) continue;
    counter += 1;
    c->egg_prize_[k] = 0;
    d.set_colour(c_black);
    d.set_alpha(0.5);
    d.rectangle(0, 310, 360, 330, false);
    d.set_alpha(1);
    const EggPrize& p = egg_prize_table()[k];
    if (!approx_eq(prize_claimed_[k], 1)) {
      prize_amount_[k] = static_cast<double>(rt().random().irandom_range(static_cast<std::int64_t>(p.lo),
                                                                         static_cast<std::int64_t>(p.hi)));
      g.*p.field += prize_amount_[k];
      prize_claimed_[k] = 1;
    }
    d.set_colour(c_white);
    d.set_font("main_font");
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::top);
    d.text(180, 312, plain_text(prize_amount_[k]) + p.words);
  }
  if (counter > kShowFrames) {
    show_prize_.fill(0);
    prize_claimed_.fill(0);
    counter = 0;
  }
}

void egg_prize_cap::create() {
  sprite = "caps_icon";
  image_xscale = image_yscale = 3;
  counter = 0;
}

void egg_prize_cap::step() {
  counter += 1;
  if (counter >= 15) destroy();
}

}  // namespace fv
