#pragma once
// The super skill screen `skills_super`: eighteen lasting skills on two pages. Page 1, SUPER
// SKILLS, raises nine skills with super skill points (SSP) earned from the best stage; page 2,
// the DRONE LAB, holds two drone upgrades, four A.I. apps bought with SSP and switched on and
// off (each holds fogrim back while on) and three bullet types bought with caps, one loaded at
// a time. A two-tap reset for caps frees every point.
#include <array>
#include <string>

#include "core/game.h"
#include "ui/side_screen.h"

namespace fv {

enum class SuperSkillKind { upgrade, app, bullet };

struct SuperSkill {
  const char* key;   // "1" .. "9", "2_1" .. "2_9"
  const char* name;  // as the name line starts
  int page;
  SuperSkillKind kind;
  double price;  // SSP, or caps for the bullet types
  double cap;    // the highest level
  double GameState::*level;
  double GameState::*active;   // apps and bullet types
  double GameState::*reserve;  // apps
};
inline constexpr int kSuperSkills = 18;
// Index 0..8 page 1's skills 1..9, 9..17 the DRONE LAB's 2_1..2_9.
const std::array<SuperSkill, kSuperSkills>& super_skill_table();

// The free points: one at stage 150 and one more every 50 stages, less those spent; never
// below 0.
double free_ssp(const GameState& g);
// The fogrim an app may hold back: the pool as the battle last sized it, with the tanks and
// without the training camp's upgrades.
double fogrim_for_ai(const GameState& g);
// The fogrim held back by the apps switched on.
double fogrim_reservation(const GameState& g);

inline constexpr double kSuperSkillResetCost = 200;  // caps

class skillsuper_controller : public SideScreenController {
  FV_KIND(skillsuper_controller)
 public:
  void create() override;
  void step() override;
  void draw() override {}
  double reset_cost = kSuperSkillResetCost;
};

// The taps of the page shown, the reservation and the reset in its update; the bonus fields,
// the frame lines and the page in its drawing.
class skillsuper_draw_hud : public GameEntity {
  FV_KIND(skillsuper_draw_hud)
 public:
  void create() override;
  void step() override;
  void draw() override;

  std::array<double, kSuperSkills> skill_cost_{}, skill_max_{};
  double can_reset = 0;
  double showfogrim = 0, showregen = 0, showcost = 0;

 private:
  void buy(int i);
  void page_one_taps();
  void page_two_taps();
  void reset_taps();
  void draw_frame();
  void draw_page_one();
  void draw_page_two();
};

// The screen: the controller, its widgets and the drawing entity.
ScreenDef skills_super_screen();

}  // namespace fv
