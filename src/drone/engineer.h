#pragma once
// The ENGINEER'S HUT, tab 2 of the bottom menu: the workshop view with the four equipped parts,
// the metal scraps and their daily allowance, CRAFT PART and the reveal of a crafted part with
// KEEP NEW and KEEP OLD; and the DRONE COLLECTION view of the five sets. `engineer_controller`
// runs every battle frame, open or not: it places and shows the widgets, takes the taps, ducks
// the music while a part waits, and keeps the full sets and the drone bonus totals.
#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "menu/marks.h"
#include "menu/panel.h"

namespace fv {

// A picture of the tab; hidden until the controller shows it.
class EngineerWidget : public PanelWidget {
 public:
  explicit EngineerWidget(int layer = 2) : layer_(layer) {}
  void create() override;
  int layer() const { return layer_; }

 protected:
  virtual const char* art() const { return "button_orange"; }

 private:
  int layer_;
};

// The icon of the equipped part of a slot, at twice its size.
class EquippedIcon : public EngineerWidget {
 public:
  explicit EquippedIcon(int slot) : slot_(slot) {}
  int slot() const { return slot_; }

 private:
  int slot_;
};

#define FV_ENGINEER_ICON(n)                          \
  class engineer_menu_item_##n : public EquippedIcon { \
    FV_KIND(engineer_menu_item_##n)                  \
   public:                                           \
    engineer_menu_item_##n() : EquippedIcon(n) {}    \
  };
FV_ENGINEER_ICON(1)
FV_ENGINEER_ICON(2)
FV_ENGINEER_ICON(3)
FV_ENGINEER_ICON(4)
#undef FV_ENGINEER_ICON

class scrap_icon : public EngineerWidget {
  FV_KIND(scrap_icon)
 protected:
  const char* art() const override { return "scrap_icon"; }
};

// CRAFT PART: orange while two scraps are there, gray otherwise.
class engineer_craft : public EngineerWidget {
  FV_KIND(engineer_craft)
 protected:
  const char* art() const override { return "button_gray"; }
};

// DRONE COLLECTION. Hidden in the collection view, it keeps its place: a tap there flips back.
class engineer_skins : public EngineerWidget {
  FV_KIND(engineer_skins)
 protected:
  const char* art() const override { return "button_blue"; }
};

// BACK TO / WORKSHOP over DRONE COLLECTION's place; it has no tap of its own.
class engineer_collection_back : public EngineerWidget {
  FV_KIND(engineer_collection_back)
 protected:
  const char* art() const override { return "button_blue"; }
};

// KEEP NEW and KEEP OLD: from 0.4 they grow 0.2 a frame to their placed scale while a part
// waits, and draw themselves with their caption over the reveal.
class ChoiceButton : public EngineerWidget {
 public:
  ChoiceButton(const char* label, const char* art) : EngineerWidget(5), label_(label), art_(art) {}
  void create() override;
  void step() override;
  void draw() override;
  double xscaleorig = 1, yscaleorig = 1;

 protected:
  const char* art() const override { return art_; }

 private:
  const char* label_;
  const char* art_;
};

class engineer_CRAFT_keep : public ChoiceButton {
  FV_KIND(engineer_CRAFT_keep)
 public:
  engineer_CRAFT_keep() : ChoiceButton("KEEP NEW", "button_green") {}
};

class engineer_CRAFT_discard : public ChoiceButton {
  FV_KIND(engineer_CRAFT_discard)
 public:
  engineer_CRAFT_discard() : ChoiceButton("KEEP OLD", "button_orange") {}
};

// A cell of the collection: set S (the family), slot P; the controller draws its icon and count.
class CollectionCell : public EngineerWidget {
 public:
  CollectionCell(int set, int slot) : set_(set), slot_(slot) {}
  void create() override;
  int set() const { return set_; }
  int slot() const { return slot_; }
  void draw() override {}

 private:
  int set_, slot_;
};

#define FV_COLLECTION_CELL(s, p)                                          \
  class engineer_collection_set_##s##_##p : public CollectionCell {       \
    FV_KIND(engineer_collection_set_##s##_##p)                            \
   public:                                                                \
    engineer_collection_set_##s##_##p() : CollectionCell(s, p) {}         \
  };
#define FV_COLLECTION_ROW(s) \
  FV_COLLECTION_CELL(s, 1) FV_COLLECTION_CELL(s, 2) FV_COLLECTION_CELL(s, 3) FV_COLLECTION_CELL(s, 4)
FV_COLLECTION_ROW(1)
FV_COLLECTION_ROW(2)
FV_COLLECTION_ROW(3)
FV_COLLECTION_ROW(4)
FV_COLLECTION_ROW(5)
#undef FV_COLLECTION_ROW
#undef FV_COLLECTION_CELL

// Behind each equipped icon, in the workshop view: the part background and its rarity frame.
class engineer_draw_sprites : public GameEntity {
  FV_KIND(engineer_draw_sprites)
 public:
  void create() override;
  void draw() override;
};

class engineer_controller : public GameEntity, public EngineerView {
  FV_KIND(engineer_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  // The pending part's slot and family as the reveal shows them.
  double new_slot = 1, new_ID = 1;
  double maxscrapsbase = 10;
  // The reveal.
  double alpha = 0, bigartiscale = 1, bigartitaustascale = 1, counter1 = 0, counter2 = 0,
         bigartiangle = 0;
  std::array<std::string, 5> draw_rarity_;  // the equipped parts' rarity words, slots 1..4

 private:
  bool workshop_shown() const;
  void show_widgets();
  void craft();
  void choices();
  void music();
  void reset_reveal();
  void draw_workshop();
  void draw_reveal();
  void draw_collection();
  std::vector<EngineerWidget*> widgets_;
  std::vector<EquippedIcon*> icons_;
  std::vector<ChoiceButton*> choices_;
  std::vector<CollectionCell*> cells_;
  // Lines composed while drawing, kept so that a steady frame allocates nothing.
  std::string line_, skills_;
};

// The widgets on the panel and then the controller, after the bottom menu whose panel they
// ride on.
void place_engineer(ScreenDef& s);

}  // namespace fv
