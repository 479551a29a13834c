#pragma once
// The display texts of gold, the camp's prices, the shards and the offline earnings.
namespace fv {

struct GameState;

// Renews the nine money texts (`draw_money` .. `draw_offlineearnings`) from their amounts.
// A text whose amount has no big-number text (+inf, NaN) keeps what it held. Callers run it
// after changing any of the amounts; calling it with nothing changed changes nothing.
void money_screen(GameState& gs);

}  // namespace fv
