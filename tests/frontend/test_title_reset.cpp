// The developer's full reset stands on the title screen only in a developer's game.
#include <gtest/gtest.h>

#include "state/resets.h"
#include "support/test_game.h"

namespace fv {
namespace {

TEST(TitleReset, OnlyADeveloperGameHasTheButtonAndItResetsTheRun) {
  for (bool developer : {false, true}) {
    testing::TestGameOptions o;
    o.developer = developer;
    testing::TestGame t(o);
    t.rt().goto_screen("main_menu");
    t.run(2);
    Entity* button = t.rt().named("reset_button");
    ASSERT_EQ(button != nullptr, developer);
    if (!button) continue;
    t.gs().money = 1234;
    t.gs().max_stage = 40;
    ASSERT_TRUE(t.tap(*button));
    t.run(1);
    EXPECT_EQ(t.gs().money, 0);
    EXPECT_EQ(t.rt().screen(), "main_menu");
  }
}

}  // namespace
}  // namespace fv
