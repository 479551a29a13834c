#pragma once
// A small screen with the three heroes and the bottom menu, started from a launched game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "battle/heroes.h"
#include "menu/camp_widgets.h"
#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "support/test_game.h"

namespace fv::testing {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { open_screen(); }

  // (Re)enters the test screen; its first frame has not run yet.
  void open_screen() {
    ScreenDef def;
    def.name = "menu_test";
    def.place<ukko>(120, 200).place<helper1>(80, 200).place<helper2>(40, 200);
    place_bottom_menu(def);
    game.rt().add_screen(std::move(def));
    game.rt().goto_screen("menu_test");
    game.run(1);
    // Clicks last until the test ends, so every one played can be counted.
    game.rt().audio().set_length("click", 1e12);
  }

  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  menu_controller& ctl() { return *rt().first<menu_controller>(); }
  menu_tausta& panel() { return *rt().first<menu_tausta>(); }
  MenuTab& tab(int n) { return *tab_button(rt(), n); }
  template <class T>
  T& the() {
    return *rt().first<T>();
  }

  int clicks() {
    int n = 0;
    for (const auto& v : game.rt().audio().voices()) n += v.sound == "click";
    return n;
  }

  // Press and release over an entity's centre in the next two frames.
  void tap(const Entity& e) { ASSERT_TRUE(game.tap(e)); }
  // Opens tab n and lets the panel rise all the way.
  void open_tab(int n) {
    tap(tab(n));
    game.run(10);
    ASSERT_DOUBLE_EQ(panel().y, kPanelOpenY);
  }

  const DrawCall* text(const std::string& t) const { return game.last_text(t); }
  bool drew(const std::string& t) const { return text(t) != nullptr; }
  const DrawCall* text_at(double x, double y) const { return game.last_text_at(x, y); }

  TestGame game;
};

}  // namespace fv::testing
