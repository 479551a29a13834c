/*
 * Runs a shop screen where seven runes are raised tier by tier. The table kRunes drives it: each
 * row points at the GameState fields holding that rune's level and power, so buying, resetting and
 * drawing are loops over its rows. create() copies names and prices into arrays indexed from 1,
 * step() turns released buttons into purchases or a reset, and draw() prints the result and
 * recolours the buy buttons. Purchases add to rune_tokens_banked, and the reset pays that sum out
 * again.
 */
#include "market/runes.h"

#include <utility>

#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

using G = GameState;

constexpr double kIconX = 24, kFirstY = 96, kRowStep = 66;
constexpr double kCapsX = 266, kTokenX = 330;
constexpr double kButtonYScale = 0.7;
constexpr double kResetX = 70, kBackX = 300, kBottomY = 606;

Entity* member(const Runtime& rt, const char* prefix, int n) { return family_member(rt, prefix, n); }

template <size_t... I>
void place_runes(ScreenDef& s, std::index_sequence<I...>) {
  (s.place<rune_icon<I + 1>>(kIconX, kFirstY + kRowStep * I), ...);
  (s.place<rune_buy<I + 1>>(kCapsX, kFirstY + kRowStep * I), ...);
  (s.place<rune_buy_token<I + 1>>(kTokenX, kFirstY + kRowStep * I), ...);
}

}  // namespace

// Row order is tied to the widget numbers: row n - 1 serves rune_icon_n and its two buy buttons.
const std::array<Rune, 7> kRunes{{
    {"RUNE OF WEALTH", 1, "% ALL GOLD", &G::rune_level_1, &G::rune_power_per_lvl_1},
    {"RUNE OF VIGOR", 1, "% HIT POINTS", &G::rune_level_2, &G::rune_power_per_lvl_2},
    {"RUNE OF MIGHT", 1, "% PHYS DMG", &G::rune_level_3, &G::rune_power_per_lvl_3},
    {"RUNE OF MAGIC", 1, "% MAGIC DMG", &G::rune_level_4, &G::rune_power_per_lvl_4},
    {"RUNE OF SCIENCE", 1, "% CHEM DMG", &G::rune_level_5, &G::rune_power_per_lvl_5},
    {"RUNE OF HONOR", 2, "% CLASS XP", &G::rune_level_6, &G::rune_power_per_lvl_6},
    {"RUNE OF FOGRIM", 2, "% FOGRIM SHDS", &G::rune_level_7, &G::rune_power_per_lvl_7},
}};

void RuneIcon::create() {
  MarketArt::create();
  // Cuts the prefix off the kind's name and keeps the number, so rune_icon_3 gets the sprite
  // rune_3. sizeof counts the closing zero, hence the - 1.
  sprite = "rune_" + std::string(kind()).substr(sizeof(kRuneIcon) - 1);
}

void RuneButton::create() {
  MarketArt::create();
  // Set after the base create(), so this height is the one that stands.
  image_yscale = kButtonYScale;
}

void rune_controller::create() {
  SideScreenController::create();
  for (int n = 1; n <= 7; ++n) {
    // Entry 0 stays unused, so an index equals the widget's number.
    rune_name_[n] = kRunes[n - 1].name;
    rune_price_token_[n] = kRunes[n - 1].token_price;
    // Runes costing 1 token cost 250 caps, those costing 2 cost 500.
    rune_price_[n] = kRuneCapsPerToken * rune_price_token_[n];
  }
  reset_price = kRuneResetPrice;
}

void rune_controller::step() {
  if (const Entity* back = rt().named(rune_back::kind_name); back && back->released_over())
    exit_to_battle(game());
  GameState& g = gs();
  for (int n = 1; n <= 7; ++n) {
    // A reference into the game state, so raising it below changes the saved level itself.
    double& level = g.*kRunes[n - 1].level;
    const Entity* caps = member(rt(), kRuneBuy, n);
    if (caps && caps->released_over() && approx_ge(g.caps, rune_price_[n])) {
      g.caps -= rune_price_[n];
      // Caps purchases bank the token price too: a tier of rune 6 bought for 500 caps is worth 2
      // tokens at a reset.
      g.rune_tokens_banked += rune_price_token_[n];
      level += 1;
    }
    const Entity* token = member(rt(), kRuneBuyToken, n);
    if (token && token->released_over() && approx_ge(g.rune_tokens, rune_price_token_[n])) {
      g.rune_tokens -= rune_price_token_[n];
      g.rune_tokens_banked += rune_price_token_[n];
      level += 1;
    }
  }
  const Entity* reset = rt().named(rune_reset::kind_name);
  // Comes after the purchases, so a tier bought in this same step is refunded as well. With
  // nothing banked no caps are taken. Three tiers of rune 1 and two of rune 6 bank 3 + 4 = 7
  // tokens, which come back for 125 caps.
  if (reset && reset->released_over() && approx_ge(g.caps, reset_price) &&
      approx_gt(g.rune_tokens_banked, 0)) {
    g.caps -= reset_price;
    // The bank must be paid out before it is cleared, and the levels cleared with it, or the same
    // tiers could be refunded twice.
    g.rune_tokens += g.rune_tokens_banked;
    g.rune_tokens_banked = 0;
    for (const Rune& r : kRunes) g.*r.level = 0;
  }
}

void rune_controller::draw() {
  const Entity* back = rt().named(rune_back::kind_name);
  if (back) depth = back->depth - 1;
  Draw& d = rt().draw();
  const GameState& g = gs();

  draw_side_top_bar(d);
  draw_caps_held(d, g.caps);
  d.set_halign(HAlign::left);
  d.text(20, 3, "X" + plain_text(g.rune_tokens));

  draw_left(d, 60, 35, "\"RUNES CAN BE POWERFUL BUT NO, THEY DON'T", "small_font", c_yellow);
  draw_left(d, 60, 45, "MAKE A GOOD WEDDING GIFT *sight*\"", "small_font", c_yellow);
  draw_left(d, 60, 55, "- The Sad Old Master", "small_font", c_yellow);

  if (back) draw_caption(d, back->x, back->y, "EXIT", "SHOP", VAlign::top);
  Entity* reset = rt().named(rune_reset::kind_name);
  if (reset) {
    draw_caption(d, reset->x, reset->y, "RESET", plain_text(reset_price), VAlign::top);
    d.sprite("caps_icon_single", 0, reset->x - 28, reset->y + 1);
  }
  for (int n = 1; n <= 7; ++n) {
    if (Entity* b = member(rt(), kRuneBuy, n)) {
      d.sprite("caps_icon_single", 0, b->x - 28, b->y + 1);
      // Uses the same tolerant comparison as step(), so the colour agrees with what a tap can buy.
      b->sprite = approx_ge(g.caps, rune_price_[n]) ? "button_purple" : "button_gray";
    }
    if (Entity* b = member(rt(), kRuneBuyToken, n)) {
      d.sprite("rune_token", 0, b->x - 28, b->y + 1);
      b->sprite = approx_ge(g.rune_tokens, rune_price_token_[n]) ? "button_blue" : "button_gray";
    }
  }
  // The prefix is compared by address further down, which works because the list holds the very
  // arrays kRuneBuy and kRuneBuyToken.
  for (const char* prefix : {kRuneBuy, kRuneBuyToken})
    for (int n = 1; n <= 7; ++n)
      if (const Entity* b = member(rt(), prefix, n))
        draw_caption(d, b->x, b->y, "BUY",
                     plain_text(prefix == kRuneBuy ? rune_price_[n] : rune_price_token_[n]),
                     VAlign::top);

  for (int n = 1; n <= 7; ++n) {
    const Entity* icon = member(rt(), kRuneIcon, n);
    if (!icon) continue;
    const Rune& r = kRunes[n - 1];
    const double p = g.*r.power, level = g.*r.level;
    const double x = icon->x + 32, y = icon->y;
    draw_left(d, x, y - 24, rune_name_[n], "main_font", light_orange);
    draw_left(d, x, y - 8, "RUNE TIER " + plain_text(level), "small_font", light_green);
    // Both lines show totals, not the gain: at 5 percent per tier and level 3, the next tier reads
    // 20 and the current bonus 15.
    draw_left(d, x, y + 2, "NEXT TIER GIVES " + plain_text(p * (level + 1)) + r.effect, "small_font", dark_orange);
    draw_left(d, x, y + 12, "CURRENT BONUS " + plain_text(p * level) + r.effect, "small_font", dark_orange);
  }
  if (approx_gt(g.skill_bonus_rune, 0)) {
    // The bonus is a percentage shown as a factor, so 50 reads X1.5.
    const std::string line = "+ X" + plain_text(1 + g.skill_bonus_rune / 100) + " SKILL BONUS";
    for (int n = 1; n <= 7; ++n)
      if (const Entity* icon = member(rt(), kRuneIcon, n))
        draw_left(d, icon->x + 32, icon->y + 22, line, "small_font", light_green, false);
  }
}

ScreenDef runevendor_screen() {
  ScreenDef s;
  s.name = "runevendor";
  s.background = Colour{30, 30, 52};
  s.place<rune_back>(kBackX, kBottomY);
  place_runes(s, std::make_index_sequence<7>{});
  s.place<rune_reset>(kResetX, kBottomY);
  s.place<rune_controller>(0, 0);
  return s;
}

}  // namespace fv
