#pragma once
// The combat numbers of heroes and enemies: the race, class and enemy family tables, the rarity
// scaling, the stat formulas, the stage difficulty and the resistance figure. Pure: the same
// inputs always give the same fields, nothing is drawn at random.
#include <array>
#include <string>
#include <string_view>

#include "runtime/approx.h"  // finite_cap, which the stat formulas hold their amounts with

namespace fv {

struct GameState;

// Whole number nearest to x; an exact half (within the number tolerance) goes to the even
// neighbour: 10.5 -> 10, 13.5 -> 14.
double round_half_even(double x);

// Floor that does not fall one short on representation error: 5 x 1.4 gives 7.
double floor_tol(double x);

enum class DamageKind { physical, magic, chemical };
enum class Reach { ranged, melee };

// Stat order of every table: strength, perception, dexterity, intelligence, magic, constitution,
// athletics, luck.
using Stats8 = std::array<double, 8>;

struct RaceRow {
  const char* art;
  int rarity;  // 1 COMMON .. 6 MYTHIC
  Stats8 stats;
};

struct ClassRow {
  DamageKind kind;
  Reach reach;
  Stats8 stats;
};

struct EnemyFamilyRow {
  int family;
  const char* name;
  const char* art;
  DamageKind resists;
};

// Races 1..16 and classes 1..12; null outside.
const RaceRow* race_row(double race);
const ClassRow* class_row(double cls);
// The twelve families (1001..1004, 1011..1014, 1021..1024); null for any other number.
const EnemyFamilyRow* enemy_family_row(double family);
const std::array<EnemyFamilyRow, 12>& enemy_family_table();

// 1.5^(rarity - 1).
double rarity_factor(double rarity);
// Percent of a hit of the resisted kind that gets through: 50, 60 .. 90, then 99 from stage 250.
double resistance_for_stage(double stage);
// The difficulty d(s); every enemy base value is multiplied by (1 + d).
double enemy_difficulty(double stage);
// The stage growth 1.6^stage of an enemy's hit points and damage.
double enemy_growth(double stage);

// The stat fields that `hero_stats` leaves on a hero, an enemy or the party screen's preview.
// Entities inherit it, so the fields read by their own names (`hp_cur`, `parry`, ...).
struct UnitStats {
  // Inputs: the race (1..16) or enemy family (1001 and up), and the class (0 for none).
  double classnoppa = 0;
  double class_ = 0;
  double weapon = 0;

  std::string art;  // what the entity is drawn with; left as it was for an unknown race/family

  double str_r = 0, per_r = 0, dex_r = 0, int_r = 0, mag_r = 0, con_r = 0, ath_r = 0, lck_r = 0;
  double str_c = 0, per_c = 0, dex_c = 0, int_c = 0, mag_c = 0, con_c = 0, ath_c = 0, lck_c = 0;
  double str = 0, per = 0, dex = 0, int_ = 0, mag = 0, con = 0, ath = 0, lck = 0;
  double rarity = 1;

  double hp_cur_base = 0, hp_multi = 1, hp_max = 0, hp_cur = 0, hp_max_base = 0;
  double dmg_min_base = 0, dmg_max_base = 0, dmg_min = 0, dmg_max = 0;
  double dmg_multi_p_melee = 1, dmg_multi_p_ranged = 1, dmg_multi_m_melee = 1,
         dmg_multi_m_ranged = 1, dmg_multi_pa_melee = 1, dmg_multi_pa_ranged = 1;
  double dmg_multi_drone = 1, dmg_multi_weapon = 1;
  double atk_speed = 30;
  double crit_chance = 5, crit_multi = 2, dodge = 5, parry = 5;
  double armor_phys = 0, armor_magic = 0;
  double max_fogrim = 0, fogrim_regen = 0.5, bonus_loot = 0;

  double perk_phys = 0, perk_magic = 0, perk_path = 0;
  double perk_ranged = 0, perk_melee = 0, perk_single = 0, perk_aoe = 0;
  double perk_phys_enemy = 0, perk_magic_enemy = 0, perk_path_enemy = 0;
  double resists_phys = 0, resists_mag = 0, resists_path = 0;

  std::string name = "CLUBMAN";
  std::string type = "melee";
  double range = 86;
  double xp_worth = 0;
  double walk_speed = 1.5;

  double sta_cur_base = 100, sta_cur = 100, sta_max = 100, sta_regen = 1, sta_regen_time = 30,
         sta_counter = 0;
  double cost = 0, level = 1, level2 = 1, xp_cur = 0, xp_needed = 10, kills = 0;

  // Working values of the last call.
  double difkerroin = 0;
  double dmg_resist_total = 50;  // resistance_for_stage of the battle's stage
};

// Fills every stat field of the subject from its `classnoppa` and `class_`, the battle position
// and the game speed (`atk_speed` is in frames at that speed).
void hero_stats(UnitStats& u, double stage, double wave, double game_speed);

// Stage growth and the split of hit points among the enemies of a wave, on a fresh enemy.
void levelup_stats_enemy(UnitStats& u, double stage, double max_enemies_per_wave);

// Attack reach by the subject's `weapon` (its class): ranged 300, melee 150. A weapon outside
// 1..12 changes nothing.
void weapon_stats(UnitStats& u);

// Clears the grid `hero_` of class-race pairs held by the party slots (classes 1..12, races
// 1..16); the party screen marks the held pairs again.
void reset_heroes(GameState& gs);

}  // namespace fv
