// The hall of records: what the rows show on a fixture state, where the lines of the page stand,
// the artifact rows' one-frame delay, and the page's drag with its spring-back and exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "trophies/records.h"

namespace fv {
namespace {

using testing::TestGame;

// Goes by way of the battle screen, then runs a single frame of the records page; the tests of the
// first frame's texts count on that number.
void open_records(TestGame& t) {
  t.rt().goto_screen("main");
  t.run(2);
  t.rt().goto_screen("records");
  t.run(1);
  ASSERT_EQ(t.rt().screen(), "records");
}

// Valid only while the records screen is open, since it follows the pointer without a check.
record_controller& page(TestGame& t) { return *t.rt().first<record_controller>(); }

// The value drawn on the page line of a row, by its section and label.
std::string drawn_value(TestGame& t, const std::string& section, const std::string& label) {
  for (const RecordLine& l : record_layout()) {
    if (!l.row || l.section->header != section || l.row->label != label) continue;
    // Adds the page's present offset, so the row is found even after a drag.
    const double y = page(t).y + record_controller::kPageTop + l.offset;
    const DrawCall* c = t.last_text_at(340, y);
    // A row with no text drawn and a row missing from the layout give different strings, so a
    // failure tells which it was.
    return c ? std::string(c->name) : "<none>";
  }
  return "<no row>";
}

// Reads the values straight from a state without running a game. Rows are found by section and
// label together, because labels such as HIT POINTS stand in more than one section.
TEST(RecordList, RowsShowTheirFieldsWithTheirUnits) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> set;
    const char* section;
    const char* label;
    const char* shown;
  };
  // Hours are not wrapped into days: 4838400 / 3600 = 1344. Rows with several sources show the
  // sum, as in 1000 + 20 = 1020% and 5 + 10 = 15%.
  const std::vector<Case> cases{
      {"an hour and a minute", [](GameState& g) { g.playtime = 3660; }, "GENERAL STATS", "TIME PLAYED", "01:01:00"},
      {"a day", [](GameState& g) { g.playtime = 86400; }, "GENERAL STATS", "TIME PLAYED", "24:00:00"},
      {"hours beyond 99", [](GameState& g) { g.playtime = 4838400; }, "GENERAL STATS", "TIME PLAYED",
       "1344:00:00"},
      {"every digit of the kills", [](GameState& g) { g.monsters_killed = 1234567; }, "GENERAL STATS",
       "ENEMIES KILLED", "1234567"},
      {"all trophies",
       [](GameState& g) {
         // Fifteen trophies of five levels make the 75; the twenty rows from 16 to 35 are the
         // medals.
         for (int r = 1; r <= 15; ++r) g.trophy_lvl_[r] = 5;
       },
       "GENERAL STATS", "TROPHIES EARNED", "75/75"},
      {"all medals",
       [](GameState& g) {
         for (int r = 16; r <= 35; ++r) g.trophy_lvl_[r] = 1;
       },
       "GENERAL STATS", "MEDALS EARNED", "20/20"},
      {"game speed", [](GameState& g) { g.game_speed = 1.75; }, "GENERAL STATS", "GAME SPEED", "X1.75"},
      {"two hit point totals", [](GameState& g) { g.ssp_bonus_hp = 1000, g.ssp_bonus_hp2 = 20; },
       "SUPER SKILL BONUSES", "HIT POINTS", "1020%"},
      {"attack cost", [](GameState& g) { g.ssp_bonus_dronefogrimcost2 = 5, g.ssp_bonus_dronefogrimcost3 = 10; },
       "SUPER SKILL BONUSES", "DRONE ATTACK COST", "+15%"},
      {"gigantic", [](GameState& g) { g.arti_alldmg_bonus_total = 30; }, "ARTIFACT STATS",
       "GIGANTIC HIT POINTS", "30%"},
      {"revive time", [](GameState& g) { g.arti_herorevivetime_bonus_total = 2.5; }, "ARTIFACT STATS",
       "LESS HERO REVIVE TIME", "2.5SEC"},
      {"pet levels", [](GameState& g) { g.pet_level_[3] = 7, g.pet_level_[20] = 4; }, "PET STATS",
       "TOTAL PET LEVEL", "11"},
      {"fish", [](GameState& g) { g.fish_owned_[1] = 2, g.fish_owned_[30] = 5; }, "FISHING STATS",
       "TOTAL FISHES CATCHED", "7"},
      {"regen", [](GameState& g) { g.ssp_bonus_fogrim_regen2 = 3; }, "SUPER SKILL BONUSES", "FOGRIM REGEN",
       "3/S"},
  };
  for (const Case& c : cases) {
    GameState g;
    c.set(g);
    bool found = false;
    for (const RecordLine& l : record_layout())
      if (l.row && std::string(l.section->header) == c.section && std::string(l.row->label) == c.label) {
        EXPECT_EQ(record_value(*l.row, g), c.shown) << c.name;
        found = true;
      }
    // Without this a misspelt label would match no row and the case would pass unchecked.
    EXPECT_TRUE(found) << c.name;
  }
  GameState g;
  g.arti_gold_bonus_total = 200;
  g.arti_hitpoints_bonus_total = 50;
  // The figures fit two bonuses that multiply: 3 x 1.5 = 4.5 times, which is 350% more. A plain
  // sum would be 250.
  EXPECT_EQ(record_artifact_hit_points(g), 350);
  g.arti_gold_bonus_total = 0;
  EXPECT_EQ(record_artifact_hit_points(g), 50);
}

TEST(RecordList, NineSectionsStandAtTheirOffsets) {
  std::vector<double> headers;
  size_t rows = 0;
  for (const RecordLine& l : record_layout()) {
    // A line without a row is a section's header.
    if (!l.row) headers.push_back(l.offset);
    rows += l.row != nullptr;
  }
  EXPECT_EQ(headers, (std::vector<double>{0, 170, 280, 410, 460, 720, 760, 800, 1050}));
  EXPECT_EQ(rows, 94u);
  EXPECT_EQ(record_layout().back().offset, 1180);
  EXPECT_STREQ(record_layout().back().row->label, "ALL DMG");
}

TEST(RecordsPage, TheArtifactTotalsShowTheUnitAloneInTheFirstFrame) {
  TestGame t;
  open_records(t);
  // Set once the battle, which works the totals out from the artifacts, is left.
  t.gs().arti_melee_bonus_total = 2000;
  t.gs().arti_gold_bonus_total = 200;
  t.gs().arti_hitpoints_bonus_total = 50;
  // Set together with the artifact totals but shown in the very first frame, which proves that the
  // delay belongs to the artifact rows alone.
  t.gs().monsters_killed = 41;
  t.run(1);
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "MELEE DAMAGE"), "%");
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "RANGED DAMAGE"), "%");
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "HIT POINTS"), "%");
  EXPECT_EQ(drawn_value(t, "GENERAL STATS", "ENEMIES KILLED"), "41");
  // One frame later the same rows have their numbers, with 2000 shortened to 2k.
  t.run(1);
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "MELEE DAMAGE"), "2k%");
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "RANGED DAMAGE"), "0%");
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "HIT POINTS"), "350%");

  // Headers cyan and rows white at x 20, values right-aligned at 340, none outlined.
  const DrawCall* header = t.last_text_at(20, 105);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->name, "GENERAL STATS");
  EXPECT_EQ(header->colours[0], (Colour{0, 255, 255}));
  EXPECT_EQ(header->font, "small_font");
  const DrawCall* label = t.last_text_at(20, 115);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->name, "TIME PLAYED");
  EXPECT_EQ(label->colours[0], c_white);
  EXPECT_EQ(t.last_text_at(340, 115)->halign, HAlign::right);
  int copies = 0;
  // An outlined text would be drawn several times over, so a single copy shows there is no
  // outline.
  for (const DrawCall* c : t.texts()) copies += c->name == "TIME PLAYED";
  EXPECT_EQ(copies, 1);

  // Reopened, the texts are empty again for one frame.
  ASSERT_TRUE(t.tap(*t.rt().first<record_back>()));
  t.rt().goto_screen("records");
  // Two frames from the change of screen, the same point as open_records and one more frame, so
  // the delay has started over.
  t.run(2);
  EXPECT_EQ(drawn_value(t, "ARTIFACT STATS", "MELEE DAMAGE"), "%");
}

// One hold: a press, pointer offsets from it frame by frame, then a release where it stands.
struct Hold {
  double press_y;
  std::vector<std::pair<double, double>> moves;
};

// Gives the press, each move and the release a frame of their own. On return the release frame has
// already run, so a page past its ends has taken its first step back. `offsets` may be null when
// the caller needs no positions.
void hold(TestGame& t, const Hold& h, std::vector<double>* offsets) {
  t.press(180, h.press_y);
  t.run(1);
  for (const auto& [dx, dy] : h.moves) {
    t.move(180 + dx, h.press_y + dy);
    t.run(1);
    if (offsets) offsets->push_back(page(t).y);
  }
  t.release(t.rt().input().x(), t.rt().input().y());
  t.run(1);
}

TEST(RecordsPage, ThePageFollowsADragAndSpringsBackPastItsEnds) {
  struct Case {
    const char* name;
    std::vector<Hold> before;  // holds that place the page first
    Hold drag;
    std::vector<double> held;   // offsets in the held frames
    std::vector<double> after;  // offsets from the release frame on
  };
  // Within ten pixels of the press the page stays put; beyond that it follows by the full
  // distance, so 11 moves 11. After the release a third of the overshoot goes each frame: 90, 60,
  // 40 at the top, and at the bottom, whose bound is -800, -950, -900, -866.67. In the last case
  // -300 + 50 = -250; coming back into the square keeps -250, and the next 50 count from there,
  // giving -200.
  const std::vector<Case> cases{
      {"within ten pixels", {}, {300, {{0, 10}, {10, -10}, {-10, 0}}}, {0, 0, 0}, {0}},
      {"eleven below moves eleven at once", {}, {300, {{0, 11}, {0, 30}}}, {11, 30}, {20, 20 - 20.0 / 3}},
      {"held and released within the bounds", {}, {400, {{0, -300}}}, {-300}, {-300, -300}},
      {"released at -950", {}, {600, {{0, -950}, {0, -950}}}, {-950, -950}, {-900, -2600.0 / 3, -844.4444444444445}},
      {"released at +90", {}, {100, {{0, 90}}}, {90}, {60, 40, 80.0 / 3}},
      {"back in the square, then out again", {{400, {{0, -300}}}},
       {300, {{0, 50}, {0, 5}, {0, 50}}}, {-250, -250, -200}, {-200}},
  };
  for (const Case& c : cases) {
    TestGame t;
    open_records(t);
    for (const Hold& h : c.before) hold(t, h, nullptr);
    std::vector<double> held;
    // Written out instead of calling hold, which would run the release frame before its offset
    // could be checked.
    t.press(180, c.drag.press_y);
    t.run(1);
    for (const auto& [dx, dy] : c.drag.moves) {
      t.move(180 + dx, c.drag.press_y + dy);
      t.run(1);
      held.push_back(page(t).y);
    }
    // Stops on a miscount, since the loop below indexes both lists by the size of the first.
    ASSERT_EQ(held.size(), c.held.size()) << c.name;
    for (size_t i = 0; i < held.size(); ++i) EXPECT_NEAR(held[i], c.held[i], 1e-9) << c.name << " held " << i;
    t.release(t.rt().input().x(), t.rt().input().y());
    // No frame has run since the release, so the first offset checked is the release frame's.
    for (size_t i = 0; i < c.after.size(); ++i) {
      t.run(1);
      EXPECT_NEAR(page(t).y, c.after[i], 1e-9) << c.name << " after " << i;
    }
  }
}

TEST(RecordsPage, AReleaseOverTheExitLeavesEvenAfterADragAndTheButtonNeverMoves) {
  TestGame t;
  open_records(t);
  const record_back& back = *t.rt().first<record_back>();
  EXPECT_EQ(back.x, 300);
  EXPECT_EQ(back.y, 606);
  // Starts the press away from the button, in the button's column, so the exit depends on where
  // the pointer is let go.
  t.press(back.x, 100);
  t.run(1);
  t.move(back.x, back.y);
  t.run(1);
  // A held page isn't stopped at its end: it stands at 606 - 100 = 506, and the EXIT text below
  // must not have moved with it.
  EXPECT_NEAR(page(t).y, back.y - 100, 1e-9);
  const DrawCall* exit = t.last_text("EXIT");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->x, 300);
  EXPECT_EQ(exit->y, 594);
  EXPECT_EQ(exit->colours[0], c_white);
  EXPECT_NE(t.find_text("HALL"), nullptr);
  EXPECT_EQ(back.depth, -2);

  // A wave half done, so that the values checked after the exit show the battle starting its wave
  // afresh.
  t.gs().enemies_spawned_per_wave = 2;
  t.gs().enemies_killed_per_wave = 1;
  t.key_back();
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "records");  // no Back key here
  // The pointer was dragged 506 pixels, yet letting go over the button still counts as a tap on
  // it.
  t.release(back.x, back.y);
  t.run(1);
  EXPECT_EQ(t.rt().screen(), "main");
  EXPECT_EQ(t.gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(t.gs().max_enemies_per_wave, 1);
  EXPECT_EQ(t.gs().enemies_killed_per_wave, 0);
  EXPECT_TRUE(t.rt().particles().system_exists(static_cast<int>(t.gs().battle_particle_system)));
  t.rt().goto_screen("records");
  t.run(1);
  // The page was left at 506, so 0 must come from the new visit.
  EXPECT_EQ(page(t).y, 0);  // every visit opens at the top
}

}  // namespace
}  // namespace fv
