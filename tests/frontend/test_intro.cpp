// The opening story: its timed course, the skip, the sound, the picture and its fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frontend/intro.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TestGame;

// Start-up done and the story's first frame not yet run.
void reach_intro(TestGame& t) { ASSERT_TRUE(t.run_until_screen("intro")); }

rm_intro& story(TestGame& t) { return *t.rt().first<rm_intro>(); }
sauna& picture(TestGame& t) { return *t.rt().first<sauna>(); }

int plays_of(TestGame& t, const std::string& sound) {
  int n = 0;
  for (const Audio::Voice& v : t.rt().audio().voices()) n += v.sound == sound;
  return n;
}

// Runs the story untouched and returns the frame in which it went to the title (0: never).
int run_to_end(TestGame& t, const std::function<void(int)>& each_frame = {}) {
  for (int f = 1; f <= 2000; ++f) {
    t.run(1);
    if (t.rt().screen() != "intro") return t.rt().screen() == "main_menu" ? f : -f;
    if (each_frame) each_frame(f);
  }
  return 0;
}

TEST(Intro, UntouchedItScrollsEvery46FramesAndLeavesWhenThePictureHasFaded) {
  TestGame t;
  reach_intro(t);
  std::vector<int> scroll_frames;
  std::vector<int> hint_frames;
  double last_scrolls = 0;
  const int end = run_to_end(t, [&](int f) {
    if (story(t).counter2 != last_scrolls) scroll_frames.push_back(f), last_scrolls = story(t).counter2;
    if (t.drew_text("TAP TO SKIP")) hint_frames.push_back(f);
  });
  EXPECT_EQ(end, 1323);
  ASSERT_EQ(scroll_frames.size(), 28u);  // the 29th would come on frame 1335
  for (size_t k = 0; k < scroll_frames.size(); ++k) EXPECT_EQ(scroll_frames[k], 46 * int(k + 1) + 1);
  ASSERT_FALSE(hint_frames.empty());
  EXPECT_EQ(hint_frames.front(), 47);
  EXPECT_EQ(hint_frames.back(), 1322);
  EXPECT_EQ(hint_frames.size(), 1322u - 47u + 1u);
}

TEST(Intro, LinesEnterAtTheBottomAndDarkenAsTheyRise) {
  TestGame t;
  reach_intro(t);
  t.run(47);  // the first scroll: slot 5 enters the bottom row
  const std::string place = intro_lines()[5];
  const DrawCall* c = t.find_text(place);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->y, 564);
  EXPECT_EQ(c->x, 5);
  EXPECT_EQ(c->colours[0], (Colour{0, 200, 0}));
  EXPECT_EQ(c->font, "main_font");
  EXPECT_EQ(c->halign, HAlign::left);
  const std::vector<std::pair<double, Colour>> rows{
      {548, {0, 140, 0}}, {532, {0, 100, 0}}, {516, {0, 60, 0}}, {500, {0, 20, 0}}};
  for (const auto& [y, colour] : rows) {
    t.run(46);
    c = t.find_text(place);
    ASSERT_NE(c, nullptr) << y;
    EXPECT_EQ(c->y, y);
    EXPECT_EQ(c->colours[0], colour);
    EXPECT_EQ(t.texts().size(), 6u);  // five rows, one draw each, no outline, and the hint
  }
  t.run(46);
  EXPECT_FALSE(t.drew_text(place));  // scroll 6 took it out at the top
}

TEST(Intro, TheSceneFitsItsRowsAndKeepsItsBlankSlots) {
  const auto& lines = intro_lines();
  for (int slot : {0, 1, 2, 3, 4, 10, 12, 14, 15, 16, 17, 21, 22, 25, 26, 27, 28, 29, 30, 31})
    EXPECT_TRUE(lines[slot].empty()) << slot;
  TestGame t;
  reach_intro(t);
  for (int slot : {5, 6, 7, 8, 9, 11, 13, 18, 19, 20, 23, 24}) {
    EXPECT_FALSE(lines[slot].empty()) << slot;
    EXPECT_LE(lines[slot].size(), 31u) << lines[slot];
    t.rt().draw().set_font("main_font");
    EXPECT_LE(5 + t.rt().draw().string_width(lines[slot]), 355) << lines[slot];
  }
  for (int slot : {8, 11, 13, 23, 24}) EXPECT_NE(lines[slot].find(':'), std::string::npos) << slot;
}

TEST(Intro, ATapAnywhereAtAnyTimeOpensTheTitle) {
  for (int wait : {0, 20, 46, 400, 1300}) {
    for (auto [x, y] : {std::pair{180.0, 320.0}, {2.0, 638.0}}) {
      TestGame t;
      reach_intro(t);
      t.run(wait);
      ASSERT_EQ(t.rt().screen(), "intro") << wait;
      t.press(x, y);
      t.run(1);
      EXPECT_EQ(t.rt().screen(), "intro") << "a press alone does not skip";
      t.release(x, y);
      t.run(1);
      EXPECT_EQ(t.rt().screen(), "main_menu") << wait;
    }
  }
}

TEST(Intro, TheSaunaSoundPlaysOnceAtTheSixthScrollOnlyWithEffectsOn) {
  for (double sfx : {1.0, 0.0}) {
    TestGame t;
    reach_intro(t);
    t.gs().sfx = sfx;
    t.rt().audio().set_length("sauna_loyly", 1e12);  // every play leaves its voice
    const bool music = t.rt().audio().is_playing("music_intro");
    t.run(276);
    EXPECT_EQ(plays_of(t, "sauna_loyly"), 0);
    t.run(1);
    EXPECT_EQ(plays_of(t, "sauna_loyly"), sfx == 1 ? 1 : 0);
    run_to_end(t);
    EXPECT_EQ(plays_of(t, "sauna_loyly"), sfx == 1 ? 1 : 0);
    EXPECT_EQ(t.rt().audio().is_playing("music_intro"), music);
  }
}

TEST(Intro, ThePictureDrinksAfterScrolls3_7And19AndFadesButNotBelowATenth) {
  TestGame t;
  reach_intro(t);
  std::vector<int> drink_starts;
  std::string last = "sauna";
  double lowest = 1;
  run_to_end(t, [&](int f) {
    const sauna& p = picture(t);
    if (p.sprite == "sauna_drink" && last != "sauna_drink") {
      drink_starts.push_back(f);
      EXPECT_LE(p.image_index, 2);  // from the still frame's index
    }
    if (p.sprite == "sauna" && last == "sauna_drink") { EXPECT_NEAR(p.image_index, 10, 1e-9); }
    last = p.sprite;
    lowest = std::min(lowest, p.alpha);
    if (f < 1243) { EXPECT_EQ(p.alpha, 1) << f; }
  });
  EXPECT_EQ(drink_starts, (std::vector<int>{142, 326, 878}));
  EXPECT_NEAR(lowest, 0.2, 1e-9);  // the last frame seen here; the screen leaves at 0.19
  // The fade stops at a tenth when nothing leaves the screen.
  TestGame u;
  reach_intro(u);
  u.run(5);
  u.rt().first<rm_intro>()->counter2 = 27;
  picture(u).alpha = 0.15;
  for (int i = 0; i < 10; ++i) {
    u.rt().first<rm_intro>()->counter = 0;  // no scroll, no drink
    picture(u).draw();
  }
  EXPECT_NEAR(picture(u).alpha, 0.1, 1e-9);
}

TEST(Intro, NoDrinkStartsWhileTheDrinkIsStillPlaying) {
  TestGame t;
  reach_intro(t);
  t.run(141);
  sauna& p = picture(t);
  p.sprite = "sauna_drink";
  p.image_index = 7;
  t.run(1);  // frame 142: the third frame after scroll 3
  EXPECT_EQ(p.sprite, "sauna_drink");
  t.run(3);
  EXPECT_EQ(p.sprite, "sauna");  // back on reaching frame 10, not restarted
}

TEST(Intro, TheStillPictureChangesFrameAtRandomMomentsAndTheStoryWritesNoFile) {
  TestGame t;
  reach_intro(t);
  std::vector<int> changes;
  double frame = picture(t).image_index;
  for (int f = 1; f <= 130; ++f) {
    t.run(1);
    EXPECT_GE(picture(t).alarm[0], 0);
    EXPECT_LE(picture(t).alarm[0], 45);
    if (picture(t).image_index != frame) changes.push_back(f), frame = picture(t).image_index;
  }
  EXPECT_FALSE(changes.empty());
  const double v = picture(t).image_index;
  EXPECT_TRUE(v == 0 || v == 1 || v == 2) << v;
  run_to_end(t);
  EXPECT_TRUE(std::filesystem::is_empty(t.save_dir()));
}

}  // namespace
}  // namespace fv
