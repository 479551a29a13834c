// The trophy room: its figures and their layout, selection by tap (silhouettes included), the
// selected row's title and lines, the "NEW" marks with their shared pulse, the seen levels that
// reach the save, and the way back to the battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art/art.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "state/save_file.h"
#include "support/test_game.h"
#include "trophies/trophy_room.h"

namespace fv {
namespace {

using testing::TestGame;

// The room is open; its first frame has not run yet.
void open_room(TestGame& t) {
  // The room is entered from the battle, as in play, so the battle's state exists before the
  // switch; the exit test relies on this when it looks for the battle's particle system. After the
  // second goto_screen one run(1) makes the change, and a test that reads drawn texts or marks
  // needs one more frame.
  t.rt().goto_screen("main");
  t.run(2);
  t.rt().goto_screen("trophy");
  t.run(1);
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_EQ(t.rt().screen(), "trophy");
}

// Rows count from 1 to 35. An unknown row throws instead of returning null, which gtest reports as
// a failure of the running test.
trophy_figure& figure(TestGame& t, int row) {
  for (trophy_figure* f : t.rt().all<trophy_figure>())
    if (f->row() == row) return *f;
  throw std::runtime_error("no figure");
}
// Needs the room to be open, since the first controller found is dereferenced unchecked. Leaving
// and entering again gives a controller with nothing selected, so look it up again after a change
// of screen.
trophy_controller& room(TestGame& t) { return *t.rt().first<trophy_controller>(); }

// The "NEW" marks of the last frame in their own colour, by the figure they stand on.
std::vector<const DrawCall*> marks(const TestGame& t) {
  // The pointers refer to draw calls of the frame just run, so collect them again after each run
  // or tap. They keep drawing order, which the pulse test uses to tell row 9's mark from row 22's.
  std::vector<const DrawCall*> out;
  for (const DrawCall* c : t.texts())
    if (c->name == "NEW" && c->colours[0] == Colour{255, 255, 0}) out.push_back(c);
  return out;
}

// The figures must lie within x 0 to 360 and y 40 to 540, which keeps them clear of the title line
// at y 542. Each row is reachable both by its row number and by its object name, and both must
// give the same entity.
TEST(TrophyRoom, ThirtyFiveFiguresOfTheirOwnKindStandApartAboveTheTexts) {
  TestGame t;
  open_room(t);
  t.run(1);
  ASSERT_EQ(t.rt().count<trophy_figure>(), 35);
  std::vector<Box> boxes;
  for (int k = 1; k <= 35; ++k) {
    trophy_figure& f = figure(t, k);
    EXPECT_EQ(std::string(f.kind()), "trophy_" + std::to_string(k));
    EXPECT_EQ(t.rt().named("trophy_" + std::to_string(k)), &f);
    const auto b = f.box();
    ASSERT_TRUE(b.has_value());
    EXPECT_GE(b->x1, 0);
    EXPECT_LE(b->x2, 360);
    EXPECT_GE(b->y1, 40);
    EXPECT_LE(b->y2, 540);
    // Each box is compared with those of the lower rows, so every pair is checked once. Two boxes
    // are apart if one ends before the other begins on either axis; shared edges are allowed.
    for (const Box& o : boxes)
      EXPECT_TRUE(b->x2 <= o.x1 || o.x2 <= b->x1 || b->y2 <= o.y1 || o.y2 <= b->y1) << k;
    boxes.push_back(*b);
  }
  EXPECT_EQ(t.rt().first<trophy_k<15>>(), &figure(t, 15));
  EXPECT_TRUE(t.rt().exists<trophy_cursor>());
  EXPECT_EQ(t.rt().first<trophy_cursor>()->depth, figure(t, 1).depth - 1);
  EXPECT_TRUE(t.drew_text("\"DAMN YOU ARE PRO!\" -The Trophy Room Manager"));
  EXPECT_TRUE(t.drew_text("EXIT"));
  EXPECT_TRUE(t.drew_text("ROOM"));
}

// The picture index is the tier less one: tier 4 shows index 3 and tier 1 shows index 0. Tier 0
// hides the figure itself, and its shape appears as a black sprite call at frame 0 instead.
TEST(TrophyRoom, FiguresShowTheirTierAndUnearnedRowsTheirBlackShape) {
  TestGame t;
  t.gs().trophy_lvl_[3] = 4;
  t.gs().trophy_lvl_[20] = 1;
  open_room(t);
  t.run(1);
  EXPECT_TRUE(figure(t, 3).visible);
  EXPECT_EQ(figure(t, 3).image_index, 3);
  EXPECT_TRUE(figure(t, 20).visible);
  EXPECT_EQ(figure(t, 20).image_index, 0);
  EXPECT_FALSE(figure(t, 4).visible);
  int silhouettes = 0;
  for (const DrawCall& c : t.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name.starts_with("trophy_") && c.colours[0] == c_black) {
      ++silhouettes;
      EXPECT_NE(c.name, "trophy_3");
      EXPECT_EQ(c.frame, 0);
    }
  // 35 rows less the two earned ones, 3 and 20.
  EXPECT_EQ(silhouettes, 33);
  t.gs().trophy_lvl_[4] = 2;  // a tier gained while the room is open shows next frame
  t.run(1);
  EXPECT_TRUE(figure(t, 4).visible);
  EXPECT_EQ(figure(t, 4).image_index, 1);
}

TEST(TrophyRoom, ATapSelectsARowEarnedOrNotAndShowsItsTitleAndLines) {
  TestGame t;
  t.gs().trophy_lvl_[15] = 3;
  t.gs().trophy_lvl_[21] = 1;
  open_room(t);
  t.run(1);
  // Looks the text up anew on each call, because every tap runs frames and replaces what was
  // drawn.
  const auto title = [&t] { return t.last_text_at(180, 542); };
  ASSERT_NE(title(), nullptr);
  EXPECT_EQ(title()->name, " ");  // nothing selected yet
  EXPECT_EQ(t.last_text_at(180, 558)->name, "");
  struct Case {
    int row;
    std::string title, line1, line3;
  };
  // Row 7 has no tier, so its title keeps the space where a tier word would stand, and its first
  // line names bronze as the next tier. Row 15 at tier 3 names both the tier earned and the one
  // after it. Row 21 is a medal: no tier word, and the line tells how it was earned.
  const std::vector<Case> cases{
      {7, " WATER TROPHY", "TROPHY NOT EARNED, BRONZE TROPHY", "10 BOTTLE CAPS"},
      {15, "GOLDEN WEALTH TROPHY", "GOLD TROPHY EARNED, ADAMANTINE TROPHY", "40 BOTTLE CAPS"},
      {21, " RED MEDAL", "MEDAL EARNED BY CRAFTING A MYTHIC", "25 BOTTLE CAPS"},
  };
  for (const Case& c : cases) {
    // The tap must land even on row 7, whose figure is not visible.
    ASSERT_TRUE(t.tap(figure(t, c.row)));
    EXPECT_EQ(room(t).trophy_selected, c.row);
    EXPECT_EQ(title()->name, c.title);
    EXPECT_EQ(title()->font, "main_font");
    EXPECT_EQ(title()->colours[0], (Colour{90, 220, 90}));
    EXPECT_EQ(t.last_text_at(180, 558)->name, c.line1);
    EXPECT_EQ(t.last_text_at(180, 578)->name, c.line3);
    EXPECT_EQ(t.rt().first<trophy_cursor>()->x, figure(t, c.row).x);
    EXPECT_EQ(t.rt().first<trophy_cursor>()->y, figure(t, c.row).y);
  }
  t.tap(180, 30);  // beside every figure: the selection stays
  EXPECT_EQ(room(t).trophy_selected, 21);
  EXPECT_EQ(t.rt().screen(), "trophy");
}

TEST(TrophyRoom, NewMarksPulseTogetherAndVanishWhenTheirRowIsSeen) {
  TestGame t;
  // A row is marked while its level is above the level last seen: row 9 with 2 over 1 and row 22
  // with 1 over 0 give the two marks expected below.
  t.gs().trophy_lvl_[9] = 2;
  t.gs().trophylvlbefore_[9] = 1;
  t.gs().trophy_lvl_[22] = 1;
  t.gs().trophy_lvl_[12] = 1;
  t.gs().trophylvlbefore_[12] = 1;  // seen at its level: no mark
  open_room(t);
  std::vector<double> want{1.00, 1.05, 1.10, 1.15, 1.20, 1.25};
  // The scale moves by 0.05 a frame between 0.80 and 1.25. The top value stands for two frames,
  // since the rise ends on 1.25 and the cycle starts with it again, while the bottom value stands
  // for one. The first 6 frames and two cycles of 19 make 44 frames.
  const std::vector<double> cycle{1.25, 1.20, 1.15, 1.10, 1.05, 1.00, 0.95, 0.90, 0.85, 0.80,
                                  0.85, 0.90, 0.95, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25};
  for (int i = 0; i < 2; ++i) want.insert(want.end(), cycle.begin(), cycle.end());
  for (size_t i = 0; i < want.size(); ++i) {
    t.run(1);
    const auto m = marks(t);
    ASSERT_EQ(m.size(), 2u) << i;
    EXPECT_NEAR(m[0]->xscale, want[i], 1e-9) << "frame " << i;
    EXPECT_EQ(m[1]->xscale, m[0]->xscale);
    EXPECT_EQ(m[0]->yscale, m[0]->xscale);
    EXPECT_EQ(m[0]->halign, HAlign::center);
    EXPECT_EQ(m[0]->valign, VAlign::middle);
  }
  EXPECT_EQ(marks(t)[0]->x, figure(t, 9).x);
  EXPECT_EQ(marks(t)[0]->y, figure(t, 9).y);

  // Selecting a row copies its level to the seen level, which is what removes the mark.
  ASSERT_TRUE(t.tap(figure(t, 9)));
  EXPECT_EQ(t.gs().trophylvlbefore_[9], 2);
  ASSERT_EQ(marks(t).size(), 1u);  // gone in the tap's own frame
  EXPECT_EQ(marks(t)[0]->x, figure(t, 22).x);
  t.gs().trophy_lvl_[9] = 3;  // a tier gained while selected is seen at once
  t.run(1);
  EXPECT_EQ(marks(t).size(), 1u);
  EXPECT_EQ(t.gs().trophylvlbefore_[9], 3);

  ASSERT_TRUE(t.tap(*t.rt().first<trophy_back>()));
  ASSERT_EQ(t.rt().screen(), "main");
  // The seen levels outlive the room but the selection does not: only row 22 is still marked, and
  // no row is selected.
  t.rt().goto_screen("trophy");
  t.run(2);
  EXPECT_EQ(marks(t).size(), 1u);
  EXPECT_EQ(room(t).trophy_selected, 0);
}

TEST(TrophyRoom, TheExitReturnsToAFreshWaveAndTheRoomsAutosaveKeepsTheSeenLevels) {
  TestGame t;
  t.gs().trophy_lvl_[6] = 2;
  open_room(t);
  ASSERT_TRUE(t.tap(figure(t, 6)));
  // With the old file gone, a file found at frame 150 can only have been written while the room
  // was open.
  std::filesystem::remove(t.save_file(kSaveFile));
  // Counts from the current screen frame, so the frames used up by the tap do not shift the target
  // of 150.
  t.run(150 - static_cast<int>(t.rt().screen_frame()));
  ASSERT_TRUE(std::filesystem::exists(t.save_file(kSaveFile)));
  FileSystem fs;
  IniFile ini(fs);
  ini.open(t.save_file(kSaveFile));
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(ini.read_real("trophybfr", "6", -1), 2);
  EXPECT_EQ(ini.read_real("trophy", "lvl6", -1), 2);

  const int system = static_cast<int>(t.gs().battle_particle_system);
  EXPECT_FALSE(t.rt().particles().system_exists(system));
  // Values unlike the fresh 1, 1 and 0, so that the reset on leaving shows.
  t.gs().enemies_spawned_per_wave = 3;
  t.gs().max_enemies_per_wave = 3;
  t.gs().enemies_killed_per_wave = 2;
  t.key_back();
  t.run(2);
  EXPECT_EQ(t.rt().screen(), "trophy");  // no Back key here
  ASSERT_TRUE(t.tap(*t.rt().first<trophy_back>()));
  EXPECT_EQ(t.rt().screen(), "main");
  EXPECT_EQ(t.gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(t.gs().max_enemies_per_wave, 1);
  EXPECT_EQ(t.gs().enemies_killed_per_wave, 0);
  // The id is read again here, because the battle may have made its new system under another
  // number.
  EXPECT_TRUE(t.rt().particles().system_exists(static_cast<int>(t.gs().battle_particle_system)));
}

TEST(TrophyRoom, BothRoomsAndTheBannerDrawOnlyPaintedArt) {
  TestGame t;
  t.gs().trophy_lvl_[2] = 5;
  t.gs().trophy_lvl_[30] = 1;
  t.gs().playtime = 21600;  // a banner with its art
  for (const char* screen : {"trophy", "records"}) {
    t.rt().goto_screen(screen);
    t.run(3);
    ASSERT_EQ(t.rt().screen(), screen);
    EXPECT_TRUE(art::unpainted(t.rt()).empty()) << screen;
    if (std::string(screen) == "trophy") { EXPECT_TRUE(t.drew_sprite("trophy_6")); }  // the banner's
  }
  EXPECT_TRUE(t.rt().sprites().has_painter("trophy_room_bg"));
  // A trophy has one frame for each of its five tiers, a medal only one. Tier 5 of row 2 above
  // therefore draws the last frame, index 4.
  EXPECT_EQ(t.rt().sprites().find("trophy_15")->frames, 5);
  EXPECT_EQ(t.rt().sprites().find("trophy_16")->frames, 1);
}

}  // namespace
}  // namespace fv
