#include "state/start_up.h"

#include <cerrno>
#include <cstring>

#include "display/plain_text.h"
#include "runtime/approx.h"
#include "runtime/ini.h"
#include "state/clocks.h"
#include "state/race_levels.h"
#include "state/save_file.h"

namespace fv {

namespace {

template <class... T>
void set_all(double v, T&... fields) {
  ((fields = v), ...);
}

struct PerkWords {
  const char* race;
  const char* perk;
  double base;
  const char* line1;
};
// The racial perk of number i belongs to race i.
constexpr PerkWords kPerks[17] = {
    {"", "", 0, ""},
    {"HUMAN", "INGENUITY", 50, "INCREASES GROUP'S MAX FOGRIM"},
    {"GOBLIN", "RECKLESSNESS", 100, "INCREASES GROUP'S MELEE DMG"},
    {"DWARF", "GOLD SNIFFING", 100, "INCREASES GOLD LOOTED"},
    {"ELF", "EAGLE EYE", 100, "INCREASES GROUP'S RANGED DMG"},
    {"ORC", "BRUTISHNESS", 150, "INCREASES GROUP'S CRIT DMG"},
    {"LIZARDMAN", "VOODOOISM", 100, "INCREASES GROUP'S MAGIC DMG"},
    {"TROLL", "REGENERATION", 30, "PARTY REGAINS FULL HIT POINTS AFTER"},
    {"GNOME", "ENGINEERING", 100, "INCREASES DRONE'S DAMAGE"},
    {"ZOMBIE", "BLIGHTED", 100, "INCREASES GROUP'S CHEMICAL DMG"},
    {"SKELETON", "BONEY FINGERS", 5, "INCREASES GROUP'S CRIT CHANCE"},
    {"WEREWOLF", "CLAWED", 25, "INCREASES GROUP'S PARRY CHANCE"},
    {"OGRE", "BARBARIC", 100, "INCREASES GROUP'S PHYSICAL DMG"},
    {"ENT", "FOGRIM HEAD", 50, "INCREASES FOGRIM REGEN"},
    {"GHOST", "INCORPOREAL", 25, "INCREASES GROUP'S DODGE CHANCE"},
    {"DEMON", "BORN LEADER", 33, "INCREASES XP GAINED"},
    {"IMMORTAL", "ANCIENT LUCK", 50, "INCREASES FOGRIM SHARDS GAINED"},
};

bool knows_a_key(const IniFile& ini) {
  for (const SaveKey& k : save_keys())
    if (ini.has(k.section, k.key)) return true;
  return false;
}

// Where the save's bytes are kept beside it: an earlier copy that holds exactly them (`already`),
// else the first name at which no copy stands; no name when all 999 are taken by other files.
struct KeptCopy {
  std::string name;
  bool already = false;
};

// A copy of other size is not read: a few big unread files would each be read whole.
bool holds_the_same(const FileSystem& files, const std::string& name, const std::string& text, std::string& held) {
  const long long size = files.regular_size(name);
  if (size < 0 || static_cast<size_t>(size) != text.size()) return false;
  return files.read_into(name, held) && held == text;
}

KeptCopy copy_of(const FileSystem& files, const std::string& path, const std::string& text) {
  KeptCopy unused;
  std::string held;
  for (int n = 1; n <= 999; ++n) {
    std::string name = path + ".unread-" + std::to_string(n);
    if (!files.stands(name)) {
      if (unused.name.empty()) unused.name = std::move(name);
    } else if (holds_the_same(files, name, text, held)) {
      return {std::move(name), true};
    }
  }
  return unused;
}

// Every file of the game is reached through a folder held at the start: where one could not be
// held there (the descriptor table full), nothing could be read or saved. False, with the line
// said, then.
bool folders_held(Runtime& rt) {
  const FilePlace* place = nullptr;
  const int why = rt.files().unheld(place);
  if (why == 0) return true;
  const std::string folder = place->name.empty() ? place->path : "the folder of " + place->path;
  // Said as the folder's check says a folder it cannot hold.
  rt.notices().say("cannot hold " + folder + ": " + std::strerror(why));
  return false;
}

// Reads the save into `ini`; an absent one is a new game. False, with the line said, when the
// game must not go on: its first save would replace a save that stands there but cannot be read,
// or one that holds no key of this game and could not be kept aside first.
bool read_save_file(RecordHost& game, IniFile& ini) {
  Runtime& rt = game.runtime();
  const std::string path = game.save_path(kSaveFile);
  std::string text;
  if (!rt.files().read_into(path, text)) {
    // Nothing stands there, not even a link to nowhere: a new game.
    if (!rt.files().stands(path)) return true;
    // One past the size bound is neither read nor kept aside: it stays as it is, and is told as
    // the folder's check tells it.
    if (rt.files().last_read_errno() == EFBIG) {
      rt.notices().say(too_large_line("the save", path));
      return false;
    }
    const std::string why = rt.files().last_read_error();
    rt.notices().say("cannot read the save " + path + (why.empty() ? "" : ": " + why) +
                     "; the game stops and leaves it as it is");
    return false;
  }
  ini.parse(text);
  if (knows_a_key(ini)) return true;
  // Another program's file, or one spoilt past reading: loaded as a new game, but kept first.
  // A launch that ends before the first save finds the same file again: it is kept once.
  const KeptCopy copy = copy_of(rt.files(), path, text);
  if (copy.name.empty() || (!copy.already && !rt.files().write_atomic(copy.name, text))) {
    rt.notices().say("the save " + path +
                     " holds nothing this game can read, and no copy of it could be kept beside it; the game "
                     "stops and leaves it as it is");
    return false;
  }
  rt.notices().say("the save " + path + " holds nothing this game can read; it is kept " +
                   (copy.already ? "already " : "") + "as " + copy.name + " and a new game starts");
  return true;
}

constexpr const char* kClassNames[13] = {"",       "PISTOLIER",   "BRUTE",  "SOLDIER", "ROGUE",
                                         "SAMURAI", "TECHNO-MAGE", "SHAMAN", "MYSTIC",  "DREAMER",
                                         "MLS",     "NANO-TECHNICIAN", "CONTAMINATOR"};

}  // namespace

void write_party_perk_line_2(std::string& out, int i, double effect) {
  if (i == 7) {
    out = "DEFEATING A MINI BOSS";
    return;
  }
  // Perk 1 is a flat amount of fogrim; the others are percentages. Written into the line's own
  // room: the battle renews the sixteen lines every frame.
  out = "BY ";
  out += plain_text(effect);
  out += i == 1 ? " (NON STACKING)" : "% (NON STACKING)";
}

std::string party_perk_line_2(int i, double effect) {
  std::string out;
  write_party_perk_line_2(out, i, effect);
  return out;
}

void set_list_a(GameState& g) {
  set_all(0, g.offlineearnings, g.showofflineearnings, g.showofflineearningscounter);
  g.draw_offlineearnings.clear();
  g.shards_stage_needed = 20;
  g.icon_speed = 0.2;
  set_all(0, g.crafting_drone, g.buying_arti, g.gnome_speed);
  set_all(0, g.ssp_bonus_speed, g.ssp_bonus_hp, g.ssp_bonus_max_fogrim, g.ssp_bonus_cap_chance,
          g.ssp_bonus_allgold, g.ssp_bonus_ranged_dmg, g.ssp_bonus_melee_dmg, g.ssp_bonus_fish,
          g.ssp_bonus_gnomeboost, g.ssp_bonus_dronedmg2, g.ssp_bonus_dronefogrimcost2,
          g.ssp_bonus_fogrim_regen2, g.ssp_bonus_all_dmg2, g.ssp_bonus_allgold2, g.ssp_bonus_hp2,
          g.ssp_bonus_capbarrelfindchance, g.ssp_bonus_dronedmg3, g.ssp_bonus_dronefogrimcost3);
  g.MSrequiredforSSP = 150;
}

void set_list_b(GameState& g) {
  g.super_skill_page = 1;
  g.super_skill_power_per_lvl_1 = 5;
  g.super_skill_power_per_lvl_2 = 1000;
  g.super_skill_power_per_lvl_3 = 100;
  g.super_skill_power_per_lvl_4 = 50;
  g.super_skill_power_per_lvl_5_1 = 100;
  g.super_skill_power_per_lvl_5_2 = 300;
  g.super_skill_power_per_lvl_6_1 = 100;
  g.super_skill_power_per_lvl_6_2 = 300;
  g.super_skill_power_per_lvl_7_1 = 100;
  g.super_skill_power_per_lvl_7_2 = 300;
  g.super_skill_power_per_lvl_8 = 1;
  g.super_skill_power_per_lvl_9 = 5;
  g.super_skill_power_per_lvl_2_1 = 100;
  g.super_skill_power_per_lvl_2_2 = 1;
  g.super_skill_power_per_lvl_2_3_1 = 150;
  g.super_skill_power_per_lvl_2_3_2 = 500;
  g.super_skill_power_per_lvl_2_4_1 = 150;
  g.super_skill_power_per_lvl_2_4_2 = 500;
  g.super_skill_power_per_lvl_2_5 = 1;
  g.super_skill_power_per_lvl_2_6 = 25;
  g.super_skill_power_per_lvl_2_7_1 = 100;
  g.super_skill_power_per_lvl_2_7_2 = 200;
  g.super_skill_power_per_lvl_2_8_1 = 200;
  g.super_skill_power_per_lvl_2_8_2 = 500;
  g.super_skill_power_per_lvl_2_9_1 = 300;
  g.super_skill_power_per_lvl_2_9_2 = 1200;
  set_all(200, g.super_skill_fogrim_reserve_2_3, g.super_skill_fogrim_reserve_2_4,
          g.super_skill_fogrim_reserve_2_5, g.super_skill_fogrim_reserve_2_6);
  set_all(0, g.SSP, g.review_visible, g.SP_from_classes, g.SP);
  set_all(0, g.SP_from_class_1, g.SP_from_class_2, g.SP_from_class_3, g.SP_from_class_4,
          g.SP_from_class_5, g.SP_from_class_6, g.SP_from_class_7, g.SP_from_class_8,
          g.SP_from_class_9, g.SP_from_class_10, g.SP_from_class_11, g.SP_from_class_12);
  g.skill_bonus_base_dmg = 100;
  g.skill_bonus_base_gold = 150;
  g.skill_bonus_base_hp = 500;
  g.skill_bonus_base_crit = 2;
  g.skill_bonus_base_xp = 5;
  g.skill_bonus_base_fogrim = 25;
  g.skill_bonus_base_dodge = 2;
  g.skill_bonus_base_speed = 5;
  g.skill_bonus_base_ultimate = 20 * g.skill_bonus_base_xp;
  set_all(5, g.skill_bonus_base_ultimate_rune, g.skill_bonus_base_ultimate_drone,
          g.skill_bonus_base_ultimate_pet);
  g.skill_bonus_base_ultimate_fish = 10;
  set_all(2, g.skill_bonus_base_ultimate_shards, g.skill_bonus_base_ultimate_xp);
  set_all(0, g.skill_bonus_phys_dmg, g.skill_bonus_magic_dmg, g.skill_bonus_chem_dmg,
          g.skill_bonus_ranged_dmg, g.skill_bonus_melee_dmg, g.skill_bonus_crit_chance,
          g.skill_bonus_crit_dmg, g.skill_bonus_nonbossgold, g.skill_bonus_bossgold,
          g.skill_bonus_crategold, g.skill_bonus_ALLgold, g.skill_bonus_maxfogrim,
          g.skill_bonus_xp_bonus, g.skill_bonus_fogrimshards, g.skill_bonus_factory,
          g.skill_bonus_petbonus, g.skill_bonus_hp, g.skill_bonus_dodge, g.skill_bonus_parry,
          g.skill_bonus_drone, g.skill_bonus_fish, g.skill_bonus_rune, g.skill_bonus_speed);
  g.capfountain_timer_max = 43200;
  // Defaults of the keys "chest1"/"timer", "timer"/"dailyscraps", "game"/"speed" and
  // "artislots"/"open": they must stand before those reads.
  g.chest_1_timer_max = 28800;
  g.timer_daily_scraps_max = 86400;
  g.game_speed_base = 1;
  g.arti_slots_open_base = 4;
  set_all(0, g.drone_bonus_all_dmg, g.drone_bonus_hp, g.drone_bonus_bossgold,
          g.drone_bonus_nonbossgold, g.drone_bonus_allgold, g.drone_bonus_physdmg,
          g.drone_bonus_pathdmg, g.drone_bonus_magicdmg);
  set_all(0, g.drone_full_sets_1, g.drone_full_sets_2, g.drone_full_sets_3, g.drone_full_sets_4,
          g.drone_full_sets_5);
  g.scraps_collected_max = 10;
  g.drone_bonus_per_full_set = 100;
  set_all(0, g.arti_ranged_bonus_total, g.arti_melee_bonus_total, g.arti_gold_bonus_total,
          g.arti_physdmg_bonus_total, g.arti_magicdmg_bonus_total, g.arti_pathdmg_bonus_total,
          g.arti_alldmg_bonus_total, g.arti_critdmg_bonus_total, g.arti_nonbossgold_bonus_total,
          g.arti_bossgold_bonus_total, g.arti_fogrimshards_bonus_total,
          g.arti_chestergold_bonus_total, g.arti_honor_bonus_total,
          g.arti_extracapchance_bonus_total, g.arti_chesterchance_bonus_total,
          g.arti_critchance_bonus_total, g.arti_lessbosshp_bonus_total,
          g.arti_maxfogrim_bonus_total, g.arti_herorevivetime_bonus_total,
          g.arti_dronedamage_bonus_total, g.arti_fogrimregen_bonus_total,
          g.arti_hitpoints_bonus_total, g.arti_parry_bonus_total, g.arti_dodge_bonus_total);
  g.cheat_bonus_speed = 0;
}

void copy_loaded_bases(GameState& g) {
  g.fish_xp_max = g.fish_xp_max_base;
  g.shelter_timer_fish_max = g.shelter_timer_fish_max_base;
  g.shelter_timer_casino_max = g.shelter_timer_casino_max_base;
  g.shelter_timer_pet_max = g.shelter_timer_pet_max_base;
}

void set_list_c_party(GameState& g) {
  // The battle start values.
  g.boss_fight_halted = 0;
  set_all(900, g.boss_timer_cur, g.boss_timer_max);
  g.walking_anim = 1;
  g.coin_multiplier = 2;
  g.money_per_kill = 1;
  set_all(1, g.enemies_spawned_per_wave, g.max_enemies_per_wave);
  g.enemies_killed_per_wave = 0;
  g.hp_per_level = 6.27;
  set_all(1.31, g.hp_per_rank, g.dmg_per_rank);

  // The committed party, from the party just loaded.
  g.race_selected = 1;
  g.class_selected = 1;
  for (int s = 1; s <= 4; ++s) {
    g.race_selected_actual_[s] = g.race_selected_[s];
    g.class_selected_actual_[s] = g.class_selected_[s];
  }

  // The racial perks: names, strengths, then the lines built from the strengths.
  g.party_perk_name.clear();
  g.party_perk_desc_1.clear();
  g.party_perk_desc_2.clear();
  for (int i = 1; i <= 16; ++i) g.party_perk_name_[i] = kPerks[i].perk;
  for (int i = 1; i <= 16; ++i) g.party_perk_effect_base_[i] = kPerks[i].base;
  for (int i = 1; i <= 16; ++i) g.party_perk_effect_[i] = g.party_perk_effect_base_[i];
  for (int i = 1; i <= 16; ++i) {
    g.party_perk_desc_1_[i] = kPerks[i].line1;
    g.party_perk_desc_2_[i] = party_perk_line_2(i, g.party_perk_effect_[i]);
  }
  for (int s = 1; s <= 3; ++s) g.party_perk_[s] = g.race_selected_actual_[s];

  g.class_slot_selected = 1;
  g.race_max = 16;
  g.class_max = 12;
  for (int i = 1; i <= 16; ++i) g.race_draw_[i] = kPerks[i].race;
  for (int i = 1; i <= 12; ++i) g.class_draw_[i] = kClassNames[i];
}

void set_list_c_rest(GameState& g) {
  // The loaded levels' thresholds at once, so no unlocked race shows a need of 0.
  g.race_xp_needed_.fill(0);
  refresh_race_xp_needed(g);
  g.class_xp_needed_.fill(0);
  g.XP_per_kill = 0;
  for (std::string* t : {&g.draw_arti_power_line1, &g.draw_arti_power_line2, &g.draw_arti_cost_buy,
                         &g.draw_arti_cost_levelup, &g.draw_money, &g.draw_upgrade_cost_1,
                         &g.draw_upgrade_cost_2, &g.draw_upgrade_cost_3, &g.draw_upgrade_cost_4,
                         &g.draw_hire_cost_1, &g.draw_hire_cost_2})
    t->clear();
  set_all(0, g.arti_cost_buy, g.arti_cost_levelup);
  set_all(10, g.upgrade_cost_1, g.upgrade_cost_2, g.upgrade_cost_3);
  g.hire_cost_1 = 50;
  g.hire_cost_2 = 3000;
  set_all(0, g.party_perk_1_active, g.party_perk_2_active, g.party_perk_3_active,
          g.party_perk_4_active, g.party_perk_5_active, g.party_perk_6_active,
          g.party_perk_9_active, g.party_perk_12_active);
  set_all(0, g.pet_bonus_boss_gold, g.pet_bonus_melee_dmg, g.pet_bonus_ranged_dmg, g.pet_bonus_hp,
          g.pet_bonus_factory, g.pet_bonus_golden_crate_gold, g.pet_bonus_fogrim_shards,
          g.pet_bonus_max_fogrim, g.pet_bonus_non_boss_gold);
  g.fish_bonus_all_gold = 0;
  set_all(0, g.event_bonus_factory_production, g.event_bonus_XP, g.event_bonus_gold,
          g.event_bonus_fogrimshards, g.event_bonus_speed);
  g.VIP_bonus_xp = 0;
  set_all(0, g.trophy_bonus_phys_dmg, g.trophy_bonus_magic_dmg, g.trophy_bonus_path_dmg,
          g.trophy_bonus_extracoins, g.trophy_bonus_extracaps, g.trophy_bonus_gamespeed);
  set_all(0, g.rune_bonus_gold, g.rune_bonus_hp, g.rune_bonus_phys_dmg, g.rune_bonus_magic_dmg,
          g.rune_bonus_chem_dmg, g.rune_bonus_xp, g.rune_bonus_fogrimshards);
  g.loyalty_gold_bonus = 0;
  set_all(0, g.merchant_bonus_daily_fish, g.merchant_bonus_daily_casino, g.merchant_bonus_daily_pet,
          g.merchant_bonus_factory, g.merchant_bonus_chest_1_timer, g.merchant_bonus_daily_caps,
          g.merchant_bonus_game_speed, g.merchant_bonus_auto_barrel, g.merchant_bonus_daily_chests,
          g.merchant_bonus_hp, g.merchant_bonus_gold, g.merchant_bonus_dmg,
          g.merchant_bonus_scrap_limit);
  set_all(100, g.rune_power_per_lvl_base_1, g.rune_power_per_lvl_base_2, g.rune_power_per_lvl_base_3,
          g.rune_power_per_lvl_base_4, g.rune_power_per_lvl_base_5);
  set_all(25, g.rune_power_per_lvl_base_6, g.rune_power_per_lvl_base_7);
  g.rune_power_per_lvl_1 = g.rune_power_per_lvl_base_1;
  g.rune_power_per_lvl_2 = g.rune_power_per_lvl_base_2;
  g.rune_power_per_lvl_3 = g.rune_power_per_lvl_base_3;
  g.rune_power_per_lvl_4 = g.rune_power_per_lvl_base_4;
  g.rune_power_per_lvl_5 = g.rune_power_per_lvl_base_5;
  g.rune_power_per_lvl_6 = g.rune_power_per_lvl_base_6;
  g.rune_power_per_lvl_7 = g.rune_power_per_lvl_base_7;
}

void start_up(RecordHost& game) {
  GameState& g = game.record();
  Runtime& rt = game.runtime();
  // The battle effects' particle system, drawn in front of the battle units.
  g.battle_particle_system = rt.particles().system_create(-1);
  set_list_a(g);

  IniFile ini(rt.files());
  if (!folders_held(rt) || !read_save_file(game, ini)) {
    rt.end_game();  // before the first frame, so nothing is saved over the file
    return;
  }
  set_list_b(g);
  LoadEnv env{rt.clock().stamp_seconds(), &rt.random()};
  read_save(g, ini, env);
  copy_loaded_bases(g);
  ini.close();  // parsed from a text: nothing is stored

  set_list_c_party(g);
  if (approx_eq(g.sound, 1)) {
    rt.audio().set_gain("music_intro", 1, 0);
    rt.audio().play("music_intro", true);
  }
  set_list_c_rest(g);
  // The clocks run from the first frame on every screen: play time and the countdowns count the
  // opening story and the title too, and only the time since the save is time away.
  create_clocks(game);
  rt.goto_screen("intro");
}

}  // namespace fv
