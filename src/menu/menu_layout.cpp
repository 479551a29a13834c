#include "menu/menu_layout.h"

#include "menu/camp_widgets.h"
#include "menu/cheat_button.h"
#include "menu/marks.h"
#include "menu/menu_controller.h"
#include "menu/menu_tabs.h"
#include "menu/tutorial.h"

namespace fv {

namespace {

// Rows of the camp page while the panel is at rest (its top at the tab bar); the page comes
// up with the panel to rows at 232, 302, 372 below the title.
constexpr double kRise = kTabBarY - kPanelOpenY;
constexpr double kHeroRowTop[] = {232 + kRise, 302 + kRise, 372 + kRise};
constexpr double kSmithY = 472 + kRise;
constexpr double kPerkY = 528 + kRise;
constexpr double kPerkStep = 24;
constexpr double kButtonX = 320;

constexpr double kExitX = 344, kExitY = 56;
// The tapping hand stands over the middle of the battle field.
constexpr double kHandX = 200, kHandY = 330;
// A mark rests over the left (0) or right (1) top corner of its tab's button.
constexpr double kMarkY = kTabBarY + 6;
constexpr double tab_corner(int tab, int side) { return (tab - 1) * kTabWidth + (side ? 37 : 8); }

template <class Icon, class ClassIcon, class Badge, class Button, class Skills, class Hp,
          class Dmg, class Crit, class CritDmg, class Speed, class Dodge, class Parry>
void place_hero_row(ScreenDef& def, double top) {
  def.place<Icon>(28, top + 32);
  def.place<ClassIcon>(44, top + 46);
  def.place<Badge>(12, top + 18);
  def.place<Button>(kButtonX, top + 19);
  def.place<Skills>(kButtonX, top + 52);
  def.place<Hp>(60, top + 21);
  def.place<Dmg>(170, top + 21);
  def.place<Crit>(60, top + 35);
  def.place<CritDmg>(130, top + 35);
  def.place<Speed>(200, top + 35);
  def.place<Dodge>(60, top + 49);
  def.place<Parry>(130, top + 49);
}

}  // namespace

void place_bottom_menu(ScreenDef& def) {
  def.place<menu_controller>(0, 0);
  def.place<menu_tausta>(0, kTabBarY);
  def.place<menu_1>(0 * kTabWidth, kTabBarY)
      .place<menu_2>(1 * kTabWidth, kTabBarY)
      .place<menu_3>(2 * kTabWidth, kTabBarY)
      .place<menu_4>(3 * kTabWidth, kTabBarY)
      .place<menu_5>(4 * kTabWidth, kTabBarY)
      .place<menu_6>(5 * kTabWidth, kTabBarY)
      .place<menu_7>(6 * kTabWidth, kTabBarY)
      .place<menu_8>(7 * kTabWidth, kTabBarY);
  def.place<exit_button>(kExitX, kExitY);
  def.place<draw_menulocks>(0, 0);

  place_hero_row<slot_1, slot_1_1, icon_lvl_1, upgrade_weapon, class_skills_1, icon_hp_1,
                 icon_dmg_1, icon_crit_chance_1, icon_crit_dmg_1, icon_atk_spd_1, icon_dodge_1,
                 icon_parry_1>(def, kHeroRowTop[0]);
  place_hero_row<slot_2, slot_2_1, icon_lvl_2, upgrade_weapon2, class_skills_2, icon_hp_2,
                 icon_dmg_2, icon_crit_chance_2, icon_crit_dmg_2, icon_atk_spd_2, icon_dodge_2,
                 icon_parry_2>(def, kHeroRowTop[1]);
  place_hero_row<slot_3, slot_3_1, icon_lvl_3, upgrade_weapon3, class_skills_3, icon_hp_3,
                 icon_dmg_3, icon_crit_chance_3, icon_crit_dmg_3, icon_atk_spd_3, icon_dodge_3,
                 icon_parry_3>(def, kHeroRowTop[2]);

  def.place<smith_icon>(28, kSmithY)
      .place<icon_lvl_4>(12, kSmithY - 14)
      .place<quick_buy>(244, kSmithY - 6)
      .place<upgrade_smith>(kButtonX, kSmithY - 6);
  def.place<party_perk_slot_1>(14, kPerkY)
      .place<party_perk_slot_2>(14, kPerkY + kPerkStep)
      .place<party_perk_slot_3>(14, kPerkY + 2 * kPerkStep);

  // The guidance, after `menu_controller`, whose creation sets the depths they take theirs
  // from. The marks rest by the tab buttons of their tabs.
  def.place<tutorial_controller>(0, 0)
      .place<hand>(kHandX, kHandY)
      .place<hand_nohalo>(0, kTabBarY - 20);
  def.place<huutomerkki_scraps>(tab_corner(2, 1), kMarkY)
      .place<huutomerkki_skill>(tab_corner(3, 0), kMarkY)
      .place<huutomerkki_fogrim_factory>(tab_corner(3, 1), kMarkY)
      .place<huutomerkki_prestige>(tab_corner(5, 1), kMarkY)
      .place<huutomerkki_daily>(tab_corner(6, 0), kMarkY)
      .place<huutomerkki_daily_chest>(tab_corner(6, 1), kMarkY);
  def.place<CHEAT_button>(kExitX, kExitY + 30);
}

}  // namespace fv
