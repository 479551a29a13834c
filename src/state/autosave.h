#pragma once
// The autosave cycle that the battle screen and the side screens run on two of their
// controller's timers. Timer 0 writes the whole record to "saves1temp.ini" and loads that file
// into the controller's memory copy; timer 3 writes the copy over "saves1.ini". Leaving the
// screen ends the controller with its copy, and nothing is written.
//
// A copy is only ever taken from a temporary file that was written without error and that reads
// back as a complete save, so a failed or damaged write never replaces a good save. When the
// temporary file's last step failed, timer 3 saves the record over "saves1.ini" directly
// instead, so the save goes on whatever becomes of the temporary file.
// While `death` is 1 (the run result is up) the timers keep running but neither step writes.
// Each step's write reports to `note_save_write`, so a save that cannot be written is told.
#include <string>

#include "runtime/files.h"

namespace fv {

class RecordHost;
class Entity;

class AutosaveCycle {
 public:
  // Timers of the cycle on the controller.
  static constexpr int kTempTimer = 0, kCopyTimer = 3;
  static constexpr int kBattleFirstTemp = 30, kSideFirstTemp = 60, kTempEvery = 60;
  static constexpr int kCopyEvery = 150;

  // The controller's creation: no copy held; timer 0 at 30 frames on the battle screen and 60
  // on a side screen, timer 3 at 150.
  void arm(Entity& controller, bool battle_screen);
  // Call from the controller's on_alarm. Runs the step of timer 0 or 3 and re-arms that timer;
  // false (and nothing done) for the controller's other timers. Timer 0 comes before timer 3
  // when both fall due, as the runtime fires a controller's timers lowest first.
  bool on_alarm(RecordHost& game, Entity& controller, int timer);

  // Timer 0's step: `savetemp`, then `load_temp_copy`, which releases the copy held before.
  void save_and_load(RecordHost& game);
  // Timer 3's step: `commit_temp_copy`, or `save` when the temporary file's last step failed.
  // False when nothing was written.
  bool copy_or_save(RecordHost& game);
  // The copy's bytes over "saves1.ini", replaced whole. False when no copy is held or the write
  // failed (the save then stays as it was).
  bool commit_temp_copy(RecordHost& game);
  // Drops the copy (the controller's end does this too).
  void release() { buffersave_.loaded = false; }

  bool holds_copy() const { return buffersave_.loaded; }
  const ByteBuffer* copy() const { return holds_copy() ? &buffersave_ : nullptr; }

 private:
  bool load_temp_copy(RecordHost& game);
  // The paths, the text and the copy keep their room from one step to the next.
  void find_paths(RecordHost& game);
  ByteBuffer buffersave_;
  std::string text_, temp_path_, save_path_;
};

}  // namespace fv
