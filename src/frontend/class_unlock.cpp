/*
 * Sells locked classes for shards from a button that grows in while buyclass on the party screen
 * is 1. The step sizes and colours the button, while draw also handles the tap and calls unlock,
 * which pays, opens the class and saves. Button colour, tap and payment all take the price from
 * class_price.
 */
#include "frontend/class_unlock.h"

#include <algorithm>

#include "display/text.h"
#include "frontend/party_icons.h"
#include "frontend/rm_create_char.h"
#include "runtime/approx.h"
#include "state/money_screen.h"
#include "state/save_file.h"

namespace fv {

namespace {

struct Price {
  double shards;
  const char* text;  // fixed, not a big-number text
};
// Classes 4..12.
constexpr Price kPrices[] = {{5, "5"},          {50, "50"},       {250, "250"},
                             {500, "500"},      {1000, "1k"},     {5000, "5k"},
                             {25000, "25k"},    {1000000, "1m"},  {200000000, "200m"}};
constexpr int kFirstPriced = 4;

// Only whole numbers from 4 to 12 pass, so subtracting kFirstPriced gives an index from 0 to 8.
std::optional<int> priced_class(double cls) { return whole_in(cls, kFirstPriced, 12); }

}  // namespace

std::optional<double> class_price(double cls) {
  if (auto c = priced_class(cls)) return kPrices[*c - kFirstPriced].shards;
  return std::nullopt;
}

void button_buy_class::create() {
  xorig = x;
  yorig = y;
  // The placed scale is kept as the target before the button is shrunk to nothing.
  xscale = image_xscale;
  yscale = image_yscale;
  image_xscale = image_yscale = 0;
  depth = -5;
  sprite = "button_green";
  image_speed = 0;
  GameState& g = gs();
  // These arrays are indexed by class number and kPrices from 0: class 4 takes the first entry, 5
  // shards.
  for (int c = kFirstPriced; c <= 12; ++c) {
    g.classprice_[c] = kPrices[c - kFirstPriced].shards;
    g.drawclassprice_[c] = kPrices[c - kFirstPriced].text;
  }
  g.drawclassprice.clear();
}

bool button_buy_class::shown() const {
  const rm_create_char* c = rt().first<rm_create_char>();
  return c && approx_eq(c->buyclass, 1);
}

// At a placed scale of 1 the button grows in over five steps and vanishes in two.
void button_buy_class::step() {
  if (!shown()) {
    image_xscale = std::max(0.0, image_xscale - 0.5);
    image_yscale = std::max(0.0, image_yscale - 0.5);
  } else {
    if (approx_lt(image_xscale, xscale)) image_xscale += 0.2;
    if (approx_lt(image_yscale, yscale)) image_yscale += 0.2;
  }
  // Gray while the shards fall short of the browsed class's price.
  const auto price = class_price(gs().class_selected);
  // A class without a price leaves the button gray.
  sprite = price && approx_ge(gs().dust, *price) ? "button_green" : "button_gray";
}

void button_buy_class::draw() {
  GameState& g = gs();
  Draw& d = rt().draw();
  depth = -21;
  draw_self();
  const bool on = shown();
  // The caption waits until the button is nearly full size.
  if (on && approx_ge(image_xscale, 0.8)) {
    d.sprite("dust_icon", 0, x - 28, y + 10);
    if (auto c = whole_in(g.class_selected, 1, 12)) g.drawclassprice = g.drawclassprice_[*c];
    d.set_alpha(1);
    d.set_font("main_font");
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::middle);
    draw_text_outlined(d, x, y - 12, "UNLOCK CLASS", c_white);
    draw_text_outlined(d, x, y, g.drawclassprice, c_white);
  }
  const auto price = class_price(g.class_selected);
  // Checking the price here also meets the precondition of unlock, which dereferences it
  // unchecked.
  if (released_over() && on && price && approx_ge(g.dust, *price)) unlock();
}

void button_buy_class::unlock() {
  GameState& g = gs();
  const int c = *priced_class(g.class_selected);
  // approx_ge may accept shards a hair below the price, so the rest is held at 0 or above.
  g.dust = std::max(0.0, g.dust - *class_price(c));
  g.class_level_[c] = 1;
  money_screen(g);
  // The save holds the party the slots have taken, not a browsed pair that may be locked or
  // held twice: a start-up would throw such a party away for the new-game one.
  const auto browsed_race = g.race_selected_, browsed_class = g.class_selected_;
  g.race_selected_ = g.race_selected_actual_;
  g.class_selected_ = g.class_selected_actual_;
  save(game());
  // The browsed pair returns, so the screen stays on the class just bought.
  g.race_selected_ = browsed_race;
  g.class_selected_ = browsed_class;
}

}  // namespace fv
