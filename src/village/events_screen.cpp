/*
 * Shows a fixed event board under the manager's three-line quote, and a release on the exit button
 * leads back to the battle.
 */
#include "village/events_screen.h"

namespace fv {

void event_controller::step() { exit_tap<event_back>(); }

void event_controller::draw() {
  Draw& d = rt().draw();
  d.sprite("events_board", 0, 180, 330);
  d.set_font("small_font");
  // With left and top alignment the lines start at x 10 and follow each other 10 px apart.
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  draw_text_outlined(d, 10, 30, "\"CHECK OUT THE GREAT EVENTS COMING THIS WEEK!", quote_yellow);
  draw_text_outlined(d, 10, 40, "THE AFTERPARTY TODAY WILL BE HELD IN THE INN..\"", quote_yellow);
  draw_text_outlined(d, 10, 50, "- The Event Manager", quote_yellow);
  draw_exit_caption<event_back>("EVENTS");
}

ScreenDef events_screen() {
  ScreenDef s;
  s.name = "events";
  s.background = Colour{38, 30, 44};
  s.place<event_controller>(0, 0);
  s.place<event_back>(activity::kExitX, activity::kExitY);
  return s;
}

}  // namespace fv
