// The bottom panel: opening, rising, switching, closing, the locks of tabs 2 and 4, the tab
// buttons' grey levels, the titles and the exit button.
#include "menu_fixture.h"

#include "display/text.h"

namespace fv::testing {
namespace {

using PanelTest = MenuTest;

// Smaller depths are drawn in front: the panel at -10 lies behind the camp widgets at -11 to -13,
// and the tab buttons at -18 lie over both.
TEST_F(PanelTest, StartsAtRestWithNoTabAndDepthsInPlace) {
  EXPECT_EQ(gs().GUI_selected, 0);
  EXPECT_EQ(gs().menu_open, 0);
  EXPECT_EQ(panel().y, panel().yorig);
  EXPECT_EQ(panel().depth, -10);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(tab(n).depth, -18);
  EXPECT_EQ(the<slot_1>().depth, -11);
  EXPECT_EQ(the<upgrade_weapon>().depth, -12);
  EXPECT_EQ(the<party_perk_slot_2>().depth, -13);
  EXPECT_EQ(rt().all<CampWidget>().size(), 43u);
}

TEST_F(PanelTest, RisesAtConstantSpeedAndMenuOpenFollowsOneUpdateLate) {
  const double rest = panel().y;
  // One step is a fifth of the way from the controller's y to the open position. It is not
  // measured from the panel's own rest, so the rise need not take exactly five frames; the
  // expected count is worked out below.
  const double step = (kPanelOpenY - ctl().y) / 5;
  tap(tab(1));
  EXPECT_EQ(gs().GUI_selected, 1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(panel().y, rest);  // the rise starts at the next update
  game.run(1);
  EXPECT_DOUBLE_EQ(panel().y, rest - step);
  EXPECT_EQ(gs().menu_open, 0);  // worked out before the panel moved
  game.run(1);
  EXPECT_EQ(gs().menu_open, 1);
  EXPECT_TRUE(tab_shown(gs(), 1));
  EXPECT_FALSE(tab_shown(gs(), 2));
  int frames = 2;
  // The limit of 30 makes a panel that never arrives fail the checks below instead of hanging the
  // test.
  while (panel().y > kPanelOpenY && frames < 30) {
    game.run(1), ++frames;
    // The page keeps its placed offset from the panel all the way up.
    for (const CampWidget* w : rt().all<CampWidget>())
      EXPECT_NEAR(w->y - panel().y, w->yorig - panel().yorig, 1e-9) << w->kind();
  }
  EXPECT_EQ(panel().y, kPanelOpenY);  // the last step is cut to end exactly there
  EXPECT_EQ(frames, static_cast<int>(std::ceil((rest - kPanelOpenY) / step)));
  EXPECT_EQ(ctl().open_menu, 0);
}

TEST_F(PanelTest, TapWhileRisingOnlyClicks) {
  tap(tab(1));
  game.run(2);
  // A precondition, with y growing downwards: the panel must still be too low to count as up, or
  // tab 3 would be chosen and the test would check a switch instead.
  ASSERT_GE(panel().y, kPanelUpBelow);
  const double y = panel().y;
  tap(tab(3));
  EXPECT_EQ(gs().GUI_selected, 1);
  EXPECT_EQ(clicks(), 2);
  EXPECT_LT(panel().y, y);  // still rising
}

TEST_F(PanelTest, ChosenTabClosesAtOnceAndIsDrawnPlainThatFrame) {
  open_tab(1);
  game.press(the<menu_1>().x + 20, the<menu_1>().y + 20);
  game.run(1);
  game.release(the<menu_1>().x + 20, the<menu_1>().y + 20);
  // The release frame does the whole closing: the selection is cleared, the panel is back at its
  // rest without sliding down, and the button and the page are already drawn as closed.
  game.run(1);
  EXPECT_EQ(gs().GUI_selected, 0);
  EXPECT_EQ(panel().y, panel().yorig);
  EXPECT_EQ(tab(1).sprite, "menu_1");
  EXPECT_TRUE(game.drew_sprite("menu_1"));
  EXPECT_FALSE(game.drew_sprite("menu_1_active"));
  EXPECT_FALSE(the<slot_1>().visible);
  game.run(1);
  EXPECT_EQ(ctl().close_menu, 0);
  EXPECT_EQ(gs().menu_open, 0);
}

TEST_F(PanelTest, OtherTabSwitchesPageAndTitleWithoutMoving) {
  open_tab(1);
  EXPECT_TRUE(drew("TRAINING CAMP"));
  tap(tab(6));
  EXPECT_EQ(gs().GUI_selected, 6);
  EXPECT_EQ(panel().y, kPanelOpenY);
  EXPECT_TRUE(drew("MARKETPLACE"));
  EXPECT_FALSE(drew("TRAINING CAMP"));
  EXPECT_TRUE(the<upgrade_weapon>().visible);  // taps on tabs 5 to 8 reach the camp next update
  game.run(1);
  EXPECT_FALSE(the<upgrade_weapon>().visible);
  // The title changed in the frame of the release, while the page's widgets needed one more. It
  // hangs 1 pixel below the panel's top edge.
  const DrawCall* title = text("MARKETPLACE");
  EXPECT_EQ(title->colours[0], light_orange);
  EXPECT_EQ(title->font, "title_font");
  EXPECT_EQ(title->x, 180);
  EXPECT_EQ(title->y, kPanelOpenY + 1);
}

TEST_F(PanelTest, ReleaseAbovePanelClosesSilently) {
  open_tab(3);
  // The count already holds the click that opened tab 3, so it is compared with itself and not
  // with 0.
  const int before = clicks();
  game.tap(180, 100);
  EXPECT_EQ(gs().GUI_selected, 0);
  EXPECT_EQ(panel().y, panel().yorig);
  EXPECT_EQ(clicks(), before);
}

TEST_F(PanelTest, PageCanCloseThePanel) {
  open_tab(5);
  // The call clears the selection but leaves the panel where it is; the next update sees that no
  // tab is chosen and drops it to its rest.
  close_panel(rt(), gs());
  EXPECT_EQ(gs().GUI_selected, 0);
  EXPECT_EQ(panel().y, kPanelOpenY);
  game.run(1);
  EXPECT_EQ(panel().y, panel().yorig);
}

TEST_F(PanelTest, EmptyTabsShowOnlyTheirTitle) {
  open_tab(7);
  EXPECT_TRUE(drew("COMING SOONG I"));
  tap(tab(8));
  EXPECT_TRUE(drew("COMING SOONG II"));
  // One more frame lets the sprites follow the switch from tab 7 to tab 8. Tabs 5 and 7 share the
  // plain sprite "menu_7", so a sprite's number need not be its tab's.
  game.run(1);
  EXPECT_EQ(tab(5).sprite, "menu_7");
  EXPECT_EQ(tab(7).sprite, "menu_7");
  EXPECT_EQ(tab(8).sprite, "menu_8_active");
}

TEST_F(PanelTest, StageLocksOnTabsTwoAndFour) {
  // The locks hold below stage 20, so the taps below prove nothing unless the game starts under
  // it.
  ASSERT_LT(gs().max_stage, 20);
  game.run(2);
  for (int n : {2, 4}) {
    tap(tab(n));
    EXPECT_EQ(gs().GUI_selected, 0);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(tab(n).colwhite, 150);
    EXPECT_EQ(tab(n).image_blend, (Colour{150, 150, 150}));
  }
  // Only the last frame's texts are counted. Each locked tab draws both lines once, which makes
  // two of each.
  int stage_lines = 0, req_lines = 0;
  for (const DrawCall* c : game.texts()) {
    stage_lines += c->name == "STAGE" && c->colours[0] == c_white;
    req_lines += c->name == "20 REQ" && c->colours[0] == c_white;
  }
  EXPECT_EQ(stage_lines, 2);
  EXPECT_EQ(req_lines, 2);
  // The lookup returns the last matching text of the frame, which is tab 4's label, drawn after
  // tab 2's.
  const DrawCall* stage = text("STAGE");
  EXPECT_EQ(stage->x, tab(4).x + 26);
  EXPECT_EQ(stage->y, tab(4).y + 24);
  EXPECT_EQ(stage->font, "small_font");
  EXPECT_EQ(text("20 REQ")->y, tab(4).y + 34);

  // Exactly 20 is enough to open both tabs. The frame after it is needed because the labels are
  // looked up in what was last drawn.
  gs().max_stage = 20;
  game.run(1);
  EXPECT_FALSE(drew("STAGE"));
  tap(tab(4));
  EXPECT_EQ(gs().GUI_selected, 4);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(PanelTest, DimmedButtonsComeBackToWhiteInFiveFrames) {
  open_tab(1);
  EXPECT_EQ(tab(3).colwhite, 150);
  EXPECT_EQ(tab(1).colwhite, 255);
  game.tap(180, 100);  // close by a release above the panel
  // The release frame itself already brightens the button, from 150 to 175, so that is the first
  // level kept. Each frame adds 25, and 250 + 25 = 275 is cut to 255, where it stays.
  std::vector<double> levels{tab(3).colwhite};
  for (int i = 0; i < 5; ++i) game.run(1), levels.push_back(tab(3).colwhite);
  EXPECT_EQ(levels, (std::vector<double>{175, 200, 225, 250, 255, 255}));
}

TEST_F(PanelTest, ButtonsFlickerNowAndThen) {
  // The loops take 8 * 100 = 800 samples, of which about 114 should be 1. The limits are half and
  // twice that, 57 and 228 after integer division, wide enough for a random flicker.
  int flickers = 0, frames = 0;
  for (int i = 0; i < 100; ++i, ++frames) {
    game.run(1);
    for (int n = 1; n <= 8; ++n) {
      EXPECT_TRUE(tab(n).image_index == 0 || tab(n).image_index == 1);
      flickers += tab(n).image_index == 1;
    }
  }
  // One frame in seven on average.
  EXPECT_GT(flickers, 8 * frames / 14);
  EXPECT_LT(flickers, 8 * frames * 2 / 7);
}

TEST_F(PanelTest, ExitButtonLeavesWithoutSavingWhateverThePanel) {
  open_tab(1);
  // These values differ from the 1, 1 and 0 expected after leaving, so the reset of the wave
  // counters is visible.
  gs().enemies_spawned_per_wave = 3;
  gs().max_enemies_per_wave = 3;
  gs().enemies_killed_per_wave = 2;
  tap(the<exit_button>());
  EXPECT_EQ(rt().screen(), "main_menu");
  EXPECT_EQ(gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(gs().max_enemies_per_wave, 1);
  EXPECT_EQ(gs().enemies_killed_per_wave, 0);
  EXPECT_FALSE(std::filesystem::exists(game.save_file("saves1.ini")));
  EXPECT_EQ(clicks(), 1);  // only the tab's click
}

TEST_F(PanelTest, ComingBackStartsAtRestWithNoTab) {
  open_tab(1);
  // The game state outlives the screen: GUI_selected is still 1 here and must be cleared on entry.
  // The helpers look their entities up on each call, so the checks below see the new screen's.
  open_screen();
  game.run(1);
  EXPECT_EQ(gs().GUI_selected, 0);
  EXPECT_EQ(panel().y, panel().yorig);
  EXPECT_FALSE(the<upgrade_weapon>().visible);
}

}  // namespace
}  // namespace fv::testing
