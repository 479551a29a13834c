#pragma once
// What start-up, the clocks, saving and the resets need of the running game that owns the
// runtime: the record, the runtime, the save folder and the developer switch. The game derives
// from it, so state/ reaches the game without standing on it.
#include <string>

#include "runtime/runtime.h"
#include "state/game_state.h"

namespace fv {

class RecordHost : public RuntimeHost {
 public:
  virtual GameState& record() = 0;
  virtual Runtime& runtime() = 0;
  // A file in the save folder.
  virtual std::string save_path(const std::string& name) const = 0;
  // The developer's tools (the full reset) are on.
  virtual bool developer() const = 0;
};

// Base of state/'s own entities: reaches the record through the runtime's host.
class RecordEntity : public Entity {
 public:
  RecordHost& host() const { return *static_cast<RecordHost*>(rt().host()); }
  GameState& gs() const { return host().record(); }
};

}  // namespace fv
