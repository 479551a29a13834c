// The party screen's previews and widgets: the hero, weapon and halo of the browsed pair, the
// hidden drone of slot IV, the pop-ins and pulses of the start button and the right race arrow.
#include <gtest/gtest.h>

#include <optional>

#include "battle/weapons.h"
#include "frontend/front_helpers.h"
#include "frontend/party_previews.h"
#include "frontend/rm_create_char.h"

namespace fv {
namespace {

using testing::reach_party;
using testing::TestGame;

// In these cases an odd class n picks family (n + 1) / 2 and an even one 1000 + n / 2, so 11 gives
// 6 and 12 gives 1006. The variant is no such formula: races 1, 3 and 8 share variant 1, race 5
// has 4 and race 16 has 9. A class or race out of range, or a fractional class, gives no art
// instead of a nearby one.
TEST(WeaponSprites, ClassPicksTheFamilyAndRaceTheVariant) {
  struct Case {
    double cls, race;
    std::optional<std::string> art;
  };
  const Case cases[] = {
      {1, 9, "ase_1_8"},       {12, 16, "ase_1006_9"}, {2, 1, "ase_1001_1"}, {2, 3, "ase_1001_1"},
      {2, 8, "ase_1001_1"},    {11, 13, "ase_6_7"},    {4, 5, "ase_1002_4"}, {0, 1, std::nullopt},
      {13, 1, std::nullopt},   {1, 17, std::nullopt},  {1.5, 1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(weapon_art(c.cls, c.race), c.art) << c.cls << " " << c.race;
}

class Previews : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(reach_party(t));
    t.run(1);
  }
  // Returns the living entity itself, not a copy, so a reference kept across frames shows its
  // current values. The entity must exist, as the pointer is not checked.
  template <class T>
  T& get() {
    return *t.rt().first<T>();
  }
  TestGame t;
};

TEST_F(Previews, FollowTheBrowsedRaceAndClass) {
  t.gs().race_selected_[1] = 4;
  t.run(2);
  EXPECT_EQ(get<ukko_creation>().sprite, "ukko4");
  EXPECT_EQ(get<ase_creation>().sprite, "ase_1_2");
  EXPECT_EQ(get<halo>().image_index, 0);
  ASSERT_TRUE(t.tap(*t.rt().first<button_right_race>()));
  t.run(1);
  EXPECT_EQ(get<ukko_creation>().sprite, "ukko5");
  EXPECT_EQ(get<ase_creation>().sprite, "ase_1_4");
  // The halo's frame is not the race number: races 4, 5 and 16 give 0, 1 and 5. The hero's sprite
  // does carry the race number, and the weapon's variant goes from 2 to 4 on the same step.
  EXPECT_EQ(get<halo>().image_index, 1);
  t.gs().race_selected_[1] = 16;
  t.tap(180, 330);
  EXPECT_EQ(get<halo>().image_index, 5);
}

TEST_F(Previews, WeaponSwaysOnASeventeenFrameCycleAndTheHaloTurnsThirtyDegreesASecond) {
  ase_creation& w = get<ase_creation>();
  const double angle = get<halo>().image_angle;
  std::vector<int> cycle_starts;
  for (int f = 0; f < 60; ++f) {
    t.run(1);
    // A zero counter marks the start of a sway, with the weapon at its leftmost point. Sixty
    // frames hold at least three such starts, enough to measure two whole cycles of 17.
    if (w.scalecounter == 0) {
      cycle_starts.push_back(f);
      EXPECT_NEAR(w.x, w.xorig - 3, 1e-9);
    }
    EXPECT_GE(w.x, w.xorig - 3 - 1e-9);
    EXPECT_LE(w.x, w.xorig + 3 + 1e-9);
    EXPECT_EQ(w.y, w.yorig);
  }
  ASSERT_GE(cycle_starts.size(), 3u);
  EXPECT_EQ(cycle_starts[1] - cycle_starts[0], 17);
  EXPECT_EQ(cycle_starts[2] - cycle_starts[1], 17);
  EXPECT_NEAR(get<halo>().image_angle - angle, 60, 1e-9);
}

TEST_F(Previews, SlotFoursDroneStaysHiddenWhileItBobsAndTheHeroShows) {
  ASSERT_TRUE(t.tap(*t.rt().first<slot_4>()));
  for (int f = 0; f < 60; ++f) {
    t.run(1);
    EXPECT_FALSE(get<drone_creation>().visible);
    EXPECT_FALSE(get<drone_ase_creation>().visible);
    EXPECT_TRUE(get<ukko_creation>().visible);
    EXPECT_TRUE(get<ase_creation>().visible);
  }
  const drone_creation& d = get<drone_creation>();
  EXPECT_EQ(d.x, d.flight.xorig);
  EXPECT_NEAR(d.y, d.flight.yorig, 3 + 1e-9);
  // Either counter may happen to stand at 0 in the last frame, so the two are summed: a positive
  // sum shows that the motion goes on although neither drone is visible.
  EXPECT_GT(d.flight.scalecounter + get<drone_ase_creation>().flight.scalecounter, 0);
}

TEST_F(Previews, ButtonsPopInAndTheRightArrowPulsesEvenAtTheLastRace) {
  // A separate game is needed because the fixture has already run past the opening. Going straight
  // from the story to the party screen and running one frame catches the pop-ins near their start,
  // about 0.77 for the button and 0.91 for the panel.
  TestGame g;
  ASSERT_TRUE(g.run_until_screen("intro"));
  g.rt().goto_screen("create_char");
  g.run(1);  // opened: the pop-ins start at creation
  auto& ok = *g.rt().first<button_ok>();
  auto& arrow = *g.rt().first<button_right_race>();
  auto& panel = *g.rt().first<create_char_tausta>();
  EXPECT_LT(ok.image_xscale, 1);
  EXPECT_GT(ok.image_xscale, 1 / 1.3 - 1e-9);
  EXPECT_GT(panel.image_xscale, 1 / 1.1 - 1e-9);
  EXPECT_EQ(ok.depth, -5);
  EXPECT_EQ(arrow.depth, -6);
  EXPECT_EQ(panel.depth, 0);
  g.run(10);
  EXPECT_EQ(ok.image_xscale, 1);
  EXPECT_EQ(arrow.image_yscale, 1);
  EXPECT_EQ(panel.image_xscale, 1);

  g.gs().race_selected_[1] = 16;
  const auto b = *arrow.box();
  const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
  g.tap(x, y);
  // Taken in the frame of the release, this is the size a fresh pulse begins with. The second
  // release comes while the first pulse may still be running, and the exact match shows that it
  // restarts instead of adding to or continuing the old one.
  const double after_first = arrow.image_xscale;
  EXPECT_GT(after_first, 1.1);
  EXPECT_EQ(g.gs().race_selected, 16);
  g.run(1);
  g.press(x, y);
  g.run(1);
  g.release(x, y);
  g.run(1);  // three frames after the first release: the pulse starts afresh
  EXPECT_EQ(arrow.image_xscale, after_first);
  g.run(5);
  EXPECT_EQ(arrow.image_xscale, 1);
}

}  // namespace
}  // namespace fv
