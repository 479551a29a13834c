#pragma once
// The factory screen's entities by row or pump number, and its layout figures.
#include "factory/shelter.h"

namespace fv::shelter {

template <class A, class B, class C, class D>
Entity* pick(const Runtime& rt, int k) {
  switch (k) {
    case 1: return rt.first<A>();
    case 2: return rt.first<B>();
    case 3: return rt.first<C>();
    case 4: return rt.first<D>();
    default: return nullptr;
  }
}

inline Entity* pump(const Runtime& rt, int k) { return pick<pora_1, pora_2, pora_3, pora_4>(rt, k); }
inline Entity* level_button(const Runtime& rt, int k) {
  return pick<upgrade_level_1, upgrade_level_2, upgrade_level_3, upgrade_level_4>(rt, k);
}
inline Entity* power_button(const Runtime& rt, int k) {
  return pick<upgrade_power_1, upgrade_power_2, upgrade_power_3, upgrade_power_4>(rt, k);
}
// Row 1 has no speed button.
inline Entity* speed_button(const Runtime& rt, int k) {
  return k == 1 ? nullptr : pick<upgrade_speed_2, upgrade_speed_2, upgrade_speed_3, upgrade_speed_4>(rt, k);
}
inline Entity* drill_button(const Runtime& rt, int k) {
  return pick<upgrade_drill_1, upgrade_drill_2, upgrade_drill_3, upgrade_drill_4>(rt, k);
}
inline Entity* level_icon(const Runtime& rt, int k) {
  return pick<level_icon_1, level_icon_2, level_icon_3, level_icon_4>(rt, k);
}

// Where things stand.
inline constexpr double kRowTop = 196, kRowStep = 58;
inline constexpr double kHintX = 180, kHintY = 118;
inline constexpr double kPayoutX = 330;  // the conveyor's end

}  // namespace fv::shelter

namespace fv::shelter {

// Outlined text in a font and alignment.
void text(Draw& d, double x, double y, const std::string& t, Colour c, const char* font,
          HAlign h = HAlign::left, VAlign v = VAlign::middle);
// A button's two caption lines, centred: the label 12 px above the value.
void caption(Draw& d, const Entity* b, const std::string& label, const std::string& value,
             Colour c = c_white);
// One caption line centred on a button.
void caption(Draw& d, const Entity* b, const std::string& line, Colour c = c_white);

}  // namespace fv::shelter
