/*
 * Places, scales and launches the icons of two carousels, one for races and one for classes. Each
 * icon watches the browsed number in the game state and tweens its own scale, while
 * place_carousels sets position, depth and visibility for all of them. A launch copies the browsed
 * icon's place and art into a separate flying entity, which steers itself to the selected slot and
 * then destroys itself.
 */
#include "frontend/party_carousels.h"

#include "frontend/party_icons.h"
#include "menu/camp_widgets.h"
#include "frontend/party_previews.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// The icon numbered n of a family, or null.
template <class Family>
Family* icon_of(Runtime& rt, int n) {
  for (Family* e : rt.all<Family>())
    if (e->number() == n) return e;
  return nullptr;
}

double background_depth(const Runtime& rt) {
  const Entity* bg = rt.named(create_char_tausta::kind_name);
  return bg ? bg->depth : 0;
}

}  // namespace

void CarouselIcon::create() {
  auto art = race_ ? race_icon_art(number_) : class_icon_art(number_);
  if (art) sprite = *art;
  image_xscale = image_yscale = 3;
  if (race_) image_speed = gs().icon_speed;
  else image_speed = 0;
}

// The two counters are latches, so each tween starts once per change and not on every frame.
// Growing moves scalecounter to 2 and arms the shrink; shrinking moves scalecounter2 to 2 and arms
// the grow. Both begin at 1, so an icon that is not browsed plays the shrink once on its first
// step.
void CarouselIcon::step() {
  const double browsed = race_ ? gs().race_selected : gs().class_slot_selected;
  Tweens& tw = rt().tweens();
  if (approx_eq(browsed, number_) && approx_eq(scalecounter, 1)) {
    scalecounter2 = 1;
    tw.start(*this, TweenProperty::scale, 3, 4, 8);
    scalecounter += 1;
  }
  if (!approx_eq(browsed, number_) && approx_eq(scalecounter2, 1)) {
    scalecounter = 1;
    tw.start(*this, TweenProperty::scale, 4, 3, 8);
    scalecounter2 += 1;
  }
}

void place_carousels(Runtime& rt, double xorig, double xorig_c, double race, double cls) {
  const double front = background_depth(rt) - 1;
  auto place = [&](CarouselIcon* e, double centre, double browsed) {
    // With the centre at 180 and number 3 browsed, icon 5 lands at 276 and shows, while icon 6
    // lands at 324, past the right bound, and is hidden.
    e->x = centre - (browsed - e->number()) * kCarouselStep;
    e->depth = front;
    e->visible = e->x > kCarouselLeft && e->x < kCarouselRight;
    if (approx_eq(browsed, e->number())) e->depth = front - 1;
  };
  for (RaceIcon* e : rt.all<RaceIcon>()) place(e, xorig, race);
  for (ClassIcon* e : rt.all<ClassIcon>()) place(e, xorig_c, cls);
}

namespace {

template <class Flying, class Family>
void launch(Runtime& rt, int n, std::optional<std::string> art) {
  const Family* browsed = icon_of<Family>(rt, n);
  const Family* first = icon_of<Family>(rt, 1);
  const Entity* slot = rt.first<slot_1>();
  // All three are needed: the browsed icon gives x, icon 1 gives y and the slot gives the depth.
  if (!browsed || !first || !slot) return;
  Flying& f = rt.create<Flying>(browsed->x, first->y);
  if (art) f.sprite = *art;
  f.image_speed = 0;
  f.depth = slot->depth - 3;
  // Matches the size a browsed icon has grown to; the flight shrinks it to 2 in ten steps.
  f.image_xscale = f.image_yscale = 4;
}

}  // namespace

void launch_flying_race(Runtime& rt, int race) {
  launch<flying_race, RaceIcon>(rt, race, race_icon_art(race));
}

void launch_flying_class(Runtime& rt, int cls) {
  launch<flying_class, ClassIcon>(rt, cls, class_icon_art(cls));
}

void FlyingIcon::step() {
  static const char* const race_slots[] = {"slot_1", "slot_2", "slot_3"};
  static const char* const class_slots[] = {"slot_1_1", "slot_2_1", "slot_3_1"};
  // A selection outside 1..3 falls back to slot 1, which keeps the index below in range.
  const auto s = whole_in(gs().slot_selected, 1, 3).value_or(1);
  const Entity* target = rt().named((race_ ? race_slots : class_slots)[s - 1]);
  const Entity* row = rt().named(race_ ? race_slots[0] : class_slots[0]);
  if (target) move_towards_point(target->x, target->y, 10);
  if (approx_gt(image_xscale, 2)) image_xscale -= 0.2;
  if (approx_gt(image_yscale, 2)) image_yscale -= 0.2;
  image_angle += 10;
  // The end is measured against the first slot of the row, whichever slot is the target. Without
  // that slot the icon goes at once.
  if (!row || y > row->y - 15) destroy();
}

}  // namespace fv
