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
  // Draws the frame and puts it on screen.
  void show(const FrameRecord& frame);
  // The two halves of show: between them read_back sees the frame just drawn.
  void draw(const FrameRecord& frame);
  void present();
  SdlCanvas& canvas() { return *canvas_; }
  SDL_Window* sdl_window() const { return window_; }
  // The renderer SDL chose ("opengl", "software", ...).
  const char* renderer_name() const;
  // The drawn frame at the window's output size, letterbox included (RGBA); null on failure.
  // After present the back buffer's content is undefined, so read between draw and present.
  SDL_Surface* read_back() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // The frame at 360x640, drawn whole and then scaled to the window as one picture; null where
  // the renderer has no render targets (then the frame is drawn scaled, call by call).
  SDL_Texture* frame_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  EventTranslator events_;
};

}  // namespace fv::sdl
