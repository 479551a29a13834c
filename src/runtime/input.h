#pragma once
// Pointer and keys. Raw events are queued between frames; at the start of each frame they are
// folded into one snapshot that updates and drawing steps share. Input is never consumed.
#include <set>
#include <vector>

namespace fv {

enum Key : int { key_back = 8, key_r = 82 };

struct InputEvent {
  enum class Type { move, press, release, key_down, key_up } type;
  double x = 0, y = 0;
  int key = 0;
};

class Input {
 public:
  // Queue side (platform, scripts, tests).
  void push(const InputEvent& e) { queue_.push_back(e); }
  void move(double x, double y) { push({InputEvent::Type::move, x, y, 0}); }
  void press(double x, double y) { push({InputEvent::Type::press, x, y, 0}); }
  void release(double x, double y) { push({InputEvent::Type::release, x, y, 0}); }
  void key_down(int k) { push({InputEvent::Type::key_down, 0, 0, k}); }
  void key_up(int k) { push({InputEvent::Type::key_up, 0, 0, k}); }

  // Called by the runtime at the start of a frame.
  void snapshot();

  // Snapshot side (the game).
  double x() const { return x_; }
  double y() const { return y_; }
  bool pressed() const { return pressed_; }
  bool held() const { return held_; }
  bool released() const { return released_; }
  bool key_pressed(int k) const { return keys_pressed_.count(k) > 0; }
  bool key_released(int k) const { return keys_released_.count(k) > 0; }
  bool key_held(int k) const { return keys_down_.count(k) > 0; }

 private:
  std::vector<InputEvent> queue_;
  double x_ = 0, y_ = 0;
  bool down_ = false;  // button state after the last event
  bool pressed_ = false, held_ = false, released_ = false;
  std::set<int> keys_down_, keys_pressed_, keys_released_;
};

}  // namespace fv
