/*
 * Tests the sound player and the event translation without opening a window. The sound tests make
 * calls on the runtime's Audio, advance it one frame, sync the voice mirror to it and judge the
 * mixed samples by their peak. The event tests hand SDL events to a translator that writes into an
 * Input, and read presses and releases after snapshot(), which closes one frame's worth of input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/art.h"
#include "runtime/runtime.h"
#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/window.h"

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
    // The peak is taken over absolute values, so a negative swing counts as sound and 0 means that
    // each sample is exactly silent.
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
  // Starts at 1 for the frame run just above; the bound of 20 ends the loop for a voice that never
  // stops, and the next check then fails instead of hanging.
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
  // The gain goes back up first, so that the silence below can only come from the stop.
  rt.audio().set_gain("music", 1, 0);
  rt.audio().stop("music");
  EXPECT_EQ(frame(), 0.f);
  EXPECT_EQ(mirror.playing(), 0u);
}

TEST_F(Mirror, TwoPlaysAreTwoVoicesAndUnknownSoundsAreSilent) {
  rt.audio().play("coin_sound", false);
  // The mirror takes up the first coin here, so the second play has to add a voice beside one
  // already sounding.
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
  // There is no value to compare: the test passes by getting through the ten frames.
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
  // This snapshot covers only the events since the last one, so the first ESCAPE press no longer
  // counts as new.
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
  // Clears the touch mark, so this release counts as the mouse's own.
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
  // 0.5 of 360 is 180 and 0.25 of 640 is 160; the second finger's 0.9 would have given 324.
  EXPECT_FLOAT_EQ(in.x(), 180);
  EXPECT_FLOAT_EQ(in.y(), 160);
  g.type = SDL_FINGERUP;
  t.handle(g, in);
  f.type = SDL_FINGERUP;
  t.handle(f, in);
  in.snapshot();
  EXPECT_TRUE(in.released());
}

}  // namespace
}  // namespace fv
