#pragma once
// The three heroes of the party: `ukko` in slot 1, `helper1` in slot 2, `helper2` in slot 3.
// Each takes its race and class from its slot and its base numbers from the stat model, then
// every frame its hit points, damage and chances from its rank, power, the blacksmith, its class
// and race levels, the party's racial perks and every bonus of the other systems. It finds the
// nearest enemy and attacks on its own pace, falls at 0 hit points and revives on a timer with
// a green flash.
#include <optional>
#include <vector>

#include "battle/stat_model.h"
#include "battle/unit_texts.h"
#include "battle/weapons.h"
#include "core/game.h"

namespace fv {

class enemy;
struct Party;

class Hero : public GameEntity, public UnitStats, public UnitTexts {
 public:
  explicit Hero(int slot) : slot_(slot) {}
  int slot() const { return slot_; }

  void create() override;
  void step() override;
  void draw() override;
  void on_alarm(int i) override;

  // Recomputed every frame.
  double crit_chance_real = 0, crit_multi_real = 2, parry_real = 0, dodge_real = 0;

  double active = 0;
  double atk_cur = 0, can_attack = 0;
  double ranged = 0, melee = 0, swing = 0, thrust = 0;
  double dmg = 0, dmgdealt = 0;  // of the last landed strike
  double death_timer_cur = 0, death_timer_max = 300;
  double ressed = 0, green = 0;
  double scale = 3;
  double xorig = 0, yorig = 0, moving = 0;
  double attack_anim = 0, attack_anim_swing = 0, attack_anim_thrust = 0;

 protected:
  // Rank and power of the slot.
  double rank() const;
  double power() const;
  // In the party by the party size.
  bool hired() const;
  void write_perk_flags(const struct Party& party);
  void recompute(const struct Party& party);
  void attack(enemy* nearest);
  void strike(enemy& target);
  void fall_and_revive();
  void count_attack();

 private:
  int slot_;
  std::vector<enemy*> struck_;  // the melee sweep's targets, kept with its room
};

class ukko : public Hero {
  FV_KIND(ukko)
 public:
  ukko() : Hero(1) {}
};

class helper1 : public Hero {
  FV_KIND(helper1)
 public:
  helper1() : Hero(2) {}
};

class helper2 : public Hero {
  FV_KIND(helper2)
 public:
  helper2() : Hero(3) {}
};

// The hero of a party slot (1..3) on the current screen, if any.
Hero* hero_in_slot(Runtime& rt, int slot);

// Every hero's hit points to its maximum, hired, fallen or alive; nothing else changes.
void heal(Runtime& rt);

// Party membership of a race: `ukko` has it, or `helper1` with `cows` 2 or more, or `helper2`
// with `cows` 3.
bool party_member_has_race(Runtime& rt, double cows, int race);

// The three heroes of the screen, looked up once for a step.
struct Party {
  explicit Party(Runtime& rt);
  Hero* slot[3];
  bool has_race(double cows, int race) const;
  bool anyone_active() const;
};

}  // namespace fv
