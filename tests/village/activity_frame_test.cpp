// The frame the activity screens share: the way in from the village, the exit with fresh wave
// counters and a new particle system, the side screen's autosave, the exit caption and the top
// bar. One table over the activity screens.
#include <filesystem>
#include <string>
#include <vector>

#include "state/save_file.h"
#include "support/headless_run.h"
#include "village_fixture.h"

namespace fv::testing {
namespace {

// One row of the table: the screen's name, the number of the village building that opens it, the
// object name of its exit, the word under EXIT, and whether the caps of the top bar are drawn.
struct Screen {
  const char* name;
  int building;
  const char* exit;
  const char* word;
  bool bar;
};
const std::vector<Screen>& screens() {
  // Static, so the returned reference and the rows taken from it stay valid throughout the tests.
  static const std::vector<Screen> list{
      {"fish", 4, "fish_back", "POND", true},
      {"events", 5, "event_back", "EVENTS", false},
      {"casino", 7, "casino_back", "SLOTS", true},
  };
  return list;
}

class ActivityFrame : public VillageTest {
 protected:
  // Starts by going to the battle, so it works from whatever screen the previous step left. A
  // failed ASSERT returns from this helper only.
  void enter(const Screen& s) {
    to_battle();
    open_village();
    ASSERT_TRUE(tap_building(s.building, false));
    ASSERT_EQ(rt().screen(), s.name);
  }
  // The exit is dereferenced unchecked, so the activity screen of s must be the one open.
  void leave(const Screen& s) { ASSERT_TRUE(game.tap(*rt().named(s.exit))); }
};

TEST_F(ActivityFrame, TheExitReturnsToTheBattleWithAWaveOfOneAndANewParticleSystem) {
  for (const Screen& s : screens()) {
    to_battle();
    // Kept from before entering, to show that this system is gone inside the activity screen and
    // that its number is not the one used after leaving.
    const int battle_system = static_cast<int>(gs().battle_particle_system);
    enter(s);
    EXPECT_FALSE(rt().particles().system_exists(battle_system)) << s.name;
    // Counters unlike 1, 1 and 0, so that the reset shows. The stage is compared as well, because
    // leaving must restart the wave without moving the player.
    gs().enemies_spawned_per_wave = 4;
    gs().max_enemies_per_wave = 7;
    gs().enemies_killed_per_wave = 3;
    const double stage = gs().stage;
    game.key_back();
    // Two frames give a change of screen time to happen if the key had asked for one.
    game.run(2);
    EXPECT_EQ(rt().screen(), s.name) << "no Back key";
    leave(s);
    EXPECT_EQ(rt().screen(), "main") << s.name;
    EXPECT_EQ(gs().enemies_spawned_per_wave, 1) << s.name;
    EXPECT_EQ(gs().max_enemies_per_wave, 1) << s.name;
    EXPECT_EQ(gs().enemies_killed_per_wave, 0) << s.name;
    EXPECT_EQ(gs().stage, stage) << s.name;
    const int system = static_cast<int>(gs().battle_particle_system);
    EXPECT_TRUE(rt().particles().system_exists(system)) << s.name;
    EXPECT_NE(system, battle_system) << s.name;
    // Back with the panel closed.
    EXPECT_EQ(gs().GUI_selected, 0) << s.name;
  }
}

TEST_F(ActivityFrame, LeftWithinItsFirstTimerNothingIsWrittenAndTheSaveIsTheTemporaryFileOfFrame120) {
  for (const Screen& s : screens()) {
    enter(s);
    // Both files are removed so that either one existing afterwards would prove a write.
    std::filesystem::remove(game.save_file(kSaveFile));
    std::filesystem::remove(game.save_file(kTempSaveFile));
    // The exit's release in frame 59.
    game.run(57 - static_cast<int>(rt().screen_frame()));
    // A tap takes two frames, press and release, which is why the run above stops at frame 57.
    leave(s);
    ASSERT_EQ(rt().screen(), "main");
    EXPECT_FALSE(std::filesystem::exists(game.save_file(kTempSaveFile))) << s.name;
    EXPECT_FALSE(std::filesystem::exists(game.save_file(kSaveFile))) << s.name;
  }
  for (const Screen& s : screens()) {
    enter(s);
    game.run(120 - static_cast<int>(rt().screen_frame()));
    // The temporary save as it stands at frame 120, the text the main save must equal at frame
    // 150.
    const std::string at_120 = file_text(game.save_file(kTempSaveFile));
    gs().caps += 1000;  // changed after the last temporary save: not in the copy
    game.run(29);
    // Frame 149: the copy has not been made yet. One frame later the main save matches the text of
    // frame 120, without the 1000 caps added since.
    EXPECT_NE(file_text(game.save_file(kSaveFile)), at_120) << s.name;
    game.run(1);
    ASSERT_EQ(rt().screen_frame(), 150u);
    EXPECT_EQ(file_text(game.save_file(kSaveFile)), at_120) << s.name;
    leave(s);
  }
}

TEST_F(ActivityFrame, EveryScreenCaptionsItsExitAndAllButTheEventManagerDrawTheTopBar) {
  for (const Screen& s : screens()) {
    enter(s);
    // Zero caps give the top bar a known text, "0X", to search for.
    gs().caps = 0;
    game.run(1);
    const Entity& exit = *rt().named(s.exit);
    const DrawCall* upper = game.last_text("EXIT");
    const DrawCall* lower = game.last_text(s.word);
    ASSERT_TRUE(upper && lower) << s.name;
    EXPECT_EQ(upper->x, exit.x);
    // EXIT stands 12 above the exit's own position and the screen's word right on it.
    EXPECT_EQ(upper->y, exit.y - 12);
    EXPECT_EQ(lower->y, exit.y);
    const DrawCall* caps = game.last_text("0X");
    // Checks both ways: the text must be there on screens with the bar and missing on the one
    // without.
    EXPECT_EQ(caps != nullptr, s.bar) << s.name;
    if (caps) {
      EXPECT_EQ(caps->x, 340);
      EXPECT_EQ(caps->halign, HAlign::right);
    }
    leave(s);
  }
}

}  // namespace
}  // namespace fv::testing
