// What the skill screen draws over its placed icons and buttons. Nothing here writes game_state.
#include "display/plain_text.h"
#include "display/text.h"
#include "runtime/approx.h"
#include "skills/skill_screen.h"

namespace fv {

namespace {

constexpr Colour kYellow{255, 255, 0};
// Names longer than a short string: made once, not for every call.
const std::string kLocked = "skill_icon_locked", kBought = "skill_icon_bought", kCap = "caps_icon_single";

// The effect of one level: the kind's base, or an ultimate node's own, with "%" but for fogrim.
void effect_text(const GameState& g, int node, std::string& out) {
  // `base` is a member pointer that node 0 leaves null, so `node` must be 1 to 290. The HUD passes
  // skill_selected, which starts at 1 and takes only those numbers from select().
  const SkillNode& s = skill_nodes()[static_cast<size_t>(node)];
  out = plain_text(g.*s.base);
  if (s.kind != SkillKind::fogrim) out += '%';
}

}  // namespace

// The covers go one layer in front of the icons. A node with no level that is not available gets
// the locked cover; an available one with a level gets the bought cover. The selected node gets
// neither, so its own icon stays visible, and an available node without a level stays bare, which
// shows that it is open to buy.
void skill_controller::draw() {
  Draw& d = rt().draw();
  depth = icon(1).depth - 1;
  d.set_colour(c_white);
  const auto& level = gs().skill_level_tree_;
  const int sel = static_cast<int>(skill_selected);
  for (int n = 1; n <= kLastSkillNode; ++n) {
    const size_t i = static_cast<size_t>(n);
    if (level[i] == 0 && skill_available_[i] == 0 && sel != n) d.sprite(kLocked, 0, icon(n).x, icon(n).y);
  }
  for (int n = 1; n <= kLastSkillNode; ++n) {
    const size_t i = static_cast<size_t>(n);
    if (level[i] > 0 && skill_available_[i] == 1 && sel != n) d.sprite(kBought, 0, icon(n).x, icon(n).y);
  }
}

void skill_draw_lines::create() {
  x = y = 0;
  depth = skill_controller::kIconDepth + 1;
}

// The line ends are the icons' current positions, so the lines follow the drag with no offset of
// their own. Links from the centre use icon 0, so the controller must hold that icon too.
void skill_draw_lines::draw() {
  const skill_controller* c = rt().first<skill_controller>();
  if (!c) return;
  depth = c->icon(1).depth + 1;
  Draw& d = rt().draw();
  d.set_colour(dark_orange);
  for (const SkillLink& l : skill_link_lines()) {
    const skill_icon &a = c->icon(l.a), &b = c->icon(l.b);
    d.line_width(a.x, a.y, b.x, b.y, 4);
  }
}

void skill_draw_hud::create() {
  x = y = 0;
  depth = -6;
  ult = 0;
  draw_bonus.clear();
  skill_type.clear();
  const auto& nodes = skill_nodes();
  // Both arrays keep bare pointers to string literals, so nothing is copied or freed. Entry 0
  // stays null and must not be assigned to a string; draw() indexes them with the selection, which
  // starts at 1.
  for (int n = 1; n <= kLastSkillNode; ++n) skill_type_[static_cast<size_t>(n)] = skill_kind_name(nodes[static_cast<size_t>(n)].kind);
  for (int n = 1; n <= kLastSkillNode; ++n) skill_name_[static_cast<size_t>(n)] = nodes[static_cast<size_t>(n)].label;
}

void skill_draw_hud::draw() {
  const skill_controller* c = rt().first<skill_controller>();
  const Entity* back = rt().named("skill_back");
  const Entity* buy = rt().named("skill_buy");
  const Entity* reset = rt().named("skill_reset");
  const Entity* banner = rt().named("skill_banner");
  if (!c || !back || !buy || !reset || !banner) return;
  const GameState& g = gs();
  Draw& d = rt().draw();
  depth = banner->depth - 1;
  const int sel = static_cast<int>(c->skill_selected);
  const size_t s = static_cast<size_t>(sel);
  ult = is_ultimate_node(sel) ? 1 : 0;

  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_font("small_font");
  auto caption = [&](const Entity& b, const char* upper, const std::string& lower) {
    draw_text_outlined(d, b.x, b.y - 12, upper, c_white);
    draw_text_outlined(d, b.x, b.y, lower, c_white);
  };
  line_ = "SKILLS";
  caption(*back, "EXIT", line_);
  line_ = "SKILL";
  caption(*buy, "BUY", line_);
  if (approx_eq(c->reset_confirm, 0)) {
    line_ = plain_text(c->reset_cost);
    caption(*reset, "RESET", line_);
    d.sprite(kCap, 0, reset->x - 28, reset->y + 1);
  } else {
    line_ = "RESET";
    caption(*reset, "CONFIRM", line_);
  }

  // The detail panel of the selected node.
  d.set_colour(c_black);
  // Only the panel's backdrop is see-through: the alpha goes back to 1 before the text is drawn.
  d.set_alpha(0.4);
  d.rectangle(0, 550, 360, 600, false);
  d.set_alpha(1);
  skill_type = skill_type_[s];
  effect_text(g, sel, draw_bonus);
  line_ = draw_bonus;
  line_ += ' ';
  line_ += skill_name_[s];
  // Node 67 reads as its base value and "% phys dmg"; an ultimate node adds "/lvl" because it can
  // be bought again and again.
  if (approx_eq(ult, 1)) line_ += "/lvl";
  d.set_font("main_font");
  d.set_colour(c_white);
  d.text(180, 550, line_);

  d.set_font("small_font");
  line_ = "SKILL POINT COST ";
  // For an ultimate node this is the price of the next level, since buy_and_reset() refreshes it
  // every step: at level 2 it shows 3 + 2 = 5.
  line_ += plain_text(c->skill_cost_[s]);
  d.text(180, 566, line_);
  // One state word: a bought node reads PURCHASED even where a loaded save left it unavailable.
  const double level = g.skill_level_tree_[s];
  const bool available = approx_eq(c->skill_available_[s], 1);
  if (level > 0) {
    d.set_colour(kYellow);
    if (approx_eq(ult, 1)) {
      line_ = "PURCHASED (LVL ";
      line_ += plain_text(level);
      line_ += ')';
    } else {
      line_ = "PURCHASED";
    }
    d.text(180, 576, line_);
  } else if (available) {
    d.set_colour(light_green);
    d.text(180, 576, "AVAILABLE");
  } else {
    d.set_colour(light_orange);
    d.text(180, 576, "LOCKED");
  }
  d.set_colour(light_orange);
  line_ = "TOTAL SKILL POINTS SPENT ";
  line_ += plain_text(g.SP_spent);
  d.text(180, 586, line_);

  d.set_font("main_font");
  line_ = plain_text(g.SP);
  line_ += " SP AVAILABLE";
  draw_text_outlined(d, banner->x, banner->y + 6, line_, c_white);
}

}  // namespace fv
