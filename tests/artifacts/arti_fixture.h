#pragma once
// A small screen with the bottom menu and the ARTIFACTS tab, entered from a launched game, and
// helpers that put artifacts into slots.
#include <gtest/gtest.h>

#include <string>

#include "artifacts/arti_controller.h"
#include "artifacts/artifacts_layout.h"
#include "menu/menu_layout.h"
#include "support/test_game.h"

namespace fv::testing {

struct Slot {
  double id, rarity, level, prefix, suffix, factor = 1;
};

inline void put(GameState& g, int n, const Slot& s) {
  g.arti_id_[n] = s.id;
  g.arti_rarity_[n] = s.rarity;
  g.arti_level_[n] = s.level;
  g.arti_prefix_[n] = s.prefix;
  g.arti_suffix_[n] = s.suffix;
  g.artikerroin_[n] = s.factor;
}

class ArtiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenDef def;
    def.name = "arti_test";
    place_bottom_menu(def);
    place_artifacts(def);
    game.rt().add_screen(std::move(def));
  }

  // (Re)enters the test screen and runs its first frame.
  void open_screen() {
    game.rt().goto_screen("arti_test");
    game.run(1);
    ASSERT_EQ(rt().screen(), "arti_test");
    game.rt().audio().set_length("click", 1e12);
  }

  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  arti_controller& ctl() { return *rt().first<arti_controller>(); }
  void put(int n, const Slot& s) { testing::put(gs(), n, s); }
  // Selects slot n and runs `artifacts`, as a tap on it does.
  void select(int n) {
    gs().arti_slot_selected = n;
    ctl().recompute();
  }

  TestGame game;
};

}  // namespace fv::testing
