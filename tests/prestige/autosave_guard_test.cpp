// The autosave cycle writes nothing while the run result is up, so no save ever holds a
// prestige counted but not yet paid and reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/autosave.h"
#include "state/save_file.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

class autosaving_controller : public GameEntity {
  FV_KIND(autosaving_controller)
 public:
  void create() override { autosave.arm(*this, true); }
  void on_alarm(int i) override { autosave.on_alarm(game(), *this, i); }
  AutosaveCycle autosave;
};

TEST(AutosaveGuard, NothingIsWrittenWhileTheRunResultIsUp) {
  TestGame t;
  ScreenDef def;
  def.name = "autosaving";
  def.place<autosaving_controller>(0, 0);
  t.rt().add_screen(std::move(def));
  ASSERT_TRUE(save(t.game()));
  const std::string before = file_text(t.save_file(kSaveFile));

  t.rt().goto_screen("autosaving");
  t.run(1);
  t.gs().death = 1;
  t.gs().times_prestiged = 7;
  t.run(400);  // six temporary saves and two copies would fall due
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kTempSaveFile)));
  EXPECT_EQ(file_text(t.save_file(kSaveFile)), before);

  // The timers kept running: once the prestige is over the cycle writes again on its beat.
  t.gs().death = 0;
  t.run(150);
  EXPECT_TRUE(std::filesystem::exists(t.save_file(kTempSaveFile)));
  EXPECT_NE(file_text(t.save_file(kSaveFile)), before);
}

// Neither the Back key nor the menu's exit leaves the battle while the run result is up: the
// Back key's direct save would hold the prestige half done.
TEST(AutosaveGuard, TheBattleIsNotLeftWhileTheRunResultIsUp) {
  TestGame t;
  t.rt().goto_screen("main");
  t.run(2);
  ASSERT_EQ(t.rt().screen(), "main");
  t.gs().death = 1;
  t.key_back();
  t.run(2);
  EXPECT_EQ(t.rt().screen(), "main");
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kSaveFile)));
  Entity* exit = t.rt().named("exit_button");
  ASSERT_NE(exit, nullptr);
  t.tap(*exit);
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main");

  t.gs().death = 0;  // the same exit works once the result is gone
  t.tap(*exit);
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main_menu");
}

}  // namespace
}  // namespace fv::testing
