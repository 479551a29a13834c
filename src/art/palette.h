/*
 * Holds opaque RGB constants, grouped by what they paint, plus a small struct that bundles the
 * three shades of a button. Nothing here carries alpha: the raster's drawing calls take that as a
 * separate argument. Being inline constexpr, the values can be included from many sources without
 * clashing definitions.
 */
#pragma once
// The one palette every painter draws from: dusky greens and blues for the vale, warm metals
// for currencies, saturated button colours with a lighter face and a darker rim.
#include "runtime/colour.h"

namespace fv::art::pal {

// Slightly lighter than shadow and tinted towards violet, so the two dark tones stay distinct.
inline constexpr Colour ink{20, 18, 28};  // outlines
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour shadow{8, 8, 12};

// Sky and land.
inline constexpr Colour sky_top{70, 110, 170};
// Paler than sky_top in each channel; mixing the two half and half gives {120, 155, 195}.
inline constexpr Colour sky_low{170, 200, 220};
inline constexpr Colour cloud{235, 240, 245};
// The far hills are lighter and lean to blue, the near ones to green, which reads as distance.
inline constexpr Colour hill_far{104, 128, 150};
inline constexpr Colour hill_near{72, 112, 88};
inline constexpr Colour tree_dark{38, 78, 52};
inline constexpr Colour tree_light{58, 108, 64};
inline constexpr Colour trunk{84, 58, 40};
inline constexpr Colour grass{86, 150, 62};
inline constexpr Colour grass_light{120, 182, 80};
inline constexpr Colour dirt{120, 86, 56};
inline constexpr Colour dirt_dark{92, 64, 42};

// Metals and currencies.
inline constexpr Colour gold{246, 196, 48};
// The light and dark variants of gold, shard and cap lie above and below their base in all three
// channels; keep that order when retuning, or highlights and shading swap.
inline constexpr Colour gold_light{255, 236, 140};
inline constexpr Colour gold_dark{170, 112, 20};
inline constexpr Colour shard{120, 220, 240};
inline constexpr Colour shard_light{220, 250, 255};
inline constexpr Colour shard_dark{40, 120, 170};
inline constexpr Colour cap{200, 60, 52};
inline constexpr Colour cap_light{240, 130, 110};
inline constexpr Colour cap_dark{120, 30, 30};
inline constexpr Colour steel{170, 176, 190};
inline constexpr Colour steel_dark{96, 100, 116};

// Buttons: face, light edge, dark rim.
struct ButtonColours {
  // The constants below fill these by position, so reordering the fields would silently swap the
  // shades.
  Colour face, light, rim;
};
inline constexpr ButtonColours btn_gray{{128, 128, 134}, {172, 172, 178}, {70, 70, 76}};
inline constexpr ButtonColours btn_green{{60, 170, 70}, {130, 220, 120}, {24, 90, 34}};
inline constexpr ButtonColours btn_yellow{{232, 200, 40}, {255, 240, 130}, {140, 110, 10}};
inline constexpr ButtonColours btn_orange{{232, 127, 23}, {250, 186, 100}, {130, 60, 10}};
inline constexpr ButtonColours btn_purple{{140, 70, 190}, {196, 140, 236}, {70, 30, 110}};
inline constexpr ButtonColours btn_blue{{50, 110, 210}, {120, 170, 245}, {22, 50, 120}};

// Units.
inline constexpr Colour skin{236, 188, 150};
inline constexpr Colour tunic{60, 90, 180};
inline constexpr Colour tunic_dark{34, 52, 120};
inline constexpr Colour hair{110, 70, 36};
inline constexpr Colour enemy_body{150, 60, 140};
inline constexpr Colour enemy_light{200, 110, 190};
inline constexpr Colour enemy_dark{90, 30, 84};
inline constexpr Colour hp_red{210, 40, 40};
// Nearly black, so hp_red stands out strongly against it.
inline constexpr Colour hp_back{30, 24, 28};

}  // namespace fv::art::pal
