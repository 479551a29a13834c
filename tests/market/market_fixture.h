#pragma once
// A launched game for the market's screens: the battle with its MARKETPLACE tab, and each vendor
// screen opened straight or through the tab.
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_controller.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "support/test_game.h"

namespace fv::testing {

class MarketTest : public ::testing::Test {
 protected:
  MarketTest() { claim_every_trophy(game.gs()); }
  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  Entity& the(const std::string& kind) {
    Entity* e = rt().named(kind);
    EXPECT_NE(e, nullptr) << kind;
    return *e;
  }
  template <class T>
  T& first() {
    return *rt().first<T>();
  }

  // The battle screen, its first frame run after the switch (the battle's bonuses are those of the record).
  void battle() {
    rt().goto_screen("main");
    game.run(2);
    ASSERT_EQ(rt().screen(), "main");
  }
  // Opens the MARKETPLACE tab and lets the panel rise all the way.
  void open_tab() {
    ASSERT_TRUE(game.tap(*tab_button(rt(), 6)));
    game.run(10);
    ASSERT_DOUBLE_EQ(rt().first<menu_tausta>()->y, kPanelOpenY);
  }
  // A vendor screen entered straight, after one battle frame, its first frame run.
  void open(const std::string& screen) {
    battle();
    rt().goto_screen(screen);
    game.run(2);  // the switch, then the screen's first frame
    ASSERT_EQ(rt().screen(), screen);
  }
  void tap(const std::string& kind) { ASSERT_TRUE(game.tap(the(kind))); }

  bool drew(const std::string& t) const { return game.last_text(t) != nullptr; }
  const DrawCall* text(const std::string& t) const { return game.last_text(t); }

  int clicks() {
    int n = 0;
    for (const auto& v : rt().audio().voices()) n += v.sound == "click";
    return n;
  }

  TestGame game;
};

}  // namespace fv::testing
