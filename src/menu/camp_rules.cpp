/*
 * Works out upgrade prices and gold per kill, and applies blacksmith purchases and hero climbs
 * straight to the game state. `ladder` hands out pointers into that state, which `climb` and
 * `update_prices` write through. A climb leaves the price alone; `update_prices` derives it afresh
 * from rank and power.
 */
#include "menu/camp_rules.h"

#include <cmath>

#include "battle/stat_model.h"
#include "runtime/approx.h"
#include "state/smith_price.h"

namespace fv::camp {

double hero_price(double rank, double power) {
  // At power 0, rank 0 costs 10 and rank 1 costs 16; the level-up at rank 5 costs 500, and rank 0
  // at power 1 then costs 800.
  double v = approx_lt(rank, 5) ? 10 * std::pow(1.6, rank + power) * std::pow(50, power)
                                : 10 * std::pow(50, power + 1) * std::pow(1.6, power);
  return finite_cap(floor_tol(v));
}

double money_per_kill(double stage, double perk_effect) {
  return finite_cap(floor_tol(std::pow(1.5, stage - 1) * (1 + perk_effect / 100)));
}

int smith_tier(const GameState& gs) {
  for (int t = 2; t <= 4; ++t)
    if (approx_eq(gs.smith_rank, t)) return t;
  return 1;
}

// Shows the multiplier of `buy_smith_tier` as a gain, so the two must change together: at level 2,
// tier 1 multiplies by 2.5 and shows 150, tier 4 multiplies by 1.5 and shows 50.
double smith_strength(const GameState& gs) {
  const double level = gs.smith_level;
  switch (smith_tier(gs)) {
    case 3: return 25;
    case 4: return finite_cap(25 * level);
    default: return finite_cap(50 + 50 * level);
  }
}

void buy_smith_tier(GameState& gs, const HeroHp& hp) {
  // Level and tier are read before the cycle advances, so the effect uses the level the strength
  // was shown for.
  const double level = gs.smith_level;
  const int tier = smith_tier(gs);
  switch (tier) {
    case 1: {
      const double f = 2 + 0.5 * (level - 1);
      gs.smith_hp_multi = finite_cap(gs.smith_hp_multi * f);
      // Heroes present now get the same factor on their current hit points; empty slots are
      // skipped.
      for (double* h : hp)
        if (h) *h = finite_cap(*h * f);
      break;
    }
    case 2:
      gs.smith_dmg_multi = finite_cap(gs.smith_dmg_multi * (2 + 0.5 * (level - 1)));
      break;
    case 3:
      gs.smith_fogrim = finite_cap(gs.smith_fogrim + 25);
      gs.current_fogrim = finite_cap(gs.current_fogrim + 25);
      break;
    default: {
      const double f = 1.25 + 0.25 * (level - 1);
      gs.smith_hp_multi = finite_cap(gs.smith_hp_multi * f);
      gs.smith_dmg_multi = finite_cap(gs.smith_dmg_multi * f);
      break;
    }
  }
  if (tier == 4) {
    gs.smith_level += 1;
    gs.smith_rank = 1;
  } else {
    gs.smith_rank = tier + 1;
  }
  gs.smith_level_real += 1;

  // Takes the tier just bought but the level after the advance, so tier 4 passes the raised level.
  gs.upgrade_cost_4 = finite_cap(gs.upgrade_cost_4 * smith_price_factor(tier, gs.smith_level));
}

Ladder ladder(GameState& gs, int slot) {
  switch (slot) {
    case 2: return {&gs.helper1_rank, &gs.helper1_power, &gs.upgrade_cost_2};
    case 3: return {&gs.helper2_rank, &gs.helper2_power, &gs.upgrade_cost_3};
    default: return {&gs.ukko_rank, &gs.ukko_power, &gs.upgrade_cost_1};
  }
}

void climb(GameState& gs, int slot, double* hp_cur) {
  Ladder l = ladder(gs, slot);
  if (approx_lt(*l.rank, 5)) {
    if (hp_cur) *hp_cur = finite_cap(floor_tol(*hp_cur * gs.hp_per_rank));
    *l.rank += 1;
  } else {
    if (hp_cur) *hp_cur = finite_cap(floor_tol(*hp_cur * gs.hp_per_level));
    *l.rank = 0;
    *l.power += 1;
  }
}

void update_prices(GameState& gs) {
  for (int slot = 1; slot <= 3; ++slot) {
    Ladder l = ladder(gs, slot);
    *l.price = hero_price(*l.rank, *l.power);
  }
  const double e = approx_eq(gs.party_perk_3_active, 1) ? gs.party_perk_effect_[3] : 0;
  gs.money_per_kill = money_per_kill(gs.stage, e);
}

}  // namespace fv::camp
