#pragma once
// Where the pet screen's entities stand and how deep they are drawn, and the drawing helpers
// its parts share.
#include <string>
#include <utility>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace fv {

namespace pet_layout {

inline constexpr double kPetScale = 3;  // every pet figure stands thrice its picture's size

// Drawn back to front: the buttons, the vendor, the figures and the cursor under the
// controller's texts (so a figure shows or hides from the frame after its level changes), then
// the icons and the prize strip.
inline constexpr double kButtonDepth = 20, kControllerDepth = 6, kFigureDepth = 8;
inline constexpr double kIconDepth = 5, kPrizeDepth = 2;

inline constexpr double kQuoteY = 30;
inline constexpr double kRefreshX = 300, kRefreshY = 64, kCountdownX = 12;
inline constexpr double kOfferFigureY = 100, kOfferNameY = 128;
inline constexpr double kVoucherButtonY = 172, kCapsButtonY = 204;
inline constexpr double kDetailY = 530;
inline constexpr double kEggRowY = 490, kSetActiveX = 64, kOpenEggX = 296;
inline constexpr double kEggIconX = 180, kEggIconY = 484;
inline constexpr double kVendorX = 40, kVendorY = 632, kActiveX = 120, kActiveY = 626;
inline constexpr double kBackX = 300, kBackY = 606;

inline double offer_x(int k) { return 60 + 120 * (k - 1); }
// Four rows of five, 68 px apart across and 50 down.
inline std::pair<double, double> figure_position(int n) {
  return {44 + 68 * ((n - 1) % 5), 276 + 50 * ((n - 1) / 5)};
}

}  // namespace pet_layout

void pet_top_bar(Draw& d, double vouchers, double caps);
// A button's two-line caption: the label 12 px above the value, both centred on the button.
void draw_button_caption(Draw& d, const Entity& button, const std::string& label, const std::string& value);

}  // namespace fv
