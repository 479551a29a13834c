/*
 * Runs the market tab of the battle panel and the V.I.P tiers. The controller's create pairs each
 * entry's button with its icon, step moves them with the panel and opens the side screen of a
 * tapped entry, and draw adds the captions. Its step also turns vXP into tiers, whether or not the
 * tab is shown.
 */
#include "market/market_panel.h"

#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "runtime/approx.h"
#include "ui/side_screen.h"

namespace fv {

namespace {

constexpr int kMarketTab = 6;
// Indexed by the current tier, 0 to 8: the vXP it takes to leave it.
constexpr double kVipNeeds[] = {250, 500, 1000, 3500, 10000, 30000, 75000, 130000, 250000};
constexpr double kLastTierNeed = 999999;

// Where the page stands with the panel up; placed that far lower, on the panel at rest.
constexpr double kRise = kTabBarY - kPanelOpenY;
constexpr double kLeftX = 110, kRightX = 290, kIconDx = -76;
constexpr double kRowY[] = {282, 347, 412};

struct Spot {
  double x, y;
};
// Fills the grid left to right, then down: entry 4 has i = 3, the right column of the second row,
// at 290, 347. Entry 8 takes the sixth place, where an entry 6 would land too.
constexpr Spot spot(int n) {
  const int i = n == 8 ? 5 : n - 1;
  return {i % 2 ? kRightX : kLeftX, kRowY[i / 2]};
}

template <int N>
void place_entry(ScreenDef& def) {
  const Spot s = spot(N);
  def.place<market_icon<N>>(s.x + kIconDx, s.y + kRise);
  def.place<market_button<N>>(s.x, s.y + kRise);
}

}  // namespace

double vip_need(double tier) {
  // Written as a negation so that NaN also ends here and never reaches the cast.
  if (!(tier < 9)) return kLastTierNeed;
  const int t = tier < 0 ? 0 : static_cast<int>(tier);
  return kVipNeeds[t];
}

// Climbs one tier at most per call and carries the surplus. At tier 0 with 800 vXP, the first call
// leaves 550 at tier 1 and the next 50 at tier 2.
void vip_tier_up(GameState& gs) {
  if (approx_ge(gs.vXP_cur, gs.vXP_max) && approx_le(gs.VIP_tier, 8)) {
    gs.vXP_cur -= gs.vXP_max;
    gs.VIP_tier += 1;
  }
  gs.vXP_max = vip_need(gs.VIP_tier);
}

void MarketButton::create() {
  sprite = "button_orange";
  image_speed = 0;
}

void MarketIcon::create() {
  sprite = kind();
  image_speed = 0;
}

void marketplace_controller::create() {
  const double base = panel_depth(rt(), 0);
  for (size_t i = 0; i < kMarketEntries.size(); ++i) {
    const int n = kMarketEntries[i].n;
    auto* b = dynamic_cast<PanelWidget*>(family_member(rt(), kMarketButton, n));
    auto* c = dynamic_cast<PanelWidget*>(family_member(rt(), kMarketIcon, n));
    entries_[i] = {b, c};
    for (PanelWidget* w : {b, c}) {
      if (!w) continue;
      w->record_rest();
      w->depth = base - (w == c ? 1 : 2);
    }
  }
}

void marketplace_controller::step() {
  const bool shown = tab_shown(gs(), kMarketTab);
  const menu_tausta* panel = panel_of(rt());
  for (const Pair& p : entries_)
    for (PanelWidget* w : {p.button, p.icon}) {
      if (!w) continue;
      w->visible = shown;
      follow_panel(panel, *w);
    }
  if (shown) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Pair& p = entries_[i];
      const bool hit = (p.icon && p.icon->released_over()) || (p.button && p.button->released_over());
      if (hit) open_side_screen(game(), kMarketEntries[i].screen);
    }
  }
  // Last, and on the frame a tap leaves the battle too.
  vip_tier_up(gs());
}

void marketplace_controller::draw() {
  depth = panel_depth(rt(), 3);
  if (!tab_shown(gs(), kMarketTab)) return;
  Draw& d = rt().draw();
  for (size_t i = 0; i < entries_.size(); ++i)
    if (const Entity* b = entries_[i].button)
      draw_caption(d, b->x, b->y, kMarketEntries[i].label, kMarketEntries[i].value, VAlign::top);
  // Relies on the V.I.P entry being the last in kMarketEntries.
  const Entity* vip = entries_.back().button;
  if (!vip) return;
  const GameState& g = gs();
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_colour(c_white);
  d.text(180, vip->y + 23, "V.I.P Tier " + whole_text(g.VIP_tier));
  vxp_line_.assign("vXP ").append(whole_text(g.vXP_cur)).append("/").append(whole_text(g.vXP_max));
  draw_centred_small(d, 180, vip->y + 39, vxp_line_.append(" to next tier"));
}

// The numbers have to match those in kMarketEntries, by which create finds the widgets.
void place_market(ScreenDef& def) {
  place_entry<1>(def);
  place_entry<2>(def);
  place_entry<3>(def);
  place_entry<4>(def);
  place_entry<5>(def);
  place_entry<8>(def);
  def.place<marketplace_controller>(0, 0);
}

}  // namespace fv
