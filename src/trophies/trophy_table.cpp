/*
 * Defines what each trophy and medal measures, asks for and pays, and derives two lookup tables
 * from those definitions: one with thresholds and rewards, one with the room's wording. The
 * definitions are packed from index 0, while the built tables are indexed by row number, so the
 * builders shift between the two. Both builders share the tier words and the cap text, which keeps
 * the award banner and the room in agreement on the caps a trophy pays. Each table is built on
 * first request and then handed out by reference.
 */
#include "trophies/trophy_table.h"

#include <algorithm>

#include "display/plain_text.h"

namespace fv {

namespace {

using G = GameState;

// Both ends are included and from must not exceed to. The callers start at 1, so slot 0 has no
// influence on the result.
template <std::size_t M>
double highest(const std::array<double, M>& a, int from, int to) {
  double v = a[from];
  for (int i = from + 1; i <= to; ++i) v = std::max(v, a[i]);
  return v;
}
// Serves as an "all of them" test: the lowest fish count from 1 to 30 reaches 1 only when every
// one of those kinds has been caught, and a single 0 holds the result at 0.
template <std::size_t M>
double lowest(const std::array<double, M>& a, int from, int to) {
  double v = a[from];
  for (int i = from + 1; i <= to; ++i) v = std::min(v, a[i]);
  return v;
}
// With a threshold of 1 this becomes an "at least one of them" test, as the LUCKY MEDAL uses it on
// fish 25 to 30.
template <std::size_t M>
double sum(const std::array<double, M>& a, int from, int to) {
  double v = 0;
  for (int i = from; i <= to; ++i) v += a[i];
  return v;
}
// Artifact slots of at least this rarity.
template <int Rarity>
double artifacts_of(const G& g) {
  // Higher rarities count towards the lower ones too: a slot of rarity 5 adds to the counts for 3,
  // 4 and 5 but not 6. Rarity is a template argument so that each version is a plain function that
  // fits TrophyMeasure, which has no room for a second parameter.
  double n = 0;
  for (int k = 1; k <= 20; ++k) n += g.arti_rarity_[k] >= Rarity ? 1 : 0;
  return n;
}
double full_sets(const G& g) {
  const double s = g.drone_full_sets_1 + g.drone_full_sets_2 + g.drone_full_sets_3 +
                   g.drone_full_sets_4 + g.drone_full_sets_5;
  // Sets of 2, 1, 0, 4 and 0 add up to 7 and are reported as 5, which is also the highest
  // threshold of the row that uses this.
  return std::min(s, 5.0);
}

// Thresholds and phrases are matched by index only, with tier t at t - 1 in both, and thresholds
// rise from tier to tier. The phrases are fixed text, so a changed threshold needs its phrase
// changed as well. They also show the unit: 21600 stands beside "6H PLAYTIME", so playtime counts
// seconds.
struct TrophySpec {
  const char* name;
  TrophyMeasure measure;
  std::array<double, 5> thresholds;
  std::array<const char*, 5> phrases;  // what each tier requires, as the room words it
};

// Row 5's top tier asks for factory prestige 10, the factory's own limit.
const std::array<TrophySpec, kTrophyCount> kTrophies{{
    {"SMITH'S TROPHY", [](const G& g) { return g.smith_level_real; }, {40, 80, 120, 160, 200},
     {"BLACKSMITH LVL 40", "BLACKSMITH LVL 80", "BLACKSMITH LVL 120", "BLACKSMITH LVL 160",
      "BLACKSMITH LVL 200"}},
    {"VETERAN'S TROPHY", [](const G& g) { return highest(g.race_level_, 1, 16); }, {2, 3, 4, 5, 6},
     {"RACE LVL 2", "RACE LVL 3", "RACE LVL 4", "RACE LVL 5", "RACE LVL 6"}},
    {"POWER TROPHY", [](const G& g) { return highest(g.class_level_, 1, 12); }, {10, 30, 50, 100, 200},
     {"CLASS LVL 10", "CLASS LVL 30", "CLASS LVL 50", "CLASS LVL 100", "CLASS LVL 200"}},
    {"MECHANIC'S TROPHY", full_sets, {1, 2, 3, 4, 5},
     {"1 FULL DRONE SET", "2 FULL DRONE SETS", "3 FULL DRONE SETS", "4 FULL DRONE SETS",
      "5 FULL DRONE SETS"}},
    {"INDUSTRIAL TROPHY", [](const G& g) { return g.shelter_prestige_level; }, {1, 3, 6, 9, 10},
     {"FACTORY PRESTIGE LVL 1", "FACTORY PRESTIGE LVL 3", "FACTORY PRESTIGE LVL 6",
      "FACTORY PRESTIGE LVL 9", "FACTORY PRESTIGE LVL 10"}},
    {"TIME TROPHY", [](const G& g) { return g.playtime; }, {21600, 172800, 604800, 1814400, 4838400},
     {"6H PLAYTIME", "2D PLAYTIME", "7D PLAYTIME", "21D PLAYTIME", "2MO PLAYTIME"}},
    {"WATER TROPHY", [](const G& g) { return sum(g.fish_owned_, 1, 30); }, {10, 30, 50, 100, 200},
     {"10 CATCHED FISH", "30 CATCHED FISH", "50 CATCHED FISH", "100 CATCHED FISH",
      "200 CATCHED FISH"}},
    {"LUCKY TROPHY", [](const G& g) { return g.slots_played; }, {10, 30, 50, 100, 200},
     {"10 SLOT TOKENS SPENT", "30 SLOT TOKENS SPENT", "50 SLOT TOKENS SPENT",
      "100 SLOT TOKENS SPENT", "200 SLOT TOKENS SPENT"}},
    {"COMPANION TROPHY", [](const G& g) { return sum(g.pet_level_, 1, 20); }, {10, 30, 50, 100, 200},
     {"TOTAL PET LEVELS 10", "TOTAL PET LEVELS 30", "TOTAL PET LEVELS 50", "TOTAL PET LEVELS 100",
      "TOTAL PET LEVELS 200"}},
    {"ARTIFACT TROPHY", [](const G& g) { return g.arti_owned; }, {4, 8, 12, 16, 20},
     {"4 OWNED ARTIFACTS", "8 OWNED ARTIFACTS", "12 OWNED ARTIFACTS", "16 OWNED ARTIFACTS",
      "20 OWNED ARTIFACTS"}},
    {"HONOR TROPHY", [](const G& g) { return g.times_prestiged; }, {10, 30, 100, 200, 500},
     {"10 PRESTIGES", "30 PRESTIGES", "100 PRESTIGES", "200 PRESTIGES", "500 PRESTIGES"}},
    {"DRONE TROPHY", [](const G& g) { return g.drone_attacks; }, {10000, 50000, 100000, 250000, 1000000},
     {"10K DRONE ATTACKS", "50K DRONE ATTACKS", "100K DRONE ATTACKS", "250K DRONE ATTACKS",
      "1MIL DRONE ATTACKS"}},
    {"RANSACK TROPHY", [](const G& g) { return g.barrel_breaks; }, {100, 1000, 5000, 15000, 50000},
     {"100 BARRELS/CRATES BROKEN", "1000 BARRELS/CRATES BROKEN", "5000 BARRELS/CRATES BROKEN",
      "15K BARRELS/CRATES BROKEN", "50K BARRELS/CRATES BROKEN"}},
    {"BOTTLE OPENER'S TROPHY", [](const G& g) { return g.caps; }, {100, 300, 1000, 5000, 10000},
     {"100 BOTTLE CAPS", "300 BOTTLE CAPS", "1000 BOTTLE CAPS", "5K BOTTLE CAPS", "10K BOTTLE CAPS"}},
    {"WEALTH TROPHY", [](const G& g) { return g.golden_crates_broke; }, {50, 500, 2500, 7500, 25000},
     {"50 BROKEN GOLDEN CRATES", "500 BROKEN GOLDEN CRATES", "2.500 BROKEN GOLDEN CRATES",
      "7.500 BROKEN GOLDEN CRATES", "25K BROKEN GOLDEN CRATES"}},
}};

// A null reward goes with an amount of 0 and marks a medal that pays nothing into the state. The
// banner text and the room's lines are written out by hand rather than derived from amount, so all
// three have to be edited together.
struct MedalSpec {
  const char* name;
  TrophyMeasure measure;
  double threshold;
  double G::*reward;
  double amount;
  const char* banner_reward;
  // The room's lines: index 0 lines 2 and 3 (line 1 is "MEDAL NOT EARNED"), index 1 lines 1..3.
  std::array<const char*, 5> lines;
};

// An entry's position decides its row: the first is row 16, the last row 35. The state keeps
// levels by row number, so inserting or reordering entries would attach held levels to other
// medals. Conditions on artifacts overlap: 18 slots of rarity 6 satisfy the four medals that ask
// for 10, the WARCHIEF's 15 and the RULER's 18 at once.
const std::array<MedalSpec, kTrophyRows - kTrophyCount> kMedals{{
    {"ENGINEER'S MEDAL", [](const G& g) { return highest(g.drone_rarity_, 1, 4); }, 6, nullptr, 0,
     "+100 MAX FOGRIM",
     {"REWARDS +100 MAX FOGRIM", "", "MEDAL EARNED BY CRAFTING", "A MYTHIC DRONE PART, REWARD",
      "+100 MAX FOGRIM"}},
    {"MASTER FISHER'S MEDAL", [](const G& g) { return lowest(g.fish_owned_, 1, 30); }, 1,
     &G::fish_baits, 20, "20 FISHING BAITS",
     {"REWARDS 20 FISHING BAITS", "", "MEDAL EARNED BY CATCHING", "ALL POSSIBLE FISHES, REWARD",
      "20 FISHING BAITS"}},
    {"LUCKY MEDAL", [](const G& g) { return sum(g.fish_owned_, 25, 30); }, 1, &G::fish_baits, 10,
     "10 FISHING BAITS",
     {"REWARDS 10 FISHING BAITS", "", "MEDAL EARNED BY CATCHING AN ULTRA", "RARE FISH, REWARD",
      "10 FISHING BAITS"}},
    {"FORTUNATE MEDAL", [](const G& g) { return g.jackpot_won; }, 1, &G::casino_tokens, 50,
     "50 CASINO TOKENS",
     {"REWARDS 50 SLOT MACHINE TOKENS", "", "MEDAL EARNED BY WINNING A JACKPOT",
      "REWARD 50 SLOT MACHINE TOKENS", ""}},
    // The banner names the ten vouchers the medal pays.
    {"EGG BREAKER'S MEDAL", [](const G& g) { return g.pet_level_[20]; }, 40, &G::pet_vouchers, 10,
     "10 PET VOUCHERS",
     {"REWARDS 10 PET TOKENS", "", "MEDAL EARNED BY GETTING BONNIE", "TO LEVEL 40, REWARD",
      "10 PET TOKENS"}},
    {"RED MEDAL", [](const G& g) { return highest(g.arti_rarity_, 1, 20); }, 6, &G::caps, 25,
     "25 BOTTLE CAPS",
     {"REWARD 25 BOTTLE CAPS", "", "MEDAL EARNED BY CRAFTING A MYTHIC", "ARTIFACT, REWARD",
      "25 BOTTLE CAPS"}},
    {"BLACK MEDAL", [](const G& g) { return g.times_prestiged; }, 1, &G::caps, 10, "10 BOTTLE CAPS",
     {"REWARDS 10 BOTTLE CAPS", "", "MEDAL EARNED BY PRESTIGING", "FIRST TIME, REWARD",
      "10 BOTTLE CAPS"}},
    {"SWORD MASTER'S MEDAL", [](const G& g) { return g.monsters_killed; }, 50000, &G::caps, 50,
     "50 BOTTLE CAPS",
     {"REWARDS 50 BOTTLE CAPS", "", "MEDAL EARNED BY SLAYING", "50.000 MONSTERS, REWARD",
      "50 BOTTLE CAPS"}},
    {"WARRIOR'S MEDAL", [](const G& g) { return g.phys_attacks_made; }, 100000, nullptr, 0,
     "+50% PHYSICAL DAMAGE",
     {"REWARDS X1.5 PHYSICAL DAMAGE", "", "MEDAL EARNED BY PERFORMING",
      "100K PHYSICAL ATTACKS, REWARD", "X1.5 PHYSICAL DAMAGE"}},
    {"WIZARD'S MEDAL", [](const G& g) { return g.magic_attacks_made; }, 100000, nullptr, 0,
     "+50% MAGICAL DAMAGE",
     {"REWARDS X1.5 MAGIC DAMAGE", "", "MEDAL EARNED BY PERFORMING", "100K MAGICAL ATTACKS, REWARD",
      "X1.5 MAGIC DAMAGE"}},
    {"CHEMIST'S MEDAL", [](const G& g) { return g.path_attacks_made; }, 100000, nullptr, 0,
     "+50% CHEMICAL DAMAGE",
     {"REWARDS X1.5 CHEMICAL DMG", "", "MEDAL EARNED BY PERFORMING",
      "100K CHEMICAL ATTACKS, REWARD", "X1.5 CHEMICAL DAMAGE"}},
    {"SAPPHIRE MEDAL", artifacts_of<3>, 10, nullptr, 0, "+1 EXTRA COIN FROM ENEMIES",
     {"REWARDS +1 COIN DROPPED", "BY ENEMIES", "MEDAL EARNED BY HAVING 10",
      "RARE+ ARTIFACTS, REWARD", "+1 COIN FROM ENEMIES"}},
    {"AMETHYST MEDAL", artifacts_of<4>, 10, nullptr, 0, "+1 EXTRA COIN FROM ENEMIES",
     {"REWARDS +1 COIN DROPPED", "BY ENEMIES", "MEDAL EARNED BY HAVING 10",
      "EPIC+ ARTIFACTS, REWARD", "+1 COIN FROM ENEMIES"}},
    {"CITRINE MEDAL", artifacts_of<5>, 10, nullptr, 0, "+1 EXTRA COIN FROM ENEMIES",
     {"REWARDS +1 COIN DROPPED", "BY ENEMIES", "MEDAL EARNED BY HAVING 10",
      "LEGENDARY+ ARTIFACTS, REWARD", "+1 COIN FROM ENEMIES"}},
    {"RUBY MEDAL", artifacts_of<6>, 10, nullptr, 0, "+1 EXTRA COIN FROM ENEMIES",
     {"REWARDS +1 COIN DROPPED", "BY ENEMIES", "MEDAL EARNED BY HAVING 10",
      "MYTHIC ARTIFACTS, REWARD", "+1 COIN FROM ENEMIES"}},
    {"RAINBOW MEDAL", [](const G& g) { return g.VIP_tier; }, 6, nullptr, 0, "+50% GAME SPEED",
     {"REWARDS +50% GAME SPEED", "(ADDITIVE)", "MEDAL EARNED BY REACHING", "VIP TIER VI, REWARD",
      "+50% GAME SPEED (ADDITIVE)"}},
    {"MEDAL OF THE CAPTAIN", [](const G& g) { return lowest(g.class_level_, 1, 12); }, 1, &G::caps,
     100, "100 BOTTLE CAPS",
     {"REWARDS 100 BOTTLE CAPS", "", "MEDAL EARNED BY UNLOCKING ALL", "CLASSES, REWARD",
      "100 BOTTLE CAPS"}},
    {"MEDAL OF THE GENERAL", [](const G& g) { return lowest(g.race_level_, 1, 16); }, 1, nullptr, 0,
     "+1 BOTTLE CAP DROPS",
     {"REWARDS +1 BOTTLE CAP FROM", "CAP-BARRELS", "MEDAL EARNED BY UNLOCKING ALL RACES",
      "REWARD +1 BOTTLE CAP FROM", "CAP-BARRELS"}},
    {"MEDAL OF THE WARCHIEF", artifacts_of<5>, 15, nullptr, 0, "+25% GAME SPEED",
     {"REWARDS +25% GAME SPEED (ADDITIVE)", "", "MEDAL EARNED BY HAVING 15",
      "LEGENDARY+ ARTIFACTS, REWARD", "+25% GAME SPEED (ADDITIVE)"}},
    {"MEDAL OF THE RULER", artifacts_of<6>, 18, nullptr, 0, "+50% GAME SPEED",
     {"REWARDS +50% GAME SPEED (ADDITIVE)", "", "MEDAL EARNED BY HAVING 18",
      "MYTHIC ARTIFACTS, REWARD", "+50% GAME SPEED (ADDITIVE)"}},
}};

// Indexed by tier, with entry 0 as filler. These words serve the banner and the description lines;
// the word before a name in the room comes from room_tier_word, which differs at tier 3 ("GOLDEN"
// instead of "GOLD").
constexpr std::array<const char*, 6> kBannerTierWords{"", "BRONZE", "SILVER", "GOLD", "ADAMANTINE", "RED"};

// Repeats the 10 caps per tier that build_table sets as the amount, so tier 3 names 30. Change
// both together, or the text will promise something other than what is paid.
std::string caps_text(int tier) { return plain_text(10.0 * tier) + " BOTTLE CAPS"; }

// Entry 0 keeps a null measure and no tiers, so code walking the table has to start at row 1.
std::array<TrophyRow, kTrophyRows + 1> build_table() {
  std::array<TrophyRow, kTrophyRows + 1> t{};
  for (int r = 1; r <= kTrophyCount; ++r) {
    const TrophySpec& s = kTrophies[r - 1];
    t[r].name = s.name;
    t[r].measure = s.measure;
    // Row 1 at tier 3 becomes threshold 120, 30 caps and the banner name "GOLD SMITH'S TROPHY".
    // All five tiers together pay 10 + 20 + 30 + 40 + 50 = 150 caps. Row 14 measures caps itself,
    // so a reward paid in caps can move that row towards its next tier.
    for (int tier = 1; tier <= 5; ++tier)
      t[r].tiers.push_back({s.thresholds[tier - 1], &G::caps, 10.0 * tier,
                            std::string(kBannerTierWords[tier]) + " " + s.name, caps_text(tier)});
  }
  for (int r = kTrophyCount + 1; r <= kTrophyRows; ++r) {
    const MedalSpec& m = kMedals[r - kTrophyCount - 1];
    t[r].name = m.name;
    t[r].measure = m.measure;
    // A single tier matches the 1 that trophy_tiers gives for these rows, and the banner name
    // carries no tier word.
    t[r].tiers.push_back({m.threshold, m.reward, m.amount, m.name, m.banner_reward});
  }
  return t;
}

// Each text is chosen by the level already held, yet up to level 4 it describes the next tier,
// because that is what the player can still earn.
TrophyTexts build_texts() {
  TrophyTexts x;
  for (int r = 1; r <= kTrophyCount; ++r) {
    const TrophySpec& s = kTrophies[r - 1];
    x.name[r] = s.name;
    // Stops at 4 because the body reads the word for level + 1, and tier 5 has no successor.
    for (int level = 0; level < 5; ++level) {
      const std::string held = level == 0 ? "TROPHY NOT EARNED"
                                           : std::string(kBannerTierWords[level]) + " TROPHY EARNED";
      // Row 3's adamantine line has always read with two blanks.
      const char* gap = r == 3 && level == 4 ? "  " : " ";
      // Phrases count from 0, so phrases[level] belongs to the next tier. Row 1 at level 2 reads
      // "SILVER TROPHY EARNED, GOLD TROPHY", then "REQUIRES BLACKSMITH LVL 120 AND REWARDS", then
      // the text for 30 caps.
      x.desc[r][level] = {held + ", " + kBannerTierWords[level + 1] + " TROPHY",
                          std::string("REQUIRES") + gap + s.phrases[level] + " AND REWARDS",
                          caps_text(level + 1)};
    }
    // The top level has no next tier, so it looks back at the last phrase and names no reward.
    x.desc[r][5] = {"RED TROPHY EARNED", std::string("REQUIRED ") + s.phrases[4], "CONGRATULATIONS!"};
  }
  for (int r = kTrophyCount + 1; r <= kTrophyRows; ++r) {
    const MedalSpec& m = kMedals[r - kTrophyCount - 1];
    x.name[r] = m.name;
    // Only levels 0 and 1 are filled for a medal; levels 2 to 5 stay empty strings, so a lookup
    // has to hold the level to the row's own limit first.
    x.desc[r][0] = {"MEDAL NOT EARNED", m.lines[0], m.lines[1]};
    x.desc[r][1] = {m.lines[2], m.lines[3], m.lines[4]};
  }
  return x;
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so callers may
// keep the reference or pointers into it.
const std::array<TrophyRow, kTrophyRows + 1>& trophy_table() {
  static const auto table = build_table();
  return table;
}

// The room's controller keeps a pointer to this object, which relies on the same static lifetime.
const TrophyTexts& trophy_texts() {
  static const TrophyTexts texts = build_texts();
  return texts;
}

// A level outside 0 to 5 gives an empty word instead of reading past the array.
const char* room_tier_word(int level) {
  static constexpr std::array<const char*, 6> words{"", "BRONZE", "SILVER", "GOLDEN", "ADAMANTINE", "RED"};
  return level >= 0 && level <= 5 ? words[static_cast<size_t>(level)] : "";
}

}  // namespace fv
