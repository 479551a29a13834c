#pragma once
// The battle's particle effects. Each effect entity stands on its screen from opening to end and
// draws nothing; at its creation it defines its particle types and one emitter per type on the
// battle particle system and keeps both handles in the record (`pt_...`, `pe_...`). Some then
// fire on the heroes' attack flags, some emit every frame or on a release of the pointer, and
// the rest only lend their types to the entity that owns the event (the enemy's blood and death,
// a breaking crate, the drone's turret, the factory's buckets).
//
// Types belong to no system in the runtime, so an effect releases the types and emitters it
// made when it ends; every opening of a screen defines them afresh.
#include <span>
#include <vector>

#include "core/game.h"
#include "runtime/particles.h"

namespace fv {

class Hero;

// The record's fields of one type and its emitter.
struct EffectSlot {
  double GameState::*type;
  double GameState::*emitter;
};

// A particle handle kept in the record; anything that is not one names nothing.
int particle_handle(double h);

// Sets the emitter's region and bursts n particles of the type in it; stale handles do nothing.
void burst_at(Runtime& rt, double emitter, double type, int n, double left, double right, double top,
              double bottom);

class ParticleEffect : public GameEntity {
 public:
  void create() override;
  void draw() override {}
  void destroyed() override;

  struct Def {
    EffectSlot slot;
    ParticleType type;
  };

 protected:
  virtual std::vector<Def> definitions() const = 0;

 private:
  struct Made {
    EffectSlot slot;
    int type, emitter;
  };
  std::vector<Made> made_;
};

// ---- Attack effects: each clears the flag of the heroes of its classes when it fires -----------

// Gun (classes 1, 3) and plasma (class 11): sound, bullet and a muzzle flash.
class MuzzleEffect : public ParticleEffect {
 public:
  void step() override;

 protected:
  virtual bool fires_for(double cls) const = 0;
  virtual const char* sound() const = 0;
  virtual void burst(Runtime& rt, double mx, double my) = 0;
};

class effect_gunflames : public MuzzleEffect {
  FV_KIND(effect_gunflames)
 protected:
  std::vector<Def> definitions() const override;
  bool fires_for(double cls) const override;
  const char* sound() const override { return "shoot"; }
  void burst(Runtime& rt, double mx, double my) override;
};

class effect_gunflames_blue : public MuzzleEffect {
  FV_KIND(effect_gunflames_blue)
 protected:
  std::vector<Def> definitions() const override;
  bool fires_for(double cls) const override;
  const char* sound() const override { return "plasma"; }
  void burst(Runtime& rt, double mx, double my) override;
};

// Where a hero's shot leaves its gun: its weapon's position (the hero's own without one) plus
// (75, 12) for the rifle of class 3 and (48, 12) for every other gun.
struct MuzzlePoint {
  double x, y;
};
MuzzlePoint muzzle_point(Runtime& rt, const Hero& hero);

// Slash of classes 2, 7 and 9, once the hero stands.
class effect_melee : public ParticleEffect {
  FV_KIND(effect_melee)
 public:
  void step() override;

 protected:
  std::vector<Def> definitions() const override;
};

// Spell burst on the enemy nearest to a hero of the effect's class.
class SpellEffect : public ParticleEffect {
 public:
  explicit SpellEffect(int cls) : class_(cls) {}
  void step() override;

 protected:
  // The four spell rows, in order glow, sparks, burst, beam.
  virtual std::span<const EffectSlot> slots() const = 0;

 private:
  int class_;
};

class effect_spell_1 : public SpellEffect {
  FV_KIND(effect_spell_1)
 public:
  effect_spell_1() : SpellEffect(6) {}

 protected:
  std::vector<Def> definitions() const override;
  std::span<const EffectSlot> slots() const override;
};

class effect_spell_2 : public SpellEffect {
  FV_KIND(effect_spell_2)
 public:
  effect_spell_2() : SpellEffect(8) {}

 protected:
  std::vector<Def> definitions() const override;
  std::span<const EffectSlot> slots() const override;
};

class effect_spell_3 : public SpellEffect {
  FV_KIND(effect_spell_3)
 public:
  effect_spell_3() : SpellEffect(10) {}

 protected:
  std::vector<Def> definitions() const override;
  std::span<const EffectSlot> slots() const override;
};

// ---- Effects of their own ------------------------------------------------------------------------

// A streak from `ukko` on every release of the pointer, wherever it is.
class effect_bullet : public ParticleEffect {
  FV_KIND(effect_bullet)
 public:
  void step() override;

 protected:
  std::vector<Def> definitions() const override;
};

// Three bands of drifting mist and flashes, each born by chance every frame.
class effect_fog : public ParticleEffect {
  FV_KIND(effect_fog)
 public:
  void step() override;

 protected:
  std::vector<Def> definitions() const override;
};

// Exhaust of the drone's two nozzles: one particle a frame that follows the drone while it
// stands on the screen.
class DroneSmoke : public ParticleEffect {
 public:
  DroneSmoke(EffectSlot slot, double dx) : slot_(slot), dx_(dx) {}
  void step() override;

 protected:
  std::vector<Def> definitions() const override;

 private:
  EffectSlot slot_;
  double dx_;
};

class effet_drone_smoke_down1 : public DroneSmoke {
  FV_KIND(effet_drone_smoke_down1)
 public:
  effet_drone_smoke_down1();
};

class effet_drone_smoke_down2 : public DroneSmoke {
  FV_KIND(effet_drone_smoke_down2)
 public:
  effet_drone_smoke_down2();
};

// ---- Types that other entities burst -------------------------------------------------------------

class effect_blood : public ParticleEffect {
  FV_KIND(effect_blood)
 protected:
  std::vector<Def> definitions() const override;
};

class effect_death : public ParticleEffect {
  FV_KIND(effect_death)
 protected:
  std::vector<Def> definitions() const override;
};

class effect_crate_expl : public ParticleEffect {
  FV_KIND(effect_crate_expl)
 protected:
  std::vector<Def> definitions() const override;
};

class effect_drone_gun : public ParticleEffect {
  FV_KIND(effect_drone_gun)
 protected:
  std::vector<Def> definitions() const override;
};

class effects_vapor : public ParticleEffect {
  FV_KIND(effects_vapor)
 protected:
  std::vector<Def> definitions() const override;
};

// Defined and never burst.
class effect_gunflames_green : public ParticleEffect {
  FV_KIND(effect_gunflames_green)
 protected:
  std::vector<Def> definitions() const override;
};

class effect_drone : public ParticleEffect {
  FV_KIND(effect_drone)
 protected:
  std::vector<Def> definitions() const override;
};

class effect_heal : public ParticleEffect {
  FV_KIND(effect_heal)
 protected:
  std::vector<Def> definitions() const override;
};

// Places every battle effect on the screen, before the heroes: an attack shows in the next frame,
// and the flag stays up through the attack's own frame for whoever reads it there.
void place_battle_effects(ScreenDef& s);

}  // namespace fv
