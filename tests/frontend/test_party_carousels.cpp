// The race and class carousels: where the icons stand and show, their highlight scalings, and
// the icons that fly into the slot at a take.
#include <gtest/gtest.h>

#include "frontend/front_helpers.h"
#include "frontend/party_carousels.h"
#include "frontend/rm_create_char.h"

namespace fv {
namespace {

using testing::reach_party;
using testing::TestGame;

// Both carousels are reached as a player would reach them, then one extra frame runs before a test
// reads positions. A fatal assertion in SetUp keeps the test body from running on a half-opened
// screen.
class Carousels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(reach_party(t));
    t.run(1);
  }
  // Finds an icon by its number rather than by creation order. It yields null when no such icon
  // lives, and the tests dereference the result unchecked, so ask only for races 1 to 16 and
  // classes 1 to 12.
  template <class Family>
  Family* icon(int n) {
    for (Family* e : t.rt().all<Family>())
      if (e->number() == n) return e;
    return nullptr;
  }
  // Runs no frame after the tap, so the browsed pair has changed but is not yet taken; a test that
  // needs the take runs one more frame itself. A failed assertion here leaves only this helper,
  // not the calling test.
  template <class T>
  void tap() {
    ASSERT_TRUE(t.tap(*t.rt().first<T>()));
  }
  TestGame t;
};

TEST_F(Carousels, BrowsedIconStandsAtTheCentreAndOthersFortyEightApart) {
  struct Case {
    double race, cls;
  };
  for (const Case c : {Case{1, 1}, Case{16, 12}, Case{7, 5}}) {
    t.gs().race_selected_[1] = c.race;
    t.gs().class_selected_[1] = c.cls;
    t.run(1);
    for (int n = 1; n <= 16; ++n) {
      const RaceIcon* e = icon<RaceIcon>(n);
      // With race 7 browsed, icon 5 stands at 180 - 2 * 48 = 84 and shows, while icon 4 at 36 and
      // icon 10 at 324 fall outside the window. At most five icons of the row show at once.
      const double x = 180 - (c.race - n) * 48;
      EXPECT_EQ(e->x, x) << "race " << c.race << " icon " << n;
      EXPECT_EQ(e->visible, x > 50 && x < 300) << "race " << c.race << " icon " << n;
      EXPECT_EQ(e->depth, n == c.race ? -2 : -1);
      EXPECT_EQ(e->y, 472);
    }
    for (int n = 1; n <= 12; ++n) {
      const ClassIcon* e = icon<ClassIcon>(n);
      EXPECT_EQ(e->x, 180 - (c.cls - n) * 48) << "class " << c.cls << " icon " << n;
      EXPECT_EQ(e->depth, n == c.cls ? -2 : -1);
    }
  }
}

TEST_F(Carousels, AnIconExactlyOnTheWindowsEdgeIsHidden) {
  // Centres that put an icon on 50 and on 300.
  place_carousels(t.rt(), 98, 108, 1, 1);
  EXPECT_EQ(icon<RaceIcon>(1)->x, 98);
  EXPECT_TRUE(icon<RaceIcon>(1)->visible);
  EXPECT_EQ(icon<RaceIcon>(5)->x, 290);
  EXPECT_TRUE(icon<RaceIcon>(5)->visible);
  // Both bounds are exclusive: 108 + 4 * 48 is exactly 300 and hides, while race icon 5 at 98 +
  // 192 = 290 still shows. No frame runs in this test after the direct calls, so the values read
  // are the ones they set.
  EXPECT_EQ(icon<ClassIcon>(5)->x, 300);
  EXPECT_FALSE(icon<ClassIcon>(5)->visible);
  place_carousels(t.rt(), 98, 108, 2, 1);
  EXPECT_EQ(icon<RaceIcon>(1)->x, 50);
  EXPECT_FALSE(icon<RaceIcon>(1)->visible);
}

TEST_F(Carousels, AStepMovesTheRowAtOnceAndSwapsTheHighlight) {
  // Ten frames let the highlight settle at its resting sizes, 4 for the browsed icon and 3 for its
  // neighbour, so that the later changes can come only from the step.
  t.run(10);
  EXPECT_EQ(icon<RaceIcon>(1)->image_xscale, 4);
  EXPECT_EQ(icon<RaceIcon>(2)->image_xscale, 3);
  EXPECT_EQ(icon<ClassIcon>(1)->image_xscale, 4);
  ASSERT_TRUE(t.tap(*t.rt().first<button_right_race>()));
  // The row jumped in the frame of the release.
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(icon<RaceIcon>(n)->x, 180 - (2 - n) * 48);
  t.run(10);
  EXPECT_EQ(icon<RaceIcon>(2)->image_xscale, 4);
  EXPECT_EQ(icon<RaceIcon>(1)->image_xscale, 3);
  EXPECT_EQ(icon<RaceIcon>(3)->image_xscale, 3);
  EXPECT_EQ(icon<ClassIcon>(1)->x, 180);
  EXPECT_EQ(icon<ClassIcon>(1)->image_xscale, 4);
  // Growing and shrinking are counted apart: the newly browsed icon is checked by scalecounter,
  // the one just left by scalecounter2.
  EXPECT_EQ(icon<RaceIcon>(2)->scalecounter, 2);
  EXPECT_EQ(icon<RaceIcon>(1)->scalecounter2, 2);
}

TEST_F(Carousels, AClassStepSendsAClassIconThatShrinksSpinsAndLands) {
  tap<button_right_class>();
  EXPECT_FALSE(t.rt().exists<flying_class>());
  t.run(1);  // the take
  ASSERT_EQ(t.rt().count<flying_class>(), 1);
  EXPECT_FALSE(t.rt().exists<flying_race>());
  flying_class* f = t.rt().first<flying_class>();
  EXPECT_EQ(f->x, 180);
  EXPECT_EQ(f->y, 522);
  EXPECT_EQ(f->image_xscale, 4);
  EXPECT_EQ(f->sprite, "icon_class_2");
  EXPECT_EQ(f->depth, t.rt().named("slot_1")->depth - 3);
  t.run(10);
  ASSERT_TRUE(t.rt().exists<flying_class>());
  // From 4 to 2 and from 0 to 100 degrees in ten frames is on average 0.2 of scale and 10 degrees
  // a frame. The existence check comes first because the pointer must not be read once the icon
  // has landed.
  EXPECT_NEAR(f->image_xscale, 2, 1e-9);
  EXPECT_NEAR(f->image_angle, 100, 1e-9);
  int frames = 0;
  while (t.rt().exists<flying_class>() && frames < 100) t.run(1), ++frames;
  EXPECT_LT(frames, 20);
}

TEST_F(Carousels, ARaceStepSendsOnlyARaceIconWhenTheClassStays) {
  tap<button_right_class>();  // slot I: race 1, class 2
  // The flight must be over before the race step, or its class icon would still be counted below.
  // Thirty frames are the take plus 29 more, the longest flight the preceding test allows.
  t.run(30);
  ASSERT_FALSE(t.rt().exists<flying_class>());
  tap<button_right_race>();
  t.run(1);
  EXPECT_EQ(t.gs().race_selected_actual_[1], 2);
  ASSERT_EQ(t.rt().count<flying_race>(), 1);
  EXPECT_FALSE(t.rt().exists<flying_class>());
  EXPECT_EQ(t.rt().first<flying_race>()->sprite, "icon_race_2");
  EXPECT_EQ(t.rt().first<flying_race>()->y, 472);
}

// Where the class icon lands with or without selecting slot III during its flight.
TEST_F(Carousels, AFlyingIconTurnsToTheSlotSelectedDuringItsFlight) {
  for (bool reselect : {false, true}) {
    TestGame g;
    ASSERT_TRUE(reach_party(g));
    ASSERT_TRUE(g.tap(*g.rt().first<button_right_class>()));
    g.run(1);
    ASSERT_TRUE(g.rt().exists<flying_class>());
    if (reselect) { ASSERT_TRUE(g.tap(*g.rt().first<slot_3>())); }
    // Sampled before each frame, so after the loop it holds the last position seen while the icon
    // still existed. The landing spot is therefore compared with a tolerance of 20 rather than
    // exactly.
    double last_x = 0;
    for (int i = 0; i < 60 && g.rt().exists<flying_class>(); ++i) {
      last_x = g.rt().first<flying_class>()->x;
      g.run(1);
    }
    EXPECT_FALSE(g.rt().exists<flying_class>());
    if (reselect) EXPECT_NEAR(last_x, g.rt().named("slot_3_1")->x, 20);
    else EXPECT_NEAR(last_x, g.rt().named("slot_1_1")->x, 20);
  }
}

}  // namespace
}  // namespace fv
