#pragma once
// The battle screen with its drone: a launched game whose record a test may change before it
// enters `main`, and handles on the drone, its turret and the standing enemy.
#include <gtest/gtest.h>

#include "battle/enemy.h"
#include "drone/drone.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "support/test_game.h"

namespace fv::testing {

class DroneTest : public ::testing::Test {
 protected:
  GameState& gs() { return t.gs(); }
  Runtime& rt() { return t.rt(); }

  // Opens the battle screen; its first frame is the next one run.
  void enter() {
    // The first run's guidance counts releases of its own; these tests fire without it.
    gs().tutorial_finished = 1;
    rt().goto_screen("main");
    t.run(1);
  }
  void run(int frames = 1) { t.run(frames); }

  drone& body() { return *rt().first<drone>(); }
  drone_ase& gun() { return *rt().first<drone_ase>(); }
  // The enemy nearest the party's leader, brought within the turret's reach.
  enemy& target_at(double x) {
    enemy* e = rt().first<enemy>();
    for (enemy* other : rt().all<enemy>())
      if (other != e) other->x = 600;
    e->x = x;
    return *e;
  }
  // A release at (x, y) in the next frame, without a press before it.
  void release_at(double x, double y) {
    t.press(x, y);
    t.release(x, y);
    t.run(1);
  }
  const DrawCall* text(const std::string& s) const { return t.last_text(s); }

  // Opens tab n of the bottom menu and lets the panel rise all the way.
  void open_tab(int n) {
    ASSERT_TRUE(t.tap(*tab_button(rt(), n)));
    run(12);
    ASSERT_EQ(gs().menu_open, 1);
    ASSERT_EQ(gs().GUI_selected, n);
  }
  // A tap on a widget of the current screen by kind.
  template <class W>
  void tap() {
    W* w = rt().first<W>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(t.tap(*w));
  }

  TestGame t;
};

}  // namespace fv::testing
