/*
 * Every step refreshes the drag flag, applies the pull, then either records the resting place or
 * replaces the pulled value with origin plus pointer travel. That order lets a drag win.
 */
#include "ui/drag_spring.h"

namespace fv {

void DragSpring::spring(double& v, Span b) {
  // With lo = -800, a value of -830 moves to -820.
  if (v < b.lo) v += (b.lo - v) / 3;
  if (v > b.hi) v += (b.hi - v) / 3;
}

void DragSpring::track(const Input& in, bool may_drag) {
  dragging_ = false;
  if (in.pressed()) {
    press_x_ = in.x();
    press_y_ = in.y();
    has_press_ = true;
  }
  if (may_drag && has_press_ && (in.held() || in.pressed())) {
    // Travel counts from the press, so content jumps by the whole distance when a drag starts.
    if (in.x() > press_x_ + kSlop || in.x() < press_x_ - kSlop || in.y() > press_y_ + kSlop ||
        in.y() < press_y_ - kSlop)
      dragging_ = true;
  }
}

void DragSpring::step_y(const Input& in, double& y, Span bounds) {
  track(in);
  spring(y, bounds);
  if (!dragging_)
    origin_y_ = y;
  else
    y = origin_y_ + (in.y() - press_y_);
}

void DragSpring::step_x(const Input& in, double& x, Span bounds, bool may_drag) {
  track(in, may_drag);
  spring(x, bounds);
  if (!dragging_)
    origin_x_ = x;
  else
    x = origin_x_ + (in.x() - press_x_);
}

void DragSpring::step_xy(const Input& in, double& x, double& y, Span bx, Span by) {
  track(in);
  spring(x, bx);
  spring(y, by);
  if (!dragging_) {
    origin_x_ = x;
    origin_y_ = y;
  } else {
    x = origin_x_ + (in.x() - press_x_);
    y = origin_y_ + (in.y() - press_y_);
  }
}

}  // namespace fv
