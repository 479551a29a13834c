// A frame that ends in a screen switch is presented whole as the screen that drew it: its
// background colour and layers with its own sprites and texts. The new screen shows from the
// next frame.
#include <gtest/gtest.h>

#include <map>

#include "frontend/help.h"
#include "frontend/intro.h"
#include "frontend/rm_main_menu.h"
#include "game/main_screen.h"
#include "support/test_game.h"

namespace fv {
namespace {

struct Look {
  Colour background;
  std::array<std::string, 5> layers;
};

Look look_of(const ScreenDef& s) {
  Look l{s.background, {}};
  for (size_t i = 0; i < 5; ++i) l.layers[i] = s.layers[i].visible ? s.layers[i].sprite : "";
  return l;
}

Look look_of(const FrameRecord& r) {
  Look l{r.background, {}};
  for (size_t i = 0; i < 5; ++i) l.layers[i] = r.layers[i].visible ? r.layers[i].sprite : "";
  return l;
}

// Runs frames until the screen changes, checking every frame against the screen that drew it;
// returns the frames run.
int run_across_switch(testing::TestGame& t, const std::map<std::string, Look>& looks, int limit) {
  for (int n = 1; n <= limit; ++n) {
    const std::string drawing = t.rt().screen();
    t.run(1);
    const Look want = looks.at(drawing), got = look_of(t.frame_record());
    EXPECT_EQ(got.background, want.background) << drawing << " frame " << n;
    EXPECT_EQ(got.layers, want.layers) << drawing << " frame " << n;
    if (t.rt().screen() != drawing) {
      t.run(1);
      const Look next = looks.at(t.rt().screen()), now = look_of(t.frame_record());
      EXPECT_EQ(now.background, next.background);
      EXPECT_EQ(now.layers, next.layers);
      return n;
    }
  }
  return -1;
}

TEST(ScreenSwitch, EachFrameShowsOneScreenWhole) {
  const std::map<std::string, Look> looks = {{"intro", look_of(intro_screen())},
                                             {"main_menu", look_of(main_menu_screen())},
                                             {"main", look_of(main_screen())},
                                             {"help", look_of(help_screen())}};
  ASSERT_NE(looks.at("intro").background, looks.at("main_menu").background);
  ASSERT_NE(looks.at("main").background, looks.at("help").background);

  testing::TestGame t;
  ASSERT_TRUE(t.run_until_screen("intro"));
  t.run(59);
  t.press(180, 320);
  t.release(180, 320);
  ASSERT_GT(run_across_switch(t, looks, 5), 0);  // skipping the story
  EXPECT_EQ(t.rt().screen(), "main_menu");

  t.rt().goto_screen("main");
  t.run(10);
  const Entity* help = t.rt().first<help_button>();
  ASSERT_NE(help, nullptr);
  const auto box = help->box();
  ASSERT_TRUE(box);
  t.press((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2);
  t.release((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2);
  ASSERT_GT(run_across_switch(t, looks, 5), 0);
  EXPECT_EQ(t.rt().screen(), "help");
}

}  // namespace
}  // namespace fv
