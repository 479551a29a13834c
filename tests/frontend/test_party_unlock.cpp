// The class unlock: the button pops up over a locked class, a tap the shards cover opens the
// class and saves at once, and a tap they do not cover does nothing.
#include <gtest/gtest.h>

#include "frontend/class_unlock.h"
#include "frontend/front_helpers.h"
#include "frontend/rm_create_char.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/headless_run.h"

namespace fv {
namespace {

using testing::reach_party;
using testing::TestGame;

class ClassUnlock : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reach_party(t)); }
  // Slot I browses the class; a release elsewhere refreshes the sheet as a browse would.
  void browse_class(double cls) {
    t.gs().class_selected_[1] = cls;
    t.tap(180, 330);
  }
  button_buy_class& button() { return *t.rt().first<button_buy_class>(); }
  std::string save_text() { return testing::file_text(t.save_file("saves1.ini")); }
  double saved(const std::string& section, const std::string& key) {
    FileSystem none;
    IniFile ini(none);
    ini.parse(save_text());
    return ini.read_real(section, key, -1);
  }
  TestGame t;
};

// Shards on hand against ROGUE's price of 5.
struct Purse {
  double dust;
  bool unlocks;
};
class ClassUnlockPurse : public ClassUnlock, public ::testing::WithParamInterface<Purse> {};

TEST_P(ClassUnlockPurse, PaysOpensAndSavesOnlyWhenTheShardsCoverThePrice) {
  const Purse p = GetParam();
  for (int i = 0; i < 3; ++i) {  // classes 2 and 3 are taken on the way; 4 is locked
    ASSERT_TRUE(t.tap(*t.rt().first<button_right_class>()));
    t.run(1);
  }
  ASSERT_EQ(t.gs().class_selected, 4);
  ASSERT_EQ(t.gs().class_selected_actual_[1], 3);
  t.gs().dust = p.dust;
  t.run(6);  // grown to full size
  EXPECT_EQ(button().sprite, p.unlocks ? "button_green" : "button_gray");
  const std::string before = save_text();

  ASSERT_TRUE(t.tap(button()));
  EXPECT_EQ(t.gs().dust, p.unlocks ? p.dust - 5 : p.dust);
  EXPECT_EQ(t.gs().class_level_[4], p.unlocks ? 1 : 0);
  if (p.unlocks) {
    EXPECT_NE(save_text(), before);
    EXPECT_EQ(saved("global", "dust"), p.dust - 5);
    EXPECT_EQ(saved("class", "lvl4"), 1);
    // The save holds the pair slot I had taken, not the locked one it was browsing.
    EXPECT_EQ(saved("classsel", "1"), 3);
    EXPECT_EQ(t.gs().class_selected_[1], 4);
  } else {
    EXPECT_EQ(save_text(), before);
  }

  // Unlocked, race 1 with class 4 is free: slot I takes it and the button goes away.
  t.run(3);
  EXPECT_EQ(t.gs().class_selected_actual_[1], p.unlocks ? 4 : 3);
  EXPECT_EQ(t.rt().first<rm_create_char>()->buyclass, p.unlocks ? 0 : 1);
  EXPECT_EQ(button().image_xscale, p.unlocks ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Shards, ClassUnlockPurse,
                         ::testing::Values(Purse{4, false}, Purse{4.999, false}, Purse{5, true}, Purse{9, true}));

TEST_F(ClassUnlock, CaptionShowsEachClassesFixedPriceText) {
  struct Case {
    int cls;
    const char* text;
    double price;
  };
  for (const Case& c : {Case{4, "5", 5}, Case{8, "1k", 1000}, Case{11, "1m", 1e6}, Case{12, "200m", 2e8}}) {
    browse_class(c.cls);
    t.run(6);
    EXPECT_TRUE(t.drew_text("UNLOCK CLASS")) << c.cls;
    EXPECT_TRUE(t.drew_text(c.text)) << c.cls;
    EXPECT_EQ(t.gs().drawclassprice, c.text);
    EXPECT_EQ(class_price(c.cls), c.price);
    EXPECT_EQ(t.gs().classprice_[c.cls], c.price);
  }
  for (double none : {0.0, 1.0, 3.0, 13.0, 4.5}) EXPECT_FALSE(class_price(none)) << none;
}

TEST_F(ClassUnlock, PopsUpOverALockedClassAndShrinksAwayFromAnOpenOne) {
  EXPECT_EQ(button().image_xscale, 0);
  // The frame that browses the class draws buyclass 1; the button grows from the next.
  t.gs().class_selected_[1] = 12;
  t.run(1);
  std::vector<double> scales;
  std::vector<bool> caption;
  for (int i = 0; i < 6; ++i) {
    t.run(1);
    scales.push_back(button().image_xscale);
    caption.push_back(t.drew_text("UNLOCK CLASS"));
  }
  EXPECT_NEAR(scales[0], 0.2, 1e-9);
  EXPECT_NEAR(scales[4], 1, 1e-9);
  EXPECT_NEAR(scales[5], 1, 1e-9);
  EXPECT_EQ(caption, (std::vector<bool>{false, false, false, true, true, true}));

  t.gs().class_selected_[1] = 1;
  t.run(2);
  EXPECT_EQ(button().image_xscale, 0.5);
  t.run(1);
  EXPECT_EQ(button().image_xscale, 0);
  EXPECT_FALSE(t.drew_text("UNLOCK CLASS"));
}

TEST_F(ClassUnlock, AnOpenClassTakesNoTapAndANewClassWithALockedRaceIsNotTaken) {
  // Unlocked class 1 browsed: the button has no size, so a tap on its place pays nothing.
  t.gs().dust = 1000;
  t.tap(button().x, button().y);
  EXPECT_EQ(t.gs().dust, 1000);

  t.gs().race_selected_[1] = 9;  // locked race
  browse_class(5);
  t.run(6);
  ASSERT_TRUE(t.tap(button()));
  EXPECT_EQ(t.gs().class_level_[5], 1);
  EXPECT_EQ(t.gs().dust, 950);
  t.run(3);
  EXPECT_EQ(t.gs().race_selected_actual_[1], 1);
  EXPECT_EQ(t.gs().class_selected_actual_[1], 1);
}

}  // namespace
}  // namespace fv
