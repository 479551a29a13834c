#pragma once
// The bar of eight tab buttons under the panel, the exit button and the lock marks of the tabs
// that wait for stage 20.
#include <array>

#include "core/game.h"

namespace fv {

struct TabInfo {
  const char* title;
  const char* art;         // normal art, two frames: plain and flicker
  const char* art_chosen;  // art while the tab is chosen
};
// Tabs 1 to 8 at their numbers. Tab 5 wears tab 7's art.
inline constexpr std::array<TabInfo, 9> kTabs{{
    {"", "", ""},
    {"TRAINING CAMP", "menu_1", "menu_1_active"},
    {"ENGINEER'S HUT", "menu_2", "menu_2_active"},
    {"THE SHELTER", "menu_3", "menu_3_active"},
    {"ARTIFACTS", "menu_4", "menu_4_active"},
    {"PRESTIGE", "menu_7", "menu_7_active"},
    {"MARKETPLACE", "menu_6", "menu_6_active"},
    {"COMING SOONG I", "menu_7", "menu_7_active"},
    {"COMING SOONG II", "menu_8", "menu_8_active"},
}};

// The stage from which tabs 2 and 4 open.
inline constexpr double kTabUnlockStage = 20;
// Tabs 2 and 4 below the best stage 20.
bool tab_locked(const GameState& gs, int tab);

// A tab button. It flickers now and then and dims while another tab is chosen.
class MenuTab : public GameEntity {
 public:
  explicit MenuTab(int tab) : tab_(tab) {}
  void create() override;
  void step() override;
  int tab() const { return tab_; }
  // Grey level of the blend, 150 to 255.
  double colwhite = 255;

 private:
  int tab_;
};

class menu_1 : public MenuTab {
  FV_KIND(menu_1)
 public:
  menu_1() : MenuTab(1) {}
};
class menu_2 : public MenuTab {
  FV_KIND(menu_2)
 public:
  menu_2() : MenuTab(2) {}
};
class menu_3 : public MenuTab {
  FV_KIND(menu_3)
 public:
  menu_3() : MenuTab(3) {}
};
class menu_4 : public MenuTab {
  FV_KIND(menu_4)
 public:
  menu_4() : MenuTab(4) {}
};
class menu_5 : public MenuTab {
  FV_KIND(menu_5)
 public:
  menu_5() : MenuTab(5) {}
};
class menu_6 : public MenuTab {
  FV_KIND(menu_6)
 public:
  menu_6() : MenuTab(6) {}
};
class menu_7 : public MenuTab {
  FV_KIND(menu_7)
 public:
  menu_7() : MenuTab(7) {}
};
class menu_8 : public MenuTab {
  FV_KIND(menu_8)
 public:
  menu_8() : MenuTab(8) {}
};

// The tab button of a tab, or null.
MenuTab* tab_button(const Runtime& rt, int tab);

// Leaves the battle for the title screen, without saving.
class exit_button : public GameEntity {
  FV_KIND(exit_button)
 public:
  void create() override;
};

// "STAGE" over "20 REQ" on the locked tab buttons.
class draw_menulocks : public GameEntity {
  FV_KIND(draw_menulocks)
 public:
  void draw() override;
};

}  // namespace fv
