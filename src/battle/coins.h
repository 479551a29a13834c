#pragma once
// The loot that flies to the top bar: gold coins of kills and golden crates, caps coins of caps
// barrels and of the one-time refund. A coin pops up, lands, lies until its flight starts 25 to
// 35 frames after it was made, flies to its icon and pays on crossing the line y 100.
#include "core/game.h"

namespace fv {

// ---- The rules, pure ----------------------------------------------------------------------------

enum class GoldCoin { trash, boss, crate };

// Gold of one arriving coin: `money_per_kill` (x10 boss, x5 crate) times the coin's 13 bonus
// factors as they stand now. Held finite.
double coin_gold(GoldCoin kind, const GameState& gs);

// Caps of one `caps_coin`: 1, or 2 from V.I.P tier 9 on.
double caps_coin_value(double vip_tier);

// Coins of a kill: 3 alone in its wave, 1 or 2 (`one_or_two`) in a wave of two, 1 in a wave of
// three, 2 at the mini boss (wave 5), 10 at the boss (wave 10); each plus the extra coins.
int kill_coin_count(double wave, double wave_size, double extra_coins, int one_or_two);
// Kills of waves 5 and 10 drop boss coins.
bool kill_drops_boss_coins(double wave);

// Whether the boss of `stage` is one that drops a metal scrap, by the best stage reached:
// up to 45 the stages 20 and 45; up to 99 max-25 and max-1; from 100 on max-75, -50, -25, -1.
bool scrap_stage(double stage, double max_stage);
// The whole rule of a kill: wave 10, a scrap stage and the daily allowance not used up.
bool kill_drops_scrap(const GameState& gs);

// ---- The entities -------------------------------------------------------------------------------

// What every coin kind shares: the throw, the landing, the drift with the walk, the flight.
class CoinBase : public GameEntity {
 public:
  void create() override;
  void step() override;

  double yorig = 0, counter = 0, cointimer = 0;

 protected:
  virtual const char* art() const { return "coin"; }
  virtual const char* target_icon() const { return "money_icon"; }
  virtual double left_bound() const { return 10; }
  // A coin arrives on crossing the line y 100 and pays there.
  virtual bool arrived(const Entity* icon) const;
  virtual void arrive(Entity* icon);
  virtual void pay() {}
};

// A metal scrap thrown by a boss: one of its five frames, still; it flies to the ENGINEER'S
// HUT's tab button and ends 20 px above it. The scrap was counted when it was thrown.
class scrap : public CoinBase {
  FV_KIND(scrap)
 public:
  void create() override;

 protected:
  const char* art() const override { return "scrap"; }
  const char* target_icon() const override { return "menu_2"; }
  bool arrived(const Entity* icon) const override;
  void arrive(Entity*) override {}
};

class coin_trash : public CoinBase {
  FV_KIND(coin_trash)
 protected:
  void pay() override;
};

class coin_boss : public CoinBase {
  FV_KIND(coin_boss)
 protected:
  const char* art() const override { return "coin_boss"; }
  double left_bound() const override { return 15; }
  void pay() override;
};

class coin_crate : public CoinBase {
  FV_KIND(coin_crate)
 protected:
  double left_bound() const override { return 15; }
  void pay() override;
};

class caps_coin : public CoinBase {
  FV_KIND(caps_coin)
 protected:
  const char* art() const override { return "caps_coin"; }
  const char* target_icon() const override { return "caps_icon"; }
  void pay() override;
};

class caps_100 : public CoinBase {
  FV_KIND(caps_100)
 protected:
  const char* art() const override { return "caps_coin"; }
  const char* target_icon() const override { return "caps_icon"; }
  void pay() override;
};

// A plain coin worth `money_per_kill`; nothing makes one today.
class coin : public CoinBase {
  FV_KIND(coin)
 protected:
  void pay() override;
};

// The top bar's icons. Each arriving coin widens its icon by 0.5 (while under 3); the icon
// settles back from at most 1.3 times its placed size by 0.1 a frame.
class PulsingIcon : public GameEntity {
 public:
  void create() override;
  void step() override;
  double xscaleorig = 1;
};

class money_icon : public PulsingIcon {
  FV_KIND(money_icon)
};

class caps_icon : public PulsingIcon {
  FV_KIND(caps_icon)
};

}  // namespace fv
