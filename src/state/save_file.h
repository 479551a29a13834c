#pragma once
// The save file "saves1.ini" and its temporary twin "saves1temp.ini": writing the record whole,
// reading it back at start-up, and telling a complete save from a damaged one.
#include <string>

#include "runtime/ini.h"
#include "state/save_keys.h"

namespace fv {

class RecordHost;

inline constexpr const char* kSaveFile = "saves1.ini";
inline constexpr const char* kTempSaveFile = "saves1temp.ini";

// Every key of the table, in table order, with its field's value. Reads the record only.
void write_save(const GameState& g, IniFile& ini);
// The ini text of a whole save.
std::string save_text(const GameState& g);
// The same text into `out`, whose room is reused.
void append_save_text(const GameState& g, std::string& out);

// Sets every read key's field from the file, or from its default where the key is missing or its
// value is unusable, in table order (a default that names a field sees the rows above it). Then
// puts a committed party that is not three distinct unlocked pairs back to the new-game party
// and mends the artifact slots.
void read_save(GameState& g, const IniFile& ini, LoadEnv& env);
// The committed party check of the load; true when the party was kept.
bool check_party(GameState& g);
// The artifact slots' check of the load: the open count is raised to the highest filled slot, so
// a damaged count empties no slot; an empty slot (id -1, the value every id that is not an item
// loads as) holds the empty values; a filled one a rarity 1..6, a prefix 1..10 and a suffix
// 1..11; `arti_owned` is the number of filled slots.
void check_artifact_slots(GameState& g);

// True when the text holds every key of the table, each with a number.
bool is_complete_save(const std::string& text);

// `save`: the whole record over "saves1.ini", replaced whole or not at all. False when the file
// could not be written (the old save then stays).
bool save(RecordHost& game);
// `save` as the last word of a session: a failure is said even when one was said before, since
// nothing after it will tell the player the play since the last good save is lost.
bool save_and_say_any_failure(RecordHost& game);
// `savetemp`: the same keys and values to "saves1temp.ini".
bool savetemp(RecordHost& game);

// Every write of either file reports here, and each file's fault is told once: "cannot save to
// PATH: REASON" when its write fails while it was not failing, nothing while it keeps failing.
// saves1.ini written after it failed says "saving works again"; the temporary file working again
// says nothing, as it is not the save. `why` stands in for the file system's reason. Returns `ok`.
enum class SaveStep { temp, save };
bool note_save_write(RecordHost& game, SaveStep step, const std::string& path, bool ok,
                     const char* why = nullptr);

}  // namespace fv
