// The node table, the unlock rules and the icons' home layout, checked over the whole table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "skills/skill_table.h"

namespace fv {
namespace {

using G = GameState;

// The maps are compared whole, so an unexpected kind or price fails as an extra key. The price
// counts add up to 290 nodes, and 72 * 1 + 212 * 3 + 6 * 4 gives the total of 732.
TEST(SkillTable, KindsPricesAndStartNodes) {
  std::map<std::string, int> kinds;
  std::map<double, int> prices;
  double total = 0;
  for (int n = 1; n <= kLastSkillNode; ++n) {
    const SkillNode& s = skill_nodes()[n];
    ++kinds[skill_kind_name(s.kind)];
    ++prices[s.price];
    total += s.price;
    EXPECT_EQ(s.start, (n == 1 || n == 15 || n == 27 || n == 41 || n == 53 || n == 67) ? 1 : 0) << n;
    // The label is dereferenced to check that it is not empty, so it must not be null.
    EXPECT_TRUE(s.field && s.base && *s.label) << n;
  }
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"dmg", 90}, {"gold", 61}, {"fogrim", 33}, {"xp", 31}, {"hp", 27},
                                               {"dodge", 24}, {"crit", 12}, {"ultimate", 6}, {"speed", 6}}));
  EXPECT_EQ(prices, (std::map<double, int>{{1, 72}, {3, 212}, {4, 6}}));
  EXPECT_EQ(total, 732);
  EXPECT_EQ(skill_nodes()[0].kind, SkillKind::none);
  for (int g : skill_gateway_nodes) EXPECT_EQ(skill_nodes()[g].price, 3) << g;
}

// Fields and bases are compared as member pointers, so this checks which value a node feeds and
// not how much. Nodes 99 and 224 share the field skill_bonus_petbonus but take their amount from
// different bases.
TEST(SkillTable, LabelsAndTheirFields) {
  struct Case {
    int node;
    const char* label;
    double G::*field;
    double G::*base;
  };
  const Case cases[] = {
      // Nodes 1 and 2 pay the boss gold their label names, 184 and 185 all gold.
      {1, "boss gold", &G::skill_bonus_bossgold, &G::skill_bonus_base_gold},
      {2, "boss gold", &G::skill_bonus_bossgold, &G::skill_bonus_base_gold},
      {184, "all gold", &G::skill_bonus_ALLgold, &G::skill_bonus_base_gold},
      {185, "all gold", &G::skill_bonus_ALLgold, &G::skill_bonus_base_gold},
      {3, "ranged damage", &G::skill_bonus_ranged_dmg, &G::skill_bonus_base_dmg},
      {87, "crit damage", &G::skill_bonus_crit_dmg, &G::skill_bonus_base_dmg},
      {21, "parry", &G::skill_bonus_parry, &G::skill_bonus_base_dodge},
      {26, "max drone fogrim", &G::skill_bonus_maxfogrim, &G::skill_bonus_base_fogrim},
      {99, "pet bonus", &G::skill_bonus_petbonus, &G::skill_bonus_base_xp},
      {86, "XP bonus", &G::skill_bonus_xp_bonus, &G::skill_bonus_base_xp},
      {218, "Fish bonus", &G::skill_bonus_fish, &G::skill_bonus_base_ultimate_fish},
      {224, "Pet bonus", &G::skill_bonus_petbonus, &G::skill_bonus_base_ultimate_pet},
      {236, "XP bonus", &G::skill_bonus_xp_bonus, &G::skill_bonus_base_ultimate_xp},
      {248, "drone part bonus", &G::skill_bonus_drone, &G::skill_bonus_base_ultimate_drone},
      {290, "game speed", &G::skill_bonus_speed, &G::skill_bonus_base_speed},
  };
  for (const Case& c : cases) {
    const SkillNode& s = skill_nodes()[c.node];
    EXPECT_STREQ(s.label, c.label) << c.node;
    EXPECT_EQ(s.field, c.field) << c.node;
    EXPECT_EQ(s.base, c.base) << c.node;
  }
  // Every kind but the ultimate one names one base.
  std::map<SkillKind, double G::*> bases;
  for (int n = 1; n <= kLastSkillNode; ++n) {
    const SkillNode& s = skill_nodes()[n];
    // Ultimate nodes are skipped because their bases differ from node to node, as 218 and 224 show
    // above.
    if (s.kind == SkillKind::ultimate) continue;
    // The first node of a kind records its base, and emplace leaves that entry alone for later
    // nodes, which must then match it.
    auto [it, fresh] = bases.emplace(s.kind, s.base);
    EXPECT_TRUE(fresh || it->second == s.base) << n;
  }
}

// A rule says that buying its source makes its target available. No rule may repeat or point at
// its own source, and the list must stay sorted by target.
TEST(SkillTable, UnlockRulesAndTheirLines) {
  const auto& rules = skill_unlock_rules();
  std::set<std::pair<int, int>> seen;
  std::map<int, int> as_target;
  std::set<int> sources;
  for (size_t i = 0; i < rules.size(); ++i) {
    const SkillRule r = rules[i];
    EXPECT_NE(r.source, r.target);
    EXPECT_TRUE(seen.insert({r.source, r.target}).second) << r.source << " " << r.target;
    ++as_target[r.target];
    sources.insert(r.source);
    if (i) { EXPECT_LE(rules[i - 1].target, r.target); }
  }
  int both = 0, one_way = 0;
  // A pair that opens both ways is met once from each side, so that count is halved below. The
  // rules thus number 2 * 282 + 48 = 612.
  for (auto [s, tg] : seen) (seen.count({tg, s}) ? both : one_way) += 1;
  EXPECT_EQ(both / 2, 282);
  EXPECT_EQ(one_way, 48);
  EXPECT_EQ(as_target.count(0), 0u);
  for (int n = 1; n <= kLastSkillNode; ++n) {
    EXPECT_GE(as_target[n], 1) << n;
    EXPECT_LE(as_target[n], 5) << n;
  }
  for (int n = 0; n <= kLastSkillNode; ++n) {
    // The six tail ends lie 7 apart, and they are the only nodes that open nothing.
    const bool tail_end = n == 255 || n == 262 || n == 269 || n == 276 || n == 283 || n == 290;
    EXPECT_EQ(sources.count(n), tail_end ? 0u : 1u) << n;
  }
  // The tails run one way: 248 opens 249, 249 never opens 248.
  EXPECT_TRUE(seen.count({248, 249}) && !seen.count({249, 248}));
  EXPECT_TRUE(seen.count({0, 41}) && !seen.count({41, 0}));

  std::set<std::pair<int, int>> lines;
  // Both sets store the smaller node first, so a two-way pair of rules becomes one entry and the
  // direction of a line does not matter. 282 two-way and 48 one-way pairs make the 330 lines.
  for (const SkillLink& l : skill_link_lines()) lines.insert({std::min(l.a, l.b), std::max(l.a, l.b)});
  std::set<std::pair<int, int>> pairs;
  for (auto [s, tg] : seen) pairs.insert({std::min(s, tg), std::max(s, tg)});
  EXPECT_EQ(lines.size(), 330u);
  EXPECT_EQ(lines, pairs);
}

// Icons are 32 px squares about their home.
constexpr double kHalf = 16;

// The comparison is strict, so icons whose centres are exactly 32 pixels apart touch without
// overlapping.
bool boxes_overlap(SkillPoint a, SkillPoint b) {
  return std::abs(a.x - b.x) < 2 * kHalf && std::abs(a.y - b.y) < 2 * kHalf;
}

// Whether the segment pq enters the box about c (Liang-Barsky clipping).
bool segment_hits_box(SkillPoint p, SkillPoint q, SkillPoint c) {
  // The interval t0 to t1 is the part of the segment not yet clipped away, with 0 at p and 1 at q.
  // For a segment from (0, 0) to (100, 0) and a box about (50, 0), the sides narrow it to 0.34 to
  // 0.66, which is a hit.
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  // Each row holds the movement towards one side of the box and the distance from p to that side,
  // negative when p is already beyond it.
  const double tests[4][2] = {{-dx, p.x - (c.x - kHalf)}, {dx, (c.x + kHalf) - p.x},
                              {-dy, p.y - (c.y - kHalf)}, {dy, (c.y + kHalf) - p.y}};
  for (const auto& t : tests) {
    // The segment runs parallel to this side, so it can never cross it; it misses the box if it
    // starts beyond, and the division below would be by zero.
    if (t[0] == 0) {
      if (t[1] < 0) return false;
    } else if (const double r = t[1] / t[0]; t[0] < 0) {
      // A negative movement means the segment is entering through this side, so it raises the
      // start; a positive one is leaving and lowers the end.
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
  }
  // Equality counts as a hit, so a line that merely touches an icon's edge is rejected by the
  // layout test, unlike two touching icons.
  return t0 <= t1;
}

TEST(SkillLayout, CentreMidScreenNoOverlapsAndNoLineOverAThirdIcon) {
  const auto& home = skill_icon_homes();
  EXPECT_EQ(home[0].x, 180);
  EXPECT_EQ(home[0].y, 270);
  for (int a = 0; a <= kLastSkillNode; ++a)
    for (int b = a + 1; b <= kLastSkillNode; ++b) EXPECT_FALSE(boxes_overlap(home[a], home[b])) << a << " " << b;
  // The two joined icons are left out because the line ends at their centres and would always hit
  // them.
  for (const SkillLink& l : skill_link_lines())
    for (int c = 0; c <= kLastSkillNode; ++c)
      if (c != l.a && c != l.b) {
        EXPECT_FALSE(segment_hits_box(home[l.a], home[l.b], home[c])) << l.a << "-" << l.b << " over " << c;
      }
}

// The distance is measured between the icons' centres, so it is the full length of the line,
// including the parts inside the icons.
TEST(SkillLayout, JoinedNodesStayClose) {
  const auto& home = skill_icon_homes();
  for (const SkillLink& l : skill_link_lines())
    EXPECT_LT(std::hypot(home[l.a].x - home[l.b].x, home[l.a].y - home[l.b].y), 200) << l.a << "-" << l.b;
}

}  // namespace
}  // namespace fv
