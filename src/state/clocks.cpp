#include "state/clocks.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "runtime/approx.h"
#include "state/money_screen.h"

namespace fv {

namespace {

constexpr int kSecondFrames = 30;
constexpr double kGapThreshold = 3;  // seconds; a longer stretch without frames is time away

// Damage per second of one hero; a hero without a sane attack speed adds nothing.
double hero_rate(const HeroFigures& h) {
  if (!(h.atk_speed > 0)) return 0;
  const double rate = (h.dmg_min + h.dmg_max) / 2 / (h.atk_speed / 30);
  return std::isfinite(rate) ? rate : 0;
}

}  // namespace

double OfflineEstimate::gold_per_second() const {
  if (!std::isfinite(timetokillenemy) || !(timetokillenemy > 0)) return 0;
  return trashmobcoin / timetokillenemy;
}

double OfflineEstimate::gold_for(double seconds) const {
  if (!std::isfinite(timetokillenemy) || !(timetokillenemy > 0)) return 0;
  const double gold = seconds / timetokillenemy * trashmobcoin;
  return std::isfinite(gold) ? gold : (gold > 0 ? DBL_MAX : 0);
}

OfflineEstimate offline_gold_estimate(const GameState& gs, const BattleFigures& battle) {
  double dps = hero_rate(battle.heroes[0]);
  if (gs.cows >= 2) dps += hero_rate(battle.heroes[1]);
  if (gs.cows >= 3) dps += hero_rate(battle.heroes[2]);

  OfflineEstimate e;
  e.timetokillenemy = dps > 0 ? std::ceil(battle.enemy_hp_max / dps) + 6
                              : std::numeric_limits<double>::infinity();
  e.trashmobcoin = gs.money_per_kill * (1 + gs.arti_nonbossgold_bonus_total / 100) *
                   (1 + gs.drone_bonus_allgold / 100) * (1 + gs.drone_bonus_nonbossgold / 100) *
                   (1 + gs.pet_bonus_non_boss_gold / 100) * (1 + gs.fish_bonus_all_gold / 100) *
                   (1 + gs.event_bonus_gold / 100) * (1 + gs.rune_bonus_gold / 100) *
                   (1 + gs.loyalty_gold_bonus / 100) * (1 + gs.merchant_bonus_gold / 100) *
                   (1 + gs.skill_bonus_nonbossgold / 100) * (1 + gs.skill_bonus_ALLgold / 100);
  return e;
}

void pet_shop_restock(GameState& gs, Random& random) {
  gs.pet_vendor_purchased_1 = gs.pet_vendor_purchased_2 = gs.pet_vendor_purchased_3 = 0;
  // Any V.I.P tier halves the default day; it counts from this restart only.
  gs.pet_shop_timer_cur = gs.VIP_tier <= 0 ? gs.pet_shop_timer_max : gs.pet_shop_timer_max - 43200;
  for (int i = 1; i <= 3; ++i) gs.pet_ID_vendor_[i] = static_cast<double>(random.irandom_range(1, 20));
}

void one_second_tick(GameState& gs, Random& random, bool on_factory_screen) {
  gs.timer_daily_scraps_cur -= 1;
  if (gs.shelter_fish_open == 1 && gs.shelter_timer_fish_cur > 0) gs.shelter_timer_fish_cur -= 1;
  if (gs.shelter_casino_open == 1 && gs.shelter_timer_casino_cur > 0) gs.shelter_timer_casino_cur -= 1;
  if (gs.shelter_pet_open == 1 && gs.shelter_timer_pet_cur > 0) gs.shelter_timer_pet_cur -= 1;
  // On the factory screen its own buckets add the vapor.
  if (!on_factory_screen) gs.milk = finite_cap(gs.milk + gs.milk_per_sec_total / 10);

  // The egg is ready at exactly 0, so the countdown is held there.
  if (gs.pet_level_[20] > 0) gs.egg_timer_cur -= 1;
  if (gs.egg_timer_cur <= 0) gs.egg_timer_cur = 0;

  gs.pet_shop_timer_cur -= 1;
  if (gs.pet_shop_timer_cur <= 0) pet_shop_restock(gs, random);

  if (gs.chest_1_timer_cur > 0) gs.chest_1_timer_cur -= 1;
  if (gs.chest_1_timer_cur <= 0) gs.chest_1_timer_cur = 0;

  gs.playtime += 1;

  gs.daily_timer_cur -= 1;
  if (gs.daily_timer_cur < -86400) {  // a day missed: the streak starts over
    gs.daily_timer_cur = 0;
    gs.day_now = 1;
    gs.loyalty_gold = 0;
  }

  if (gs.capfountain_timer_cur > 0) gs.capfountain_timer_cur -= 1;
}

void idle_gold_tick(GameState& gs, double& moneycache) {
  const double rate = gs.offlinemoneypersec;
  if (rate >= 1) gs.money = finite_cap(gs.money + std::floor(rate));  // the fraction is dropped
  if (rate < 1) moneycache += rate;
  if (moneycache >= 1) {
    gs.money = finite_cap(gs.money + std::floor(moneycache));
    moneycache = 0;
  }
}

void offline_catch_up(GameState& gs, double g, const std::optional<BattleFigures>& battle) {
  gs.timer_daily_scraps_cur -= g;
  if (gs.shelter_fish_open == 1 && gs.shelter_timer_fish_cur > 0) gs.shelter_timer_fish_cur -= g;
  if (gs.shelter_casino_open == 1 && gs.shelter_timer_casino_cur > 0) gs.shelter_timer_casino_cur -= g;
  if (gs.shelter_pet_open == 1 && gs.shelter_timer_pet_cur > 0) gs.shelter_timer_pet_cur -= g;
  gs.chest_1_timer_cur -= g;
  if (gs.chest_1_timer_cur <= 0) gs.chest_1_timer_cur = 0;
  gs.daily_timer_cur -= g;
  gs.milk = finite_cap(gs.milk + gs.milk_per_sec_total * g / 10);
  gs.capfountain_timer_cur -= g;
  gs.pet_shop_timer_cur -= g;
  // Left below 0: the next tick holds it at 0, and only then is the egg ready.
  if (gs.pet_level_[20] > 0) gs.egg_timer_cur -= g;

  if (battle) {
    const OfflineEstimate e = offline_gold_estimate(gs, *battle);
    const double maxaikaoffline = g >= kOfflineGoldCap ? kOfflineGoldCap : g;
    const double offlinetulot = e.gold_for(maxaikaoffline);
    gs.offlineearnings = offlinetulot;
    gs.showofflineearnings = 1;
    gs.money = finite_cap(gs.money + offlinetulot);
    money_screen(gs);
  }

  gs.show_aikaa_kulunut_pausen_aikana = g;
  gs.aikaa_kulunut_pausen_aikana = 0;
}

void reduce_timers::create() {
  persistent = true;
  alarm[0] = kSecondFrames;
  alarm[1] = kSecondFrames;
  moneycache = 0;
}

void reduce_timers::on_alarm(int index) {
  if (index == 0) {
    one_second_tick(gs(), rt().random(), rt().screen() == "shelter");
    alarm[0] = kSecondFrames;
  } else if (index == 1) {
    // On the battle screen the coins pay the gold.
    if (rt().screen() != "main") idle_gold_tick(gs(), moneycache);
    alarm[1] = kSecondFrames;
  }
}

void offline_controller::create() {
  persistent = true;
  GameState& s = gs();
  s.aikaa_kulunut_pausen_aikana = 0;
  s.show_aikaa_kulunut_pausen_aikana = 0;
  s.offlinemoneypersec = 0;
  // Only the time since the save counts as time away; the frames from here on are play time.
  const double now = rt().clock().stamp_seconds();
  if (now > s.nyky_aika + kGapThreshold) startup_gap = now - s.nyky_aika;
  s.nyky_aika = now;
  alarm[0] = kSecondFrames;
}

std::optional<BattleFigures> offline_controller::battle() const {
  return figures ? figures(rt()) : std::nullopt;
}

void offline_controller::gap_test() {
  GameState& s = gs();
  const double now = rt().clock().stamp_seconds();
  // A clock set back is no gap; the stamp follows it at the next second. A gap found while
  // another waits joins it, so the catch-up applies all the time away at once.
  if (now > s.nyky_aika + kGapThreshold) {
    s.aikaa_kulunut_pausen_aikana += now - s.nyky_aika;
    s.nyky_aika = now;
    alarm[1] = 1;
  }
}

void offline_controller::step() {
  GameState& s = gs();
  gap_test();
  if (const auto b = battle()) {
    s.offlinemoneypersec = offline_gold_estimate(s, *b).gold_per_second();
    if (startup_gap > 0) {
      s.aikaa_kulunut_pausen_aikana += startup_gap;
      startup_gap = 0;
      alarm[1] = 1;
    }
  }
}

void offline_controller::on_alarm(int index) {
  if (index == 0) {
    // The first frame after a pause can be the stamp's frame; the stamp must not swallow the
    // time away, so the gap is taken first.
    gap_test();
    gs().nyky_aika = rt().clock().stamp_seconds();
    alarm[0] = kSecondFrames;
  } else if (index == 1) {
    // A gap that joined one due in the same frame arms the catch-up once more; by then the sum
    // is applied and nothing is left.
    if (gs().aikaa_kulunut_pausen_aikana > 0)
      offline_catch_up(gs(), gs().aikaa_kulunut_pausen_aikana, battle());
  }
}

void create_clocks(RecordHost& game) {
  Runtime& rt = game.runtime();
  if (!rt.exists<reduce_timers>()) rt.create<reduce_timers>(0, 0);
  if (!rt.exists<offline_controller>()) rt.create<offline_controller>(0, 0);
}

void hand_over_battle_figures(RecordHost& game, BattleFiguresFn figures) {
  if (offline_controller* c = game.runtime().first<offline_controller>()) c->figures = figures;
}

}  // namespace fv
