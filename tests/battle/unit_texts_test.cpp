/*
 * Checks that the display texts of heroes, enemies and damage are rebuilt from the numbers behind
 * them. Each screen function reads the numbers and writes the texts in place, so the tests call it
 * repeatedly on the same object to see what survives. A number without a text, such as infinity or
 * NaN, leaves the earlier text standing.
 */
#include "battle/unit_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fv {
namespace {

TEST(UnitTexts, HeroTwinsFollowTheirNumbers) {
  const struct { double value; const char* text; } cases[] = {
      {999, "999"}, {1000, "1k"}, {1500, "1.5k"}, {1e6, "1m"}, {1e15, "1aa"}, {0, "0"},
      {std::numeric_limits<double>::max(), "179.76dt"},
  };
  for (const auto& c : cases) {
    UnitStats u;
    u.hp_cur = u.hp_max = u.dmg_min = u.dmg_max = c.value;
    UnitTexts t;
    ukko_screen(u, t);
    EXPECT_EQ(t.draw_hp_cur, c.text);
    EXPECT_EQ(t.draw_hp_max, c.text);
    EXPECT_EQ(t.draw_dmg_min, c.text);
    EXPECT_EQ(t.draw_dmg_max, c.text);
  }
}

TEST(UnitTexts, TextsKeepTheirOldValueWithoutATier) {
  UnitStats u;
  u.hp_cur = 1500, u.hp_max = 2000, u.dmg_min = 7, u.dmg_max = 12;
  UnitTexts t;
  ukko_screen(u, t);
  u.hp_cur = INFINITY, u.hp_max = NAN, u.dmg_min = 8;
  ukko_screen(u, t);
  EXPECT_EQ(t.draw_hp_cur, "1.5k");
  EXPECT_EQ(t.draw_hp_max, "2k");
  EXPECT_EQ(t.draw_dmg_min, "8");

  UnitTexts e;
  // The health values are still infinity and NaN from above, and these fresh texts have no older
  // value to keep.
  enemy_screen(u, e);  // nothing to show yet: the twins stay empty
  EXPECT_EQ(e.draw_hp_cur, "");
  EXPECT_EQ(e.draw_dmg_min, "");
  u.hp_cur = 144;
  u.hp_max = 144;
  enemy_screen(u, e);
  EXPECT_EQ(e.draw_hp_cur, "144");
  EXPECT_EQ(e.draw_hp_max, "144");
  EXPECT_EQ(e.draw_dmg_min, "");  // an enemy has no damage texts
}

TEST(UnitTexts, DamageNumber) {
  GameState gs;
  gs.dmgtext = 0;
  dmg_screen(gs);
  EXPECT_EQ(gs.draw_dmgtext, "0");
  gs.dmgtext = 12345;
  dmg_screen(gs);
  // 12345 / 1000 = 12.345, which is cut to two decimals.
  EXPECT_EQ(gs.draw_dmgtext, "12.34k");
  // A floating number clears the text before it formats: no tier leaves it empty.
  gs.draw_dmgtext.clear();
  gs.dmgtext = INFINITY;
  dmg_screen(gs);
  EXPECT_EQ(gs.draw_dmgtext, "");
}

}  // namespace
}  // namespace fv
