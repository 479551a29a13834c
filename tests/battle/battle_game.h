#pragma once
// A test game standing on the battle screen: start-up has filled the record, the test may
// change it, then `enter` opens `main` (its first frame is the next one).
#include <functional>
#include <string>
#include <vector>

#include "battle/boss_banners.h"
#include "battle/enemy.h"
#include "battle/heroes.h"
#include "battle/rm_main.h"
#include "support/test_game.h"

namespace fv::testing {

class BattleGame {
 public:
  explicit BattleGame(TestGameOptions options = {}) : t(std::move(options)) {}

  GameState& gs() { return t.gs(); }
  Runtime& rt() { return t.rt(); }

  // Opens the battle screen; after this the battle's first frame is the next one run.
  void enter() {
    rt().goto_screen("main");
    t.run(1);
  }
  void run(int frames = 1) { t.run(frames); }

  std::vector<enemy*> enemies() { return rt().all<enemy>(); }
  // Every standing enemy at 0 hit points: its next drawing step settles the kill.
  void kill_enemies() {
    for (enemy* e : enemies()) e->hp_cur = 0;
  }
  Hero* hero(int slot) { return hero_in_slot(rt(), slot); }

  // The last text drawn with these letters (the outline copies come before it).
  const DrawCall* text(const std::string& letters) const {
    const DrawCall* found = nullptr;
    for (const DrawCall* c : t.texts())
      if (c->name == letters) found = c;
    return found;
  }

  TestGame t;
};

}  // namespace fv::testing
