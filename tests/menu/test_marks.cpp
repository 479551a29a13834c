// The "!" marks: when each shows, where it rests, and how it sits over its page's button and
// follows the panel while that page is shown.
#include <set>
#include <string>

#include "menu/marks.h"
#include "menu_fixture.h"
#include "prestige/prestige_layout.h"

namespace fv::testing {

// Buttons of the pages the marks point at, as those pages place them: on the panel, following
// it. Test-only stand-ins with the real pages' kind names.
class PageButton : public PanelWidget {
 public:
  void create() override {
    sprite = "button_gray";
    record_rest();
  }
  // The rest position has to be recorded in create, before the first step, because the widget then
  // moves along with the panel from where it was placed.
  void step() override { follow_panel(rt(), *this); }
};
// Each button needs a class of its own, since placing goes by type and the lookup in the tests
// goes by kind name. The bodies are otherwise the same.
#define FV_TEST_BUTTON(kind_) \
  class kind_ : public PageButton { FV_KIND(kind_) };
FV_TEST_BUTTON(market_button_1)
FV_TEST_BUTTON(market_button_3)
FV_TEST_BUTTON(village_button_1)
FV_TEST_BUTTON(village_button_8)
FV_TEST_BUTTON(engineer_craft)
#undef FV_TEST_BUTTON

class engineer_controller : public GameEntity, public EngineerView {
  // It has no behaviour here; the last test sets drone_collection on it to choose the view.
  FV_KIND(engineer_controller)
};

namespace {

// It builds its own screen instead of using MenuTest's, because the marks need the buttons they
// point at and the prestige page to be there.
class MarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenDef def;
    def.name = "marks_test";
    def.place<ukko>(120, 200).place<helper1>(80, 200).place<helper2>(40, 200);
    place_bottom_menu(def);
    place_prestige(def);
    // The shift is 385 pixels, so a button meant for y 300 on the open page is placed at 685 and
    // comes up to 300 with the panel.
    const double low = 598 - 213;  // rows of the open page, placed on the panel at rest
    def.place<market_button_1>(100, 300 + low)
        .place<market_button_3>(260, 300 + low)
        .place<village_button_1>(100, 340 + low)
        .place<village_button_8>(260, 420 + low)
        .place<engineer_craft>(180, 450 + low)
        .place<engineer_controller>(0, 0);
    game.rt().add_screen(std::move(def));
    game.rt().goto_screen("marks_test");
    game.run(1);
    // This comes after the screen is entered, so nothing done on entry can undo the values.
    quiet();
  }

  // Nothing waits.
  void quiet() {
    GameState& s = gs();
    s.tutorial_finished = 1;
    s.death = 0;
    s.daily_timer_cur = s.chest_1_timer_cur = 1000;
    s.times_prestiged = 0;
    s.stage = 1;
    s.max_stage = 20;  // every tab open
    s.shards_stage_needed = 20;
    s.SP = 0;
    s.shelter_fish_open = s.shelter_casino_open = s.shelter_pet_open = 0;
    // Timers at 0 have already run out, so it is the closed claims above that keep the factory's
    // mark hidden.
    s.shelter_timer_fish_cur = s.shelter_timer_casino_cur = s.shelter_timer_pet_cur = 0;
    s.scraps = 0;
  }
  // Everything waits.
  void all_waiting() {
    // This builds on quiet(), which leaves the tutorial finished and no prestige done; without
    // those the daily and prestige marks would follow other rules.
    GameState& s = gs();
    s.daily_timer_cur = s.chest_1_timer_cur = 0;
    s.stage = 20;
    s.SP = 3;
    // One open claim with its timer run out is enough for the factory's mark.
    s.shelter_pet_open = 1;
    s.scraps = 5;
  }

  // Comparing whole sets makes a mark that shows wrongly fail just like one that is missing.
  std::set<std::string> shown() {
    std::set<std::string> out;
    for (const NotificationMark* m : rt().all<NotificationMark>())
      if (m->visible) out.insert(m->kind());
    return out;
  }

  GameState& gs() { return game.gs(); }
  Runtime& rt() { return game.rt(); }
  menu_tausta& panel() { return *rt().first<menu_tausta>(); }
  // ASSERT_TRUE needs a void function, and a failure leaves only this helper, not the calling
  // test.
  void tap_tab(int n) { ASSERT_TRUE(game.tap(*tab_button(rt(), n))); }

  TestGame game;
};

TEST_F(MarksTest, EachMarkShowsWhileItsThingWaits) {
  using S = std::set<std::string>;
  // Each setup changes a few fields on top of the quiet state; the lambdas capture nothing, so
  // they convert to plain function pointers.
  struct Case {
    const char* what;
    void (*setup)(GameState&);
    S expected;
  };
  // The cases stand on both sides of each limit: a timer counts as ready at 0 and below, scraps
  // need 2, and the first prestige needs stage 20. After a prestige the best stage decides
  // instead, so 30 of 31 shows nothing and 31 of 31 does.
  const Case cases[] = {
      {"nothing", [](GameState&) {}, {}},
      {"daily ready", [](GameState& s) { s.daily_timer_cur = 0; }, {"huutomerkki_daily"}},
      {"daily a day missed", [](GameState& s) { s.daily_timer_cur = -80000; },
       {"huutomerkki_daily"}},
      {"daily before the tutorial's end",
       [](GameState& s) { s.daily_timer_cur = 0, s.tutorial_finished = 0; }, {}},
      {"chest ready", [](GameState& s) { s.chest_1_timer_cur = 0; }, {"huutomerkki_daily_chest"}},
      {"stage 19, never prestiged", [](GameState& s) { s.stage = 19; }, {}},
      {"stage 20, never prestiged", [](GameState& s) { s.stage = 20; }, {"huutomerkki_prestige"}},
      {"below the best stage after a prestige",
       [](GameState& s) { s.times_prestiged = 1, s.stage = 30, s.max_stage = 31; }, {}},
      {"at the best stage after a prestige",
       [](GameState& s) { s.times_prestiged = 1, s.stage = 31, s.max_stage = 31; },
       {"huutomerkki_prestige"}},
      {"skill points", [](GameState& s) { s.SP = 1; }, {"huutomerkki_skill"}},
      {"bait claim ready", [](GameState& s) { s.shelter_fish_open = 1; },
       {"huutomerkki_fogrim_factory"}},
      {"token claim still counting",
       [](GameState& s) { s.shelter_casino_open = 1, s.shelter_timer_casino_cur = 5; }, {}},
      {"timer run out on a claim not open", [](GameState& s) { s.shelter_timer_pet_cur = -3; },
       {}},
      {"two scraps", [](GameState& s) { s.scraps = 2; }, {"huutomerkki_scraps"}},
      {"one scrap", [](GameState& s) { s.scraps = 1; }, {}},
  };
  for (const Case& c : cases) {
    // Starting from quiet again keeps one case's fields from leaking into the next.
    quiet();
    c.setup(gs());
    game.run(1);
    EXPECT_EQ(shown(), c.expected) << c.what;
  }

  // The run result hides all but the factory's claim.
  quiet();
  all_waiting();
  game.run(1);
  // With six kinds showing first, the check after death proves that five of them were hidden by it
  // and not by a missing condition.
  EXPECT_EQ(shown().size(), 6u);
  gs().death = 1;
  game.run(1);
  EXPECT_EQ(shown(), S{"huutomerkki_fogrim_factory"});
}

TEST_F(MarksTest, MarksRestByTheTabBarInFrontOfTheButtons) {
  all_waiting();
  game.run(1);
  // The tab buttons share one depth, so tab 2 stands for the others. One less puts the marks in
  // front of them.
  const double tab_depth = tab_button(rt(), 2)->depth;
  for (const NotificationMark* m : rt().all<NotificationMark>()) {
    EXPECT_EQ(m->x, m->xorig) << m->kind();
    EXPECT_EQ(m->y, m->yorig) << m->kind();
    EXPECT_GE(m->yorig, 598 - 10) << m->kind();
    EXPECT_EQ(m->depth, tab_depth - 1) << m->kind();
    EXPECT_DOUBLE_EQ(m->image_speed, 0.8);
  }
}

TEST_F(MarksTest, OnItsPageAMarkSitsOverItsButtonAndRidesThePanel) {
  struct Case {
    int tab;
    const char* mark;
    const char* button;
    // The offset from the button's position: 28 pixels above it, or 32 to the right for the
    // prestige button.
    double dx, dy;
  };
  const Case cases[] = {
      {6, "huutomerkki_daily", "market_button_1", 0, -28},
      {6, "huutomerkki_daily_chest", "market_button_3", 0, -28},
      {5, "huutomerkki_prestige", "prestige_prestige", 32, 0},
      {3, "huutomerkki_skill", "village_button_8", 0, -28},
      {3, "huutomerkki_fogrim_factory", "village_button_1", 0, -28},
      {2, "huutomerkki_scraps", "engineer_craft", 0, -28},
  };
  all_waiting();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const Entity& mark = *rt().named(c.mark);
    const Entity& button = *rt().named(c.button);
    tap_tab(c.tab);
    // Twelve frames cover the whole rise, which the check of the panel's height after the loop
    // confirms.
    for (int f = 0; f < 12; ++f) {
      game.run(1);
      // menu_open follows the panel one update late, and until it is 1 the mark must still be at
      // its rest.
      if (gs().menu_open != 1) {
        EXPECT_EQ(mark.y, static_cast<const NotificationMark&>(mark).yorig);
        continue;
      }
      // Every frame of the rise, where the button stands in that frame.
      EXPECT_EQ(mark.x, button.x + c.dx);
      // The comparison is exact: a mark that read the button's place before the button moved in
      // this frame would be one step of the rise behind.
      EXPECT_EQ(mark.y, button.y + c.dy);
    }
    EXPECT_EQ(panel().y, kPanelOpenY);
    EXPECT_TRUE(mark.visible);
    // The marks of the other tabs stay at rest.
    for (const Case& other : cases)
      if (other.tab != c.tab) {
        // These marks are waiting too, so only their tab not being the open one keeps them down.
        const auto& m = static_cast<const NotificationMark&>(*rt().named(other.mark));
        EXPECT_EQ(m.y, m.yorig) << other.mark;
      }
    // A second tap on the chosen tab closes the panel, and the extra frame lets menu_open and the
    // mark follow. The next case needs both back at rest.
    tap_tab(c.tab);  // closed again
    game.run(1);
    EXPECT_EQ(mark.y, static_cast<const NotificationMark&>(mark).yorig);
  }
}

TEST_F(MarksTest, ScrapsMarkStaysAtRestInTheDroneCollectionView) {
  all_waiting();
  // The view is chosen before the tab opens, so the mark has no frame in which it could sit over
  // the button.
  rt().first<engineer_controller>()->drone_collection = 1;
  tap_tab(2);
  game.run(12);
  const auto& m = *rt().first<huutomerkki_scraps>();
  EXPECT_TRUE(m.visible);
  EXPECT_EQ(m.y, m.yorig);
  // Changing the view with the panel still open is enough: the mark jumps to 28 pixels above the
  // button in the next frame.
  rt().first<engineer_controller>()->drone_collection = 0;
  game.run(1);
  EXPECT_EQ(m.y, rt().named("engineer_craft")->y - 28);
}

}  // namespace
}  // namespace fv::testing
