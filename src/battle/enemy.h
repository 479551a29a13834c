#pragma once
// One foe of the battle screen. It takes its family from the area and its numbers from the
// stat model, walks in towards the hero it fights, strikes it once the party stands, and
// settles its own kill in its drawing step (experience, coins, scrap), so the battle controller
// counts it in its next update. The boss timer halts a boss fight here.
#include "battle/stat_model.h"
#include "battle/unit_texts.h"
#include "core/game.h"

namespace fv {

class Hero;
struct Party;

class enemy : public GameEntity, public UnitStats, public UnitTexts {
  FV_KIND(enemy)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double scale = 3;
  double hp_now = 0;
  double atkcounter = 0;

 private:
  Hero* choose_target(const Party& party);
  void attack(Hero& target);
  void death_burst();
  void settle_kill();
};

// The four families of an area's band: areas 1..10 resist chemical, 11..20 physical, 21..30
// magic damage; `pick` 0..3 chooses within the band.
double enemy_family_for_area(double area, int pick);

}  // namespace fv
