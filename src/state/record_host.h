#pragma once
// What start-up, the clocks, saving and the resets need of the running game that owns the
// runtime: the record, the runtime, the save folder and the developer switch. The game derives
// from it, so state/ reaches the game without standing on it.
#include <string>

#include "runtime/runtime.h"
#include "state/game_state.h"

namespace fv {

// Which of the save's two files failed at its last write, so that each file's fault is told once,
// and the line of each last failure, to be said again when the session ends with it.
struct SaveTrouble {
  bool temp = false, save = false;
  // The temporary file has failed and saves1.ini has not been written since that began: the
  // play since is in neither file.
  bool temp_unsaved = false;
  std::string temp_line, save_line;
  // Why saves1.ini's last failed write failed, as its line ends.
  std::string save_reason;
  // A failure that the files still show when the session ends.
  bool outstanding() const { return save || temp_unsaved; }
  const std::string& outstanding_line() const { return save ? save_line : temp_line; }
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
