#include "battle/heroes.h"

#include <algorithm>
#include <cmath>

#include "battle/bonuses.h"
#include "battle/combat_texts.h"
#include "battle/enemy.h"
#include "battle/hero_deaths.h"
#include "battle/strike.h"
#include "display/text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// An index of one of the game's 1-based arrays, or 0 when the value is none of them.
int index_in(double v, int last) {
  if (!std::isfinite(v)) return 0;
  const double r = std::round(v);
  return approx_eq(v, r) && r >= 1 && r <= last ? static_cast<int>(r) : 0;
}

double F(double percent) { return 1 + percent / 100; }

bool is(double v, double w) { return approx_eq(v, w); }

// A party member's perk: its effect while the party has the race, else 0.
double perk_effect(const GameState& g, int race, bool applies) {
  return applies ? g.party_perk_effect_[race] : 0;
}

constexpr double kChanceCap = 75;

}  // namespace

Hero* hero_in_slot(Runtime& rt, int slot) {
  switch (slot) {
    case 1: return rt.first<ukko>();
    case 2: return rt.first<helper1>();
    case 3: return rt.first<helper2>();
  }
  return nullptr;
}

void heal(Runtime& rt) {
  for (int slot = 1; slot <= 3; ++slot)
    if (Hero* h = hero_in_slot(rt, slot)) h->hp_cur = h->hp_max;
}

Party::Party(Runtime& rt) : slot{hero_in_slot(rt, 1), hero_in_slot(rt, 2), hero_in_slot(rt, 3)} {}

bool Party::has_race(double cows, int race) const {
  for (int i = 0; i < 3; ++i)
    if (slot[i] && cows >= i + 1 - kTolerance && approx_eq(slot[i]->classnoppa, race)) return true;
  return false;
}

bool Party::anyone_active() const {
  for (const Hero* h : slot)
    if (h && h->active == 1) return true;
  return false;
}

bool party_member_has_race(Runtime& rt, double cows, int race) { return Party(rt).has_race(cows, race); }

double Hero::rank() const {
  const GameState& g = gs();
  return slot_ == 1 ? g.ukko_rank : slot_ == 2 ? g.helper1_rank : g.helper2_rank;
}

double Hero::power() const {
  const GameState& g = gs();
  return slot_ == 1 ? g.ukko_power : slot_ == 2 ? g.helper1_power : g.helper2_power;
}

bool Hero::hired() const { return gs().cows >= slot_ - kTolerance; }

namespace {

// The class factor and the race factor of a hero. A slot is never given a locked class or race;
// a level below 1 from a damaged record counts as 1, so the hero still stands.
double class_factor(const GameState& g, double cls) {
  return std::max(1.0, g.class_level_[index_in(cls, 12)]);
}
double race_factor(const GameState& g, double race) {
  return std::pow(2, std::max(1.0, g.race_level_[index_in(race, 16)]) - 1);
}

double rank_term(double per_rank, double rank, double power) {
  return finite_cap(std::pow(per_rank, rank + power) * std::pow(18.46, power));
}

// The ten factors of a hero's maximum hit points.
double hp_factors(const GameState& g) {
  return F(g.arti_hitpoints_bonus_total) * F(g.arti_gold_bonus_total) * F(g.drone_bonus_hp) *
         F(g.pet_bonus_hp) * F(g.rune_bonus_hp) * F(g.merchant_bonus_hp) * F(g.skill_bonus_hp) *
         F(g.arti_alldmg_bonus_total) * F(g.ssp_bonus_hp) * F(g.ssp_bonus_hp2);
}

// The floored hit points before the factors: what the training camp's ranks multiply.
double hp_before_factors(const GameState& g, const Hero& h, double rank, double power) {
  return finite_cap(floor_tol(finite_cap(h.hp_max_base * rank_term(g.hp_per_rank, rank, power) *
                                         g.smith_hp_multi * class_factor(g, h.class_) *
                                         race_factor(g, h.classnoppa))));
}

}  // namespace

void Hero::create() {
  GameState& g = gs();
  // The bonus fields still hold the last battle frame's (or nothing after a launch), which a
  // skill tree visit may have changed: a fresh pass gives the hero its full hit points of now.
  if (rt().screen() == "main") aggregate_bonuses(g, rt().clock().weekday());
  draw_hp_cur.clear(), draw_hp_max.clear(), draw_dmg_min.clear(), draw_dmg_max.clear();
  image_speed = 0.5;
  scale = 3;
  // The fall figures copy these, so they lie as large as the hero stands.
  image_xscale = image_yscale = scale;
  classnoppa = g.race_selected_[slot_];
  class_ = weapon = g.class_selected_[slot_];
  hero_stats(*this, g.stage, g.wave, g.game_speed > 0 ? g.game_speed : 1);
  weapon_stats(*this);
  if (!art.empty()) sprite = art;
  if (slot_ == 1) ukko_screen(*this, *this);
  depth = 640 - y;
  attack_anim_swing = attack_anim_thrust = 0;
  atk_cur = 0;
  active = 1;
  death_timer_max = 300;
  death_timer_cur = 0;
  // The floor covers the base and the rank term only; the frame's maximum floors after the
  // race factor, so the two can differ by that floor.
  hp_cur = finite_cap(finite_cap(floor_tol(finite_cap(hp_max_base *
                                                      rank_term(g.hp_per_rank, rank(), power()))) *
                                 g.smith_hp_multi * class_factor(g, class_) *
                                 race_factor(g, classnoppa)) *
                      hp_factors(g));
  hp_max = finite_cap(hp_before_factors(g, *this, rank(), power()) * hp_factors(g));
  if (slot_ == 1) alarm[0] = 3;
  xorig = x, yorig = y;
  moving = 0;
  ressed = 0, green = 0;
  alarm[1] = 150;
  visible = slot_ == 1;
}

void Hero::on_alarm(int i) {
  if (i == 0) {
    // Three frames in, the texts are renewed once more, after the bonus pass has run.
    ukko_screen(*this, *this);
    return;
  }
  if (i != 1) return;
  // The attack pace follows a change of game speed within 150 frames.
  const double speed = gs().game_speed > 0 ? gs().game_speed : 1;
  atk_speed = std::max((1 - (dex_r + dex_c - 5) / 20) * 30 / speed, 18 / speed);
  alarm[1] = 150;
}

void Hero::write_perk_flags(const Party& party) {
  GameState& g = gs();
  auto has = [&](int race) { return party.has_race(g.cows, race) ? 1.0 : 0.0; };
  g.party_perk_2_active = has(2);
  g.party_perk_3_active = has(3);
  g.party_perk_4_active = has(4);
  g.party_perk_5_active = has(5);
  g.party_perk_6_active = has(6);
  g.party_perk_9_active = has(9);
  g.party_perk_12_active = has(12);
}

// Hit points, damage range and chances from the bases and every factor of this frame.
void Hero::recompute(const Party& party) {
  const GameState& g = gs();
  Runtime& r = rt();
  const double C = class_factor(g, class_), G = race_factor(g, classnoppa);
  const double R = rank(), P = power();
  const bool melee_h = perk_melee == 1, ranged_h = perk_ranged == 1;
  const bool phys = perk_phys == 1, magic = perk_magic == 1, chem = perk_path == 1;

  // Racial perks: the flagged ones by the hero's reach or kind, the others by membership.
  const double p2 = perk_effect(g, 2, is(g.party_perk_2_active, 1) && melee_h);
  const double p4 = perk_effect(g, 4, is(g.party_perk_4_active, 1) && ranged_h);
  const double p6 = perk_effect(g, 6, is(g.party_perk_6_active, 1) && magic);
  const double p9 = perk_effect(g, 9, is(g.party_perk_9_active, 1) && chem);
  const double p12 = perk_effect(g, 12, is(g.party_perk_12_active, 1) && phys);
  const double p5 = perk_effect(g, 5, is(g.party_perk_5_active, 1));
  const double p10 = perk_effect(g, 10, party.has_race(g.cows, 10));
  const double p11 = perk_effect(g, 11, party.has_race(g.cows, 11));
  const double p14 = perk_effect(g, 14, party.has_race(g.cows, 14));

  double factors = F(g.drone_bonus_all_dmg) * F(g.ssp_bonus_all_dmg2) * F(g.merchant_bonus_dmg);
  if (melee_h)
    factors *= F(g.arti_melee_bonus_total) * F(g.pet_bonus_melee_dmg) * F(g.skill_bonus_melee_dmg) *
               F(g.ssp_bonus_melee_dmg);
  if (ranged_h)
    factors *= F(g.arti_ranged_bonus_total) * F(g.pet_bonus_ranged_dmg) *
               F(g.skill_bonus_ranged_dmg) * F(g.ssp_bonus_ranged_dmg);
  if (phys)
    factors *= F(g.arti_physdmg_bonus_total) * F(g.drone_bonus_physdmg) * F(g.trophy_bonus_phys_dmg) *
               F(g.rune_bonus_phys_dmg) * F(g.skill_bonus_phys_dmg);
  if (magic)
    factors *= F(g.arti_magicdmg_bonus_total) * F(g.drone_bonus_magicdmg) *
               F(g.trophy_bonus_magic_dmg) * F(g.rune_bonus_magic_dmg) * F(g.skill_bonus_magic_dmg);
  if (chem)
    factors *= F(g.arti_pathdmg_bonus_total) * F(g.drone_bonus_pathdmg) * F(g.trophy_bonus_path_dmg) *
               F(g.rune_bonus_chem_dmg) * F(g.skill_bonus_chem_dmg);

  // The artifacts' chance bonuses belong to the battle screen.
  const bool battle = r.screen() == "main";
  const double a_crit = battle ? g.arti_critchance_bonus_total : 0;
  const double a_critdmg = battle ? g.arti_critdmg_bonus_total : 0;
  const double a_parry = battle ? g.arti_parry_bonus_total : 0;
  const double a_dodge = battle ? g.arti_dodge_bonus_total : 0;

  crit_multi_real = finite_cap(crit_multi * F(p5) * F(a_critdmg) * F(g.skill_bonus_crit_dmg));
  crit_chance_real = finite_cap(crit_chance + p10 + a_crit + g.skill_bonus_crit_chance);
  parry_real = std::min(kChanceCap, parry + p11 + a_parry + g.skill_bonus_parry);
  dodge_real = std::min(kChanceCap, dodge + p14 + a_dodge + g.skill_bonus_dodge);

  const double scaled = finite_cap(rank_term(g.dmg_per_rank, R, P) * g.smith_dmg_multi * C * G *
                                   F(p2) * F(p4) * F(p6) * F(p9) * F(p12) * factors);
  dmg_min = finite_cap(floor_tol(finite_cap(dmg_min_base * scaled)));
  dmg_max = finite_cap(floor_tol(finite_cap(dmg_max_base * scaled)));
  hp_max = finite_cap(hp_before_factors(g, *this, R, P) * hp_factors(g));
  // A maximum that falls (a bonus gone) takes the current hit points down with it.
  if (hp_cur > hp_max) hp_cur = hp_max;
}

void Hero::count_attack() {
  GameState& g = gs();
  if (perk_phys == 1) g.phys_attacks_made += 1;
  else if (perk_magic == 1) g.magic_attacks_made += 1;
  else if (perk_path == 1) g.path_attacks_made += 1;
}

void Hero::strike(enemy& t) {
  GameState& g = gs();
  Runtime& r = rt();
  StrikeInput in;
  in.dmg_min = dmg_min;
  in.dmg_max = dmg_max;
  in.crit_chance = crit_chance_real;
  in.crit_multi = crit_multi_real;
  in.parry = t.parry;
  in.dodge = t.dodge;
  in.resisted_share = resisted_share(*this, t);
  RandomRolls rolls(r.random());
  const StrikeResult res = resolve_strike(in, rolls);
  double shift = 0;
  if (res.landed()) {
    dmg = res.dmg;
    dmgdealt = res.dealt;
    t.hp_cur -= dmgdealt;
    if (t.hp_cur < 0) t.hp_cur = 0;
    // A melee critical stands a little to the right, clear of the swing.
    if (res.outcome == StrikeOutcome::critical && melee == 1)
      shift = static_cast<double>(r.random().irandom_range(10, 20));
  }
  show_strike(r, g, res, t.x, t.y, shift);
}

void Hero::attack(enemy* nearest) {
  GameState& g = gs();
  Runtime& r = rt();
  const Pace pace = pace_step(atk_cur, atk_speed);
  atk_cur = pace.atk_cur;
  can_attack = pace.can_attack ? 1 : 0;
  const double cls = class_;
  ranged = perk_ranged;
  melee = perk_melee;
  swing = (is(cls, 2) || is(cls, 5) || is(cls, 7) || is(cls, 9) || is(cls, 12)) ? 1 : 0;
  thrust = is(cls, 4) ? 1 : 0;

  if (melee == 1) {
    const std::optional<double> ex = nearest ? std::optional<double>(nearest->x) : std::nullopt;
    const Approach a = melee_approach(x, xorig, is(g.walking_anim, 1), ex);
    x = a.x;
    moving = a.moving ? 1 : 0;
  }
  if (!nearest) return;

  const bool may = can_attack == 1, up = active == 1;
  if (ranged == 1 && ranged_fires(may, up, nearest->x)) {
    count_attack();
    attack_anim = 1;
    atk_cur = 0;
    strike(*nearest);
    return;
  }
  if (melee != 1) return;
  const double gap = std::hypot(nearest->x - x, nearest->y - y);
  if (!melee_gate_open(may, up, moving == 1, gap, range)) return;
  // `ukko` counts one attack each time the gate opens; the helpers count each enemy struck.
  if (slot_ == 1) count_attack();
  // A copy: a strike may drop coins and float texts while the sweep runs.
  struck_.clear();
  for (enemy* e : r.each<enemy>()) struck_.push_back(e);
  for (enemy* e : struck_) {
    if (!melee_reaches(slot_, range, std::hypot(e->x - x, e->y - y))) continue;
    if (swing == 1) attack_anim_swing = 1;
    if (thrust == 1) attack_anim_thrust = 1;
    atk_cur = 0;
    attack_anim = 1;
    if (slot_ != 1) count_attack();
    strike(*e);
  }
}

void Hero::fall_and_revive() {
  throw_death_figures(*this);
  const GameState& g = gs();
  death_timer_cur += g.game_speed;
  death_timer_max = 300 - 30 * g.arti_herorevivetime_bonus_total;
  if (approx_le(death_timer_max, 150)) death_timer_max = 150;
  if (approx_ge(death_timer_cur, death_timer_max)) {
    ressed = 1;
    death_timer_cur = 0;
    hp_cur = hp_max;
  }
}

void Hero::step() {
  GameState& g = gs();
  image_speed = is(g.walking_anim, 0) ? 0 : 0.5;
  enemy* nearest = rt().nearest<enemy>(x, y);
  const Party party(rt());
  if (slot_ == 1) write_perk_flags(party);
  recompute(party);
  attack(nearest);
  if (!art.empty()) sprite = art;
  if (hp_cur <= 0) {
    active = 0;
    hp_cur = 0;
  } else {
    active = 1;
  }
  if (hp_cur <= 0) fall_and_revive();
  ukko_screen(*this, *this);
  // The developer button puts the hero back to its base numbers.
  if (Entity* cheat = rt().named("CHEAT_button"); cheat && cheat->released_over())
    hero_stats(*this, g.stage, g.wave, g.game_speed > 0 ? g.game_speed : 1);
  if (slot_ > 1 && !hired()) active = 0;
}

void Hero::draw() {
  Draw& d = rt().draw();
  d.sprite(sprite, image_index, x, y, scale, -scale, 0, c_black, 0.5);
  if (const Weapon* w = weapon_in_slot(rt(), slot_); w && !w->sprite.empty()) {
    const double ws = w->image_xscale;
    d.sprite(w->sprite, w->image_index, w->x, w->y + 32 * ws / 2, ws, -ws, -w->image_angle, c_black,
             0.5);
  }
  d.sprite(sprite, image_index, x, y, scale, scale, 0, image_blend, image_alpha);
  // The revive flash: from green back to white, one colour step per drawing, shown by the
  // next drawing.
  image_blend = c_white;
  if (ressed == 1) {
    const auto level = static_cast<std::uint8_t>(std::clamp(green, 0.0, 255.0));
    image_blend = Colour{level, 255, level};
    if (green < 255) green += 10;
    if (green >= 255) ressed = 0, green = 0;
  }
  if (hp_cur < 0) hp_cur = 0;
  if (rt().screen() != "main" || !(hp_cur > 0)) return;
  const double share = hp_max > 0 ? std::clamp(hp_cur / hp_max, 0.0, 1.0) : 0;
  d.sprite("HP_bar_tausta", 0, x - 28, y + 12, 2, 1, 0, image_blend);
  d.sprite("HP_bar", 0, x - 28, y + 12, 2 * share, 1, 0, image_blend);
  d.sprite("HP_bar_kehys", 0, x - 28, y + 12, 2, 1, 0, image_blend);
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, x + 4, y + 19, draw_hp_cur, c_white);
}

}  // namespace fv
