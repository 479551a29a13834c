/*
 * Builds the skill tree screen and runs its input and purchases. skills_screen() lists what to
 * place, and the controller's create() then gathers pointers to the icons, buttons and marker and
 * loads prices and availability from the node table. Each step pans the icons, takes a new
 * selection, moves the marker, works out availability from the levels and only then handles BUY
 * and RESET. Levels, points and caps live in the game state; selection, prices and availability
 * are the controller's own and start afresh with it.
 */
#include "skills/skill_screen.h"

#include "runtime/approx.h"
#include "state/resets.h"

namespace fv {

namespace {

const char* icon_sprite(int node) {
  switch (skill_nodes()[static_cast<size_t>(node)].kind) {
    case SkillKind::dmg: return "skill_dmg";
    case SkillKind::gold: return "skill_gold";
    case SkillKind::hp: return "skill_hp";
    case SkillKind::crit: return "skill_crit";
    case SkillKind::xp: return "skill_xp";
    case SkillKind::fogrim: return "skill_fogrim";
    case SkillKind::dodge: return "skill_dodge";
    case SkillKind::ultimate: return "skill_ultimate";
    case SkillKind::speed: return "skill_speed";
    case SkillKind::none: break;
  }
  // Node 0 is in no row of the node table, so it keeps `none` and ends up here.
  return "skill_centre";
}

void still(Entity& e, const char* sprite, double depth) {
  e.sprite = sprite;
  e.image_speed = 0;
  e.depth = depth;
}

constexpr double kButtonY = 620;

}  // namespace

// The names are built once and kept for the whole run, so the returned pointer stays valid after
// the icon is gone. Node 42 gives "skill_icon_42".
const char* skill_icon::kind() const {
  static const std::array<std::string, kSkillNodeCount> kNames = [] {
    std::array<std::string, kSkillNodeCount> n;
    for (int i = 0; i < kSkillNodeCount; ++i) n[static_cast<size_t>(i)] = "skill_icon_" + std::to_string(i);
    return n;
  }();
  return kNames[static_cast<size_t>(node)].c_str();
}

void skill_icon::create() { still(*this, icon_sprite(node), skill_controller::kIconDepth); }

void skill_back::create() { still(*this, "button_orange", -5); }
void skill_buy::create() { still(*this, "button_gray", -5); }
void skill_reset::create() { still(*this, "button_purple", -5); }
void skill_banner::create() { still(*this, "skill_banner", -5); }

void skill_selection_marker::create() {
  sprite = "skill_marker";
  image_speed = 1;
  const skill_icon* first = rt().first<skill_icon>();
  depth = (first ? first->depth : skill_controller::kIconDepth) - 1;
}

void skill_controller::create() {
  SideScreenController::create();
  x = y = 0;
  // Icons are stored by node number, not by the order found. All 291 must exist by now, because
  // the home loop below and pan() use every entry without a null check.
  for (skill_icon* i : rt().all<skill_icon>()) icons_[static_cast<size_t>(i->node)] = i;
  back_ = rt().first<skill_back>();
  buy_ = rt().first<skill_buy>();
  reset_ = rt().first<skill_reset>();
  marker_ = rt().first<skill_selection_marker>();
  for (Entity* e : {static_cast<Entity*>(back_), static_cast<Entity*>(reset_), static_cast<Entity*>(buy_),
                    rt().named("skill_banner")})
    e->depth = -5;
  skill_selected = 1;
  reset_cost = 50;
  reset_confirm = 0;
  ult = 0;
  skill_cost_base_ult = kSkillCostBaseUlt;
  const auto& nodes = skill_nodes();
  for (int n = 1; n <= kLastSkillNode; ++n) skill_cost_[static_cast<size_t>(n)] = nodes[static_cast<size_t>(n)].price;
  for (int n = 1; n <= kLastSkillNode; ++n) skill_available_[static_cast<size_t>(n)] = nodes[static_cast<size_t>(n)].start;
  // Home is where the screen placed the icon, so it must be taken before the first pan() moves
  // anything.
  for (skill_icon* i : icons_) {
    i->xorig = i->xorigo = i->x;
    i->yorig = i->yorigo = i->y;
  }
  pan_x = pan_y = 0;
}

void skill_controller::step() {
  // No sound and no save on any of these; EXIT is the only way out.
  if (back_->released_over()) exit_to_battle(game());
  // Pan and selection come before the marker is placed, so the marker sits on the right icon in
  // the same frame. Availability comes before buying, which reads it.
  pan();
  select();
  marker_->x = icon(static_cast<int>(skill_selected)).x;
  marker_->y = icon(static_cast<int>(skill_selected)).y;
  refresh_skill_availability();
  buy_and_reset();
}

// The whole tree moves as one: one offset from home, dragged and sprung back by the game's one
// drag rule, a third of the way back each frame once it rests more than 900 px from home.
void skill_controller::pan() {
  drag.step_xy(rt().input(), pan_x, pan_y, {-kBound, kBound}, {-kBound, kBound});
  for (skill_icon* i : icons_) {
    // Positions are worked out from home each time, not added to the last ones, so rounding cannot
    // pile up.
    i->x = i->xorigo + pan_x;
    i->y = i->yorigo + pan_y;
    i->xorig = i->xorigo + drag.origin_x();
    i->yorig = i->yorigo + drag.origin_y();
  }
}

void skill_controller::select() {
  const Input& in = rt().input();
  if (!in.released()) return;
  const double px = in.x(), py = in.y();
  // The buttons lie over the tree, so a release on one must not also select an icon beneath it.
  if (back_->over(px, py) || reset_->over(px, py) || buy_->over(px, py)) return;
  // The last icon under the pointer wins: the highest node number.
  for (int n = 1; n <= kLastSkillNode; ++n)
    if (icon(n).over(px, py)) skill_selected = n;
}

void skill_controller::refresh_skill_availability() {
  const auto& nodes = skill_nodes();
  // Availability is rebuilt from nothing each step, so it falls back by itself when levels are
  // cleared. Rules reach one link only: buying node 1 opens node 2, but node 3 waits until 2 or 5
  // is bought.
  for (int n = 1; n <= kLastSkillNode; ++n) skill_available_[static_cast<size_t>(n)] = nodes[static_cast<size_t>(n)].start;
  const auto& level = gs().skill_level_tree_;
  for (const SkillRule& r : skill_unlock_rules())
    if (approx_gt(level[static_cast<size_t>(r.source)], 0)) skill_available_[static_cast<size_t>(r.target)] = 1;
}

void skill_controller::buy_and_reset() {
  GameState& g = gs();
  const int sel = static_cast<int>(skill_selected);
  const size_t s = static_cast<size_t>(sel);
  ult = is_ultimate_node(sel) ? 1 : 0;
  for (int u : skill_ultimate_nodes)
    skill_cost_[static_cast<size_t>(u)] = skill_cost_base_ult + g.skill_level_tree_[static_cast<size_t>(u)];

  const bool available = approx_eq(skill_available_[s], 1);
  const bool unbought = approx_le(g.skill_level_tree_[s], 0);
  const bool ultimate = approx_eq(ult, 1);
  buy_->sprite = (available && (unbought || ultimate)) ? "button_green" : "button_gray";

  // The price is read before the level rises, and the same amount goes into SP_spent, so a reset
  // can return exactly what was paid. An ultimate node at level 1 costs 4: 10 SP become 6.
  const double price = skill_cost_[s];
  if (buy_->pressed_over() && approx_ge(g.SP, price) && available && (ultimate || unbought)) {
    g.SP_spent += price;
    g.SP -= price;
    g.skill_level_tree_[s] += 1;
  }

  if (reset_->pressed_over()) {
    // The first press only arms the reset; a second one carries it out. With too few caps the
    // second press changes nothing and the reset stays armed.
    if (approx_eq(reset_confirm, 1) && approx_ge(g.caps, reset_cost)) {
      g.caps -= reset_cost;
      reset_confirm = 0;
      g.SP += g.SP_spent;
      g.SP_spent = 0;
      skillreset(g);
    } else if (approx_eq(reset_confirm, 0)) {
      reset_confirm = 1;
    }
  }
}

ScreenDef skills_screen() {
  ScreenDef s;
  s.name = "skills";
  s.background = Colour{22, 26, 36};
  const auto& homes = skill_icon_homes();
  // The lambda copies `n` because it is called after this loop has ended.
  for (int n = 0; n < kSkillNodeCount; ++n)
    s.placed.push_back({[n] { return std::make_unique<skill_icon>(n); }, homes[static_cast<size_t>(n)].x,
                        homes[static_cast<size_t>(n)].y});
  s.place<skill_draw_lines>(0, 0);
  s.place<skill_back>(60, kButtonY);
  s.place<skill_buy>(180, kButtonY);
  s.place<skill_reset>(300, kButtonY);
  s.place<skill_banner>(180, 4);
  s.place<skill_selection_marker>(homes[1].x, homes[1].y);
  s.place<skill_draw_hud>(0, 0);
  // Last, so its set-up finds every icon and button created.
  s.place<skill_controller>(0, 0);
  return s;
}

}  // namespace fv
