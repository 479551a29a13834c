// The pet shop: three offers of 1, 3 and 10 levels, each bought once per stock for caps or for
// vouchers, and the early restock that takes a second tap and 20 caps.
#include "display/plain_text.h"
#include "display/text.h"
#include "runtime/approx.h"
#include "state/clocks.h"
#include "village/pet_layout.h"
#include "village/pets.h"

namespace fv {

namespace {

using namespace pet_layout;

// Indexed as [offer][1 for vouchers, 0 for caps]; the empty row 0 lets offers 1 to 3 index it
// directly.
const char* const kBuyKinds[4][2] = {{"", ""},
                                     {"buy_pet_1_caps", "buy_pet_1_voucher"},
                                     {"buy_pet_2_caps", "buy_pet_2_voucher"},
                                     {"buy_pet_3_caps", "buy_pet_3_voucher"}};

// Returns a reference, so an assignment to the result marks the offer in the game state itself. A
// k other than 1 or 2 lands on the third flag.
double& purchased(GameState& g, int k) {
  return k == 1 ? g.pet_vendor_purchased_1 : k == 2 ? g.pet_vendor_purchased_2 : g.pet_vendor_purchased_3;
}

// Scans the buttons for the one with this offer and currency, and gives null when none matches;
// callers test for that before using it.
pet_buy_button* buy_button(const Runtime& rt, int k, bool vouchers) {
  for (pet_buy_button* b : rt.all<pet_buy_button>())
    if (b->offer == k && b->vouchers == vouchers) return b;
  return nullptr;
}

}  // namespace

// The picture depends on `vouchers`, so that field must be set before this runs.
void pet_buy_button::create() {
  sprite = vouchers ? "pet_buy_voucher" : "pet_buy_caps";
  depth = kButtonDepth;
}

const char* pet_buy_button::kind() const { return kBuyKinds[offer][vouchers ? 1 : 0]; }

// The restock tap is handled before the offers, so a purchase in the same update reads the stock
// as the restock left it.
void pet_controller::shop_step() {
  GameState& g = gs();
  if (const pet_refresh* r = rt().first<pet_refresh>(); r && r->released_over()) {
    if (approx_eq(can_reset, 0)) {
      can_reset = 1;  // arming costs nothing
    } else if (g.caps >= pet_refresh_cost) {
      g.caps -= pet_refresh_cost;
      pet_shop_restock(g, rt().random());
      // Reached only by a paid restock. With too few caps the second tap changes nothing here and
      // the button stays armed.
      can_reset = 0;
    }
  }

  // Caps first, then vouchers; each offer adds the levels it shows.
  for (const bool vouchers : {false, true})
    for (int k = 1; k <= 3; ++k) {
      const pet_buy_button* b = buy_button(rt(), k, vouchers);
      if (!b || !b->released_over() || bought(k)) continue;
      // A reference, so the subtraction below takes the price from the game state's own caps or
      // vouchers.
      double& purse = vouchers ? g.pet_vouchers : g.caps;
      const double price = vouchers ? pet_cost_voucher_[k] : pet_cost_caps_[k];
      const double p = g.pet_ID_vendor_[k];
      // An exact purse is enough: 20 caps buy a price of 20 and leave 0. The number test must come
      // before p is cast to index `pet_level_`.
      if (purse < price || !is_pet_number(p)) continue;
      pet_selected = p;
      purchased(g, k) = 1;
      purse -= price;
      g.pet_level_[static_cast<int>(p)] += g.pet_lvl_vendor_[k];
    }

  // A bought offer's buttons shrink away in five frames; a restock stands them up at once.
  for (pet_buy_button* b : rt().all<pet_buy_button>()) {
    if (!bought(b->offer)) {
      b->image_xscale = 1;
    } else {
      if (b->image_xscale > 0) b->image_xscale -= 0.2;
      // Steps of 0.2 from 1 need not land exactly on 0 in floating point, so the last remainder is
      // snapped to it.
      if (approx_le(b->image_xscale, 0)) b->image_xscale = 0;
    }
    b->image_yscale = b->image_xscale;
  }
}

void pet_controller::draw_shop(Draw& d) {
  const GameState& g = gs();
  d.set_font("small_font");
  d.set_valign(VAlign::middle);
  d.set_halign(HAlign::left);
  d.set_colour(c_white);
  d.text(kCountdownX, kRefreshY, "PET SHOP RESETS IN " + format_hms(g.pet_shop_timer_cur));

  if (const pet_refresh* r = rt().first<pet_refresh>()) {
    draw_caption(d, r->x, r->y, approx_eq(can_reset, 0) ? "RESET NOW" : "SURE?", plain_text(pet_refresh_cost));
    d.sprite("caps_icon_single", 0, r->x - 18, r->y - 5);
  }

  for (int k = 1; k <= 3; ++k) {
    const double p = g.pet_ID_vendor_[k];
    // An offer without a valid pet number draws nothing, which also keeps the cast below within
    // the table.
    if (!is_pet_number(p)) continue;
    const double x = offer_x(k);
    const auto lines = pet_offer_lines(table, g, static_cast<int>(p), g.pet_lvl_vendor_[k]);
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::middle);
    d.set_font("main_font");
    draw_text_outlined(d, x, kOfferNameY, lines[0], c_white);
    d.set_font("small_font");
    draw_text_outlined(d, x, kOfferNameY + 12, lines[1], c_white);
    draw_text_outlined(d, x, kOfferNameY + 22, lines[2], c_white);
    // A bought offer keeps its name and bonus lines and loses only its prices and their icons.
    if (bought(k)) continue;
    d.set_font("main_font");
    if (const pet_buy_button* b = buy_button(rt(), k, true)) {
      d.sprite("voucher_icon", 0, b->x - 22, b->y - 7);
      draw_text_outlined(d, b->x + 6, b->y, plain_text(pet_cost_voucher_[k]), c_white);
    }
    if (const pet_buy_button* b = buy_button(rt(), k, false)) {
      d.sprite("caps_icon_single", 0, b->x - 22, b->y - 5);
      draw_text_outlined(d, b->x + 6, b->y, plain_text(pet_cost_caps_[k]), c_white);
    }
  }
}

}  // namespace fv
