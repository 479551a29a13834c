#pragma once
// The training camp page's widgets: art only, placed on the battle screen and moved, shown and
// dressed by `menu_controller`. Only `upgrade_weapon` has a behaviour of its own (the press
// bounce); `levelup_effect` is the flash a purchase starts over an icon.
#include "menu/panel.h"

namespace fv {

// A camp widget with its start art and scale; `layer` is how far in front of the panel it
// stands (its depth is the panel's minus `layer`).
class CampWidget : public PanelWidget {
 public:
  CampWidget(const char* art, double scale_x, double scale_y, int layer)
      : art_(art), scale_x_(scale_x), scale_y_(scale_y), layer_(layer) {}
  void create() override;
  int layer() const { return layer_; }

 private:
  const char* art_;
  double scale_x_, scale_y_;
  int layer_;
};

// Scales of the shared 100x34 button art on the camp page.
inline constexpr double kBuyButtonXs = 0.68, kBuyButtonYs = 0.88;     // 68 x 30
inline constexpr double kSmallButtonXs = 0.64, kSmallButtonYs = 0.76;  // 64 x 26
// Scales of the 12x12 race and class icon art.
inline constexpr double kSlotIconScale = 2.5, kClassIconScale = 1.25;

#define FV_CAMP_WIDGET(kind_, art_, sx_, sy_, layer_)           \
  class kind_ : public CampWidget {                              \
    FV_KIND(kind_)                                               \
   public:                                                       \
    kind_() : CampWidget(art_, sx_, sy_, layer_) {}              \
  };

// Hero slot icons (race art, or the fallen hero). `slot_1` also stands on the party screen and
// animates at `icon_speed` from its creation.
class slot_1 : public CampWidget {
  FV_KIND(slot_1)
 public:
  slot_1() : CampWidget("icon_race_1", kSlotIconScale, kSlotIconScale, 1) {}
  void create() override;
};
FV_CAMP_WIDGET(slot_2, "icon_race_2", kSlotIconScale, kSlotIconScale, 1)
FV_CAMP_WIDGET(slot_3, "icon_race_3", kSlotIconScale, kSlotIconScale, 1)
FV_CAMP_WIDGET(slot_1_1, "icon_class_1", kClassIconScale, kClassIconScale, 2)
FV_CAMP_WIDGET(slot_2_1, "icon_class_3", kClassIconScale, kClassIconScale, 2)
FV_CAMP_WIDGET(slot_3_1, "icon_class_2", kClassIconScale, kClassIconScale, 2)

// Slot 1's purchase button swells by 0.2 on a press and shrinks back by 0.05 a frame.
class upgrade_weapon : public CampWidget {
  FV_KIND(upgrade_weapon)
 public:
  upgrade_weapon() : CampWidget("button_blue", kBuyButtonXs, kBuyButtonYs, 2) {}
  void create() override;
  void step() override;
  double xscale = 1, yscale = 1;  // the placed scale
};
FV_CAMP_WIDGET(upgrade_weapon2, "button_yellow", kBuyButtonXs, kBuyButtonYs, 2)
FV_CAMP_WIDGET(upgrade_weapon3, "button_yellow", kBuyButtonXs, kBuyButtonYs, 2)
FV_CAMP_WIDGET(upgrade_smith, "button_green", kBuyButtonXs, kBuyButtonYs, 2)
FV_CAMP_WIDGET(quick_buy, "button_purple", kSmallButtonXs, kBuyButtonYs, 2)
FV_CAMP_WIDGET(class_skills_1, "button_orange", kSmallButtonXs, kSmallButtonYs, 2)
FV_CAMP_WIDGET(class_skills_2, "button_orange", kSmallButtonXs, kSmallButtonYs, 2)
FV_CAMP_WIDGET(class_skills_3, "button_orange", kSmallButtonXs, kSmallButtonYs, 2)

#define FV_CAMP_STATS(n)                                             \
  FV_CAMP_WIDGET(icon_hp_##n, "icon_stat_hp", 1, 1, 2)               \
  FV_CAMP_WIDGET(icon_dmg_##n, "icon_stat_dmg", 1, 1, 2)             \
  FV_CAMP_WIDGET(icon_crit_chance_##n, "icon_stat_crit", 1, 1, 2)    \
  FV_CAMP_WIDGET(icon_crit_dmg_##n, "icon_stat_critdmg", 1, 1, 2)    \
  FV_CAMP_WIDGET(icon_parry_##n, "icon_stat_parry", 1, 1, 2)         \
  FV_CAMP_WIDGET(icon_dodge_##n, "icon_stat_dodge", 1, 1, 2)         \
  FV_CAMP_WIDGET(icon_atk_spd_##n, "icon_stat_speed", 1, 1, 2)       \
  FV_CAMP_WIDGET(icon_lvl_##n, "icon_lvl", 1, 1, 2)
FV_CAMP_STATS(1)
FV_CAMP_STATS(2)
FV_CAMP_STATS(3)
#undef FV_CAMP_STATS

FV_CAMP_WIDGET(smith_icon, "smith_icon", 1, 1, 2)
FV_CAMP_WIDGET(icon_lvl_4, "icon_lvl", 1, 1, 3)
FV_CAMP_WIDGET(party_perk_slot_1, "party_perk_1", 1, 1, 3)
FV_CAMP_WIDGET(party_perk_slot_2, "party_perk_0", 1, 1, 3)
FV_CAMP_WIDGET(party_perk_slot_3, "party_perk_0", 1, 1, 3)

#undef FV_CAMP_WIDGET

// The flash over an icon after a rank-up, level-up or blacksmith tier: twice its art's size,
// 1.2 art frames a frame, gone once its frame reaches 6.
class levelup_effect : public GameEntity {
  FV_KIND(levelup_effect)
 public:
  void create() override;
  void step() override;
};

}  // namespace fv
