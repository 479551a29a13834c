/*
 * Runs the super skill screen from one table of skills whose member pointers lead to the level,
 * switch and reserve fields in the game state. The controller's step turns the page and derives
 * the free points from the best stage and the points spent. The drawing entity's step handles
 * purchases, switches and the reset, finding the buttons by kind names built from the table's
 * keys. Its drawing refreshes the bonuses first, then writes the texts and picks the button
 * sprites. Since the free points are derived anew from SSP_spent, a change to them has to go
 * through that field to last.
 */
#include "drone/super_skills.h"

#include <cmath>
#include <tuple>

#include "battle/bonuses.h"
#include "battle/stat_model.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "drone/drone_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

using G = GameState;
using K = SuperSkillKind;

// Game state values are doubles, flags and the page number included, so they are compared with a
// tolerance.
bool is(double v, double w) { return approx_eq(v, w); }
// A flag counts as on near 1 alone: 0 and, say, 2 both read as off.
bool on(double flag) { return is(flag, 1); }

constexpr Colour kSilver{192, 192, 192};
constexpr Colour kBeta{255, 40, 40};

// Where things stand.
constexpr double kRowY0 = 176, kRowStep = 40;
constexpr double kIconX = 26, kTextX = 50, kBuyX = 312;
constexpr double kLineStep = 10;
// The footer's five lines run down from here in steps of 10, so the last sits at 626.
constexpr double kFooterY = 586;

// Whole numbers, held finite as every amount is.
std::string whole(double v) { return plain_text(std::round(finite_cap(v))); }

// The entities of a key, by the table's index.
std::string buy_kind(int i) { return std::string("skillsuper_buy_") + super_skill_table()[i].key; }
std::string icon_kind(int i) { return std::string("skillsuper_icon_") + super_skill_table()[i].key; }

// The constructor just keeps the art and depth; create applies them, with image_speed 0 so that
// the art does not animate.
class SspWidget : public GameEntity {
 public:
  SspWidget(const char* art, double depth = -2) : art_(art), depth_(depth) {}
  void create() override {
    sprite = art_;
    image_speed = 0;
    depth = depth_;
  }

 private:
  const char* art_;
  double depth_;
};

// A skill's buy button and icon; the drawing entity draws their captions and texts.
class SspButton : public SspWidget {
 public:
  explicit SspButton(int i) : SspWidget("button_gray"), index(i) {}
  void create() override {
    SspWidget::create();
    image_xscale = image_yscale = 0.8;
    // Sets the visibility for the start. This class has no step of its own, so
    // skillsuper_draw_hud::step keeps it up to date when the page changes.
    visible = super_skill_table()[index].page == gs().super_skill_page;
  }
  const int index;
};

class SspIcon : public SspWidget {
 public:
  // No art is passed on: create below builds the sprite name from the skill's key and does not
  // call the base create, which would assign this null pointer to the sprite.
  explicit SspIcon(int i) : SspWidget(nullptr), index(i) {}
  void create() override {
    sprite = "ssp_icon_" + std::string(super_skill_table()[index].key);
    image_speed = 0;
    depth = -2;
    image_xscale = image_yscale = 2;
    // Runs step once so that an icon of the hidden page is not visible before its first update.
    step();
  }
  void step() override { visible = super_skill_table()[index].page == gs().super_skill_page; }
  const int index;
};

// Makes the button and icon classes of one skill. The key is pasted into the class names, and
// buy_kind and icon_kind rebuild those names from the table, so the key given here has to equal
// the key of table entry i. For (2_1, 9), entry 9 has the key "2_1" and its button is looked up as
// skillsuper_buy_2_1. With a mismatch the widget would follow another skill's page.
#define FV_SSP_PAIR(key, i)                                   \
  class skillsuper_buy_##key : public SspButton {             \
    FV_KIND(skillsuper_buy_##key)                             \
   public:                                                    \
    skillsuper_buy_##key() : SspButton(i) {}                  \
  };                                                          \
  class skillsuper_icon_##key : public SspIcon {              \
    FV_KIND(skillsuper_icon_##key)                            \
   public:                                                    \
    skillsuper_icon_##key() : SspIcon(i) {}                   \
  };
FV_SSP_PAIR(1, 0)
FV_SSP_PAIR(2, 1)
FV_SSP_PAIR(3, 2)
FV_SSP_PAIR(4, 3)
FV_SSP_PAIR(5, 4)
FV_SSP_PAIR(6, 5)
FV_SSP_PAIR(7, 6)
FV_SSP_PAIR(8, 7)
FV_SSP_PAIR(9, 8)
FV_SSP_PAIR(2_1, 9)
FV_SSP_PAIR(2_2, 10)
FV_SSP_PAIR(2_3, 11)
FV_SSP_PAIR(2_4, 12)
FV_SSP_PAIR(2_5, 13)
FV_SSP_PAIR(2_6, 14)
FV_SSP_PAIR(2_7, 15)
FV_SSP_PAIR(2_8, 16)
FV_SSP_PAIR(2_9, 17)
#undef FV_SSP_PAIR

class skillsuper_back : public SspWidget {
  FV_KIND(skillsuper_back)
 public:
  skillsuper_back() : SspWidget("button_orange") {}
};
class skillsuper_reset : public SspWidget {
  FV_KIND(skillsuper_reset)
 public:
  skillsuper_reset() : SspWidget("button_purple") {}
};
class superskillmenu1 : public SspWidget {
  FV_KIND(superskillmenu1)
 public:
  superskillmenu1() : SspWidget("ssp_tab") {}
};
class superskillmenu2 : public SspWidget {
  FV_KIND(superskillmenu2)
 public:
  superskillmenu2() : SspWidget("ssp_tab") {}
};
// The divider under the tabs wears the art of the page shown.
class jakoviiva : public SspWidget {
  FV_KIND(jakoviiva)
 public:
  jakoviiva() : SspWidget("jakoviiva_menu1") {}
  // A page value other than 2 falls back to the first page's art.
  void step() override { sprite = gs().super_skill_page == 2 ? "jakoviiva_menu2" : "jakoviiva_menu1"; }
};
class skillsuper_banner : public SspWidget {
  FV_KIND(skillsuper_banner)
 public:
  skillsuper_banner() : SspWidget("ssp_banner", -1) {}
};
class skillsuper_cap_icon : public SspWidget {
  FV_KIND(skillsuper_cap_icon)
 public:
  skillsuper_cap_icon() : SspWidget("caps_icon") {}
};

const Entity* find(const Runtime& rt, const std::string& kind) { return rt.named(kind); }

// False when the entity is not on the screen, so a widget that was not placed simply takes no
// taps.
bool released_on(const Runtime& rt, const std::string& kind) {
  const Entity* e = find(rt, kind);
  return e && e->released_over();
}

}  // namespace

// The order matters: the FV_SSP_PAIR lines and the switches in the page drawings rely on these
// indices. Pointers are null where a kind has no use for them: upgrades have neither active nor
// reserve, and bullets have no reserve, so test the kind or the pointer before following one. The
// table is built once, on the first call.
const std::array<SuperSkill, kSuperSkills>& super_skill_table() {
  static const std::array<SuperSkill, kSuperSkills> kTable{{
      {"1", "LIGHTNING REFLEXES", 1, K::upgrade, 1, 20, &G::super_skill_level_1, nullptr, nullptr},
      {"2", "ULTIMATE TOUGHNESS", 1, K::upgrade, 1, 9999, &G::super_skill_level_2, nullptr, nullptr},
      {"3", "FOGRIM TANKS", 1, K::upgrade, 1, 9999, &G::super_skill_level_3, nullptr, nullptr},
      {"4", "BOTTLE CAP WAREHOUSE", 1, K::upgrade, 1, 5, &G::super_skill_level_4, nullptr, nullptr},
      {"5", "BLESSING OF MIDAS", 1, K::upgrade, 1, 9999, &G::super_skill_level_5, nullptr, nullptr},
      {"6", "BLESSING OF ARTEMIS", 1, K::upgrade, 1, 9999, &G::super_skill_level_6, nullptr, nullptr},
      {"7", "BLESSING OF ARES", 1, K::upgrade, 1, 9999, &G::super_skill_level_7, nullptr, nullptr},
      {"8", "THE ART OF FISHING", 1, K::upgrade, 1, 1, &G::super_skill_level_8, nullptr, nullptr},
      {"9", "THE ART OF WAR", 1, K::upgrade, 1, 5, &G::super_skill_level_9, nullptr, nullptr},
      {"2_1", "EMPOWERED TURRET", 2, K::upgrade, 1, 9999, &G::super_skill_level_2_1, nullptr, nullptr},
      {"2_2", "CONDENSED FOGRIM", 2, K::upgrade, 1, 9999, &G::super_skill_level_2_2, nullptr, nullptr},
      {"2_3", "MILITARY A.I. APP", 2, K::app, 1, 1, &G::super_skill_level_2_3,
       &G::super_skill_active_2_3, &G::super_skill_fogrim_reserve_2_3},
      {"2_4", "TREASURE HUNTER A.I. APP", 2, K::app, 1, 1, &G::super_skill_level_2_4,
       &G::super_skill_active_2_4, &G::super_skill_fogrim_reserve_2_4},
      {"2_5", "CAP SEEKER A.I. APP", 2, K::app, 1, 1, &G::super_skill_level_2_5,
       &G::super_skill_active_2_5, &G::super_skill_fogrim_reserve_2_5},
      {"2_6", "EXPLORER A.I. APP", 2, K::app, 1, 1, &G::super_skill_level_2_6,
       &G::super_skill_active_2_6, &G::super_skill_fogrim_reserve_2_6},
      {"2_7", "PLASMA INFUSED BULLETS", 2, K::bullet, 200, 1, &G::super_skill_level_2_7,
       &G::super_skill_active_2_7, nullptr},
      {"2_8", "PHOTON INFUSED BULLETS", 2, K::bullet, 500, 1, &G::super_skill_level_2_8,
       &G::super_skill_active_2_8, nullptr},
      {"2_9", "ANTIMATTER INFUSED BULLETS", 2, K::bullet, 900, 1, &G::super_skill_level_2_9,
       &G::super_skill_active_2_9, nullptr},
  }};
  return kTable;
}

double free_ssp(const GameState& g) {
  // With MSrequiredforSSP at 150, stage 260 gives (260 - 100) / 50 = 3.2, so 3 points earned, and
  // stage 150 gives exactly 1. The tolerance keeps a quotient that lands a hair under a whole
  // number from losing a point.
  const double earned = std::floor((g.max_stage - (g.MSrequiredforSSP - 50)) / 50 + kTolerance);
  const double free = earned - g.SSP_spent;
  // More points spent than earned, or a result that is not finite, gives 0 rather than a debt.
  return std::isfinite(free) && free > 0 ? free : 0;
}

// The result may be negative: a pool of 50 plus 20 from super skills, less a smith_fogrim of 90,
// gives -20, and page_two_taps then refuses to switch on an app with a positive reserve.
double fogrim_for_ai(const GameState& g) {
  return g.showmaxfogrim + g.ssp_bonus_max_fogrim - g.smith_fogrim;
}

// The kind is tested before the pointers are followed, because active and reserve are both set for
// apps alone. With apps of 30 and 45 on and a third one off, the sum is 75.
double fogrim_reservation(const GameState& g) {
  double sum = 0;
  for (const SuperSkill& s : super_skill_table())
    if (s.kind == K::app && on(g.*s.active)) sum += g.*s.reserve;
  return sum;
}

// ---- The controller --------------------------------------------------------------------------

void skillsuper_controller::create() {
  SideScreenController::create();
  reset_cost = kSuperSkillResetCost;
}

void skillsuper_controller::step() {
  GameState& g = gs();
  Runtime& r = rt();
  if (released_on(r, "skillsuper_back")) exit_to_battle(game());
  if (released_on(r, "superskillmenu1")) g.super_skill_page = 1;
  if (released_on(r, "superskillmenu2")) g.super_skill_page = 2;
  // Overwrites SSP on each step, so a value written to it elsewhere lasts no longer than until
  // this line runs again.
  g.SSP = free_ssp(g);
}

// ---- The taps --------------------------------------------------------------------------------

void skillsuper_draw_hud::create() {
  // In front of the widgets at -2 and -1, as the captions are written over their sprites.
  depth = -3;
  // Buying and the captions both read these copies, so the price shown is the price taken.
  for (int i = 0; i < kSuperSkills; ++i) {
    skill_cost_[i] = super_skill_table()[i].price;
    skill_max_[i] = super_skill_table()[i].cap;
  }
  // The reset starts disarmed, so a first tap left unconfirmed does not carry over into a newly
  // opened screen.
  can_reset = 0;
  showfogrim = showregen = showcost = 0;
}

// Handles a release on one skill's button. A skill at its cap is left alone, and a purchase that
// cannot be paid for changes nothing.
void skillsuper_draw_hud::buy(int i) {
  GameState& g = gs();
  const SuperSkill& s = super_skill_table()[i];
  double& level = g.*s.level;
  if (!released_on(rt(), buy_kind(i)) || !approx_lt(level, skill_max_[i])) return;
  // Bullets are paid in caps and stay out of SSP_spent, so the free points are the same before and
  // after. Their cap is 1, hence the plain assignment.
  if (s.kind == K::bullet) {
    if (!approx_ge(g.caps, skill_cost_[i])) return;
    g.caps -= skill_cost_[i];
    level = 1;
    return;
  }
  if (!approx_ge(g.SSP, skill_cost_[i])) return;
  // Both fields move together: SSP_spent makes the purchase last when the controller derives SSP
  // again, and the direct cut makes the new balance hold until then. With 5 earned, 2 spent and a
  // price of 1, spent becomes 3 and SSP goes from 3 to 2, the value free_ssp gives next.
  g.SSP_spent += skill_cost_[i];
  g.SSP -= skill_cost_[i];
  level += 1;
}

void skillsuper_draw_hud::page_one_taps() {
  for (int i = 0; i < kSuperSkills; ++i)
    if (super_skill_table()[i].page == 1) buy(i);
}

// An owned app or bullet is already at its cap of 1, so the buying pass at the end ignores the
// release that has just switched it.
void skillsuper_draw_hud::page_two_taps() {
  GameState& g = gs();
  const auto& table = super_skill_table();
  // Switches first: the release that buys an app or a bullet type does not also switch it.
  for (int i = 0; i < kSuperSkills; ++i) {
    const SuperSkill& s = table[i];
    if (s.kind != K::app || !approx_ge(g.*s.level, 1) || !released_on(rt(), buy_kind(i))) continue;
    double& active = g.*s.active;
    // Switching off has no condition; switching on needs room for this app's reserve on top of
    // what the others hold. fogrim_reserved still has the sum of the last step, which leaves this
    // app out while it is off. With a reserve of 40 and 50 already held, a pool of 100 is enough
    // but 90 is not, as the comparison is strict.
    if (on(active)) active = 0;
    else if (approx_gt(fogrim_for_ai(g), g.*s.reserve + g.fogrim_reserved)) active = 1;
  }
  for (int i = 0; i < kSuperSkills; ++i) {
    const SuperSkill& s = table[i];
    if (s.kind != K::bullet || !approx_ge(g.*s.level, 1) || !released_on(rt(), buy_kind(i))) continue;
    // Read before the loop clears the switches. Read after it, the tapped type would look unloaded
    // and be loaded again, so a tap could not unload it.
    const bool loaded = on(g.*s.active);
    for (const SuperSkill& b : table)
      if (b.kind == K::bullet) g.*b.active = 0;
    if (!loaded) g.*s.active = 1;
  }
  for (int i = 0; i < kSuperSkills; ++i)
    if (table[i].page == 2) buy(i);
}

// The first tap on the button arms the reset and the second pays for it and carries it out.
void skillsuper_draw_hud::reset_taps() {
  GameState& g = gs();
  const Input& in = rt().input();
  // Steps without a release change nothing, so an armed reset waits for the next one.
  if (!in.released()) return;
  const bool on_button = released_on(rt(), "skillsuper_reset");
  // A release elsewhere, such as on a tab or a buy button, disarms the reset.
  if (!on_button) {
    can_reset = 0;
    return;
  }
  if (on(can_reset)) {
    // With too few caps the reset stays armed and nothing is taken. With no points spent there is
    // nothing to free, so no caps are charged.
    if (!approx_ge(g.caps, kSuperSkillResetCost) || !(g.SSP_spent > 0)) return;
    g.caps -= kSuperSkillResetCost;
    // SSP is not touched here: free_ssp subtracts SSP_spent, so with 5 earned and 4 spent the
    // controller's next step raises SSP from 1 to 5.
    g.SSP_spent = 0;
    for (const SuperSkill& s : super_skill_table()) {
      if (s.kind == K::bullet) continue;  // bought with caps: kept, loaded or not
      g.*s.level = 0;
      // Upgrades have no switch, hence the null test. Apps have to go off together with their
      // level, or they would go on reserving fogrim unowned.
      if (s.active) g.*s.active = 0;
    }
    can_reset = 0;
  } else if (g.SSP_spent > 0) {
    can_reset = 1;
  }
}

void skillsuper_draw_hud::step() {
  GameState& g = gs();
  Runtime& r = rt();
  // Only the page shown shows its buttons, and only they take taps.
  for (int i = 0; i < kSuperSkills; ++i)
    if (Entity* b = r.named(buy_kind(i))) b->visible = super_skill_table()[i].page == g.super_skill_page;
  if (is(g.super_skill_page, 1)) page_one_taps();
  if (is(g.super_skill_page, 2)) page_two_taps();
  // Summed after the page's taps, so an app switched in this step already counts, and on both
  // pages, since the footer shows it on both.
  g.fogrim_reserved = fogrim_reservation(g);
  reset_taps();
}

// ---- The drawing -----------------------------------------------------------------------------

void skillsuper_draw_hud::draw() {
  GameState& g = gs();
  // Comes first because the ssp_bonus fields are read just below, and the levels may have changed
  // in this step's taps.
  super_skill_bonuses(g);
  showfogrim = g.showmaxfogrim + g.ssp_bonus_max_fogrim;
  if (showfogrim < 0) showfogrim = 0;
  showregen = g.showfogrimregen + g.ssp_bonus_fogrim_regen2;
  // The two percentages compound rather than add: 20 and 50 give 1.2 * 1.5 = 1.8 times the cost,
  // not 1.7.
  showcost = g.showfogrimcost * (1 + g.ssp_bonus_dronefogrimcost3 / 100) *
             (1 + g.ssp_bonus_dronefogrimcost2 / 100);
  draw_frame();
  if (is(g.super_skill_page, 1)) draw_page_one();
  if (is(g.super_skill_page, 2)) draw_page_two();
  Draw& d = rt().draw();
  if (const Entity* cap = find(rt(), "skillsuper_cap_icon")) {
    d.set_font("main_font");
    d.set_halign(HAlign::left);
    d.set_valign(VAlign::middle);
    text_plain(d, cap->x + 18, cap->y + 7, whole(g.caps), c_white);
  }
}

void skillsuper_draw_hud::draw_frame() {
  const GameState& g = gs();
  const Runtime& r = rt();
  Draw& d = rt().draw();
  d.set_alpha(1);
  d.set_font("small_font");
  d.set_halign(HAlign::right);
  d.set_valign(VAlign::top);
  text_plain(d, 356, 2, "BETA", kBeta);
  // Captions take their place from the widget found, so moving a widget in skills_super_screen
  // moves its text along, and a widget that was not placed gets none.
  if (const Entity* back = find(r, "skillsuper_back"))
    draw_caption(d, back->x, back->y + kCaptionGap / 2, "EXIT", "SKILLS");
  if (const Entity* reset = find(r, "skillsuper_reset")) {
    if (on(can_reset)) {
      draw_caption(d, reset->x, reset->y + kCaptionGap / 2, "CONFIRM", "RESET?");
    } else {
      draw_caption(d, reset->x, reset->y + kCaptionGap / 2, "RESET", whole(kSuperSkillResetCost));
      // The icon's place depends on the width of the price: a text 20 wide puts it 10 + 13 = 23
      // left of the button's centre.
      const double w = d.string_width(whole(kSuperSkillResetCost));
      d.sprite("caps_icon_single", 0, reset->x - w / 2 - 13, reset->y + kCaptionGap / 2 - 5);
    }
  }
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  text_plain(d, 180, kFooterY, "TOTAL SUPER SKILL POINTS SPENT " + whole(g.SSP_spent), c_white);
  // The same amount as fogrim_for_ai, except that draw has already floored the pool at 0 before
  // smith_fogrim comes off.
  text_plain(d, 180, kFooterY + 10, "DRONE FOGRIM FOR A.I. " + whole(showfogrim - g.smith_fogrim), dark_orange);
  text_plain(d, 180, kFooterY + 20, "FOGRIM RESERVED " + whole(g.fogrim_reserved), dark_orange);
  // Regen and cost skip whole(), whose rounding would turn a cost of 1.4 into 1.
  text_plain(d, 180, kFooterY + 30, "FOGRIM REGEN " + plain_text(finite_cap(showregen)), dark_orange);
  text_plain(d, 180, kFooterY + 40, "DRONE ATTACK FOGRIM COST " + plain_text(finite_cap(showcost)), dark_orange);
  if (const Entity* banner = find(r, "skillsuper_banner")) {
    d.set_font("title_xl_font");
    draw_text_outlined(d, banner->x, banner->y - 8, whole(g.SSP) + " SSP AVAILABLE", c_white);
    d.set_font("small_font");
    text_plain(d, banner->x, banner->y + 12, "EARN SUPER SKILL POINTS REACHING STAGE 150", light_orange);
    text_plain(d, banner->x, banner->y + 22, "AND EVERY 50 STAGES AFTER 150 (200,250,300..)",
               light_orange);
  }
  // A page value other than 2 lights the first tab, in line with the divider's art.
  const bool first = !is(g.super_skill_page, 2);
  // The second entry takes its type from the first, which therefore has to spell out std::tuple.
  for (auto [kind, top, bottom, shown] :
       {std::tuple{"superskillmenu1", "SUPER", "SKILLS", first}, {"superskillmenu2", "DRONE", "LAB", !first}}) {
    const Entity* tab = find(r, kind);
    if (!tab) continue;
    d.set_font("small_font");
    text_plain(d, tab->x, tab->y - kCaptionGap / 2, top, shown ? c_white : kSilver);
    text_plain(d, tab->x, tab->y + kCaptionGap / 2, bottom, shown ? c_white : kSilver);
  }
}

void skillsuper_draw_hud::draw_page_one() {
  GameState& g = gs();
  Runtime& r = rt();
  Draw& d = r.draw();
  const auto& table = super_skill_table();
  auto P = [&](double G::*f) { return whole(g.*f); };
  // Rounds after multiplying, so the total may differ from the rounded figure times the level: 2.4
  // per level shows as 2, but as 7 at level 3.
  auto PL = [&](double G::*f, double level) { return whole(g.*f * level); };
  d.set_font("small_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  // Relies on page 1 filling table indices 0 to 8; the case labels are the index plus 1, which
  // equals the skill's key.
  for (int i = 0; i < 9; ++i) {
    const Entity* icon = find(r, icon_kind(i));
    if (!icon) continue;
    const double L = g.*table[i].level;
    const std::string lvl = whole(L);
    std::string l2, l3;
    switch (i + 1) {
      case 1:
        l2 = "+" + P(&G::super_skill_power_per_lvl_1) + "% GAME SPEED PER LVL (ADDITIVE)";
        l3 = "TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_1, L) + "%";
        break;
      case 2:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2) + "% HIT POINTS PER LVL";
        l3 = "TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_2, L) + "%";
        break;
      case 3:
        l2 = "+" + P(&G::super_skill_power_per_lvl_3) + " DRONE FOGRIM PER LVL";
        l3 = "TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_3, L);
        break;
      // The sentence runs on from the second line into the third, so the total shares that line.
      case 4:
        l2 = "CAP BARRELS HAVE +" + P(&G::super_skill_power_per_lvl_4) + "% CHANCE FOR AN";
        l3 = "EXTRA BOTTLE CAP. TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_4, L) + "%";
        break;
      case 5:
        l2 = "+" + P(&G::super_skill_power_per_lvl_5_1) + "% GOLD, +" + P(&G::super_skill_power_per_lvl_5_2) +
             "% HP PER LVL";
        l3 = "TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_5_1, L) + "% GOLD, +" +
             PL(&G::super_skill_power_per_lvl_5_2, L) + "% HP";
        break;
      case 6:
        l2 = "+" + P(&G::super_skill_power_per_lvl_6_1) + "% RANGED DMG, +" +
             P(&G::super_skill_power_per_lvl_6_2) + "% HP PER LVL";
        l3 = "TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_6_1, L) + "% RANGED DMG, +" +
             PL(&G::super_skill_power_per_lvl_6_2, L) + "% HP";
        break;
      case 7:
        l2 = "+" + P(&G::super_skill_power_per_lvl_7_1) + "% MELEE DMG, +" +
             P(&G::super_skill_power_per_lvl_7_2) + "% HP PER LVL";
        l3 = "TOTAL AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_7_1, L) + "% MELEE DMG, +" +
             PL(&G::super_skill_power_per_lvl_7_2, L) + "% HP";
        break;
      // This skill stops at level 1, so it shows its condition in place of a total.
      case 8:
        l2 = P(&G::super_skill_power_per_lvl_8) + " FISH BAIT AFTER PRESTIGING AT";
        l3 = "80% OF MAX STAGE OR HIGHER";
        break;
      case 9:
        l2 = "CHARGED GNOMES WORKS " + P(&G::super_skill_power_per_lvl_9) + "% FURTHER";
        l3 = "TOTAL BONUS AT LVL " + lvl + ": +" + PL(&G::super_skill_power_per_lvl_9, L) + "% OF MS";
        break;
    }
    const double x = kTextX, y = icon->y;
    text_plain(d, x, y - kLineStep, std::string(table[i].name) + " (LVL " + lvl + ")", c_white);
    text_plain(d, x, y, l2, light_orange);
    text_plain(d, x, y + kLineStep, l3, light_orange);
  }
  for (int i = 0; i < 9; ++i) {
    Entity* b = r.named(buy_kind(i));
    if (!b) continue;
    const bool maxed = approx_ge(g.*table[i].level, skill_max_[i]);
    // Green means that a tap would buy: the test uses the same funds and cap as buy, so colour and
    // effect agree.
    b->sprite = !approx_ge(g.SSP, skill_cost_[i]) || maxed ? "button_gray" : "button_green";
  }
  for (int i = 0; i < 9; ++i) {
    const Entity* b = find(r, buy_kind(i));
    if (!b) continue;
    if (approx_ge(g.*table[i].level, skill_max_[i]))
      draw_caption(d, b->x, b->y + kCaptionGap / 2, "MAXED", "OUT");
    else draw_caption(d, b->x, b->y + kCaptionGap / 2, "BUY", whole(skill_cost_[i]) + " SSP");
  }
}

// Texts, button colour and caption are worked out per skill in one pass, because all three depend
// on its kind and on whether it is switched on.
void skillsuper_draw_hud::draw_page_two() {
  GameState& g = gs();
  Runtime& r = rt();
  Draw& d = r.draw();
  const auto& table = super_skill_table();
  auto P = [&](double G::*f) { return whole(g.*f); };
  for (int i = 9; i < kSuperSkills; ++i) {
    const SuperSkill& s = table[i];
    const Entity* icon = find(r, icon_kind(i));
    Entity* b = r.named(buy_kind(i));
    const double L = g.*s.level;
    const std::string lvl = whole(L);
    // The pointer is tested first because the two upgrades have a null active; they count as not
    // active.
    const bool active = s.active && on(g.*s.active);
    std::string l2, l3, l4;
    // Index 9 becomes case 1 and index 17 case 9, matching the second number of the key.
    switch (i - 8) {
      case 1:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_1) + "% DRONE DMG AND FOGRIM COST";
        l3 = "TOTAL AT LVL " + lvl + ": +" + whole(g.super_skill_power_per_lvl_2_1 * L) + "%";
        break;
      case 2:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_2) + " DRONE FOGRIM REGEN PER SEC.";
        l3 = "TOTAL AT LVL " + lvl + ": +" + whole(g.super_skill_power_per_lvl_2_2 * L) + "/S";
        break;
      case 3:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_3_1) + "% HERO DMG, +" +
             P(&G::super_skill_power_per_lvl_2_3_2) + "% HP PER LVL";
        break;
      case 4:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_4_1) + "% ALL GOLD, +" +
             P(&G::super_skill_power_per_lvl_2_4_2) + "% HP PER LVL";
        break;
      case 5: l2 = "INCREASED CHANCE TO FIND CAP BARRELS"; break;
      // The 25 is written out here, not read from the game state like the powers in the cases
      // above.
      case 6: l2 = "+25% GAME SPEED (ADDITIVE)"; break;
      case 7:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_7_1) + "% DRONE DMG, +" +
             P(&G::super_skill_power_per_lvl_2_7_2) + "% FOGRIM COST";
        break;
      case 8:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_8_1) + "% DRONE DMG, +" +
             P(&G::super_skill_power_per_lvl_2_8_2) + "% FOGRIM COST";
        break;
      case 9:
        l2 = "+" + P(&G::super_skill_power_per_lvl_2_9_1) + "% DRONE DMG, +" +
             P(&G::super_skill_power_per_lvl_2_9_2) + "% FOGRIM COST";
        break;
    }
    if (s.kind == K::app)
      l3 = "RESERVE " + whole(g.*s.reserve) + (active ? " FOGRIM, ACTIVE" : " FOGRIM, NOT ACTIVE");
    if (s.kind == K::bullet) {
      l3 = active ? "LOADED, 1 BULLET TYPE CAN BE" : "NOT LOADED, 1 BULLET TYPE CAN BE";
      l4 = "LOADED AT THE TIME";
    }
    if (icon) {
      d.set_font("small_font");
      d.set_halign(HAlign::left);
      d.set_valign(VAlign::middle);
      // Keeps the block centred on the icon: three lines sit at -10, 0 and 10 from its centre,
      // four at -15, -5, 5 and 15.
      const double top = icon->y - (l4.empty() ? kLineStep : 1.5 * kLineStep);
      text_plain(d, kTextX, top, std::string(s.name) + " (LVL " + lvl + ")", c_white);
      text_plain(d, kTextX, top + kLineStep, l2, light_orange);
      if (!l3.empty()) text_plain(d, kTextX, top + 2 * kLineStep, l3, light_orange);
      if (!l4.empty()) text_plain(d, kTextX, top + 3 * kLineStep, l4, light_orange);
    }
    // The texts hang on the icon and the caption on the button, so a missing one drops just its
    // own part.
    if (!b) continue;
    const bool owned = approx_ge(L, 1);
    const bool maxed = approx_ge(L, skill_max_[i]);
    const double funds = s.kind == K::bullet ? g.caps : g.SSP;
    // Later lines override earlier ones, so their order is the priority. An owned app is at its
    // cap and first turns gray, then yellow when on or blue when off; gray is left for a maxed
    // upgrade or a skill not owned that cannot be paid for.
    std::string sprite = "button_green";
    if (!approx_ge(funds, skill_cost_[i])) sprite = "button_gray";
    if (maxed) sprite = "button_gray";
    if (s.kind != K::upgrade && active) sprite = "button_yellow";
    if (s.kind != K::upgrade && !active && owned) sprite = "button_blue";
    b->sprite = sprite;
    // Apps and bullets have a cap of 1, so past the first two branches they are owned and the
    // caption tells their switch instead of a price.
    if (!maxed && s.kind == K::bullet) {
      draw_caption(d, b->x, b->y + kCaptionGap / 2, "UNLOCK", whole(skill_cost_[i]));
      const double w = d.string_width(whole(skill_cost_[i]));
      d.sprite("caps_icon_single", 0, b->x - w / 2 - 13, b->y + kCaptionGap / 2 - 5);
    } else if (!maxed) {
      draw_caption(d, b->x, b->y + kCaptionGap / 2, "BUY", whole(skill_cost_[i]) + " SSP");
    } else if (s.kind == K::upgrade) {
      draw_caption(d, b->x, b->y + kCaptionGap / 2, "MAXED", "OUT");
    } else if (active) {
      draw_caption(d, b->x, b->y + kCaptionGap / 2, "SKILL", "ACTIVE");
    } else {
      draw_caption(d, b->x, b->y + kCaptionGap / 2, s.kind == K::app ? "NOT" : "SET", "ACTIVE");
    }
  }
}

// ---- The screen ------------------------------------------------------------------------------

namespace {

// Puts a skill's icon and button on one line: row 0 is at y 176 and row 8 at 176 + 8 * 40 = 496.
template <class Buy, class Icon>
void place_row(ScreenDef& s, int row) {
  const double y = kRowY0 + row * kRowStep;
  s.place<Icon>(kIconX, y);
  s.place<Buy>(kBuyX, y);
}

}  // namespace

// Both pages use rows 0 to 8, so two skills share each spot and their page visibility decides
// which one shows. A new skill needs its table entry, its FV_SSP_PAIR line and a row here under
// the same key.
ScreenDef skills_super_screen() {
  ScreenDef s;
  s.name = "skills_super";
  s.background = Colour{28, 24, 44};
  s.place<skillsuper_controller>(0, 0);
  s.place<skillsuper_back>(56, 30).place<skillsuper_reset>(290, 30);
  s.place<skillsuper_banner>(180, 76);
  s.place<superskillmenu1>(120, 130).place<superskillmenu2>(240, 130);
  s.place<jakoviiva>(180, 150);
  place_row<skillsuper_buy_1, skillsuper_icon_1>(s, 0);
  place_row<skillsuper_buy_2, skillsuper_icon_2>(s, 1);
  place_row<skillsuper_buy_3, skillsuper_icon_3>(s, 2);
  place_row<skillsuper_buy_4, skillsuper_icon_4>(s, 3);
  place_row<skillsuper_buy_5, skillsuper_icon_5>(s, 4);
  place_row<skillsuper_buy_6, skillsuper_icon_6>(s, 5);
  place_row<skillsuper_buy_7, skillsuper_icon_7>(s, 6);
  place_row<skillsuper_buy_8, skillsuper_icon_8>(s, 7);
  place_row<skillsuper_buy_9, skillsuper_icon_9>(s, 8);
  place_row<skillsuper_buy_2_1, skillsuper_icon_2_1>(s, 0);
  place_row<skillsuper_buy_2_2, skillsuper_icon_2_2>(s, 1);
  place_row<skillsuper_buy_2_3, skillsuper_icon_2_3>(s, 2);
  place_row<skillsuper_buy_2_4, skillsuper_icon_2_4>(s, 3);
  place_row<skillsuper_buy_2_5, skillsuper_icon_2_5>(s, 4);
  place_row<skillsuper_buy_2_6, skillsuper_icon_2_6>(s, 5);
  place_row<skillsuper_buy_2_7, skillsuper_icon_2_7>(s, 6);
  place_row<skillsuper_buy_2_8, skillsuper_icon_2_8>(s, 7);
  place_row<skillsuper_buy_2_9, skillsuper_icon_2_9>(s, 8);
  s.place<skillsuper_cap_icon>(14, 550);
  s.place<skillsuper_draw_hud>(0, 0);
  return s;
}

}  // namespace fv
