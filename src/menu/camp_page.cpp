// The TRAINING CAMP page: its widgets' looks and places, its purchases and its texts.
#include <cmath>
#include <string>

#include "display/plain_text.h"
#include "display/text.h"
#include "menu/camp_heroes.h"
#include "menu/camp_widgets.h"
#include "menu/menu_controller.h"
#include "runtime/approx.h"
#include "state/money_screen.h"

namespace fv {

namespace {

// The index when v is a whole number in [lo, hi], else -1.
int index_in(double v, int lo, int hi) {
  // Infinity and NaN are turned away first, since converting them to int is undefined.
  if (!std::isfinite(v)) return -1;
  const double r = std::round(v);
  // Near-whole values pass and are rounded, while 2.5 rounds to 3, differs from it and gives -1.
  if (!approx_eq(v, r) || r < lo || r > hi) return -1;
  return static_cast<int>(r);
}

// Texts start at index 1, so 0, fractions and numbers past the end all give an empty string. The
// result is a reference, which is why the empty string is static.
template <class Arr>
const std::string& text_at(const Arr& texts, double i) {
  static const std::string none;
  const int k = index_in(i, 1, static_cast<int>(texts.size()) - 1);
  return k < 0 ? none : texts[k];
}

// Each slot's widget has its own type, so the slot number has to be mapped to a type here. Any
// number other than 1 or 2 gives the third.
template <class A, class B, class C>
CampWidget* pick(const Runtime& rt, int slot) {
  switch (slot) {
    case 1: return rt.first<A>();
    case 2: return rt.first<B>();
    default: return rt.first<C>();
  }
}

// The widgets of one hero slot.
struct SlotWidgets {
  // Each pointer is null when the screen lacks that widget, so test it before use.
  CampWidget *icon, *class_icon, *button, *skills, *perk, *badge;
  CampWidget *hp, *dmg, *crit_chance, *crit_dmg, *atk_spd, *dodge, *parry;
};

// The order of the picks must follow the order of the fields in SlotWidgets: all are CampWidget
// pointers, so a swap would compile unnoticed.
SlotWidgets slot_widgets(const Runtime& rt, int n) {
  return {pick<slot_1, slot_2, slot_3>(rt, n),
          pick<slot_1_1, slot_2_1, slot_3_1>(rt, n),
          pick<upgrade_weapon, upgrade_weapon2, upgrade_weapon3>(rt, n),
          pick<class_skills_1, class_skills_2, class_skills_3>(rt, n),
          pick<party_perk_slot_1, party_perk_slot_2, party_perk_slot_3>(rt, n),
          pick<icon_lvl_1, icon_lvl_2, icon_lvl_3>(rt, n),
          pick<icon_hp_1, icon_hp_2, icon_hp_3>(rt, n),
          pick<icon_dmg_1, icon_dmg_2, icon_dmg_3>(rt, n),
          pick<icon_crit_chance_1, icon_crit_chance_2, icon_crit_chance_3>(rt, n),
          pick<icon_crit_dmg_1, icon_crit_dmg_2, icon_crit_dmg_3>(rt, n),
          pick<icon_atk_spd_1, icon_atk_spd_2, icon_atk_spd_3>(rt, n),
          pick<icon_dodge_1, icon_dodge_2, icon_dodge_3>(rt, n),
          pick<icon_parry_1, icon_parry_2, icon_parry_3>(rt, n)};
}

// Gives an empty string for a number out of range, which lets callers keep the old art or choose a
// fallback: 3 gives icon_race_3, while 17 with a limit of 16 gives nothing.
std::string art_number(const char* prefix, double v, int lo, int hi) {
  const int k = index_in(v, lo, hi);
  return k < 0 ? std::string() : prefix + std::to_string(k);
}

bool can_pay(const GameState& s, double price) { return approx_ge(s.money, price); }

// can_pay() allows a tiny shortfall, so the subtraction can end just below zero; the clamp keeps
// money from going negative.
void pay(GameState& s, double price) {
  s.money -= price;
  if (s.money < 0) s.money = 0;
}

// The art of a purchase button: its colour while affordable, gray otherwise.
const char* button_art(const char* colour, bool affordable) {
  return affordable ? colour : "button_gray";
}

// Sets font and both alignments on every call, so no text depends on what was drawn before it.
void text(Draw& d, double x, double y, const std::string& t, Colour c, const char* font,
          HAlign h = HAlign::left, VAlign v = VAlign::top) {
  d.set_font(font);
  d.set_halign(h);
  d.set_valign(v);
  draw_text_outlined(d, x, y, t, c);
}

// Two centred lines on a button: the label 12 pixels above the value.
void caption(Draw& d, const Entity* b, const std::string& label, const std::string& value,
             Colour c) {
  if (!b) return;
  text(d, b->x, b->y - 6, label, c, "small_font", HAlign::center, VAlign::middle);
  text(d, b->x, b->y + 6, value, c, "small_font", HAlign::center, VAlign::middle);
}

// Label and colour change at the same rank: rank 4 shows a blue RANK UP, rank 5 a green LVL UP.
const char* rank_label(double rank) { return approx_lt(rank, 5) ? "RANK UP" : "LVL UP"; }
const char* rank_colour(double rank) { return approx_lt(rank, 5) ? "button_blue" : "button_green"; }

}  // namespace

// Sets visibility, art and position of the camp's widgets from the game state. It buys nothing and
// prints no text; camp_purchases() and camp_draw() do that.
void menu_controller::camp_page_update() {
  GameState& s = gs();
  const bool shown = s.GUI_selected == 1;
  for (CampWidget* w : rt().each<CampWidget>()) w->visible = shown;

  for (int n = 1; n <= 3; ++n) {
    SlotWidgets w = slot_widgets(rt(), n);
    if (w.icon) {
      std::string art = art_number("icon_race_", s.race_selected_actual_[n], 1, 16);
      // An unusable race number leaves the icon as it is.
      if (!art.empty()) w.icon->sprite = art;
      // Written after the race art so that it wins. Once the hero is up again, the next update
      // puts the race art back.
      if (camp_hero(rt(), n).fallen()) w.icon->sprite = "icon_fallen";
    }
    if (w.class_icon) {
      std::string art = art_number("icon_class_", s.class_selected_actual_[n], 1, 12);
      if (!art.empty()) w.class_icon->sprite = art;
    }
  }

  const menu_tausta* panel = panel_of(rt());
  for (CampWidget* w : rt().each<CampWidget>()) follow_panel(panel, *w);

  for (int n = 1; n <= 3; ++n) {
    CampWidget* perk = slot_widgets(rt(), n).perk;
    if (!perk) continue;
    // cows serves as the party size: slot 1 is always hired, slot 2 from cows 2 and slot 3 from
    // cows 3. An unhired slot gets the empty perk art.
    const bool hired = n == 1 || approx_ge(s.cows, n);
    std::string art = hired ? art_number("party_perk_", s.party_perk_[n], 1, 16) : "";
    perk->sprite = art.empty() ? "party_perk_0" : art;
  }
}

// A held button may buy in step after step, so a held purchase adds no second effect where one is
// already playing. A tap always starts a new one.
void menu_controller::flash_over(const Entity* icon, bool held) {
  if (!icon) return;
  if (held && rt().at<levelup_effect>(icon->x, icon->y)) return;
  levelup_effect& f = rt().create<levelup_effect>(icon->x, icon->y);
  f.depth = icon->depth - 1;
}

// Buys one rank or level for a slot, on release or, with held set, for as long as the button is
// pressed. Nothing changes unless the camp page is chosen, the price can be met and the slot is
// hired.
void menu_controller::buy_rank(int slot, bool held) {
  GameState& s = gs();
  SlotWidgets w = slot_widgets(rt(), slot);
  if (!w.button || !(held ? w.button->held_over() : w.button->released_over())) return;
  if (s.GUI_selected != 1) return;
  camp::Ladder l = camp::ladder(s, slot);
  if (!can_pay(s, *l.price) || (slot > 1 && !approx_ge(s.cows, slot))) return;
  flash_over(w.icon, held);
  click();
  // l.price is a pointer into the figures behind the ladder, so the price is taken before climb()
  // works on them.
  pay(s, *l.price);
  // Hands over a pointer to the hero's live hit points, null when the slot has no hero on the
  // screen.
  camp::climb(s, slot, camp_hero(rt(), slot).hp_cur);
  money_screen(s);
}

// Uses the same button as buy_rank(); the value of cows decides which of the two can act.
void menu_controller::buy_hire(int slot, bool held) {
  GameState& s = gs();
  CampWidget* b = slot_widgets(rt(), slot).button;
  if (!b || !(held ? b->held_over() : b->released_over())) return;
  const double price = slot == 2 ? s.hire_cost_1 : s.hire_cost_2;
  // Heroes are hired in order: slot 3 needs cows to be exactly 2. After a hire cows equals the
  // slot, so the same button cannot hire twice.
  if (s.GUI_selected != 1 || !can_pay(s, price) || !approx_eq(s.cows, slot - 1)) return;
  click();
  pay(s, price);
  s.cows = slot;
  money_screen(s);
}

void menu_controller::buy_smith(bool held) {
  GameState& s = gs();
  const upgrade_smith* b = rt().first<upgrade_smith>();
  if (!b || !(held ? b->held_over() : b->released_over())) return;
  if (s.GUI_selected != 1 || !can_pay(s, s.upgrade_cost_4)) return;
  flash_over(rt().first<smith_icon>(), held);
  click();
  pay(s, s.upgrade_cost_4);
  // One tier concerns the whole party, so all three hit point pointers go along, null for a slot
  // without a hero.
  camp::buy_smith_tier(s, {camp_hero(rt(), 1).hp_cur, camp_hero(rt(), 2).hp_cur,
                           camp_hero(rt(), 3).hp_cur});
  money_screen(s);
}

// Runs the purchases in a fixed order: taps, then held buttons if quick buy is on, then the quick
// buy switch, and last the prices.
void menu_controller::camp_purchases() {
  GameState& s = gs();
  const Input& in = rt().input();
  auto all_six = [&](bool held) {
    // Ranks come before hires because both share a button. The other way round, the release that
    // hires slot 2 would raise cows to 2 and then buy a rank as well.
    for (int slot = 1; slot <= 3; ++slot) buy_rank(slot, held);
    buy_hire(2, held);
    buy_hire(3, held);
    buy_smith(held);
  };
  all_six(false);
  // With quick buy on, a held button buys again in each step while the money lasts.
  if (s.quickbuy == 1) {
    all_six(true);
    if (in.held()) money_screen(s);
  }
  // Handled after the purchases, so a switch takes effect from the next step. Any value other than
  // 1 turns to 1.
  if (const quick_buy* q = rt().first<quick_buy>(); q && q->released_over() && s.GUI_selected == 1) {
    click();
    s.quickbuy = s.quickbuy == 1 ? 0 : 1;
  }
  // Called in every step, bought or not, so that draw and the next step's checks work with current
  // prices.
  camp::update_prices(s);
  if (in.released()) money_screen(s);
}

void menu_controller::camp_draw() {
  GameState& s = gs();
  Draw& d = rt().draw();
  // The tier is used directly as an index into both text arrays, so it must stay within their
  // size.
  const int tier = camp::smith_tier(s);
  smith_skill_name = smith_skill_name_[tier];
  smith_skill_desc = smith_skill_desc_[tier];
  smith_skill_power = camp::smith_strength(s);

  // Names over the slots.
  for (int n = 1; n <= 3; ++n) {
    if (const CampWidget* icon = slot_widgets(rt(), n).icon) {
      // Each half is looked up on its own, so a bad race or class number blanks only that half.
      std::string name = text_at(s.race_draw_, s.race_selected_[n]) + " " +
                         text_at(s.class_draw_, s.class_selected_[n]);
      text(d, icon->x + 32, icon->y - 26, name, c_white, "main_font");
    }
  }

  // The blacksmith.
  if (const smith_icon* si = rt().first<smith_icon>()) {
    const double x = si->x + 32, y = si->y - 26;
    text(d, x, y, "BLACKSMITH", c_white, "main_font");
    text(d, x, y + 16, "NEXT TIER UNLOCKS:", light_orange, "small_font");
    text(d, x, y + 26, smith_skill_name, dark_orange, "small_font");
    text(d, x, y + 36, plain_text(smith_skill_power) + smith_skill_desc, dark_orange,
         "small_font");
  }

  // Racial perks of the hired heroes.
  const CampWidget* first_icon = slot_widgets(rt(), 1).icon;
  const CampWidget* first_perk = slot_widgets(rt(), 1).perk;
  if (first_icon && first_perk)
    text(d, first_icon->x - 24, first_perk->y - 28, "RACIAL PERKS", c_white, "main_font");
  for (int n = 1; n <= 3; ++n) {
    const CampWidget* perk = slot_widgets(rt(), n).perk;
    // Slots not yet hired show no perk text.
    if (!perk || (n > 1 && !approx_ge(s.cows, n))) continue;
    // Without a hero this is 0, below the first index text_at() accepts, so both description parts
    // come out empty.
    const double race = camp_hero(rt(), n).classnoppa;
    text(d, perk->x + 10, perk->y - 12, text_at(s.party_perk_name_, s.race_selected_[n]),
         light_orange, "small_font");
    text(d, perk->x + 10, perk->y - 2,
         text_at(s.party_perk_desc_1_, race) + " " + text_at(s.party_perk_desc_2_, race),
         dark_orange, "small_font");
  }

  // Each hero's figures, rank line and power badge.
  for (int n = 1; n <= 3; ++n) {
    const SlotWidgets w = slot_widgets(rt(), n);
    // A slot without a hero still gets its lines, filled from CampHero's defaults: the hit points
    // then read as a bare slash.
    const CampHero h = camp_hero(rt(), n);
    auto stat = [&](const CampWidget* icon, const std::string& t) {
      if (icon) text(d, icon->x + 20, icon->y - 1, t, light_orange, "small_font");
    };
    stat(w.hp, h.draw_hp_cur + "/" + h.draw_hp_max);
    stat(w.dmg, h.draw_dmg_min + "-" + h.draw_dmg_max);
    stat(w.crit_chance, plain_text(h.crit_chance_real) + "%");
    stat(w.crit_dmg, plain_text(h.crit_multi_real) + "X");
    // The speed is counted in thirtieths of a second, so 45 reads 1.5 S.
    stat(w.atk_spd, plain_text(h.atk_speed / 30) + " S");
    stat(w.dodge, plain_text(h.dodge_real) + "%");
    stat(w.parry, plain_text(h.parry_real) + "%");
    if (w.icon)
      text(d, w.icon->x, w.icon->y + 22, "RANK " + plain_text(*camp::ladder(s, n).rank) + "/5",
           dark_orange, "small_font", HAlign::center);
  }
  // Values from 100 up switch to the small font: 99 uses main_font and 100 small_font.
  auto badge = [&](const Entity* b, double value) {
    if (b)
      text(d, b->x, b->y + 2, plain_text(value), light_orange,
           approx_lt(value, 100) ? "main_font" : "small_font", HAlign::center, VAlign::middle);
  };
  for (int n = 1; n <= 3; ++n) badge(slot_widgets(rt(), n).badge, *camp::ladder(s, n).power);
  badge(rt().first<icon_lvl_4>(), s.smith_level_real);

  caption(d, rt().first<quick_buy>(), "HOLD TO", s.quickbuy == 1 ? "BUY ON" : "BUY OFF",
          c_white);

  // The purchase buttons: captions, then their art for the next frame.
  const std::string* costs[] = {nullptr, &s.draw_upgrade_cost_1, &s.draw_upgrade_cost_2,
                                &s.draw_upgrade_cost_3};
  // costs has a null entry 0 so that the slot number can index it directly.
  for (int n = 1; n <= 3; ++n) {
    CampWidget* b = slot_widgets(rt(), n).button;
    if (!b) continue;
    const camp::Ladder l = camp::ladder(s, n);
    const bool hired = n == 1 || approx_ge(s.cows, n);
    if (hired) {
      caption(d, b, rank_label(*l.rank), *costs[n], light_orange);
      // Compares money with the price as tolerantly as can_pay() does, so a coloured button is one
      // the player can afford.
      b->sprite = button_art(rank_colour(*l.rank), !approx_lt(s.money, *l.price));
    } else {
      // Yellow speaks only of the price; buy_hire() also asks that the slot before is filled.
      const double hire = n == 2 ? s.hire_cost_1 : s.hire_cost_2;
      caption(d, b, "HIRE", n == 2 ? s.draw_hire_cost_1 : s.draw_hire_cost_2, light_orange);
      b->sprite = button_art("button_yellow", !approx_lt(s.money, hire));
    }
  }
  for (int n = 1; n <= 3; ++n) caption(d, slot_widgets(rt(), n).skills, "CLASS", "SKILLS", c_white);
  if (upgrade_smith* b = rt().first<upgrade_smith>()) {
    caption(d, b, "LVL UP", s.draw_upgrade_cost_4, light_orange);
    b->sprite = button_art("button_green", !approx_lt(s.money, s.upgrade_cost_4));
  }

  // A coin by every purchase button.
  const Entity* buyers[] = {slot_widgets(rt(), 1).button, slot_widgets(rt(), 2).button,
                            slot_widgets(rt(), 3).button, rt().first<upgrade_smith>()};
  // Entries are null for missing buttons and are skipped.
  for (const Entity* b : buyers)
    if (b) d.sprite("coin", 0, b->x - 28, b->y + 1);

  // Seconds until a fallen hero gets up.
  for (int n = 1; n <= 3; ++n) {
    const CampHero h = camp_hero(rt(), n);
    const CampWidget* icon = slot_widgets(rt(), n).icon;
    if (!icon || !h.fallen()) continue;
    // Timers also count thirtieths: a maximum of 300 with 100 elapsed leaves 200 / 30, shown as 6.
    // A timer past its maximum would give a negative number and is shown as 0.
    const double left = std::floor((h.death_timer_max - h.death_timer_cur) / 30);
    text(d, icon->x, icon->y - 32, plain_text(left < 0 ? 0 : left), c_white, "title_font",
         HAlign::center);
  }
}

}  // namespace fv
