// The award banner: where the pass stands, and the bar, the art and the three sliding lines
// frame by frame after a claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"
#include "trophies/achievements.h"

namespace fv {
namespace {

using testing::TestGame;

// An alpha of -1 means that the bar was not drawn at all; an idle banner still draws it, with
// alpha 0.
struct Banner {
  double alpha = -1;
  double x1 = 0, x2 = 0, x3 = 0;
  bool art = false;
  std::string line2, line3;
};

// The banner as the last frame drew it.
Banner banner(const TestGame& t) {
  Banner b;
  const auto& calls = t.frame_record().calls;
  size_t i = 0;
  for (; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    // The bar is known by its exact box, and the calls after it are read by their order: perhaps a
    // sprite, then three texts. A change to the bar's size or to the drawing order must be made
    // here too.
    if (c.kind == DrawCall::Kind::rect && c.x == 0 && c.y == 0 && c.x2 == 360 && c.y2 == 49) break;
  }
  if (i == calls.size()) return b;
  b.alpha = calls[i].alpha;
  ++i;
  if (i < calls.size() && calls[i].kind == DrawCall::Kind::sprite) {
    b.art = true;
    ++i;
  }
  // The first text is fixed and confirms the place; the bound keeps the two calls after it in
  // range.
  if (i + 2 >= calls.size() || calls[i].name != "NEW TROPHY UNLOCKED") return b;
  b.x1 = calls[i].x;
  b.x2 = calls[i + 1].x, b.line2 = calls[i + 1].name;
  b.x3 = calls[i + 2].x, b.line3 = calls[i + 2].name;
  return b;
}

// The assertion ends only this helper when it fails; the calling test carries on.
void open(TestGame& t, const std::string& screen) {
  t.rt().goto_screen(screen);
  t.run(2);
  ASSERT_EQ(t.rt().screen(), screen);
}

TEST(Banner, ThePassStandsOnceOnTheBattlePartyAndSideScreensOnly) {
  TestGame t;
  EXPECT_EQ(t.rt().count<achievement_controller>(), 0);  // boot
  t.run_until_screen("intro");
  EXPECT_EQ(t.rt().count<achievement_controller>(), 0);
  for (const char* s : {"main_menu"}) {
    open(t, s);
    EXPECT_EQ(t.rt().count<achievement_controller>(), 0) << s;
  }
  // Each screen is entered from the one before, so a count of 1 also shows that passes don't pile
  // up.
  for (const char* s : {"main", "create_char", "help", "trophy", "records"}) {
    open(t, s);
    EXPECT_EQ(t.rt().count<achievement_controller>(), 1) << s;
  }
}

TEST(Banner, OneClaimRunsItsHundredAndFiftyOneFrames) {
  TestGame t;
  open(t, "help");
  Banner idle = banner(t);
  EXPECT_EQ(idle.alpha, 0);
  EXPECT_FALSE(idle.art);
  EXPECT_EQ(idle.x1, 370);
  EXPECT_EQ(idle.x3, 1170);

  t.gs().playtime = 21600;
  struct Row {
    int n;
    double alpha;
    bool art;
    double x1, x2, x3;
  };
  // Frames are counted from the claim. Lines move 50 a frame: the first goes from 370 to 70 by
  // frame 7, then stops at 52 instead of 20. The fade takes 0.1 a frame from frame 120, and the
  // lines leave from frames 121, 125 and 129.
  const std::vector<Row> rows{
      {1, 0.1, true, 370, 770, 1170},  {2, 0.2, true, 320, 720, 1120},  {7, 0.7, true, 70, 470, 870},
      {8, 0.7, true, 52, 420, 820},    {15, 0.7, true, 52, 70, 470},    {16, 0.7, true, 52, 52, 420},
      {23, 0.7, true, 52, 52, 70},     {119, 0.7, true, 52, 52, 52},    {120, 0.6, false, 52, 52, 52},
      {121, 0.5, false, 2, 52, 52},    {125, 0.1, false, -198, 2, 52},  {126, 0, false, -248, -48, 52},
      {129, 0, false, -398, -198, 2},  {130, 0, false, -448, -248, -48}, {134, 0, false, -448, -448, -248},
      {151, 0, false, -448, -448, -448}, {152, 0, false, 370, 770, 1170},
  };
  int n = 0;
  for (const Row& r : rows) {
    // The rows hold running frame numbers, so only the difference is run.
    t.run(r.n - n);
    n = r.n;
    const Banner b = banner(t);
    EXPECT_NEAR(b.alpha, r.alpha, 1e-9) << "n " << r.n;
    EXPECT_EQ(b.art, r.art) << "n " << r.n;
    EXPECT_EQ(b.x1, r.x1) << "n " << r.n;
    EXPECT_EQ(b.x2, r.x2) << "n " << r.n;
    EXPECT_EQ(b.x3, r.x3) << "n " << r.n;
    EXPECT_EQ(b.line2, "BRONZE TIME TROPHY");
    EXPECT_EQ(b.line3, "10 BOTTLE CAPS");
  }
  EXPECT_EQ(t.rt().first<achievement_controller>()->show_trophy, 0);
  EXPECT_EQ(t.gs().caps, 10);  // paid once
}

TEST(Banner, AClaimDuringTheFadeRestartsItFromTheBarsOpacity) {
  TestGame t;
  open(t, "help");
  t.gs().playtime = 21600;
  // Frame 120 has 0.6, so frame 123 has 0.3, in the middle of the fade.
  t.run(123);
  ASSERT_NEAR(banner(t).alpha, 0.3, 1e-9);
  t.gs().golden_crates_broke = 50;
  for (double alpha : {0.4, 0.5, 0.6, 0.7, 0.7}) {
    t.run(1);
    const Banner b = banner(t);
    EXPECT_NEAR(b.alpha, alpha, 1e-9);
    EXPECT_TRUE(b.art);
    EXPECT_EQ(b.line2, "BRONZE WEALTH TROPHY");
  }
  // The new banner's art is row 15's, its lines start over.
  const achievement_controller& a = *t.rt().first<achievement_controller>();
  EXPECT_EQ(a.sprite, "trophy_15");
  EXPECT_EQ(a.image, 0);
  EXPECT_EQ(a.counter, 5);
  // Five steps from the start, 370 - 250 = 120: the field is already one step past the 170 drawn
  // in the fifth frame.
  EXPECT_EQ(a.xx1, 120);
  EXPECT_EQ(a.xx3, 920);
}

TEST(Banner, ARunningBannerEndsWithItsScreen) {
  TestGame t;
  open(t, "help");
  t.gs().playtime = 21600;
  t.run(10);
  ASSERT_EQ(t.rt().first<achievement_controller>()->show_trophy, 1);
  // The claim is already flagged, so the new screen's pass has nothing to show again.
  open(t, "trophy");
  EXPECT_EQ(t.rt().first<achievement_controller>()->show_trophy, 0);
  EXPECT_EQ(banner(t).alpha, 0);
}

}  // namespace
}  // namespace fv
