#pragma once
// How one strike of the fight comes out, and the small rules of pace, reach and targeting that
// decide who strikes whom. Pure functions over plain values; the rolls come from a source the
// caller hands in, so a test can script them.
#include <array>
#include <optional>

#include "battle/stat_model.h"
#include "runtime/random.h"

namespace fv {

// The dice of the fight: whole percent rolls 1..100 and uniform reals.
class Rolls {
 public:
  virtual ~Rolls() = default;
  virtual int percent() = 0;
  // Uniform in [lo, hi); lo when the two are equal.
  virtual double uniform(double lo, double hi) = 0;
};

// The rolls of a running game.
class RandomRolls final : public Rolls {
 public:
  explicit RandomRolls(Random& random) : random_(random) {}
  int percent() override { return static_cast<int>(random_.irandom_range(1, 100)); }
  double uniform(double lo, double hi) override { return random_.random_range(lo, hi); }

 private:
  Random& random_;
};

enum class StrikeOutcome { parried, dodged, normal, critical };

struct StrikeInput {
  double dmg_min = 0, dmg_max = 0;  // range of the damage roll
  double crit_chance = 0;           // percent: a critical roll at or below it is critical
  double crit_multi = 1;
  double parry = 0, dodge = 0;  // the target's chances, percent
  // Percent of the damage that gets through when the target resists the striker's kind.
  std::optional<double> resisted_share;
  double armor = 0;  // flat, taken off the damage
};

struct StrikeResult {
  StrikeOutcome outcome = StrikeOutcome::parried;
  double dmg = 0;    // the damage rolled (critical factor included)
  double dealt = 0;  // what reaches the target, 0 or more
  bool landed() const { return outcome == StrikeOutcome::normal || outcome == StrikeOutcome::critical; }
};

// Parry roll, dodge roll (both always drawn), then on a landed strike the critical roll and the
// damage roll. A critical keeps its fraction; the resisted share and the armour apply after it.
StrikeResult resolve_strike(const StrikeInput& in, Rolls& rolls);

// The share that gets through when `target` resists the damage kind of `striker`, else none.
std::optional<double> resisted_share(const UnitStats& striker, const UnitStats& target);

// ---- Heroes -------------------------------------------------------------------------------------

// The attack count of one frame: it counts up to the interval and waits there full.
struct Pace {
  double atk_cur = 0;
  bool can_attack = false;
};
Pace pace_step(double atk_cur, double atk_speed);

// A melee hero steps 20 px a frame up to 80 px left of the nearest enemy while the party stands,
// and 10 px a frame back to its place while it walks.
struct Approach {
  double x = 0;
  bool moving = false;
};
Approach melee_approach(double x, double xorig, bool walking, std::optional<double> enemy_x);

// A ranged hero fires once the nearest enemy stands left of x 350 on the screen.
inline constexpr double kRangedFireLine = 350;
bool ranged_fires(bool can_attack, bool active, std::optional<double> nearest_x);

// A melee hero swings when the nearest enemy is within 1.2 x its reach and it stands still.
bool melee_gate_open(bool can_attack, bool active, bool moving, std::optional<double> nearest_distance,
                     double range);

// Party slots 1 (`ukko`), 2 (`helper1`), 3 (`helper2`).
// The distance below which a melee swing of the slot's hero reaches an enemy: `ukko` its own
// reach, the helpers the 1.2 x of the gate.
double melee_reach(int slot, double range);
bool melee_reaches(int slot, double range, double distance);

// ---- Enemies ------------------------------------------------------------------------------------

// The hero slot an enemy fights: `ukko` unless a hired, living helper is strictly the nearest of
// the three, and once `ukko` is down the last hired living helper. Distances and hit points by
// slot (index 0 = slot 1).
int enemy_target(const std::array<double, 3>& distance, const std::array<double, 3>& hp_cur,
                 double cows);

// Party membership of race N: `ukko` has it, or `helper1` with `cows` 2 or more, or `helper2`
// with `cows` 3. Races by slot.
bool party_has_race(const std::array<double, 3>& races, double cows, int race);

}  // namespace fv
