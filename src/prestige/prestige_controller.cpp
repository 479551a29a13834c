/*
 * Pays out a finished run and offers the buttons that end one. A confirmed prestige sets `death`
 * to 1, the flag that brings up the result overlay; the drawing step then claims the run's
 * experience once, pours it into the party's classes over many frames, raises levels, and on a tap
 * pays the shards, saves and leaves for the party screen. While the tab is open the same step
 * previews those amounts and handles two buttons that need a second tap to confirm. Claim, pour,
 * level-ups and readiness must keep their order, since each reads what the one before it left.
 */
#include "prestige/prestige_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/stat_model.h"
#include "display/big_number.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "menu/panel.h"
#include "prestige/prestige_widgets.h"
#include "runtime/approx.h"
#include "state/resets.h"
#include "state/run_end.h"
#include "state/save_file.h"

namespace fv {

using prestige::RewardFactors;
using prestige::ShardValues;

namespace {

constexpr Colour kGreen{0, 255, 0};
constexpr int kPrestigeTab = 5;
// The longest bar worth drawing: a share this large already runs off the screen.
constexpr double kBarShareCap = 8;

void text_plain(Draw& d, double x, double y, const std::string& t, Colour colour) {
  d.set_colour(colour);
  d.text(x, y, t);
}

void align(Draw& d, const char* font, HAlign h, VAlign v = VAlign::top) {
  d.set_font(font);
  d.set_halign(h);
  d.set_valign(v);
}

// A bar's filled share: empty when the need is 0 or less, never negative, at most `cap`.
double bar_share(double cur, double need, double cap) {
  // The negated test also turns a NaN need into 0. A quotient that overflows to infinity fills the
  // bar to `cap`, and a NaN quotient leaves it empty. For example, 150 of 100 gives 1.5 under a
  // cap of 8 but 1 under a cap of 1.
  if (!(need > 0)) return 0;
  const double s = cur / need;
  if (!std::isfinite(s)) return s > 0 ? cap : 0;
  return std::clamp(s, 0.0, cap);
}

// The stage at which the payout starts or grows next, and what it pays there.
std::string shard_hint(const GameState& g, const ShardValues& sv, const std::string& next_payout) {
  if (g.stage < g.shards_stage_needed) return "REACH STAGE " + plain_text(g.shards_stage_needed);
  return "REACH STAGE " + plain_text(sv.nextstage) + " FOR " + next_payout + " SHARDS";
}

// A switch of screen is due at the end of this frame.
bool leaving(const Runtime& rt) { return !rt.pending_screen().empty(); }

// Slot 1 counts whatever `cows` holds; slot 2 needs it to be at least 2 and slot 3 at least 3.
bool counted(const GameState& g, int slot) { return slot == 1 || approx_ge(g.cows, slot); }

template <class T>
T* widget(const Runtime& rt) {
  return rt.first<T>();
}

// The three class icons of a set, by slot.
template <class A, class B, class C>
std::array<Entity*, 4> icons(const Runtime& rt) {
  // Index 0 stays null so that callers can index by slot number, 1 to 3. The other entries are
  // tested for null before use.
  return {nullptr, widget<A>(rt), widget<B>(rt), widget<C>(rt)};
}

// Creation and update both walk this list: a widget must be in it to have its rest position
// recorded, to move with the panel and to be shown and hidden with the tab. Entries may be null.
std::array<PanelWidget*, 8> tab_widgets(const Runtime& rt) {
  return {widget<slot_1_death1>(rt),        widget<slot_2_death1>(rt),
          widget<slot_3_death1>(rt),        widget<shards1>(rt),
          widget<prestige_prestige>(rt),    widget<prestige_modifyparty>(rt),
          widget<charged_gnome_button>(rt), widget<charged_gnome_icon>(rt)};
}

}  // namespace

// The slot's class is stored as a double, so it must be finite and within tolerance of a whole
// number from 1 to 12 before the cast: 3 gives 3, while 2.5, 0 and 13 give none. Callers index the
// by-class tables with the result, and the range check keeps them in bounds.
std::optional<int> party_class(const GameState& g, int slot) {
  const double v = g.class_selected_actual_[slot];
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::round(v);
  if (!approx_eq(v, r) || r < 1 || r > 12) return std::nullopt;
  return static_cast<int>(r);
}

// Looks the heroes up by entity name, in slot order. The cast yields null when a hero is absent or
// has no unit stats, and that slot is then passed over.
bool race_in_party(const Runtime& rt, double cows, int race) {
  static constexpr const char* kHeroes[] = {"ukko", "helper1", "helper2"};
  for (int slot = 1; slot <= 3; ++slot) {
    if (slot > 1 && !approx_ge(cows, slot)) continue;
    const auto* hero = dynamic_cast<const UnitStats*>(rt.named(kHeroes[slot - 1]));
    if (hero && approx_eq(hero->classnoppa, race)) return true;
  }
  return false;
}

std::string perk_suffix(const RewardFactors& f) {
  if (!(f.perk_15_xp_bonus > 0)) return "";
  return " X " + plain_text(prestige::perk_factor(f));
}

// ---- Creation and update --------------------------------------------------------------------

void prestige_controller::create() {
  GameState& g = gs();
  // A new battle screen starts with the overlay down. `xp_claimed` is cleared below for the same
  // reason: while it stays 1, the next result would pay no experience.
  g.death = 0;
  if (defeat_banner* b = widget<defeat_banner>(rt())) b->depth = -20;

  can_prestige = can_modify_party = 0;
  counter = counter2 = size = counter5 = 0;
  xp_claimed = 0;
  xp_tocome_.fill(0);
  xp_total_.fill(0);
  xp_portions_.fill(0);
  ready = 0;
  numbersize = 1;
  xptocome = 0;
  draw_xptocome.clear();
  draw_fogrimshardstocome.clear();
  draw_fogrimshardstocomenext.clear();

  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k)) g.draw_class_xp_needed_[*c].clear();
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k)) g.draw_class_xp_cur_[*c].clear();

  const double d = panel_depth(rt(), 1);
  // The rest positions have to be recorded before the first step, because `follow_panel` works
  // from them; left at 0 they would send the widgets to the wrong height.
  for (PanelWidget* w : tab_widgets(rt()))
    if (w) w->record_rest();
  for (PanelWidget* w : tab_widgets(rt()))
    if (w) w->depth = d;
}

void prestige_controller::step() {
  const GameState& g = gs();
  const auto overlay_icons = icons<slot_1_death, slot_2_death, slot_3_death>(rt());
  const auto tab_icons = icons<slot_1_death1, slot_2_death1, slot_3_death1>(rt());
  // Set again each step so that the icons follow a change of class. A slot without a valid class
  // keeps the sprite it has.
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k); c && overlay_icons[k])
      overlay_icons[k]->sprite = "icon_class_" + std::to_string(*c);
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k); c && tab_icons[k])
      tab_icons[k]->sprite = "icon_class_" + std::to_string(*c);
  for (int k = 1; k <= 3; ++k)
    if (overlay_icons[k]) overlay_icons[k]->depth = -20;

  const bool dead = g.death == 1;
  Entity* overlay[] = {overlay_icons[1], overlay_icons[2], overlay_icons[3],
                       widget<shards>(rt()), widget<halo_death>(rt())};
  for (Entity* e : overlay)
    if (e) e->visible = dead;

  const bool open = tab_shown(g, kPrestigeTab);
  const menu_tausta* panel = panel_of(rt());
  for (PanelWidget* w : tab_widgets(rt())) {
    if (!w) continue;
    follow_panel(panel, *w);
    w->visible = open;
  }
}

// ---- Drawing step ---------------------------------------------------------------------------

void prestige_controller::draw() {
  GameState& g = gs();
  // Read once, ahead of the buttons: a prestige confirmed later in this draw raises the overlay on
  // the next frame, not halfway through this one.
  const bool dead = g.death == 1;
  // The tab's widgets lie at the panel's depth minus 1, so minus 2 puts the bars and captions over
  // them. Under a result, -20 matches the depth given to the banner and the class icons.
  depth = dead ? -20 : panel_depth(rt(), 2);

  pop_counters(dead);
  const RewardFactors f = prestige::reward_factors(g, race_in_party(rt(), g.cows, 15));
  if (dead) draw_overlay_titles(f);

  // The needs of this step; level-ups later in the step count from them.
  for (int c = 1; c <= 12; ++c) g.class_xp_needed_[c] = prestige::class_xp_need(g.class_level_[c]);

  // Comes before `pour`, so the first portion goes in on the frame of the claim.
  if (dead && xp_claimed == 0) claim(prestige::class_share(g, f));
  const ShardValues sv = prestige::shard_values(g);
  if (dead) draw_overlay_rows(sv);
  pour();
  level_ups();
  ready_and_tap(dead, sv);

  if (tab_shown(g, kPrestigeTab)) {
    draw_tab_page(f);
    draw_tab_buttons();
  }
  disarms();
}

// Scales the titles in with a small overshoot. For five frames the size stays 0; frames 6 to 11
// add 0.2 each up to 1.2, and frame 11 already takes off the first 0.05, leaving 1.15. Frames 12
// to 14 go through 1.10 and 1.05 to 1, where the last line removes the rounding residue. Without a
// result everything returns to 0, so the next one starts from the beginning.
void prestige_controller::pop_counters(bool dead) {
  if (!dead) {
    size = counter = counter2 = 0;
    return;
  }
  counter += 1;
  if (counter <= 5) return;
  if (approx_lt(size, 1.2) && counter2 == 0) size += 0.2;
  if (approx_ge(size, 1.2) && counter2 == 0) counter2 = 1;
  if (counter2 == 1 && approx_gt(size, 1)) size -= 0.05;
  if (counter2 == 1 && approx_eq(size, 1)) size = 1;
}

void prestige_controller::draw_overlay_titles(const RewardFactors& f) {
  const GameState& g = gs();
  Draw& d = rt().draw();
  align(d, "title_xl_font", HAlign::center, VAlign::middle);
  draw_text_outlined_scaled(d, 180, 310, "DEFEAT!", light_orange, size);
  align(d, "small_font", HAlign::center, VAlign::middle);
  d.set_colour(kGreen);
  d.text_transformed(180, 326, "STAGE REACHED " + plain_text(g.stage), size, size, 0);
  d.text_transformed(180, 342, "XP EARNED " + draw_xptocome + perk_suffix(f), size, size, 0);
  text_plain(d, 180, 356,
             "REACH STAGE " + plain_text(f.nexthonorbonusstage) + " FOR " +
                 plain_text(prestige::bonus_honor_multi_perlvl) + "X XP",
             c_white);
}

// Gives each class in a counted slot one share and fixes the size of its portions. With a share of
// 100 and the same class in slots 1 and 2, the first loop makes 200 and the second cuts it back to
// 100. `xp_total_` keeps the claimed amount unchanged while `xp_tocome_` shrinks, so the portions
// stay equal at 2.5 each. A share of 0 leaves no portions, and nothing is poured.
void prestige_controller::claim(double share) {
  const GameState& g = gs();
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k); c && counted(g, k)) xp_tocome_[*c] += share;
  // A class in two or three counted slots still receives one share.
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k); c && xp_tocome_[*c] > share) xp_tocome_[*c] = share;
  for (int k = 1; k <= 3; ++k) {
    if (auto c = party_class(g, k)) {
      xp_total_[*c] = xp_tocome_[*c];
      xp_portions_[*c] = xp_total_[*c] > 0 ? kPourPortions : 0;
    }
  }
  xp_claimed = 1;
}

void prestige_controller::draw_overlay_rows(const ShardValues& sv) {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const auto rows = icons<slot_1_death, slot_2_death, slot_3_death>(rt());
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c || !rows[k]) continue;
    const double x = rows[k]->x, y = rows[k]->y;
    // The share scales the bar's width: 50 of 100 gives 0.5, so the bar is drawn at scale 1 over a
    // background of scale 2.
    const double ratio = bar_share(g.class_xp_cur_[*c], g.class_xp_needed_[*c], kBarShareCap);
    d.sprite("HP_bar_tausta", 0, x + 28, y, 2, 2);
    d.sprite("XP_bar_class", 0, x + 28, y, 2 * ratio, 2);
    align(d, "main_font", HAlign::left);
    text_plain(d, x + 28, y - 16,
               g.class_draw_[*c] + " LVL " + plain_text(g.class_level_[*c]), light_orange);
  }

  if (const shards* s = widget<shards>(rt())) {
    align(d, "main_font", HAlign::left);
    text_plain(d, s->x + 28, s->y - 16, "FOGRIM SHARDS +" + draw_fogrimshardstocome,
               light_orange);
    align(d, "small_font", HAlign::left);
    text_plain(d, s->x + 28, s->y - 2, shard_hint(g, sv, draw_fogrimshardstocomenext), c_white);
    // `ready` is set later in the draw, so this text first appears on the frame after the pour has
    // ended.
    if (ready == 1) {
      align(d, "main_font", HAlign::center);
      text_plain(d, 180, s->y + 44, "TAP TO CONTINUE", c_white);
    }
  }

  // The numbers get a pass of their own after the bars so that they lie on top. They are formatted
  // from the live values, which change while the experience pours.
  align(d, "small_font", HAlign::center);
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c || !rows[k]) continue;
    draw_text_outlined(d, rows[k]->x + 60, rows[k]->y + 2,
                       plain_text(g.class_xp_cur_[*c]) + "/" + plain_text(g.class_xp_needed_[*c]),
                       c_white);
  }
}

// Moves one portion per slot and frame. A class that stands in two slots pours twice a frame and
// is done in 20 frames instead of 40, with the same total. The last portion sets the remainder to
// exactly 0, clearing what rounding left of the repeated subtraction.
void prestige_controller::pour() {
  GameState& g = gs();
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c || xp_portions_[*c] <= 0) continue;
    const double portion = xp_total_[*c] / kPourPortions;
    g.class_xp_cur_[*c] = finite_cap(g.class_xp_cur_[*c] + portion);
    xp_tocome_[*c] -= portion;
    if (--xp_portions_[*c] == 0) xp_tocome_[*c] = 0;
  }
}

// Raises a class by at most one level per slot in a frame. With 130 collected and a need of 100
// the level goes up by one and 30 stays; whatever still exceeds the new need waits for the next
// frame, when `draw` has worked that need out from the new level.
void prestige_controller::level_ups() {
  GameState& g = gs();
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c) continue;
    const double need = g.class_xp_needed_[*c];
    if (!approx_ge(g.class_xp_cur_[*c], need)) continue;
    g.class_xp_cur_[*c] -= need;
    // What is left of a need met to within rounding is none.
    if (g.class_xp_cur_[*c] < 0) g.class_xp_cur_[*c] = 0;
    g.class_level_[*c] += 1;
  }
}

// Decides when the result may be dismissed and, on the tap, ends the run. Since the count of
// overlay frames is 0 without a result, `ready` cannot become 1 then, even though nothing is left
// to pour.
void prestige_controller::ready_and_tap(bool dead, const ShardValues& sv) {
  GameState& g = gs();
  ready = 0;
  counter5 = dead ? counter5 + 1 : 0;
  bool poured = true;
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k); c && xp_portions_[*c] > 0) poured = false;
  // With nothing to pour the wait ends on overlay frame 16. A class in a single slot pours its
  // fortieth portion on frame 40, and `ready` follows in that same frame.
  if (poured && counter5 > 15) {
    ready = 1;
    g.XP_collected = 0;
  }
  if (ready == 1 && rt().input().released()) {
    // The amount comes from the shard values worked out earlier in this frame, before `defeat`
    // changes the state. Saving comes after both, so the file holds the new balance together with
    // the ended run.
    g.dust = finite_cap(g.dust + sv.fogrimshardstocome);
    defeat(g);
    save(game());
    rt().goto_screen("create_char");
  }
}

// ---- The PRESTIGE tab -----------------------------------------------------------------------

void prestige_controller::draw_tab_page(const RewardFactors& f) {
  GameState& g = gs();
  Draw& d = rt().draw();
  const menu_tausta* panel = panel_of(rt());
  const auto rows = icons<slot_1_death1, slot_2_death1, slot_3_death1>(rt());

  if (panel) {
    align(d, "main_font", HAlign::center);
    text_plain(d, 180, panel->y + 30, "PRESTIGE TO EARN CLASS XP & FOGRIM SHARDS", c_white);
  }

  // Bars, labels and numbers of all three slots, hired or not.
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c || !rows[k]) continue;
    const double x = rows[k]->x + 28, y = rows[k]->y;
    const double cur = g.class_xp_cur_[*c], need = g.class_xp_needed_[*c];
    const double filled = bar_share(cur, need, kBarShareCap);
    // The preview bar goes down first and the filled bar covers its left part, so what sticks out
    // is the gain. With 30 of 100 and 50 to come, the widths are 1.5 * 0.8 = 1.2 and 1.5 * 0.3 =
    // 0.45. The cap of 1 keeps the preview inside the frame drawn last.
    const double to_come = bar_share(cur + xptocome, need, 1);
    d.sprite("XP_bar_tocome", 0, x, y, 1.5 * to_come, 1.5);
    d.sprite("XP_bar", 0, x, y, 1.5 * filled, 1.5);
    d.sprite("XP_bar_kehys", 0, x, y, 1.5, 1.5);
  }
  align(d, "main_font", HAlign::left);
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c || !rows[k]) continue;
    text_plain(d, rows[k]->x + 28, rows[k]->y - 16,
               g.class_draw_[*c] + " LVL " + plain_text(g.class_level_[*c]), light_orange);
  }
  align(d, "small_font", HAlign::center);
  for (int k = 1; k <= 3; ++k) {
    auto c = party_class(g, k);
    if (!c || !rows[k]) continue;
    draw_text_outlined(d, rows[k]->x + 60, rows[k]->y + 2,
                       g.draw_class_xp_cur_[*c] + "/" + g.draw_class_xp_needed_[*c], c_white);
  }

  // A bump of 0.1 fades in five frames. The tolerant test brings the scale to exactly 1 instead of
  // letting it drift below, and the cap holds a quick run of bumps at 1.2.
  if (approx_gt(numbersize, 1)) numbersize -= 0.02;
  if (approx_le(numbersize, 1)) numbersize = 1;
  if (numbersize > 1.2) numbersize = 1.2;

  xptocome = prestige::xp_preview(g, f);

  align(d, "small_font", HAlign::left);
  for (int k = 1; k <= 3; ++k) {
    // Unlike the bars above, the gain is written beside counted slots alone, since `claim` pays no
    // others.
    if (!rows[k] || !counted(g, k)) continue;
    draw_text_outlined_scaled(d, rows[k]->x + 104, rows[k]->y + 2,
                         "+" + draw_xptocome + perk_suffix(f) + " XP", c_white, numbersize);
  }

  const ShardValues sv = prestige::shard_values(g);
  if (const shards1* s = widget<shards1>(rt())) {
    align(d, "main_font", HAlign::left);
    const std::string balance = "FOGRIM SHARDS " + g.draw_dust;
    text_plain(d, s->x + 28, s->y - 16, balance, light_orange);
    const double w = d.string_width(balance);
    align(d, "small_font", HAlign::left);
    text_plain(d, s->x + 28 + w, s->y - 16, " +" + draw_fogrimshardstocome, kGreen);
    text_plain(d, s->x + 28, s->y - 2, shard_hint(g, sv, draw_fogrimshardstocomenext), c_white);
  }

  // The texts are renewed after they have been drawn, so the page shows the numbers of the frame
  // before. The result overlay draws these same three preview strings.
  format_big_number_into(draw_xptocome, xptocome);
  format_big_number_into(draw_fogrimshardstocome, sv.fogrimshardstocome);
  format_big_number_into(draw_fogrimshardstocomenext, sv.fogrimshardstocomenext);
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k))
      format_big_number_into(g.draw_class_xp_needed_[*c], g.class_xp_needed_[*c]);
  for (int k = 1; k <= 3; ++k)
    if (auto c = party_class(g, k))
      format_big_number_into(g.draw_class_xp_cur_[*c], g.class_xp_cur_[*c]);
}

}  // namespace fv

namespace fv {

namespace {

// Two caption lines centred on the entity: the label 12 px above its y, the value at it.
void caption(Draw& d, const Entity& e, const std::string& label, const std::string& value) {
  align(d, "small_font", HAlign::center);
  draw_text_outlined(d, e.x, e.y - 12, label, c_white);
  if (!value.empty()) draw_text_outlined(d, e.x, e.y, value, c_white);
}

struct ColumnLine {
  double x, dy;
  Colour colour;
  std::string text;
};

}  // namespace

void prestige_controller::draw_tab_buttons() {
  GameState& g = gs();
  Draw& d = rt().draw();
  // Prestige depends on the stage of the current run, the gnome on the highest stage reached, so
  // the gnome can be active while prestige is still locked.
  const bool stage_ok = g.stage >= g.shards_stage_needed;
  const bool gnome_open = g.max_stage >= prestige::kGnomeStage;

  prestige_modifyparty* mp = widget<prestige_modifyparty>(rt());
  if (mp) {
    if (can_modify_party == 1) caption(d, *mp, "CONFIRM", "MODIFY");
    else caption(d, *mp, "MODIFY", "PARTY");
  }
  // Must come ahead of `prestige_tap`, whose `leaving` test then sees a change of screen requested
  // here and ignores a tap in the same frame.
  modify_party_tap();

  if (prestige_prestige* pp = widget<prestige_prestige>(rt())) {
    // Below the required stage the second line is empty, and `caption` leaves it out.
    if (can_prestige == 1) caption(d, *pp, "CONFIRM", stage_ok ? "PRESTIGE" : "");
    else caption(d, *pp, "PRESTIGE",
                 stage_ok ? "AVAILABLE" : "STAGE " + plain_text(g.shards_stage_needed) + " REQ");
    pp->sprite = stage_ok ? kPrestigeOpenArt : kPrestigeLockedArt;
  }

  if (const charged_gnome_button* box = widget<charged_gnome_button>(rt())) {
    if (gnome_open) caption(d, *box, "CHARGED GNOME", "ACTIVE");
    else caption(d, *box, "REQUIRES", "STAGE " + plain_text(prestige::kGnomeStage));
  }

  if (mp) {
    const std::string reach = "prestiging up to " + plain_text(finite_cap(50 + g.ssp_bonus_gnomeboost)) + "% of";
    const ColumnLine lines[] = {
        {100, 20, c_white, "Modifying party reduces Class XP"},
        {100, 30, c_white, "collected in this run by 50%."},
        {100, 50, light_green, "Every class level gives"},
        {100, 60, light_green, "+100% damage and hit points"},
        {100, 70, light_green, "for the specific class and"},
        {100, 80, light_green, "rewards 1 Class Skill Point!"},
        {100, 90, light_green, "Skill Point bonuses are"},
        {100, 100, light_green, "multiplicative."},
        {260, 50, light_green, "Charged gnomes gives you"},
        {260, 60, light_green, "+100% game speed after"},
        {260, 70, light_green, reach},
        {260, 80, light_green, "Max Stage"},
        {260, 90, light_orange, gnome_open ? "Charged Gnomes are" : "REACH STAGE 150"},
        {260, 100, light_orange, gnome_open ? "ACTIVE" : "TO UNLOCK"},
    };
    align(d, "small_font", HAlign::center);
    // The offsets count from the button's y, so both columns of text rise and sink with the panel.
    for (const ColumnLine& l : lines) text_plain(d, l.x, mp->y + l.dy, l.text, l.colour);
  }

  prestige_tap();
}

// The first tap on the button arms it, the second leaves for the party screen and halves the
// experience collected in the run, so 200 becomes 100. A run on wave 5 or 10 goes back one wave.
void prestige_controller::modify_party_tap() {
  GameState& g = gs();
  const prestige_modifyparty* mp = widget<prestige_modifyparty>(rt());
  // Under the run result the run is already being ended: leaving for the party screen now
  // would take half of an experience the overlay has already poured.
  if (!mp || prestige_under_way(g) || !mp->released_over()) return;
  if (can_modify_party == 1) {
    if (approx_eq(g.wave, 5)) g.wave = 4;
    if (approx_eq(g.wave, 10)) g.wave = 9;
    g.XP_collected *= 0.5;
    can_modify_party = 0;
    rt().goto_screen("create_char");
  } else {
    can_modify_party = 1;
  }
}

// The first tap arms, the second counts the prestige and raises the overlay. Nothing is paid here:
// the experience is claimed on the next frame and the shards follow with the closing tap in
// `ready_and_tap`.
void prestige_controller::prestige_tap() {
  GameState& g = gs();
  const prestige_prestige* pp = widget<prestige_prestige>(rt());
  // A second confirmation under the run result would count one prestige twice. A frame that
  // leaves the battle (the Back key has saved the run as it stands) counts no run either: the
  // screen that would pour and pay it is going.
  if (!pp || prestige_under_way(g) || leaving(rt()) || !pp->released_over() ||
      g.stage < g.shards_stage_needed)
    return;
  if (can_prestige == 1) {
    g.times_prestiged += 1;
    close_panel(rt(), g);
    g.death = 1;
    can_prestige = 0;
  } else {
    can_prestige = 1;
  }
}

// A release anywhere off an armed button disarms it, so a confirmation has to be the next tap
// after the first. Running after both tap handlers does not undo a button armed in this frame,
// because that release was over it.
void prestige_controller::disarms() {
  const GameState& g = gs();
  const Input& in = rt().input();
  if (!in.released()) return;
  const prestige_prestige* pp = widget<prestige_prestige>(rt());
  const prestige_modifyparty* mp = widget<prestige_modifyparty>(rt());
  if ((!pp || !pp->over(in.x(), in.y())) && g.stage >= g.shards_stage_needed && can_prestige == 1)
    can_prestige = 0;
  if ((!mp || !mp->over(in.x(), in.y())) && can_modify_party == 1) can_modify_party = 0;
}

}  // namespace fv
