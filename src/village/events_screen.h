#pragma once
// The event manager `events`: the manager's quote over the week's event board, and the exit.
// The events themselves are the weekday table (battle/weekday_events.h); the screen shows the
// same on every day.
#include "runtime/runtime.h"
#include "village/activity_frame.h"

namespace fv {

class event_back : public ActivityExit {
  FV_KIND(event_back)
};

class event_controller : public ActivityController {
  FV_KIND(event_controller)
 public:
  void step() override;
  void draw() override;
};

ScreenDef events_screen();

}  // namespace fv
