/*
 * Pays daily rewards from a fixed table and shows them as a calendar. The controller's create
 * works out each day's amount and name once, and those stored values are what draw shows and claim
 * pays. Its step decides whether the reward is due and which button is visible; draw reads that
 * result, paints the page and, near its end, takes the tap and calls claim. The streak, the
 * countdown, the current day and the stocks paid into live in GameState.
 */
#include "market/daily.h"

#include <utility>

#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

using K = DailyKind;
using G = GameState;

// The grid of days: five columns, five rows; a day's label and amount stand over its icon and
// its button under it. The buttons are drawn small so that no two touch.
constexpr double kColumnX[] = {44, 112, 180, 248, 316};
constexpr double kRowY[] = {130, 215, 300, 385, 470};
constexpr double kButtonDy = 28;
constexpr double kButtonXScale = 0.6, kButtonYScale = 0.7;
constexpr double kBackX = 300, kBackY = 608;
constexpr double kBannerFrames = 60;

Entity* day_button(const Runtime& rt, int day) { return family_member(rt, kDailyButton, day); }
Entity* day_icon(const Runtime& rt, int day) { return family_member(rt, kDailyIcon, day); }

template <size_t... I>
void place_days(ScreenDef& s, std::index_sequence<I...>) {
  (s.place<daily_icon<I + 1>>(kColumnX[I % 5], kRowY[I / 5]), ...);
  (s.place<daily_button<I + 1>>(kColumnX[I % 5], kRowY[I / 5] + kButtonDy), ...);
}

}  // namespace

// Position is the day, so inserting a row moves every later reward. The third value points to the
// GameState counter that claim adds the amount to.
const std::array<DailyReward, kDays> kDailyRewards{{
    {2, K::casino, &G::casino_tokens, "SPINNING GNOME TOKENS", "daily_reward_tokens"},
    {3, K::fish, &G::fish_baits, "FISH BAITS", "daily_reward_baits"},
    {1, K::pet, &G::pet_vouchers, "PET VOUCHER", "daily_reward_vouchers"},
    {1, K::chest, &G::chests_1, "ADVENTURER'S CHEST", "chest_icon_1"},
    {20, K::caps, &G::caps, "BOTTLE CAPS", "daily_reward_caps"},
    {3, K::casino, &G::casino_tokens, "SPINNING GNOME TOKENS", "daily_reward_tokens"},
    {4, K::fish, &G::fish_baits, "FISH BAITS", "daily_reward_baits"},
    {2, K::pet, &G::pet_vouchers, "PET VOUCHERS", "daily_reward_vouchers"},
    {3, K::chest, &G::chests_1, "ADVENTURER'S CHESTS", "chest_icon_1"},
    {30, K::caps, &G::caps, "BOTTLE CAPS", "daily_reward_caps"},
    {4, K::casino, &G::casino_tokens, "SPINNING GNOME TOKENS", "daily_reward_tokens"},
    {5, K::fish, &G::fish_baits, "FISH BAITS", "daily_reward_baits"},
    {3, K::pet, &G::pet_vouchers, "PET VOUCHER", "daily_reward_vouchers"},
    {1, K::chest, &G::chests_2, "HEROIC CHEST", "chest_icon_2"},
    {40, K::caps, &G::caps, "BOTTLE CAPS", "daily_reward_caps"},
    {2, K::scrap, &G::scraps, "SCRAP METALS", "daily_reward_scraps"},
    {5, K::chest, &G::chests_1, "ADVENTURER'S CHESTS", "chest_icon_1"},
    {1, K::chest, &G::chests_2, "HEROIC CHEST", "chest_icon_2"},
    // Named as the racial chest screen names the chests these days pay.
    {1, K::chest, &G::chests_3, "PREMIUM CHEST", "chest_icon_3"},
    {50, K::caps, &G::caps, "BOTTLE CAPS", "daily_reward_caps"},
    {4, K::scrap, &G::scraps, "SCRAP METALS", "daily_reward_scraps"},
    {7, K::chest, &G::chests_1, "ADVENTURER'S CHESTS", "chest_icon_1"},
    {1, K::chest, &G::chests_2, "HEROIC CHEST", "chest_icon_2"},
    {1, K::chest, &G::chests_3, "PREMIUM CHEST", "chest_icon_3"},
    {1, K::chest, &G::chests_4, "POTENT CHEST", "chest_icon_4"},
}};

namespace {

// Extra for casino, fish and pet days: 1 from tier 2, 2 from tier 6. The higher limit is tested
// first, or the lower one would hide it.
double vip_cfp(double tier) { return approx_ge(tier, 6) ? 2 : approx_ge(tier, 2) ? 1 : 0; }
// Chest days step up one tier later: 1 from tier 3, 2 from tier 7.
double vip_chests(double tier) { return approx_ge(tier, 7) ? 2 : approx_ge(tier, 3) ? 1 : 0; }

}  // namespace

// The caps bonus multiplies, so its neutral value is 1, while the other bonuses add and are
// neutral at 0. A base of 2 tokens with a merchant bonus of 1 at tier 6 comes to 2 + 1 + 2 = 5.
// Scrap takes no bonus.
double daily_amount(const GameState& g, const DailyReward& r) {
  switch (r.kind) {
    case K::casino: return r.base + g.merchant_bonus_daily_casino + vip_cfp(g.VIP_tier);
    case K::fish: return r.base + g.merchant_bonus_daily_fish + vip_cfp(g.VIP_tier);
    case K::pet: return r.base + g.merchant_bonus_daily_pet + vip_cfp(g.VIP_tier);
    case K::chest: return r.base + g.merchant_bonus_daily_chests + vip_chests(g.VIP_tier);
    case K::caps: return r.base * g.merchant_bonus_daily_caps;
    case K::scrap: break;
  }
  return r.base;
}

void daily_controller::create() {
  SideScreenController::create();
  const GameState& g = gs();
  vip_bonus_cfp = vip_cfp(g.VIP_tier);
  vip_bonus_chests = vip_chests(g.VIP_tier);
  for (int k = 1; k <= kDays; ++k) {
    const DailyReward& r = kDailyRewards[k - 1];
    // These arrays are indexed by the day itself, the table by the day less one. The amount is
    // fixed here, so a tier gained afterwards changes neither what is shown nor what is paid until
    // create runs again.
    daily_amount_[k] = daily_amount(g, r);
    daily_reward_name_[k] = whole_text(daily_amount_[k]) + " " + r.word;
    if (Entity* b = day_button(rt(), k)) {
      b->visible = false;
      b->image_xscale = kButtonXScale;
      b->image_yscale = kButtonYScale;
    }
    if (Entity* i = day_icon(rt(), k)) i->sprite = r.icon;
  }
  // Stays 0 until step has looked at the countdown, so a draw before that cannot pay.
  can_claim = 0;
  claiming_reward = 0;
  counter = 0;
  daily_reward_name.clear();
}

void daily_controller::step() {
  if (const Entity* back = rt().named(daily_back::kind_name); back && back->released_over())
    exit_to_battle(game());
  for (int k = 1; k <= kDays; ++k)
    if (Entity* b = day_button(rt(), k)) b->visible = false;
  const double t = gs().daily_timer_cur;
  // Due from zero down to one day (86400 seconds) past it: at -3600 the reward can be claimed, at
  // -90000 it cannot.
  can_claim = approx_ge(t, -86400) && approx_le(t, 0) ? 1 : 0;
  // The day is held as a double, so it is rounded: 2.9999999 is day 3, where a plain cast would
  // give 2. Out of range, every button stays hidden.
  if (approx_ge(gs().day_now, 1) && approx_le(gs().day_now, kDays))
    if (Entity* b = day_button(rt(), static_cast<int>(std::lround(gs().day_now)))) b->visible = true;
}

// Expects a day from 1 to kDays that the caller has already found due; nothing is checked here.
void daily_controller::claim(int day) {
  GameState& g = gs();
  g.loyalty_gold += 1;
  g.vXP_cur += 20;
  daily_reward_name = daily_reward_name_[day];
  claiming_reward = 1;
  // Added to, not set, so the schedule does not drift: a claim made 3600 seconds late leaves 82800
  // to wait, and one made a full day late leaves 0.
  g.daily_timer_cur += 86400;
  double& stock = g.*kDailyRewards[day - 1].stock;
  stock += daily_amount_[day];
  g.day_now = day == kDays ? 1 : day + 1;
}

void daily_controller::draw_banner(Draw& d) {
  if (!approx_eq(claiming_reward, 1)) return;
  d.set_colour(c_black);
  d.set_alpha(0.4);
  d.rectangle(0, 23, 360, 62, false);
  d.set_alpha(1);
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_colour(c_white);
  d.text(180, 25, daily_reward_name);
  d.text(180, 43, "+20 vXP");
  // Counts draws, not time. The reset comes once the counter passes 60, so the banner is drawn 61
  // times.
  counter += 1;
  if (counter > kBannerFrames) {
    counter = 0;
    claiming_reward = 0;
  }
}

void daily_controller::draw() {
  const Entity* back = rt().named(daily_back::kind_name);
  if (back) depth = back->depth - 1;
  Draw& d = rt().draw();
  GameState& g = gs();

  draw_side_top_bar(d);
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_colour(c_white);
  d.text(180, 3, approx_gt(g.daily_timer_cur, 0) ? "NEXT REWARD IN " + format_hms(g.daily_timer_cur)
                                                 : std::string("DAILY REWARD IS READY"));

  draw_left(d, 60, 35, "\"DAILY REWARDS ARE GOOD WAY TO EARN FREE STUFF.", "small_font", c_yellow);
  draw_left(d, 60, 45, "OH BOY I LIKE FREE STUFF!\"", "small_font", c_yellow);
  draw_left(d, 60, 55, "- The Daily Guy", "small_font", c_yellow);
  draw_banner(d);
  if (back) draw_caption(d, back->x, back->y, "EXIT", "DAILIES", VAlign::top);

  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_colour(light_orange);
  for (int k = 1; k <= kDays; ++k)
    if (const Entity* i = day_icon(rt(), k)) d.text(i->x, i->y - 43, "DAY " + std::to_string(k));
  d.text(180, 545, "EACH TIME YOU CLAIM A DAILY REWARD, LOYALTY GOLD MULTIPLIER");
  d.text(180, 555, "GETS INCREASED BY +10%! IF YOU MISS A DAY, THE REWARD");
  d.text(180, 565, "CALENDAR RESETS TO DAY 1 AND LOYALTY GOLD TO 0%.");

  const bool in_range = approx_ge(g.day_now, 1) && approx_le(g.day_now, kDays);
  // 0 stands for no current day, and then no button is dressed.
  const int today = in_range ? static_cast<int>(std::lround(g.day_now)) : 0;
  const bool ready = approx_eq(can_claim, 1);
  if (Entity* b = today ? day_button(rt(), today) : nullptr) {
    b->sprite = ready ? "button_green" : "button_gray";
    draw_centred_small(d, b->x, b->y - 6, ready ? "CLAIM" : "HOLD ON..");
  }

  // The outlines of all amounts first, then the amounts.
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  for (Colour c : {c_black, c_white}) {
    d.set_colour(c);
    for (int k = 1; k <= kDays; ++k) {
      const Entity* i = day_icon(rt(), k);
      if (!i) continue;
      const std::string t = "X" + whole_text(daily_amount_[k]);
      if (c == c_black) {
        d.text(i->x - 1, i->y - 28, t);
        d.text(i->x + 1, i->y - 28, t);
        d.text(i->x, i->y - 29, t);
        d.text(i->x, i->y - 27, t);
      } else {
        d.text(i->x, i->y - 28, t);
      }
    }
  }

  // One day at most per release: with the next day due at once, touching buttons would pay two.
  if (ready && rt().input().released()) {
    for (int k = 1; k <= kDays; ++k) {
      const Entity* b = day_button(rt(), k);
      if (b && b->released_over() && approx_eq(g.day_now, k)) {
        // This moves day_now to the next day, which the loop would test next on the same release,
        // hence the break.
        claim(k);
        break;
      }
    }
  }

  const double y = back ? back->y : kBackY;
  d.sprite("daily_loyalty", 0, 30, y);
  draw_left(d, 52, y - 14, "LOYALTY REWARD", "small_font", light_orange, false);
  // Read after the claim above, so a raised streak shows in the same draw. A loyalty_gold of 3
  // reads as +30%.
  draw_left(d, 52, y - 2, "+" + whole_text(g.loyalty_gold * 10) + "% ALL GOLD", "main_font", c_white, false);
}

ScreenDef dailyrewards_screen() {
  ScreenDef s;
  s.name = "dailyrewards";
  s.background = Colour{44, 34, 52};
  s.place<daily_back>(kBackX, kBackY);
  place_days(s, std::make_index_sequence<kDays>{});
  s.place<daily_controller>(0, 0);
  return s;
}

}  // namespace fv
