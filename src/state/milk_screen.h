#pragma once
// The factory's display texts: vapor, vapor per tap, the vapor rates and every worker and pump
// price, each as `format_big_number` writes it.
#include "state/game_state.h"

namespace fv {

// Every factory text to "0" first, then each formatted from its amount; an amount with no
// text (+infinity, NaN) reads "0".
void milk_screen(GameState& g);

// The factory's texts, the spare saved ones included, set to "0" (the factory's opening and
// its prestige).
void clear_milk_texts(GameState& g);

}  // namespace fv
