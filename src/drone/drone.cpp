/*
 * Runs the fogrim pool from two entities that share it through the game state. In its step the
 * drone gathers the bonuses, sizes the pool, flies and lets the regeneration tick refill it; the
 * turret works out its price and damage range, turns its gun and, on a release it can pay for,
 * takes the price from the same pool and strikes. The pool and turret rules are free functions of
 * plain values, and the entities collect their inputs and store their results. Drawing reads that
 * state, and the offline banner also advances there.
 */
#include "drone/drone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/bonuses.h"
#include "battle/combat_texts.h"
#include "battle/effects.h"
#include "battle/enemy.h"
#include "battle/heroes.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "drone/parts.h"
#include "runtime/approx.h"

namespace fv {

namespace {

bool is(double v, double w) { return approx_eq(v, w); }

// Turns a percent bonus into a factor: 20 gives 1.2, and 0 gives 1, which changes nothing.
double F(double percent) { return 1 + percent / 100; }

// The three hero entities, hired or not, each counted once.
template <class Field>
double heroes_sum(const Party& party, Field field) {
  double sum = 0;
  for (const Hero* h : party.slot)
    if (h) sum += h->*field;
  return sum;
}

// A flat 100 once the trophy reaches level 1; higher levels add no more.
double trophy_fogrim(const GameState& g) { return g.trophy_lvl_[16] >= 1 - kTolerance ? 100 : 0; }

// Degrees counterclockwise from the right. Screen y grows downward, hence the negated difference:
// a target straight below gives -90, returned as 270.
double direction_to(double x1, double y1, double x2, double y2) {
  const double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / std::numbers::pi;
  return d < 0 ? d + 360 : d;
}

// The heads-up lines' places.
constexpr double kBarX = 23, kBarY = 578, kBarTextY = 584;
constexpr double kSpeedY = 558, kLoyaltyY = 544, kBannerY = 530;
constexpr double kIconGap = 10;
constexpr int kBannerHold = 180;
constexpr double kBannerStep = 20;
constexpr Colour kYellow{255, 255, 0};

// A centred line with its icon 10 px left of the text's left end, both on the line's middle.
void line_with_icon(const Runtime& rt, Draw& d, double cx, double y, const std::string& text,
                    const char* icon) {
  const double left = cx - d.string_width(text) / 2;
  // The icon's own origin is cancelled out: with a height of 16 and an origin at its top, dy is -8
  // and its middle lands on y. An unknown sprite is given no shift.
  const SpriteInfo* info = rt.sprites().find(icon);
  const double dy = info ? info->yorigin - info->height / 2.0 : 0;
  d.sprite(icon, 0, left - kIconGap, y + dy);
  draw_text_outlined(d, cx, y, text, c_white);
}

}  // namespace

// ---- The pool ------------------------------------------------------------------------------

FogrimSize fogrim_pool_size(const FogrimTerms& t) {
  // With 50 from the heroes, 30 from the super skill and 200 reserved, shown is 150 while max is
  // -20, raised to 0.
  FogrimSize s;
  s.shown = 100 + t.heroes + t.smith + t.perk1 + t.artifacts + t.pets + t.trophy + t.skills;
  s.max = finite_cap(s.shown + t.super_skill - t.reserved);
  // Written as a negation so that NaN also ends as 0.
  if (!(s.max > 0)) s.max = 0;
  return s;
}

FogrimTick fogrim_tick(double counter, double current, double max, double gain, double game_speed) {
  FogrimTick t{counter + 1, current};
  // At speed 1.5 the tick comes after 20 frames. A speed of 0 or below falls back to 30 and avoids
  // the division.
  const double period = game_speed > 0 ? 30 / game_speed : 30;
  if (!approx_ge(t.counter, period)) return t;
  t.counter = 0;
  // The gain may overshoot; the next line cuts it back. Both run only at a tick, so between ticks
  // a pool whose maximum has shrunk can stand above it.
  if (t.current < max) t.current = finite_cap(t.current + gain);
  if (t.current > max) t.current = max;
  return t;
}

// ---- The turret's rules --------------------------------------------------------------------

double shot_price(const GameState& g) {
  // The two percents multiply: 50 and 50 give 2 * 1.5 * 1.5 = 4.5.
  return finite_cap(2 * F(g.ssp_bonus_dronefogrimcost2) * F(g.ssp_bonus_dronefogrimcost3));
}

double return_to_rest(double a) {
  if (!std::isfinite(a)) return 0;
  // After the wrap, 90 goes to 89 and 270 to 271. Less than a degree from rest on either side,
  // such as 0.5 or 359.5, lands on 0 instead of stepping past it and swinging back.
  a = std::fmod(a, 360);
  if (a < 0) a += 360;
  if (approx_le(a, 0)) return 0;
  if (approx_le(a, 180)) return approx_le(a - 1, 0) ? 0 : a - 1;
  a += 1;
  return approx_ge(a, 360) ? 0 : a;
}

StrikeResult resolve_shot(const TurretDamage& d, double crit_chance, double crit_multi, double parry,
                          double dodge, double armor, Rolls& rolls) {
  StrikeInput in;
  in.dmg_min = d.min;
  in.dmg_max = d.max;
  in.crit_chance = crit_chance;
  in.crit_multi = crit_multi;
  in.parry = parry;
  in.dodge = dodge;
  in.armor = armor;
  return resolve_strike(in, rolls);
}

// ---- drone ---------------------------------------------------------------------------------

void drone::size_pool() {
  GameState& g = gs();
  const Party party(rt());
  FogrimTerms t;
  // Sums over the party, whereas the artifact and trophy terms below come from this entity's
  // fields and must be set before the call.
  t.heroes = heroes_sum(party, &UnitStats::max_fogrim);
  t.smith = g.smith_fogrim;
  t.perk1 = is(g.party_perk_1_active, 1) ? g.party_perk_effect_[1] : 0;
  t.artifacts = artimaxfogrim;
  t.pets = g.pet_bonus_max_fogrim;
  t.trophy = trophymaxfogrim;
  t.skills = g.skill_bonus_maxfogrim;
  t.super_skill = g.ssp_bonus_max_fogrim;
  t.reserved = g.fogrim_reserved;
  const FogrimSize s = fogrim_pool_size(t);
  g.max_fogrim = s.max;
  g.showmaxfogrim = s.shown;
}

void drone::create() {
  GameState& g = gs();
  xxx1 = 180;
  depth = 640 - y;
  scale = 3;
  flight.start(*this);
  g.party_perk_1_active = party_member_has_race(rt(), g.cows, 1) ? 1 : 0;
  artimaxfogrim = artifogrimregen = counter = 0;
  trophymaxfogrim = trophy_fogrim(g);
  // The bonus fields are still those of the last battle frame, or 0 after a launch: a fresh
  // pass sizes the pool with this entry's bonuses, so it starts full.
  aggregate_bonuses(g, rt().clock().weekday());
  // Has to come before the next line, which fills the pool to the maximum just computed.
  size_pool();
  g.current_fogrim = g.max_fogrim > 0 ? g.max_fogrim : 0;
  const Party party(rt());
  g.fogrim_regen = finite_cap(1 + heroes_sum(party, &UnitStats::fogrim_regen));
  g.fogrim_cost = 2;
  g.showmaxfogrim = g.showfogrimregen = 0;
  fogrimcounter = 0;
}

void drone::step() {
  GameState& g = gs();
  const Party party(rt());
  // Kept in a field because draw_hud needs the same percent for the rate it shows.
  p13 = party.has_race(g.cows, 13) ? g.party_perk_effect_[13] : 0;
  if (rt().screen() == "main") {
    counter += 1;
    // True on the eleventh step, so the artifact totals are copied once in eleven steps on the
    // main screen; on other screens the last copies stay in use.
    if (counter > 10) {
      artimaxfogrim = g.arti_maxfogrim_bonus_total;
      artifogrimregen = g.arti_fogrimregen_bonus_total;
      counter = 0;
    }
  }
  trophymaxfogrim = trophy_fogrim(g);
  const double heroes_regen = heroes_sum(party, &UnitStats::fogrim_regen);
  g.fogrim_regen = finite_cap(1 + heroes_regen + g.ssp_bonus_fogrim_regen2);
  // Sized before the tick below, so regeneration is capped by this frame's maximum.
  size_pool();
  g.showfogrimregen = finite_cap(1 + heroes_regen);
  flight.step(*this, rt().tweens());
  const FogrimTick t = fogrim_tick(fogrimcounter, g.current_fogrim, g.max_fogrim,
                                   finite_cap((g.fogrim_regen + artifogrimregen) * F(p13)), g.game_speed);
  fogrimcounter = t.counter;
  g.current_fogrim = t.current;
}

void drone::draw() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const std::string* pieces[3] = {&drone_piece_art(1, g.drone_ID_[1]),
                                  &drone_piece_art(2, g.drone_ID_[2]),
                                  &drone_piece_art(3, g.drone_ID_[3])};
  // The shadow is the same art flipped and mirrored about y = 350: a drone at 290 casts it at 410.
  // All three shadow pieces go first, so none darkens the body.
  for (const std::string* p : pieces) d.sprite(*p, 0, x, 700 - y, scale, -scale, 0, c_black, 0.5);
  for (const std::string* p : pieces) d.sprite(*p, 0, x, y, scale, scale);
  if (rt().screen() != "main") return;
  draw_hud();
  draw_offline_banner();
}

const std::string& drone::HudLine::of(double a, double b, const std::function<std::string()>& make) {
  // The keys start as NaN, which equals nothing, so the first call builds the text even for 0. The
  // reference returned is to the stored text, which the next rebuild overwrites.
  if (!(a == key_a && b == key_b)) {
    key_a = a, key_b = b;
    text = make();
  }
  return text;
}

void drone::draw_hud() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  // Clamped because the pool can exceed its maximum until the next tick; the share stretches the
  // bar's width.
  const double share = g.max_fogrim > 0 ? std::clamp(g.current_fogrim / g.max_fogrim, 0.0, 1.0) : 0;
  // Names longer than a short string, made once: the bar is drawn every frame.
  static const std::string kBarBack = "fogrim_bar_tausta", kBarFrame = "fogrim_bar_kehys";
  d.sprite(kBarBack, 0, kBarX, kBarY);
  d.sprite("fogrim_bar", 0, kBarX, kBarY, share, 1);
  d.sprite(kBarFrame, 0, kBarX, kBarY);
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_alpha(1);
  // The lines change seldom: each is built again only when its numbers change.
  const double now = std::floor(finite_cap(g.current_fogrim)), max = std::floor(finite_cap(g.max_fogrim));
  draw_text_outlined(d, 150, kBarTextY,
                     bar_line.of(now, max, [&] { return plain_text(now) + "/" + plain_text(max); }), c_white);
  // What the pool gains a second: the tick's whole amount at the battle's pace.
  const double per_second = finite_cap((g.fogrim_regen + artifogrimregen) * F(p13) * g.game_speed);
  // With 5 a tick at speed 2 the line reads 10/S, as the tick then comes twice as often.
  draw_text_outlined(d, 210, kBarTextY,
                     rate_line.of(per_second, 0, [&] { return " " + plain_text(per_second) + "/S"; }), kYellow);
  const double speed = finite_cap(g.game_speed);
  line_with_icon(rt(), d, 180, kSpeedY,
                 speed_line.of(speed, 0, [&] { return "GAME SPEED X" + plain_text(speed); }), "speed_icon");
  if (g.loyalty_gold_bonus > 0) {
    const double loyalty = finite_cap(g.loyalty_gold_bonus);
    line_with_icon(rt(), d, 180, kLoyaltyY,
                   loyalty_line.of(loyalty, 0, [&] { return "LOYALTY GOLD " + plain_text(loyalty) + "%"; }),
                   "heart_icon");
  }
}

void drone::draw_offline_banner() {
  GameState& g = gs();
  if (!is(g.showofflineearnings, 1)) return;
  if (g.offlineearnings >= 1) {
    Draw& d = rt().draw();
    d.set_font("small_font");
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::middle);
    line_with_icon(rt(), d, xxx1, kBannerY,
                   g.draw_offlineearnings + " EARNED WHILE OFFLINE (" +
                       format_hms(g.show_aikaa_kulunut_pausen_aikana) + ")",
                   "money_icon");
  }
  // Counts drawn frames, even when earnings below 1 show no line, so the flag is cleared either
  // way. The slide starts on the 180th frame and takes 18 frames of 20 px from 180 to -180, where
  // everything is reset for the next banner.
  g.showofflineearningscounter += 1;
  if (g.showofflineearningscounter >= kBannerHold) xxx1 -= kBannerStep;
  if (xxx1 <= -180) {
    xxx1 = 180;
    g.showofflineearnings = 0;
    g.showofflineearningscounter = 0;
  }
}

// ---- drone_ase -----------------------------------------------------------------------------

void drone_ase::create() {
  GameState& g = gs();
  flight.start(*this);
  scale = 3;
  angle = 0;
  crit_chance = 20;
  crit_multi = 2;
  g.showfogrimcost = 0;
  // The drone is looked up by name, so it must exist by now for the turret to sit one depth step
  // from it.
  const Entity* body = rt().named("drone");
  depth = (body ? body->depth : 640 - flight.yorig) - 1;
}

bool drone_ase::release_above_menu() const {
  const Input& in = rt().input();
  // Each panel limits the release only while it exists; the pointer must then be strictly above
  // its y.
  if (const Entity* panel = rt().named("menu_tausta"); panel && !(in.y() < panel->y)) return false;
  if (const Entity* tabs = rt().named("menu_1"); tabs && !(in.y() < tabs->y)) return false;
  return true;
}

void drone_ase::step() {
  GameState& g = gs();
  Runtime& r = rt();
  const Party party(r);
  const double p8 = party.has_race(g.cows, 8) ? g.party_perk_effect_[8] : 0;
  g.fogrim_cost = shot_price(g);
  g.showfogrimcost = 2;

  damage.multi_weapon = 1;
  double mins = 0, maxs = 0;
  for (const Hero* h : party.slot) {
    if (!h) continue;
    // Each hero adds only the part above 1: multipliers of 1.5, 1.2 and 1 make 1.7.
    damage.multi_weapon += h->dmg_multi_drone - 1;
    mins += h->dmg_min;
    maxs += h->dmg_max;
  }
  const double factors = F(p8) * F(g.arti_dronedamage_bonus_total) * F(g.ssp_bonus_dronedmg2) *
                         F(g.ssp_bonus_dronedmg3);
  // The sum is divided by three even when a slot is empty. Minimums of 10, 20 and 30 with factors
  // of 1.1 give a base of 22, and a weapon multiplier of 1.7 makes it 37.4.
  damage.min_base = finite_cap(mins / 3 * factors);
  damage.max_base = finite_cap(maxs / 3 * factors);
  damage.min = finite_cap(damage.min_base * damage.multi_weapon);
  damage.max = finite_cap(damage.max_base * damage.multi_weapon);

  flight.step(*this, r.tweens());
  // Runs before aiming, so a held pointer overrides it, and the gun still swings home when the
  // return below is taken.
  angle = return_to_rest(angle);

  const Hero* leader = party.slot[0];
  // Without a leader the turret measures from its own place.
  enemy* target = leader ? r.nearest<enemy>(leader->x, leader->y) : r.nearest<enemy>(x, y);
  if (!target || !(target->x < kRangedFireLine)) return;
  const Input& in = r.input();
  if (in.held()) angle = direction_to(x, y, target->x, target->y);
  // The comparison has a tolerance, so the pool may be a hair short of the price; shoot() floors
  // the remainder at 0.
  if (in.released() && approx_ge(g.current_fogrim, g.fogrim_cost) && release_above_menu()) {
    RandomRolls rolls(r.random());
    shoot(*target, rolls);
  }
}

// Takes the price without checking it: the caller must have made sure that the pool covers it. The
// damage range is the one the last step stored.
void drone_ase::shoot(enemy& t, Rolls& rolls) {
  GameState& g = gs();
  Runtime& r = rt();
  if (is(g.sfx, 1)) r.audio().play("plasma", false);
  g.current_fogrim -= g.fogrim_cost;
  if (g.current_fogrim < 0) g.current_fogrim = 0;
  // The muzzle flash, 32 px out along the shot's line.
  const double dir = direction_to(x, y, t.x, t.y);
  const double rad = dir * std::numbers::pi / 180;
  const double mx = x + 32 * std::cos(rad), my = y - 32 * std::sin(rad);
  Particles& p = r.particles();
  // Set before the bursts so that their particles fly within 5 degrees of the shot's line; the
  // fourth type is left as it is.
  for (double GameState::*type : {&GameState::pt_EffectD0, &GameState::pt_EffectD1, &GameState::pt_EffectD2})
    p.type_direction(particle_handle(g.*type), dir - 5, dir + 5);
  burst_at(r, g.pe_EffectD0, g.pt_EffectD0, 10, mx - 3, mx + 5, my - 5, my + 3);
  burst_at(r, g.pe_EffectD1, g.pt_EffectD1, 30, mx - 4, mx + 4, my - 4, my + 4);
  burst_at(r, g.pe_EffectD2, g.pt_EffectD2, 3, mx - 4, mx + 4, my - 4, my + 4);
  burst_at(r, g.pe_EffectD3, g.pt_EffectD3, 5, mx - 4, mx + 4, my - 4, my + 4);
  g.drone_attacks += 1;
  const StrikeResult res = resolve_shot(damage, crit_chance, crit_multi, t.parry, t.dodge, t.armor_phys, rolls);
  // A strike that did not land takes no health but is still shown, and its price is already spent.
  if (res.landed()) t.hp_cur -= res.dealt;
  show_strike(r, g, res, t.x, t.y);
}

void drone_ase::draw() {
  Draw& d = rt().draw();
  const std::string& art = drone_piece_art(4, gs().drone_ID_[4]);
  // Flipping the art reverses its turn, so the shadow takes the negated angle to mirror the gun.
  d.sprite(art, 0, x, 700 - y, scale, -scale, -angle, c_black, 0.5);
  d.sprite(art, 0, x, y, scale, scale, angle);
}

// ---- Placement -----------------------------------------------------------------------------

void place_drone(ScreenDef& s) {
  // Over the party's left shoulder; its shadow falls among the heroes' feet.
  s.place<drone>(130, 290);
  // Twelve px right of the drone and eight below it.
  s.place<drone_ase>(142, 298);
}

}  // namespace fv
