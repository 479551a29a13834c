#pragma once
// The PRESTIGE tab and the run result overlay of the battle screen, in one entity. Its update
// only places and shows the widgets; its drawing step does the rest, in this order: the reward
// factors and class needs, the overlay (claim, pour, level-ups, the final tap), then, while the
// tab is open, the tab page and its two buttons, and last the disarming taps.
#include <array>
#include <optional>
#include <string>

#include "core/game.h"
#include "prestige/rewards.h"

namespace fv {

// Every claimed amount goes into its class in this many equal portions.
inline constexpr int kPourPortions = 40;

class prestige_controller : public GameEntity {
  FV_KIND(prestige_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double can_prestige = 0, can_modify_party = 0;
  // The overlay's pop-in: frames while `death` is 1, its phase and the texts' scale.
  double counter = 0, counter2 = 0, size = 0;
  double counter5 = 0;  // overlay frames, for `ready`
  double xp_claimed = 0;
  Reals<12> xp_tocome_{}, xp_total_{};  // by class: left to pour, and the claimed amount
  // By class: portions still to pour. Counting them, rather than pouring while something is
  // left, keeps the residue of repeated subtraction from starting a 41st portion.
  std::array<int, 13> xp_portions_{};
  double ready = 0;
  double numbersize = 1;  // scale of the tab's previews; each kill adds 0.1
  double xptocome = 0;
  std::string draw_xptocome, draw_fogrimshardstocome, draw_fogrimshardstocomenext;

 private:
  void pop_counters(bool dead);
  void draw_overlay_titles(const prestige::RewardFactors& f);
  void claim(double share);
  void draw_overlay_rows(const prestige::ShardValues& sv);
  void pour();
  void level_ups();
  void ready_and_tap(bool dead, const prestige::ShardValues& sv);
  void draw_tab_page(const prestige::RewardFactors& f);
  void draw_tab_buttons();
  void prestige_tap();
  void modify_party_tap();
  void disarms();
};

// The class of party slot k (1..3), or none when the slot holds no class 1..12.
std::optional<int> party_class(const GameState& gs, int slot);

// True when a hero of the race stands in a slot the party size counts.
bool race_in_party(const Runtime& rt, double cows, int race);

// The preview's race 15 factor beside a number: " X 1.33", or nothing without the perk.
std::string perk_suffix(const prestige::RewardFactors& f);

}  // namespace fv
