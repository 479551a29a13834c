#include "battle/hero_deaths.h"

#include "battle/heroes.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// How far below its start a figure comes to rest, and the frames it lies still before it
// flattens.
constexpr double kDrop = 50;
constexpr double kRestFrames = 10;
constexpr double kFlatten = 0.4;

constexpr const char* kWeaponKinds[] = {"", "ase", "ase_helper1", "ase_helper2"};

const Entity* source_of(Runtime& rt, int slot, bool weapon) {
  if (weapon) return slot >= 1 && slot <= 3 ? rt.named(kWeaponKinds[slot]) : nullptr;
  return hero_in_slot(rt, slot);
}

template <class Body, class Arm>
void throw_pair(Runtime& rt, const Hero& h) {
  if (!rt.exists<Body>()) rt.create<Body>(h.x, h.y).depth = h.depth - 1;
  if (!rt.exists<Arm>()) rt.create<Arm>(h.x, h.y).depth = h.depth - 1;
}

}  // namespace

void DeathFigure::create() {
  image_speed = 0;
  image_index = 0;
  if (const Entity* s = source_of(rt(), slot_, weapon_)) {
    // Upright, whatever the weapon's swing was.
    x = s->x, y = s->y;
    sprite = s->sprite;
    image_xscale = s->image_xscale;
    image_yscale = s->image_yscale;
  }
  counter = 0;
  yorig = y;
  // Up and a little back, away from the enemies; each figure rolls its own throw.
  Random& r = rt().random();
  speed = r.random_range(12, 18);
  direction = r.random_range(95, 115);
  gravity = 2;
  gravity_direction = 270;
}

void DeathFigure::step() {
  if (y > yorig + kDrop) {
    speed = 0;
    gravity = 0;
    counter += 1;
    if (counter >= kRestFrames) {
      if (approx_gt(image_yscale, 0)) image_yscale -= kFlatten;
      if (approx_le(image_yscale, 0)) image_yscale = 0;
    }
  }
  if (const Hero* h = hero_in_slot(rt(), slot_); h && h->hp_cur > 0) destroy();
}

void throw_death_figures(Hero& hero) {
  Runtime& rt = hero.rt();
  switch (hero.slot()) {
    case 1: throw_pair<ukko_death, ukko_death_ase>(rt, hero); break;
    case 2: throw_pair<h1_death, h1_death_ase>(rt, hero); break;
    case 3: throw_pair<h2_death, h2_death_ase>(rt, hero); break;
  }
}

}  // namespace fv
