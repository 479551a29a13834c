#include "state/resets.h"

#include "display/text.h"
#include "state/money_screen.h"
#include "state/race_levels.h"
#include "state/save_keys.h"
#include "state/smith_price.h"

namespace fv {

namespace {

constexpr int kLastSkillNode = 290;

void restart_wave_counters(GameState& gs) {
  gs.enemies_spawned_per_wave = 1;
  gs.max_enemies_per_wave = 1;
  gs.enemies_killed_per_wave = 0;
}

// Saved fields that a full reset leaves as they are.
bool kept_by_reset(const GameState& gs, const double* field) {
  return field == &gs.nyky_aika || field == &gs.sound || field == &gs.sfx ||
         field == &gs.arti_power_line1 || field == &gs.arti_power_line2 ||
         field == &gs.arti_power_line3;
}

}  // namespace

void skillreset(GameState& gs) {
  gs.skill_level_tree_[0] = 1;
  for (int node = 1; node <= kLastSkillNode; ++node) gs.skill_level_tree_[node] = 0;
}

void defeat(GameState& gs) {
  // The bait bonus reads the run's stage before it goes back to 1.
  if (gs.ssp_bonus_fish > 0 && gs.stage >= gs.max_stage * 0.8) gs.fish_baits += gs.ssp_bonus_fish;

  gs.upgrade_cost_4 = kSmithFirstPrice;
  gs.area = 1;
  gs.money = 0;
  gs.wave = 1;
  gs.stage = 1;
  gs.ukko_power = 0;
  gs.helper1_power = 0;
  gs.helper2_power = 0;
  gs.ukko_rank = 0;
  gs.helper1_rank = 0;
  gs.helper2_rank = 0;
  gs.smith_level = 1;
  gs.smith_rank = 1;
  gs.smith_level_real = 1;
  gs.smith_hp_multi = 1;
  gs.smith_dmg_multi = 1;
  gs.smith_fogrim = 0;
  gs.smith_gold_multi = 1;
  gs.XP_collected = 0;
  gs.boss_fight_halted = 0;
  // A new run earns no idle gold at the rate of the party that just fought; the next battle
  // frame with an enemy works the rate out again.
  gs.offlinemoneypersec = 0;
}

int skill_point_refund(GameState& gs) {
  if (gs.skillreseted090 != 0) return 0;
  gs.SP += gs.SP_spent;
  gs.SP_spent = 0;
  skillreset(gs);
  gs.skillreseted090 = 1;
  if (gs.max_stage >= 100) {
    gs.scraps += 4;
    return 5;
  }
  return gs.max_stage >= 10 ? 2 : 0;
}

void reset(GameState& gs, Random& random) {
  // Unsaved fields that load defaults below are computed from.
  gs.chest_1_timer_max = 28800;

  // Every saved key back to its load default, in table order, so that a default computed from
  // another field sees that field's new value. The pet shop's offers are drawn anew.
  LoadEnv env{gs.nyky_aika, &random};
  for (const SaveKey& key : save_keys()) {
    double& field = key.field(gs);
    if (kept_by_reset(gs, &field)) continue;
    field = key.default_value(gs, env);
  }
  // The tree stands as `skillreset` leaves it; a new game gets there with its first refund.
  gs.skill_level_tree_[0] = 1;

  gs.boss_fight_halted = 0;
  gs.cheat_bonus_speed = 0;
  gs.capfountain_timer_max = 43200;
  gs.fish_xp_max = gs.fish_xp_max_base;
  gs.shelter_timer_fish_max = gs.shelter_timer_fish_max_base;
  gs.shelter_timer_casino_max = gs.shelter_timer_casino_max_base;
  gs.shelter_timer_pet_max = gs.shelter_timer_pet_max_base;
  gs.drone_bonus_all_dmg = gs.drone_bonus_hp = gs.drone_bonus_bossgold = 0;
  gs.drone_bonus_nonbossgold = gs.drone_bonus_allgold = gs.drone_bonus_physdmg = 0;
  gs.drone_bonus_pathdmg = gs.drone_bonus_magicdmg = 0;
  gs.drone_full_sets_1 = gs.drone_full_sets_2 = gs.drone_full_sets_3 = 0;
  gs.drone_full_sets_4 = gs.drone_full_sets_5 = 0;
  gs.scraps_collected_max = 10;
  gs.drone_bonus_per_full_set = 100;

  // The committed party and the perk races follow the new-game party.
  for (int s = 1; s <= 4; ++s) {
    gs.race_selected_actual_[s] = gs.race_selected_[s];
    gs.class_selected_actual_[s] = gs.class_selected_[s];
  }
  for (int s = 1; s <= 3; ++s) gs.party_perk_[s] = gs.race_selected_actual_[s];

  gs.game_speed = 1;
  gs.offlinemoneypersec = 0;  // as at the end of a run
  // The thresholds follow the levels just reset.
  refresh_race_xp_needed(gs);
  // A reveal left open by Back would otherwise reopen over the new game.
  gs.buying_arti = 0;
}

bool developer_reset(RecordHost& game) {
  if (!game.developer()) return false;
  reset(game.record(), game.runtime().random());
  money_screen(game.record());
  restart_wave_counters(game.record());
  game.runtime().goto_screen("main_menu");
  return true;
}

void reset_button::create() {
  if (!host().developer()) {
    destroy();
    return;
  }
  sprite = "button_gray";
}

void reset_button::step() {
  if (released_over()) developer_reset(host());
}

void reset_button::draw() {
  draw_self();
  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, x, y, "FULL RESET", light_orange);
}

}  // namespace fv
