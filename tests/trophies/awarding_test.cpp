// The awarding pass over the trophy table: what each fixture claims and pays in one pass, that
// every tier pays once, and what the resets do to the claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/random.h"
#include "support/test_game.h"
#include "state/resets.h"
#include "trophies/achievements.h"
#include "trophies/trophy_table.h"

namespace fv {
namespace {

using Claims = std::vector<std::pair<int, int>>;

// The seed is fixed, so the reset starts from the same random sequence each time and a failing
// case can be repeated.
GameState new_game() {
  GameState g;
  Random random(3);
  reset(g, random);
  return g;
}

// Walks rows and tiers upwards from 1, so the list comes out sorted and can be compared with an
// expected list as it stands. Only a flag of exactly 1 counts as a claim.
Claims claimed(const GameState& g) {
  Claims out;
  for (int r = 1; r <= kTrophyRows; ++r)
    for (int t = 1; t <= trophy_tiers(r); ++t)
      if (g.trophy_claimed_[r][t] == 1) out.emplace_back(r, t);
  return out;
}

// Keeps the order of `after`, and so row and tier order. A claim that was dropped in between
// doesn't show here; this finds additions only.
Claims minus(const Claims& after, const Claims& before) {
  Claims out;
  for (const auto& c : after)
    if (std::find(before.begin(), before.end(), c) == before.end()) out.push_back(c);
  return out;
}

// The base for the fixtures below: if a fresh state already claimed something, their claims and
// payments would not come from what they set.
TEST(AwardingPass, ANewGameClaimsNothing) {
  GameState g = new_game();
  EXPECT_FALSE(award_pass(g).has_value());
  EXPECT_TRUE(claimed(g).empty());
}

// Each case sets a fixture on a fresh game, runs a single pass and checks four things: the new
// claims, the change in caps and vouchers, the levels of chosen rows, and the texts of the tier
// the pass returns, which is the last one it claimed.
TEST(AwardingPass, EachFixtureClaimsItsTiersPaysThemAndBannersTheLast) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> set;
    Claims claims;  // newly claimed in the pass, in row and tier order
    double caps = 0, vouchers = 0;  // paid in the pass
    // Row and the level it must stand at after the pass: an absolute value, unlike the payments
    // above, which are differences.
    std::vector<std::pair<int, double>> levels;
    const char* banner_name = "";
    const char* banner_reward = "";
  };
  // The caps add up over the tiers: 10 + 20 + 30 = 60 for tiers 1 to 3, and 10 + 20 + 30 + 40 + 50
  // = 150 for five. Payments count at once for rows still to come, so 150 caps from row 5 open row
  // 14 in the same pass, and 290 + 10 = 300 opens row 14's second tier.
  const std::vector<Case> cases{
      {"2500 golden crates pay tiers 1 to 3",
       [](GameState& g) { g.golden_crates_broke = 2500; },
       {{15, 1}, {15, 2}, {15, 3}}, 60, 0, {{15, 3}}, "GOLD WEALTH TROPHY", "30 BOTTLE CAPS"},
      {"290 caps: tier 1's ten reach tier 2 in the same pass",
       [](GameState& g) { g.caps = 290; },
       {{14, 1}, {14, 2}}, 30, 0, {{14, 2}}, "SILVER BOTTLE OPENER'S TROPHY", "20 BOTTLE CAPS"},
      {"drone sets from 0 to 3 pay tiers 1 to 3",
       [](GameState& g) { g.drone_full_sets_1 = 2, g.drone_full_sets_4 = 1; },
       {{4, 1}, {4, 2}, {4, 3}}, 60, 0, {{4, 3}}, "GOLD MECHANIC'S TROPHY", "30 BOTTLE CAPS"},
      {"seven sets reach tier 5",
       [](GameState& g) {
         g.drone_full_sets_2 = 7;
         // Marks the lower tiers as paid already, so that the pass owes tier 5 alone: 50 caps, not
         // 150.
         for (int t = 1; t <= 4; ++t) g.trophy_claimed_[4][t] = 1;
         g.trophy_lvl_[4] = 4;
       },
       {{4, 5}}, 50, 0, {{4, 5}}, "RED MECHANIC'S TROPHY", "50 BOTTLE CAPS"},
      {"factory prestige 10 is the top tier; its 150 caps pass row 14's first",
       [](GameState& g) { g.shelter_prestige_level = 10; },
       {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {14, 1}}, 160, 0, {{5, 5}, {14, 1}},
       "BRONZE BOTTLE OPENER'S TROPHY", "10 BOTTLE CAPS"},
      {"one second short of six hours", [](GameState& g) { g.playtime = 21599; }, {}, 0, 0, {{6, 0}}},
      {"six hours of play", [](GameState& g) { g.playtime = 21600; }, {{6, 1}}, 10, 0, {{6, 1}},
       "BRONZE TIME TROPHY", "10 BOTTLE CAPS"},
      {"pet 20 at 39 earns no medal (the pet total does its trophy)",
       [](GameState& g) { g.pet_level_[20] = 39; }, {{9, 1}, {9, 2}}, 30, 0, {{20, 0}},
       "SILVER COMPANION TROPHY", "20 BOTTLE CAPS"},
      {"pet 20 at 40", [](GameState& g) { g.pet_level_[20] = 40; }, {{9, 1}, {9, 2}, {20, 1}}, 30, 10,
       {{20, 1}}, "EGG BREAKER'S MEDAL", "10 PET VOUCHERS"},
      {"ten mythic artifacts",
       [](GameState& g) {
         // Ten artifacts of rarity 6 claim rows 21 and 27 to 30 together, but leave row 34 at
         // level 0, which the case in EveryRowReadsItsOwnCounter reaches with fifteen.
         for (int k = 1; k <= 10; ++k) g.arti_rarity_[k] = 6;
       },
       {{21, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}}, 25, 0, {{21, 1}, {30, 1}, {34, 0}},
       "RUBY MEDAL", "+1 EXTRA COIN FROM ENEMIES"},
      {"a medal's caps wait for the next pass to count for row 14",
       [](GameState& g) { g.caps = 90, g.times_prestiged = 1; }, {{22, 1}}, 10, 0, {{14, 0}},
       "BLACK MEDAL", "10 BOTTLE CAPS"},
      {"row 4 with tier 3 claimed pays the open tiers and keeps its level",
       [](GameState& g) {
         g.drone_full_sets_3 = 3;
         // A gap that claims made in order would not leave: tier 3 is flagged, tiers 1 and 2 are
         // not. The pass pays 10 + 20 = 30 for the two, and the level must stay 3 instead of
         // dropping to the last tier paid.
         g.trophy_claimed_[4][3] = 1;
         g.trophy_lvl_[4] = 3;
       },
       {{4, 1}, {4, 2}}, 30, 0, {{4, 3}}, "SILVER MECHANIC'S TROPHY", "20 BOTTLE CAPS"},
  };
  for (const Case& c : cases) {
    GameState g = new_game();
    c.set(g);
    // Taken after the fixture is set, so flags, caps and vouchers that the fixture itself put in
    // are not counted as the pass's work.
    const Claims before = claimed(g);
    const double caps = g.caps, vouchers = g.pet_vouchers;
    const auto last = award_pass(g);
    EXPECT_EQ(minus(claimed(g), before), c.claims) << c.name;
    EXPECT_EQ(g.caps - caps, c.caps) << c.name;
    EXPECT_EQ(g.pet_vouchers - vouchers, c.vouchers) << c.name;
    for (const auto& [row, level] : c.levels) EXPECT_EQ(g.trophy_lvl_[row], level) << c.name << " row " << row;
    // An assertion, not an expectation: the banner checks below read `last`, and a case without
    // claims has none to read.
    ASSERT_EQ(last.has_value(), !c.claims.empty()) << c.name;
    if (!last) continue;
    // Rows index the table directly, but tiers are numbered from 1 and stored from 0, so tier 5 is
    // tiers[4].
    const TrophyTier& tier = trophy_table()[last->row].tiers[last->tier - 1];
    EXPECT_EQ(tier.banner_name, c.banner_name) << c.name;
    EXPECT_EQ(tier.banner_reward, c.banner_reward) << c.name;
  }
}

// Row 14 comes before row 22 in the pass. The first pass sees 90 caps at row 14 and only then pays
// row 22's 10; the second sees 100, claims row 14 and pays 10 more, which makes 110.
TEST(AwardingPass, MedalCapsCountForRow14FromTheNextPass) {
  GameState g = new_game();
  g.caps = 90;
  g.times_prestiged = 1;
  award_pass(g);
  ASSERT_EQ(g.caps, 100);
  const auto next = award_pass(g);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->row, 14);
  EXPECT_EQ(g.caps, 110);
}

// Follows one state through a repeated pass, a counter that falls, a prestige and a full reset.
// Only the last may open the tiers again.
TEST(AwardingPass, ATierPaysOnceAndKeepsWhatItGaveUntilTheFullReset) {
  GameState g = new_game();
  // 600 crates reach tiers 1 and 2 of row 15, for 10 + 20 = 30 caps; the fish on the next line
  // earns row 18 and its 10 baits.
  g.golden_crates_broke = 600;
  g.fish_owned_[26] = 1;
  award_pass(g);
  ASSERT_EQ(g.caps, 30);
  ASSERT_EQ(g.fish_baits, 10);
  const GameState paid = g;

  EXPECT_FALSE(award_pass(g).has_value());  // still true: nothing more
  // Compares the whole state, so a pass with nothing to claim may not change any field that the
  // comparison covers, not just the caps.
  EXPECT_EQ(g, paid);

  g.golden_crates_broke = 3;  // a value falling back takes nothing back
  EXPECT_FALSE(award_pass(g).has_value());
  EXPECT_EQ(g.trophy_lvl_[15], 2);
  EXPECT_EQ(g.trophy_claimed_[15][2], 1);

  defeat(g);  // a prestige keeps levels and flags
  EXPECT_EQ(g.trophy_lvl_[15], 2);
  EXPECT_EQ(g.trophy_claimed_[15][1], 1);
  EXPECT_EQ(g.trophy_lvl_[18], 1);
  EXPECT_EQ(claimed(g), claimed(paid));

  Random random(9);
  reset(g, random);
  EXPECT_TRUE(claimed(g).empty());
  for (int r = 1; r <= kTrophyRows; ++r) EXPECT_EQ(g.trophy_lvl_[r], 0) << r;
  g.golden_crates_broke = 600;
  award_pass(g);
  // 30 and not 60: the reset cleared the caps paid before as well as the claims.
  EXPECT_EQ(g.caps, 30);  // paid again
  EXPECT_EQ(g.trophy_lvl_[15], 2);
}

// Covers the rows that the fixtures above don't claim, so that a row wired to a neighbour's
// counter is found. Row 18 is checked further down and in the test before this one. A row added to
// the table needs a case in one of these places.
TEST(AwardingPass, EveryRowReadsItsOwnCounter) {
  // The lowest tier of each row, reached by its counter alone on a new game.
  struct Case {
    int row;
    std::function<void(GameState&)> set;
  };
  const std::vector<Case> cases{
      {1, [](GameState& g) { g.smith_level_real = 40; }},
      {2, [](GameState& g) { g.race_level_[9] = 2; }},
      {3, [](GameState& g) { g.class_level_[12] = 10; }},
      {7, [](GameState& g) { g.fish_owned_[3] = 10; }},
      {8, [](GameState& g) { g.slots_played = 10; }},
      {10, [](GameState& g) { g.arti_owned = 4; }},
      {11, [](GameState& g) { g.times_prestiged = 10; }},
      {12, [](GameState& g) { g.drone_attacks = 10000; }},
      {13, [](GameState& g) { g.barrel_breaks = 100; }},
      {16, [](GameState& g) { g.drone_rarity_[4] = 6; }},
      {17, [](GameState& g) { g.fish_owned_.fill(1); }},
      {19, [](GameState& g) { g.jackpot_won = 1; }},
      {23, [](GameState& g) { g.monsters_killed = 50000; }},
      {24, [](GameState& g) { g.phys_attacks_made = 100000; }},
      {25, [](GameState& g) { g.magic_attacks_made = 100000; }},
      {26, [](GameState& g) { g.path_attacks_made = 100000; }},
      {31, [](GameState& g) { g.VIP_tier = 6; }},
      {32, [](GameState& g) { g.class_level_.fill(1); }},
      {33, [](GameState& g) { g.race_level_.fill(1); }},
      {34, [](GameState& g) {
         // Fifteen artifacts at rarity 5 reach row 34; row 35 below takes eighteen at rarity 6.
         for (int k = 1; k <= 15; ++k) g.arti_rarity_[k] = 5;
       }},
      {35, [](GameState& g) {
         for (int k = 1; k <= 18; ++k) g.arti_rarity_[k] = 6;
       }},
  };
  for (const Case& c : cases) {
    GameState g = new_game();
    c.set(g);
    award_pass(g);
    // Looks at the case's own row only, since a fixture may rightly claim others too: fifteen
    // artifacts also touch other artifact rows' counts.
    EXPECT_EQ(g.trophy_claimed_[c.row][1], 1) << c.row;
  }
  // Just short of the mark.
  GameState g = new_game();
  g.drone_rarity_[0] = 6;  // a part still waiting for KEEP NEW or KEEP OLD
  // Nine, where the ten artifacts of the fixture table claim row 27.
  for (int k = 1; k <= 9; ++k) g.arti_rarity_[k] = 3;
  // One below the 50000 that claims row 23 above; the VIP tier on the next line is likewise 5
  // where row 31 takes 6.
  g.monsters_killed = 49999;
  g.VIP_tier = 5;
  g.fish_owned_.fill(1);
  // One kind of fish missing is enough to keep row 17 shut, while row 18 still opens.
  g.fish_owned_[30] = 0;
  award_pass(g);
  for (int row : {16, 17, 23, 27, 31}) EXPECT_EQ(g.trophy_claimed_[row][1], 0) << row;
  EXPECT_EQ(g.trophy_claimed_[18][1], 1);  // the rare group was caught from
  EXPECT_EQ(g.fish_baits, 10);
  // Zero before the jackpot, so the 50 tokens below can come only from row 19.
  EXPECT_EQ(g.casino_tokens, 0);
  g.jackpot_won = 1;
  award_pass(g);
  EXPECT_EQ(g.casino_tokens, 50);
}

TEST(AwardingPass, ADamagedSaveLoadsLevelsInRangeAndClaimsAsZeroOrOne) {
  testing::TempDir dir;
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before the game starts and loads it.
  std::ofstream(dir.file("saves1.ini"))
      << "[trophy]\nlvl3=\"9\"\nlvl20=\"-2\"\nlvl21=\"1\"\nclaimed11=\"7\"\nclaimed12=\"1\"\n"
      << "claimed_20=\"0.5\"\nclaimed_21=\"1\"\n[trophybfr]\n4=\"nan\"\n";
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame t(o);
  ASSERT_TRUE(t.run_until_screen("intro"));
  const GameState& g = t.gs();
  // Levels are pulled into range: 9 becomes 5 and -2 becomes 0, while a 1 stays.
  EXPECT_EQ(g.trophy_lvl_[3], 5);
  EXPECT_EQ(g.trophy_lvl_[20], 0);
  EXPECT_EQ(g.trophy_lvl_[21], 1);
  // The key claimed11 is row 1, tier 1, and claimed_20 is row 20's single tier. Neither 7 nor 0.5
  // passes for a claim; the two flags saved as 1 do.
  EXPECT_EQ(g.trophy_claimed_[1][1], 0);
  EXPECT_EQ(g.trophy_claimed_[1][2], 1);
  EXPECT_EQ(g.trophy_claimed_[20][1], 0);
  EXPECT_EQ(g.trophy_claimed_[21][1], 1);
  // A saved nan must load as 0, because a nan would fail every later comparison.
  EXPECT_EQ(g.trophylvlbefore_[4], 0);
}

// The texts are indexed by row, then by the level held, then by line. Level 0 is nothing earned, a
// level in between names the next tier's demand and reward, and the top level turns to the past
// tense and offers nothing more.
TEST(TrophyTexts, TheRoomsLinesFollowTheirRule) {
  const TrophyTexts& x = trophy_texts();
  using L = std::array<std::string, 3>;
  EXPECT_EQ(x.desc[12][2], (L{"SILVER TROPHY EARNED, GOLD TROPHY", "REQUIRES 100K DRONE ATTACKS AND REWARDS",
                              "30 BOTTLE CAPS"}));
  EXPECT_EQ(x.desc[12][5], (L{"RED TROPHY EARNED", "REQUIRED 1MIL DRONE ATTACKS", "CONGRATULATIONS!"}));
  // The two spaces after REQUIRES belong to the expected text at level 4; level 3, checked below,
  // has one.
  EXPECT_EQ(x.desc[3][4][1], "REQUIRES  CLASS LVL 200 AND REWARDS");
  EXPECT_EQ(x.desc[3][5][1], "REQUIRED CLASS LVL 200");
  EXPECT_EQ(x.desc[3][3][1], "REQUIRES CLASS LVL 100 AND REWARDS");
  EXPECT_EQ(x.desc[1][0], (L{"TROPHY NOT EARNED, BRONZE TROPHY", "REQUIRES BLACKSMITH LVL 40 AND REWARDS",
                             "10 BOTTLE CAPS"}));
  EXPECT_EQ(x.desc[5][4][1], "REQUIRES FACTORY PRESTIGE LVL 10 AND REWARDS");
  EXPECT_EQ(x.desc[19][1], (L{"MEDAL EARNED BY WINNING A JACKPOT", "REWARD 50 SLOT MACHINE TOKENS", ""}));
  EXPECT_EQ(x.desc[16][0], (L{"MEDAL NOT EARNED", "REWARDS +100 MAX FOGRIM", ""}));
  EXPECT_EQ(x.desc[33][0][2], "CAP-BARRELS");
  EXPECT_EQ(x.name[0], "");
  EXPECT_EQ(x.name[15], "WEALTH TROPHY");
  EXPECT_EQ(x.name[35], "MEDAL OF THE RULER");
  // Two tables are kept for the same rows, one for the room and one for the banner; this holds
  // their names and tier counts together. Row 0 is a blank, so the loop starts at 1.
  for (int r = 1; r <= kTrophyRows; ++r) {
    EXPECT_EQ(x.name[r], trophy_table()[r].name) << r;  // the banner names the same rows
    EXPECT_EQ(trophy_table()[r].tiers.size(), static_cast<size_t>(trophy_tiers(r))) << r;
  }
  EXPECT_EQ(trophy_table()[7].tiers[3].banner_name, "ADAMANTINE WATER TROPHY");
  // The room's word is GOLDEN where the banner names say GOLD, so the two can't share one list of
  // words.
  EXPECT_STREQ(room_tier_word(3), "GOLDEN");
}

}  // namespace
}  // namespace fv
