#pragma once
// The party's drone on the battle screen and its turret. The drone owns the fogrim pool: its
// size from nine terms less the A.I. apps' reservation, its tick of regeneration, and the
// heads-up lines at the foot of the battle (the fogrim bar, the game speed, the loyalty gold
// and the offline earnings banner). The turret turns to the enemy nearest the party's leader
// while the pointer is held and fires one paid shot on a release above the bottom menu.
#include <functional>
#include <limits>
#include <string>

#include "battle/strike.h"
#include "core/game.h"
#include "drone/hover.h"

namespace fv {

class enemy;

// ---- The pool ------------------------------------------------------------------------------

// The terms of the pool's size, each a flat amount of fogrim.
struct FogrimTerms {
  double heroes = 0;  // the three heroes' shares, hired or not
  double smith = 0, perk1 = 0, artifacts = 0, pets = 0, trophy = 0, skills = 0;
  double super_skill = 0;
  double reserved = 0;
};
struct FogrimSize {
  double max = 0;    // every term less the reservation, never below 0
  double shown = 0;  // without the super skill term and the reservation, not floored
};
FogrimSize fogrim_pool_size(const FogrimTerms& t);

// One frame of the regeneration tick: the counter counts frames to 30 / game speed; at the tick
// a pool below its maximum gains `gain`, and a pool above it is cut to it.
struct FogrimTick {
  double counter = 0, current = 0;
};
FogrimTick fogrim_tick(double counter, double current, double max, double gain, double game_speed);

// ---- The turret ----------------------------------------------------------------------------

// Price of one shot: 2 raised by the EMPOWERED TURRET and the loaded bullet type.
double shot_price(const GameState& g);

// The gun's way back to pointing ahead: one degree a frame along the shorter way, landing
// exactly on 0; the angle is kept in [0, 360).
double return_to_rest(double angle);

// The turret's damage range this frame.
struct TurretDamage {
  double multi_weapon = 1;
  double min_base = 0, max_base = 0;
  double min = 0, max = 0;
};

// A shot against a target's parry, dodge and armour: parry, dodge, critical and damage rolls
// in that order; a critical is floor(U) times the multiplier.
StrikeResult resolve_shot(const TurretDamage& d, double crit_chance, double crit_multi,
                          double parry, double dodge, double armor, Rolls& rolls);

// ---- The entities --------------------------------------------------------------------------

class drone : public GameEntity {
  FV_KIND(drone)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double scale = 3;
  double artimaxfogrim = 0, artifogrimregen = 0, counter = 0;
  double trophymaxfogrim = 0;
  double fogrimcounter = 0;
  double xxx1 = 180;  // the offline banner's centre
  double p13 = 0;     // this frame's race-13 percent
  DroneFlight flight;

 private:
  // A heads-up text and the numbers it was built from.
  struct HudLine {
    double key_a = std::numeric_limits<double>::quiet_NaN(), key_b = key_a;  // never built
    std::string text;
    const std::string& of(double a, double b, const std::function<std::string()>& make);
  };
  void size_pool();
  void draw_hud();
  void draw_offline_banner();
  HudLine bar_line, rate_line, speed_line, loyalty_line;
};

class drone_ase : public GameEntity {
  FV_KIND(drone_ase)
 public:
  void create() override;
  void step() override;
  void draw() override;
  // One paid shot at the target, resolved with the given rolls.
  void shoot(enemy& target, Rolls& rolls);

  double scale = 3;
  double angle = 0;
  double crit_chance = 20, crit_multi = 2;
  TurretDamage damage;
  DroneFlight flight;

 private:
  bool release_above_menu() const;
};

// The drone and then its turret, which takes its depth from the drone.
void place_drone(ScreenDef& s);

}  // namespace fv
