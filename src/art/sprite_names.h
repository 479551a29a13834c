#pragma once
// Names of the sprites the art paints, grouped as the screens use them. Screens name sprites by
// these strings; a name missing here draws as a magenta box and shows up in art::unpainted.
#include <array>
#include <string_view>

namespace fv::art {

// Buttons, 100x34, origin at the centre. Gray means "not available", a colour "available".
inline constexpr std::array<std::string_view, 6> kButtons{
    "button_gray", "button_green", "button_yellow", "button_orange", "button_purple", "button_blue"};

// Currency icons of the top bar, 14x14, origin top-left (the amount is drawn 16 px right).
inline constexpr std::array<std::string_view, 4> kIcons{
    "money_icon",        // gold coin
    "dust_icon",         // fogrim shard crystal
    "caps_icon",         // bottle cap
    "caps_icon_single",  // one cap, 10x10
};

// Bars, 28x4, origin top-left; drawn stretched across. Back, fill, frame in that order.
inline constexpr std::array<std::string_view, 3> kBars{"HP_bar_tausta", "HP_bar", "HP_bar_kehys"};

// Battle units, origin at the feet (bottom centre). `ukko` is race 1, `ukko2`..`ukko16` the rest.
inline constexpr std::string_view kHero = "ukko";
inline constexpr int kHeroRaces = 16;
inline constexpr std::array<std::string_view, 2> kBattleUnits{"enemy", "coin"};

// The five battle background layers, back to front. Each is 360 px wide and tiles
// horizontally; the top of each at the suggested y keeps them overlapping into one landscape.
struct LayerArt {
  std::string_view sprite;
  int height;
  double suggested_y;
};
inline constexpr std::array<LayerArt, 5> kBattleLayers{{
    {"bg_sky", 320, 0},
    {"bg_hills_far", 120, 150},
    {"bg_hills_near", 110, 190},
    {"bg_trees", 90, 220},
    {"bg_ground", 340, 300},
}};

// The particle shapes are fv::kParticleShapeSprites (runtime/particles.h), 64x64 about the centre.

}  // namespace fv::art
