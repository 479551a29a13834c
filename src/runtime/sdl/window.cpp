#include "runtime/sdl/window.h"

#include <string>

#include "runtime/close_signals.h"
#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/sdl_app.h"

namespace fv::sdl {


int game_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return key_back;
    case SDLK_r: return key_r;
    default: return 0;
  }
}

bool EventTranslator::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      return e.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
      if (!e.key.repeat)
        if (int k = game_key(e.key.keysym.sym)) input.key_down(k);
      return true;
    case SDL_KEYUP:
      if (int k = game_key(e.key.keysym.sym)) input.key_up(k);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.move(e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (e.type == SDL_MOUSEBUTTONDOWN) input.press(e.button.x, e.button.y);
      else input.release(e.button.x, e.button.y);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      SDL_FPoint p{e.tfinger.x * kLogicalWidth, e.tfinger.y * kLogicalHeight};
      if (e.type == SDL_FINGERDOWN) {
        if (finger_down_) return true;  // a second finger is not a second pointer
        finger_down_ = true, finger_ = e.tfinger.fingerId;
        input.press(p.x, p.y);
      } else if (finger_down_ && e.tfinger.fingerId == finger_) {
        if (e.type == SDL_FINGERMOTION) {
          input.move(p.x, p.y);
        } else {
          finger_down_ = false;
          input.release(p.x, p.y);
        }
      }
      return true;
    }
    default: return true;
  }
}

std::unique_ptr<Window> Window::open(const VideoStart& video, const Runtime& rt) {
  if (!video.seen()) return nullptr;  // it would play unseen
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(kWindowName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kLogicalWidth, kLogicalHeight, SDL_WINDOW_RESIZABLE);
  if (!w->window_) return nullptr;
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return nullptr;
  SDL_SetWindowMinimumSize(w->window_, kLogicalWidth / 2, kLogicalHeight / 2);
  SDL_RenderSetLogicalSize(w->renderer_, kLogicalWidth, kLogicalHeight);
  if (SDL_RenderTargetSupported(w->renderer_)) {
    w->frame_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kLogicalWidth, kLogicalHeight);
    if (w->frame_) {
      SDL_SetTextureBlendMode(w->frame_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(w->frame_, SDL_ScaleModeNearest);
    }
  }
  w->canvas_ = std::make_unique<SdlCanvas>(w->renderer_, rt);
  // After the renderer, which may make SDL's window anew.
  name_window(w->window_, kWindowName);
  return w;
}

Window::~Window() {
  canvas_.reset();  // its textures belong to the renderer
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::pump(Input& input) {
  bool open = true;
  for (SDL_Event e; SDL_PollEvent(&e);) open = events_.handle(e, input) && open;
  return open;
}

bool Window::wait(Input& input, int ms) {
  SDL_Event e;
  bool open = true;
  if (SDL_WaitEventTimeout(&e, ms)) open = events_.handle(e, input);
  return pump(input) && open;
}

bool Window::hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// A window of another size than 360x640 scales the frame. Scaled call by call, each text's
// outline passes, one logical pixel apart, would land on different fractions of a window pixel
// and lose or double different columns; the finished frame scaled as one picture is the
// screenshot at that size.
void Window::draw(const FrameRecord& frame) {
  if (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0) {
    canvas_->render(frame);
    return;
  }
  canvas_->render(frame);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the letterbox bars
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

void Window::show(const FrameRecord& frame) {
  draw(frame);
  present();
}

void Window::present() { SDL_RenderPresent(renderer_); }

const char* Window::renderer_name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

SDL_Surface* Window::read_back() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // The whole output, letterbox included: drop the logical size while reading.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
  SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
  if (rc != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

WindowLoop::WindowLoop(Runtime& rt, Window& window, AudioOut* audio, std::function<void()> on_close,
                       std::function<const std::string&()> title)
    : rt_(rt), window_(window), audio_(audio), on_close_(std::move(on_close)), title_(std::move(title)) {
  freq_ = SDL_GetPerformanceFrequency();
  period_ = freq_ / 30;
  next_ = SDL_GetPerformanceCounter();
}

void WindowLoop::set_away(bool away) {
  if (away == away_) return;
  away_ = away;
  if (audio_) audio_->pause(away);
  // Back from away the frames go on from now; the wall clock brings in the time away.
  if (!away) next_ = SDL_GetPerformanceCounter();
}

bool WindowLoop::turn() {
  if (over_) return false;
  if (rt_.ended()) return over_ = true, false;
  const bool open = away_ ? window_.wait(rt_.input(), kHiddenWaitMs) : window_.pump(rt_.input());
  if (!open || close_signal_raised()) {
    over_ = true;
    if (on_close_) on_close_();
    return false;
  }
  set_away(window_.hidden());
  if (away_) return true;
  Uint64 now = SDL_GetPerformanceCounter();
  if (now < next_) {
    Uint32 ms = static_cast<Uint32>((next_ - now) * 1000 / freq_);
    SDL_Delay(ms > 0 ? ms : 1);
    return true;
  }
  // Fixed 30 frames a second; after a long stall (a dragged window) start afresh.
  next_ += period_;
  if (now > next_ + 5 * period_) next_ = now + period_;
  rt_.frame();
  window_.show(rt_.draw().record());
  if (audio_) audio_->frame(rt_.audio());
  // Compared each frame, set only on a change: the title is a round trip to the display.
  if (title_)
    if (const std::string& want = title_(); want != shown_title_) {
      shown_title_ = want;
      name_window(window_.sdl_window(), want.c_str());
    }
  return true;
}

}  // namespace fv::sdl
