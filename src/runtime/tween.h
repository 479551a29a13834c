#pragma once
// Tweens of an entity's scale, position or rotation from a value to a value over n frames along
// the game's one easing curve. A new tween of a property replaces the one running.
#include <vector>

namespace fv {

class Entity;

enum class TweenProperty { scale, xscale, yscale, x, y, angle };

class Tweens {
 public:
  void start(Entity& e, TweenProperty p, double from, double to, int frames);
  bool running(const Entity& e, TweenProperty p) const;
  // Called by the runtime in the motion step of every frame.
  void update();
  // Called by the runtime when an entity is freed.
  void forget(const Entity* e);
  // The easing curve on [0, 1].
  static double ease(double t);

 private:
  struct Tween {
    Entity* e;
    TweenProperty p;
    double from, to;
    int frames, done;
  };
  std::vector<Tween> tweens_;
};

}  // namespace fv
