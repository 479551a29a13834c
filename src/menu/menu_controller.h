#pragma once
// The bottom menu of the battle screen: the panel's rise and drop, the tab buttons' taps and
// looks, the tab titles, the exit button, and the TRAINING CAMP page (its purchases and its
// drawing). Other tabs' pages are their own controllers; they read `GUI_selected` and
// `menu_open` and follow the panel (menu/panel.h).
#include <array>
#include <string>

#include "core/game.h"
#include "menu/arti_strip.h"
#include "menu/camp_rules.h"

namespace fv {

class menu_tausta;
class CampWidget;

// Where the panel stands open, and how close to it counts as up for taps.
inline constexpr double kPanelOpenY = 213;
inline constexpr double kPanelUpBelow = 218;

class menu_controller : public GameEntity {
  FV_KIND(menu_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double open_menu = 0;   // a rise is under way
  double close_menu = 0;  // asks for the panel to go back to rest (pages may set it)

  // The blacksmith's tier table by tier, and the next tier as the page shows it.
  std::array<std::string, 5> smith_skill_name_, smith_skill_desc_;
  std::string smith_skill_name, smith_skill_desc;
  double smith_skill_power = 1;

  // The ARTIFACTS tab's slot strip.
  ArtiStrip arti_strip;

 private:
  menu_tausta* panel() const;
  void tab_tap(int tab);
  void draw_title(int tab);

  // The camp (camp_page.cpp).
  void camp_page_update();
  void camp_purchases();
  void camp_draw();
  // A purchase of slot 1 to 3 (rank-up, level-up) or a hire; `held` for quick buy's holds.
  void buy_rank(int slot, bool held);
  void buy_hire(int slot, bool held);
  void buy_smith(bool held);
  void click();
  void flash_over(const Entity* icon, bool held);
};

}  // namespace fv
