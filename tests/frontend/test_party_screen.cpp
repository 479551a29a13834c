// The party screen's model: browsing, takes, the one-slot-per-pair rule, locks and leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/front_helpers.h"
#include "frontend/rm_create_char.h"
#include "support/headless_run.h"

namespace fv {
namespace {

using testing::reach_party;
using testing::TestGame;

struct Pair {
  double race, cls;
  friend bool operator==(const Pair&, const Pair&) = default;
};
std::ostream& operator<<(std::ostream& o, const Pair& p) { return o << "(" << p.race << ", " << p.cls << ")"; }

// A new game on the party screen.
class PartyScreen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reach_party(t)); }

  template <class T>
  void tap() {
    T* e = t.rt().first<T>();
    ASSERT_NE(e, nullptr) << T::kind_name;
    ASSERT_TRUE(t.tap(*e));
    t.run(1);  // a browsed pair is taken in the frame after the tap
  }
  template <class T>
  void taps(int n) {
    for (int i = 0; i < n; ++i) tap<T>();
  }
  Pair held(int slot) { return {t.gs().race_selected_actual_[slot], t.gs().class_selected_actual_[slot]}; }
  Pair browsed(int slot) { return {t.gs().race_selected_[slot], t.gs().class_selected_[slot]}; }
  rm_create_char& ctl() { return *t.rt().first<rm_create_char>(); }

  TestGame t;
};

TEST_F(PartyScreen, OpensOnSlotOneWithTheNewGameParty) {
  t.run(1);
  EXPECT_EQ(ctl().slot_selected, 1);
  EXPECT_EQ(t.gs().race_selected, 1);
  EXPECT_EQ(t.gs().class_selected, 1);
  EXPECT_EQ(held(1), (Pair{1, 1}));
  EXPECT_EQ(held(2), (Pair{2, 3}));
  EXPECT_EQ(held(3), (Pair{3, 2}));
  EXPECT_EQ(t.rt().named("slot_1")->sprite, "icon_race_1");
  EXPECT_EQ(t.rt().named("slot_2")->sprite, "icon_race_2");
  EXPECT_EQ(t.rt().named("slot_3_1")->sprite, "icon_class_2");
  // Sheet values of the browsed hero (race 1 with class 1: PER 5 + 2).
  EXPECT_EQ(ctl().per, 7);
  EXPECT_EQ(t.gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(t.gs().max_enemies_per_wave, 1);
  EXPECT_EQ(t.gs().enemies_killed_per_wave, 0);
  EXPECT_TRUE(t.drew_text("HUMAN PISTOLIER"));
  ASSERT_NE(t.rt().named("screen_tint"), nullptr);
  EXPECT_EQ(t.rt().named("screen_tint")->depth, -100);
  // The battle's particles are gone while the screen is up.
  EXPECT_FALSE(t.rt().particles().system_exists(static_cast<int>(t.gs().battle_particle_system)));
}

TEST_F(PartyScreen, RightClassArrowTakesTheFreePairInTheNextFrame) {
  ASSERT_TRUE(t.tap(*t.rt().first<button_right_class>()));
  EXPECT_EQ(browsed(1), (Pair{1, 2}));
  EXPECT_EQ(held(1), (Pair{1, 1}));  // not yet
  t.run(1);
  EXPECT_EQ(held(1), (Pair{1, 2}));
  EXPECT_EQ(held(2), (Pair{2, 3}));
  EXPECT_EQ(held(3), (Pair{3, 2}));
  EXPECT_EQ(browsed(2), (Pair{2, 3}));
  t.run(1);
  EXPECT_EQ(t.rt().named("slot_1_1")->sprite, "icon_class_2");
  EXPECT_EQ(t.gs().party_perk_[1], 1);
}

TEST_F(PartyScreen, APairHeldByAnotherSlotIsShownButNotTaken) {
  tap<button_right_class>();  // slot I: race 1, class 2
  tap<button_right_race>();   // race 2 with class 2 is free
  EXPECT_EQ(held(1), (Pair{2, 2}));
  tap<button_right_race>();  // race 3 with class 2 is slot III's
  EXPECT_EQ(held(1), (Pair{2, 2}));
  EXPECT_EQ(t.gs().race_selected, 3);
  EXPECT_EQ(t.gs().class_selected, 2);
  EXPECT_EQ(ctl().classnoppa, 3);
  EXPECT_EQ(held(3), (Pair{3, 2}));
  t.run(10);
  EXPECT_EQ(held(1), (Pair{2, 2}));

  // Slot III lets go of it: slot I takes it as soon as it is selected again.
  tap<slot_3>();
  EXPECT_EQ(t.gs().slot_selected, 3);
  tap<button_left_class>();
  EXPECT_EQ(held(3), (Pair{3, 1}));
  tap<slot_1>();
  EXPECT_EQ(held(1), (Pair{3, 2}));
  EXPECT_EQ(t.gs().party_perk_[1], 3);
}

TEST_F(PartyScreen, LockedRacesAndClassesAreNeverTaken) {
  tap<button_right_class>();  // slot I: race 1, class 2
  for (int r = 2; r <= 16; ++r) {
    tap<button_right_race>();
    t.run(2);
    const Pair h = held(1);
    EXPECT_LE(h.race, 4) << "browsing race " << r;
    EXPECT_EQ(t.gs().race_level_[static_cast<int>(h.race)] > 0, true);
  }
  EXPECT_EQ(held(1), (Pair{4, 2}));  // the last unlocked race on the way
  taps<button_right_class>(3);       // class 3 is unlocked, 4 and 5 are not; race 16 is locked
  EXPECT_EQ(held(1), (Pair{4, 2}));

  // Back on an unlocked race: class 5 is still locked.
  taps<button_left_race>(12);
  EXPECT_EQ(browsed(1), (Pair{4, 5}));
  EXPECT_EQ(held(1), (Pair{4, 2}));
  EXPECT_EQ(ctl().buyclass, 1);

  // Unlocked meanwhile (as the class unlock does): taken in the next frame.
  t.gs().class_level_[5] = 1;
  t.run(1);
  EXPECT_EQ(held(1), (Pair{4, 5}));
  t.run(1);
  EXPECT_EQ(ctl().buyclass, 0);
}

TEST_F(PartyScreen, ArrowsStopAtTheEndsWithoutWrapping) {
  tap<button_left_race>();
  tap<button_left_class>();
  EXPECT_EQ(browsed(1), (Pair{1, 1}));
  taps<button_right_race>(20);
  taps<button_right_class>(15);
  EXPECT_EQ(browsed(1), (Pair{16, 12}));
  tap<button_right_race>();
  tap<button_right_class>();
  EXPECT_EQ(browsed(1), (Pair{16, 12}));
  EXPECT_EQ(t.gs().race_selected, 16);
  EXPECT_EQ(t.gs().class_selected, 12);
}

TEST_F(PartyScreen, TwoSlotsMayShareARaceOrAClass) {
  tap<button_right_class>();  // slot I: race 1, class 2
  tap<slot_2>();
  taps<button_left_race>(1);  // slot II: race 1 with class 3
  EXPECT_EQ(held(2), (Pair{1, 3}));
  EXPECT_EQ(held(1), (Pair{1, 2}));
  tap<slot_3>();
  taps<button_right_race>(1);  // slot III: race 4 with class 2
  EXPECT_EQ(held(3), (Pair{4, 2}));
}

TEST_F(PartyScreen, SlotFourAndThePurchaseButtonTakeNoTap) {
  tap<slot_4>();
  tap<button_buy_heroes>();
  EXPECT_EQ(ctl().slot_selected, 1);
  EXPECT_EQ(t.rt().screen(), "create_char");
  EXPECT_EQ(held(1), (Pair{1, 1}));
}

TEST_F(PartyScreen, DamagedBrowsedValuesArePulledIntoRangeWhenTheSlotIsSelected) {
  t.gs().race_selected_[2] = 40;
  t.gs().class_selected_[2] = std::numeric_limits<double>::quiet_NaN();
  t.gs().race_selected_[3] = -3;
  t.gs().class_selected_[3] = 99;
  tap<slot_2>();
  EXPECT_EQ(browsed(2), (Pair{16, 1}));
  EXPECT_EQ(held(2), (Pair{2, 3}));  // race 16 is locked
  tap<slot_3>();
  EXPECT_EQ(browsed(3), (Pair{1, 12}));
  EXPECT_EQ(held(3), (Pair{3, 2}));
}

// How the screen is left: the start button, the Back key, or both in one frame.
enum class Leave { start, back, both };

class PartyLeaving : public PartyScreen, public ::testing::WithParamInterface<Leave> {};

TEST_P(PartyLeaving, CommitsTheFormedPartyAndSavesNothing) {
  tap<button_right_class>();  // slot I: race 1, class 2
  tap<slot_2>();
  taps<button_left_race>(1);   // slot II: race 1, class 3
  taps<button_right_race>(3);  // races 2, 3 and 4 with class 3, each taken in turn
  tap<button_right_race>();    // race 5 is locked: slot II keeps race 4 with class 3
  ASSERT_EQ(held(2), (Pair{4, 3}));
  ASSERT_EQ(browsed(2), (Pair{5, 3}));

  const std::string before = testing::file_text(t.save_file("saves1.ini"));
  auto* ok = t.rt().first<button_ok>();
  const auto b = *ok->box();
  const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
  switch (GetParam()) {
    case Leave::start:
      t.tap(x, y);
      break;
    case Leave::back:
      t.key_back();
      break;
    case Leave::both:
      t.press(x, y);
      t.run(1);
      t.release(x, y);
      t.rt().input().key_down(key_back);
      t.run(1);
      break;
  }
  EXPECT_EQ(t.rt().screen(), GetParam() == Leave::back ? "main_menu" : "main");
  EXPECT_TRUE(t.rt().particles().system_exists(static_cast<int>(t.gs().battle_particle_system)));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(browsed(k), held(k)) << "slot " << k;
  EXPECT_EQ(browsed(1), (Pair{1, 2}));
  EXPECT_EQ(browsed(2), (Pair{4, 3}));
  EXPECT_EQ(browsed(3), (Pair{3, 2}));
  EXPECT_EQ(browsed(4), (Pair{1, 4}));
  t.run(5);
  EXPECT_EQ(testing::file_text(t.save_file("saves1.ini")), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, PartyLeaving, ::testing::Values(Leave::start, Leave::back, Leave::both));

}  // namespace
}  // namespace fv
