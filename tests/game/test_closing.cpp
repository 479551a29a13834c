// Closing the window keeps what was played: on the battle screen and on the side screens the
// whole record is saved as the Back key saves it; elsewhere, and while a prestige is under way,
// nothing is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/rm_main_menu.h"
#include "game/closing.h"
#include "state/save_file.h"
#include "support/test_game.h"

namespace fv {
namespace {

std::string saved(testing::TestGame& t) {
  std::string text;
  t.rt().files().read_into(t.save_file("saves1.ini"), text);
  return text;
}

TEST(Closing, ANewGameClosedFourSecondsIntoItsFirstBattleIsKept) {
  testing::TestGame t;
  ASSERT_TRUE(t.run_until_screen("intro"));
  t.rt().goto_screen("main_menu");
  t.run(30);  // the buttons have popped in
  t.tap(*t.rt().first<menu_play>());
  ASSERT_TRUE(t.run_until_screen("main"));
  t.run(4 * 30);
  const std::string path = t.save_file("saves1.ini");
  ASSERT_FALSE(std::filesystem::exists(path));  // the autosave has not copied yet
  EXPECT_TRUE(save_on_close(t.game()));
  EXPECT_EQ(saved(t), save_text(t.gs()));
}

struct Case {
  const char* screen;
  bool prestige;
  bool saves;
};

TEST(Closing, SavesOnTheScreensThatAutosaveUnlessAPrestigeIsUnderWay) {
  const Case cases[] = {
      {"main", false, true},         {"main", true, false},         {"help", false, true},
      {"dailyrewards", false, true}, {"runevendor", false, true},   {"buycaps", false, true},
      {"VIP", false, true},          {"racialchests", false, true}, {"merchant", false, true},
      {"trophy", false, true},       {"records", false, true},      {"fish", false, true},
      {"events", false, true},       {"casino", false, true},       {"pets", false, true},
      {"skills", false, true},       {"shelter", false, true},      {"skills_super", false, true},
      {"boot", false, false},        {"intro", false, false},       {"main_menu", false, false},
      {"create_char", false, false},
  };
  for (const Case& c : cases) {
    testing::TestGame t;
    ASSERT_TRUE(t.rt().has_screen(c.screen)) << c.screen;
    if (t.rt().screen() != c.screen) {
      ASSERT_TRUE(t.run_until_screen("intro"));
      t.rt().goto_screen(c.screen);
      t.run(2);  // well before the first autosave
      ASSERT_EQ(t.rt().screen(), c.screen);
    }
    t.gs().money = 4321;  // played since the last save
    t.gs().death = c.prestige ? 1 : 0;
    EXPECT_EQ(save_on_close(t.game()), c.saves) << c.screen;
    const std::string path = t.save_file("saves1.ini");
    EXPECT_EQ(std::filesystem::exists(path), c.saves) << c.screen << (c.prestige ? " under a prestige" : "");
    if (c.saves) { EXPECT_EQ(saved(t), save_text(t.gs())) << c.screen; }
  }
}

}  // namespace
}  // namespace fv
