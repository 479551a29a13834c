#pragma once
// The player closes the window (its close button, or the system ends the program): the game
// keeps what was played since the last autosave.
#include "core/game.h"

namespace fv {

// Whether the screen that is up runs the autosave cycle: the battle screen and the side screens,
// whose controllers hold one. The start-up, intro, title and party screens do not.
bool screen_autosaves(const Runtime& rt);

// What the save on close did.
enum class CloseSave { none, saved, failed };

// On a screen that autosaves, `save`: the whole record over "saves1.ini", as the battle's Back
// key saves it. Nothing while a prestige is under way (the last whole save stands) or on another
// screen. A failure is said even when saving was failing already (only the lines of the files
// a headless run could not write may follow it); the program then ends with status 1.
CloseSave save_on_close(Game& game);

// The session's end, after its close save (`none` where it made none): whether the play is kept.
// A session that ends with a save failure outstanding (saves1.ini's last write failed, or the
// temporary file failed and saves1.ini was not written since) says it once more, as its last line,
// for the play since the last good save is lost; the program then ends with status 1.
bool last_word(Game& game, CloseSave close);

}  // namespace fv
