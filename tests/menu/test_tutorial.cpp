// The first-run tutorial's pages, their timing and what moves them on, the two pointers, and
// the tabs' first-visit hints.
#include <optional>
#include <vector>

#include "menu/tutorial.h"
#include "menu_fixture.h"

namespace fv::testing {
namespace {

constexpr const char* kFirstLines[] = {
    "", "WELCOME TO FOGRIM VALE!", "I HAVE CRAFTED A FOGRIM POWERED DRONE.",
    "GOOD JOB! NOW GO STOP THE MONSTER", "TRAIN AND LEVEL UP YOUR HEROES IN THE"};

class TutorialTest : public MenuTest {
 protected:
  tutorial_controller& tut() { return the<tutorial_controller>(); }

  // The page whose banner the last frame drew, or 0.
  int banner() const {
    for (int p = 1; p <= 4; ++p)
      if (drew(kFirstLines[p])) return p;
    return 0;
  }
  // Runs frames until the banner shows page p; the number of frames run, or -1.
  int run_until_banner(int p, int limit = 400) {
    for (int n = 1; n <= limit; ++n) {
      game.run(1);
      if (banner() == p) return n;
    }
    return -1;
  }
  // A release away from every button, over the battle field.
  void release_on_field() {
    game.press(200, 300);
    game.run(1);
    game.release(200, 300);
  }
  // Jumps the tutorial to a page, with its counters as the pages before would leave them.
  void at_page(double page, double counter) {
    gs().tutorial_page = page;
    tut().counter = counter;
    tut().x = tutorial::kBannerStart;
  }
  // The panel lifted a pixel off its rest (open for the pages) or put back.
  void lift(bool up) { panel().y = panel().yorig - (up ? 1 : 0); }

  std::optional<DrawCall> band_at(double y1) const {
    for (const DrawCall& c : game.frame_record().calls)
      if (c.kind == DrawCall::Kind::rect && c.y == y1) return c;
    return std::nullopt;
  }
};

TEST_F(TutorialTest, FirstPagesComeAtTheirFrames) {
  ASSERT_EQ(gs().tutorial_finished, 0);
  std::vector<int> page_at(200, -1);
  for (int f = 1; f < 200; ++f) {
    game.run(1);
    ASSERT_EQ(rt().screen_frame(), static_cast<std::uint64_t>(f));
    page_at[f] = banner();
    if (f == 30) {
      // The band stands in full at once; only the text slides in, 40 pixels a frame.
      const auto b = band_at(0);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->x2, 360);
      EXPECT_EQ(b->y2, 40);
      EXPECT_DOUBLE_EQ(b->alpha, 0.4);
      EXPECT_EQ(text(kFirstLines[1])->x, 321 + 5);
      EXPECT_EQ(text(kFirstLines[1])->y, 3);
      EXPECT_EQ(text("I SEE IT'S YOUR FIRST TIME IN HERE.")->y, 19);
      EXPECT_EQ(text(kFirstLines[1])->colours[0], c_white);
      EXPECT_FALSE(text(kFirstLines[1])->outline);
    }
    if (f == 155) { EXPECT_FALSE(band_at(0).has_value()); }
    if (f == 38) { EXPECT_EQ(text(kFirstLines[1])->x, 1 + 5); }
    if (f == 39) { EXPECT_EQ(text(kFirstLines[1])->x, 0 + 5); }
  }
  for (int f = 1; f < 30; ++f) EXPECT_EQ(page_at[f], 0) << f;
  for (int f = 30; f < 150; ++f) EXPECT_EQ(page_at[f], 1) << f;
  for (int f = 150; f < 158; ++f) EXPECT_EQ(page_at[f], 0) << f;
  EXPECT_EQ(page_at[158], 2);
  EXPECT_EQ(gs().tutorial_page, 2);
}

TEST_F(TutorialTest, FiveReleasesAnywhereEndPageTwoAndPageThreeRunsItsCourse) {
  ASSERT_EQ(run_until_banner(2), 158);
  // The first release comes during the slide-in; one lands on a tab button and opens the panel.
  release_on_field();
  game.run(1);
  EXPECT_EQ(tut().taps, 1);
  game.run(10);  // the banner is at rest
  for (int k = 2; k <= 4; ++k) {
    if (k == 3) {
      ASSERT_TRUE(game.tap(tab(3)));
    } else {
      release_on_field();
      game.run(1);
    }
  }
  EXPECT_EQ(tut().taps, 4);
  EXPECT_TRUE(the<hand>().visible);
  release_on_field();
  game.run(1);  // the fifth release
  EXPECT_EQ(tut().taps, 0);
  EXPECT_EQ(gs().tutorial_page, 2.5);
  EXPECT_EQ(run_until_banner(3), 8);
  EXPECT_FALSE(the<hand>().visible);

  int frames = 1;
  while (frames < 400) {
    game.run(1);
    if (banner() != 3) break;
    ++frames;
  }
  EXPECT_EQ(frames, 209);
  EXPECT_EQ(gs().tutorial_page, 3.5);  // no gold yet: it waits without a banner
  game.run(30);
  EXPECT_EQ(banner(), 0);
  EXPECT_FALSE(the<hand_nohalo>().visible);
}

TEST_F(TutorialTest, GoldOrPowerMovesOnFromTheWaitInTheSameFrame) {
  struct Case {
    double money, power, page_after;
  };
  const Case cases[] = {{50, 0, 4}, {49.99, 0, 3.5}, {0, 1, 4}, {0, 0, 3.5}};
  for (const Case& c : cases) {
    at_page(3, 359);
    gs().money = c.money;
    gs().ukko_power = c.power;
    game.run(1);  // page 3's last frame hands over to the wait
    EXPECT_EQ(gs().tutorial_page, c.page_after) << c.money << " " << c.power;
    EXPECT_EQ(tut().counter, 361);
  }
}

TEST_F(TutorialTest, PageFourWaitsForThePanelAndPointsAtTheCamp) {
  at_page(4, 361);
  game.run(300);
  EXPECT_EQ(gs().tutorial_page, 4);
  EXPECT_EQ(banner(), 0);
  const hand_nohalo& h = the<hand_nohalo>();
  EXPECT_TRUE(h.visible);
  EXPECT_EQ(h.x, tab(1).x);
  EXPECT_EQ(h.y, tab(1).y - 20);
  EXPECT_EQ(h.depth, tab(1).depth - 1);
  EXPECT_EQ(the<hand>().depth, panel().depth + 1);
  EXPECT_FALSE(the<hand>().visible);
}

TEST_F(TutorialTest, PageFourEndsAfterItsOpenFramesThenThePauseFinishesIt) {
  at_page(4, 361);
  game.press(tab(7).x + 20, tab(7).y + 20);  // any tab counts
  game.run(1);
  game.release(tab(7).x + 20, tab(7).y + 20);
  int shown = 0;
  for (int f = 0; f < 400 && gs().tutorial_page == 4; ++f) {
    game.run(1);
    shown += banner() == 4;
  }
  EXPECT_EQ(shown, 209);
  EXPECT_EQ(gs().tutorial_page, 4.5);
  EXPECT_EQ(gs().tutorial_finished, 0);
  game.run(7);
  EXPECT_EQ(gs().tutorial_finished, 0);
  game.run(1);
  EXPECT_EQ(gs().tutorial_finished, 1);
  EXPECT_EQ(gs().tutorial_page, 5);
  game.run(200);  // over for good
  EXPECT_EQ(banner(), 0);
  EXPECT_EQ(gs().tutorial_page, 5);
}

TEST_F(TutorialTest, PageFourEndsOnTheHundredEighteenthClosedFrameUnlessReopened) {
  // Closed frames run after one open frame, then the frame on which page 4.5 begins.
  const auto closed_frames_until_pause = [&](int reopen_after) {
    lift(true);
    game.run(1);
    lift(false);
    for (int n = 1; n <= 300; ++n) {
      if (n == reopen_after) {
        lift(true);
        game.run(1);
        lift(false);
        n = 0;
        reopen_after = -1;
        continue;
      }
      game.run(1);
      if (gs().tutorial_page != 4) return n;
    }
    return -1;
  };
  at_page(4, 361);
  EXPECT_EQ(closed_frames_until_pause(-1), 118);
  at_page(4, 361);
  tut().counter2 = 0;
  EXPECT_EQ(closed_frames_until_pause(100), 118);  // counted afresh from the reopening
}

TEST_F(TutorialTest, HalfSlidBannerGoesOnWhereItStoppedWhenThePanelReopens) {
  at_page(4, 361);
  lift(true);
  game.run(3);
  EXPECT_EQ(text(kFirstLines[4])->x, 361 - 3 * 40 + 5);
  lift(false);
  game.run(20);
  lift(true);
  game.run(1);
  EXPECT_EQ(text(kFirstLines[4])->x, 361 - 4 * 40 + 5);
}

TEST_F(TutorialTest, FinishedTutorialStaysOffAndAnUnfinishedOneStartsOverOnReentry) {
  game.run(100);
  ASSERT_EQ(gs().tutorial_page, 1);
  open_screen();
  EXPECT_EQ(gs().tutorial_page, 0);
  EXPECT_EQ(run_until_banner(1), 30);

  gs().tutorial_finished = 1;
  open_screen();
  for (int f = 0; f < 200; ++f) {
    game.run(1);
    ASSERT_EQ(banner(), 0);
  }
  EXPECT_EQ(gs().tutorial_page, 0);
}

class HintTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    gs().tutorial_finished = 1;
    gs().max_stage = 20;  // tabs 2 and 4 open
  }
};

TEST_F(HintTest, EachTabShowsItsHintAboveThePanelFor120Frames) {
  struct Case {
    int tab;
    double GameState::*flag;
    const char *line1, *line2;
  };
  const Case cases[] = {
      {2, &GameState::menu_opened_first_time_2, "YOU CAN UPGRADE YOUR DRONE WITH",
       "SCRAP METALS AFTER STAGE 20"},
      {3, &GameState::menu_opened_first_time_3, "IN THE SHELTER YOU CAN DO",
       "MANY ACTIVITIES LIKE FISHING"},
      {4, &GameState::menu_opened_first_time_4, "YOU CAN BUY YOUR FIRST ARTIFACT",
       "AFTER STAGE 20"},
      {6, &GameState::menu_opened_first_time_5, "MARKETPLACE VENDORS SELLS",
       "VARIOUS KIND OF STUFF"},
      {5, &GameState::menu_opened_first_time_6, "PRESTIGE AFTER STAGE 20",
       "TO GET FOGRIM SHARDS AND CLASS LEVELS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_EQ(gs().*c.flag, 0);
    tap(tab(c.tab));
    int shown = 0;
    for (int f = 0; f < 200; ++f) {
      game.run(1);
      if (!drew(c.line1)) continue;
      ++shown;
      const DrawCall* l2 = text(c.line2);
      ASSERT_NE(l2, nullptr);
      // Above the panel wherever it is, also while it rises.
      EXPECT_EQ(text(c.line1)->y, panel().y - 32);
      EXPECT_EQ(l2->y, panel().y - 16);
      EXPECT_EQ(l2->x, 180);
      EXPECT_EQ(l2->halign, HAlign::center);
      const auto b = band_at(panel().y - 32);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->y2, panel().y);
    }
    EXPECT_EQ(shown, 120);
    EXPECT_EQ(gs().*c.flag, 1);
    tap(tab(c.tab));  // closed again
    ASSERT_EQ(gs().GUI_selected, 0);
  }
  for (int t : {1, 7, 8}) {
    open_tab(t);
    EXPECT_FALSE(band_at(panel().y - 32).has_value()) << t;
    tap(tab(t));
  }
}

TEST_F(HintTest, CountRunsOnAfterTheTabIsLeftAndTheHintDoesNotComeBack) {
  open_tab(3);
  game.run(40);
  tap(tab(6));  // the shelter's hint was seen for about 50 frames
  const double seen = the<tutorial_controller>().menucounter[3];
  EXPECT_GT(seen, 40);
  EXPECT_LT(seen, 60);
  game.run(static_cast<int>(120 - seen) - 1);
  EXPECT_EQ(gs().menu_opened_first_time_3, 0);
  game.run(1);
  EXPECT_EQ(gs().menu_opened_first_time_3, 1);
  tap(tab(3));
  game.run(5);
  EXPECT_EQ(gs().GUI_selected, 3);
  EXPECT_FALSE(drew("IN THE SHELTER YOU CAN DO"));
}

TEST_F(HintTest, HintAndBannerShowTogetherOnPageFour) {
  gs().tutorial_finished = 0;
  at_page(4, 361);
  open_tab(6);
  EXPECT_EQ(banner(), 4);
  EXPECT_TRUE(drew("MARKETPLACE VENDORS SELLS"));
}

}  // namespace
}  // namespace fv::testing
