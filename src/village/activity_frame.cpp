/*
 * Sets up and draws what the activity screens share: the exit button's art, the controller's place
 * and depth, and the top bar, built from the side screens' black strip with icons and two texts
 * laid over it.
 */
#include "village/activity_frame.h"

#include "display/plain_text.h"

namespace fv {

void ActivityExit::create() {
  sprite = "button_orange";
  image_speed = 0;
  depth = activity::kExitDepth;
}

void draw_top_bar_texts(Draw& d, double left_x, const std::string& left, const std::string& right) {
  d.set_font("main_font");
  d.set_valign(VAlign::middle);
  d.set_colour(c_white);
  d.set_halign(HAlign::left);
  d.text(left_x, activity::kBarHeight / 2, left);
  d.set_halign(HAlign::right);
  d.text(activity::kCapsRight, activity::kBarHeight / 2, right);
}

void draw_top_bar(Draw& d, double resource, const char* resource_icon, double caps) {
  draw_side_top_bar(d);
  // A 14 px icon at x 4 ends at 18, so the count at x 20 clears it.
  if (resource_icon && *resource_icon) d.sprite(resource_icon, 0, 4, 4);
  d.sprite("caps_icon", 0, activity::kCapsRight + 2, 4);
  draw_top_bar_texts(d, 20, "X" + plain_text(resource), plain_text(caps) + "X");
}

void ActivityController::create() {
  SideScreenController::create();
  x = 0;
  y = 0;
  depth = activity::kControllerDepth;
}

}  // namespace fv
