#include "state/save_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "runtime/clock.h"
#include "state/smith_price.h"

namespace fv {

namespace {

using G = GameState;

// How a row reaches its field for the key number(s).
template <auto M>
double& F(G& g, int, int) { return g.*M; }
template <auto M>
double& A(G& g, int n, int) { return (g.*M)[n]; }
template <auto M>
double& A2(G& g, int n, int m) { return (g.*M)[n][m]; }
// Numbered fields that are not an array: the key number picks one of them.
template <int First, auto... M>
double& S(G& g, int n, int) {
  static constexpr double G::*fields[] = {M...};
  return g.*fields[n - First];
}

#define FV_M(p, n, s) &G::p##n##s
#define FV_1_3(p, s) FV_M(p, 1, s), FV_M(p, 2, s), FV_M(p, 3, s)
#define FV_1_4(p, s) FV_1_3(p, s), FV_M(p, 4, s)
#define FV_1_5(p, s) FV_1_4(p, s), FV_M(p, 5, s)
#define FV_1_6(p, s) FV_1_5(p, s), FV_M(p, 6, s)
#define FV_1_7(p, s) FV_1_6(p, s), FV_M(p, 7, s)
#define FV_1_9(p, s) FV_1_7(p, s), FV_M(p, 8, s), FV_M(p, 9, s)
#define FV_1_16(p, s)                                                                           \
  FV_1_9(p, s), FV_M(p, 10, s), FV_M(p, 11, s), FV_M(p, 12, s), FV_M(p, 13, s), FV_M(p, 14, s), \
      FV_M(p, 15, s), FV_M(p, 16, s)

constexpr double kMax = std::numeric_limits<double>::max();
// The most that a count, a stock, a statistic or an open-ended level reaches: one step a frame,
// at 30 frames a second, for a thousand years stays below it. Their plain texts stay at 13
// digits, and the bonuses they scale stay finite.
constexpr double kMost = 1e12;

constexpr Range whole(double lo, double hi) { return {lo, hi, true, true}; }
constexpr Range real(double lo, double hi) { return {lo, hi, false, true}; }
// Indexes, ids and flags: a value outside loads as the default.
constexpr Range choice(double lo, double hi) { return {lo, hi, true, false}; }
// Prices and periods: a value outside loads as the default.
constexpr Range fixed(double lo, double hi) { return {lo, hi, false, false}; }
constexpr Range exactly(double v) { return fixed(v, v); }

constexpr Range kFlag = choice(0, 1);
constexpr Range kAmount = real(0, kMax);  // gold, shards, vapor, experience, factors
constexpr Range kPrice = fixed(0, kMax);
constexpr Range kCount = whole(0, kMost);
constexpr Range kLevel1 = whole(1, kMost);
// Factory workers and pumps: the highest level cap is 130 (ten factory prestiges).
constexpr Range kWorkerLevel = whole(1, 130);
constexpr Range kStep = whole(1, 10);  // worker power and speed
constexpr Range kSeconds(double hi) { return real(0, hi); }
// A countdown that a catch-up takes below 0 (a claim not yet taken, an egg until the next tick)
// loads as it stood. No gap on a clock reaches -kMost seconds, so a value below it is damage and
// takes the default.
constexpr Range kCountdown(double hi) { return {-kMost, hi, false, true, true}; }
static_assert(kClockLatestDays * 86400 < kMost);

// The skill points of the highest class levels pay for this many levels of one ultimate node,
// whose price is 3 + its level.
constexpr double kHighestUltimate = 5e6;
static_assert(3 * kHighestUltimate + kHighestUltimate * (kHighestUltimate - 1) / 2 >= 12 * (kMost - 1));

// A crafted part's level is the stage level (at most 1500 / 75) + its rarity - 1.
constexpr double kHighestPartLevel = 25;
constexpr double part_power_1(double level) {
  double p = 66;
  for (int i = 0; i < level; ++i) p *= 1.5;
  return p;
}
// The factory's production factor after its ten prestiges: 1.4^10.
constexpr double kHighestProduction = 28.9254654976;

bool artifact_id(double v, int) {
  return v == -1 || (v >= 1 && v <= 10) || (v >= 1001 && v <= 1010) || (v >= 2001 && v <= 2010);
}
// Trophy rows 1..15 have tiers 0..5, the medals 16..35 are 0 or 1.
Range trophy_tier(int row) { return whole(0, row <= 15 ? 5 : 1); }
// A skill node is bought once; only the six ultimate nodes rise level by level.
Range skill_node_level(int node) { return whole(0, is_ultimate_node(node) ? kHighestUltimate : 1); }
// Super skills 1..9 and the drone lab's 2_1..2_9 (the apps and bullet types are owned at 1).
Range super_skill_level(int n) {
  static constexpr double cap[10] = {0, 20, 9999, 9999, 5, 9999, 9999, 9999, 1, 5};
  return whole(0, cap[n]);
}
Range lab_skill_level(int n) { return whole(0, n <= 2 ? 9999 : 1); }
// Entries 0 and 13 belong to no class, 0 and 17 to no race; they stay 0.
Range class_level(int n) { return n == 0 || n == 13 ? whole(0, 0) : kCount; }
Range class_xp(int n) { return n >= 13 ? real(0, 0) : kAmount; }

SaveRow one(std::string_view sec, std::string_view key, FieldAt f, double def, Range range) {
  SaveRow r;
  r.section = sec;
  r.prefix = key;
  r.field = f;
  r.value = def;
  r.range = range;
  return r;
}
// A default computed at the read (a literal 0 must not pick this one).
template <class Fn>
concept Computed = std::is_invocable_r_v<double, Fn, const G&, LoadEnv&, int>;

template <Computed Fn>
SaveRow one(std::string_view sec, std::string_view key, FieldAt f, Fn def, Range range) {
  SaveRow r = one(sec, key, f, 0.0, range);
  r.compute = def;
  return r;
}
SaveRow nums(std::string_view sec, std::string_view prefix, int a, int b, FieldAt f, double def,
             Range range, std::string_view suffix = {}) {
  SaveRow r = one(sec, prefix, f, def, range);
  r.first = a;
  r.last = b;
  r.suffix = suffix;
  return r;
}
template <Computed Fn>
SaveRow nums(std::string_view sec, std::string_view prefix, int a, int b, FieldAt f, Fn def,
             Range range, std::string_view suffix = {}) {
  SaveRow r = nums(sec, prefix, a, b, f, 0.0, range, suffix);
  r.compute = def;
  return r;
}
SaveRow grid(std::string_view sec, std::string_view prefix, int a, int b, int c, int d, FieldAt f,
             Range range) {
  SaveRow r = nums(sec, prefix, a, b, f, 0.0, range);
  r.first2 = c;
  r.last2 = d;
  return r;
}
SaveRow per_key(SaveRow r, RangeAt at) {
  r.range_at = at;
  return r;
}
SaveRow written_only(SaveRow r) {
  r.read = false;
  return r;
}

// Defaults that differ per key or are computed at the moment of the read.
double pet_offer(const G&, LoadEnv& env, int) {
  return env.random ? static_cast<double>(env.random->irandom_range(1, 20)) : 1;
}
// An offer adds the levels it shows, which are fixed per offer: 1, 3, 10.
constexpr double offer_levels(int n) { return n == 1 ? 1 : n == 2 ? 3 : 10; }
double pet_offer_level(const G&, LoadEnv&, int n) { return offer_levels(n); }
double pet_level(const G&, LoadEnv&, int n) { return n == 5 ? 1 : 0; }
constexpr double kPetPower[21] = {0, 10, 10, 10, 10, 10, 10, 10, 10, 1, 1, 10, 10, 2, 2, 2, 2, 10, 10, 0, 20};
double pet_power(const G&, LoadEnv&, int n) { return kPetPower[n]; }
constexpr double helper_hire_costs(int n) { return n == 1 ? 100 : n == 2 ? 400 : 800; }
double helper_hire_cost(const G&, LoadEnv&, int n) { return helper_hire_costs(n); }
double party_race(const G&, LoadEnv&, int n) { return n == 2 ? 2 : n == 3 ? 3 : 1; }
double party_class(const G&, LoadEnv&, int n) { return n == 1 ? 1 : n == 2 ? 3 : n == 3 ? 2 : 4; }
double race_level(const G&, LoadEnv&, int n) { return n >= 1 && n <= 4 ? 1 : 0; }
double class_level_default(const G&, LoadEnv&, int n) { return n >= 1 && n <= 3 ? 1 : 0; }

// The blacksmith's price at the loaded level and step: the first price raised by every purchase
// that led there, until it is held at the largest finite amount.
double smith_price(const G& g, LoadEnv&, int) {
  double level = 1, rank = 1, price = kSmithFirstPrice;
  while ((level < g.smith_level || (level == g.smith_level && rank < g.smith_rank)) && price < kMax) {
    const int tier = static_cast<int>(rank);
    if (tier == 4) level += 1, rank = 1;
    else rank = tier + 1;
    price = std::min(price * smith_price_factor(tier, level), kMax);
  }
  return price;
}

std::vector<SaveRow> build_rows() {
  return {
      one("skillreset", "09000", F<&G::skillreseted090>, 0, kFlag),
      // Four apps of 200 each at most.
      one("fogrim", "reserved", F<&G::fogrim_reserved>, 0, whole(0, 800)),
      // Stage 1500 earns 28 super skill points.
      one("SSP", "spent", F<&G::SSP_spent>, 0, whole(0, 28)),
      per_key(nums("SSPLVL", "", 1, 9, S<1, FV_1_9(super_skill_level_, )>, 0, {}), super_skill_level),
      per_key(nums("SSPLVL", "2_", 1, 9, S<1, FV_1_9(super_skill_level_2_, )>, 0, {}), lab_skill_level),
      nums("SSPACT", "2_", 3, 9,
           S<3, FV_M(super_skill_active_2_, 3, ), FV_M(super_skill_active_2_, 4, ),
             FV_M(super_skill_active_2_, 5, ), FV_M(super_skill_active_2_, 6, ),
             FV_M(super_skill_active_2_, 7, ), FV_M(super_skill_active_2_, 8, ),
             FV_M(super_skill_active_2_, 9, )>,
           0, kFlag),
      one("quickbuy", "active", F<&G::quickbuy>, 0, kFlag),
      one("review", "reviewed", F<&G::review_reviewed>, 0, kFlag),
      one("nyky", "aika", F<&G::nyky_aika>, [](const G&, LoadEnv& env, int) { return env.now_seconds; },
          kSeconds(kMost)),
      nums("menuopened", "", 2, 6,
           S<2, FV_M(menu_opened_first_time_, 2, ), FV_M(menu_opened_first_time_, 3, ),
             FV_M(menu_opened_first_time_, 4, ), FV_M(menu_opened_first_time_, 5, ),
             FV_M(menu_opened_first_time_, 6, )>,
           0, kFlag),
      one("tut", "finished", F<&G::tutorial_finished>, 0, kFlag),
      // Every purchase multiplies the price by 8 or more; a price below the first one follows
      // the level and step loaded below it.
      [] {
        SaveRow r = one("smith", "costupg", F<&G::upgrade_cost_4>, kSmithFirstPrice, fixed(kSmithFirstPrice, kMax));
        r.refused = smith_price;
        return r;
      }(),
      one("smith", "level", F<&G::smith_level>, 1, kLevel1),
      one("smith", "rank", F<&G::smith_rank>, 1, whole(1, 4)),
      one("smith", "lvlreal", F<&G::smith_level_real>, 1, kLevel1),
      one("smith", "hpmulti", F<&G::smith_hp_multi>, 1, real(1, kMax)),
      one("smith", "dmgmulti", F<&G::smith_dmg_multi>, 1, real(1, kMax)),
      one("smith", "fogrim", F<&G::smith_fogrim>, 0, whole(0, 25 * kMost)),
      one("smith", "goldmulti", F<&G::smith_gold_multi>, 1, real(1, kMax)),
      // Classes give their levels less one each.
      one("SP", "spent", F<&G::SP_spent>, 0, whole(0, 12 * kMost)),
      per_key(nums("skilltree", "lvl", 0, 290, A<&G::skill_level_tree_>, 0, {}), skill_node_level),
      one("global", "leaderboards", F<&G::leaderboards>, 1, kFlag),
      one("global", "dust", F<&G::dust>, 0, kAmount),
      one("global", "caps", F<&G::caps>, 0, kCount),
      one("global", "cows", F<&G::cows>, 1, whole(1, 3)),
      one("global", "money", F<&G::money>, 0, kAmount),
      // Every launch starts at wave 1; the saved wave is never read back.
      written_only(one("global", "wave", F<&G::wave>, 1, whole(1, 10))),
      one("global", "stage", F<&G::stage>, 1, whole(1, 1500)),
      one("VIP", "TIMER", F<&G::vip_timer>, 0, kCountdown(kMost)),
      one("VIP", "tier", F<&G::VIP_tier>, 0, whole(0, 9)),
      one("VIP", "BASESHARDS", F<&G::VIP_base_shards>, 0, real(0, 100)),
      one("captimer", "cur", F<&G::capfountain_timer_cur>, 0, kCountdown(43200)),
      one("loyalty", "gold", F<&G::loyalty_gold>, 0, kCount),
      nums("merbought", "", 1, 16, S<1, FV_1_16(merchant_bought_, )>, 0, kFlag),
      nums("rune", "lvl", 1, 7, S<1, FV_1_7(rune_level_, )>, 0, kCount),
      one("rune", "tokens", F<&G::rune_tokens>, 0, kCount),
      one("rune", "tokensbnk", F<&G::rune_tokens_banked>, 0, kCount),
      // Claimable from -86400 to 0; a claim adds a day.
      one("dailytimer", "cur", F<&G::daily_timer_cur>, 0, real(-86400, 86400)),
      one("day", "now", F<&G::day_now>, 1, choice(1, 25)),
      one("free", "respec", F<&G::free_respecs>, 0, kCount),
      nums("chests", "", 1, 6, S<1, FV_1_6(chests_, )>, 0, kCount),
      // The free chest's countdown stops at 0 on every step, so a saved one below 0 is held there.
      one("chest1", "timer", F<&G::chest_1_timer_cur>,
          [](const G& g, LoadEnv&, int) { return g.chest_1_timer_max; }, kSeconds(28800)),
      one("area", "area_", F<&G::area>, 1, choice(1, 30)),
      one("play", "time", F<&G::playtime>, 0, kCount),
      one("drone", "attacks", F<&G::drone_attacks>, 0, kCount),
      one("barrels", "breaks", F<&G::barrel_breaks>, 0, kCount),
      one("jackpot", "won", F<&G::jackpot_won>, 0, whole(0, 1)),
      one("monsters", "killed", F<&G::monsters_killed>, 0, kCount),
      one("physattacks", "maed", F<&G::phys_attacks_made>, 0, kCount),
      one("magicattacks", "made", F<&G::magic_attacks_made>, 0, kCount),
      one("pathattacks", "made", F<&G::path_attacks_made>, 0, kCount),
      one("vXP", "cur", F<&G::vXP_cur>, 0, kCount),
      one("vXP", "max", F<&G::vXP_max>, 250, choice(0, kMost)),
      one("SLOTS", "played", F<&G::slots_played>, 0, kCount),
      one("times", "prestiged", F<&G::times_prestiged>, 0, kCount),
      one("gold", "cratesbroken", F<&G::golden_crates_broke>, 0, kCount),
      per_key(nums("trophybfr", "", 1, 35, A<&G::trophylvlbefore_>, 0, {}), trophy_tier),
      per_key(nums("trophy", "lvl", 1, 35, A<&G::trophy_lvl_>, 0, {}), trophy_tier),
      grid("trophy", "claimed", 1, 15, 1, 5, A2<&G::trophy_claimed_>, kFlag),
      nums("trophy", "claimed_", 16, 35, [](G& g, int n, int) -> double& { return g.trophy_claimed_[n][1]; }, 0,
           kFlag),
      one("snd", "on", F<&G::sound>, 1, kFlag),
      one("sfx", "on", F<&G::sfx>, 1, kFlag),
      one("CASINO", "lastwin", F<&G::last_win>, 5, kCount),
      one("FISH", "lvl", F<&G::fish_lvl>, 1, whole(1, 20)),
      one("FISH", "xpcur", F<&G::fish_xp_cur>, 0, real(0, kMost)),
      // The threshold of levels 1 to 20.
      one("FISH", "xpmaxbase", F<&G::fish_xp_max_base>, 10, fixed(10, 200)),
      nums("FISH", "owned", 1, 30, A<&G::fish_owned_>, 0, kCount),
      nums("PET", "idv", 1, 3, A<&G::pet_ID_vendor_>, pet_offer, choice(1, 20)),
      per_key(nums("PET", "lvlv", 1, 3, A<&G::pet_lvl_vendor_>, pet_offer_level, {}),
              [](int n) { return exactly(offer_levels(n)); }),
      nums("PET", "vbought", 1, 3, S<1, FV_1_3(pet_vendor_purchased_, )>, 0, kFlag),
      one("PET", "eggs", F<&G::eggs>, 0, kCount),
      nums("PET", "l", 1, 20, A<&G::pet_level_>, pet_level, kCount),
      one("PET", "selected", F<&G::pet_selected>, 0, choice(0, 20)),
      nums("PET", "vslot", 1, 3, A<&G::pet_vendor_slot_>, 0, choice(0, 20)),
      // Constants of the pet table that nothing changes.
      per_key(nums("PET", "power", 1, 20, A<&G::pet_power_per_lvl_>, pet_power, {}),
              [](int n) { return exactly(kPetPower[n]); }),
      // The egg and shop timers default along a chain of the values just read above them. The
      // egg interval is a day less pet 20's levels, at least two hours; the shop restocks daily.
      one("PET", "eggtimermaxbase", F<&G::egg_timer_max_base>,
          [](const G& g, LoadEnv&, int) { return 86400 - g.pet_level_[20] * g.pet_power_per_lvl_[20] * 60; },
          fixed(7200, 86400)),
      one("PET", "eggtimermax", F<&G::egg_timer_max>, [](const G& g, LoadEnv&, int) { return g.egg_timer_max_base; },
          fixed(7200, 86400)),
      one("PET", "eggtimercur", F<&G::egg_timer_cur>, [](const G& g, LoadEnv&, int) { return g.egg_timer_max; },
          kCountdown(86400)),
      one("PET", "shoptimermaxbase", F<&G::pet_shop_timer_max_base>, 86400, exactly(86400)),
      one("PET", "shoptimermax", F<&G::pet_shop_timer_max>,
          [](const G& g, LoadEnv&, int) { return g.pet_shop_timer_max_base; }, exactly(86400)),
      one("PET", "shoptimercur", F<&G::pet_shop_timer_cur>,
          [](const G& g, LoadEnv&, int) { return g.pet_shop_timer_max; }, kCountdown(86400)),
      one("PET", "companion", F<&G::pet_companion>, 5, choice(1, 20)),
      one("SHELTER", "milksell", F<&G::shelter_milk_sell>, 0, kAmount),
      one("SHELTER", "cows", F<&G::shelter_cows>, 1, whole(1, 4)),
      // The hire prices are fixed.
      per_key(nums("SHELTER", "h", 1, 3, S<1, FV_1_3(shelter_helper, _cost)>, helper_hire_cost, {}, "cost"),
              [](int n) { return exactly(helper_hire_costs(n)); }),
      one("SHELTER", "ukkolvl", F<&G::shelter_ukko_level>, 1, kWorkerLevel),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _level)>, 1, kWorkerLevel, "lvl"),
      one("SHELTER", "salelvl", F<&G::shelter_salesman_level>, 1, kLevel1),
      one("SHELTER", "ukkopower", F<&G::shelter_ukko_power>, 1, kStep),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _power)>, 1, kStep, "power"),
      one("SHELTER", "trainpower", F<&G::shelter_train_power>, 1, kLevel1),
      one("SHELTER", "trainspeed", F<&G::shelter_train_speed>, 1, kLevel1),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _speed)>, 1, kStep, "speed"),
      one("SHELTER", "carlvl", F<&G::shelter_car_level>, 1, kLevel1),
      nums("SHELTER", "cow", 1, 5, S<1, FV_1_5(shelter_cow, _level)>, 1, kWorkerLevel, "lvl"),
      one("SHELTER", "ukkolvlcost", F<&G::shelter_ukko_level_cost>, 0, kPrice),
      nums("SHELTER", "h", 1, 3, S<1, FV_1_3(shelter_helper, _level_cost)>, 0, kPrice, "lvlcost"),
      one("SHELTER", "ukkopowercost", F<&G::shelter_ukko_power_cost>, 0, kPrice),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _power_cost)>, 0, kPrice, "powercost"),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _speed_cost)>, 0, kPrice, "speedcost"),
      one("SHELTER", "carcost", F<&G::shelter_car_cost>, 0, kPrice),
      nums("SHELTER", "cow", 1, 4, S<1, FV_1_4(shelter_cow, _upg_cost)>, 0, kPrice, "upgcost"),
      one("SHELTER", "milk", F<&G::milk>, 0, kAmount),
      one("SHELTER", "mpc", F<&G::mpc>, 0, kAmount),
      nums("SHELTER", "mpch", 1, 3, S<1, FV_1_3(mpch, )>, 0, kAmount),
      nums("SHELTER", "mpsh", 1, 3, S<1, FV_1_3(milk_per_sec_h, )>, 0, kAmount),
      one("SHELTER", "mpstot", F<&G::milk_per_sec_total>, 0, kAmount),
      one("SHELTER", "bucketful0", F<&G::bucketful_ukko>, 0, kAmount),
      one("SHELTER", "bucketmax0", F<&G::bucketmax_ukko>, 0, kAmount),
      one("SHELTER", "bucketful1", F<&G::bucketful_h1>, 0, kAmount),
      one("SHELTER", "bucketmax1", F<&G::bucketmax_h1>, 0, kAmount),
      one("SHELTER", "bucketful2", F<&G::bucketful_h2>, 0, kAmount),
      one("SHELTER", "bucketmax2", F<&G::bucketmax_h2>, 0, kAmount),
      one("SHELTER", "bucketful3", F<&G::bucketful_h3>, 0, kAmount),
      one("SHELTER", "bucketmax3", F<&G::bucketmax_h3>, 0, kAmount),
      one("SHELTER", "baseclickpower", F<&G::baseclickpower>, 0, kAmount),
      nums("SHELTER", "baseclickpower", 1, 3, S<1, FV_1_3(baseclickpowerh, )>, 0, kAmount),
      one("SHELTER", "canprestige", F<&G::shelter_can_prestige>, 0, kFlag),
      one("SHELTER", "prestlvl", F<&G::shelter_prestige_level>, 0, whole(0, 10)),
      one("SHELTER", "maxlvl", F<&G::shelter_max_level>, 0, whole(0, 130)),
      one("SHELTER", "prodbonus", F<&G::shelter_prestige_production_bonus>, 1, real(1, kHighestProduction)),
      // The claim periods run from 16 hours at upgrade level 0 down to one hour.
      one("SHELTER", "fishmax", F<&G::shelter_timer_fish_max_base>, 57600, fixed(3600, 57600)),
      one("SHELTER", "fishcur", F<&G::shelter_timer_fish_cur>, 0, kCountdown(57600)),
      one("SHELTER", "casinomax", F<&G::shelter_timer_casino_max_base>, 57600, fixed(3600, 57600)),
      one("SHELTER", "casinocur", F<&G::shelter_timer_casino_cur>, 0, kCountdown(57600)),
      one("SHELTER", "petmax", F<&G::shelter_timer_pet_max_base>, 57600, fixed(3600, 57600)),
      one("SHELTER", "petcur", F<&G::shelter_timer_pet_cur>, 0, kCountdown(57600)),
      one("SHELTER", "fishopen", F<&G::shelter_fish_open>, 0, kFlag),
      one("SHELTER", "casinoopen", F<&G::shelter_casino_open>, 0, kFlag),
      one("SHELTER", "petopen", F<&G::shelter_pet_open>, 0, kFlag),
      one("SHELTER", "fishbaits", F<&G::fish_baits>, 0, kCount),
      one("SHELTER", "casinotokens", F<&G::casino_tokens>, 0, kCount),
      one("SHELTER", "petvouchers", F<&G::pet_vouchers>, 0, kCount),
      // Timer upgrade levels read the period tables at level + 1 and the labels at level + 2.
      one("SHELTER", "fishlvl", F<&G::shelter_fish_upgrade_level>, 0, whole(0, 9)),
      one("SHELTER", "casinolvl", F<&G::shelter_casino_upgrade_level>, 0, whole(0, 9)),
      one("SHELTER", "petlvl", F<&G::shelter_pet_upgrade_level>, 0, whole(0, 9)),
      one("timer", "dailyscraps", F<&G::timer_daily_scraps_cur>,
          [](const G& g, LoadEnv&, int) { return g.timer_daily_scraps_max; }, kCountdown(86400)),
      grid("dronecollected", "", 1, 5, 1, 4, A2<&G::drone_collected_>, kCount),
      nums("drone_ID", "", 0, 4, A<&G::drone_ID_>, 0, choice(0, 5)),
      nums("drone_lvl", "", 0, 4, A<&G::drone_level_>, 1, whole(1, kHighestPartLevel)),
      nums("drone_rar", "", 0, 4, A<&G::drone_rarity_>, 1, choice(1, 6)),
      // A crafted part's powers are 66 x 1.5^level and 25 x level.
      nums("drone_power1", "", 0, 4, A<&G::drone_power_1_>, 0, real(0, part_power_1(kHighestPartLevel))),
      nums("drone_power2", "", 0, 4, A<&G::drone_power_2_>, 0, real(0, 25 * kHighestPartLevel)),
      one("scraps", "total", F<&G::scraps>, 0, kCount),
      one("dailyscraps", "collected", F<&G::scraps_collected>, 0, kCount),
      // The selected artifact's type, prefix and suffix bonus; the suffix stops at level 5.
      nums("artipower", "", 1, 2, S<1, FV_M(arti_power_line, 1, ), FV_M(arti_power_line, 2, )>, 0, kAmount),
      one("artipower", "3", F<&G::arti_power_line3>, 0, real(0, 50)),
      one("xp", "collected", F<&G::XP_collected>, 0, kAmount),
      nums("arti", "kerroin", 1, 20, A<&G::artikerroin_>, 1, real(0.9, 1.1)),
      // Four at the start, one less for every artifact bought into a slot.
      one("arti", "slotsfree", F<&G::arti_slots_free>, 4, whole(-16, 4)),
      one("arti", "owned", F<&G::arti_owned>, 0, whole(0, 20)),
      nums("arti", "lvl", 1, 20, A<&G::arti_level_>, 0, kCount),
      nums("arti", "power", 1, 20, A<&G::arti_power_>, 1, exactly(1)),
      [] {
        SaveRow r = nums("arti", "id", 1, 20, A<&G::arti_id_>, -1, choice(-1, 2010));
        r.also = artifact_id;
        return r;
      }(),
      nums("arti", "rarity", 1, 20, A<&G::arti_rarity_>, 0, whole(0, 6)),
      nums("arti", "prefix", 1, 20, A<&G::arti_prefix_>, 0, whole(0, 10)),
      nums("arti", "suffix", 1, 20, A<&G::arti_suffix_>, 0, whole(0, 11)),
      one("game", "speed", F<&G::game_speed>, [](const G& g, LoadEnv&, int) { return g.game_speed_base; },
          real(1, kHighestGameSpeed)),
      // Raised to the highest filled slot once the slots are read (check_artifact_slots).
      one("artislots", "open", F<&G::arti_slots_open>,
          [](const G& g, LoadEnv&, int) { return g.arti_slots_open_base; }, whole(4, 20)),
      one("max", "stage", F<&G::max_stage>, 1, whole(1, 1500)),
      one("ukko", "power", F<&G::ukko_power>, 0, kCount),
      one("ukko", "rank", F<&G::ukko_rank>, 0, whole(0, 5)),
      one("h1", "power", F<&G::helper1_power>, 0, kCount),
      one("h1", "rank", F<&G::helper1_rank>, 0, whole(0, 5)),
      one("h2", "power", F<&G::helper2_power>, 0, kCount),
      one("h2", "rank", F<&G::helper2_rank>, 0, whole(0, 5)),
      nums("racesel", "", 1, 4, A<&G::race_selected_>, party_race, choice(1, 16)),
      nums("classsel", "", 1, 4, A<&G::class_selected_>, party_class, choice(1, 12)),
      nums("race", "lvl", 1, 16, A<&G::race_level_>, race_level, whole(0, 6)),
      one("race", "lvl17", [](G& g, int, int) -> double& { return g.race_level_[17]; }, 0, whole(0, 0)),
      one("race", "lvl0", [](G& g, int, int) -> double& { return g.race_level_[0]; }, 0, whole(0, 0)),
      // Chests pour one point a frame.
      nums("race", "xp", 1, 16, A<&G::race_xp_cur_>, 0, kCount),
      per_key(nums("class", "lvl", 0, 13, A<&G::class_level_>, class_level_default, {}), class_level),
      per_key(nums("class", "xp", 1, 16, A<&G::class_xp_cur_>, 0, {}), class_xp),
  };
}

std::string key_text(const SaveRow& r, int n, int m) {
  std::string k(r.prefix);
  if (r.last >= r.first) k += std::to_string(n);
  if (r.last2 >= r.first2) k += std::to_string(m);
  k += r.suffix;
  return k;
}

}  // namespace

double SaveKey::default_in_range(const GameState& g, LoadEnv& env) const {
  const double v = default_value(g, env);
  if (in_range(v)) return v;
  const Range r = range();
  if (!(v >= r.lo)) return r.lo;
  return std::min(r.whole ? std::floor(v) : v, r.hi);
}

bool SaveKey::in_range(double v) const {
  const Range r = range();
  if (!std::isfinite(v) || v < r.lo || v > r.hi) return false;
  if (r.whole && v != std::floor(v)) return false;
  return !row->also || row->also(v, n);
}

double SaveKey::checked(double v, const GameState& g, LoadEnv& env, bool* later) const {
  if (in_range(v)) return v;
  const Range r = range();
  if (std::isfinite(v) && r.clamps && !(r.floor_refuses && v < r.lo)) {
    if (r.whole) v = std::floor(v);
    v = v < r.lo ? r.lo : v > r.hi ? r.hi : v;
    if (in_range(v)) return v;
  }
  if (later && row->refused) *later = true;
  return default_in_range(g, env);
}

const std::vector<SaveRow>& save_rows() {
  static const std::vector<SaveRow> rows = build_rows();
  return rows;
}

const std::vector<SaveKey>& save_keys() {
  static const std::vector<SaveKey> keys = [] {
    std::vector<SaveKey> out;
    for (const SaveRow& r : save_rows()) {
      int a = r.last >= r.first ? r.first : 0, b = r.last >= r.first ? r.last : 0;
      int c = r.last2 >= r.first2 ? r.first2 : 0, d = r.last2 >= r.first2 ? r.last2 : 0;
      for (int n = a; n <= b; ++n)
        for (int m = c; m <= d; ++m) out.push_back({std::string(r.section), key_text(r, n, m), &r, n, m});
    }
    return out;
  }();
  return keys;
}

int save_section_count() {
  static const int count = [] {
    int n = 0;
    std::string_view last;
    for (const SaveRow& r : save_rows())
      if (r.section != last) ++n, last = r.section;
    return n;
  }();
  return count;
}

}  // namespace fv
