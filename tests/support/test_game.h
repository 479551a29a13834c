#pragma once
// The headless test game: a temporary save folder, a fake clock and a fixed seed; frames are
// run one by one and input is queued for the next frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"

namespace fv::testing {

// A fresh folder under /tmp, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// 2026-12-22T10:00:00, a Tuesday.
double default_test_clock();

// Marks every tier of every trophy and medal claimed, so the awarding pass that stands on the
// battle and side screens pays nothing into a test that counts caps, vouchers or counters.
void claim_every_trophy(GameState& g);
// The same as lines of a save file, to append to a prepared saves1.ini.
std::string every_trophy_claimed_ini();

struct TestGameOptions {
  std::uint64_t seed = 1234;
  double clock_days = default_test_clock();
  bool developer = false;
  std::string first_screen;  // empty: the game's own first screen
  std::string save_dir;      // empty: a fresh temporary folder
  // The file system the game saves through; none: the real one.
  std::function<std::unique_ptr<FileSystem>()> make_files;
};

class TestGame {
 public:
  explicit TestGame(TestGameOptions options = {});
  ~TestGame();

  Game& game() { return *game_; }
  Runtime& rt() { return game_->rt; }
  GameState& gs() { return game_->gs; }
  const std::string& save_dir() const { return save_dir_; }
  std::string save_file(const std::string& name) const { return save_dir_ + "/" + name; }
  FakeClock& clock() { return static_cast<FakeClock&>(game_->rt.clock()); }

  // Registers the screens and opens the first one (done by the constructor unless told not to).
  void boot();
  void run(int frames = 1);
  // Runs frames until the screen is `name` or `limit` frames passed; true when it got there.
  bool run_until_screen(const std::string& name, int limit = 600);

  // Input for the next frame.
  void press(double x, double y) { rt().input().press(x, y); }
  void release(double x, double y) { rt().input().release(x, y); }
  void move(double x, double y) { rt().input().move(x, y); }
  // Press in the next frame, release in the one after; runs both frames.
  void tap(double x, double y);
  // Taps the centre of an entity's box; false when it has none.
  bool tap(const Entity& e);
  // The Back key down in the next frame and up in the one after; runs the first frame only.
  void key_back();

  // What the last frame drew.
  const FrameRecord& frame_record() const { return game_->rt.draw().record(); }
  std::vector<const DrawCall*> texts() const;
  std::vector<std::string> text_strings() const;
  bool drew_text(const std::string& text) const;
  const DrawCall* find_text(const std::string& text) const;
  // The last copy of a text drawn (the coloured one over its outline), or null.
  const DrawCall* last_text(const std::string& text) const;
  // The last text drawn at a point, or null.
  const DrawCall* last_text_at(double x, double y) const;
  bool drew_sprite(const std::string& sprite) const;

 private:
  std::unique_ptr<TempDir> temp_;
  std::string save_dir_;
  std::unique_ptr<Game> game_;
};

}  // namespace fv::testing
