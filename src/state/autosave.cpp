#include "state/autosave.h"

#include "game/game.h"
#include "state/save_file.h"

namespace fv {

void AutosaveCycle::arm(Entity& controller, bool battle_screen) {
  buffersave_.reset();
  controller.alarm[kTempTimer] = battle_screen ? kBattleFirstTemp : kSideFirstTemp;
  controller.alarm[kCopyTimer] = kCopyEvery;
}

bool AutosaveCycle::on_alarm(Game& game, Entity& controller, int timer) {
  // Under the run result a prestige is half done (counted, its experience pouring, the run not
  // yet reset): nothing is written until its last tap saves it whole.
  const bool prestige_under_way = game.gs.death == 1;
  if (timer == kTempTimer) {
    if (!prestige_under_way) save_and_load(game);
    controller.alarm[kTempTimer] = kTempEvery;
    return true;
  }
  if (timer == kCopyTimer) {
    if (!prestige_under_way) commit_temp_copy(game);
    controller.alarm[kCopyTimer] = kCopyEvery;
    return true;
  }
  return false;
}

void AutosaveCycle::save_and_load(Game& game) {
  // A temporary file that failed to write may still hold an older state: never take it.
  if (!savetemp(game)) {
    release();
    return;
  }
  load_temp_copy(game);
}

bool AutosaveCycle::load_temp_copy(Game& game) {
  buffersave_ = buffer_load(game.rt.files(), game.save_path(kTempSaveFile));
  if (buffersave_ && !is_complete_save(buffersave_->bytes)) buffersave_.reset();
  return holds_copy();
}

bool AutosaveCycle::commit_temp_copy(Game& game) {
  if (!buffersave_) return false;
  return buffer_save(game.rt.files(), *buffersave_, game.save_path(kSaveFile));
}

}  // namespace fv
