/*
 * Turns a race or family number, a class, the stage, the wave and the game speed into a unit's
 * combat fields. `hero_stats` stores the resistance and difficulty first, then sends numbers below
 * 1000 down the hero path and the rest down the enemy path. Both paths add race and class parts
 * into totals and derive multipliers and chances from those, so each step relies on the one
 * before. For an enemy, `levelup_stats_enemy` runs afterwards and scales the base values left in
 * the same `UnitStats`.
 */
#include "battle/stat_model.h"

#include <cmath>

#include "runtime/approx.h"
#include "state/game_state.h"

namespace fv {

namespace {

// These positions must match the column order of `Stats8`, since the tables are read through them.
enum Stat { kStr, kPer, kDex, kInt, kMag, kCon, kAth, kLck };

using K = DamageKind;
using R = Reach;

// Race n sits at index n - 1, so moving a row changes which race a number means. Stats are before
// rarity scaling.
constexpr std::array<RaceRow, 16> kRaces{{
    {"ukko", 1, {5, 5, 5, 5, 5, 5, 5, 5}},
    {"ukko2", 1, {3, 6, 8, 3, 6, 4, 7, 7}},
    {"ukko3", 1, {7, 3, 4, 4, 4, 7, 4, 5}},
    {"ukko4", 1, {3, 7, 6, 6, 6, 2, 6, 3}},
    {"ukko5", 2, {6, 4, 4, 3, 2, 7, 6, 6}},
    {"ukko6", 2, {4, 6, 5, 3, 7, 4, 6, 5}},
    {"ukko7", 2, {7, 4, 4, 2, 5, 7, 4, 3}},
    {"ukko8", 3, {4, 6, 4, 7, 5, 4, 7, 6}},
    {"ukko9", 3, {7, 3, 3, 5, 3, 7, 3, 1}},
    {"ukko10", 3, {6, 4, 5, 5, 4, 5, 5, 5}},
    {"ukko11", 4, {6, 4, 6, 6, 3, 6, 7, 1}},
    {"ukko12", 4, {8, 2, 4, 6, 5, 8, 3, 5}},
    {"ukko13", 5, {6, 6, 3, 5, 6, 6, 4, 7}},
    {"ukko14", 5, {4, 4, 4, 4, 4, 4, 4, 4}},
    {"ukko15", 6, {6, 6, 5, 5, 5, 5, 5, 5}},
    {"ukko16", 6, {6, 4, 6, 4, 4, 6, 6, 10}},
}};

// Found by position like the races. Each row hands out three points before rarity scaling, and the
// order of reaches must agree with the table in `weapon_family`.
constexpr std::array<ClassRow, 12> kClasses{{
    {K::physical, R::ranged, {0, 2, 1, 0, 0, 0, 0, 0}},
    {K::physical, R::melee, {2, 0, 0, 0, 0, 1, 0, 0}},
    {K::physical, R::ranged, {0, 1, 0, 0, 0, 2, 0, 0}},
    {K::physical, R::melee, {1, 0, 2, 0, 0, 0, 0, 0}},
    {K::physical, R::melee, {2, 0, 0, 0, 0, 0, 0, 1}},
    {K::magic, R::ranged, {0, 0, 0, 0, 2, 0, 1, 0}},
    {K::magic, R::melee, {2, 0, 0, 0, 1, 0, 0, 0}},
    {K::magic, R::ranged, {0, 2, 0, 0, 0, 0, 0, 1}},
    {K::magic, R::melee, {0, 0, 0, 0, 2, 0, 0, 1}},
    {K::chemical, R::ranged, {0, 1, 0, 2, 0, 0, 0, 0}},
    {K::chemical, R::ranged, {0, 0, 0, 2, 0, 0, 1, 0}},
    {K::chemical, R::melee, {2, 0, 0, 1, 0, 0, 0, 0}},
}};

constexpr std::array<EnemyFamilyRow, 12> kFamilies{{
    {1001, "KING SNAIL", "enemy1", K::chemical},
    {1002, "SNAKE CHIEFTAIN", "enemy2", K::chemical},
    {1003, "DEVOURING SLIME", "enemy3", K::chemical},
    {1004, "ELDER CHUNKALUNK", "enemy4", K::chemical},
    {1011, "LESSER DEATH KNIGHT", "enemy11", K::physical},
    {1012, "FALLEN DEATH KNIGHT", "enemy12", K::physical},
    {1013, "ZOMBIE LORD", "enemy13", K::physical},
    {1014, "UNLIVING MASTER", "enemy14", K::physical},
    {1021, "FALLEN VIKING", "enemy21", K::magic},
    {1022, "INFECTED SOLDIER", "enemy22", K::magic},
    {1023, "EVIL ORC", "enemy23", K::magic},
    {1024, "HIDEOUS GOBLIN", "enemy24", K::magic},
}};

// Index of a whole value in [lo, hi], or -1.
int whole_in(double v, int lo, int hi) {
  if (!std::isfinite(v)) return -1;
  double r = std::round(v);
  // The range is tested before the cast, so a huge value never reaches the int conversion; 2.5
  // gives -1.
  if (!approx_eq(v, r) || r < lo || r > hi) return -1;
  return static_cast<int>(r);
}

// Multipliers above 10 are whole numbers; at 10 or below they keep their fraction.
double multiplier(double m) { return m > 10 ? round_half_even(m) : m; }

// The derived values of the eight stat totals; the last word on the interval and the chances.
void derive(UnitStats& u, double gs) {
  const double S = u.str, P = u.per, D = u.dex, I = u.int_, M = u.mag, C = u.con, A = u.ath,
               L = u.lck;
  // A total of 5 is neutral and gives a multiplier of 1; lower totals go below 1, so strength 3
  // gives 0.8 here. Perception 54 gives 10.8 for physical ranged, which `multiplier` rounds to 11.
  // The magic and chemical lines share the weight equally between two stats.
  u.dmg_multi_p_melee = multiplier(1 + (S - 5) / 10);
  u.dmg_multi_p_ranged = multiplier(1 + (P - 5) / 5);
  u.dmg_multi_m_melee = multiplier(1 + (M - 5) / 20 + (S - 5) / 20);
  u.dmg_multi_m_ranged = multiplier(1 + (M - 5) / 10 + (P - 5) / 10);
  u.dmg_multi_pa_melee = multiplier(1 + (I - 5) / 20 + (S - 5) / 20);
  u.dmg_multi_pa_ranged = multiplier(1 + (I - 5) / 10 + (P - 5) / 10);
  u.dmg_multi_drone = multiplier(1 + (A - 5) / 5);
  u.hp_multi = multiplier(1 + (C - 5) / 5);
  // Frames between attacks, so smaller is faster: at speed 1, dexterity 5 gives 30 and 9 gives 24.
  // From 13 on the floor of 18 holds. `gs` must be positive, which `hero_stats` ensures.
  u.atk_speed = (1 - (D - 5) / 20) * 30 / gs;
  if (u.atk_speed < 18 / gs) u.atk_speed = 18 / gs;
  u.crit_chance = 5 + (L - 5) / 2;
  u.dodge = 5 + (D - 5) / 2;
  u.parry = u.dodge;
  u.max_fogrim = A > 5 ? (A - 5) * 10 : 0;
  u.fogrim_regen = A / 10;
  u.bonus_loot = L > 5 ? L - 5 : 0;
}

void set_totals(UnitStats& u) {
  u.str = u.str_r + u.str_c;
  u.per = u.per_r + u.per_c;
  u.dex = u.dex_r + u.dex_c;
  u.int_ = u.int_r + u.int_c;
  u.mag = u.mag_r + u.mag_c;
  u.con = u.con_r + u.con_c;
  u.ath = u.ath_r + u.ath_c;
  u.lck = u.lck_r + u.lck_c;
}

void set_race_part(UnitStats& u, const Stats8& s) {
  u.str_r = s[kStr], u.per_r = s[kPer], u.dex_r = s[kDex], u.int_r = s[kInt];
  u.mag_r = s[kMag], u.con_r = s[kCon], u.ath_r = s[kAth], u.lck_r = s[kLck];
}

void set_class_part(UnitStats& u, const Stats8& s) {
  u.str_c = s[kStr], u.per_c = s[kPer], u.dex_c = s[kDex], u.int_c = s[kInt];
  u.mag_c = s[kMag], u.con_c = s[kCon], u.ath_c = s[kAth], u.lck_c = s[kLck];
}

// An unknown race counts as fives at rarity 1 and keeps the old `art`; an unknown class adds no
// points and sets no perks.
void hero_path(UnitStats& u, double gs) {
  Stats8 race{5, 5, 5, 5, 5, 5, 5, 5};
  u.rarity = 1;
  if (const RaceRow* row = race_row(u.classnoppa)) {
    u.art = row->art;
    u.rarity = row->rarity;
    race = row->stats;
  }
  const ClassRow* cls = class_row(u.class_);
  Stats8 klass = cls ? cls->stats : Stats8{};

  // Rarity lifts strength, perception, intelligence, magic and constitution of the race, and
  // every class stat; dexterity, athletics and luck of the race stay as they are.
  const double k = rarity_factor(u.rarity);
  // Each part is rounded before the two are added. At rarity 2 the factor is 1.5, so a race stat
  // of 3 becomes 4.5 and then 4, while a class point of 1 becomes 1.5 and then 2.
  for (int i : {kStr, kPer, kInt, kMag, kCon}) race[i] = round_half_even(race[i] * k);
  for (double& v : klass) v = round_half_even(v * k);
  set_race_part(u, race);
  set_class_part(u, klass);
  set_totals(u);
  derive(u, gs);

  u.perk_phys = cls && cls->kind == K::physical;
  u.perk_magic = cls && cls->kind == K::magic;
  u.perk_path = cls && cls->kind == K::chemical;
  u.perk_ranged = u.perk_single = cls && cls->reach == R::ranged;
  u.perk_melee = u.perk_aoe = cls && cls->reach == R::melee;

  u.hp_cur_base = 1000;
  u.hp_max = finite_cap(1000 * u.hp_multi);
  u.hp_cur = u.hp_max;
  u.hp_max_base = u.hp_max;

  u.dmg_min_base = 1;
  u.dmg_max_base = 3;
  if (cls) {
    double m = 1;
    switch (cls->kind) {
      case K::physical: m = cls->reach == R::ranged ? u.dmg_multi_p_ranged : u.dmg_multi_p_melee; break;
      case K::magic: m = cls->reach == R::ranged ? u.dmg_multi_m_ranged : u.dmg_multi_m_melee; break;
      case K::chemical: m = cls->reach == R::ranged ? u.dmg_multi_pa_ranged : u.dmg_multi_pa_melee; break;
    }
    // Race 1 with class 2 has strength 5 + 2 = 7, so m is 1.2 and the range is 6 to 10 (10.8
    // floored). Without a class it stays 1 to 3.
    u.dmg_min_base = floor_tol(5 * m);
    u.dmg_max_base = floor_tol(9 * m);
  }
  u.dmg_min = u.dmg_min_base;
  u.dmg_max = u.dmg_max_base;

  u.crit_multi = 2;
  u.armor_phys = u.armor_magic = 0;
  u.walk_speed = 1.5;
  u.type = "melee";
  u.name = "CLUBMAN";
  u.sta_cur_base = u.sta_cur = u.sta_max = 100;
  u.sta_regen = 1;
  u.sta_regen_time = 30;
  u.sta_counter = 0;
  u.cost = 0;
  u.level = u.level2 = 1;
  u.xp_cur = 0;
  u.xp_needed = 10;
  u.kills = 0;
}

// Every stat total is 5, so an enemy's strength comes from `difkerroin` and the wave, and `derive`
// yields only neutral multipliers and chances.
void enemy_path(UnitStats& u, double wave, double gs) {
  set_race_part(u, {5, 5, 5, 5, 5, 5, 5, 5});
  set_class_part(u, {});
  set_totals(u);
  u.rarity = 1;

  const double f = 1 + u.difkerroin;
  double hp = 90 * f, lo = 1 * f, hi = 3 * f;
  // Waves 5 and 10 get tougher enemies. At stage 30 the difficulty is 1, so f is 2 and wave 10
  // gives 90 x 2 x 2 = 360 hit points and damage 16 to 48.
  if (approx_eq(wave, 5)) {
    hp *= 1.1, lo *= 4, hi *= 4;
    u.xp_worth = 30, u.walk_speed = 1.5;
  } else if (approx_eq(wave, 10)) {
    hp *= 2, lo *= 8, hi *= 8;
    u.xp_worth = 50, u.walk_speed = 1.5;
  } else {
    u.xp_worth = 1, u.walk_speed = 3;
  }
  u.hp_cur_base = u.hp_cur = u.hp_max = finite_cap(hp);
  u.dmg_min_base = u.dmg_min = finite_cap(lo);
  u.dmg_max_base = u.dmg_max = finite_cap(hi);

  u.name = "CLUBMAN";
  u.perk_phys_enemy = u.perk_magic_enemy = u.perk_path_enemy = 0;
  u.resists_phys = u.resists_mag = u.resists_path = 0;
  if (const EnemyFamilyRow* row = enemy_family_row(u.classnoppa)) {
    u.name = row->name;
    u.art = row->art;
    // One kind at most is resisted. The stored figure is the percent that gets through, so a
    // larger one means weaker resistance.
    switch (row->resists) {
      case K::physical: u.perk_phys_enemy = 1, u.resists_phys = u.dmg_resist_total; break;
      case K::magic: u.perk_magic_enemy = 1, u.resists_mag = u.dmg_resist_total; break;
      case K::chemical: u.perk_path_enemy = 1, u.resists_path = u.dmg_resist_total; break;
    }
  }
  u.crit_multi = 2;
  u.armor_phys = u.armor_magic = 0;
  u.type = "melee";
  u.range = 86;
  derive(u, gs);
  // With no striker perks set, `resisted_share` finds no resistance when an enemy strikes.
  u.perk_phys = u.perk_magic = u.perk_path = 0;
  u.perk_ranged = u.perk_melee = u.perk_single = u.perk_aoe = 0;
}

}  // namespace

double round_half_even(double x) {
  if (!std::isfinite(x)) return x;
  const double f = std::floor(x);
  // The even test also holds below zero: -2.5 has the odd floor -3 and gives -2.
  if (approx_eq(x - f, 0.5)) return std::fmod(f, 2) == 0 ? f : f + 1;
  return std::round(x);
}

double floor_tol(double x) {
  const double f = std::floor(x);
  return approx_eq(x, f + 1) ? f + 1 : f;
}

const RaceRow* race_row(double race) {
  int i = whole_in(race, 1, 16);
  return i < 0 ? nullptr : &kRaces[i - 1];
}

const ClassRow* class_row(double cls) {
  int i = whole_in(cls, 1, 12);
  return i < 0 ? nullptr : &kClasses[i - 1];
}

const EnemyFamilyRow* enemy_family_row(double family) {
  int f = whole_in(family, 1001, 1024);
  // Numbers in the gaps, such as 1005, and the -1 of a refused value match no row, so they need no
  // test of their own.
  for (const auto& row : kFamilies)
    if (row.family == f) return &row;
  return nullptr;
}

const std::array<EnemyFamilyRow, 12>& enemy_family_table() { return kFamilies; }

double rarity_factor(double rarity) { return std::pow(1.5, rarity - 1); }

double resistance_for_stage(double stage) {
  if (stage < 50) return 50;
  if (stage < 100) return 60;
  if (stage < 150) return 70;
  if (stage < 200) return 80;
  if (stage < 250) return 90;
  return 99;
}

double enemy_difficulty(double s) {
  if (s < 30) return 0;
  // Bands multiply instead of replacing each other, and each new factor starts at power 0, so the
  // curve has no jump at 150, 300 or 400. It does step from 0 to 1 at stage 30, doubling the base
  // values there. From 400 on, each stage multiplies the difficulty by about 1.285 until the cap.
  double d = std::pow(1.08, s - 30);
  if (s >= 150) d *= std::pow(1.03, s - 150);
  if (s >= 300) d *= std::pow(1.05, s - 300);
  if (s >= 400) d *= std::pow(1.1, s - 400);
  return finite_cap(d);
}

double enemy_growth(double stage) { return finite_cap(std::pow(1.6, stage)); }

void hero_stats(UnitStats& u, double stage, double wave, double game_speed) {
  // The speed is a divisor in `derive`, so zero, negative and non-finite values fall back to 1.
  const double gs = std::isfinite(game_speed) && game_speed > 0 ? game_speed : 1;
  u.dmg_resist_total = resistance_for_stage(stage);
  u.difkerroin = enemy_difficulty(stage);
  if (u.classnoppa < 1000) hero_path(u, gs);
  else enemy_path(u, wave, gs);
}

void levelup_stats_enemy(UnitStats& u, double stage, double max_enemies_per_wave) {
  // Needs the base fields from `hero_stats`. Results are computed from those bases, so a second
  // call does not compound the growth, but it refills the hit points. At stage 1 a base of 90
  // becomes 144, or 48 for each of three enemies; damage is not split. A count below 1 is taken as
  // 1.
  const double g = enemy_growth(stage);
  const double n = std::isfinite(max_enemies_per_wave) && max_enemies_per_wave >= 1
                       ? max_enemies_per_wave
                       : 1;
  // The wave's share is taken of the held amount, so a wave of three past the double range
  // still splits one enemy's hit points.
  u.hp_cur = finite_cap(u.hp_cur_base * g) / n;
  u.hp_max = u.hp_cur;
  u.dmg_min = finite_cap(u.dmg_min_base * g);
  u.dmg_max = finite_cap(u.dmg_max_base * g);
}

void weapon_stats(UnitStats& u) {
  // The lookup uses `weapon`, not `class_`, so the caller must set `weapon` first.
  if (const ClassRow* cls = class_row(u.weapon)) {
    u.range = cls->reach == R::ranged ? 300 : 150;
    u.dmg_multi_weapon = 1;
  }
}

void reset_heroes(GameState& gs) {
  // Both loops start at 1 to match the numbering, leaving row and column 0 untouched.
  for (int c = 1; c <= 12; ++c)
    for (int r = 1; r <= 16; ++r) gs.hero_[c][r] = 0;
}

}  // namespace fv
