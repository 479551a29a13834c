#pragma once
// The village: the page of the bottom menu's third tab on the battle screen. Ten building
// buttons, each with its icon beside it, lead to the side screens (the factory, the trophy
// room, the pet vendor, the fishing pond, the event manager, the hall of records, the slot
// machine, the class skills and the super skills) or post the leaderboard scores (HALL OF
// FAME); a row of counters shows the baits, spin tokens and pet vouchers held.
//
// `village_controller` shows, places and taps the twenty widgets and draws the captions and the
// counters; it writes nothing to game_state. A building whose screen is not registered does
// nothing.
#include <array>

#include "core/game.h"
#include "menu/panel.h"

namespace fv {

inline constexpr int kVillageTab = 3;

struct Building {
  const char* upper;   // first caption line
  const char* lower;   // second caption line
  const char* screen;  // the screen a tap opens; null for HALL OF FAME
};
// Buildings 1 to 10 (entry 0 unused). Button 10's caption while locked is "REACH" / "STAGE 150".
const std::array<Building, 11>& village_buildings();

// HALL OF FAME: with the leaderboards on and a player signed in, posts the four scores and shows
// the boards; otherwise nothing at all (no sign-in is asked for).
void hall_of_fame(const GameState& g, Leaderboard& board);

// A button or icon of building N; the controller reads N.
class VillageWidget : public PanelWidget {
 public:
  VillageWidget(int building, bool icon) : building_(building), icon_(icon) {}
  void create() override;
  int building() const { return building_; }
  bool is_icon() const { return icon_; }

 private:
  int building_;
  bool icon_;
};

#define FV_VILLAGE_WIDGET(kind_, n, icon)        \
  class kind_ : public VillageWidget {           \
    FV_KIND(kind_)                               \
   public:                                       \
    kind_() : VillageWidget(n, icon) {}          \
  };
FV_VILLAGE_WIDGET(village_button_1, 1, false)
FV_VILLAGE_WIDGET(village_button_2, 2, false)
FV_VILLAGE_WIDGET(village_button_3, 3, false)
FV_VILLAGE_WIDGET(village_button_4, 4, false)
FV_VILLAGE_WIDGET(village_button_5, 5, false)
FV_VILLAGE_WIDGET(village_button_6, 6, false)
FV_VILLAGE_WIDGET(village_button_7, 7, false)
FV_VILLAGE_WIDGET(village_button_8, 8, false)
FV_VILLAGE_WIDGET(village_button_9, 9, false)
FV_VILLAGE_WIDGET(village_button_10, 10, false)
FV_VILLAGE_WIDGET(village_icon_1, 1, true)
FV_VILLAGE_WIDGET(village_icon_2, 2, true)
FV_VILLAGE_WIDGET(village_icon_3, 3, true)
FV_VILLAGE_WIDGET(village_icon_4, 4, true)
FV_VILLAGE_WIDGET(village_icon_5, 5, true)
FV_VILLAGE_WIDGET(village_icon_6, 6, true)
FV_VILLAGE_WIDGET(village_icon_7, 7, true)
FV_VILLAGE_WIDGET(village_icon_8, 8, true)
FV_VILLAGE_WIDGET(village_icon_9, 9, true)
FV_VILLAGE_WIDGET(village_icon_10, 10, true)
#undef FV_VILLAGE_WIDGET

class village_controller : public GameEntity {
  FV_KIND(village_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  // Button and icon of each building (entry 0 unused); null where the screen lacks one.
  std::array<VillageWidget*, 11> buttons{}, icons{};

 private:
  void find_widgets();
  void tap(int building);
  bool super_open() const;
};

// Places the controller and the twenty widgets on the battle screen; after the bottom menu,
// whose controller records the panel's rest before the village reads it.
void place_village(ScreenDef& def);

}  // namespace fv
