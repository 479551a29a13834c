#pragma once
// The party screen's stat sheet: the drawing step of `rm_create_char` and the widgets it writes
// beside (attribute icons, level anchors, perk slots); the currency icons are the battle's. The sheet shows the
// browsed pair's numbers from the controller's own stat fields and keeps the unlock flag, the
// party's perk races and the XP display texts current.
#include <string_view>

#include "core/game.h"

namespace fv {

class rm_create_char;

// A widget of the sheet: art only.
class SheetWidget : public GameEntity {
 public:
  SheetWidget(const char* art, double scale) : art_(art), scale_(scale) {}
  void create() override {
    sprite = art_;
    image_speed = 0;
    image_xscale = image_yscale = scale_;
  }

 private:
  const char* art_;
  double scale_;
};

#define FV_SHEET_WIDGET(kind_, art_, scale_)        \
  class kind_ : public SheetWidget {                \
    FV_KIND(kind_)                                  \
   public:                                          \
    kind_() : SheetWidget(art_, scale_) {}          \
  };
FV_SHEET_WIDGET(stats_str, "stats_str", 1)
FV_SHEET_WIDGET(stats_per, "stats_per", 1)
FV_SHEET_WIDGET(stats_dex, "stats_dex", 1)
FV_SHEET_WIDGET(stats_int, "stats_int", 1)
FV_SHEET_WIDGET(stats_mag, "stats_mag", 1)
FV_SHEET_WIDGET(stats_con, "stats_con", 1)
FV_SHEET_WIDGET(stats_ath, "stats_ath", 1)
FV_SHEET_WIDGET(stats_lck, "stats_lck", 1)
FV_SHEET_WIDGET(stars_race_lvl, "stars_lvl", 1)
FV_SHEET_WIDGET(stars_class_lvl, "stars_lvl", 1)
FV_SHEET_WIDGET(perk_slot_1, "party_perk_1", 2)
FV_SHEET_WIDGET(perk_slot_2, "stats_per_p", 2)
FV_SHEET_WIDGET(perk_slot_3, "stats_dex_p", 2)
#undef FV_SHEET_WIDGET

// The eight attributes in sheet order: short label, full name, row icon kind, perk icon art.
struct SheetAttribute {
  std::string_view label, name, icon, perk_icon;
};
extern const SheetAttribute kSheetAttributes[8];

// The drawing step of the party screen's controller.
void draw_party_sheet(rm_create_char& c);

}  // namespace fv
