#pragma once
// The battle screen's controller: walks the party through waves, stages and areas, spawns each
// wave, heals after the boss waves, raises the boss flags and runs the boss timer, scrolls the
// five background layers, draws the top bar, autosaves, posts the leaderboard scores, and last
// in every update recomputes the bonus fields.
#include "core/game.h"
#include "state/autosave.h"
#include "state/clocks.h"

namespace fv {

// The last stage; after its wave 10 its waves repeat.
inline constexpr double kLastStage = 1500;

// The figures the offline gold estimate reads, when an enemy stands on the battle screen.
std::optional<BattleFigures> battle_figures(const Runtime& rt);

class rm_main : public GameEntity {
  FV_KIND(rm_main)
 public:
  void create() override;
  void step() override;
  void draw() override;
  void on_alarm(int i) override;
  void destroyed() override;

  // Offsets of the five background layers; they only decrease and are never wrapped.
  double xx1 = 0, xx2 = 0, xx3 = 0, xx4 = 0, xx5 = 0;
  AutosaveCycle autosave;  // holds the save buffer

 private:
  void keys();
  void one_time_refund();
  void scroll_layers();
  void spawn_wave();
  void end_wave();
  void advance_stage();
  void boss_flags();
  void show_party();
  void draw_top_bar();
  void post_scores();
};

}  // namespace fv
