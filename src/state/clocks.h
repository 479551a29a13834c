#pragma once
// The two clock entities that run on every screen: `reduce_timers` counts the countdowns down
// once a second and pays vapor and idle gold; `offline_controller` stamps the wall clock and
// catches up on time in which no frames ran (the game suspended or closed).
#include <array>
#include <optional>

#include "state/record_host.h"

namespace fv {

// What the gold estimate reads of the battle: the three heroes' damage rolls and attack speeds
// (frames per attack) and the maximum hit points of the first enemy.
struct HeroFigures {
  double dmg_min = 0, dmg_max = 0, atk_speed = 0;
};
struct BattleFigures {
  std::array<HeroFigures, 3> heroes;  // ukko, helper1, helper2
  double enemy_hp_max = 0;
};

// Reads the figures of the battle when an enemy stands on the battle screen; none otherwise.
// The battle hands its reader to the clocks (hand_over_battle_figures).
using BattleFiguresFn = std::optional<BattleFigures> (*)(const Runtime& rt);

// One kill's coin and the seconds one kill takes. A party without damage never kills:
// `timetokillenemy` is then infinite and the rate 0.
struct OfflineEstimate {
  double trashmobcoin = 0, timetokillenemy = 0;
  double gold_per_second() const;
  double gold_for(double seconds) const;
};
OfflineEstimate offline_gold_estimate(const GameState& gs, const BattleFigures& battle);

// Gold paid for time away is capped at this many seconds.
inline constexpr double kOfflineGoldCap = 28800;

// The pet shop's new stock: the bought flags cleared, the countdown restarted and three offers
// drawn from the twenty pets, independently.
void pet_shop_restock(GameState& gs, Random& random);
// The once-a-second step of every countdown, the idle vapor and the play time.
void one_second_tick(GameState& gs, Random& random, bool on_factory_screen);
// Idle gold of one second away from the battle screen; `moneycache` gathers rates below 1.
void idle_gold_tick(GameState& gs, double& moneycache);
// Applies a gap of `g` seconds at once. With a battle it also pays the offline gold and renews
// the money texts; the gap shown by the offline banner is set either way.
void offline_catch_up(GameState& gs, double g, const std::optional<BattleFigures>& battle);

class reduce_timers : public RecordEntity {
  FV_KIND(reduce_timers)
 public:
  void create() override;
  void on_alarm(int index) override;
  void draw() override {}
  double moneycache = 0;
};

class offline_controller : public RecordEntity {
  FV_KIND(offline_controller)
 public:
  void create() override;
  void step() override;
  void on_alarm(int index) override;
  void draw() override {}

  BattleFiguresFn figures = nullptr;
  // The time since the save, found at start-up; caught up once the battle first stands, so it
  // pays its offline gold from the battle's figures.
  double startup_gap = 0;

 private:
  void gap_test();
  std::optional<BattleFigures> battle() const;
};

// Creates both clock entities, persistent, unless they exist already. Start-up calls it once;
// a second call changes nothing (a new offline_controller would drop the idle-gold rate).
void create_clocks(RecordHost& game);
// The battle screen gives the clocks its reader of the battle's figures.
void hand_over_battle_figures(RecordHost& game, BattleFiguresFn figures);

}  // namespace fv
