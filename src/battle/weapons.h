#pragma once
// The hero weapons: `ase` in slot 1 (with `ukko`), `ase_helper1` in slot 2, `ase_helper2` in
// slot 3. A weapon takes its art from its slot's class and race when it is made, keeps to its
// hero's x, sways while the party walks and plays a swing or a thrust when its melee hero
// strikes. It deals no damage and never sets its own visibility.
#include <optional>
#include <string>

#include "battle/stat_model.h"
#include "core/game.h"

namespace fv {

class Hero;

// The weapon art of a class (1..12) in the hands of a race (1..16): `ase_` + family + `_` +
// variant. None outside those ranges.
std::optional<std::string> weapon_art(double cls, double race);
// The art family of a class: ranged classes 1..6, melee 1001..1006, each in class order; 0 none.
int weapon_family(double cls);
// The art variant of a race, 1..9; 0 none.
int weapon_variant(double race);

// Where a weapon rests relative to its hero's feet: the same x, this far up.
inline constexpr double kWeaponRise = 40;

class Weapon : public GameEntity, public UnitStats {
 public:
  explicit Weapon(int slot) : slot_(slot) {}
  int slot() const { return slot_; }
  void create() override;
  void step() override;
  void draw() override;

  // `weapon` (the class, from UnitStats) and `race` of the slot, read at creation.
  double race = 0;
  double scale = 3;
  double xorig = 0, yorig = 0, scalecounter = 0;

 private:
  // A move of both coordinates along the easing curve.
  void move(double fx, double fy, double tx, double ty, int frames);
  int slot_;
};

// Sets the weapon's art from its `weapon` (class) and `race`; an unknown pair leaves it.
void weapon_sprites(Weapon& w);

class ase : public Weapon {
  FV_KIND(ase)
 public:
  ase() : Weapon(1) {}
};

class ase_helper1 : public Weapon {
  FV_KIND(ase_helper1)
 public:
  ase_helper1() : Weapon(2) {}
};

class ase_helper2 : public Weapon {
  FV_KIND(ase_helper2)
 public:
  ase_helper2() : Weapon(3) {}
};

// The slot's weapon entity, if any.
Weapon* weapon_in_slot(Runtime& rt, int slot);

}  // namespace fv
