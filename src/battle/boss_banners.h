#pragma once
// The show around a boss fight. Two banners cross the screen when a boss wave begins: "Mini
// Boss" or "Big Boss" from the right and "Battle" from the left beneath it; the battle
// controller creates them and they remove themselves once the fight is over. The boss's name
// banner, made by the boss, stands at the top for the whole fight and slides out after it. The
// placed backdrop shows behind the crossing banners for the first updates of every fight.
#include <string>

#include "core/game.h"

namespace fv {

class boss_text : public GameEntity {
  FV_KIND(boss_text)
 public:
  void step() override;
  void draw() override;
  double counter = 0;
};

class boss_text2 : public GameEntity {
  FV_KIND(boss_text2)
 public:
  void step() override;
  void draw() override;
  double counter = 0;
};

// Copies the first enemy's name and resist flags when it is made.
class boss_text_NAME : public GameEntity {
  FV_KIND(boss_text_NAME)
 public:
  void create() override;
  void step() override;
  void draw() override;
  double counter = 0;  // updates since the fight ended
  std::string name;
  double perk_phys_enemy = 0, perk_magic_enemy = 0, perk_path_enemy = 0;
};

// Placed; shown in the 2nd to 40th update of every boss fight, drawn as its own art.
class boss_text_tausta : public GameEntity {
  FV_KIND(boss_text_tausta)
 public:
  void create() override;
  void step() override;
  double counter = 0;  // updates of the current boss fight
};

// The boss's name banner, made by an enemy's update while a boss fight stands and none exists.
void show_boss_name(Game& game);

}  // namespace fv
