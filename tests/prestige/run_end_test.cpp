// The end of a run on the real battle screen: no button leaves the battle while the run result
// pours, so the save holds the run before the prestige or after it, never half of it; and the
// new run earns no idle gold at the finished run's rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_tabs.h"
#include "prestige/prestige_controller.h"
#include "prestige/prestige_widgets.h"
#include "runtime/ini.h"
#include "state/save_file.h"
#include "support/test_game.h"
#include "trophies/trophy_table.h"
#include "ui/side_screen.h"

namespace fv::testing {
namespace {

constexpr int kVillageTab = 3, kPrestigeTab = 5, kMarketTab = 6;

// A run at stage 20 with 5 shards and 2000 run experience, saved, on the battle screen. The best
// stage opens the super skills; the refund and the trophies are behind it.
struct StageTwentyRun {
  explicit StageTwentyRun(TestGameOptions o = {}) : t(std::move(o)) {
    GameState& g = t.gs();
    g.stage = 20, g.max_stage = 150, g.dust = 5, g.XP_collected = 2000, g.skillreseted090 = 1;
    claim_every_trophy(g);
    EXPECT_TRUE(save(t.game()));
    t.rt().goto_screen("main");
    t.run(2);
    EXPECT_EQ(t.rt().screen(), "main");
  }

  void open_tab(int tab) {
    ASSERT_TRUE(t.tap(*tab_button(t.rt(), tab)));
    t.run(10);
  }
  // Both taps of PRESTIGE: the run result starts pouring.
  void prestige() {
    open_tab(kPrestigeTab);
    for (int tap = 0; tap < 2; ++tap) ASSERT_TRUE(t.tap(*t.rt().first<prestige_prestige>()));
    ASSERT_EQ(t.gs().death, 1);
  }
  // Waits for TAP TO CONTINUE and taps it.
  void continue_to_the_party() {
    for (int f = 0; f < 100 && t.rt().first<prestige_controller>()->ready != 1; ++f) t.run(1);
    t.tap(10, 10);
    ASSERT_EQ(t.rt().screen(), "create_char");
  }

  struct Saved {
    double times_prestiged, stage, dust;
  };
  Saved saved() {
    FileSystem fs;
    IniFile ini(fs);
    ini.open(t.save_file(kSaveFile));
    return {ini.read_real("times", "prestiged", -1), ini.read_real("global", "stage", -1),
            ini.read_real("global", "dust", -1)};
  }

  TestGame t;
};

// Every button of the battle screen that opens a side screen is held while the run result
// pours; the autosave writes nothing meanwhile, and the last tap saves the prestige whole.
TEST(RunEnd, NoSideScreenOpensWhileTheRunResultPours) {
  struct Route {
    int tab;  // 0: the button stands without a tab
    std::string button;
  };
  std::vector<Route> routes;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10}) routes.push_back({kVillageTab, "village_button_" + std::to_string(n)});
  for (int n : {1, 2, 3, 4, 5, 8}) routes.push_back({kMarketTab, "market_button_" + std::to_string(n)});
  routes.push_back({0, "help_button"});

  for (const Route& r : routes) {
    SCOPED_TRACE(r.button);
    StageTwentyRun run;
    run.prestige();
    if (r.tab) run.open_tab(r.tab);
    Entity* button = run.t.rt().named(r.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->visible);
    ASSERT_TRUE(run.t.tap(*button));
    run.t.run(1);
    EXPECT_EQ(run.t.rt().screen(), "main");
    // Had the button led away, its screen's own exit would bring the battle back.
    if (run.t.rt().screen() != "main") {
      exit_to_battle(run.t.game());
      run.t.run(1);
    }

    run.t.run(200);  // the autosave's beats fall due
    const StageTwentyRun::Saved before = run.saved();
    EXPECT_EQ(before.times_prestiged, 0);
    EXPECT_EQ(before.stage, 20);
    EXPECT_EQ(before.dust, 5);

    if (run.t.gs().death != 1) continue;
    run.continue_to_the_party();
    const StageTwentyRun::Saved after = run.saved();
    EXPECT_EQ(after.times_prestiged, 1);
    EXPECT_EQ(after.stage, 1);
    EXPECT_GT(after.dust, 5);
  }
}

int trophy_row(const std::string& name) {
  for (int row = 1; row <= kTrophyRows; ++row)
    if (trophy_table()[row].name == name) return row;
  ADD_FAILURE() << name;
  return 1;
}

// The Back key and the release that confirms PRESTIGE in one frame: Back leaves with the run as
// it stands and the confirm is dropped, whichever of the two came first. Had the confirm counted
// the run behind the Back key's save, the next battle would award the prestige's medal and
// autosave a prestige that was neither paid nor reset.
TEST(RunEnd, TheBackKeyInTheConfirmingFrameLeavesWithTheRunWhole) {
  const int medal = trophy_row("BLACK MEDAL");
  for (const bool key_first : {true, false}) {
    SCOPED_TRACE(key_first ? "key, then release" : "release, then key");
    StageTwentyRun run;
    TestGame& t = run.t;
    GameState& g = t.gs();
    g.trophy_claimed_[medal][1] = 0;
    ASSERT_TRUE(save(t.game()));
    const double caps = g.caps;

    run.open_tab(kPrestigeTab);
    const prestige_prestige& button = *t.rt().first<prestige_prestige>();
    ASSERT_TRUE(t.tap(button));  // armed
    ASSERT_EQ(t.rt().first<prestige_controller>()->can_prestige, 1);
    const Box b = *button.box();
    const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
    t.press(x, y);
    t.run(1);
    Input& in = t.rt().input();
    if (key_first) in.key_down(key_back), in.release(x, y);
    else in.release(x, y), in.key_down(key_back);
    t.run(1);
    in.key_up(key_back);
    t.run(1);
    ASSERT_EQ(t.rt().screen(), "main_menu");
    EXPECT_EQ(g.times_prestiged, 0);
    EXPECT_EQ(g.death, 0);

    // Back into the battle, past its awarding pass and its first copy over the save.
    t.run(30);
    ASSERT_NE(t.rt().named("menu_play"), nullptr);
    ASSERT_TRUE(t.tap(*t.rt().named("menu_play")));
    ASSERT_TRUE(t.run_until_screen("main", 100));
    t.run(200);
    EXPECT_EQ(g.times_prestiged, 0);
    EXPECT_EQ(g.trophy_claimed_[medal][1], 0);
    EXPECT_EQ(g.caps, caps);
    const StageTwentyRun::Saved saved = run.saved();
    EXPECT_EQ(saved.times_prestiged, 0);
    EXPECT_EQ(saved.stage, 20);
    EXPECT_EQ(saved.dust, 5);
  }
}

// The idle gold of the screens away from the battle starts again from nothing with a new run:
// after a prestige on the party screen, and after the developer's full reset on the title.
TEST(RunEnd, ANewRunEarnsNoIdleGoldAtTheFinishedRunsRate) {
  for (const bool full_reset : {false, true}) {
    SCOPED_TRACE(full_reset ? "full reset" : "prestige");
    TestGameOptions o;
    o.developer = full_reset;
    StageTwentyRun run(o);
    run.t.gs().ukko_power = 50;  // a party that earns well at stage 20
    run.t.run(2);
    ASSERT_GT(run.t.gs().offlinemoneypersec, 1);
    if (full_reset) {
      run.t.rt().input().key_down(key_r);
      run.t.run(1);
      run.t.rt().input().key_up(key_r);
      run.t.run(1);
      ASSERT_EQ(run.t.rt().screen(), "main_menu");
    } else {
      run.prestige();
      run.continue_to_the_party();
    }
    EXPECT_EQ(run.t.gs().money, 0);
    run.t.run(20 * 30);
    EXPECT_EQ(run.t.gs().money, 0);
  }
}

}  // namespace
}  // namespace fv::testing
