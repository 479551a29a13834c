#pragma once
// The factory screen opened from a launched game, with its entities at hand.
#include <gtest/gtest.h>

#include <string>

#include "factory/shelter.h"
#include "support/test_game.h"

namespace fv::testing {

class ShelterTest : public ::testing::Test {
 protected:
  // Opens the factory; its first frame has not run yet.
  void open() {
    rt().goto_screen("shelter");
    game.run(1);
    ASSERT_EQ(rt().screen(), "shelter");
  }

  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  shelter_controller& ctl() { return *rt().first<shelter_controller>(); }
  template <class T>
  T& the() {
    return *rt().first<T>();
  }
  template <class T>
  int count() {
    return rt().count<T>();
  }

  // Press and release over an entity's centre in the next two frames.
  void tap(const Entity& e) { ASSERT_TRUE(game.tap(e)); }
  // A spot of the factory floor that no control covers.
  void tap_floor() { game.tap(200, 60); }
  void press(const Entity& e) {
    const Box b = *e.box();
    game.press((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
  }
  void release(const Entity& e) {
    const Box b = *e.box();
    game.release((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
  }

  // The value line drawn on a button (the last text at its centre, 6 px down).
  std::string value_on(const Entity& b) {
    const DrawCall* c = game.last_text_at(b.x, b.y + 6);
    return c ? std::string(c->name) : "";
  }
  std::string label_on(const Entity& b) {
    const DrawCall* c = game.last_text_at(b.x, b.y - 6);
    return c ? std::string(c->name) : "";
  }
  std::string line_on(const Entity& b) {
    const DrawCall* c = game.last_text_at(b.x, b.y);
    return c ? std::string(c->name) : "";
  }

  TestGame game;
};

}  // namespace fv::testing
