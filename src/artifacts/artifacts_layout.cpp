#include "artifacts/artifacts_layout.h"

#include "artifacts/arti_controller.h"
#include "artifacts/arti_widgets.h"
#include "menu/menu_controller.h"
#include "menu/menu_layout.h"

namespace fv {

namespace {

// The tab's rows as they stand with the panel open; the widgets are placed that far lower, on
// the panel at rest, and rise with it. The panel's lines hang below the strip's second row. At
// rest the strip lies wholly below the screen, so no tap on a tab button reaches a slot.
constexpr double kRise = kTabBarY - kPanelOpenY;
constexpr double kStripX = 50;
constexpr double kStripRowY[] = {272, 306};
constexpr double kSlotButtonsY = 478;
constexpr double kButtonsY = 538;
constexpr double kVendorY = 420;

template <class Top, class Bottom>
void column(ScreenDef& def, int c) {
  const double x = kStripX + c * kArtiColumnSpacing;
  def.place<Top>(x, kStripRowY[0] + kRise).template place<Bottom>(x, kStripRowY[1] + kRise);
}

}  // namespace

void place_artifacts(ScreenDef& def) {
  column<arti_slot_1, arti_slot_2>(def, 0);
  column<arti_slot_3, arti_slot_4>(def, 1);
  column<arti_slot_5, arti_slot_6>(def, 2);
  column<arti_slot_7, arti_slot_8>(def, 3);
  column<arti_slot_9, arti_slot_10>(def, 4);
  column<arti_slot_11, arti_slot_12>(def, 5);
  column<arti_slot_13, arti_slot_14>(def, 6);
  column<arti_slot_15, arti_slot_16>(def, 7);
  column<arti_slot_17, arti_slot_18>(def, 8);
  column<arti_slot_19, arti_slot_20>(def, 9);
  def.place<arti_slot_kehys>(kStripX, kStripRowY[0] + kRise);
  def.place<arti_levelup>(70, kSlotButtonsY + kRise)
      .place<arti_tierup>(180, kSlotButtonsY + kRise)
      .place<arti_reroll>(290, kSlotButtonsY + kRise)
      .place<arti_buy>(110, kButtonsY + kRise)
      .place<arti_slot_buy>(250, kButtonsY + kRise)
      .place<arti_vendor>(180, kVendorY + kRise);
  def.place<arti_controller>(0, 0);
}

}  // namespace fv
