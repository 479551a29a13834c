#pragma once
// What start-up, the clocks, saving and the resets need of the running game that owns the
// runtime: the record, the runtime, the save folder and the developer switch. The game derives
// from it, so state/ reaches the game without standing on it.
#include <string>

#include "runtime/runtime.h"
#include "state/game_state.h"

namespace fv {

// Which of the save's two files failed at its last write, so that a failing disk is told once.
struct SaveTrouble {
  bool temp = false, save = false;
};

class RecordHost : public RuntimeHost {
 public:
  virtual GameState& record() = 0;
  virtual Runtime& runtime() = 0;
  // A file in the save folder.
  virtual std::string save_path(const std::string& name) const = 0;
  // The developer's tools (the full reset) are on.
  virtual bool developer() const = 0;
  // Kept by the running game, as each game saves into its own folder.
  SaveTrouble& save_trouble() { return save_trouble_; }

 private:
  SaveTrouble save_trouble_;
};

// Base of state/'s own entities: reaches the record through the runtime's host.
class RecordEntity : public Entity {
 public:
  RecordHost& host() const { return *static_cast<RecordHost*>(rt().host()); }
  GameState& gs() const { return host().record(); }
};

}  // namespace fv
