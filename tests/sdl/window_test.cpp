// The game in a real window on the renderer SDL picks by default (under the virtual X server of
// `make test`, the OpenGL one): its pixels against the off-screen screenshot of the same frames,
// and its letterboxing and pointer at two window sizes. Each check runs in a child process
// that ends with _exit: the display libraries keep allocations to the end, which are theirs,
// not ours.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "art/art.h"
#include "runtime/out_file.h"
#include "runtime/sdl/sdl_app.h"
#include "runtime/sdl/window.h"
#include "support/headless_run.h"
#include "support/test_game.h"

// libdbus, which SDL opens with its subsystems, keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace fv {
namespace {

constexpr int kW = sdl::kLogicalWidth, kH = sdl::kLogicalHeight;
constexpr int kNoWindow = 2;

// Runs `check` in a child process: 0 passes, kNoWindow skips, anything else fails.
void in_child(const std::function<int()>& check) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  std::fflush(nullptr);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::unsetenv("SDL_RENDER_DRIVER");  // the renderer a player gets
    ::_exit(check());
  }
  int status = 0;
  ASSERT_TRUE(testing::reaped_within(child, std::chrono::minutes(2), status)) << "the check ran on; it was killed";
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoWindow) GTEST_SKIP() << "no window";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's lines above";
}

Colour px(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// Within a rounding step of the blend on each channel.
bool alike(Colour a, Colour b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 8;
}

struct Region {
  const char* name;
  int x1, y1, x2, y2;
};
constexpr Region kWhole{"whole screen", 0, 0, kW, kH};

// The game headless, each frame also shown in the window as the windowed game shows it, so
// the window's text and sprite textures live across frames as they do for a player.
class Played {
 public:
  bool open() {
    window_ = sdl::Window::open(video_, game_.rt());
    shot_ = sdl::OffscreenCanvas::create(game_.rt());
    if (window_) std::fprintf(stderr, "renderer: %s\n", window_->renderer_name());
    return window_ && shot_;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      game_.run(1);
      window_->pump(ignored_);
      window_->show(game_.frame_record());
    }
  }
  void tap(double x, double y) {
    game_.press(x, y);
    run(1);
    game_.release(x, y);
    run(1);
  }
  bool tap(std::string_view kind) {
    const Entity* e = game_.rt().named(kind);
    if (!e || !e->box()) return false;
    const auto b = e->box();
    tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    return true;
  }
  const std::string& screen() { return game_.rt().screen(); }
  bool reach_title() {
    for (int i = 0; i < 600 && screen() != "main_menu"; ++i) {
      if (screen() == "intro") tap(180, 320);
      else run(1);
    }
    return screen() == "main_menu";
  }
  sdl::Window& window() { return *window_; }
  testing::TestGame& game() { return game_; }

  // The last frame as the window draws it (before it is presented) and as the screenshot.
  SDL_Surface* read_last_frame() {
    window_->pump(ignored_);
    window_->draw(game_.frame_record());
    SDL_Surface* got = window_->read_back();
    window_->present();
    shot_->render(game_.frame_record());
    return got;
  }
  // Leaves turned art out of the last frame: a GPU turns the quad, the software renderer the
  // picture, and the two resample a turned edge differently (the title's tilted subtitle, the
  // battle's spinning particles).
  void drop_turned() {
    std::erase_if(game_.rt().draw().record().calls,
                  [](const DrawCall& c) { return std::fmod(c.angle, 360) != 0; });
  }
  const SDL_Surface* shot() const { return shot_->surface(); }
  void keep(const std::string& label, SDL_Surface* got) {
    if (const char* dir = std::getenv("FOGRIM_WINDOW_SHOTS")) {  // for a look by hand
      IMG_SavePNG(got, (std::string(dir) + "/" + label + ".window.png").c_str());
      shot_->save_png(std::string(dir) + "/" + label + ".shot.png", OutWait::before_the_close());
    }
  }

  // The last frame without its turned art in the window and as the screenshot: 0 when every
  // pixel of every region is alike.
  int compare(const std::string& label, const std::vector<Region>& regions) {
    drop_turned();
    SDL_Surface* got = read_last_frame();
    if (!got || got->w != kW || got->h != kH) {
      std::fprintf(stderr, "%s: no 360x640 read-back\n", label.c_str());
      if (got) SDL_FreeSurface(got);
      return 1;
    }
    int bad = 0;
    for (const Region& r : regions) {
      int n = 0, x1 = kW, y1 = kH, x2 = -1, y2 = -1;
      for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x)
          if (!alike(px(got, x, y), px(shot(), x, y)))
            ++n, x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
      if (n == 0) continue;
      std::fprintf(stderr, "%s, %s: %d pixels differ within %d,%d-%d,%d\n", label.c_str(), r.name, n,
                   x1, y1, x2, y2);
      ++bad;
    }
    keep(label, got);
    SDL_FreeSurface(got);
    return bad;
  }

 private:
  sdl::VideoStart video_;
  testing::TestGame game_;
  Input ignored_;  // the game's input comes from the test, not from the window
  std::unique_ptr<sdl::Window> window_;
  std::unique_ptr<sdl::OffscreenCanvas> shot_;
};

// Screens of many outlined, centred and scaled texts and sprites.
int screens_check() {
  Played p;
  if (!p.open()) return kNoWindow;
  if (!p.reach_title()) return std::fprintf(stderr, "no title\n"), 1;
  p.run(20);
  int bad = p.compare("title", {{"credit lines", 0, 580, kW, 625}, kWhole});
  if (!p.tap("menu_play")) return std::fprintf(stderr, "no play button\n"), 1;
  for (int i = 0; i < 300 && p.screen() != "main"; ++i) p.run(1);
  p.run(30);
  bad += p.compare("battle", {{"top bar", 0, 0, kW, 60}, kWhole});
  if (!p.tap("menu_1")) return std::fprintf(stderr, "no camp tab\n"), 1;
  p.run(15);
  bad += p.compare("camp", {kWhole});
  if (!p.tap("menu_3")) return std::fprintf(stderr, "no village tab\n"), 1;
  p.run(15);
  bad += p.compare("village", {kWhole});
  if (!p.tap("village_button_7")) return std::fprintf(stderr, "no casino button\n"), 1;
  p.run(20);
  if (p.screen() != "casino") return std::fprintf(stderr, "on %s, not the casino\n", p.screen().c_str()), 1;
  bad += p.compare("casino", {kWhole});
  return bad ? 1 : 0;
}

TEST(Window, ShowsWhatTheScreenshotShowsOnScreensFullOfText) { in_child(screens_check); }

// A frame of flat colours, a placeholder and a tiled layer at the window's own size.
int flat_frame_check() {
  Runtime rt;
  art::install(rt);
  sdl::VideoStart video;
  auto window = sdl::Window::open(video, rt);
  if (!window) return kNoWindow;
  auto off = sdl::OffscreenCanvas::create(rt);
  if (!off) return 1;
  Draw& d = rt.draw();
  d.begin_frame();
  d.record().background = Colour{30, 60, 90};
  d.record().layers[0] = {"bg_ground", true, -37, 400};
  d.sprite("button_green", 0, 180, 100, 2, 2);
  d.sprite("no_such_sprite", 0, 60, 300, 2, 2);
  d.set_colour(Colour{255, 255, 0});
  d.rectangle(250, 250, 330, 330, false);
  d.set_font("title_font");
  d.text(20, 200, "FOGRIM VALE");
  Input input;
  window->pump(input);
  window->draw(d.record());
  SDL_Surface* got = window->read_back();
  window->present();
  off->render(d.record());
  if (!got || got->w != kW || got->h != kH) return std::fprintf(stderr, "no 360x640 read-back\n"), 1;
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += !alike(px(got, x, y), px(off->surface(), x, y));
  SDL_FreeSurface(got);
  if (n) std::fprintf(stderr, "%d pixels differ\n", n);
  return n ? 1 : 0;
}

TEST(Window, ShowsTheSameFrameAsTheOffscreenCanvas) { in_child(flat_frame_check); }

// The party screen with a racial XP bar millions of times its length (1e8 against a need of
// 20): the window draws it to its right edge as the screenshot does, and takes no memory the
// size of the bar on the way.
int long_bar_check() {
  Played p;
  if (!p.open()) return kNoWindow;
  if (!p.reach_title()) return std::fprintf(stderr, "no title\n"), 1;
  p.game().gs().race_xp_cur_[1] = 5;  // first a short bar: the screen's own textures
  p.game().rt().goto_screen("create_char");
  p.run(30);
  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  p.game().gs().race_xp_cur_[1] = 1e8;
  p.run(30);
  int bad = p.compare("party", {kWhole});
  ::getrusage(RUSAGE_SELF, &after);
  const long grown_mb = (after.ru_maxrss - before.ru_maxrss) / 1024;
  if (grown_mb > 100) bad += std::fprintf(stderr, "the long bar took %ld MB more\n", grown_mb) > 0;
  return bad ? 1 : 0;
}

TEST(Window, DrawsABarFarPastTheScreenInLittleMemory) { in_child(long_bar_check); }

// Resized wider and then taller, the window shows the whole game scaled to fit between black
// bars, and a click or a touch at a point of the game lands on that point. A player's choice
// of smooth scaling leaves the pixel art sharp.
int two_sizes_check() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Played p;
  if (!p.open()) return kNoWindow;
  // Only the pointer events pushed below count: other tests' windows coming and going under the
  // display's pointer send this one real motion.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  if (!p.reach_title()) return std::fprintf(stderr, "no title\n"), 1;
  p.run(20);
  int bad = 0;
  struct Size {
    int w, h;
  };
  for (Size size : {Size{720, 640}, Size{540, 1000}}) {
    SDL_SetWindowSize(p.window().sdl_window(), size.w, size.h);
    for (int i = 0; i < 10; ++i) SDL_Delay(20), p.run(1);
    SDL_Surface* got = p.read_last_frame();
    if (!got || got->w != size.w || got->h != size.h) {
      std::fprintf(stderr, "the window does not show %dx%d\n", size.w, size.h);
      if (got) SDL_FreeSurface(got);
      return 1;
    }
    p.keep("size_" + std::to_string(size.w) + "x" + std::to_string(size.h), got);
    const double scale = std::min(double(size.w) / kW, double(size.h) / kH);
    const int gw = static_cast<int>(kW * scale), gh = static_cast<int>(kH * scale);
    const int ox = (size.w - gw) / 2, oy = (size.h - gh) / 2;
    // The bars are black, and the game between them is the screenshot at the scale.
    int bars = 0, game = 0, off = 0;
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w; ++x) {
        const bool inside = x >= ox && x < ox + gw && y >= oy && y < oy + gh;
        if (!inside) {
          bars += !alike(px(got, x, y), c_black);
          continue;
        }
        const int lx = std::min(kW - 1, static_cast<int>((x - ox + 0.5) / scale));
        const int ly = std::min(kH - 1, static_cast<int>((y - oy + 0.5) / scale));
        ++game;
        off += !alike(px(got, x, y), px(p.shot(), lx, ly));
      }
    SDL_FreeSurface(got);
    if (bars) std::fprintf(stderr, "%dx%d: %d bar pixels not black\n", size.w, size.h, bars), ++bad;
    // Nearest scaling at a fraction picks a neighbour here and there, a stretch misses most.
    if (off * 50 > game) std::fprintf(stderr, "%dx%d: %d of %d game pixels off\n", size.w, size.h, off, game), ++bad;

    Input input;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(p.window().sdl_window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(ox + 90.5 * scale), e.button.y = static_cast<int>(oy + 320.5 * scale);
    SDL_PushEvent(&e);
    p.window().pump(input);
    input.snapshot();
    if (!input.pressed() || std::fabs(input.x() - 90) > 1 || std::fabs(input.y() - 320) > 1)
      std::fprintf(stderr, "%dx%d: mouse at %g,%g\n", size.w, size.h, input.x(), input.y()), ++bad;
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.windowID = e.button.windowID;
    f.tfinger.fingerId = 3;
    // Touches come across the whole window: this one is at the game's right edge, halfway down.
    f.tfinger.x = static_cast<float>((ox + gw) / double(size.w));
    f.tfinger.y = static_cast<float>((oy + gh / 2.0) / size.h);
    SDL_PushEvent(&f);
    p.window().pump(input);
    input.snapshot();
    if (std::fabs(input.x() - kW) > 1 || std::fabs(input.y() - kH / 2) > 1)
      std::fprintf(stderr, "%dx%d: touch at %g,%g\n", size.w, size.h, input.x(), input.y()), ++bad;
    f.type = SDL_FINGERUP;
    SDL_PushEvent(&f);
    p.window().pump(input);
  }
  return bad ? 1 : 0;
}

TEST(Window, KeepsItsAspectAndItsPointerAtTwoSizes) { in_child(two_sizes_check); }

// Runs `act` in the update of its third frame, and ends the game at its 60th, so a loop that
// missed the act still ends.
class loop_probe : public Entity {
  FV_KIND(loop_probe)
 public:
  explicit loop_probe(std::function<void()> a) : act(std::move(a)) {}
  void step() override {
    ++frames;
    if (frames == 3) act();
    if (frames == 60) rt().end_game();
  }
  std::function<void()> act;
  int frames = 0;
};

void probe_screen(Runtime& rt, std::function<void()> act) {
  art::install(rt);
  ScreenDef s;
  s.name = "probe";
  s.placed.push_back({[act] { return std::make_unique<loop_probe>(act); }, 0, 0});
  rt.add_screen(std::move(s));
  rt.start("probe");
}

// The one window the child opened.
SDL_Window* only_window() {
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

void push(Uint32 type, Uint8 window_event = 0) {
  SDL_Event e{};
  e.type = type;
  e.window.event = window_event;
  if (type == SDL_WINDOWEVENT) e.window.windowID = SDL_GetWindowID(only_window());
  SDL_PushEvent(&e);
}

// The window's close button, the window manager's quit and the three signals that ask a
// program to end each close the game once, with status 0, or 1 when the close could not keep the
// play; a game that ends itself is not closed.
TEST(WindowLoop, ClosesOnTheCloseButtonAndOnSignalsWithStatusZero) {
  struct Case {
    const char* name;
    std::function<void()> act;
    int closes;
    bool kept = true;  // what the close says of itself
  };
  const Case cases[] = {
      {"window close", [] { push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE); }, 1},
      {"quit", [] { push(SDL_QUIT); }, 1},
      {"SIGTERM", [] { std::raise(SIGTERM); }, 1},
      {"SIGINT", [] { std::raise(SIGINT); }, 1},
      {"SIGHUP", [] { std::raise(SIGHUP); }, 1},
      {"the game ends", [] {}, 0},
      {"SIGTERM, and the close fails", [] { std::raise(SIGTERM); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in_child([&c] {
      sdl::VideoStart video;
      Runtime rt;
      probe_screen(rt, c.act);
      int closes = 0, frames_at_close = -1;
      const int status = sdl::run_window(video, rt, [&] {
        ++closes;
        frames_at_close = static_cast<int>(rt.frame_count());
        return c.kept;
      });
      if (status != (c.kept ? 0 : 1)) return std::fprintf(stderr, "%s: status %d\n", c.name, status), 1;
      if (closes != c.closes) return std::fprintf(stderr, "%s: closed %d times\n", c.name, closes), 1;
      if (closes && frames_at_close >= 60) return std::fprintf(stderr, "%s: closed only at the end\n", c.name), 1;
      return 0;
    });
  }
}

// Hidden, the window runs no frames whatever events come; shown again, the frames go on.
int hidden_check() {
  Runtime rt;
  probe_screen(rt, [] {});
  sdl::VideoStart video;
  auto window = sdl::Window::open(video, rt);
  if (!window) return kNoWindow;
  sdl::WindowLoop loop(rt, *window, nullptr, {});
  for (int i = 0; i < 1000 && rt.frame_count() < 3; ++i) loop.turn();
  if (rt.frame_count() < 3) return std::fprintf(stderr, "no frames\n"), 1;
  SDL_HideWindow(window->sdl_window());
  if (!window->hidden()) return std::fprintf(stderr, "not hidden\n"), 1;
  const auto frames = rt.frame_count();
  for (int i = 0; i < 20; ++i) {
    push(SDL_USEREVENT);  // each hidden turn wakes on it
    if (!loop.turn()) return std::fprintf(stderr, "the loop ended while hidden\n"), 1;
  }
  if (rt.frame_count() != frames)
    return std::fprintf(stderr, "%d frames ran while hidden\n", static_cast<int>(rt.frame_count() - frames)), 1;
  SDL_ShowWindow(window->sdl_window());
  for (int i = 0; i < 1000 && rt.frame_count() == frames; ++i) loop.turn();
  if (rt.frame_count() == frames) return std::fprintf(stderr, "no frames after showing again\n"), 1;
  return 0;
}

TEST(WindowLoop, AHiddenWindowRunsNoFrames) { in_child(hidden_check); }

}  // namespace
}  // namespace fv
