// The party screen's stat sheet: the browsed pair's ratings with their pops, the facts, levels
// and notes, the slot strip, the padlocks, and what it keeps for the rest of the game.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/front_helpers.h"
#include "frontend/party_sheet.h"
#include "frontend/rm_create_char.h"

namespace fv {
namespace {

using testing::fill_of;
using testing::reach_party;
using testing::TestGame;

constexpr Colour kGreen{0, 255, 0};

class Sheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(reach_party(t));
    t.run(1);
  }
  // Slot I browses the pair; the release that follows refreshes the sheet as a browse does.
  void browse(double race, double cls) {
    t.gs().race_selected_[1] = race;
    t.gs().class_selected_[1] = cls;
    t.tap(180, 330);
  }
  // The fill (the last of the five copies) of the text drawn at a point.
  const DrawCall* text_at(double x, double y) {
    // A later match replaces an earlier one, so the draw that ends up on top is returned. Null
    // means that no text was drawn at that point in the current frame.
    const DrawCall* found = nullptr;
    for (const DrawCall* c : t.texts())
      if (std::abs(c->x - x) < 1e-9 && std::abs(c->y - y) < 1e-9) found = c;
    return found;
  }
  // Ratings are found by place, 22 right of and 12 below their icon, because several can show the
  // same number: a search for "5" could not tell them apart.
  const DrawCall* value_of(const char* icon) {
    const Entity* e = t.rt().named(icon);
    return e ? text_at(e->x + 22, e->y + 12) : nullptr;
  }
  // Keeps drawing order, which the bar and strip tests rely on. The pointers lead into the frame
  // record, so use them before running another frame.
  std::vector<const DrawCall*> sprites(const std::string& name) {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : t.frame_record().calls)
      if (c.kind == DrawCall::Kind::sprite && c.name == name) out.push_back(&c);
    return out;
  }
  TestGame t;
};

struct Row {
  const char* icon;
  const char* value;
  bool boosted;
};


TEST_F(Sheet, ShowsTheBrowsedPairsRatingsAndFacts) {
  struct Case {
    double race, cls;
    std::vector<Row> rows;
    const char *title, *rarity, *type, *targets, *range, *major, *minor;
    Colour rarity_fill, rarity_outline;
  };
  // Green marks a rating the class raises, not a high one: for race 15 with class 2, CON 46 is
  // green while PER 46 stays white. A null title skips the title check for that case.
  const Case cases[] = {
      {1, 1,
       {{"stats_str", "5", false}, {"stats_per", "7", true}, {"stats_dex", "6", true}, {"stats_int", "5", false},
        {"stats_mag", "5", false}, {"stats_con", "5", false}, {"stats_ath", "5", false}, {"stats_lck", "5", false}},
       "HUMAN PISTOLIER", "COMMON", "PHYSICAL", "SINGLE", "RANGED", "PERCEPTION", "DEXTERITY", c_white, c_black},
      {15, 2,
       {{"stats_str", "61", true}, {"stats_per", "46", false}, {"stats_dex", "5", false}, {"stats_int", "38", false},
        {"stats_mag", "38", false}, {"stats_con", "46", true}, {"stats_ath", "5", false}, {"stats_lck", "5", false}},
       nullptr, "MYTHIC", "PHYSICAL", "AOE", "MELEE", "STRENGTH", "CONSTITUTION", Colour{255, 0, 0}, c_white},
  };
  for (const Case& c : cases) {
    browse(c.race, c.cls);
    for (const Row& r : c.rows) {
      const DrawCall* v = value_of(r.icon);
      ASSERT_NE(v, nullptr) << r.icon;
      EXPECT_EQ(v->name, r.value) << c.race << " " << r.icon;
      EXPECT_EQ(v->colours[0], r.boosted ? kGreen : c_white) << c.race << " " << r.icon;
      EXPECT_EQ(v->font, "title_font");
    }
    if (c.title) { EXPECT_TRUE(t.drew_text(c.title)); }
    const DrawCall* rarity = fill_of(t, c.rarity);
    ASSERT_NE(rarity, nullptr) << c.rarity;
    EXPECT_EQ(rarity->colours[0], c.rarity_fill);
    EXPECT_EQ(t.find_text(c.rarity)->colours[0], c.rarity_outline);  // the first outline copy
    for (const char* word : {c.type, c.targets, c.range, c.major, c.minor}) EXPECT_TRUE(t.drew_text(word)) << word;
  }
  // The frame on record is still that of the last case, race 15 with class 2. The major and minor
  // perk slots take their sprites from the class's two ratings and the first slot from the race.
  EXPECT_TRUE(t.drew_text("MAJOR STR"));
  EXPECT_TRUE(t.drew_text("MINOR CON"));
  EXPECT_TRUE(t.drew_text("LARGE BOOST TO"));
  EXPECT_EQ(t.rt().named("perk_slot_2")->sprite, "stats_str_p");
  EXPECT_EQ(t.rt().named("perk_slot_3")->sprite, "stats_con_p");
  EXPECT_EQ(t.rt().named("perk_slot_1")->sprite, "party_perk_15");
}

TEST_F(Sheet, DerivedLinesFollowTheBrowsedPair) {
  browse(1, 1);
  // PISTOLIER: PER 7 and DEX 6 on a HUMAN.
  for (const char* line : {"PHYS RANGED DMG X 1.4", "PHYS MELEE DMG X 1", "DODGE 5.5%", "PARRY 5.5%",
                           "CRIT CHANCE 5%", "CRIT DAMAGE X 2", "HIT POINTS X 1", "MAX FOGRIM +0",
                           "FOGRIM SHARD BONUS 0%", "ATK SPEED 0.95 SEC"})
    EXPECT_TRUE(t.drew_text(line)) << line;
  // The class stays at 1, so the shard bonus rising from 0% to 5% comes from the race alone.
  browse(16, 1);
  EXPECT_TRUE(t.drew_text("FOGRIM SHARD BONUS 5%"));
}

TEST_F(Sheet, AValueTheClassRaisesPopsOnceAndNotAgainBetweenTwoBoostingClasses) {
  t.gs().class_level_[2] = t.gs().class_level_[5] = 1;
  browse(1, 2);  // BRUTE: STR and CON
  // A pop takes four frames to die down, so six frames put the first class's pops behind before
  // the second pair is browsed.
  t.run(6);
  browse(1, 5);  // SAMURAI: STR and LCK; the browse frame draws LCK at 2
  std::vector<double> str, lck;
  str.push_back(value_of("stats_str")->xscale);
  lck.push_back(value_of("stats_lck")->xscale);
  for (int i = 0; i < 4; ++i) {
    t.run(1);
    str.push_back(value_of("stats_str")->xscale);
    lck.push_back(value_of("stats_lck")->xscale);
  }
  // Both classes raise STR, so it never leaves size 1, while LCK is newly raised and shrinks from
  // 2 by 0.25 a frame. Quarters are exact in a double, so the lists can be compared without a
  // tolerance. CON loses its raise and turns white without a pop.
  EXPECT_EQ(str, (std::vector<double>{1, 1, 1, 1, 1}));
  EXPECT_EQ(lck, (std::vector<double>{2, 1.75, 1.5, 1.25, 1}));
  EXPECT_EQ(value_of("stats_con")->colours[0], c_white);
  EXPECT_EQ(value_of("stats_con")->xscale, 1);
}

TEST_F(Sheet, LevelsXpTextsAndMultiplierNotes) {
  struct Case {
    double race, race_level, cls, class_level, class_xp;
    const char *race_lvl_text, *class_lvl_text, *class_xp_text;
    bool class_note, race_note;
  };
  // In the third case race level 3 and class level 4 both come to X4, so the two kinds of level do
  // not share one scale. Levels 0 and 1 show no note.
  const Case cases[] = {
      {1, 1, 4, 0, 0, "1", "0", "0/0", false, false},    // locked class
      {9, 0, 1, 1, 0, "0", "1", "0/0", false, false},    // locked race
      {1, 3, 2, 4, 1500, "3", "4", "1.5k/0", true, true},  // factor 4 each
  };
  for (const Case& c : cases) {
    t.gs().race_level_[static_cast<int>(c.race)] = c.race_level;
    t.gs().class_level_[static_cast<int>(c.cls)] = c.class_level;
    t.gs().class_xp_cur_[static_cast<int>(c.cls)] = c.class_xp;
    browse(c.race, c.cls);
    const Entity* ra = t.rt().named("stars_race_lvl");
    const Entity* ca = t.rt().named("stars_class_lvl");
    EXPECT_EQ(text_at(ra->x - 1, ra->y - 15)->name, c.race_lvl_text);
    EXPECT_EQ(text_at(ca->x - 1, ca->y - 15)->name, c.class_lvl_text);
    EXPECT_EQ(text_at(ca->x - 68, ca->y - 1)->name, c.class_xp_text);
    EXPECT_EQ(t.drew_text("BASE DMG AND HP ARE MULTIPLIED BY X4 DUE TO CLASS LVL"), c.class_note);
    EXPECT_EQ(t.drew_text("BASE DMG AND HP ARE MULTIPLIED BY X4 DUE TO RACE LVL"), c.race_note);
    // Only the class's level decides this flag: in the second case the race is locked but the
    // class is open, and it stays 0.
    EXPECT_EQ(t.rt().first<rm_create_char>()->buyclass, c.class_level > 0 ? 0 : 1);
    // No need to meet: the bar stays empty rather than dividing by zero.
    for (const DrawCall* bar : sprites("XP_bar_class")) EXPECT_EQ(bar->xscale, 0);
  }
  EXPECT_EQ(t.gs().draw_class_xp_cur_[2], "1.5k");
}

TEST_F(Sheet, XpBarFillsByTheShareOfTheNeed) {
  t.gs().race_xp_cur_[1] = 5;
  t.gs().race_xp_needed_[1] = 20;
  t.gs().class_xp_cur_[1] = 3000;
  t.gs().class_xp_needed_[1] = 2000;  // not clamped
  t.run(1);
  const auto bars = sprites("XP_bar_class");
  ASSERT_EQ(bars.size(), 2u);
  // The scale is twice the share: 5 / 20 = 0.25 gives 0.5, and 3000 / 2000 = 1.5 gives 3. Both
  // bars use the same sprite, so only drawing order tells them apart, race first and class second.
  EXPECT_EQ(bars[0]->xscale, 0.5);
  EXPECT_EQ(bars[1]->xscale, 3);
  EXPECT_TRUE(t.drew_text("5/20"));
  EXPECT_TRUE(t.drew_text("3k/2k"));
}

TEST_F(Sheet, SlotStripCoversTheOthersAndPulsesTheSelectedNumeral) {
  ASSERT_TRUE(t.tap(*t.rt().first<slot_2>()));
  std::vector<double> sizes;
  // Twelve frames are enough for the selected numeral to swing both below 1 and above 1.3. The
  // other three are checked in every one of them, so a pulse that spread to a neighbour for a
  // single frame would be caught.
  for (int i = 0; i < 12; ++i) {
    t.run(1);
    sizes.push_back(fill_of(t, "II")->xscale);
    for (const char* other : {"I", "III", "IV"}) EXPECT_EQ(fill_of(t, other)->xscale, 1) << other;
  }
  EXPECT_LT(*std::min_element(sizes.begin(), sizes.end()), 1);
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), 1.3);
  std::vector<double> covered;
  for (const DrawCall* c : sprites("peita")) covered.push_back(c->x);
  EXPECT_EQ(covered, (std::vector<double>{t.rt().named("slot_1")->x, t.rt().named("slot_3")->x,
                                          t.rt().named("slot_4")->x}));
  EXPECT_TRUE(t.drew_text("SLOTS"));
}

TEST_F(Sheet, PadlocksSitOnLockedIconsBetweenTheRaceArrows) {
  auto locks_on_row = [&](double y) {
    std::vector<double> xs;
    for (const DrawCall* c : sprites("lock"))
      if (c->y == y) xs.push_back(c->x);
    return xs;
  };
  EXPECT_TRUE(locks_on_row(472).empty());  // races 1 to 4 open; race 5 stands beyond the arrow
  EXPECT_TRUE(locks_on_row(522).empty());
  browse(5, 3);
  // With race 5 at the centre, 6 and 7 follow at 48 apart and race 8 would stand at 324, past the
  // arrow. Races 3 and 4 on the left are open and get no lock. In the class row, class 3 at the
  // centre is open, so its locks start at 228.
  EXPECT_EQ(locks_on_row(472), (std::vector<double>{180, 228, 276}));  // races 5, 6, 7
  EXPECT_EQ(locks_on_row(522), (std::vector<double>{228, 276}));       // classes 4, 5
}

TEST_F(Sheet, PerkRacesFollowTheCommittedPartyWhileAnotherRaceIsBrowsed) {
  browse(9, 1);  // locked race: not taken
  EXPECT_EQ(t.gs().race_selected, 9);
  EXPECT_EQ(t.gs().party_perk_[1], 1);
  EXPECT_EQ(t.gs().party_perk_[2], 2);
  EXPECT_EQ(t.gs().party_perk_[3], 3);
  EXPECT_EQ(t.gs().party_perk_name, t.gs().party_perk_name_[9]);
  EXPECT_TRUE(t.drew_text("RACIAL GROUP PERK: " + t.gs().party_perk_name_[9]));
}

}  // namespace
}  // namespace fv
