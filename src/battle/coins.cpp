/*
 * Prices the loot of kills and crates and carries it from where it drops to its icon in the bar.
 * The rules at the top are plain functions of numbers or of the game state. The coin kinds share
 * one base: create() throws the coin, and step() takes it through landing, rest and flight, then
 * asks arrived() and runs arrive(), which calls the pay() each kind supplies. Money and caps are
 * credited at that moment, so a coin still in flight is not yet in the balance and its worth
 * follows the bonuses held on arrival.
 */
#include "battle/coins.h"

#include <algorithm>
#include <cmath>

#include "battle/stat_model.h"
#include "runtime/approx.h"
#include "state/money_screen.h"

namespace fv {

namespace {

// Turns a percentage bonus into a factor: 25 gives 1.25 and 0 gives 1, so an absent bonus leaves a
// product unchanged.
double F(double percent) { return 1 + percent / 100; }

// Factors 2, 5..9, 11..13: the same for every gold coin.
double shared_gold_factors(const GameState& g) {
  return F(g.drone_bonus_allgold) * F(g.fish_bonus_all_gold) * F(g.event_bonus_gold) *
         F(g.rune_bonus_gold) * F(g.loyalty_gold_bonus) * F(g.merchant_bonus_gold) *
         F(g.skill_bonus_ALLgold) * F(g.ssp_bonus_allgold) * F(g.ssp_bonus_allgold2);
}

void add_money(GameState& g, double amount) { g.money = finite_cap(g.money + amount); }

constexpr double kArrivalLine = 100;
constexpr double kFlightSpeed = 50;
constexpr double kLandDrop = 50;

}  // namespace

double coin_gold(GoldCoin kind, const GameState& g) {
  // With `money_per_kill` 100 and a boss artifact bonus of 50 percent as the sole bonus, a boss
  // coin is worth 10 * 100 * 1.5 = 1500. The bonuses multiply and do not add up, so two of 50
  // percent give 2.25, not 2.
  double times = 1, own = 1;
  switch (kind) {
    case GoldCoin::trash:
      own = F(g.arti_nonbossgold_bonus_total) * F(g.drone_bonus_nonbossgold) *
            F(g.pet_bonus_non_boss_gold) * F(g.skill_bonus_nonbossgold);
      break;
    case GoldCoin::boss:
      times = 10;
      own = F(g.arti_bossgold_bonus_total) * F(g.drone_bonus_bossgold) * F(g.pet_bonus_boss_gold) *
            F(g.skill_bonus_bossgold);
      break;
    case GoldCoin::crate:
      times = 5;
      // The golden crate takes the drone's non-boss bonus.
      own = F(g.arti_chestergold_bonus_total) * F(g.drone_bonus_nonbossgold) *
            F(g.pet_bonus_golden_crate_gold) * F(g.skill_bonus_crategold);
      break;
  }
  return finite_cap(times * g.money_per_kill * own * shared_gold_factors(g));
}

double caps_coin_value(double vip_tier) { return approx_ge(vip_tier, 9) ? 2 : 1; }

int kill_coin_count(double wave, double wave_size, double extra_coins, int one_or_two) {
  double n;
  // The wave number is tested before the wave size, so a boss wave pays its own count whatever its
  // size.
  if (approx_eq(wave, 5)) n = 2;
  else if (approx_eq(wave, 10)) n = 10;
  else if (approx_eq(wave_size, 2)) n = one_or_two;
  else if (approx_eq(wave_size, 3)) n = 1;
  else n = 3;
  n += extra_coins;
  // A bad extra never floods the screen with coins.
  if (!std::isfinite(n)) return 0;
  // The tolerance keeps a sum such as 2.9999999 from losing a coin when it is rounded down. Mini
  // boss plus 1.5 extra is 3.5, so 3 coins; a negative sum gives 0.
  return static_cast<int>(std::clamp(std::floor(n + kTolerance), 0.0, 100.0));
}

bool kill_drops_boss_coins(double wave) { return approx_eq(wave, 5) || approx_eq(wave, 10); }

bool scrap_stage(double stage, double max_stage) {
  auto is = [&](double s) { return approx_eq(stage, s); };
  if (approx_le(max_stage, 45)) return is(20) || is(45);
  // With a best stage of 60 these are stages 35 and 59; with 120 the line below gives 45, 70, 95
  // and 119.
  if (approx_le(max_stage, 99)) return is(max_stage - 25) || is(max_stage - 1);
  return is(max_stage - 75) || is(max_stage - 50) || is(max_stage - 25) || is(max_stage - 1);
}

bool kill_drops_scrap(const GameState& g) {
  return approx_lt(g.scraps_collected, g.scraps_collected_max) && approx_eq(g.wave, 10) &&
         scrap_stage(g.stage, g.max_stage);
}

// ---- Coins ---------------------------------------------------------------------------------------

void CoinBase::create() {
  sprite = art();
  Random& r = rt().random();
  speed = r.random_range(12, 18);
  // Angles run counterclockwise from the right, so 75 to 105 is nearly straight up, and the pull
  // towards 270 brings the coin down again.
  direction = r.random_range(75, 105);
  gravity = 2;
  gravity_direction = 270;
  yorig = y;
  counter = 0;
  cointimer = r.random_range(25, 35);
  image_xscale = image_yscale = 2;
  image_speed = 2;
}

void CoinBase::step() {
  GameState& g = gs();
  // This must come before the flight below: a landed coin is stopped here on every step, and
  // move_towards_point() then gives it its speed back once the timer has run out.
  if (y > yorig + kLandDrop) {
    speed = 0;
    gravity = 0;
  }
  counter += 1;
  Entity* icon = rt().named(target_icon());
  if (counter > cointimer) {
    // Without its icon a coin still flies up and pays.
    if (icon) move_towards_point(icon->x, icon->y, kFlightSpeed);
    else move_towards_point(x, 0, kFlightSpeed);
  }
  if (arrived(icon)) {
    arrive(icon);
    destroy();
    return;
  }
  // While the party walks the coin slides left with the ground, but it stops at the left bound so
  // that it stays on the screen.
  if (g.walking_anim == 1) x -= 3 * g.game_speed;
  if (x < left_bound()) x = left_bound();
}

bool CoinBase::arrived(const Entity*) const { return y < kArrivalLine; }

void CoinBase::arrive(Entity* icon) {
  GameState& g = gs();
  pay();
  if (g.sfx == 1) rt().audio().play("coin_sound", false);
  money_screen(g);
  if (icon && icon->image_xscale < 3) icon->image_xscale += 0.5;
}

void scrap::create() {
  CoinBase::create();
  image_index = static_cast<double>(rt().random().irandom_range(0, 4));
  image_speed = 0;
}

// The scrap's icon lies below the throw, so this test looks for a y that has grown past the mark,
// the reverse of the base's line near the top.
bool scrap::arrived(const Entity* icon) const { return icon && y > icon->y - 20; }

void coin_trash::pay() { add_money(gs(), coin_gold(GoldCoin::trash, gs())); }
void coin_boss::pay() { add_money(gs(), coin_gold(GoldCoin::boss, gs())); }
void coin_crate::pay() { add_money(gs(), coin_gold(GoldCoin::crate, gs())); }
void coin::pay() { add_money(gs(), gs().money_per_kill); }
void caps_coin::pay() { gs().caps = finite_cap(gs().caps + caps_coin_value(gs().VIP_tier)); }
void caps_100::pay() { gs().caps = finite_cap(gs().caps + 100); }

// ---- Icons ---------------------------------------------------------------------------------------

void PulsingIcon::create() {
  sprite = kind();
  xscaleorig = image_xscale;
  image_speed = 0;
}

void PulsingIcon::step() {
  // The order matters: cap first, then shrink, then catch an undershoot. An icon placed at 1 and
  // widened to 1.5 is cut to 1.3 and leaves this step at 1.2; the last test keeps it from ending
  // below its placed size.
  if (approx_gt(image_xscale, 1.3 * xscaleorig)) image_xscale = 1.3 * xscaleorig;
  if (approx_gt(image_xscale, xscaleorig)) image_xscale -= 0.1;
  if (approx_lt(image_xscale, xscaleorig)) image_xscale = xscaleorig;
  image_yscale = image_xscale;
}

}  // namespace fv
