#include "game/closing.h"

#include "battle/rm_main.h"
#include "state/run_end.h"
#include "state/save_file.h"
#include "ui/side_screen.h"

namespace fv {

bool screen_autosaves(const Runtime& rt) {
  // The two controllers that own an autosave cycle; every side screen's derives from the second.
  return rt.exists<rm_main>() || rt.exists<SideScreenController>();
}

CloseSave save_on_close(Game& game) {
  if (!screen_autosaves(game.rt) || prestige_under_way(game.gs)) return CloseSave::none;
  return save_last(game) ? CloseSave::saved : CloseSave::failed;
}

}  // namespace fv
