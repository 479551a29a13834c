#pragma once
// The party screen `create_char`: each of the hero slots I to III takes an unlocked race and
// class, one slot per race-class pair. The controller `rm_create_char` holds the whole model;
// the arrows, slot icons and buttons are tap areas that carry art.
#include <array>
#include <string>

#include "battle/stat_model.h"
#include "core/game.h"
#include "frontend/party_previews.h"
#include "menu/camp_widgets.h"

namespace fv {

// Slots I to III are the training camp's slot icons (`slot_1` .. `slot_3_1`); slot IV is the
// drone's, shown but never selected.
class slot_4 : public GameEntity {
  FV_KIND(slot_4)
 public:
  void create() override {
    sprite = "icon_drone";
    image_speed = 0;
  }
};

// Tap areas of the carousels; they carry their art only.
class PartyButton : public GameEntity {
 public:
  explicit PartyButton(const char* art) : art_(art) {}
  void create() override {
    sprite = art_;
    image_speed = 0;
  }

 private:
  const char* art_;
};

class button_left_race : public PartyButton {
  FV_KIND(button_left_race)
 public:
  button_left_race() : PartyButton("button_arrow_left") {}
};
// The right race arrow pops in and pulses on a tap, as the start button does.
class button_right_race : public PoppingWidget {
  FV_KIND(button_right_race)
 public:
  button_right_race() : PoppingWidget("button_arrow_right", {-6, 1.3, 10, 1.2, 5}) {}
};
class button_left_class : public PartyButton {
  FV_KIND(button_left_class)
 public:
  button_left_class() : PartyButton("button_arrow_left") {}
};
class button_right_class : public PartyButton {
  FV_KIND(button_right_class)
 public:
  button_right_class() : PartyButton("button_arrow_right") {}
};
// "PURGE" over "THE EVIL!": commits the party and starts the battle.
class button_ok : public PoppingWidget {
  FV_KIND(button_ok)
 public:
  button_ok() : PoppingWidget("button_orange", {-5, 1.3, 10, 1.1, 10}) {}
};
// "PURCHASE" over "RACES": takes no tap.
class button_buy_heroes : public PartyButton {
  FV_KIND(button_buy_heroes)
 public:
  button_buy_heroes() : PartyButton("button_purple") {}
};

// The controller. Its sheet values (the browsed race and class's ratings) come from hero_stats
// run on itself, so it carries the stat fields of a unit.
class rm_create_char : public GameEntity, public UnitStats {
  FV_KIND(rm_create_char)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double slot_selected = 1;
  double xorig = 0, xorig_c = 0;  // centres of the race and class carousels
  double rolled = 0;
  double buyclass = 0;
  // Working values of the stat sheet; entry 0 unused.
  std::array<double, 5> size{1, 1, 1, 1, 1}, enlarge{};
  std::array<double, 9> siz{2, 2, 2, 2, 2, 2, 2, 2, 2};

 private:
  void run_hero_stats();
  // Takes of the selected slot; each sends its icon flying into the slot.
  void take_race(int slot, int race);
  void take_pair(int slot, int race, int cls);
  // The selected slot, 1 to 3.
  int slot() const;
};

// The screen's layout, in runtime order.
ScreenDef create_char_screen();

}  // namespace fv
