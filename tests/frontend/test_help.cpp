// The help screen: its way in and out, the side screen's autosave, drag scrolling with its
// spring-back, and the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/help.h"
#include "state/save_file.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TestGame;

// A failed ASSERT leaves this helper and not the test that called it, so the caller's next lines
// still run.
void reach_battle(TestGame& t) {
  t.rt().goto_screen("main");
  t.run(2);
  ASSERT_EQ(t.rt().screen(), "main");
}

// From the battle through its help button.
void open_help(TestGame& t) {
  reach_battle(t);
  help_button* b = t.rt().first<help_button>();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(t.tap(*b));
  ASSERT_EQ(t.rt().screen(), "help");
}

// Valid while the help screen is open: the pointer is followed without a check, so calling this on
// another screen would read through null.
help_controller& page(TestGame& t) { return *t.rt().first<help_controller>(); }

// The id of the battle's particle system is kept to follow it through the visit: it must be gone
// on the help screen, and the battle must come back with a new one under another id. The wave
// counters are set to odd values first, so that their reset on leaving is visible.
TEST(Help, TheBattlesButtonOpensItAndItsBackButtonReturnsWithFreshCountersAndEffects) {
  TestGame t;
  reach_battle(t);
  const int battle_system = static_cast<int>(t.gs().battle_particle_system);
  ASSERT_TRUE(t.rt().particles().system_exists(battle_system));
  ASSERT_TRUE(t.tap(*t.rt().first<help_button>()));
  ASSERT_EQ(t.rt().screen(), "help");
  EXPECT_FALSE(t.rt().particles().system_exists(battle_system));

  t.gs().enemies_spawned_per_wave = 4;
  t.gs().max_enemies_per_wave = 5;
  t.gs().enemies_killed_per_wave = 3;
  t.key_back();
  t.run(3);
  EXPECT_EQ(t.rt().screen(), "help");  // the Back key does nothing here
  t.tap(180, 300);
  EXPECT_EQ(t.rt().screen(), "help");  // nor a tap on the page

  ASSERT_TRUE(t.tap(*t.rt().first<help_back>()));
  EXPECT_EQ(t.rt().screen(), "main");
  EXPECT_EQ(t.gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(t.gs().max_enemies_per_wave, 1);
  EXPECT_EQ(t.gs().enemies_killed_per_wave, 0);
  EXPECT_TRUE(t.rt().particles().system_exists(static_cast<int>(t.gs().battle_particle_system)));
  EXPECT_NE(static_cast<int>(t.gs().battle_particle_system), battle_system);
}

// The tap itself succeeds, as the button is still there. With death at 1 it must have no effect,
// even after a further frame.
TEST(Help, TheButtonDoesNothingUnderTheRunResult) {
  TestGame t;
  reach_battle(t);
  t.gs().death = 1;
  ASSERT_TRUE(t.tap(*t.rt().first<help_button>()));
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main");
}

// The save goes through two files: the temporary one appears in the screen's frame 60 and the real
// one in frame 150. The first game leaves before frame 60 and must have written neither.
TEST(Help, ItRunsTheSideScreensAutosaveAndALeaveWithinAMinuteWritesNothing) {
  {
    TestGame t;
    open_help(t);
    // Entering may already have saved, so both files are removed; a file found later was written
    // during the visit.
    std::filesystem::remove(t.save_file(kSaveFile));
    std::filesystem::remove(t.save_file(kTempSaveFile));
    t.run(55);
    ASSERT_TRUE(t.tap(*t.rt().first<help_back>()));
    ASSERT_EQ(t.rt().screen(), "main");
    EXPECT_FALSE(std::filesystem::exists(t.save_file(kTempSaveFile)));
    EXPECT_FALSE(std::filesystem::exists(t.save_file(kSaveFile)));
  }
  TestGame t;
  open_help(t);
  std::filesystem::remove(t.save_file(kSaveFile));
  std::filesystem::remove(t.save_file(kTempSaveFile));
  // Opening has already used up some of the screen's frames. Taking them off puts the game at
  // frame 59 exactly, one before the temporary file is due.
  const int opened = static_cast<int>(t.rt().screen_frame());
  t.run(59 - opened);
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kTempSaveFile)));
  t.run(1);
  EXPECT_TRUE(std::filesystem::exists(t.save_file(kTempSaveFile)));
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kSaveFile)));
  // 60 + 89 = 149, the last frame without the real file.
  t.run(89);
  EXPECT_FALSE(std::filesystem::exists(t.save_file(kSaveFile)));
  t.run(1);
  EXPECT_TRUE(std::filesystem::exists(t.save_file(kSaveFile)));
}

// One hold: press at (180, 300), then pointer positions frame by frame, then the release.
struct DragCase {
  const char* name;
  std::vector<std::pair<double, double>> moves;  // held frames, pointer offsets from the press
  std::vector<double> offsets;                   // scroll offset after each held frame
};

// A drag starts when either axis is more than 10 pixels from the press, and the page then takes
// the whole vertical offset, so 11 pixels move it by 11 at once. In the last case the page waits
// at -50 while the pointer is inside the square; leaving it again adds the full -20 from the
// press, giving -70.
TEST(Help, DraggingFollowsThePointerOnceItLeavesTheTenPixelSquare) {
  const std::vector<DragCase> cases{
      {"ten pixels is no drag", {{0, 10}, {10, -10}, {-10, 0}}, {0, 0, 0}},
      {"eleven jumps at once, then one to one", {{0, 11}, {0, 11}, {0, 40}}, {11, 11, 40}},
      {"upwards", {{0, -11}, {0, -200}}, {-11, -200}},
      {"sideways starts a drag that moves nothing", {{20, 0}, {-30, 4}}, {0, 4}},
      {"back in the square freezes, out again goes on from there",
       {{0, -50}, {0, -5}, {0, -5}, {0, -20}}, {-50, -50, -50, -70}},
  };
  for (const DragCase& c : cases) {
    TestGame t;
    open_help(t);
    t.press(180, 300);
    t.run(1);
    EXPECT_EQ(page(t).y, 0) << c.name;
    for (size_t i = 0; i < c.moves.size(); ++i) {
      t.move(180 + c.moves[i].first, 300 + c.moves[i].second);
      t.run(1);
      EXPECT_NEAR(page(t).y, c.offsets[i], 1e-9) << c.name << " frame " << i;
    }
    const double held = page(t).y;
    t.release(t.rt().input().x(), t.rt().input().y());
    t.run(1);
    // Within its ends the page stays where it was let go. Cases that end above 0 are left out, as
    // the easing back starts in the very frame of the release.
    if (held <= 0 && held >= help_controller::kLowest) { EXPECT_NEAR(page(t).y, held, 1e-9) << c.name; }
  }
}

// The first step comes in the frame of the release: 30 loses a third and gives 20, then 13.33,
// then 8.89. At the other end the lowest offset is -1600, so -1660 is 60 too far and goes to
// -1640, then -1626.67.
TEST(Help, BeyondItsEndsThePageEasesBackByAThirdOfTheExcessAFrame) {
  struct Case {
    double drag;  // vertical drag from the press
    std::vector<double> after;
  };
  const std::vector<Case> cases{{30, {20, 20.0 - 20.0 / 3, (20.0 - 20.0 / 3) * 2 / 3}},
                                {-1660, {-1640, -1640 + 40.0 / 3}}};
  for (const Case& c : cases) {
    TestGame t;
    open_help(t);
    // A drag in steps far down first, so that the press point is near the pointer's end.
    t.press(180, 320);
    t.run(1);
    t.move(180, 320 + c.drag);
    t.run(1);
    // A second frame at the same spot shows that the offset is measured from the press and not
    // added up frame by frame.
    t.move(180, 320 + c.drag);
    t.run(1);
    ASSERT_NEAR(page(t).y, c.drag, 1e-9);  // a drag carries it past the end without limit
    t.release(180, 320 + c.drag);
    for (double want : c.after) {
      t.run(1);
      EXPECT_NEAR(page(t).y, want, 1e-9) << c.drag;
    }
    // After 200 frames the excess is far below 1e-6 but still not zero, so code that waits for the
    // page to equal one of its ends would wait forever.
    t.run(200);
    const double bound = c.drag > 0 ? 0 : help_controller::kLowest;
    EXPECT_NE(page(t).y, bound);  // never snapped onto it
    EXPECT_NEAR(page(t).y, bound, 1e-6);
  }
}

// The pointer goes down above the back button and is let go on it, with the page scrolled by the
// way between. The release still counts as a tap on the button, and the next visit must not
// inherit the scroll.
TEST(Help, EveryVisitOpensAtTheTopAndADragEndingOnTheBackButtonLeaves) {
  TestGame t;
  open_help(t);
  const help_back& back = *t.rt().first<help_back>();
  t.press(back.x, 100);
  t.run(1);
  t.move(back.x, back.y);
  t.run(1);
  EXPECT_NEAR(page(t).y, back.y - 100, 1e-9);
  t.release(back.x, back.y);
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main");
  ASSERT_TRUE(t.tap(*t.rt().first<help_button>()));
  ASSERT_EQ(t.rt().screen(), "help");
  EXPECT_EQ(page(t).y, 0);
}

TEST(Help, ThePageHoldsItsItemsWithTheirLineCountsAndFitsTheScreen) {
  const std::vector<std::pair<std::string, size_t>> counts{
      {"CURRENCIES IN FOGRIM VALE", 0}, {"ENGINEERS HUT", 9}, {"THE SHELTER", 1},
      {"FOGRIM FACTORY", 4}, {"CLASS SKILLS", 5}, {"HALL OF FAME", 3}, {"TROPHY ROOM", 4},
      {"EVENT MANAGER", 1}, {"HALL OF RECORDS", 1}, {"FISHING POND", 7}, {"SPINNING GNOME", 5},
      {"PET VENDOR", 5}, {"ARTIFACTS", 9}, {"MARKETPLACE", 1}, {"DAILY REWARDS", 4},
      {"RUNE VENDOR", 4}, {"RACIAL CHESTS", 3}, {"VIDEDURO FACTORY", 3}, {"TRAVELING MERCHANT", 3},
      {"V.I.P ROOM", 5}, {"PRESTIGE", 5}, {"MODIFY PARTY", 4}, {"RACES", 8}, {"CLASSES", 7}};
  const auto& items = help_page();
  // The 32 items are the 24 titled ones listed above and 8 currencies. The size is asserted first
  // because the loop relies on it.
  ASSERT_EQ(items.size(), 32u);
  size_t titled = 0;
  const std::vector<size_t> currency_lines{3, 5, 5, 4, 3, 3, 4, 3};
  for (size_t i = 0; i < items.size(); ++i) {
    // The currencies have to be items 1 to 8, straight after the first title, as i - 1 is the
    // index into a table of eight.
    if (items[i].kind == HelpItem::Kind::currency) {
      ASSERT_GE(i, 1u);
      EXPECT_EQ(items[i].lines.size(), currency_lines[i - 1]) << i;
      continue;
    }
    ASSERT_LT(titled, counts.size());
    EXPECT_EQ(items[i].title, counts[titled].first);
    EXPECT_EQ(items[i].lines.size(), counts[titled].second) << items[i].title;
    ++titled;
  }
  EXPECT_EQ(titled, counts.size());

  TestGame t;
  open_help(t);
  // The stage fills the prestige lines, so their widths are measured with a real number in place.
  t.gs().shards_stage_needed = 20;
  page(t).y = help_controller::kLowest;
  t.run(1);
  double lowest = -1e9, widest = 0;
  for (const DrawCall* c : t.texts()) {
    // The back button's two texts stand still while the page scrolls, so they would spoil the
    // search for the page's last line.
    if (c->font != "small_font" || c->name == "BACK TO" || c->name == "GAME") continue;
    lowest = std::max(lowest, c->y);
    // The width is measured in the font set at that moment, which the frame may have left at
    // another one.
    t.rt().draw().set_font("small_font");
    widest = std::max(widest, c->x + t.rt().draw().string_width(std::string(c->name)));
  }
  EXPECT_NEAR(page(t).y, help_controller::kLowest, 1e-9);
  // Scrolled as far as it goes, the page must have its last line at 489. Adding or removing lines
  // moves this, and kLowest has to change with them.
  EXPECT_EQ(lowest, 489);
  EXPECT_LE(widest, 358);
}

// The positions hold for a page at offset 0. Body lines follow 10 pixels apart, as in 599, 609 and
// 619, and the factory's entry is indented by 10 with a colour of its own.
TEST(Help, TitlesBodiesAndIconsStandInTheirColumns) {
  TestGame t;
  open_help(t);
  t.run(1);
  struct Case {
    std::string text;
    double x, y;
    Colour colour;
  };
  const std::vector<Case> cases{
      {"CURRENCIES IN FOGRIM VALE", 40, 34, {0, 255, 255}},
      {"COINS ARE THE BASIC CURRENCY OF FOGRIM VALE.", 40, 44, c_white},
      {"ENGINEERS HUT", 40, 439, {0, 255, 255}},
      {"IN THE ENGINEERS HUT YOU CRAFT AND UPGRADE", 40, 449, c_white},
      {"FOGRIM FACTORY", 50, 599, {90, 220, 90}},
      {"THE FACTORY MINI GAME YIELDS FISH BAITS,", 60, 609, c_white},
      {"SPINNING GNOME TOKENS AND PET VOUCHERS", 60, 619, c_white},
  };
  for (const Case& c : cases) {
    const DrawCall* d = t.find_text(c.text);
    ASSERT_NE(d, nullptr) << c.text;
    EXPECT_EQ(d->x, c.x) << c.text;
    EXPECT_EQ(d->y, c.y) << c.text;
    EXPECT_EQ(d->colours[0], c.colour) << c.text;
    EXPECT_EQ(d->halign, HAlign::left);
    EXPECT_EQ(d->valign, VAlign::top);
  }
  struct Icon {
    std::string sprite;
    double x, y;
  };
  // Items far below the view are drawn as well, so the class icon at 2037 can be checked without
  // scrolling.
  const std::vector<Icon> icons{{"help_currency_1", 20, 52}, {"help_icon_1", 20, 457},
                                {"help_icon_2_1", 30, 617}, {"help_class", 20, 2037}};
  for (const Icon& icon : icons) {
    bool found = false;
    // Every draw of the sprite is compared, not just the first, so a second copy at another place
    // fails too.
    for (const DrawCall& c : t.frame_record().calls)
      if (c.kind == DrawCall::Kind::sprite && c.name == icon.sprite) {
        found = true;
        EXPECT_EQ(c.x, icon.x);
        EXPECT_EQ(c.y, icon.y);
      }
    EXPECT_TRUE(found) << icon.sprite;
  }
}

// The stage is changed while the screen is open, so the lines must be built again each frame and
// not once on opening.
TEST(Help, BothPrestigeLinesFollowTheStageNeeded) {
  TestGame t;
  open_help(t);
  for (double stage : {20.0, 35.0}) {
    t.gs().shards_stage_needed = stage;
    t.run(1);
    const std::string n = stage == 20 ? "20" : "35";
    EXPECT_TRUE(t.drew_text("PRESTIGING AFTER STAGE " + n));
    EXPECT_TRUE(t.drew_text("YOU CAN PRESTIGE UPON REACHING STAGE " + n + "."));
  }
  // The fraction is cut off, not rounded: 20.75 gives 20, not 21.
  EXPECT_EQ(help_line("PRESTIGING AFTER STAGE {whole}", 20.75), "PRESTIGING AFTER STAGE 20");
}

}  // namespace
}  // namespace fv
