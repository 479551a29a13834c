#pragma once
// The game window: a resizable window showing the logical 360x640 letterboxed, with mouse and
// touch as the pointer and Escape/Backspace as the Back key.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"
#include "runtime/sdl/display.h"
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
  // On the display `video` started; null where it shows no window, or, SDL's error saying why,
  // where none opens.
  static std::unique_ptr<Window> open(const VideoStart& video, const Runtime& rt);
  ~Window();

  // Feeds waiting events to the input; false when the window was closed.
  bool pump(Input& input);
  // Waits up to `ms` for an event, then feeds the waiting ones as pump does.
  bool wait(Input& input, int ms);
  // Hidden or minimised: nothing of it can be seen.
  bool hidden() const;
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

class AudioOut;

// The window's frames: 30 a second while the window can be seen, and none while it is hidden or
// minimised, as a phone suspends a game. The time away reaches the game through its wall clock
// at the first frame after it shows again; missed frames are not run.
class WindowLoop {
 public:
  // `audio` may be null; `on_close` runs once when the window is closed or a close signal comes.
  // `title`, when given, is asked after each frame and the window's title set when it differs.
  WindowLoop(Runtime& rt, Window& window, AudioOut* audio, std::function<void()> on_close,
             std::function<const std::string&()> title = {});
  // One turn: the waiting events, then the frame when its time has come. While hidden it waits
  // for the next event instead, a tenth of a second at most, so a signal is seen. False once the
  // game ended itself or was closed.
  bool turn();

  static constexpr int kHiddenWaitMs = 100;

 private:
  void set_away(bool away);
  Runtime& rt_;
  Window& window_;
  AudioOut* audio_;
  std::function<void()> on_close_;
  std::function<const std::string&()> title_;
  std::string shown_title_ = kWindowName;
  bool over_ = false, away_ = false;
  Uint64 freq_, period_, next_;
};

}  // namespace fv::sdl
