#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "art/art.h"
#include "runtime/runtime.h"
#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/window.h"

#include <SDL_image.h>

// libdbus, which SDL opens with its subsystems, keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace fv {
namespace {

// Mixer state and the player that follows it, frame by frame as the window runs them.
class Mirror : public ::testing::Test {
 protected:
  void SetUp() override { art::install(rt); }
  // One frame: the game's calls, the runtime's advance, then the player's turn.
  float frame() {
    rt.audio().advance(Audio::kFrameMs);
    mirror.sync(rt.audio());
    mirror.mix(rt.audio(), out);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  Runtime rt;
  sdl::VoiceMirror mirror;
  std::vector<float> out;
};

TEST_F(Mirror, AShortEffectSoundsOnceToItsEnd) {
  rt.audio().play("click", false);
  EXPECT_GT(frame(), 0.01f);
  int frames = 1;
  while (mirror.playing() > 0 && frames < 20) frame(), ++frames;
  EXPECT_EQ(mirror.playing(), 0u);
  EXPECT_LE(frames, 4);
  EXPECT_EQ(frame(), 0.f);
}

TEST_F(Mirror, LoopsStopWhenStoppedAndFollowTheGain) {
  rt.audio().play("music", true);
  for (int i = 0; i < 5; ++i) EXPECT_GT(frame(), 0.0f) << i;
  rt.audio().set_gain("music", 0, 0);
  EXPECT_EQ(frame(), 0.f);
  EXPECT_EQ(mirror.playing(), 1u);  // faded out, still playing
  rt.audio().set_gain("music", 1, 0);
  rt.audio().stop("music");
  EXPECT_EQ(frame(), 0.f);
  EXPECT_EQ(mirror.playing(), 0u);
}

TEST_F(Mirror, TwoPlaysAreTwoVoicesAndUnknownSoundsAreSilent) {
  rt.audio().play("coin_sound", false);
  frame();
  rt.audio().play("coin_sound", false);
  rt.audio().play("no_such_sound", false);
  frame();
  EXPECT_EQ(mirror.playing(), 2u);
}

TEST(AudioOut, WithoutADeviceItIsSilentAndHarmless) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Runtime rt;
  art::install(rt);
  sdl::AudioOut out;
  rt.audio().play("music", true);
  for (int i = 0; i < 10; ++i) {
    rt.audio().advance(Audio::kFrameMs);
    out.frame(rt.audio());
  }
  ::unsetenv("SDL_AUDIODRIVER");
  SUCCEED();
}

SDL_Event key_event(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

TEST(Events, KeysMapToTheGamesKeyCodes) {
  EXPECT_EQ(sdl::game_key(SDLK_ESCAPE), 8);
  EXPECT_EQ(sdl::game_key(SDLK_BACKSPACE), 8);
  EXPECT_EQ(sdl::game_key(SDLK_AC_BACK), 8);
  EXPECT_EQ(sdl::game_key(SDLK_r), 82);
  EXPECT_EQ(sdl::game_key(SDLK_a), 0);

  Input in;
  sdl::EventTranslator t;
  EXPECT_TRUE(t.handle(key_event(SDL_KEYDOWN, SDLK_ESCAPE), in));
  EXPECT_TRUE(t.handle(key_event(SDL_KEYDOWN, SDLK_r), in));
  in.snapshot();
  EXPECT_TRUE(in.key_pressed(key_back));
  EXPECT_TRUE(in.key_pressed(key_r));
  t.handle(key_event(SDL_KEYDOWN, SDLK_ESCAPE, true), in);  // auto-repeat: no new press
  t.handle(key_event(SDL_KEYUP, SDLK_r), in);
  in.snapshot();
  EXPECT_FALSE(in.key_pressed(key_back));
  EXPECT_TRUE(in.key_released(key_r));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(t.handle(quit, in));
}

TEST(Events, MouseAndOneFingerAreThePointer) {
  Input in;
  sdl::EventTranslator t;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 40, e.button.y = 600;
  t.handle(e, in);
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 1, e.button.y = 1;
  t.handle(e, in);  // not the primary button
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = SDL_TOUCH_MOUSEID;
  t.handle(e, in);  // a touch echoed as mouse: the finger already counts
  in.snapshot();
  EXPECT_TRUE(in.pressed());
  EXPECT_EQ(in.x(), 40);
  EXPECT_EQ(in.y(), 600);

  SDL_Event f{};
  f.type = SDL_FINGERUP;  // release of the mouse press comes from the finger path below
  e.type = SDL_MOUSEBUTTONUP;
  e.button.which = 0;
  t.handle(e, in);
  in.snapshot();
  EXPECT_TRUE(in.released());

  // Touches arrive as 0..1 across the game area.
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
  t.handle(f, in);
  SDL_Event g = f;
  g.tfinger.fingerId = 8;  // a second finger is ignored
  g.tfinger.x = 0.9f;
  t.handle(g, in);
  in.snapshot();
  EXPECT_TRUE(in.pressed());
  EXPECT_FLOAT_EQ(in.x(), 180);
  EXPECT_FLOAT_EQ(in.y(), 160);
  g.type = SDL_FINGERUP;
  t.handle(g, in);
  f.type = SDL_FINGERUP;
  t.handle(f, in);
  in.snapshot();
  EXPECT_TRUE(in.released());
}

// Opens a window, shows a frame and compares it with the off-screen canvas. Runs in a child
// process that ends with _exit: the display libraries keep allocations to the end, which are
// theirs, not ours. Exit 0 matches, 1 differs, 2 no window.
int window_check() {
  Runtime rt;
  art::install(rt);
  auto window = sdl::Window::open(rt);
  if (!window) return 2;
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
  for (int i = 0; i < 3; ++i) {
    window->pump(input);
    window->show(d.record());
  }
  SDL_Surface* got = window->read_back();
  if (!got) return 1;
  auto off = sdl::OffscreenCanvas::create(rt);
  off->render(d.record());
  int bad = 0;
  if (got->w != 360 || got->h != 640) {
    std::fprintf(stderr, "window shows %dx%d\n", got->w, got->h);
    return 1;
  }
  auto px = [&](int x, int y) {
    auto* p = static_cast<std::uint8_t*>(got->pixels) + y * got->pitch + x * 4;
    return Colour{p[0], p[1], p[2]};
  };
  // Flat spots: background, button face, magenta box, yellow rectangle, ground.
  for (auto [x, y] : {std::pair{5, 5}, {180, 100}, {60, 300}, {290, 290}, {100, 600}, {340, 450}}) {
    Colour a = px(x, y), b = off->pixel(x, y);
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) {
      std::fprintf(stderr, "at %d,%d window %d %d %d, off-screen %d %d %d\n", x, y, a.r, a.g, a.b, b.r, b.g, b.b);
      ++bad;
    }
  }
  // The text shows in the window as well.
  int lit = 0;
  for (int y = 200; y < 216; ++y)
    for (int x = 20; x < 140; ++x) lit += px(x, y).r > 150;
  if (lit < 50) std::fprintf(stderr, "text missing\n"), ++bad;
  if (const char* keep = std::getenv("FOGRIM_WINDOW_SHOT")) {  // for a look by hand
    IMG_SavePNG(got, keep);
    off->save_png(std::string(keep) + ".offscreen.png");
  }
  SDL_FreeSurface(got);

  // Widened to 720x640 the game keeps its aspect between bars of 180 px: the pointer still
  // lands on the game's own coordinates.
  SDL_SetWindowSize(window->sdl_window(), 720, 640);
  for (int i = 0; i < 10; ++i) {
    SDL_Delay(20);
    window->pump(input);
    window->show(d.record());
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window->sdl_window(), &ww, &wh);
  if (ww != 720 || wh != 640) {
    std::fprintf(stderr, "window stays %dx%d\n", ww, wh);
    return bad + 1;
  }
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(window->sdl_window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 180 + 90, e.button.y = 320;
  SDL_PushEvent(&e);
  window->pump(input);
  input.snapshot();
  if (!input.pressed() || std::fabs(input.x() - 90) > 1 || std::fabs(input.y() - 320) > 1)
    std::fprintf(stderr, "mouse at %g,%g\n", input.x(), input.y()), ++bad;
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.windowID = e.button.windowID;
  f.tfinger.fingerId = 3;
  f.tfinger.x = 0.75f, f.tfinger.y = 0.5f;  // the right edge of the game
  SDL_PushEvent(&f);
  window->pump(input);
  input.snapshot();
  if (std::fabs(input.x() - 360) > 1 || std::fabs(input.y() - 320) > 1)
    std::fprintf(stderr, "touch at %g,%g\n", input.x(), input.y()), ++bad;
  return bad ? 1 : 0;
}

// Only with a display (xvfb-run): the window shows what the off-screen canvas draws.
TEST(Window, ShowsTheSameFrameAsTheOffscreenCanvas) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  std::fflush(nullptr);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(window_check());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no window";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the window differs from the off-screen frame";
}

}  // namespace
}  // namespace fv
