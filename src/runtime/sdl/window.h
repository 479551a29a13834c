#pragma once
// The game window: a resizable window showing the logical 360x640 letterboxed, with mouse and
// touch as the pointer and Escape/Backspace as the Back key.
#include <SDL.h>

#include <memory>

#include "runtime/runtime.h"
#include "runtime/sdl/sdl_canvas.h"

namespace fv::sdl {

// The game's key code for an SDL key (Back 8, R 82), 0 for keys the game does not use.
int game_key(SDL_Keycode key);

// Turns SDL events into the runtime's input. With the renderer's logical size set, SDL itself
// maps mouse coordinates into the logical 360x640 and touches to 0..1 across the letterboxed
// game area, so touches only scale here. One finger is the pointer.
class EventTranslator {
 public:
  // False when the event asks to close the game.
  bool handle(const SDL_Event& e, Input& input);

 private:
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
};

class Window {
 public:
  // Null when no display can be opened.
  static std::unique_ptr<Window> open(const Runtime& rt);
  ~Window();

  // Feeds waiting events to the input; false when the window was closed.
  bool pump(Input& input);
  void show(const FrameRecord& frame);
  SdlCanvas& canvas() { return *canvas_; }
  SDL_Window* sdl_window() const { return window_; }
  // What the window shows now, read back at its output size (RGBA); null on failure.
  SDL_Surface* read_back() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  EventTranslator events_;
};

}  // namespace fv::sdl
