#pragma once
// Tweens of an entity's scale, position or rotation from a value to a value over n frames along
// the game's one easing curve. A new tween of a property replaces the one running.
#include <vector>

namespace fv {

class Entity;

enum class TweenProperty { scale, xscale, yscale, x, y, angle };

class Tweens {
 public:
  // Sets the property to `from` at once; each update moves it on, and the n-th lands exactly on
  // `to`. `scale` tweens both scales (a later xscale or yscale tween replaces only its half).
  // Non-finite values are ignored; n <= 0 jumps to `to`.
  void start(Entity& e, TweenProperty p, double from, double to, int frames);
  bool running(const Entity& e, TweenProperty p) const;
  // Called by the runtime in the motion step of every frame.
  void update();
  // Called by the runtime when an entity is freed.
  void forget(const Entity* e);
  // The easing curve on [0, 1]: ease-out quadratic, t * (2 - t) — fast start, gentle landing.
  static double ease(double t);

 private:
  struct Tween {
    Entity* e;
    TweenProperty p;  // never `scale`: that is kept as its two halves
    double from, to;
    int frames, done;
  };
  void start_one(Entity& e, TweenProperty p, double from, double to, int frames);
  std::vector<Tween> tweens_;
};

}  // namespace fv
