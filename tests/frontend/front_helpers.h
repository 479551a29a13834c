#pragma once
// Shared steps of the front-end tests: reaching the title and party screens through start-up,
// and reading what the last frame drew.
#include <string>

#include "support/test_game.h"

namespace fv::testing {

// Runs start-up and taps through the opening story until the title screen has opened (its
// first frame not yet run). False when it never opens.
bool reach_title(TestGame& t);
// Runs start-up, then opens the party screen as the screens of the battle do: a plain switch.
bool reach_party(TestGame& t);

// The text in its own colour: the last call of that text (the outline copies come first).
const DrawCall* fill_of(const TestGame& t, const std::string& text);
// How often the click has been played since the call of count_clicks_from_now.
void count_clicks_from_now(TestGame& t);
int clicks(const TestGame& t);

}  // namespace fv::testing
