#pragma once
// The three resets of game_state: the skill tree, the run, and the whole game. None of them
// saves, refreshes a display text or recomputes a derived field; callers do what they need.
#include "state/record_host.h"

namespace fv {

// Node 0 of the skill tree at level 1, nodes 1..290 at 0. The caller moves `SP_spent` back
// into `SP` first.
void skillreset(GameState& gs);

// End of a run: the fishing super skill's bait bonus, then every run field back to its
// run-start value, the idle gold's rate among them. The caller has already taken the run's
// experience and shards.
void defeat(GameState& gs);

// The battle screen's one-time skill-point refund, run while `skillreseted090` is 0: refunds
// every spent point, resets the tree, sets the flag and adds the scraps of a deep save.
// Returns the number of `caps_100` coins the caller creates (0, 2 or 5; 0 once the flag is set).
int skill_point_refund(GameState& gs);

// Back to a new game without ending the program; keeps the wall-clock stamp, the music and
// sound settings and the selected artifact's three power lines. Draws the pet shop's three
// offers anew and closes an artifact reveal.
void reset(GameState& gs, Random& random);

// The developer's full reset (the R key on the battle screen, `reset_button`): `reset`, the
// money texts, the wave counters 1, 1, 0 and a switch to the title screen. Does nothing
// unless the game runs with --developer. Returns whether it ran.
bool developer_reset(RecordHost& game);

// The developer's full-reset button; absent (it removes itself) without --developer.
class reset_button : public RecordEntity {
  FV_KIND(reset_button)
 public:
  void create() override;
  void step() override;
  void draw() override;
};

}  // namespace fv
