#pragma once
// The race and class carousels of the party screen: one icon per race and per class, the
// browsed one at the carousel's centre and larger, the others 48 pixels apart in number order,
// shown only inside a window; and the icons that fly into a slot when it takes a pair.
#include "core/game.h"

namespace fv {

// An icon of a carousel. It grows from 3 to 4 when its number becomes the browsed one and
// shrinks back when it stops being it.
class CarouselIcon : public GameEntity {
 public:
  CarouselIcon(int number, bool race) : number_(number), race_(race) {}
  void create() override;
  void step() override;
  int number() const { return number_; }
  bool is_race() const { return race_; }
  double scalecounter = 1;   // 1 while a grow may start
  double scalecounter2 = 1;  // 1 while a shrink may start

 private:
  int number_;
  bool race_;
};

class RaceIcon : public CarouselIcon {
 public:
  explicit RaceIcon(int n) : CarouselIcon(n, true) {}
};
class ClassIcon : public CarouselIcon {
 public:
  explicit ClassIcon(int n) : CarouselIcon(n, false) {}
};

#define FV_CAROUSEL_ICON(base, prefix, n) \
  class prefix##n : public base {         \
    FV_KIND(prefix##n)                    \
   public:                                \
    prefix##n() : base(n) {}              \
  };
#define FV_RACE_ICON(n) FV_CAROUSEL_ICON(RaceIcon, race_icon_, n)
#define FV_CLASS_ICON(n) FV_CAROUSEL_ICON(ClassIcon, class_icon_, n)
FV_RACE_ICON(1) FV_RACE_ICON(2) FV_RACE_ICON(3) FV_RACE_ICON(4) FV_RACE_ICON(5) FV_RACE_ICON(6)
FV_RACE_ICON(7) FV_RACE_ICON(8) FV_RACE_ICON(9) FV_RACE_ICON(10) FV_RACE_ICON(11)
FV_RACE_ICON(12) FV_RACE_ICON(13) FV_RACE_ICON(14) FV_RACE_ICON(15) FV_RACE_ICON(16)
FV_CLASS_ICON(1) FV_CLASS_ICON(2) FV_CLASS_ICON(3) FV_CLASS_ICON(4) FV_CLASS_ICON(5)
FV_CLASS_ICON(6) FV_CLASS_ICON(7) FV_CLASS_ICON(8) FV_CLASS_ICON(9) FV_CLASS_ICON(10)
FV_CLASS_ICON(11) FV_CLASS_ICON(12)
#undef FV_RACE_ICON
#undef FV_CLASS_ICON
#undef FV_CAROUSEL_ICON

// Spacing of the icons and the window (exclusive bounds) inside which they show.
inline constexpr double kCarouselStep = 48, kCarouselLeft = 50, kCarouselRight = 300;

// Puts every icon at its place about the carousel centres for the browsed race and class, in
// front of the background panel, the browsed ones a step further in front.
void place_carousels(Runtime& rt, double xorig, double xorig_c, double race, double cls);

// An icon flying from a carousel's centre into the selected slot (read anew every frame), 10
// pixels a frame, shrinking to half and spinning; gone at the slot row.
class FlyingIcon : public GameEntity {
 public:
  explicit FlyingIcon(bool race) : race_(race) {}
  void step() override;

 private:
  bool race_;
};

class flying_race : public FlyingIcon {
  FV_KIND(flying_race)
 public:
  flying_race() : FlyingIcon(true) {}
};
class flying_class : public FlyingIcon {
  FV_KIND(flying_class)
 public:
  flying_class() : FlyingIcon(false) {}
};

// The flights of a take: from the browsed icon's x on icon 1's row, in the art of that race or
// class. Nothing flies when the carousel or the slots are missing.
void launch_flying_race(Runtime& rt, int race);
void launch_flying_class(Runtime& rt, int cls);

}  // namespace fv
