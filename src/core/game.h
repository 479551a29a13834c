#pragma once
// One running game: the state record and the runtime. Passed by reference to every entity.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "state/game_state.h"
#include "state/record_host.h"

namespace fv {

struct GameOptions {
  std::string save_dir = ".";
  std::optional<std::uint64_t> seed;  // the master seed; none: a random one
  std::optional<double> clock_days;  // fake clock start (headless); none: the wall clock
  double clock_zone_seconds = 0;     // the fake clock's local lead on UTC; its stamp is the rest
  bool headless = true;
  bool developer = false;
  std::string first_screen;  // empty: the game's own first screen
  // Makes the file system the game saves through; none: the real one. Tests play failing disks.
  std::function<std::unique_ptr<FileSystem>()> make_files;
  // Where the save folder's files were found at start-up (SaveFolderLock::places); none: by path.
  std::vector<FilePlace> places;
};

struct Game : RecordHost {
  explicit Game(GameOptions options);
  ~Game() override;

  GameOptions opts;
  GameState gs;
  Runtime rt;

  // A file in the save folder.
  std::string save_path(const std::string& name) const override;
  // What state/ reaches of the game.
  GameState& record() override { return gs; }
  Runtime& runtime() override { return rt; }
  bool developer() const override { return opts.developer; }
};

// Base of the game's entities: reaches the game that owns the runtime.
class GameEntity : public Entity {
 public:
  Game& game() const { return *static_cast<Game*>(rt().host()); }
  GameState& gs() const { return game().gs; }
};

}  // namespace fv
