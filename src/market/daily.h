#pragma once
// The daily reward calendar, screen `dailyrewards`: a 25-day cycle of rewards, one claim a day,
// each claim raising the loyalty streak (more gold in battle) and paying 20 V.I.P experience.
// A reward left more than a day past due ends the streak (the clocks put day 1 back).
#include <array>
#include <string>

#include "core/game.h"
#include "market/market_widgets.h"
#include "state/game_state.h"
#include "ui/side_screen.h"

namespace fv {

inline constexpr int kDays = 25;

enum class DailyKind { casino, fish, pet, chest, caps, scrap };
struct DailyReward {
  double base;
  DailyKind kind;
  double GameState::*stock;
  const char* word;
  const char* icon;
};
// Day 1 to 25 at index 0 to 24.
extern const std::array<DailyReward, kDays> kDailyRewards;

// The amount of a day's reward with the merchant's items and the tier's extras as they stand.
double daily_amount(const GameState& gs, const DailyReward& r);

class daily_controller : public SideScreenController {
  FV_KIND(daily_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  Reals<kDays> daily_amount_{};
  Texts<kDays> daily_reward_name_;
  double vip_bonus_cfp = 0, vip_bonus_chests = 0;
  double can_claim = 0;
  std::string daily_reward_name;
  double claiming_reward = 0, counter = 0;

 private:
  void claim(int day);
  void draw_banner(Draw& d);
};

class daily_back : public MarketArt {
  FV_KIND(daily_back)
 public:
  daily_back() : MarketArt("button_orange") {}
};

// The controller sizes the day buttons, gives the current one its green or gray and dresses
// each icon in its day's reward.
class DailyButton : public MarketArt {
 public:
  DailyButton() : MarketArt("button_gray") {}
};
class DailyIcon : public MarketArt {
 public:
  DailyIcon() : MarketArt("") {}
};
inline constexpr char kDailyButton[] = "daily_button_";
inline constexpr char kDailyIcon[] = "daily_icon_";
template <int N>
using daily_button = Numbered<kDailyButton, N, DailyButton>;
template <int N>
using daily_icon = Numbered<kDailyIcon, N, DailyIcon>;

ScreenDef dailyrewards_screen();

}  // namespace fv
