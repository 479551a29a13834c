/*
 * Decides single strikes and the movement, timing and targeting around them, from arguments alone.
 * `pace_step` and `melee_approach` return the values the firing and swing gates take as input, and
 * `resisted_share` supplies the optional share that `resolve_strike` applies. No state is kept
 * here, so the caller must carry the attack count and position from frame to frame.
 */
#include "battle/strike.h"

#include <cmath>

#include "runtime/approx.h"

namespace fv {

StrikeResult resolve_strike(const StrikeInput& in, Rolls& rolls) {
  StrikeResult r;
  // A parried or dodged strike uses two rolls and a landed one four, in this fixed order, which a
  // scripted source must follow.
  const int parry_roll = rolls.percent();
  const int dodge_roll = rolls.percent();
  // A roll equal to the chance still parries, so a parry of 5 covers rolls 1 to 5. Parry wins when
  // both would succeed.
  if (!approx_gt(parry_roll, in.parry)) {
    r.outcome = StrikeOutcome::parried;
    return r;
  }
  if (!approx_gt(dodge_roll, in.dodge)) {
    r.outcome = StrikeOutcome::dodged;
    return r;
  }
  const int crit_roll = rolls.percent();
  const double base = std::floor(rolls.uniform(in.dmg_min, in.dmg_max));
  if (approx_le(crit_roll, in.crit_chance)) {
    r.outcome = StrikeOutcome::critical;
    r.dmg = finite_cap(base * in.crit_multi);
  } else {
    r.outcome = StrikeOutcome::normal;
    r.dmg = finite_cap(base);
  }
  double dealt = r.dmg;
  // For a rolled 9 with a critical factor of 2, `dmg` is 18; a share of 50 leaves 9 and armour 2
  // leaves 7 as `dealt`. Armour above the damage gives 0, so a strike never heals.
  if (in.resisted_share) dealt = dealt * *in.resisted_share / 100;
  dealt -= in.armor;
  r.dealt = dealt > 0 ? finite_cap(dealt) : 0;
  return r;
}

std::optional<double> resisted_share(const UnitStats& s, const UnitStats& t) {
  if (s.perk_phys == 1 && t.perk_phys_enemy == 1) return t.resists_phys;
  if (s.perk_magic == 1 && t.perk_magic_enemy == 1) return t.resists_mag;
  if (s.perk_path == 1 && t.perk_path_enemy == 1) return t.resists_path;
  return std::nullopt;
}

Pace pace_step(double atk_cur, double atk_speed) {
  Pace p{atk_cur, false};
  // The count is tested again after the step, so an interval of 30 is ready on the 30th call from
  // 0. Nothing here resets it after an attack.
  if (approx_lt(p.atk_cur, atk_speed)) p.atk_cur += 1;
  if (approx_ge(p.atk_cur, atk_speed)) p.can_attack = true;
  return p;
}

Approach melee_approach(double x, double xorig, bool walking, std::optional<double> enemy_x) {
  Approach a{x, false};
  if (!walking) {
    if (enemy_x) {
      const double stand = *enemy_x - 80;
      // With a stand of 240, a hero at 230 steps to 250 and is set back to 240. `moving` stays
      // true for that frame, so the swing gate can open on the next one at the earliest.
      if (a.x < stand) {
        a.x += 20;
        a.moving = true;
      }
      if (a.x >= stand) a.x = stand;
    }
  } else {
    if (a.x > xorig) {
      a.x -= 10;
      a.moving = true;
    }
    if (a.x <= xorig) a.x = xorig;
  }
  return a;
}

bool ranged_fires(bool can_attack, bool active, std::optional<double> nearest_x) {
  return nearest_x && *nearest_x < kRangedFireLine && can_attack && active;
}

bool melee_gate_open(bool can_attack, bool active, bool moving, std::optional<double> nearest_distance,
                     double range) {
  return nearest_distance && approx_le(*nearest_distance, range * 1.2) && can_attack && active && !moving;
}

double melee_reach(int slot, double range) { return slot == 1 ? range : range * 1.2; }

bool melee_reaches(int slot, double range, double distance) {
  return approx_lt(distance, melee_reach(slot, range));
}

int enemy_target(const std::array<double, 3>& d, const std::array<double, 3>& hp, double cows) {
  int target = 1;
  // Later tests override earlier ones. Ties stay with slot 1, and if slot 1 is down while both
  // helpers live, slot 3 wins whatever the distances.
  if (d[1] < d[0] && d[1] < d[2] && hp[1] > 0 && cows >= 2) target = 2;
  if (d[2] < d[0] && d[2] < d[1] && hp[2] > 0 && cows >= 3) target = 3;
  if (cows >= 2 && hp[0] <= 0 && hp[1] > 0) target = 2;
  if (cows >= 3 && hp[0] <= 0 && hp[2] > 0) target = 3;
  return target;
}

bool party_has_race(const std::array<double, 3>& races, double cows, int race) {
  return races[0] == race || (races[1] == race && cows >= 2) || (races[2] == race && cows >= 3);
}

}  // namespace fv
