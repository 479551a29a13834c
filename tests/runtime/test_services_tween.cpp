// Tweens of an entity's scale, position and rotation, run by the frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace fv {
namespace {

class thing : public Entity {
  FV_KIND(thing)
};

struct Rig {
  Runtime rt;
  thing* e;
  Rig() {
    ScreenDef s;
    s.name = "main";
    rt.add_screen(s);
    rt.start("main");
    e = &rt.create<thing>(0, 0);
  }
  Tweens& tw() { return rt.tweens(); }
};

double get(const Entity& e, TweenProperty p) {
  switch (p) {
    case TweenProperty::xscale: return e.image_xscale;
    case TweenProperty::yscale: return e.image_yscale;
    case TweenProperty::x: return e.x;
    case TweenProperty::y: return e.y;
    case TweenProperty::angle: return e.image_angle;
    case TweenProperty::scale: return e.image_xscale == e.image_yscale ? e.image_xscale : NAN;
  }
  return NAN;
}

TEST(Tweens, EaseOutCurve) {
  EXPECT_EQ(Tweens::ease(0), 0);
  EXPECT_EQ(Tweens::ease(1), 1);
  EXPECT_DOUBLE_EQ(Tweens::ease(0.5), 0.75);
  // Rising all the way, each step smaller than the one before: it eases out.
  double prev = 0, prev_step = 1;
  for (int i = 1; i <= 100; ++i) {
    double v = Tweens::ease(i / 100.0), step = v - prev;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, prev_step);
    prev = v, prev_step = step;
  }
}

TEST(Tweens, EveryPropertyFollowsTheCurveAndLandsOnTheTarget) {
  const TweenProperty props[] = {TweenProperty::scale, TweenProperty::xscale, TweenProperty::yscale,
                                 TweenProperty::x,     TweenProperty::y,      TweenProperty::angle};
  // Awkward values: a sum of steps would miss 0.7 by a hair.
  const double from = 0.1, to = 0.7;
  const int n = 7;
  for (TweenProperty p : props) {
    Rig r;
    r.tw().start(*r.e, p, from, to, n);
    EXPECT_EQ(get(*r.e, p), from);
    for (int f = 1; f <= n; ++f) {
      EXPECT_TRUE(r.tw().running(*r.e, p));
      r.rt.frame();
      double want = f == n ? to : from + (to - from) * Tweens::ease(double(f) / n);
      EXPECT_NEAR(get(*r.e, p), want, 1e-12) << int(p) << " frame " << f;
    }
    EXPECT_EQ(get(*r.e, p), to) << int(p);
    EXPECT_FALSE(r.tw().running(*r.e, p));
    r.rt.frame();
    EXPECT_EQ(get(*r.e, p), to);
  }
}

TEST(Tweens, ANewTweenOfThePropertyReplacesTheRunningOne) {
  Rig r;
  r.tw().start(*r.e, TweenProperty::x, 0, 100, 10);
  r.tw().start(*r.e, TweenProperty::y, 0, 10, 4);
  r.rt.frame();
  r.rt.frame();
  r.tw().start(*r.e, TweenProperty::x, 50, 0, 2);
  EXPECT_EQ(r.e->x, 50);
  r.rt.frame();
  r.rt.frame();
  EXPECT_EQ(r.e->x, 0);
  EXPECT_EQ(r.e->y, 10);  // another property was left alone
  for (int f = 0; f < 10; ++f) r.rt.frame();
  EXPECT_EQ(r.e->x, 0);  // the old x tween is gone, not resumed
}

TEST(Tweens, ScaleIsBothHalvesAndAHalfCanBeReplaced) {
  Rig r;
  r.tw().start(*r.e, TweenProperty::scale, 1, 3, 4);
  r.rt.frame();
  EXPECT_EQ(r.e->image_xscale, r.e->image_yscale);
  r.tw().start(*r.e, TweenProperty::xscale, 0, 0.5, 1);
  EXPECT_TRUE(r.tw().running(*r.e, TweenProperty::scale));
  for (int f = 0; f < 3; ++f) r.rt.frame();
  EXPECT_EQ(r.e->image_xscale, 0.5);
  EXPECT_EQ(r.e->image_yscale, 3);
  EXPECT_FALSE(r.tw().running(*r.e, TweenProperty::scale));
}

TEST(Tweens, OddRequests) {
  Rig r;
  r.e->x = 5;
  r.tw().start(*r.e, TweenProperty::x, 1, 9, 0);  // no frames: at the target at once
  EXPECT_EQ(r.e->x, 9);
  EXPECT_FALSE(r.tw().running(*r.e, TweenProperty::x));
  r.tw().start(*r.e, TweenProperty::x, NAN, 1, 5);
  r.tw().start(*r.e, TweenProperty::x, 0, INFINITY, 5);
  EXPECT_EQ(r.e->x, 9);
  EXPECT_FALSE(r.tw().running(*r.e, TweenProperty::x));
  // Far-apart ends stay finite on the way.
  r.tw().start(*r.e, TweenProperty::y, -1.7e308, 1.7e308, 3);
  r.rt.frame();
  EXPECT_TRUE(std::isfinite(r.e->y));
}

TEST(Tweens, AFreedEntityIsForgotten) {
  // Under the sanitizer a tween that outlived its entity is a use after free.
  Rig r;
  thing& other = r.rt.create<thing>(0, 0);
  r.tw().start(*r.e, TweenProperty::angle, 0, 90, 10);
  r.tw().start(other, TweenProperty::x, 0, 10, 3);
  r.rt.frame();
  r.e->destroy();
  r.rt.frame();
  r.rt.frame();
  EXPECT_EQ(other.x, 10);

  // Leaving the screen frees its entities too.
  Rig s;
  ScreenDef other_screen;
  other_screen.name = "other";
  s.rt.add_screen(other_screen);
  s.tw().start(*s.e, TweenProperty::x, 0, 10, 10);
  s.rt.goto_screen("other");
  for (int f = 0; f < 5; ++f) s.rt.frame();
  SUCCEED();
}

}  // namespace
}  // namespace fv
