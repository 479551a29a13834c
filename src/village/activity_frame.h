#pragma once
// The frame of the village's activity screens: the fishing pond `fish`, the pet vendor `pets`,
// the slot machine `casino` and the event manager `events`. It stands on the side screens' one
// frame (ui/side_screen.h: particles stopped at the creation, the autosave on timers 0 and 3,
// the exit with fresh wave counters) and adds what the four share: the exit button and its
// two-line caption, and the black top bar with the screen's resource and the caps.
//
// A screen uses it like this:
//
//   class pet_back : public ActivityExit { FV_KIND(pet_back) };
//   class pet_controller : public ActivityController {
//     void create() override { ActivityController::create(); /* own set-up */ }
//     void step() override { exit_tap<pet_back>(); /* own taps */ }
//     void draw() override {
//       draw_top_bar(gs().pet_vouchers, "voucher_icon");
//       draw_exit_caption<pet_back>("PET SHOP");
//       /* own drawing */
//     }
//   };
//
// The resources' icons are "bait_icon", "token_icon" and "voucher_icon" (14x14, origin top-left);
// the exit button stands at activity::kExitX, kExitY. Register the screen with add_side_screen
// (game/screens.cpp). A screen without the bar (the
// event manager) simply does not call draw_top_bar. The depths below keep the frame's texts in
// front of the exit button and the screen's art behind both.
#include <string>

#include "display/text.h"
#include "ui/side_screen.h"

namespace fv {

// The yellow of the characters' quotes (the fisherperson, the event manager, the pet vendor).
inline constexpr Colour quote_yellow{255, 255, 0};

namespace activity {
inline constexpr double kExitDepth = -2;        // the exit button
inline constexpr double kControllerDepth = -3;  // the controller's texts, one layer in front
inline constexpr double kBarHeight = kSideTopBarHeight;
inline constexpr double kCapsRight = 340;  // the caps count ends here, its icon right of it
// Where the exit button stands on every activity screen.
inline constexpr double kExitX = 300, kExitY = 606;
}  // namespace activity

// The exit button of an activity screen: its art and depth. The controller takes its tap.
class ActivityExit : public GameEntity {
 public:
  void create() override;
};

// The black bar over the top 22 px at alpha 0.4, "X" and the resource count at the left after
// the resource's icon (none for null or "": the screen shows its own), and the caps count with
// "X" right-aligned at x 340 before the caps icon. The two texts have no outline.
void draw_top_bar(Draw& d, double resource, const char* resource_icon, double caps);
// The bar's texts for a screen with texts of its own (the factory's vapor and rate), over
// draw_side_top_bar: a plain text at the left from `left_x` and one right-aligned at x 340.
void draw_top_bar_texts(Draw& d, double left_x, const std::string& left, const std::string& right);

class ActivityController : public SideScreenController {
 public:
  void create() override;

 protected:
  // The exit tap: a release over the screen's exit button leaves for the battle at the end of
  // the frame (wave counters 1, 1, 0, a new particle system). True when it did.
  template <class Exit>
  bool exit_tap() {
    const Exit* e = rt().template first<Exit>();
    if (!e || !e->released_over()) return false;
    exit_to_battle(game());
    return true;
  }
  // "EXIT" over the screen's word on its exit button.
  template <class Exit>
  void draw_exit_caption(const char* word) {
    if (const Exit* e = rt().template first<Exit>()) draw_caption(rt().draw(), e->x, e->y, "EXIT", word);
  }
  void draw_top_bar(double resource, const char* resource_icon) {
    fv::draw_top_bar(rt().draw(), resource, resource_icon, gs().caps);
  }
};

}  // namespace fv
