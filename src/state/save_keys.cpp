#include "state/save_keys.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace fv {

namespace {

using G = GameState;
constexpr double kInf = std::numeric_limits<double>::infinity();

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

// Checks of values that index tables, count, level or choose art. Whole-number levels and
// counts clamp into their range; indexes and ids outside theirs take the default.
template <double Lo, double Hi>
bool clamp_whole(double& v, int) {
  v = std::floor(v);
  v = v < Lo ? Lo : v > Hi ? Hi : v;
  return true;
}
template <double Lo, double Hi>
bool clamp_real(double& v, int) {
  v = v < Lo ? Lo : v > Hi ? Hi : v;
  return true;
}
template <double Lo, double Hi>
bool index_in(double& v, int) {
  return v == std::floor(v) && v >= Lo && v <= Hi;
}
bool artifact_id(double& v, int) {
  if (v == -1) return true;
  if (v != std::floor(v)) return false;
  return (v >= 1 && v <= 10) || (v >= 1001 && v <= 1010) || (v >= 2001 && v <= 2010);
}
// Trophy rows 1..15 have tiers 0..5, the medals 16..35 are 0 or 1.
bool trophy_tier(double& v, int row) {
  v = std::floor(v);
  double hi = row <= 15 ? 5 : 1;
  v = v < 0 ? 0 : v > hi ? hi : v;
  return true;
}

constexpr FixAt kLevel0 = clamp_whole<0.0, kInf>;
// Entries that belong to no race and stay 0.
bool always_zero(double& v, int) {
  v = 0;
  return true;
}
constexpr FixAt kLevel1 = clamp_whole<1.0, kInf>;
// Factory workers: the highest level cap is 130 (ten factory prestiges).
constexpr FixAt kWorkerLevel = clamp_whole<1.0, 130.0>;

// A skill node is bought once; only the six ultimate nodes rise level by level.
bool skill_node_level(double& v, int node) {
  return is_ultimate_node(node) ? clamp_whole<0.0, kInf>(v, node) : clamp_whole<0.0, 1.0>(v, node);
}

SaveRow one(std::string_view sec, std::string_view key, FieldAt f, double def, FixAt fix = nullptr) {
  SaveRow r;
  r.section = sec;
  r.prefix = key;
  r.field = f;
  r.value = def;
  r.fix = fix;
  return r;
}
// A default computed at the read (a literal 0 must not pick this one).
template <class Fn>
concept Computed = std::is_invocable_r_v<double, Fn, const G&, LoadEnv&, int>;

template <Computed Fn>
SaveRow one(std::string_view sec, std::string_view key, FieldAt f, Fn def, FixAt fix = nullptr) {
  SaveRow r = one(sec, key, f, 0.0, fix);
  r.compute = def;
  return r;
}
SaveRow nums(std::string_view sec, std::string_view prefix, int a, int b, FieldAt f, double def,
             FixAt fix = nullptr, std::string_view suffix = {}) {
  SaveRow r = one(sec, prefix, f, def, fix);
  r.first = a;
  r.last = b;
  r.suffix = suffix;
  return r;
}
template <Computed Fn>
SaveRow nums(std::string_view sec, std::string_view prefix, int a, int b, FieldAt f, Fn def,
             FixAt fix = nullptr, std::string_view suffix = {}) {
  SaveRow r = nums(sec, prefix, a, b, f, 0.0, fix, suffix);
  r.compute = def;
  return r;
}
SaveRow grid(std::string_view sec, std::string_view prefix, int a, int b, int c, int d, FieldAt f) {
  SaveRow r = nums(sec, prefix, a, b, f, 0.0);
  r.first2 = c;
  r.last2 = d;
  return r;
}
// A flag is 0 or 1; anything else loads as 0.
SaveRow flags(SaveRow r) {
  r.fix = index_in<0.0, 1.0>;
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
bool offer_level(double& v, int n) { return v == offer_levels(n); }
double pet_offer_level(const G&, LoadEnv&, int n) { return offer_levels(n); }
double pet_level(const G&, LoadEnv&, int n) { return n == 5 ? 1 : 0; }
double pet_power(const G&, LoadEnv&, int n) {
  static constexpr double power[21] = {0, 10, 10, 10, 10, 10, 10, 10, 10, 1, 1,
                                       10, 10, 2, 2, 2, 2, 10, 10, 0, 20};
  return power[n];
}
double helper_hire_cost(const G&, LoadEnv&, int n) { return n == 1 ? 100 : n == 2 ? 400 : 800; }
double party_race(const G&, LoadEnv&, int n) { return n == 2 ? 2 : n == 3 ? 3 : 1; }
double party_class(const G&, LoadEnv&, int n) { return n == 1 ? 1 : n == 2 ? 3 : n == 3 ? 2 : 4; }
double race_level(const G&, LoadEnv&, int n) { return n >= 1 && n <= 4 ? 1 : 0; }
double class_level(const G&, LoadEnv&, int n) { return n >= 1 && n <= 3 ? 1 : 0; }

std::vector<SaveRow> build_rows() {
  return {
      one("skillreset", "09000", F<&G::skillreseted090>, 0),
      one("fogrim", "reserved", F<&G::fogrim_reserved>, 0),
      one("SSP", "spent", F<&G::SSP_spent>, 0),
      nums("SSPLVL", "", 1, 9, S<1, FV_1_9(super_skill_level_, )>, 0, kLevel0),
      nums("SSPLVL", "2_", 1, 9, S<1, FV_1_9(super_skill_level_2_, )>, 0, kLevel0),
      nums("SSPACT", "2_", 3, 9,
           S<3, FV_M(super_skill_active_2_, 3, ), FV_M(super_skill_active_2_, 4, ),
             FV_M(super_skill_active_2_, 5, ), FV_M(super_skill_active_2_, 6, ),
             FV_M(super_skill_active_2_, 7, ), FV_M(super_skill_active_2_, 8, ),
             FV_M(super_skill_active_2_, 9, )>,
           0),
      one("quickbuy", "active", F<&G::quickbuy>, 0),
      one("review", "reviewed", F<&G::review_reviewed>, 0),
      one("nyky", "aika", F<&G::nyky_aika>, [](const G&, LoadEnv& env, int) { return env.now_seconds; }),
      nums("menuopened", "", 2, 6,
           S<2, FV_M(menu_opened_first_time_, 2, ), FV_M(menu_opened_first_time_, 3, ),
             FV_M(menu_opened_first_time_, 4, ), FV_M(menu_opened_first_time_, 5, ),
             FV_M(menu_opened_first_time_, 6, )>,
           0),
      one("tut", "finished", F<&G::tutorial_finished>, 0),
      one("smith", "costupg", F<&G::upgrade_cost_4>, 100),
      one("smith", "level", F<&G::smith_level>, 1, kLevel1),
      one("smith", "rank", F<&G::smith_rank>, 1, clamp_whole<1.0, 4.0>),
      one("smith", "lvlreal", F<&G::smith_level_real>, 1, kLevel1),
      one("smith", "hpmulti", F<&G::smith_hp_multi>, 1),
      one("smith", "dmgmulti", F<&G::smith_dmg_multi>, 1),
      one("smith", "fogrim", F<&G::smith_fogrim>, 0),
      one("smith", "goldmulti", F<&G::smith_gold_multi>, 1),
      one("SP", "spent", F<&G::SP_spent>, 0, kLevel0),
      nums("skilltree", "lvl", 0, 290, A<&G::skill_level_tree_>, 0, skill_node_level),
      one("global", "leaderboards", F<&G::leaderboards>, 1),
      one("global", "dust", F<&G::dust>, 0),
      one("global", "caps", F<&G::caps>, 0),
      one("global", "cows", F<&G::cows>, 1, clamp_whole<1.0, 3.0>),
      one("global", "money", F<&G::money>, 0),
      // Every launch starts at wave 1; the saved wave is never read back.
      written_only(one("global", "wave", F<&G::wave>, 1)),
      one("global", "stage", F<&G::stage>, 1, clamp_whole<1.0, 1500.0>),
      one("VIP", "TIMER", F<&G::vip_timer>, 0),
      one("VIP", "tier", F<&G::VIP_tier>, 0, clamp_whole<0.0, 9.0>),
      one("VIP", "BASESHARDS", F<&G::VIP_base_shards>, 0),
      one("captimer", "cur", F<&G::capfountain_timer_cur>, 0),
      one("loyalty", "gold", F<&G::loyalty_gold>, 0),
      nums("merbought", "", 1, 16, S<1, FV_1_16(merchant_bought_, )>, 0),
      nums("rune", "lvl", 1, 7, S<1, FV_1_7(rune_level_, )>, 0, kLevel0),
      one("rune", "tokens", F<&G::rune_tokens>, 0),
      one("rune", "tokensbnk", F<&G::rune_tokens_banked>, 0),
      one("dailytimer", "cur", F<&G::daily_timer_cur>, 0),
      one("day", "now", F<&G::day_now>, 1, index_in<1.0, 25.0>),
      one("free", "respec", F<&G::free_respecs>, 0),
      nums("chests", "", 1, 6, S<1, FV_1_6(chests_, )>, 0),
      one("chest1", "timer", F<&G::chest_1_timer_cur>,
          [](const G& g, LoadEnv&, int) { return g.chest_1_timer_max; }),
      one("area", "area_", F<&G::area>, 1, index_in<1.0, 30.0>),
      one("play", "time", F<&G::playtime>, 0),
      one("drone", "attacks", F<&G::drone_attacks>, 0),
      one("barrels", "breaks", F<&G::barrel_breaks>, 0),
      one("jackpot", "won", F<&G::jackpot_won>, 0, clamp_whole<0.0, 1.0>),
      one("monsters", "killed", F<&G::monsters_killed>, 0),
      one("physattacks", "maed", F<&G::phys_attacks_made>, 0),
      one("magicattacks", "made", F<&G::magic_attacks_made>, 0),
      one("pathattacks", "made", F<&G::path_attacks_made>, 0),
      one("vXP", "cur", F<&G::vXP_cur>, 0),
      one("vXP", "max", F<&G::vXP_max>, 250),
      one("SLOTS", "played", F<&G::slots_played>, 0, kLevel0),
      one("times", "prestiged", F<&G::times_prestiged>, 0),
      one("gold", "cratesbroken", F<&G::golden_crates_broke>, 0),
      nums("trophybfr", "", 1, 35, A<&G::trophylvlbefore_>, 0, trophy_tier),
      nums("trophy", "lvl", 1, 35, A<&G::trophy_lvl_>, 0, trophy_tier),
      flags(grid("trophy", "claimed", 1, 15, 1, 5, A2<&G::trophy_claimed_>)),
      nums("trophy", "claimed_", 16, 35, [](G& g, int n, int) -> double& { return g.trophy_claimed_[n][1]; }, 0,
           index_in<0.0, 1.0>),
      one("snd", "on", F<&G::sound>, 1),
      one("sfx", "on", F<&G::sfx>, 1),
      one("CASINO", "lastwin", F<&G::last_win>, 5),
      one("FISH", "lvl", F<&G::fish_lvl>, 1, clamp_whole<1.0, 20.0>),
      one("FISH", "xpcur", F<&G::fish_xp_cur>, 0),
      one("FISH", "xpmaxbase", F<&G::fish_xp_max_base>, 10),
      nums("FISH", "owned", 1, 30, A<&G::fish_owned_>, 0, kLevel0),
      nums("PET", "idv", 1, 3, A<&G::pet_ID_vendor_>, pet_offer, index_in<1.0, 20.0>),
      nums("PET", "lvlv", 1, 3, A<&G::pet_lvl_vendor_>, pet_offer_level, offer_level),
      nums("PET", "vbought", 1, 3, S<1, FV_1_3(pet_vendor_purchased_, )>, 0, index_in<0.0, 1.0>),
      one("PET", "eggs", F<&G::eggs>, 0, kLevel0),
      nums("PET", "l", 1, 20, A<&G::pet_level_>, pet_level, kLevel0),
      one("PET", "selected", F<&G::pet_selected>, 0),
      nums("PET", "vslot", 1, 3, A<&G::pet_vendor_slot_>, 0),
      nums("PET", "power", 1, 20, A<&G::pet_power_per_lvl_>, pet_power),
      // The egg and shop timers default along a chain of the values just read above them.
      one("PET", "eggtimermaxbase", F<&G::egg_timer_max_base>,
          [](const G& g, LoadEnv&, int) { return 86400 - g.pet_level_[20] * g.pet_power_per_lvl_[20] * 60; }),
      one("PET", "eggtimermax", F<&G::egg_timer_max>, [](const G& g, LoadEnv&, int) { return g.egg_timer_max_base; }),
      one("PET", "eggtimercur", F<&G::egg_timer_cur>, [](const G& g, LoadEnv&, int) { return g.egg_timer_max; }),
      one("PET", "shoptimermaxbase", F<&G::pet_shop_timer_max_base>, 86400),
      one("PET", "shoptimermax", F<&G::pet_shop_timer_max>,
          [](const G& g, LoadEnv&, int) { return g.pet_shop_timer_max_base; }),
      one("PET", "shoptimercur", F<&G::pet_shop_timer_cur>,
          [](const G& g, LoadEnv&, int) { return g.pet_shop_timer_max; }),
      one("PET", "companion", F<&G::pet_companion>, 5, index_in<1.0, 20.0>),
      one("SHELTER", "milksell", F<&G::shelter_milk_sell>, 0),
      one("SHELTER", "cows", F<&G::shelter_cows>, 1, clamp_whole<1.0, 4.0>),
      nums("SHELTER", "h", 1, 3, S<1, FV_1_3(shelter_helper, _cost)>, helper_hire_cost, nullptr, "cost"),
      one("SHELTER", "ukkolvl", F<&G::shelter_ukko_level>, 1, kWorkerLevel),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _level)>, 1, kWorkerLevel, "lvl"),
      one("SHELTER", "salelvl", F<&G::shelter_salesman_level>, 1),
      one("SHELTER", "ukkopower", F<&G::shelter_ukko_power>, 1, clamp_whole<1.0, 10.0>),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _power)>, 1, clamp_whole<1.0, 10.0>, "power"),
      one("SHELTER", "trainpower", F<&G::shelter_train_power>, 1),
      one("SHELTER", "trainspeed", F<&G::shelter_train_speed>, 1),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _speed)>, 1, clamp_whole<1.0, 10.0>, "speed"),
      one("SHELTER", "carlvl", F<&G::shelter_car_level>, 1),
      nums("SHELTER", "cow", 1, 5, S<1, FV_1_5(shelter_cow, _level)>, 1, kLevel1, "lvl"),
      one("SHELTER", "ukkolvlcost", F<&G::shelter_ukko_level_cost>, 0),
      nums("SHELTER", "h", 1, 3, S<1, FV_1_3(shelter_helper, _level_cost)>, 0, nullptr, "lvlcost"),
      one("SHELTER", "ukkopowercost", F<&G::shelter_ukko_power_cost>, 0),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _power_cost)>, 0, nullptr, "powercost"),
      nums("SHELTER", "h", 1, 4, S<1, FV_1_4(shelter_helper, _speed_cost)>, 0, nullptr, "speedcost"),
      one("SHELTER", "carcost", F<&G::shelter_car_cost>, 0),
      nums("SHELTER", "cow", 1, 4, S<1, FV_1_4(shelter_cow, _upg_cost)>, 0, nullptr, "upgcost"),
      one("SHELTER", "milk", F<&G::milk>, 0),
      one("SHELTER", "mpc", F<&G::mpc>, 0),
      nums("SHELTER", "mpch", 1, 3, S<1, FV_1_3(mpch, )>, 0),
      nums("SHELTER", "mpsh", 1, 3, S<1, FV_1_3(milk_per_sec_h, )>, 0),
      one("SHELTER", "mpstot", F<&G::milk_per_sec_total>, 0),
      one("SHELTER", "bucketful0", F<&G::bucketful_ukko>, 0),
      one("SHELTER", "bucketmax0", F<&G::bucketmax_ukko>, 0),
      one("SHELTER", "bucketful1", F<&G::bucketful_h1>, 0),
      one("SHELTER", "bucketmax1", F<&G::bucketmax_h1>, 0),
      one("SHELTER", "bucketful2", F<&G::bucketful_h2>, 0),
      one("SHELTER", "bucketmax2", F<&G::bucketmax_h2>, 0),
      one("SHELTER", "bucketful3", F<&G::bucketful_h3>, 0),
      one("SHELTER", "bucketmax3", F<&G::bucketmax_h3>, 0),
      one("SHELTER", "baseclickpower", F<&G::baseclickpower>, 0),
      nums("SHELTER", "baseclickpower", 1, 3, S<1, FV_1_3(baseclickpowerh, )>, 0),
      one("SHELTER", "canprestige", F<&G::shelter_can_prestige>, 0),
      one("SHELTER", "prestlvl", F<&G::shelter_prestige_level>, 0, clamp_whole<0.0, 10.0>),
      one("SHELTER", "maxlvl", F<&G::shelter_max_level>, 0),
      one("SHELTER", "prodbonus", F<&G::shelter_prestige_production_bonus>, 1),
      one("SHELTER", "fishmax", F<&G::shelter_timer_fish_max_base>, 57600),
      one("SHELTER", "fishcur", F<&G::shelter_timer_fish_cur>, 0),
      one("SHELTER", "casinomax", F<&G::shelter_timer_casino_max_base>, 57600),
      one("SHELTER", "casinocur", F<&G::shelter_timer_casino_cur>, 0),
      one("SHELTER", "petmax", F<&G::shelter_timer_pet_max_base>, 57600),
      one("SHELTER", "petcur", F<&G::shelter_timer_pet_cur>, 0),
      one("SHELTER", "fishopen", F<&G::shelter_fish_open>, 0),
      one("SHELTER", "casinoopen", F<&G::shelter_casino_open>, 0),
      one("SHELTER", "petopen", F<&G::shelter_pet_open>, 0),
      one("SHELTER", "fishbaits", F<&G::fish_baits>, 0, kLevel0),
      one("SHELTER", "casinotokens", F<&G::casino_tokens>, 0, kLevel0),
      one("SHELTER", "petvouchers", F<&G::pet_vouchers>, 0, kLevel0),
      // Timer upgrade levels read the period tables at level + 1 and the labels at level + 2.
      one("SHELTER", "fishlvl", F<&G::shelter_fish_upgrade_level>, 0, clamp_whole<0.0, 9.0>),
      one("SHELTER", "casinolvl", F<&G::shelter_casino_upgrade_level>, 0, clamp_whole<0.0, 9.0>),
      one("SHELTER", "petlvl", F<&G::shelter_pet_upgrade_level>, 0, clamp_whole<0.0, 9.0>),
      one("timer", "dailyscraps", F<&G::timer_daily_scraps_cur>,
          [](const G& g, LoadEnv&, int) { return g.timer_daily_scraps_max; }),
      grid("dronecollected", "", 1, 5, 1, 4, A2<&G::drone_collected_>),
      nums("drone_ID", "", 0, 4, A<&G::drone_ID_>, 0, index_in<0.0, 5.0>),
      nums("drone_lvl", "", 0, 4, A<&G::drone_level_>, 1, kLevel1),
      nums("drone_rar", "", 0, 4, A<&G::drone_rarity_>, 1, index_in<1.0, 6.0>),
      nums("drone_power1", "", 0, 4, A<&G::drone_power_1_>, 0),
      nums("drone_power2", "", 0, 4, A<&G::drone_power_2_>, 0),
      one("scraps", "total", F<&G::scraps>, 0),
      one("dailyscraps", "collected", F<&G::scraps_collected>, 0),
      nums("artipower", "", 1, 3, S<1, FV_1_3(arti_power_line, )>, 0),
      one("xp", "collected", F<&G::XP_collected>, 0),
      nums("arti", "kerroin", 1, 20, A<&G::artikerroin_>, 1),
      one("arti", "slotsfree", F<&G::arti_slots_free>, 4),
      one("arti", "owned", F<&G::arti_owned>, 0, clamp_whole<0.0, 20.0>),
      nums("arti", "lvl", 1, 20, A<&G::arti_level_>, 0, kLevel0),
      nums("arti", "power", 1, 20, A<&G::arti_power_>, 1),
      nums("arti", "id", 1, 20, A<&G::arti_id_>, -1, artifact_id),
      nums("arti", "rarity", 1, 20, A<&G::arti_rarity_>, 0, clamp_whole<0.0, 6.0>),
      nums("arti", "prefix", 1, 20, A<&G::arti_prefix_>, 0, clamp_whole<0.0, 10.0>),
      nums("arti", "suffix", 1, 20, A<&G::arti_suffix_>, 0, clamp_whole<0.0, 11.0>),
      one("game", "speed", F<&G::game_speed>, [](const G& g, LoadEnv&, int) { return g.game_speed_base; },
          clamp_real<1.0, kHighestGameSpeed>),
      one("artislots", "open", F<&G::arti_slots_open>,
          [](const G& g, LoadEnv&, int) { return g.arti_slots_open_base; }, clamp_whole<4.0, 20.0>),
      one("max", "stage", F<&G::max_stage>, 1, clamp_whole<1.0, 1500.0>),
      one("ukko", "power", F<&G::ukko_power>, 0, kLevel0),
      one("ukko", "rank", F<&G::ukko_rank>, 0, clamp_whole<0.0, 5.0>),
      one("h1", "power", F<&G::helper1_power>, 0, kLevel0),
      one("h1", "rank", F<&G::helper1_rank>, 0, clamp_whole<0.0, 5.0>),
      one("h2", "power", F<&G::helper2_power>, 0, kLevel0),
      one("h2", "rank", F<&G::helper2_rank>, 0, clamp_whole<0.0, 5.0>),
      nums("racesel", "", 1, 4, A<&G::race_selected_>, party_race, index_in<1.0, 16.0>),
      nums("classsel", "", 1, 4, A<&G::class_selected_>, party_class, index_in<1.0, 12.0>),
      nums("race", "lvl", 1, 16, A<&G::race_level_>, race_level, clamp_whole<0.0, 6.0>),
      one("race", "lvl17", [](G& g, int, int) -> double& { return g.race_level_[17]; }, 0, always_zero),
      one("race", "lvl0", [](G& g, int, int) -> double& { return g.race_level_[0]; }, 0, always_zero),
      nums("race", "xp", 1, 16, A<&G::race_xp_cur_>, 0),
      nums("class", "lvl", 0, 13, A<&G::class_level_>, class_level, kLevel0),
      nums("class", "xp", 1, 16, A<&G::class_xp_cur_>, 0),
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

double SaveKey::checked(double v, const GameState& g, LoadEnv& env) const {
  if (!std::isfinite(v)) return default_value(g, env);
  if (row->fix && !row->fix(v, n)) return default_value(g, env);
  return v;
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
