#pragma once
// Drag-and-spring scrolling, as every scrolling page of the game does it. A press marks a point;
// while the button is held and the pointer stands more than 10 px from that point on either axis
// (tested afresh every frame), the content follows the pointer from where it stood when the drag
// began. Every frame, content past one of its bounds is pulled a third of the way back; a drag
// overrides the pull while it lasts.
#include "runtime/input.h"

namespace fv {

struct Span {
  double lo, hi;  // the lowest and the highest resting value
};

class DragSpring {
 public:
  static constexpr double kSlop = 10;

  // One frame of content that moves along y only, along x only, or along both.
  void step_y(const Input& in, double& y, Span bounds);
  // `may_drag` false: this frame is no drag whatever the pointer does (the pull still acts).
  void step_x(const Input& in, double& x, Span bounds, bool may_drag = true);
  void step_xy(const Input& in, double& x, double& y, Span bx, Span by);

  bool dragging() const { return dragging_; }
  // Where the content stood when the drag began (the current place while not dragging).
  double origin_x() const { return origin_x_; }
  double origin_y() const { return origin_y_; }
  double press_x() const { return press_x_; }
  double press_y() const { return press_y_; }

  // The pull of one frame towards the span.
  static void spring(double& v, Span bounds);

 private:
  void track(const Input& in, bool may_drag = true);

  double press_x_ = 0, press_y_ = 0;
  double origin_x_ = 0, origin_y_ = 0;
  bool has_press_ = false;  // no drag before the first press on the screen
  bool dragging_ = false;
};

}  // namespace fv
