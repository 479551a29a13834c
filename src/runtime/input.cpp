#include "runtime/input.h"

namespace fv {

void Input::snapshot() {
  pressed_ = released_ = false;
  keys_pressed_.clear();
  keys_released_.clear();
  for (const InputEvent& e : queue_) {
    switch (e.type) {
      case InputEvent::Type::move:
        x_ = e.x, y_ = e.y;
        break;
      case InputEvent::Type::press:
        x_ = e.x, y_ = e.y;
        pressed_ = true;
        down_ = true;
        break;
      case InputEvent::Type::release:
        x_ = e.x, y_ = e.y;
        if (down_ || pressed_) released_ = true;
        down_ = false;
        break;
      case InputEvent::Type::key_down:
        if (!keys_down_.count(e.key)) keys_pressed_.insert(e.key);
        keys_down_.insert(e.key);
        break;
      case InputEvent::Type::key_up:
        if (keys_down_.erase(e.key) || keys_pressed_.count(e.key)) keys_released_.insert(e.key);
        break;
    }
  }
  queue_.clear();
  // A release in this frame means the button is not held, even if it was pressed in it too.
  held_ = down_ && !released_;
}

}  // namespace fv
