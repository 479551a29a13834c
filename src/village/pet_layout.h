#pragma once
// Where the pet screen's entities stand and how deep they are drawn.
#include <utility>

#include "village/activity_frame.h"

namespace fv {

namespace pet_layout {

inline constexpr double kPetScale = 3;  // every pet figure stands thrice its picture's size

// Drawn back to front: the buttons, the exit, the figures with their cursor and the vendor
// under the controller's texts (so a figure shows or hides from the frame after its level
// changes), then the top bar's icons and the prize strip.
inline constexpr double kButtonDepth = 20, kControllerDepth = activity::kControllerDepth;
inline constexpr double kFigureDepth = kControllerDepth + 2, kCursorDepth = kFigureDepth - 0.5;
inline constexpr double kVendorDepth = kControllerDepth + 1;
inline constexpr double kIconDepth = kControllerDepth - 2, kPrizeDepth = kControllerDepth - 4;

inline constexpr double kQuoteY = 30;
inline constexpr double kRefreshX = 300, kRefreshY = 64, kCountdownX = 12;
inline constexpr double kOfferFigureY = 100, kOfferNameY = 128;
inline constexpr double kVoucherButtonY = 172, kCapsButtonY = 204;
inline constexpr double kDetailY = 530;
inline constexpr double kEggRowY = 490, kSetActiveX = 64, kOpenEggX = 296;
inline constexpr double kEggIconX = 180, kEggIconY = 484;
inline constexpr double kVendorX = 40, kVendorY = 632, kActiveX = 120, kActiveY = 626;

inline double offer_x(int k) { return 60 + 120 * (k - 1); }
// Four rows of five, 68 px apart across and 50 down.
inline std::pair<double, double> figure_position(int n) {
  return {44 + 68 * ((n - 1) % 5), 276 + 50 * ((n - 1) / 5)};
}

}  // namespace pet_layout

}  // namespace fv
