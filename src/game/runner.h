#pragma once
// The headless runner: frames, scripted input, screenshots and JSON dumps.
#include <map>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game.h"

namespace fv {

struct ScriptEvent {
  int frame = 0;
  std::string verb;               // press release move tap key keyup clock screen shot dump quit
  std::vector<std::string> args;  // as written
  int line = 0;
};

// One event a line, `FRAME VERB ARGS`; `#` starts a comment. False with a message on error.
bool parse_script(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

// JSON of the last frame: screen, frame, entities and the texts drawn.
nlohmann::json dump_frame(const Game& game);

class Runner {
 public:
  // `canvas` renders screenshots; may be null (shots then fail).
  Runner(Game& game, Canvas* canvas) : game_(game), canvas_(canvas) {}
  // Runs up to `frames` frames (the script's quit or the game's end stop it earlier); writes
  // `shot` and `dump` after the last frame when they are not empty. False when a file could not
  // be written.
  bool run(int frames, const std::vector<ScriptEvent>& script, const std::string& shot = {},
           const std::string& dump = {});
  std::string error() const { return error_; }

 private:
  // `now`: the script's events of frame f, in file order.
  void before_frame(int f, std::span<const ScriptEvent* const> now);
  bool after_frame(std::span<const ScriptEvent* const> now, bool& quit);
  bool write_shot(const std::string& path);
  bool write_dump(const std::string& path);

  Game& game_;
  Canvas* canvas_;
  std::string error_;
  // Releases and key-ups that a tap or key scheduled for the next frame, by frame and then in
  // the order they were scheduled.
  std::multimap<int, InputEvent> later_;
};

}  // namespace fv
