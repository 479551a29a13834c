#pragma once
// A bare screen of its own for the battle's small show entities (coins, floating texts),
// entered from a launched game with the record cleared, so a test sets only what it reads.
#include <functional>
#include <string>

#include "support/test_game.h"

namespace fv::testing {

// Entities of the screen, leaving out the clocks that persist across screens.
inline size_t screen_entities(const Runtime& rt) {
  size_t n = 0;
  for (const Entity* e : rt.entities()) n += !e->persistent;
  return n;
}

struct Arena {
  TestGame tg;
  explicit Arena(const std::function<void(ScreenDef&)>& place = {}) {
    ScreenDef s;
    s.name = "arena";
    if (place) place(s);
    tg.rt().add_screen(std::move(s));
    tg.rt().goto_screen("arena");
    tg.run(1);
    tg.gs() = GameState{};
  }
  // Runs until no entity of the kind is left; the frames that took, or -1.
  template <class T>
  int frames_until_gone(int limit = 200) {
    for (int f = 1; f <= limit; ++f) {
      tg.run(1);
      if (!tg.rt().exists<T>()) return f;
    }
    return -1;
  }
};

}  // namespace fv::testing
