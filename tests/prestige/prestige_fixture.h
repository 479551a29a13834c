#pragma once
// A small screen with three stand-in heroes, the bottom menu and the prestige tab and overlay,
// entered from a launched game. The heroes only carry their race, which is all the prestige
// reads of them.
#include <gtest/gtest.h>

#include <string>

#include "battle/stat_model.h"
#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "prestige/prestige_controller.h"
#include "prestige/prestige_layout.h"
#include "prestige/prestige_widgets.h"
#include "support/test_game.h"

namespace fv::testing {

template <int Slot>
class StandInHero : public GameEntity, public UnitStats {
 public:
  void create() override { classnoppa = gs().race_selected_[Slot]; }
};
struct stand_in_ukko : StandInHero<1> {
  const char* kind() const override { return "ukko"; }
};
struct stand_in_helper1 : StandInHero<2> {
  const char* kind() const override { return "helper1"; }
};
struct stand_in_helper2 : StandInHero<3> {
  const char* kind() const override { return "helper2"; }
};

class PrestigeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenDef def;
    def.name = "prestige_test";
    def.place<stand_in_ukko>(100, 400).place<stand_in_helper1>(70, 370).place<stand_in_helper2>(
        45, 430);
    place_bottom_menu(def);
    place_prestige(def);
    game.rt().add_screen(std::move(def));
    // Every class of the party at level 1 with no experience, a run at stage 20.
    gs().stage = 20;
    gs().max_stage = 20;
    open_screen();
  }

  // (Re)enters the test screen and runs its first frame.
  void open_screen() {
    game.rt().goto_screen("prestige_test");
    game.run(1);
    ASSERT_EQ(rt().screen(), "prestige_test");
  }

  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  prestige_controller& ctl() { return *rt().first<prestige_controller>(); }
  menu_tausta& panel() { return *rt().first<menu_tausta>(); }
  template <class T>
  T& the() {
    return *rt().first<T>();
  }

  void tap(const Entity& e) { ASSERT_TRUE(game.tap(e)); }
  // Opens the PRESTIGE tab and lets the panel rise all the way.
  void open_tab() {
    tap(*tab_button(rt(), 5));
    game.run(10);
    ASSERT_DOUBLE_EQ(panel().y, kPanelOpenY);
  }
  // Both taps of PRESTIGE; the overlay's first frame has not run yet.
  void prestige() {
    open_tab();
    tap(the<prestige_prestige>());
    tap(the<prestige_prestige>());
    ASSERT_EQ(gs().death, 1);
  }

  const DrawCall* text(const std::string& t) const { return game.last_text(t); }
  bool drew(const std::string& t) const { return text(t) != nullptr; }
  const DrawCall* text_at(double x, double y) const { return game.last_text_at(x, y); }
  std::string text_at_or_none(double x, double y) const {
    const DrawCall* c = text_at(x, y);
    return c ? std::string(c->name) : "<none>";
  }

  TestGame game;
};

}  // namespace fv::testing
