/*
 * Holds the game's shared state in one plain record, GameState, which the rules take by reference
 * and change in place. The clocks count its timers down and add gold and vapor to it, and the
 * autosave turns it into the text that it writes. Sources and values derived from them
 * (percentages, rates, totals, display texts) lie side by side, and nothing here ties them
 * together, so code that changes a source must also see that its dependants are renewed. The
 * aliases above the record size arrays by their last valid index.
 */
#pragma once
// The one record of lasting and shared game state. Every number is a double; arrays are indexed
// with the game's own indexes (1-based arrays keep an unused entry 0). Fields start at 0 or the
// empty text; start-up (create_all) gives every field its launch value.
#include <array>
#include <string>

namespace fv {

// The highest game speed the battle's speed percentages can sum to: 50 for the weekday, 125 for
// the medals, 75 for the merchant, 100 for the charged gnome, 30 for the skill tree and 100 for
// the super skills. Damaged saves are held to it.
inline constexpr double kHighestGameSpeed = 5.8;

// The six skill nodes that rise level by level; every other node is bought once. The save's
// checks and the skill tree share them.
inline constexpr std::array<int, 6> skill_ultimate_nodes{218, 224, 230, 236, 242, 248};
// Compares n with the listed nodes in turn and stops at the first match. Any int is acceptable
// input: 230 matches at the third entry, while 231, 0 or a negative number runs through all six
// and gives false. As it is constexpr, it can also be used in compile-time checks.
constexpr bool is_ultimate_node(int n) {
  for (int u : skill_ultimate_nodes)
    if (u == n) return true;
  return false;
}

// An array of reals / texts holding indexes 0..Last.
template <std::size_t Last>
using Reals = std::array<double, Last + 1>;
// Last is the highest valid index, not the number of entries: Texts<16> holds 17 strings and
// accepts index 16. A loop over the game's own indexes therefore runs from 1 to Last inclusive.
// The arrays' operator[] does no bounds check, so an index from a save or a formula must be in
// range before it is used.
template <std::size_t Last>
using Texts = std::array<std::string, Last + 1>;
// [i][j] with i in 0..I and j in 0..J.
template <std::size_t I, std::size_t J>
using Reals2 = std::array<std::array<double, J + 1>, I + 1>;

// A plain value type: copying it copies every number and text. The three Texts<2010> tables alone
// hold 6033 strings, so a copy is costly and a local instance takes a lot of stack; pass it by
// reference. A new member joins the defaulted comparison by itself, and that comparison also
// covers display texts and particle handles, so two records with equal progress can still compare
// unequal.
struct GameState {
  // ---- Game state, save file and clocks -------------------------------------------------------
  double nyky_aika = 0;  // wall-clock stamp, seconds
  // Seconds without frames that still wait for offline_catch_up. Gaps are added, not assigned: 10
  // s and then 5 s found before the alarm fires give one catch-up of 15 s. Each running gap also
  // moves nyky_aika up to now, so the same stretch is not counted twice. The catch-up copies its
  // gap to the show_ field for the banner and then sets the sum to 0, which makes a second alarm
  // do nothing.
  double aikaa_kulunut_pausen_aikana = 0, show_aikaa_kulunut_pausen_aikana = 0;
  // offlinemoneypersec is renewed in each step in which a battle stands and otherwise keeps its
  // last value, which is how gold goes on coming in on the other screens. Rates of 1 or more are
  // paid rounded down. Smaller ones gather first: 0.4 a second reaches 1.2 at the third tick, pays
  // 1 and drops the rest. offlineearnings is the gold of the last catch-up that had a battle, not
  // a running sum.
  double offlinemoneypersec = 0, offlineearnings = 0, showofflineearnings = 0,
         showofflineearningscounter = 0;
  double game_speed_base = 0, arti_slots_open_base = 0;
  // Loaded, reset and saved, but used by no rule.
  double pet_selected = 0;
  // The braces set the entries to 0. A std::array of doubles without them would hold indeterminate
  // values in a default-initialised record, so every new Reals field needs them; Texts fields do
  // not, because a std::string starts empty.
  Reals<3> pet_vendor_slot_{};
  double smith_gold_multi = 0, vip_timer = 0, arti_slots_free = 0;

  // ---- Big-number display -----------------------------------------------------------------------
  std::string draw_money, draw_dust, draw_upgrade_cost_1, draw_upgrade_cost_2, draw_upgrade_cost_3,
      draw_upgrade_cost_4, draw_hire_cost_1, draw_hire_cost_2, draw_offlineearnings;

  // ---- Auto-battle ------------------------------------------------------------------------------
  double stage = 0, max_stage = 0, area = 0;
  double wave = 0;
  // The clocks pass each new sum for money through finite_cap. idle_gold_tick adds whole coins
  // only, while the offline catch-up adds its estimate with the fraction, so money need not be a
  // whole number.
  double money = 0, caps = 0, XP_collected = 0;
  double skillreseted090 = 0;
  double boss_fight = 0, boss_fight_mini = 0;
  double boss_fight_halted = 0, boss_timer_cur = 0, boss_timer_max = 0;
  double boss_clone_class = 0;
  double walking_anim = 0;
  double enemies_spawned_per_wave = 0, max_enemies_per_wave = 0, enemies_killed_per_wave = 0;
  double coin_multiplier = 0, XP_per_kill = 0;
  double dmgtext = 0;
  std::string draw_dmgtext;
  double hp_per_rank = 0, dmg_per_rank = 0, hp_per_level = 0;
  double monsters_killed = 0, phys_attacks_made = 0, magic_attacks_made = 0, path_attacks_made = 0,
         barrel_breaks = 0, golden_crates_broke = 0;
  // The ceiling kHighestGameSpeed belongs to game speed as a factor: the listed percentages sum to
  // 480, and 1 + 480 / 100 = 5.8. A new source of speed has to raise that constant too, or the
  // check on saves would be tighter than the rules.
  double game_speed = 0, gnome_speed = 0;
  // Flags exist for perks 1 to 6, 9 and 12 only, although the perk arrays run to 16. They are
  // separate members, so a loop over perk numbers cannot reach them by index.
  double party_perk_1_active = 0, party_perk_2_active = 0, party_perk_3_active = 0,
         party_perk_4_active = 0, party_perk_5_active = 0, party_perk_6_active = 0,
         party_perk_9_active = 0, party_perk_12_active = 0;
  Reals<16> party_perk_effect_base_{}, party_perk_effect_{};
  Texts<16> party_perk_desc_1_, party_perk_desc_2_;
  // Of these pet bonuses, only pet_bonus_non_boss_gold enters the offline gold estimate. It is a
  // percentage: 25 makes the factor 1.25, and 0 leaves the coin unchanged.
  double pet_bonus_boss_gold = 0, pet_bonus_melee_dmg = 0, pet_bonus_ranged_dmg = 0, pet_bonus_hp = 0,
         pet_bonus_factory = 0, pet_bonus_golden_crate_gold = 0, pet_bonus_fogrim_shards = 0,
         pet_bonus_max_fogrim = 0, pet_bonus_non_boss_gold = 0;
  double fish_bonus_all_gold = 0;
  // event_bonus_gold is a percentage that multiplies the estimated coin of a kill. The estimate is
  // worked out anew in each step with a battle, so a change here alters the idle rate at the next
  // such step.
  double event_bonus_factory_production = 0, event_bonus_XP = 0, event_bonus_gold = 0,
         event_bonus_fogrimshards = 0, event_bonus_speed = 0;
  double VIP_bonus_xp = 0, VIP_base_shards = 0;
  double trophy_bonus_phys_dmg = 0, trophy_bonus_magic_dmg = 0, trophy_bonus_path_dmg = 0,
         trophy_bonus_extracoins = 0, trophy_bonus_extracaps = 0, trophy_bonus_gamespeed = 0;
  double rune_power_per_lvl_base_1 = 0, rune_power_per_lvl_base_2 = 0, rune_power_per_lvl_base_3 = 0,
         rune_power_per_lvl_base_4 = 0, rune_power_per_lvl_base_5 = 0, rune_power_per_lvl_base_6 = 0,
         rune_power_per_lvl_base_7 = 0;
  double rune_power_per_lvl_1 = 0, rune_power_per_lvl_2 = 0, rune_power_per_lvl_3 = 0,
         rune_power_per_lvl_4 = 0, rune_power_per_lvl_5 = 0, rune_power_per_lvl_6 = 0,
         rune_power_per_lvl_7 = 0;
  double rune_bonus_gold = 0, rune_bonus_hp = 0, rune_bonus_phys_dmg = 0, rune_bonus_magic_dmg = 0,
         rune_bonus_chem_dmg = 0, rune_bonus_xp = 0, rune_bonus_fogrimshards = 0;
  // A percentage on the estimated coin, kept apart from loyalty_gold. When a day is missed,
  // one_second_tick clears loyalty_gold but does not touch this field, so the estimate goes on
  // using the old percentage until other code renews it.
  double loyalty_gold_bonus = 0;
  double merchant_bonus_daily_fish = 0, merchant_bonus_daily_casino = 0, merchant_bonus_daily_pet = 0,
         merchant_bonus_factory = 0, merchant_bonus_chest_1_timer = 0, merchant_bonus_daily_caps = 0,
         merchant_bonus_game_speed = 0, merchant_bonus_auto_barrel = 0,
         merchant_bonus_daily_chests = 0, merchant_bonus_hp = 0, merchant_bonus_gold = 0,
         merchant_bonus_dmg = 0, merchant_bonus_scrap_limit = 0;
  // Effects of the bought skill-tree nodes.
  double skill_bonus_phys_dmg = 0, skill_bonus_magic_dmg = 0, skill_bonus_chem_dmg = 0,
         skill_bonus_ranged_dmg = 0, skill_bonus_melee_dmg = 0, skill_bonus_crit_chance = 0,
         skill_bonus_crit_dmg = 0, skill_bonus_nonbossgold = 0, skill_bonus_bossgold = 0,
         skill_bonus_crategold = 0, skill_bonus_ALLgold = 0, skill_bonus_maxfogrim = 0,
         skill_bonus_xp_bonus = 0, skill_bonus_fogrimshards = 0, skill_bonus_factory = 0,
         skill_bonus_petbonus = 0, skill_bonus_hp = 0, skill_bonus_dodge = 0, skill_bonus_parry = 0,
         skill_bonus_drone = 0, skill_bonus_fish = 0, skill_bonus_rune = 0, skill_bonus_speed = 0;
  // Strength of one node level by kind.
  double skill_bonus_base_dmg = 0, skill_bonus_base_gold = 0, skill_bonus_base_hp = 0,
         skill_bonus_base_crit = 0, skill_bonus_base_xp = 0, skill_bonus_base_fogrim = 0,
         skill_bonus_base_dodge = 0, skill_bonus_base_speed = 0, skill_bonus_base_ultimate = 0,
         skill_bonus_base_ultimate_rune = 0, skill_bonus_base_ultimate_drone = 0,
         skill_bonus_base_ultimate_pet = 0, skill_bonus_base_ultimate_fish = 0,
         skill_bonus_base_ultimate_shards = 0, skill_bonus_base_ultimate_xp = 0;
  // Twelve separate members, one for each of the classes 1 to 12. Code that works from a class
  // number has to name them one by one or map the number to a member.
  double SP_from_class_1 = 0, SP_from_class_2 = 0, SP_from_class_3 = 0, SP_from_class_4 = 0,
         SP_from_class_5 = 0, SP_from_class_6 = 0, SP_from_class_7 = 0, SP_from_class_8 = 0,
         SP_from_class_9 = 0, SP_from_class_10 = 0, SP_from_class_11 = 0, SP_from_class_12 = 0;
  double SP_from_classes = 0, SP = 0;
  // Effects of the super skills and drone-lab items.
  double ssp_bonus_speed = 0, ssp_bonus_hp = 0, ssp_bonus_max_fogrim = 0, ssp_bonus_cap_chance = 0,
         ssp_bonus_allgold = 0, ssp_bonus_ranged_dmg = 0, ssp_bonus_melee_dmg = 0, ssp_bonus_fish = 0,
         ssp_bonus_gnomeboost = 0, ssp_bonus_dronedmg2 = 0, ssp_bonus_dronefogrimcost2 = 0,
         ssp_bonus_fogrim_regen2 = 0, ssp_bonus_all_dmg2 = 0, ssp_bonus_allgold2 = 0,
         ssp_bonus_hp2 = 0, ssp_bonus_capbarrelfindchance = 0, ssp_bonus_dronedmg3 = 0,
         ssp_bonus_dronefogrimcost3 = 0;
  // The battle's one particle system (start-up creates it; side screens stop and restart it).
  double battle_particle_system = 0;
  // Handles of the battle effects' particle types (pt_) and emitters (pe_).
  double pt_b0 = 0, pe_b0 = 0, pt_b1 = 0, pe_b1 = 0, pt_b2 = 0, pe_b2 = 0, pt_b3 = 0, pe_b3 = 0;
  // These doubles are only numbers that refer to particle objects. Copying the record copies the
  // number and not the object, so two copies refer to the same one and neither destroys it when it
  // goes away.
  double pt_blood = 0, pe_blood = 0;
  double pt_crate1 = 0, pe_crate1 = 0, pt_crate2 = 0, pe_crate2 = 0, pt_crate3 = 0, pe_crate3 = 0;
  double pt_d1 = 0, pe_d1 = 0, pt_d2 = 0, pe_d2 = 0, pt_d3 = 0, pe_d3 = 0, pt_d4 = 0, pe_d4 = 0;
  double pt_dd1 = 0, pe_dd1 = 0, pt_dd2 = 0, pe_dd2 = 0, pt_dd3 = 0, pe_dd3 = 0, pt_dd4 = 0,
         pe_dd4 = 0;
  double pt_ds1 = 0, pe_ds1 = 0, pt_ds2 = 0, pe_ds2 = 0;
  double pt_Effect0 = 0, pe_Effect0 = 0, pt_Effect1 = 0, pe_Effect1 = 0, pt_Effect11 = 0,
         pe_Effect11 = 0, pt_Effect2 = 0, pe_Effect2 = 0, pt_Effect3 = 0, pe_Effect3 = 0;
  double pt_EffectD0 = 0, pe_EffectD0 = 0, pt_EffectD1 = 0, pe_EffectD1 = 0, pt_EffectD2 = 0,
         pe_EffectD2 = 0, pt_EffectD3 = 0, pe_EffectD3 = 0;
  double pt_Flashes = 0, pe_Flashes = 0;
  double pt_g0 = 0, pe_g0 = 0, pt_g1 = 0, pe_g1 = 0, pt_g2 = 0, pe_g2 = 0, pt_g3 = 0, pe_g3 = 0;
  double pt_heal1 = 0, pe_heal1 = 0, pt_heal2 = 0, pe_heal2 = 0;
  double pt_m_1 = 0, pe_m_1 = 0, pt_m_2 = 0, pe_m_2 = 0;
  double pt_Mist_white = 0, pe_Mist_white = 0, pt_Mist_white_copy = 0, pe_Mist_white_copy = 0;
  double pt_spell1 = 0, pe_spell1 = 0, pt_spell2 = 0, pe_spell2 = 0, pt_spell21 = 0, pe_spell21 = 0,
         pt_spell22 = 0, pe_spell22 = 0, pt_spell23 = 0, pe_spell23 = 0, pt_spell24 = 0,
         pe_spell24 = 0;
  double pt_spell3 = 0, pe_spell3 = 0, pt_spell31 = 0, pe_spell31 = 0, pt_spell32 = 0,
         pe_spell32 = 0, pt_spell33 = 0, pe_spell33 = 0, pt_spell34 = 0, pe_spell34 = 0;
  double pt_spell4 = 0, pe_spell4 = 0, pt_vapor1 = 0, pe_vapor1 = 0;

  // ---- Bottom menu, training camp and guidance --------------------------------------------------
  double GUI_selected = 0, menu_open = 0;
  // Decides how many heroes count in offline_gold_estimate: the first always does, the second from
  // 2 and the third from 3. At 2, the third hero's figures are ignored even if they are filled in.
  double cows = 0;
  double ukko_power = 0, ukko_rank = 0, helper1_power = 0, helper1_rank = 0, helper2_power = 0,
         helper2_rank = 0;
  double smith_level = 0, smith_rank = 0, smith_level_real = 0, smith_hp_multi = 0,
         smith_dmg_multi = 0, smith_fogrim = 0, upgrade_cost_4 = 0;
  double upgrade_cost_1 = 0, upgrade_cost_2 = 0, upgrade_cost_3 = 0;
  double hire_cost_1 = 0, hire_cost_2 = 0;
  // The base of the estimated coin, multiplied by eleven separate percentage factors. Bonuses
  // multiply and do not add up: 100 with two bonuses of 50 gives 100 * 1.5 * 1.5 = 225, not 200.
  // With 100 enemy hit points and 30 damage a second, a kill takes ceil(3.33) + 6 = 10 s, so the
  // rate is 22.5 gold a second.
  double money_per_kill = 0;
  double quickbuy = 0;
  double tutorial_finished = 0, menu_opened_first_time_2 = 0, menu_opened_first_time_3 = 0,
         menu_opened_first_time_4 = 0, menu_opened_first_time_5 = 0, menu_opened_first_time_6 = 0,
         tutorial_page = 0;
  double cheat_bonus_speed = 0;

  // ---- Front end and party formation ------------------------------------------------------------
  double sound = 0, sfx = 0, leaderboards = 0;
  // The trailing underscore marks the array. race_selected and class_selected without it, declared
  // below, are separate single numbers, so a dropped underscore names another field and not an
  // entry of this one.
  Reals<4> race_selected_{}, class_selected_{};
  Reals<4> race_selected_actual_{}, class_selected_actual_{};  // the committed party
  double race_selected = 0, class_selected = 0, class_slot_selected = 0, slot_selected = 0;
  // 13 rows of 17 entries. The order of the indexes matters: hero_[5][3] and hero_[3][5] are both
  // valid but different cells, and a race above 12 used as the first index runs past the array.
  Reals2<12, 16> hero_{};  // [class][race]
  Texts<16> race_draw_;
  Texts<12> class_draw_;
  double race_max = 0, class_max = 0;
  Texts<16> party_perk_name_;
  Reals<3> party_perk_{};
  std::string party_perk_name, party_perk_desc_1, party_perk_desc_2;
  // Entries 0 to 3 carry no price. They exist so that a class number can be used directly as the
  // index, here and in drawclassprice_.
  Reals<12> classprice_{};  // classes 4..12
  Texts<12> drawclassprice_;
  std::string drawclassprice;
  Texts<16> draw_race_xp_cur_, draw_race_xp_needed_;
  Texts<16> draw_class_xp_cur_, draw_class_xp_needed_;
  double icon_speed = 0;
  double review_reviewed = 0, review_visible = 0;

  // ---- Prestige and run result ------------------------------------------------------------------
  Reals<13> class_level_{};  // classes 1..12; 0 and 13 belong to no class
  // These run to index 16, but class_level_ ends at 13. A loop bound taken from the experience
  // arrays must not be used on the levels.
  Reals<16> class_xp_cur_{}, class_xp_needed_{};
  // While the run result is up, AutosaveCycle::on_alarm skips both of its steps but still re-arms
  // their timers. The half-done prestige thus stays out of the save, and saving resumes at the
  // next alarm once it is over.
  double dust = 0, times_prestiged = 0, death = 0, shards_stage_needed = 0;

  // ---- Artifacts ---------------------------------------------------------------------------------
  Reals<20> arti_id_{}, arti_level_{}, arti_rarity_{}, arti_prefix_{}, arti_suffix_{}, artikerroin_{},
      arti_power_{};
  double arti_owned = 0, arti_slots_open = 0;
  double arti_power_line1 = 0, arti_power_line2 = 0, arti_power_line3 = 0;
  Reals<20> arti_type_{}, arti_can_roll_{};
  // Per-slot bonus of each kind, and its total over the slots.
  Reals<20> arti_ranged_bonus_{}, arti_melee_bonus_{}, arti_gold_bonus_{}, arti_physdmg_bonus_{},
      arti_magicdmg_bonus_{}, arti_pathdmg_bonus_{}, arti_alldmg_bonus_{}, arti_critdmg_bonus_{},
      arti_nonbossgold_bonus_{}, arti_bossgold_bonus_{}, arti_fogrimshards_bonus_{},
      arti_chestergold_bonus_{}, arti_honor_bonus_{}, arti_extracapchance_bonus_{},
      arti_chesterchance_bonus_{}, arti_critchance_bonus_{}, arti_lessbosshp_bonus_{},
      arti_maxfogrim_bonus_{}, arti_herorevivetime_bonus_{}, arti_dronedamage_bonus_{},
      arti_fogrimregen_bonus_{}, arti_hitpoints_bonus_{}, arti_parry_bonus_{}, arti_dodge_bonus_{};
  // Of these totals, offline_gold_estimate reads only arti_nonbossgold_bonus_total, as a
  // percentage. arti_gold_bonus_total takes no direct part in that estimate.
  double arti_ranged_bonus_total = 0, arti_melee_bonus_total = 0, arti_gold_bonus_total = 0,
         arti_physdmg_bonus_total = 0, arti_magicdmg_bonus_total = 0, arti_pathdmg_bonus_total = 0,
         arti_alldmg_bonus_total = 0, arti_critdmg_bonus_total = 0,
         arti_nonbossgold_bonus_total = 0, arti_bossgold_bonus_total = 0,
         arti_fogrimshards_bonus_total = 0, arti_chestergold_bonus_total = 0,
         arti_honor_bonus_total = 0, arti_extracapchance_bonus_total = 0,
         arti_chesterchance_bonus_total = 0, arti_critchance_bonus_total = 0,
         arti_lessbosshp_bonus_total = 0, arti_maxfogrim_bonus_total = 0,
         arti_herorevivetime_bonus_total = 0, arti_dronedamage_bonus_total = 0,
         arti_fogrimregen_bonus_total = 0, arti_hitpoints_bonus_total = 0,
         arti_parry_bonus_total = 0, arti_dodge_bonus_total = 0;
  double arti_slot_selected = 0, arti_raritynoppa = 0;
  double arti_type = 0;  // type 1..3 of the selected slot
  std::string arti_name, arti_desc1, arti_desc2, arti_desc_line1, arti_desc_line2,
      arti_desc_line3, arti_prefix_name, arti_suffix_name, arti_material;
  double arti_cost_buy = 0, arti_cost_levelup = 0, arti_cost_reroll = 0, arti_cost_tierup = 0,
         arti_cost_unlock = 0;
  std::string draw_arti_power_line1, draw_arti_power_line2, draw_arti_cost_buy,
      draw_arti_cost_levelup;
  // Item texts by artifact id: 0, 1..10, 1001..1010, 2001..2010.
  Texts<2010> arti_name_, arti_desc1_, arti_desc2_;
  Texts<3> arti_desc_line1_;   // by type
  Texts<10> arti_desc_line2_;  // by prefix
  Texts<11> arti_desc_line3_;  // by suffix
  Texts<10> arti_prefix_name_;
  Texts<11> arti_suffix_name_;
  // Material words by rarity; entry 0 is "".
  Texts<6> arti_material_armor_, arti_material_jewelry_, arti_material_metal_, arti_material_spell_,
      arti_material_wood_;
  double arti_prefix_power_perlvl_1 = 0, arti_prefix_power_perlvl_2 = 0,
         arti_prefix_power_perlvl_3 = 0, arti_prefix_power_perlvl_4 = 0,
         arti_prefix_power_perlvl_5 = 0, arti_prefix_power_perlvl_6 = 0,
         arti_prefix_power_perlvl_7 = 0, arti_prefix_power_perlvl_8 = 0,
         arti_prefix_power_perlvl_9 = 0, arti_prefix_power_perlvl_10 = 0;
  // There are eleven suffix values against ten prefix values, matching Texts<11> and Texts<10>
  // above. Code shared by both kinds must not assume one common upper limit.
  double arti_suffix_power_perlvl_1 = 0, arti_suffix_power_perlvl_2 = 0,
         arti_suffix_power_perlvl_3 = 0, arti_suffix_power_perlvl_4 = 0,
         arti_suffix_power_perlvl_5 = 0, arti_suffix_power_perlvl_6 = 0,
         arti_suffix_power_perlvl_7 = 0, arti_suffix_power_perlvl_8 = 0,
         arti_suffix_power_perlvl_9 = 0, arti_suffix_power_perlvl_10 = 0,
         arti_suffix_power_perlvl_11 = 0;
  double arti_melee_dmg_per_lvl = 0, arti_ranged_dmg_per_lvl = 0, arti_gold_per_lvl = 0,
         arti_max_prefix = 0, arti_max_suffix = 0;
  double arti_rarity_chance_1 = 0, arti_rarity_chance_2 = 0, arti_rarity_chance_3 = 0,
         arti_rarity_chance_4 = 0, arti_rarity_chance_5 = 0, arti_rarity_chance_6 = 0;
  double buying_arti = 0;

  // ---- Skill tree --------------------------------------------------------------------------------
  Reals<290> skill_level_tree_{};  // node 0 is the centre
  double SP_spent = 0;

  // ---- Drone, engineer and super skills ---------------------------------------------------------
  double max_fogrim = 0, current_fogrim = 0, fogrim_regen = 0, fogrim_cost = 0, showmaxfogrim = 0,
         showfogrimregen = 0, showfogrimcost = 0;
  double fogrim_reserved = 0;
  // Entry 0 is the part just crafted, 1..4 the fitted parts.
  Reals<4> drone_ID_{}, drone_level_{}, drone_rarity_{}, drone_power_1_{}, drone_power_2_{};
  // Six rows of five entries, so that family 1 to 5 and slot 1 to 4 index it directly; row 0 and
  // column 0 are spare.
  Reals2<5, 4> drone_collected_{};  // [family][slot]
  Texts<5> drone_name_1_, drone_name_2_, drone_name_3_, drone_name_4_;
  double drone_full_sets_1 = 0, drone_full_sets_2 = 0, drone_full_sets_3 = 0, drone_full_sets_4 = 0,
         drone_full_sets_5 = 0;
  // drone_bonus_allgold and drone_bonus_nonbossgold are separate factors in the estimated coin: 10
  // and 20 give 1.1 * 1.2 = 1.32. drone_bonus_bossgold is left out, as the estimate pays for
  // ordinary kills.
  double drone_bonus_all_dmg = 0, drone_bonus_hp = 0, drone_bonus_bossgold = 0,
         drone_bonus_nonbossgold = 0, drone_bonus_allgold = 0, drone_bonus_physdmg = 0,
         drone_bonus_pathdmg = 0, drone_bonus_magicdmg = 0, drone_bonus_per_full_set = 0;
  double crafting_drone = 0;
  double drone_new_slot = 0;  // the slot of the part that waits (not saved: it waits no longer)
  // The clocks lower timer_daily_scraps_cur without a stop at 0 and do not refill it, so it can
  // lie well below 0 after time away. Test it with <= 0, not for equality.
  double scraps = 0, scraps_collected = 0, timer_daily_scraps_cur = 0;
  double scraps_collected_max = 0, timer_daily_scraps_max = 0;
  double drone_attacks = 0;
  double super_skill_level_1 = 0, super_skill_level_2 = 0, super_skill_level_3 = 0,
         super_skill_level_4 = 0, super_skill_level_5 = 0, super_skill_level_6 = 0,
         super_skill_level_7 = 0, super_skill_level_8 = 0, super_skill_level_9 = 0;
  double super_skill_level_2_1 = 0, super_skill_level_2_2 = 0, super_skill_level_2_3 = 0,
         super_skill_level_2_4 = 0, super_skill_level_2_5 = 0, super_skill_level_2_6 = 0,
         super_skill_level_2_7 = 0, super_skill_level_2_8 = 0, super_skill_level_2_9 = 0;
  // Active flags start at 2_3: the skills 2_1 and 2_2 have a level but no flag. Only 2_3 to 2_6
  // also have a reserve, in super_skill_fogrim_reserve_ below.
  double super_skill_active_2_3 = 0, super_skill_active_2_4 = 0, super_skill_active_2_5 = 0,
         super_skill_active_2_6 = 0, super_skill_active_2_7 = 0, super_skill_active_2_8 = 0,
         super_skill_active_2_9 = 0;
  double SSP_spent = 0, SSP = 0, super_skill_page = 0;
  // The suffixes read in two ways. _2_1 belongs to super_skill_level_2_1, but _5_1 and _5_2 are
  // two values for the single level super_skill_level_5. A skill such as 2_3 combines both forms
  // as _2_3_1 and _2_3_2.
  double super_skill_power_per_lvl_1 = 0, super_skill_power_per_lvl_2 = 0,
         super_skill_power_per_lvl_3 = 0, super_skill_power_per_lvl_4 = 0,
         super_skill_power_per_lvl_5_1 = 0, super_skill_power_per_lvl_5_2 = 0,
         super_skill_power_per_lvl_6_1 = 0, super_skill_power_per_lvl_6_2 = 0,
         super_skill_power_per_lvl_7_1 = 0, super_skill_power_per_lvl_7_2 = 0,
         super_skill_power_per_lvl_8 = 0, super_skill_power_per_lvl_9 = 0,
         super_skill_power_per_lvl_2_1 = 0, super_skill_power_per_lvl_2_2 = 0,
         super_skill_power_per_lvl_2_3_1 = 0, super_skill_power_per_lvl_2_3_2 = 0,
         super_skill_power_per_lvl_2_4_1 = 0, super_skill_power_per_lvl_2_4_2 = 0,
         super_skill_power_per_lvl_2_5 = 0, super_skill_power_per_lvl_2_6 = 0,
         super_skill_power_per_lvl_2_7_1 = 0, super_skill_power_per_lvl_2_7_2 = 0,
         super_skill_power_per_lvl_2_8_1 = 0, super_skill_power_per_lvl_2_8_2 = 0,
         super_skill_power_per_lvl_2_9_1 = 0, super_skill_power_per_lvl_2_9_2 = 0;
  double super_skill_fogrim_reserve_2_3 = 0, super_skill_fogrim_reserve_2_4 = 0,
         super_skill_fogrim_reserve_2_5 = 0, super_skill_fogrim_reserve_2_6 = 0;
  double MSrequiredforSSP = 0;

  // ---- Factory economy (vapor is `milk`) --------------------------------------------------------
  double milk = 0, mpc = 0, mpch1 = 0, mpch2 = 0, mpch3 = 0, milk_per_sec_h1 = 0, milk_per_sec_h2 = 0,
         milk_per_sec_h3 = 0, milk_per_sec_total = 0, baseclickpower = 0, baseclickpowerh1 = 0,
         baseclickpowerh2 = 0, baseclickpowerh3 = 0;
  // On the factory screen the buckets bring in the vapor, so one_second_tick leaves out its own
  // share there; adding both would pay twice. Elsewhere a tick adds a tenth of milk_per_sec_total:
  // 50 gives 5 a second, and 60 s away give 300. The catch-up makes no exception for the factory
  // screen.
  double bucketful_ukko = 0, bucketful_h1 = 0, bucketful_h2 = 0, bucketful_h3 = 0,
         bucketmax_ukko = 0, bucketmax_h1 = 0, bucketmax_h2 = 0, bucketmax_h3 = 0;
  double shelter_cows = 0, shelter_ukko_level = 0, shelter_ukko_power = 0;
  double shelter_helper1_level = 0, shelter_helper2_level = 0, shelter_helper3_level = 0,
         shelter_helper1_power = 0, shelter_helper2_power = 0, shelter_helper3_power = 0,
         shelter_helper1_speed = 0, shelter_helper2_speed = 0, shelter_helper3_speed = 0;
  double shelter_ukko_level_cost = 0, shelter_ukko_power_cost = 0;
  double shelter_helper1_cost = 0, shelter_helper2_cost = 0, shelter_helper3_cost = 0;
  double shelter_helper1_level_cost = 0, shelter_helper2_level_cost = 0,
         shelter_helper3_level_cost = 0;
  double shelter_helper1_power_cost = 0, shelter_helper2_power_cost = 0,
         shelter_helper3_power_cost = 0;
  double shelter_helper1_speed_cost = 0, shelter_helper2_speed_cost = 0,
         shelter_helper3_speed_cost = 0;
  double shelter_cow1_level = 0, shelter_cow2_level = 0, shelter_cow3_level = 0,
         shelter_cow4_level = 0;
  double shelter_cow1_upg_cost = 0, shelter_cow2_upg_cost = 0, shelter_cow3_upg_cost = 0,
         shelter_cow4_upg_cost = 0;
  double shelter_prestige_level = 0, shelter_max_level = 0, shelter_can_prestige = 0,
         shelter_prestige_production_bonus = 0;
  // Each flag must be exactly 1 for its countdown below to run, both in the tick and in the
  // catch-up. With any other value the timer stands still and resumes from where it was.
  double shelter_fish_open = 0, shelter_casino_open = 0, shelter_pet_open = 0;
  // Lowered only while above 0, but by a whole step at once: 0.5 becomes -0.5, and 100 after an
  // hour away becomes -3500. The clocks then leave the value there, so a finished timer is one at
  // or below 0.
  double shelter_timer_fish_cur = 0, shelter_timer_casino_cur = 0, shelter_timer_pet_cur = 0;
  double shelter_timer_fish_max_base = 0, shelter_timer_casino_max_base = 0,
         shelter_timer_pet_max_base = 0;
  double shelter_fish_upgrade_level = 0, shelter_casino_upgrade_level = 0,
         shelter_pet_upgrade_level = 0;
  double shelter_timer_fish_max = 0, shelter_timer_casino_max = 0, shelter_timer_pet_max = 0;
  // Claim periods and their labels by upgrade level.
  Reals<10> fish_upgrade_timer_{}, casino_upgrade_timer_{}, pet_upgrade_timer_{};
  // The labels run to index 12, but the periods above end at 10. A level that has a label does not
  // necessarily have a period, so check it against the shorter array.
  Texts<12> fish_upgrade_draw_timer_, casino_upgrade_draw_timer_, pet_upgrade_draw_timer_;
  std::string fish_upgrade_draw_timer, casino_upgrade_draw_timer, pet_upgrade_draw_timer;
  // one_second_tick raises milk without renewing draw_milk. Code that shows the text has to have
  // it rebuilt from the number.
  std::string draw_milk, draw_mpc, draw_milk_per_sec_h1, draw_milk_per_sec_h2, draw_milk_per_sec_h3,
      draw_milk_per_sec_total;
  std::string draw_shelter_ukko_level_cost, draw_shelter_ukko_power_cost,
      draw_shelter_helper1_level_cost, draw_shelter_helper2_level_cost,
      draw_shelter_helper3_level_cost, draw_shelter_helper1_power_cost,
      draw_shelter_helper2_power_cost, draw_shelter_helper3_power_cost,
      draw_shelter_helper4_power_cost, draw_shelter_helper1_speed_cost,
      draw_shelter_helper2_speed_cost, draw_shelter_helper3_speed_cost,
      draw_shelter_helper4_speed_cost, draw_shelter_cow1_upg_cost, draw_shelter_cow2_upg_cost,
      draw_shelter_cow3_upg_cost, draw_shelter_cow4_upg_cost, draw_shelter_car_cost;
  // Factory features that the factory does not offer; loaded, reset and saved with the rest.
  double shelter_salesman_level = 0, shelter_train_power = 0, shelter_train_speed = 0,
         shelter_car_level = 0, shelter_car_cost = 0, shelter_cow5_level = 0,
         shelter_helper4_level = 0, shelter_helper4_power = 0, shelter_helper4_speed = 0,
         shelter_helper4_power_cost = 0, shelter_helper4_speed_cost = 0, shelter_milk_sell = 0;

  // ---- Village and activities -------------------------------------------------------------------
  double fish_baits = 0, casino_tokens = 0, pet_vouchers = 0;
  double fish_lvl = 0, fish_xp_cur = 0, fish_xp_max_base = 0, fish_xp_max = 0;
  Reals<30> fish_owned_{};
  // The last entry has a second use: the egg countdown runs only while pet_level_[20] is above 0.
  // The pet shop draws its offers from 1 to 20, which are exactly the indexes in use here.
  Reals<20> pet_level_{}, pet_power_per_lvl_{};
  // An egg is ready at exactly 0. The catch-up may leave egg_timer_cur negative, for example 100 -
  // 3600 = -3500; the next tick then sets it to 0. A test for readiness between the two would miss
  // the egg.
  double pet_companion = 0, eggs = 0, egg_timer_cur = 0, egg_timer_max = 0, egg_timer_max_base = 0;
  // Restocking fills pet_ID_vendor_[1..3] with independent draws, so the same pet can be on offer
  // more than once. It does not set pet_lvl_vendor_.
  Reals<3> pet_ID_vendor_{}, pet_lvl_vendor_{};
  double pet_vendor_purchased_1 = 0, pet_vendor_purchased_2 = 0, pet_vendor_purchased_3 = 0;
  // The catch-up may take pet_shop_timer_cur far below 0, and the next tick then restocks once,
  // however many periods have passed, and starts a full new period. With a V.I.P tier the period
  // is pet_shop_timer_max - 43200, so 86400 becomes 43200. The maximum must be above 43200 in that
  // case, or every tick would restock.
  double pet_shop_timer_cur = 0, pet_shop_timer_max = 0, pet_shop_timer_max_base = 0;
  double last_win = 0, jackpot_won = 0, slots_played = 0;

  // ---- Trophies, medals and records -------------------------------------------------------------
  Reals<35> trophy_lvl_{}, trophylvlbefore_{};
  Reals2<35, 5> trophy_claimed_{};  // [row][tier]
  // Grows by 1 at each tick of reduce_timers, which is every 30 frames. The offline catch-up does
  // not add to it, so time away is not counted as play time.
  double playtime = 0;
  std::string draw_arti_melee_bonus_total, draw_arti_ranged_bonus_total, draw_hpstats;

  // ---- Marketplace and vendors -------------------------------------------------------------------
  double daily_timer_cur = 0, day_now = 0, loyalty_gold = 0;
  // For the pet shop only VIP_tier above 0 matters: tier 1 shortens the period as much as a higher
  // tier does. A tier gained while the countdown runs takes effect at the next restock.
  double VIP_tier = 0, vXP_cur = 0, vXP_max = 0;
  double rune_level_1 = 0, rune_level_2 = 0, rune_level_3 = 0, rune_level_4 = 0, rune_level_5 = 0,
         rune_level_6 = 0, rune_level_7 = 0;
  double rune_tokens = 0, rune_tokens_banked = 0;
  // One entry longer than the experience arrays below: index 17 is valid here but lies outside
  // race_xp_cur_ and race_xp_needed_.
  Reals<17> race_level_{};  // races 1..16; 0 and 17 belong to no race
  Reals<16> race_xp_cur_{}, race_xp_needed_{};
  double chests_1 = 0, chests_2 = 0, chests_3 = 0, chests_4 = 0, chests_5 = 0, chests_6 = 0;
  // Both the tick and the catch-up hold chest_1_timer_cur at 0, so unlike the shelter timers it is
  // not left negative by time away.
  double free_respecs = 0, chest_1_timer_cur = 0;
  double new1 = 0, new2 = 0, new3 = 0, lvlup1 = 0, lvlup2 = 0, lvlup3 = 0;
  // The tick lowers capfountain_timer_cur only while it is above 0, but the catch-up subtracts the
  // gap in any case. Several absences can thus push it further and further below 0, and readiness
  // has to be tested with <= 0.
  double chest_1_timer_max = 0, capfountain_timer_max = 0, capfountain_timer_cur = 0;
  double merchant_bought_1 = 0, merchant_bought_2 = 0, merchant_bought_3 = 0, merchant_bought_4 = 0,
         merchant_bought_5 = 0, merchant_bought_6 = 0, merchant_bought_7 = 0, merchant_bought_8 = 0,
         merchant_bought_9 = 0, merchant_bought_10 = 0, merchant_bought_11 = 0,
         merchant_bought_12 = 0, merchant_bought_13 = 0, merchant_bought_14 = 0,
         merchant_bought_15 = 0, merchant_bought_16 = 0;

  // Field by field; NaN never equals itself.
  bool operator==(const GameState&) const = default;
};

}  // namespace fv
