/*
 * Holds the skill tree as short hand-written lists and expands them into the tables that the rest
 * of the game reads. build_nodes() spreads the node ranges over one entry per node and then adds
 * prices and start flags. The unlock rules and the connector lines both come from the same two
 * lists of pairs, so what is drawn and what unlocks cannot drift apart. Each table is built on the
 * first call of its accessor and is constant from then on. Bonus fields are stored as member
 * pointers, so the tables hold no player's values and work with whichever GameState they are
 * applied to.
 */
#include <algorithm>
#include <utility>

#include "skills/skill_table.h"

namespace fv {

namespace {

using G = GameState;

// One group of nodes that share kind, label and bonus. Several rows may share one `base`, as the
// damage rows do, while `field` keeps their totals apart. Write the ranges in place as below:
// copying an initializer_list does not copy its elements, so a Row that outlives its braces would
// point at nothing.
struct Row {
  SkillKind kind;
  const char* label;
  double G::*field;
  double G::*base;
  std::initializer_list<std::pair<int, int>> nodes;  // ranges, both ends included
};

// The ordinary nodes by the field they feed; every node 1..290 but the six ultimate nodes
// stands in exactly one row.
const Row kRows[] = {
    {SkillKind::dmg, "phys dmg", &G::skill_bonus_phys_dmg, &G::skill_bonus_base_dmg,
     {{67, 70}, {76, 77}, {88, 92}, {217, 217}, {223, 223}, {229, 229}, {235, 235}, {241, 241}, {247, 247}}},
    {SkillKind::dmg, "magic dmg", &G::skill_bonus_magic_dmg, &G::skill_bonus_base_dmg,
     {{41, 44}, {50, 51}, {168, 172}, {215, 215}, {221, 221}, {227, 227}, {233, 233}, {239, 239}, {245, 245}}},
    {SkillKind::dmg, "chem dmg", &G::skill_bonus_chem_dmg, &G::skill_bonus_base_dmg,
     {{15, 18}, {24, 25}, {131, 135}, {216, 216}, {222, 222}, {228, 228}, {234, 234}, {240, 240}, {246, 246}}},
    {SkillKind::dmg, "ranged damage", &G::skill_bonus_ranged_dmg, &G::skill_bonus_base_dmg,
     {{3, 3}, {7, 8}, {29, 29}, {33, 34}, {55, 55}, {59, 60}, {213, 213}, {219, 219}, {225, 225}, {231, 231},
      {237, 237}, {243, 243}}},
    {SkillKind::dmg, "melee dmg", &G::skill_bonus_melee_dmg, &G::skill_bonus_base_dmg,
     {{4, 4}, {9, 10}, {31, 31}, {35, 36}, {57, 57}, {61, 62}, {214, 214}, {220, 220}, {226, 226}, {232, 232},
      {238, 238}, {244, 244}}},
    {SkillKind::dmg, "crit damage", &G::skill_bonus_crit_dmg, &G::skill_bonus_base_dmg,
     {{87, 87}, {130, 130}, {167, 167}, {195, 195}, {198, 198}, {201, 201}, {204, 204}, {207, 207}, {210, 210}}},
    {SkillKind::crit, "crit chance", &G::skill_bonus_crit_chance, &G::skill_bonus_base_crit,
     {{196, 197}, {199, 200}, {202, 203}, {205, 206}, {208, 209}, {211, 212}}},
    {SkillKind::gold, "boss gold", &G::skill_bonus_bossgold, &G::skill_bonus_base_gold,
     {{1, 2}, {5, 6}, {12, 13}, {110, 114}}},
    {SkillKind::gold, "nonboss gold", &G::skill_bonus_nonbossgold, &G::skill_bonus_base_gold,
     {{27, 28}, {30, 30}, {32, 32}, {38, 39}, {187, 191}}},
    {SkillKind::gold, "crate gold", &G::skill_bonus_crategold, &G::skill_bonus_base_gold,
     {{53, 54}, {56, 56}, {58, 58}, {64, 65}, {152, 156}}},
    {SkillKind::gold, "all gold", &G::skill_bonus_ALLgold, &G::skill_bonus_base_gold,
     {{95, 98}, {117, 120}, {146, 149}, {182, 185}, {251, 252}, {258, 259}, {265, 266}, {272, 273}, {279, 280},
      {286, 287}}},
    {SkillKind::fogrim, "max drone fogrim", &G::skill_bonus_maxfogrim, &G::skill_bonus_base_fogrim,
     {{26, 26}, {52, 52}, {78, 78}, {80, 84}, {101, 105}, {123, 127}, {138, 142}, {159, 163}, {175, 179}}},
    {SkillKind::hp, "hit points", &G::skill_bonus_hp, &G::skill_bonus_base_hp,
     {{11, 11}, {14, 14}, {23, 23}, {37, 37}, {40, 40}, {49, 49}, {63, 63}, {66, 66}, {75, 75}, {94, 94},
      {107, 107}, {129, 129}, {144, 144}, {165, 165}, {193, 193}, {249, 250}, {256, 257}, {263, 264},
      {270, 271}, {277, 278}, {284, 285}}},
    {SkillKind::dodge, "dodge", &G::skill_bonus_dodge, &G::skill_bonus_base_dodge,
     {{19, 20}, {47, 48}, {71, 72}, {253, 253}, {260, 260}, {267, 267}, {274, 274}, {281, 281}, {288, 288}}},
    // Parry has no base of its own: it uses the dodge base.
    {SkillKind::dodge, "parry", &G::skill_bonus_parry, &G::skill_bonus_base_dodge,
     {{21, 22}, {45, 46}, {73, 74}, {254, 254}, {261, 261}, {268, 268}, {275, 275}, {282, 282}, {289, 289}}},
    {SkillKind::speed, "game speed", &G::skill_bonus_speed, &G::skill_bonus_base_speed,
     {{255, 255}, {262, 262}, {269, 269}, {276, 276}, {283, 283}, {290, 290}}},
    {SkillKind::xp, "XP bonus", &G::skill_bonus_xp_bonus, &G::skill_bonus_base_xp,
     {{86, 86}, {108, 108}, {116, 116}, {145, 145}, {166, 166}, {181, 181}}},
    {SkillKind::xp, "fogrim shard bonus", &G::skill_bonus_fogrimshards, &G::skill_bonus_base_xp,
     {{79, 79}, {100, 100}, {109, 109}, {122, 122}, {137, 137}, {151, 151}, {158, 158}, {174, 174}, {186, 186}}},
    {SkillKind::xp, "factory production", &G::skill_bonus_factory, &G::skill_bonus_base_xp,
     {{85, 85}, {93, 93}, {106, 106}, {115, 115}, {128, 128}, {136, 136}, {143, 143}, {157, 157}, {164, 164},
      {173, 173}, {180, 180}, {192, 192}}},
    {SkillKind::xp, "pet bonus", &G::skill_bonus_petbonus, &G::skill_bonus_base_xp,
     {{99, 99}, {121, 121}, {150, 150}, {194, 194}}},
};

// No kind is stored, since build_nodes() gives all of these SkillKind::ultimate. Each has a base
// of its own even where the field is shared: node 224 feeds the same pet bonus field as nodes 99,
// 121, 150 and 194, but at its own rate per level.
struct Ultimate {
  int node;
  const char* label;
  double G::*field;
  double G::*base;
};
// Three of them add to a field of the ordinary nodes above.
const Ultimate kUltimates[] = {
    {218, "Fish bonus", &G::skill_bonus_fish, &G::skill_bonus_base_ultimate_fish},
    {224, "Pet bonus", &G::skill_bonus_petbonus, &G::skill_bonus_base_ultimate_pet},
    {230, "rune bonus", &G::skill_bonus_rune, &G::skill_bonus_base_ultimate_rune},
    {236, "XP bonus", &G::skill_bonus_xp_bonus, &G::skill_bonus_base_ultimate_xp},
    {242, "fogrim shard bonus", &G::skill_bonus_fogrimshards, &G::skill_bonus_base_ultimate_shards},
    {248, "drone part bonus", &G::skill_bonus_drone, &G::skill_bonus_base_ultimate_drone},
};

// Nodes 1..77 cost 1 but the gateways; 78..290 cost 3 but the ends of the tail chains.
double price_of(int n) {
  // The sixth gateway, 78, needs no mention here because it already falls in the range that costs
  // 3. So 77 costs 1, and both 66 and 78 cost 3.
  if (n <= 77) return (n == 14 || n == 26 || n == 40 || n == 52 || n == 66) ? 3 : 1;
  // An ultimate node gets 3 here, the same as kSkillCostBaseUlt; the skill screen then replaces
  // that with a price that grows with the level.
  return (n == 255 || n == 262 || n == 269 || n == 276 || n == 283 || n == 290) ? 4 : 3;
}

// Entry 0 is left as the default: kind `none`, an empty label and null member pointers. Code that
// follows `field` or `base` must therefore start at node 1.
std::array<SkillNode, kSkillNodeCount> build_nodes() {
  std::array<SkillNode, kSkillNodeCount> t{};
  // Both ends of a range count, so {67, 70} fills 67, 68, 69 and 70, and a single node is written
  // {217, 217}. An entry is assigned whole, so if two rows named the same node the later one would
  // silently win, and a node named in no row would keep null pointers.
  for (const Row& r : kRows)
    for (auto [lo, hi] : r.nodes)
      for (int n = lo; n <= hi; ++n) t[static_cast<size_t>(n)] = {r.kind, r.label, 0, 0, r.field, r.base};
  // This runs after the ordinary rows, so an ultimate node's entry would replace one that a range
  // had covered by mistake.
  for (const Ultimate& u : kUltimates)
    t[static_cast<size_t>(u.node)] = {SkillKind::ultimate, u.label, 0, 0, u.field, u.base};
  // Prices and start flags have to come after both loops above, because those assign whole entries
  // with price and start set to 0 and would wipe them out.
  for (int n = 1; n <= kLastSkillNode; ++n) t[static_cast<size_t>(n)].price = price_of(n);
  // These six are the ways into the tree: with no level bought anywhere, no rule applies and only
  // they can be bought.
  for (int n : skill_start_nodes) t[static_cast<size_t>(n)].start = 1;
  return t;
}

// Pairs that unlock each other.
constexpr std::pair<int, int> kBothWays[] = {
    // start cluster 1-14 (boss gold)
    {1, 2}, {2, 3}, {3, 5}, {5, 11}, {11, 6}, {6, 4}, {4, 2}, {5, 7}, {7, 8}, {6, 9},
    {9, 10}, {11, 12}, {11, 13}, {11, 14},
    // start cluster 15-26 (chem)
    {15, 16}, {15, 17}, {15, 18}, {18, 19}, {19, 20}, {20, 23}, {23, 22}, {22, 21}, {21, 18}, {23, 24},
    {23, 25}, {23, 26},
    // start cluster 27-40 (nonboss gold)
    {27, 28}, {28, 29}, {29, 30}, {30, 37}, {37, 32}, {32, 31}, {31, 28}, {30, 35}, {35, 36}, {32, 33},
    {33, 34}, {37, 38}, {37, 39}, {37, 40},
    // start cluster 41-52 (magic)
    {41, 42}, {41, 43}, {41, 44}, {44, 45}, {45, 46}, {46, 49}, {49, 48}, {48, 47}, {47, 44}, {49, 50},
    {49, 51}, {49, 52},
    // start cluster 53-66 (crate gold)
    {53, 54}, {54, 55}, {55, 56}, {56, 63}, {63, 58}, {58, 57}, {57, 54}, {56, 61}, {61, 62}, {58, 59},
    {59, 60}, {63, 64}, {63, 65}, {63, 66},
    // start cluster 67-78 (phys)
    {67, 68}, {67, 69}, {67, 70}, {70, 71}, {71, 72}, {72, 75}, {75, 74}, {74, 73}, {73, 70}, {75, 76},
    {75, 77}, {75, 78},
    // gateways and connector nodes
    {14, 86}, {86, 26}, {26, 108}, {108, 40}, {40, 116}, {116, 52}, {52, 145}, {145, 66}, {66, 166}, {166, 78},
    {78, 181}, {181, 14},
    // branches
    {14, 79}, {79, 80}, {80, 81}, {81, 82}, {82, 85}, {85, 84}, {84, 83}, {83, 80}, {86, 87}, {87, 88},
    {88, 89}, {89, 90}, {90, 93}, {93, 92}, {92, 91}, {91, 88}, {26, 100}, {100, 101}, {101, 102}, {102, 103},
    {103, 106}, {106, 105}, {105, 104}, {104, 101}, {108, 109}, {109, 110}, {110, 111}, {111, 112}, {112, 115}, {115, 114},
    {114, 113}, {113, 110}, {40, 122}, {122, 123}, {123, 124}, {124, 125}, {125, 128}, {128, 127}, {127, 126}, {126, 123},
    {116, 130}, {130, 131}, {131, 132}, {132, 133}, {133, 136}, {136, 135}, {135, 134}, {134, 131}, {52, 137}, {137, 138},
    {138, 139}, {139, 140}, {140, 143}, {143, 142}, {142, 141}, {141, 138}, {145, 151}, {151, 152}, {152, 153}, {153, 154},
    {154, 157}, {157, 156}, {156, 155}, {155, 152}, {66, 158}, {158, 159}, {159, 160}, {160, 161}, {161, 164}, {164, 163},
    {163, 162}, {162, 159}, {166, 167}, {167, 168}, {168, 169}, {169, 170}, {170, 173}, {173, 172}, {172, 171}, {171, 168},
    {78, 174}, {174, 175}, {175, 176}, {176, 177}, {177, 180}, {180, 179}, {179, 178}, {178, 175}, {181, 186}, {186, 187},
    {187, 188}, {188, 189}, {189, 192}, {192, 191}, {191, 190}, {190, 187},
    // gold rings
    {86, 95}, {95, 96}, {96, 97}, {97, 98}, {98, 95}, {97, 99}, {116, 117}, {117, 118}, {118, 120}, {120, 119},
    {119, 117}, {120, 121}, {145, 146}, {146, 147}, {147, 148}, {148, 149}, {149, 146}, {148, 150}, {181, 182}, {182, 183},
    {183, 185}, {185, 184}, {184, 182}, {185, 194},
    // outer ring, ultimate chains and crit chains
    {85, 94}, {94, 93}, {93, 195}, {195, 106}, {106, 107}, {107, 115}, {115, 198}, {198, 128}, {128, 129}, {129, 136},
    {136, 201}, {201, 143}, {143, 144}, {144, 157}, {157, 204}, {204, 164}, {164, 165}, {165, 173}, {173, 207}, {207, 180},
    {180, 193}, {193, 192}, {192, 210}, {210, 85}, {94, 213}, {213, 214}, {214, 215}, {215, 216}, {216, 217}, {217, 218},
    {107, 219}, {219, 220}, {220, 221}, {221, 222}, {222, 223}, {223, 224}, {129, 225}, {225, 226}, {226, 227}, {227, 228},
    {228, 229}, {229, 230}, {144, 231}, {231, 232}, {232, 233}, {233, 234}, {234, 235}, {235, 236}, {165, 237}, {237, 238},
    {238, 239}, {239, 240}, {240, 241}, {241, 242}, {193, 243}, {243, 244}, {244, 245}, {245, 246}, {246, 247}, {247, 248},
    {195, 196}, {196, 197}, {198, 199}, {199, 200}, {201, 202}, {202, 203}, {204, 205}, {205, 206}, {207, 208}, {208, 209},
    {210, 211}, {211, 212},

};
// The centre to the start nodes, and the tail chains outward from the ultimate nodes.
constexpr std::pair<int, int> kOneWay[] = {
    {0, 1}, {0, 15}, {0, 27}, {0, 41}, {0, 53}, {0, 67}, {218, 256}, {256, 257},
    {257, 258}, {258, 259}, {259, 260}, {260, 261}, {261, 262}, {224, 263}, {263, 264}, {264, 265},
    {265, 266}, {266, 267}, {267, 268}, {268, 269}, {230, 270}, {270, 271}, {271, 272}, {272, 273},
    {273, 274}, {274, 275}, {275, 276}, {236, 277}, {277, 278}, {278, 279}, {279, 280}, {280, 281},
    {281, 282}, {282, 283}, {242, 284}, {284, 285}, {285, 286}, {286, 287}, {287, 288}, {288, 289},
    {289, 290}, {248, 249}, {249, 250}, {250, 251}, {251, 252}, {252, 253}, {253, 254}, {254, 255},
};
// Together the two checks pin the lists at 282 two-way and 48 one-way pairs: 2 * 282 + 48 = 612
// rules and 282 + 48 = 330 lines. The tables have a fixed size, so a longer list would be written
// past their end and a shorter one would leave {0, 0} entries. A new two-way pair raises the rule
// count by 2 and the link count by 1; a one-way pair raises each by 1. Only the sizes are checked:
// a wrong or repeated pair of nodes still passes.
static_assert(std::size(kBothWays) * 2 + std::size(kOneWay) == kSkillRuleCount);
static_assert(std::size(kBothWays) + std::size(kOneWay) == kSkillLinkCount);

}  // namespace

// Returns string literals, so callers may keep the pointer, as the HUD does for its table of
// kinds. A new kind needs a case here and in icon_sprite(), or it falls through to the empty name
// and the centre's sprite.
const char* skill_kind_name(SkillKind kind) {
  switch (kind) {
    case SkillKind::dmg: return "dmg";
    case SkillKind::gold: return "gold";
    case SkillKind::hp: return "hp";
    case SkillKind::crit: return "crit";
    case SkillKind::xp: return "xp";
    case SkillKind::fogrim: return "fogrim";
    case SkillKind::dodge: return "dodge";
    case SkillKind::ultimate: return "ultimate";
    case SkillKind::speed: return "speed";
    case SkillKind::none: break;
  }
  return "";
}

const std::array<SkillNode, kSkillNodeCount>& skill_nodes() {
  // Built once, on the first call, so the reference and the entries in it stay valid to the end of
  // the program and may be held across frames.
  static const std::array<SkillNode, kSkillNodeCount> kNodes = build_nodes();
  return kNodes;
}

const std::array<SkillRule, kSkillRuleCount>& skill_unlock_rules() {
  static const std::array<SkillRule, kSkillRuleCount> kRules = [] {
    std::array<SkillRule, kSkillRuleCount> r{};
    size_t i = 0;
    // A two-way pair becomes two rules: {1, 2} lets node 1 open 2 and node 2 open 1. The comma
    // operator finishes its left side first, so `i` moves on in a fixed order.
    for (auto [a, b] : kBothWays) r[i++] = {a, b}, r[i++] = {b, a};
    // Only the first node opens the second: buying 218 opens 256, but owning 256 does nothing for
    // 218. Since the tail chains have no other way in, their nodes must be bought outward in
    // order.
    for (auto [a, b] : kOneWay) r[i++] = {a, b};
    // A stable sort keeps rules with the same target in list order, so the result is fully
    // determined by the lists. The table begins 2 to 1, 0 to 1, 1 to 2, 3 to 2, 4 to 2: the
    // centre's rule for node 1 comes second because one-way pairs were added last.
    std::stable_sort(r.begin(), r.end(), [](SkillRule p, SkillRule q) { return p.target < q.target; });
    return r;
  }();
  return kRules;
}

const std::array<SkillLink, kSkillLinkCount>& skill_link_lines() {
  static const std::array<SkillLink, kSkillLinkCount> kLines = [] {
    std::array<SkillLink, kSkillLinkCount> l{};
    size_t i = 0;
    // A two-way pair gives one line here, not two, or the same connector would be drawn twice. The
    // order of the ends carries no meaning.
    for (auto [a, b] : kBothWays) l[i++] = {a, b};
    // One-way pairs get the same kind of line, so nothing in this table tells them apart. They
    // include the six from node 0, so whoever draws the lines needs a position for the centre as
    // well.
    for (auto [a, b] : kOneWay) l[i++] = {a, b};
    return l;
  }();
  return kLines;
}

}  // namespace fv
