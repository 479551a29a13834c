#include "prestige/prestige_layout.h"

#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "prestige/prestige_controller.h"
#include "prestige/prestige_widgets.h"

namespace fv {

namespace {

// The tab's rows as they stand with the panel open; the widgets are placed that far lower, on
// the panel at rest, and rise with it.
constexpr double kRise = kTabBarY - kPanelOpenY;
constexpr double kTabIconX = 30;
constexpr double kTabRowY[] = {282, 318, 354};
constexpr double kTabShardsY = 392;
constexpr double kButtonsY = 428;
constexpr double kGnomeY = 462;

constexpr double kOverlayIconX = 60;
constexpr double kOverlayRowY[] = {400, 440, 480};
constexpr double kOverlayShardsY = 530;

}  // namespace

void place_prestige(ScreenDef& def) {
  def.place<slot_1_death1>(kTabIconX, kTabRowY[0] + kRise)
      .place<slot_2_death1>(kTabIconX, kTabRowY[1] + kRise)
      .place<slot_3_death1>(kTabIconX, kTabRowY[2] + kRise)
      .place<shards1>(kTabIconX, kTabShardsY + kRise)
      .place<prestige_modifyparty>(100, kButtonsY + kRise)
      .place<prestige_prestige>(260, kButtonsY + kRise)
      .place<charged_gnome_button>(260, kGnomeY + kRise)
      .place<charged_gnome_icon>(196, kGnomeY + kRise);

  // The overlay, back to front: the dimming, the banner and the class icons, then the halo
  // and the shard icon over it.
  def.place<black_box_controller>(0, 0)
      .place<defeat_banner>(180, 324)
      .place<slot_1_death>(kOverlayIconX, kOverlayRowY[0])
      .place<slot_2_death>(kOverlayIconX, kOverlayRowY[1])
      .place<slot_3_death>(kOverlayIconX, kOverlayRowY[2])
      .place<halo_death>(kOverlayIconX, kOverlayShardsY)
      .place<shards>(kOverlayIconX, kOverlayShardsY);

  def.place<prestige_controller>(0, 0);
}

}  // namespace fv
