#pragma once
// A small screen with the bottom menu and the ARTIFACTS tab, entered from a launched game, and
// helpers that put artifacts into slots.
#include <gtest/gtest.h>

#include <string>

#include "artifacts/arti_controller.h"
#include "artifacts/arti_widgets.h"
#include "artifacts/artifacts_layout.h"
#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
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
  // No trophy pays into a test that counts shards or caps.
  ArtiTest() { claim_every_trophy(game.gs()); }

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

  template <class T>
  T& the() {
    return *rt().first<T>();
  }
  menu_tausta& panel() { return the<menu_tausta>(); }
  ArtiSlot& slot(int n) { return *arti_slot_widget(rt(), n); }

  // Opens the screen at best stage 25, chooses tab 4 and lets the panel rise all the way.
  void open_tab() {
    gs().max_stage = 25;
    open_screen();
    ASSERT_TRUE(game.tap(*tab_button(rt(), 4)));
    game.run(12);
    ASSERT_DOUBLE_EQ(panel().y, kPanelOpenY);
    ASSERT_EQ(gs().menu_open, 1);
  }
  void tap(const Entity& e) { ASSERT_TRUE(game.tap(e)); }

  int sounds(const std::string& name) {
    int n = 0;
    for (const Audio::Voice& v : rt().audio().voices()) n += v.sound == name;
    return n;
  }
  // The last sprite call of a name in the last frame, or null.
  const DrawCall* sprite_call(const std::string& name) const {
    const DrawCall* found = nullptr;
    for (const DrawCall& c : game.frame_record().calls)
      if (c.kind == DrawCall::Kind::sprite && c.name == name) found = &c;
    return found;
  }
  const DrawCall* text(const std::string& t) const { return game.last_text(t); }
  // The opacity of the reveal's darkening over the whole screen in the last frame, or -1.
  double darkening() const {
    double a = -1;
    for (const DrawCall& c : game.frame_record().calls)
      if (c.kind == DrawCall::Kind::rect && c.x2 == 360 && c.y2 == 640) a = c.alpha;
    return a;
  }

  TestGame game;
};

}  // namespace fv::testing
