#include <cmath>
#include <type_traits>

#include "factory/shelter_parts.h"

namespace fv {

using namespace shelter;

void ShelterControl::create() {
  sprite = art_;
  image_speed = 0;
  image_xscale = xs_;
  image_yscale = ys_;
  depth = 0;
}

void ShelterProp::create() {
  sprite = art_;
  image_speed = 0;
  depth = depth_;
}

void ShelterPump::create() {
  sprite = "shelter_pump";
  image_speed = 0;  // only a stroke moves the art on
  depth = kPlacedDepth - 2;
}

void ShelterPump::stroke_frame() {
  const double frames = sprite_frames();
  image_index = std::fmod(std::floor(image_index) + 1, frames);
}

namespace {

// Row k's buttons stand in columns; row 1 has no speed button.
constexpr double kColumn[] = {70, 146, 222, 298};
double row_y(int k) { return kRowTop + kRowStep * (k - 1); }

template <class Level, class Power, class Speed, class Drill>
void place_row(ScreenDef& s, int k) {
  const double y = row_y(k) + 40;
  s.place<Level>(kColumn[0], y);
  s.place<Power>(kColumn[1], y);
  if constexpr (!std::is_same_v<Speed, void>) s.place<Speed>(kColumn[2], y);
  s.place<Drill>(kColumn[3], y);
}

}  // namespace

ScreenDef shelter_screen() {
  ScreenDef s;
  s.name = "shelter";
  s.background = Colour{34, 30, 38};
  s.place<shelter_tausta>(0, 0);
  s.place<conveyor>(0, 50);
  // Pumps stand on the floor (their art's origin is the foot), the hero beside the first.
  s.place<pora_1>(62, 184);
  s.place<pora_2>(132, 184);
  s.place<pora_3>(202, 184);
  s.place<pora_4>(272, 184);
  s.place<miner_1>(32, 186);

  s.place<level_icon_1>(18, row_y(1) + 24);
  s.place<level_icon_2>(18, row_y(2) + 24);
  s.place<level_icon_3>(18, row_y(3) + 24);
  s.place<level_icon_4>(18, row_y(4) + 24);
  place_row<upgrade_level_1, upgrade_power_1, void, upgrade_drill_1>(s, 1);
  place_row<upgrade_level_2, upgrade_power_2, upgrade_speed_2, upgrade_drill_2>(s, 2);
  place_row<upgrade_level_3, upgrade_power_3, upgrade_speed_3, upgrade_drill_3>(s, 3);
  place_row<upgrade_level_4, upgrade_power_4, upgrade_speed_4, upgrade_drill_4>(s, 4);

  // The claims: caption, claim button, caption, timer upgrade button, one claim a line.
  s.place<buy_fish>(118, 446);
  s.place<buy_fish_upgrade>(316, 446);
  s.place<buy_token>(118, 478);
  s.place<buy_token_upgrade>(316, 478);
  s.place<buy_pet>(118, 510);
  s.place<buy_pet_upgrade>(316, 510);

  s.place<shelter_button_back>(56, 604);
  s.place<prestige>(180, 604);
  s.place<quick_buy_shelter>(304, 604);
  s.place<shelter_controller>(0, 0);
  return s;
}

}  // namespace fv
