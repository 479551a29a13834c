#pragma once
// The pet screen entered from a booted game, with helpers to reach its entities.
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"
#include "village/pets.h"

namespace fv::testing {

class PetScreenTest : public ::testing::Test {
 protected:
  // Through the battle screen, which starts the clocks, as a player comes.
  void SetUp() override {
    claim_every_trophy(gs());
    rt().goto_screen("main");
    game.run(2);
    ASSERT_EQ(rt().screen(), "main");
    open();
  }

  // (Re)enters the pet screen and runs its first frame.
  void open() {
    rt().goto_screen("pets");
    game.run(2);
    ASSERT_EQ(rt().screen(), "pets");
  }

  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  pet_controller& ctl() { return *rt().first<pet_controller>(); }
  template <class T>
  T& the() {
    return *rt().first<T>();
  }
  Entity& named(const std::string& kind) {
    Entity* e = rt().named(kind);
    EXPECT_NE(e, nullptr) << kind;
    return *e;
  }
  // Taps an entity by its kind, even a hidden one.
  void tap(const std::string& kind) { ASSERT_TRUE(game.tap(named(kind))) << kind; }
  bool drew(const std::string& text) const { return game.drew_text(text); }

  TestGame game;
};

}  // namespace fv::testing
