// The headless mixer: voices played once or looping, and gain fades.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/audio.h"

namespace fv {
namespace {

void frames(Audio& a, int n) {
  for (int i = 0; i < n; ++i) a.advance(Audio::kFrameMs);
}

TEST(Audio, OnceEndsLoopingStaysStopEndsBoth) {
  Audio a;
  a.set_length("click", 100);
  a.play("click", false);
  a.play("music", true);
  EXPECT_TRUE(a.is_playing("click"));
  EXPECT_FALSE(a.is_playing("shoot"));
  frames(a, 2);  // 66.7 ms
  EXPECT_TRUE(a.is_playing("click"));
  frames(a, 1);  // 100 ms
  EXPECT_FALSE(a.is_playing("click"));
  frames(a, 1000);
  EXPECT_TRUE(a.is_playing("music"));

  a.play("music", true);  // a second voice of the same sound
  EXPECT_EQ(a.voices().size(), 2u);
  a.stop("music");
  EXPECT_FALSE(a.is_playing("music"));
  EXPECT_TRUE(a.voices().empty());

  a.play("unknown", false);  // a sound of unknown length lasts a frame
  frames(a, 1);
  EXPECT_FALSE(a.is_playing("unknown"));
}

TEST(Audio, FadesStartFromTheCurrentGain) {
  Audio a;
  a.play("music", true);
  EXPECT_EQ(a.gain("music"), 1);
  a.set_gain("music", 0, 1000);
  a.advance(500);
  EXPECT_DOUBLE_EQ(a.gain("music"), 0.5);
  // Turned round halfway: from 0.5, not from 1 or 0.
  a.set_gain("music", 1, 500);
  a.advance(250);
  EXPECT_DOUBLE_EQ(a.gain("music"), 0.75);
  a.advance(250);
  EXPECT_EQ(a.gain("music"), 1);
  // Zero milliseconds is a jump; the gain holds for later plays.
  a.set_gain("music", 0.3, 0);
  EXPECT_EQ(a.gain("music"), 0.3);
  a.stop("music");
  a.play("music", true);
  EXPECT_EQ(a.gain("music"), 0.3);
}

TEST(Audio, AFadeAskedEveryFrameStillArrives) {
  Audio a;
  a.play("music_intro", true);
  // 1000 ms is 30 frames; asking again each frame must not restart the fade.
  for (int f = 0; f < 30; ++f) {
    a.set_gain("music_intro", 0, 1000);
    frames(a, 1);
  }
  EXPECT_NEAR(a.gain("music_intro"), 0, 1e-9);
  frames(a, 1);
  EXPECT_EQ(a.gain("music_intro"), 0);
  // Faded out, the sound still plays, and fades in again from silence.
  EXPECT_TRUE(a.is_playing("music_intro"));
  a.set_gain("music_intro", 1, 100);
  frames(a, 1);
  EXPECT_NEAR(a.gain("music_intro"), 1.0 / 3, 1e-9);
}

TEST(Audio, BadGainsAreIgnoredOrClamped) {
  struct Case {
    double gain, ms, want;
  };
  for (Case c : {Case{NAN, 0, 0.5}, Case{INFINITY, 0, 0.5}, Case{2, 0, 1}, Case{-1, 0, 0},
                 Case{0, NAN, 0}, Case{0, -100, 0}}) {
    Audio a;
    a.set_gain("s", 0.5, 0);
    a.set_gain("s", c.gain, c.ms);
    frames(a, 1);
    EXPECT_EQ(a.gain("s"), c.want) << c.gain << " " << c.ms;
  }
}

}  // namespace
}  // namespace fv
