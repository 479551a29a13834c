#pragma once
// The window game played as a player reaches the battle: a save made headless first, then the
// taps through the intro and the title, and the battle's autosave, which shows it is under way.
#include <optional>
#include <string>
#include <vector>

#include "support/background_game.h"
#include "support/virtual_display.h"

namespace fv::testing {

// The id of the window named as the game, once `game` shows it on `display`; empty when it
// shows none within 30 seconds or ends first.
std::string game_window(const VirtualDisplay& display, Background& game);

// The window game started in `dir` with `args` on `display` (its output in out.txt there, `env`
// as PlayOn takes it), where it refuses to start: Return on its box, as a player closes it, until
// it ends. Whether a box waited for the player while the game ran, and how the game ended
// (waitpid's status).
struct Refusal {
  bool boxed = false;
  int status = -1;
};
Refusal refused_in_window(const VirtualDisplay& display, const std::string& dir, const std::vector<std::string>& args,
                          const std::vector<std::string>& env = {});

// A complete saves1.ini in `dir`, of a game closed by SIGTERM in the battle; false when none came.
bool battle_save_in(const std::string& dir);

// The save's play time in seconds ([play] time); NaN when the text holds none.
double play_time(const std::string& save_text);

// Taps the game's `window` on `display` past the intro once it shows it, then waits until the
// title's play button is drawn where a headless game on the save at `save` draws it (each within
// 30 seconds). Where that button takes a tap; none when the window never got there.
struct Point {
  int x = 0, y = 0;
};
std::optional<Point> onto_title(const VirtualDisplay& display, const std::string& window, const std::string& save);

// onto_title, then a tap on the play button; waits, within a minute, for the battle's autosave to
// replace the save at `save`. That autosave's text; empty when it never came.
std::string into_battle(const VirtualDisplay& display, const std::string& window, const std::string& save);

}  // namespace fv::testing
