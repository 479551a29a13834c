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
  return save_and_say_any_failure(game) ? CloseSave::saved : CloseSave::failed;
}

bool last_word(Game& game, CloseSave close) {
  // A failed close save has said so already.
  if (close != CloseSave::none) return close == CloseSave::saved;
  const SaveTrouble& trouble = game.save_trouble();
  if (!trouble.outstanding()) return true;
  game.rt.notices().say(trouble.outstanding_line());
  return false;
}

}  // namespace fv
