#pragma once
// The skill tree screen `skills`: 291 node icons on a field larger than the screen, panned by
// dragging; a tap selects a node, BUY spends skill points on it, RESET gives every spent point
// back for 50 caps, EXIT returns to the battle. Only the levels, `SP_spent` and `caps` last.
#include <array>
#include <string>

#include "core/game.h"
#include "skills/skill_table.h"
#include "ui/drag_spring.h"
#include "ui/side_screen.h"

namespace fv {

// One node's icon; its kind is `skill_icon_N`, and its origin is its centre.
class skill_icon : public GameEntity {
 public:
  explicit skill_icon(int node) : node(node) {}
  const char* kind() const override;
  void create() override;

  int node;
  double xorig = 0, yorig = 0;    // drag origin
  double xorigo = 0, yorigo = 0;  // home position
};

class skill_back : public GameEntity {
  FV_KIND(skill_back)
 public:
  void create() override;
};
class skill_buy : public GameEntity {
  FV_KIND(skill_buy)
 public:
  void create() override;
};
class skill_reset : public GameEntity {
  FV_KIND(skill_reset)
 public:
  void create() override;
};
class skill_banner : public GameEntity {
  FV_KIND(skill_banner)
 public:
  void create() override;
};
class skill_selection_marker : public GameEntity {
  FV_KIND(skill_selection_marker)
 public:
  void create() override;
};

class skill_controller : public SideScreenController {
  FV_KIND(skill_controller)
 public:
  static constexpr double kIconDepth = 0;
  static constexpr double kBound = 900;  // how far the tree rests from home on each axis

  void create() override;
  void step() override;
  // The locked and bought covers over the icons.
  void draw() override;

  skill_icon& icon(int node) const { return *icons_[static_cast<size_t>(node)]; }

  double skill_selected = 1;
  double reset_cost = 50;
  double reset_confirm = 0;
  double ult = 0;
  double skill_cost_base_ult = kSkillCostBaseUlt;
  std::array<double, kSkillNodeCount> skill_cost_{};       // entry 0 unused
  std::array<double, kSkillNodeCount> skill_available_{};  // entry 0 unused
  DragSpring drag;
  double pan_x = 0, pan_y = 0;  // the common offset of every icon from its home

 private:
  void pan();
  void select();
  void refresh_skill_availability();
  void buy_and_reset();

  std::array<skill_icon*, kSkillNodeCount> icons_{};
  skill_back* back_ = nullptr;
  skill_buy* buy_ = nullptr;
  skill_reset* reset_ = nullptr;
  skill_selection_marker* marker_ = nullptr;
};

// Draws the connector lines, one layer behind the icons.
class skill_draw_lines : public GameEntity {
  FV_KIND(skill_draw_lines)
 public:
  void create() override;
  void draw() override;
};

// Draws the buttons' captions, the detail panel of the selected node and the banner's text.
class skill_draw_hud : public GameEntity {
  FV_KIND(skill_draw_hud)
 public:
  void create() override;
  void draw() override;

  double ult = 0;
  std::string draw_bonus, skill_type;
  std::array<const char*, kSkillNodeCount> skill_type_{}, skill_name_{};

 private:
  std::string line_;  // kept so a frame's texts reuse its room
};

ScreenDef skills_screen();

}  // namespace fv
