#pragma once
// The skill tree's one table: nodes 0 (the centre) to 290 with their kind, label, price, start
// availability and the bonus field their level feeds; the named node sets; the unlock rules and
// the lines they draw; the icons' home positions. The battle's bonus pass reads it too.
#include <array>

#include "state/game_state.h"

namespace fv {

inline constexpr int kSkillNodeCount = 291;  // node 0 and the skill nodes 1..290
inline constexpr int kLastSkillNode = 290;

enum class SkillKind { none, dmg, gold, hp, crit, xp, fogrim, dodge, ultimate, speed };
// "dmg", "gold", ... as the detail panel names them; "" for node 0.
const char* skill_kind_name(SkillKind kind);

struct SkillNode {
  SkillKind kind = SkillKind::none;
  const char* label = "";
  double price = 0;
  double start = 0;  // 1: may be bought without a bought neighbour
  double GameState::*field = nullptr;  // the bonus field the level feeds
  double GameState::*base = nullptr;   // times this per level
};
// Entry 0 is the centre, which has no columns.
const std::array<SkillNode, kSkillNodeCount>& skill_nodes();

inline constexpr std::array<int, 6> skill_start_nodes{1, 15, 27, 41, 53, 67};
inline constexpr std::array<int, 6> skill_gateway_nodes{14, 26, 40, 52, 66, 78};
// The price of an ultimate node at level 0; each level adds 1.
inline constexpr double kSkillCostBaseUlt = 3;


// A bought source makes its target available.
struct SkillRule {
  int source, target;
};
inline constexpr int kSkillRuleCount = 612;
// In ascending order of target.
const std::array<SkillRule, kSkillRuleCount>& skill_unlock_rules();

// The unordered pairs of the rules, one connector line each.
struct SkillLink {
  int a, b;
};
inline constexpr int kSkillLinkCount = 330;
const std::array<SkillLink, kSkillLinkCount>& skill_link_lines();

struct SkillPoint {
  double x, y;
};
const std::array<SkillPoint, kSkillNodeCount>& skill_icon_homes();

}  // namespace fv
