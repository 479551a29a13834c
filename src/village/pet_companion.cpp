#include "village/pet_companion.h"

#include "runtime/approx.h"
#include "village/pet_table.h"

namespace fv {

void pet::create() {
  image_xscale = image_yscale = 3;  // the heroes' size
  size = image_xscale;
  if (const Entity* hero = rt().named("ukko")) depth = hero->depth;
  sprite = pet_picture(5);
  image_speed = 0;
}

void pet::step() {
  const GameState& g = gs();
  // An active pet outside the table keeps the picture placed with it.
  if (is_pet_number(g.pet_companion)) sprite = pet_picture(static_cast<int>(g.pet_companion));
  image_speed = approx_eq(g.walking_anim, 1) ? 1 : 0;
}

void pet::draw() {
  Draw& d = rt().draw();
  d.sprite(sprite, image_index, x, y + 16 * size, size, -size, 0, c_black, 0.5);
  d.sprite(sprite, image_index, x, y, size, size, 0, image_blend, image_alpha);
}

void place_pet(ScreenDef& s) { s.place<pet>(134, 408); }

}  // namespace fv
