/*
 * Sells sixteen upgrades for caps. The controller's create copies the item table into members
 * numbered from 1 and opens page 1; each step then handles the exit, the page turn and purchases,
 * and each draw decides which widgets show, and in what art, before it writes the texts. What has
 * been bought lives in GameState flags, from which the lock on page 2 is worked out again every
 * step, while the page number belongs to the controller and is 1 again after each create.
 */
#include "market/merchant.h"

#include <utility>

#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

using G = GameState;

// Index 0 is a null filler, so the item number is the index. merchant_bought looks up without a
// check and must be given 1 to 16.
constexpr double G::*kBought[] = {
    nullptr, &G::merchant_bought_1, &G::merchant_bought_2, &G::merchant_bought_3,
    &G::merchant_bought_4, &G::merchant_bought_5, &G::merchant_bought_6, &G::merchant_bought_7,
    &G::merchant_bought_8, &G::merchant_bought_9, &G::merchant_bought_10, &G::merchant_bought_11,
    &G::merchant_bought_12, &G::merchant_bought_13, &G::merchant_bought_14, &G::merchant_bought_15,
    &G::merchant_bought_16};

// Both pages share the eight rows.
constexpr double kIconX = 24, kFirstY = 62, kRowStep = 62, kBuyX = 320, kButtonYScale = 0.7;

Entity* buy_button(const Runtime& rt, int n) { return family_member(rt, kMerchantBuy, n); }
Entity* item_icon(const Runtime& rt, int n) { return family_member(rt, kMerchantIcon, n); }
int page_of(int item) { return item <= 8 ? 1 : 2; }

template <size_t... I>
void place_items(ScreenDef& s, std::index_sequence<I...>) {
  (s.place<merchant_icon<I + 1>>(kIconX, kFirstY + kRowStep * (I % 8)), ...);
  (s.place<merchant_buy<I + 1>>(kBuyX, kFirstY + kRowStep * (I % 8)), ...);
}

}  // namespace

// Entry n - 1 belongs to flag n of kBought and to the widgets numbered n; moving an entry would
// tie its price and text to another upgrade's flag.
const std::array<MerchantItem, 16> kMerchantItems{{
    {"FISH BAIT BASKET", 100, "DAILY REWARDS GIVES", "+2 MORE FISH BAITS"},
    {"SPINNING GNOME BASKET", 200, "DAILY REWARDS GIVES +2 MORE", "SPINNING GNOME TOKENS"},
    {"PET BASKET", 300, "DAILY REWARDS GIVES", "+2 MORE PET VOUCHERS"},
    {"GOLDEN COGWHEELS", 400, "+25% INCREASED", "FOGRIM FACTORY PRODUCTION"},
    {"TIME GNOMES", 500, "ADVENTURER'S CHEST'S COOLDOWN", "REDUCED BY 3 HOURS"},
    {"VIDEDURO GNOMES", 600, "DAILY REWARDS GIVE", "3X MORE BOTTLE CAPS"},
    {"BOOTS OF SPEED MKI", 700, "INCREASES GAME SPEED", "BY +25% (ADDITIVE)"},
    {"BARREL SEEKING DRONES", 1000, "DRONE AUTOMATICALLY", "BREAKS EVERY BARRELS & CRATES"},
    {"CHEST BASKET", 1000, "DAILY REWARDS GIVES", "+1 MORE EVERY CHESTS"},
    {"GYM", 1100, "TRIPLES EVERY HEROES", "HITPOINTS"},
    {"BANK", 1200, "TRIPLES ALL GOLD GAINED", "FROM KILLS AND CRATES"},
    {"MILITARY TRAINING", 1300, "TRIPLES ALL HEROES", "DAMAGE OUTPUT"},
    {"ADAMANTINE COGWHEELS", 1400, "+25% INCREASED", "FOGRIM FACTORY PRODUCTION"},
    {"ELDER TIME GNOMES", 1500, "ADVENTURER'S CHEST'S COOLDOWN", "REDUCED BY 3 HOURS"},
    {"GOLDEN WRENCHES", 1600, "RAISES MAX DAILY METAL SCRAP", "CAP BY +10"},
    {"YELLOW FOGRIM GENERATOR", 2000, "YELLOW FOGRIM BLOWS! 2X ALL GOLD", "AND +50% GAME SPEED(ADDITIVE) !"},
}};

double& merchant_bought(GameState& gs, int item) { return gs.*kBought[item]; }

void MerchantBuy::create() {
  MarketArt::create();
  // Has to follow the base create, which sets both scales to 0.6.
  image_yscale = kButtonYScale;
}

void MerchantIcon::create() {
  MarketArt::create();
  sprite = kind();
}

void merchant_controller::create() {
  SideScreenController::create();
  for (int n = 1; n <= 16; ++n) merchant_price_[n] = kMerchantItems[n - 1].price;
  page = 1;
  page_completed_1 = 0;
  if (Entity* p = rt().named(merchant_next_page::kind_name)) p->sprite = "button_gray";
  // Page 2 stands on the same spots as page 1, so its widgets are hidden here already, before the
  // first draw sorts out visibility.
  for (int n = 9; n <= 16; ++n)
    for (Entity* e : {buy_button(rt(), n), item_icon(rt(), n)})
      if (e) e->visible = false;
  for (int n = 1; n <= 16; ++n) {
    merchant_name_[n] = kMerchantItems[n - 1].name;
    merchant_desc_line1_[n] = kMerchantItems[n - 1].line1;
    merchant_desc_line2_[n] = kMerchantItems[n - 1].line2;
  }
}

void merchant_controller::step() {
  if (const Entity* back = rt().named(merchant_back::kind_name); back && back->released_over())
    exit_to_battle(game());
  GameState& g = gs();
  page_completed_1 = 1;
  // One item of the first eight whose flag is not 1 is enough to take back the 1 set above.
  for (int n = 1; n <= 8; ++n)
    if (!approx_eq(merchant_bought(g, n), 1)) page_completed_1 = 0;
  const Entity* next = rt().named(merchant_next_page::kind_name);
  if (next && next->released_over() && approx_eq(page_completed_1, 1)) page = page == 1 ? 2 : 1;
  for (int n = 1; n <= 16; ++n) {
    const Entity* b = buy_button(rt(), n);
    // Buttons n and n + 8 share a spot, so the page test keeps a release from buying the item of
    // the hidden page, and the flag test keeps an item from being paid for twice. With 1000 caps,
    // item 7 at 700 leaves 300.
    if (b && b->released_over() && approx_ge(g.caps, merchant_price_[n]) &&
        approx_eq(merchant_bought(g, n), 0) && approx_eq(page, page_of(n))) {
      g.caps -= merchant_price_[n];
      merchant_bought(g, n) = 1;
    }
  }
}

void merchant_controller::draw() {
  const Entity* back = rt().named(merchant_back::kind_name);
  // Lower depths lie further forward, so the controller's texts come out over the exit button.
  if (back) depth = back->depth - 1;
  Draw& d = rt().draw();
  GameState& g = gs();
  draw_side_top_bar(d);
  draw_caps_held(d, g.caps);
  if (back) draw_caption(d, back->x, back->y, "EXIT", "SHOP", VAlign::top);

  Entity* next = rt().named(merchant_next_page::kind_name);
  const bool complete = approx_eq(page_completed_1, 1);
  if (next) next->sprite = complete ? "button_orange" : "button_gray";
  // The art follows the caps alone; bought items get it too, but their buttons are hidden further
  // down.
  for (int n = 1; n <= 16; ++n)
    if (Entity* b = buy_button(rt(), n)) b->sprite = approx_le(merchant_price_[n], g.caps) ? "button_purple" : "button_gray";
  const int shown = approx_eq(page, 2) ? 2 : 1;
  const int first = shown == 1 ? 1 : 9;
  // Runs over all sixteen, not just the eight shown, because a page turn must also hide the page
  // being left.
  for (int n = 1; n <= 16; ++n) {
    Entity* b = buy_button(rt(), n);
    Entity* i = item_icon(rt(), n);
    const bool here = page_of(n) == shown;
    if (i) i->visible = here;
    if (b) b->visible = here && approx_eq(merchant_bought(g, n), 0);
  }
  if (next) {
    draw_caption(d, next->x, next->y, "NEXT", "PAGE", VAlign::top);
    draw_left(d, next->x + 32, next->y - 12, "PAGE " + std::to_string(shown) + "/2", "small_font", light_orange, false);
    if (!complete) draw_left(d, next->x + 32, next->y, "BUY ALL TO UNLOCK PAGE 2", "small_font", dark_orange, false);
  }
  for (int n = first; n < first + 8; ++n)
    if (const Entity* b = buy_button(rt(), n); b && approx_eq(merchant_bought(g, n), 0))
      draw_caption(d, b->x, b->y, "BUY", plain_text(merchant_price_[n]), VAlign::top);
  for (int n = first; n < first + 8; ++n)
    if (const Entity* b = buy_button(rt(), n); b && approx_eq(merchant_bought(g, n), 0))
      d.sprite("caps_icon_single", 0, b->x - 28, b->y + 1);
  for (int n = first; n < first + 8; ++n) {
    const Entity* i = item_icon(rt(), n);
    if (!i) continue;
    const double x = i->x + 32;
    const bool bought = approx_eq(merchant_bought(g, n), 1);
    draw_left(d, x, i->y - 24, merchant_name_[n], "main_font", light_orange);
    draw_left(d, x, i->y - 8, bought ? "PURCHASED" : "NOT PURCHASED", "small_font", bought ? c_yellow : light_green);
    // Both outlines first, so neither line's black lies over the other's colour.
    d.set_font("small_font");
    // The vertical alignment is still the top that draw_left has set.
    d.set_halign(HAlign::left);
    d.set_colour(c_black);
    // The pairs carry pointers, so the loop copies no strings. Each line goes down four times in
    // black, one pixel to each side, before its colour.
    for (const auto& [line, dy] : {std::pair{&merchant_desc_line1_[n], 2.0}, std::pair{&merchant_desc_line2_[n], 12.0}}) {
      d.text(x - 1, i->y + dy, *line);
      d.text(x + 1, i->y + dy, *line);
      d.text(x, i->y + dy - 1, *line);
      d.text(x, i->y + dy + 1, *line);
    }
    d.set_colour(dark_orange);
    d.text(x, i->y + 2, merchant_desc_line1_[n]);
    d.text(x, i->y + 12, merchant_desc_line2_[n]);
  }
}

ScreenDef merchant_screen() {
  ScreenDef s;
  s.name = "merchant";
  s.background = Colour{40, 34, 30};
  s.place<merchant_back>(300, 606);
  s.place<merchant_next_page>(50, 600);
  // The items go in ahead of the controller, whose create looks them up to hide page 2.
  place_items(s, std::make_index_sequence<16>{});
  s.place<merchant_controller>(0, 0);
  return s;
}

}  // namespace fv
