#include "state/autosave.h"

#include "state/record_host.h"
#include "state/run_end.h"
#include "state/save_file.h"

namespace fv {

void AutosaveCycle::arm(Entity& controller, bool battle_screen) {
  release();
  controller.alarm[kTempTimer] = battle_screen ? kBattleFirstTemp : kSideFirstTemp;
  controller.alarm[kCopyTimer] = kCopyEvery;
}

bool AutosaveCycle::on_alarm(RecordHost& game, Entity& controller, int timer) {
  // Nothing is written until the prestige's last tap saves it whole.
  const bool under_way = prestige_under_way(game.record());
  if (timer == kTempTimer) {
    if (!under_way) save_and_load(game);
    controller.alarm[kTempTimer] = kTempEvery;
    return true;
  }
  if (timer == kCopyTimer) {
    if (!under_way) copy_or_save(game);
    controller.alarm[kCopyTimer] = kCopyEvery;
    return true;
  }
  return false;
}

void AutosaveCycle::find_paths(RecordHost& game) {
  if (temp_path_.empty()) temp_path_ = game.save_path(kTempSaveFile);
  if (save_path_.empty()) save_path_ = game.save_path(kSaveFile);
}

void AutosaveCycle::save_and_load(RecordHost& game) {
  find_paths(game);
  append_save_text(game.record(), text_);
  // A temporary file that failed to write may hold an older or a torn state: never take it. It
  // is read back and checked whole before the copy, which is flushed and renamed, and nothing
  // else reads it, so it is simply overwritten where it stands.
  if (!game.runtime().files().write_in_place(temp_path_, text_)) {
    release();
    note_save_write(game, SaveStep::temp, temp_path_, false);
    return;
  }
  // A file the disk does not give back as written fails the step too: no copy comes of it.
  note_save_write(game, SaveStep::temp, temp_path_, load_temp_copy(game),
                  "it does not read back as written");
}

bool AutosaveCycle::load_temp_copy(RecordHost& game) {
  find_paths(game);
  // The file is rewritten in place, so only bytes that are exactly the text just written count:
  // a complete save with a stale tail behind it would parse as complete too.
  buffersave_.loaded = game.runtime().files().read_into(temp_path_, buffersave_.bytes) &&
                       buffersave_.bytes == text_ && is_complete_save(buffersave_.bytes);
  return holds_copy();
}

bool AutosaveCycle::copy_or_save(RecordHost& game) {
  // A temporary file that cannot be written or read back holds no copy: the save is written
  // from the record, the same bytes the Back key writes.
  if (!holds_copy() && game.save_trouble().temp) return save(game);
  return commit_temp_copy(game);
}

bool AutosaveCycle::commit_temp_copy(RecordHost& game) {
  if (!holds_copy()) return false;
  find_paths(game);
  const bool ok = buffer_save(game.runtime().files(), buffersave_, save_path_);
  return note_save_write(game, SaveStep::save, save_path_, ok);
}

}  // namespace fv
