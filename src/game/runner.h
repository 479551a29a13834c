#pragma once
// The headless runner: frames, scripted input, screenshots and JSON dumps.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "runtime/out_file.h"

namespace fv {

struct ScriptEvent {
  int frame = 0;
  std::string verb;               // press release move tap key keyup clock screen shot dump quit
  std::vector<std::string> args;  // as written
  int line = 0;
  // The numbers of the arguments, read once by the parser and always finite.
  double x = 0, y = 0;  // press release move, tap X Y
  int key = 0;          // key keyup
  double seconds = 0;   // clock: 0 up to what the clock holds
};

// One event a line, `FRAME VERB ARGS`; `#` starts a comment. False with a message on error.
bool parse_script(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

// JSON of the last frame: screen, frame, entities and the texts drawn.
nlohmann::json dump_frame(const Game& game);

// After a stop, how long the last screenshot and dump may wait for their readers.
inline constexpr std::chrono::milliseconds kLastOutputsWait{2000};

class Runner {
 public:
  // `canvas` renders screenshots; may be null (shots then fail).
  Runner(Game& game, Canvas* canvas) : game_(game), canvas_(canvas) {}
  // Plays up to `frames` frames (the script's quit, the game's end or `stop_when` stop it
  // earlier). False when a file the script writes could not be written. A file's wait for its
  // reader ends on any close signal since the program started.
  bool play(int frames, const std::vector<ScriptEvent>& script);
  // Writes `shot` and `dump` of the last frame played, those not empty. After a stop they have
  // kLastOutputsWait from it to reach their readers, and a close signal after the stop ends
  // that at once; otherwise they wait as long as their readers take, unless a close signal has
  // come since the program started. False when one could not be written.
  bool write_last(const std::string& shot, const std::string& dump);
  // Both, one after the other.
  bool run(int frames, const std::vector<ScriptEvent>& script, const std::string& shot = {},
           const std::string& dump = {});
  // Why each file that failed since the last play began failed, in order ("could not write X").
  const std::vector<std::string>& errors() const { return errors_; }
  // Asked between frames; true ends the run there (a close signal came). Asked once more after
  // the last frame and after the last files, so what comes in the last frame or while the files
  // are written is not missed.
  void stop_when(std::function<bool()> asked) { stop_ = std::move(asked); }
  // Whether `stop_when` has said yes since the last play began.
  bool stopped() const { return stopped_; }

 private:
  // `now`: the script's events of frame f, in file order.
  void before_frame(std::int64_t f, std::span<const ScriptEvent* const> now);
  bool after_frame(std::span<const ScriptEvent* const> now, bool& quit);
  bool write_shot(const std::string& path, const OutWait& wait);
  bool write_dump(const std::string& path, const OutWait& wait);
  // Asks `stop_when`, and keeps when it first said yes.
  bool stop_asked();

  Game& game_;
  Canvas* canvas_;
  std::vector<std::string> errors_;
  std::function<bool()> stop_;
  bool stopped_ = false;
  // At that yes: the close signals seen, and the time.
  unsigned stop_signals_ = 0;
  Deadline stop_time_{};
  // Releases and key-ups that a tap or key scheduled for the next frame, by frame and then in
  // the order they were scheduled.
  std::multimap<std::int64_t, InputEvent> later_;
};

}  // namespace fv
