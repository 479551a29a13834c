#pragma once
// The battle screen reached from a new game, with the village tab at hand, and the screens the
// village's buildings lead to stood in by empty test screens where the game has none yet.
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_controller.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "support/test_game.h"
#include "village/village_panel.h"

namespace fv::testing {

class VillageTest : public ::testing::Test {
 protected:
  // Registers an empty screen for every building whose screen the game lacks.
  void stand_in_screens() {
    for (int n = 1; n <= 10; ++n) {
      const char* name = village_buildings()[static_cast<size_t>(n)].screen;
      if (!name || rt().has_screen(name)) continue;
      ScreenDef s;
      s.name = name;
      rt().add_screen(std::move(s));
    }
  }
  void to_battle() {
    rt().goto_screen("main");
    game.run(2);
    ASSERT_EQ(rt().screen(), "main");
  }
  // Opens the village tab and lets the panel rise all the way.
  void open_village() {
    ASSERT_TRUE(game.tap(*tab_button(rt(), kVillageTab)));
    game.run(10);
    ASSERT_DOUBLE_EQ(rt().first<menu_tausta>()->y, kPanelOpenY);
  }
  VillageWidget& widget(int n, bool icon) {
    const std::string kind = (icon ? "village_icon_" : "village_button_") + std::to_string(n);
    return *dynamic_cast<VillageWidget*>(rt().named(kind));
  }
  // Taps building n's button or icon; true when the game left the battle screen.
  bool tap_building(int n, bool icon) {
    EXPECT_TRUE(game.tap(widget(n, icon)));
    return rt().screen() != "main";
  }

  Runtime& rt() { return game.rt(); }
  GameState& gs() { return game.gs(); }
  TestGame game;
};

}  // namespace fv::testing
