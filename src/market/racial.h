#pragma once
// The racial chests, screen `racialchests`: six chests that unlock races and pour racial
// experience into them, raising race levels; chests 2 to 6 each bring a free party respec,
// which FREE RESPEC spends on the party screen.
#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "market/market_widgets.h"
#include "ui/side_screen.h"

namespace fv {

struct ChestBand {
  int top_roll;  // rolls up to this, from the band before
  int first_race, last_race;
};
struct RacialChest {
  const char* name;
  double GameState::*stock;
  double price;  // caps; 0: never sold (the free chest)
  int slots;
  double xp;  // per race
  std::vector<ChestBand> bands;
  std::vector<const char*> lines;
};
// Chests 1 to 6 at index 0 to 5.
extern const std::array<RacialChest, 6> kRacialChests;

// The races a roll of 1 to 100 can give in chest 1 to 6, bounds included.
ChestBand chest_band(int chest, int roll);
// Rarity 1 to 6 of race 0 to 16 (race 0 counts as 1).
int race_rarity(double race);

class racial_controller : public SideScreenController {
  FV_KIND(racial_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  std::array<double, 7> opening_chest_{};  // 1 to 6
  std::array<double, 4> race_{}, noppa_{};  // slots 1 to 3
  std::array<double, 4> rarity_{1, 1, 1, 1};
  std::array<double, 7> chest_cost_{};
  double xp_pool = 0, xp_gotten = 0;
  double alpha = 0, bigartiangle = 0, bigartitaustascale = 4;

  // Draws taken in order in place of the generator's (tests script the rolls with it).
  std::vector<int> scripted_rolls;

  // The open chest, 0 for none.
  int open_chest() const;

 private:
  int draw_roll(int lo, int hi);
  void race_level_up();
  void chest_handler(int k, bool& release_spent);
  void open(int k);
  void reveal_lines(int k);
  void draw_chest_list(Draw& d);
  void draw_glows(Draw& d);
};

inline constexpr char kRacialButton[] = "racial_button_";
inline constexpr char kRacialIcon[] = "racial_icon_";
inline constexpr char kRaceReward[] = "race_reward_";
class RacialButton : public MarketArt {
 public:
  RacialButton() : MarketArt("button_green", 0, 0.62) {}
};
class RacialIcon : public MarketArt {
 public:
  RacialIcon() : MarketArt("", 0, 2) {}
  void create() override;
};
template <int N>
using racial_button = Numbered<kRacialButton, N, RacialButton>;
template <int N>
using racial_icon = Numbered<kRacialIcon, N, RacialIcon>;

class racial_caps_icon : public MarketArt {
  FV_KIND(racial_caps_icon)
 public:
  racial_caps_icon() : MarketArt("caps_icon") {}
  void create() override;
};

// "EXIT" over "VENDOR", always in front at depth -2.
class racial_back : public GameEntity {
  FV_KIND(racial_back)
 public:
  void create() override;
  void draw() override;
};

// "FREE" over "RESPEC", drawn only while free respecs are held.
class free_respec : public GameEntity {
  FV_KIND(free_respec)
 public:
  void create() override;
  void draw() override;
};

// The reward cards carry the rolled races' figures; the controller shows and dresses them.
class RewardCard : public MarketArt {
 public:
  RewardCard() : MarketArt("race_ukko_1", -2, 2) {}
  void create() override;
};
class race_reward_1 : public RewardCard {
  FV_KIND(race_reward_1)
 public:
  void create() override;
};
class race_reward_2 : public RewardCard {
  FV_KIND(race_reward_2)
};
class race_reward_3 : public RewardCard {
  FV_KIND(race_reward_3)
};

// "NEW" pulsing over the cards of unlocked races, and the level-up lines under their names.
class new_texts : public GameEntity {
  FV_KIND(new_texts)
 public:
  void step() override;
  void draw() override;
  double scale = 1, large = 1, small = 0;
};

ScreenDef racialchests_screen();

}  // namespace fv
