#pragma once
// The fall of a hero: while it lies at 0 hit points a copy of its body and a copy of its
// weapon take its place. Each is thrown up and back, drops to a little below the hero's spot,
// lies still for a moment, flattens to nothing and goes as soon as the hero has hit points
// again. Nothing in the game reads them.
#include "core/game.h"

namespace fv {

class Hero;

class DeathFigure : public GameEntity {
 public:
  DeathFigure(int slot, bool weapon) : slot_(slot), weapon_(weapon) {}
  void create() override;
  void step() override;

  double yorig = 0;
  double counter = 0;  // frames at rest

 private:
  int slot_;
  bool weapon_;
};

class ukko_death : public DeathFigure {
  FV_KIND(ukko_death)
 public:
  ukko_death() : DeathFigure(1, false) {}
};
class ukko_death_ase : public DeathFigure {
  FV_KIND(ukko_death_ase)
 public:
  ukko_death_ase() : DeathFigure(1, true) {}
};
class h1_death : public DeathFigure {
  FV_KIND(h1_death)
 public:
  h1_death() : DeathFigure(2, false) {}
};
class h1_death_ase : public DeathFigure {
  FV_KIND(h1_death_ase)
 public:
  h1_death_ase() : DeathFigure(2, true) {}
};
class h2_death : public DeathFigure {
  FV_KIND(h2_death)
 public:
  h2_death() : DeathFigure(3, false) {}
};
class h2_death_ase : public DeathFigure {
  FV_KIND(h2_death_ase)
 public:
  h2_death_ase() : DeathFigure(3, true) {}
};

// Run by a fallen hero every frame: its body figure, then its weapon figure, each made only
// when none stands, at the hero's position and one depth step in front of it.
void throw_death_figures(Hero& hero);

}  // namespace fv
