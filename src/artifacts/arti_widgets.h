#pragma once
// The ARTIFACTS tab's widgets: the twenty slot widgets (with their tap pulse), the selection
// frame, the five action buttons and the vendor. They carry art only; the bottom menu moves
// them and `arti_controller` takes their taps and draws over them.
#include "core/game.h"
#include "menu/arti_strip.h"

namespace fv {

// A scale that a tap raises and that sinks back by 0.2 a frame to where it was placed.
struct ScalePulse {
  double xscaleorig = 1, yscaleorig = 1;
  void record(const Entity& e) {
    xscaleorig = e.image_xscale;
    yscaleorig = e.image_yscale;
  }
  void grow(Entity& e, double by) const {
    e.image_xscale += by;
    e.image_yscale += by;
  }
  void sink(Entity& e) const;
};

class ArtiSlot : public ArtiSlotWidget {
 public:
  explicit ArtiSlot(int slot) : ArtiSlotWidget(slot) {}
  void create() override;
  // A tap on the widget, any tab and locked or not, pulses it.
  void step() override;
  ScalePulse pulse;
};

#define FV_ARTI_SLOT(n)                     \
  class arti_slot_##n : public ArtiSlot {   \
    FV_KIND(arti_slot_##n)                  \
   public:                                  \
    arti_slot_##n() : ArtiSlot(n) {}        \
  };
FV_ARTI_SLOT(1)
FV_ARTI_SLOT(2)
FV_ARTI_SLOT(3)
FV_ARTI_SLOT(4)
FV_ARTI_SLOT(5)
FV_ARTI_SLOT(6)
FV_ARTI_SLOT(7)
FV_ARTI_SLOT(8)
FV_ARTI_SLOT(9)
FV_ARTI_SLOT(10)
FV_ARTI_SLOT(11)
FV_ARTI_SLOT(12)
FV_ARTI_SLOT(13)
FV_ARTI_SLOT(14)
FV_ARTI_SLOT(15)
FV_ARTI_SLOT(16)
FV_ARTI_SLOT(17)
FV_ARTI_SLOT(18)
FV_ARTI_SLOT(19)
FV_ARTI_SLOT(20)
#undef FV_ARTI_SLOT

// The selection frame over the selected slot; only the controller grows it.
class arti_slot_kehys : public GameEntity {
  FV_KIND(arti_slot_kehys)
 public:
  void create() override;
  void step() override { pulse.sink(*this); }
  ScalePulse pulse;
};

// A button of the tab: the drawing gives it its colour or grey art and its visibility.
class ArtiButton : public ArtiTabWidget {
 public:
  void create() override {
    sprite = "button_gray";
    image_speed = 0;
    visible = false;
  }
};
class arti_buy : public ArtiButton {
  FV_KIND(arti_buy)
};
class arti_slot_buy : public ArtiButton {
  FV_KIND(arti_slot_buy)
};
class arti_tierup : public ArtiButton {
  FV_KIND(arti_tierup)
};
class arti_levelup : public ArtiButton {
  FV_KIND(arti_levelup)
};
class arti_reroll : public ArtiButton {
  FV_KIND(arti_reroll)
};

class arti_vendor : public ArtiTabWidget {
  FV_KIND(arti_vendor)
 public:
  void create() override {
    sprite = "arti_vendor";
    image_speed = 0;
    visible = false;
  }
};

// The widget of slot n (1..20), or null.
ArtiSlot* arti_slot_widget(const Runtime& rt, int n);

}  // namespace fv
