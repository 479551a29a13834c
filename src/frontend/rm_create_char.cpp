#include "frontend/rm_create_char.h"

#include <cmath>
#include <optional>

#include "frontend/front_text.h"
#include "battle/top_bar.h"
#include "display/money_screen.h"
#include "frontend/party_icons.h"
#include "runtime/approx.h"

namespace fv {

namespace {

constexpr int kRaces = 16, kClasses = 12;

const char* const kSlotKinds[] = {"", "slot_1", "slot_2", "slot_3", "slot_4"};
const char* const kSlotClassKinds[] = {"", "slot_1_1", "slot_2_1", "slot_3_1"};
const char* const kStatIcons[] = {"stats_str", "stats_per", "stats_dex", "stats_int",
                                  "stats_mag", "stats_con", "stats_ath", "stats_lck"};

}  // namespace

int rm_create_char::slot() const { return whole_in(slot_selected, 1, 3).value_or(1); }

void rm_create_char::run_hero_stats() {
  const GameState& g = gs();
  hero_stats(*this, g.stage, g.wave, g.game_speed);
}

void rm_create_char::take_race(int s, int race) {
  gs().race_selected_actual_[s] = race;
  // The flying race icon starts here.
}

void rm_create_char::take_pair(int s, int race, int cls) {
  gs().race_selected_actual_[s] = race;
  gs().class_selected_actual_[s] = cls;
  // The flying class icon starts here.
}

void rm_create_char::create() {
  GameState& g = gs();
  Runtime& r = rt();
  r.create<screen_tint>(0, 0).depth = -100;
  g.enemies_spawned_per_wave = 1;
  g.max_enemies_per_wave = 1;
  g.enemies_killed_per_wave = 0;
  // The battle's effects go with it; a new, empty system starts on the way out.
  r.particles().system_destroy(static_cast<int>(g.battle_particle_system));

  classnoppa = 1;
  class_ = 0;
  run_hero_stats();

  // The slot icons as this screen shows them: race icons large, class icons at their corner.
  for (int k = 1; k <= 4; ++k)
    if (Entity* e = r.named(kSlotKinds[k])) e->image_xscale = e->image_yscale = 3;
  for (int k = 1; k <= 3; ++k)
    if (Entity* e = r.named(kSlotClassKinds[k])) e->image_xscale = e->image_yscale = 1.5;

  if (Entity* e = r.named("race_icon_1")) xorig = e->xstart;
  if (Entity* e = r.named("class_icon_1")) xorig_c = e->xstart;

  slot_selected = 1;
  g.slot_selected = 1;
  size = {1, 1, 1, 1, 1};
  enlarge = {};
  siz.fill(2);

  reset_heroes(g);

  g.race_selected = g.race_selected_actual_[1];
  g.class_selected = g.class_selected_actual_[1];

  run_hero_stats();
  money_screen(g);

  rolled = 0;
  buyclass = 0;

  if (auto race = whole_in(g.race_selected, 1, kRaces)) {
    g.draw_race_xp_cur_[*race].clear();
    g.draw_race_xp_needed_[*race].clear();
  }
  if (auto cls = whole_in(g.class_selected, 1, kClasses)) {
    g.draw_class_xp_cur_[*cls].clear();
    g.draw_class_xp_needed_[*cls].clear();
  }
}

void rm_create_char::step() {
  GameState& g = gs();
  Runtime& r = rt();
  const Input& in = r.input();
  const int s = slot();

  // 1. Leaving: the start button wins over the Back key in the same frame.
  const char* leave_for = nullptr;
  if (auto* ok = r.first<button_ok>(); ok && ok->released_over()) leave_for = "main";
  else if (in.key_pressed(key_back)) leave_for = "main_menu";

  // 2. Slot icons show the committed pairs.
  for (int k = 1; k <= 4; ++k)
    if (Entity* e = r.named(kSlotKinds[k])) e->image_index = 0;
  for (int k = 1; k <= 3; ++k) {
    if (Entity* e = r.named(kSlotKinds[k]))
      if (auto art = race_icon_art(g.race_selected_actual_[k])) e->sprite = *art;
    if (Entity* e = r.named(kSlotClassKinds[k]))
      if (auto art = class_icon_art(g.class_selected_actual_[k])) e->sprite = *art;
  }

  // The browsed pair as the last update left it; out of range it is never taken.
  const auto race = whole_in(g.race_selected, 1, kRaces);
  const auto cls = whole_in(g.class_selected, 1, kClasses);
  auto free_and_unlocked = [&] {
    return race && cls && approx_eq(g.hero_[*cls][*race], 0) &&
           approx_gt(g.race_level_[*race], 0) && approx_gt(g.class_level_[*cls], 0);
  };

  // 3. With the pointer resting on a race arrow, the slot takes the browsed race.
  auto* left_race = r.first<button_left_race>();
  auto* right_race = r.first<button_right_race>();
  const bool on_race_arrow = (left_race && left_race->over(in.x(), in.y())) ||
                             (right_race && right_race->over(in.x(), in.y()));
  if (on_race_arrow && free_and_unlocked()) take_race(s, *race);

  // 4-5. The grid marks the pairs the slots hold; a release clears what was left of before.
  if (in.released()) reset_heroes(g);
  for (int k = 1; k <= 3; ++k) {
    auto kr = whole_in(g.race_selected_actual_[k], 1, kRaces);
    auto kc = whole_in(g.class_selected_actual_[k], 1, kClasses);
    if (kr && kc) g.hero_[*kc][*kr] = 1;
  }

  // 6. A free, unlocked browsed pair goes to the selected slot.
  if (free_and_unlocked()) take_pair(s, *race, *cls);

  // 7. Slot taps.
  if (auto* e = r.first<slot_1>(); e && e->released_over()) slot_selected = 1;
  if (auto* e = r.first<slot_2>(); e && e->released_over()) slot_selected = 2;
  if (auto* e = r.first<slot_3>(); e && e->released_over()) slot_selected = 3;
  const int sel = slot();

  // 8-9. The arrows browse the selected slot's class and race, without wrapping.
  double& browsed_class = g.class_selected_[sel];
  double& browsed_race = g.race_selected_[sel];
  if (auto* e = r.first<button_left_class>(); e && e->released_over() && approx_gt(browsed_class, 1))
    browsed_class -= 1;
  if (auto* e = r.first<button_right_class>();
      e && e->released_over() && approx_lt(browsed_class, g.class_max))
    browsed_class += 1;
  if (left_race && left_race->released_over() && approx_gt(browsed_race, 1)) browsed_race -= 1;
  if (right_race && right_race->released_over() && approx_lt(browsed_race, g.race_max))
    browsed_race += 1;

  // 10. A browsed value out of range (a damaged save) is pulled in.
  auto hold = [](double v, double hi) {
    if (!std::isfinite(v)) return 1.0;
    return std::clamp(std::round(v), 1.0, std::max(1.0, hi));
  };
  browsed_race = hold(browsed_race, std::min<double>(g.race_max, kRaces));
  browsed_class = hold(browsed_class, std::min<double>(g.class_max, kClasses));
  g.race_selected = browsed_race;
  g.class_selected = browsed_class;

  // 11.
  g.class_slot_selected = browsed_class;
  classnoppa = browsed_race;
  class_ = browsed_class;

  // 12. The sheet and the texts change only on a release.
  if (in.released()) {
    run_hero_stats();
    money_screen(g);
  }

  // 13.
  for (const char* kind : kStatIcons)
    if (Entity* e = r.named(kind)) e->depth = -15;

  // 14. The race and class carousels are placed here.

  // 15. Halo and previews: slot IV's drone previews never show, slots I to III are heroes.
  if (Entity* e = r.named("halo")) e->image_index = rarity - 1;
  for (const char* kind : {"ukko_creation", "ase_creation"})
    if (Entity* e = r.named(kind)) e->visible = true;
  for (const char* kind : {"drone_creation", "drone_ase_creation"})
    if (Entity* e = r.named(kind)) e->visible = false;

  // 16.
  g.slot_selected = slot_selected;
  if (!approx_eq(rolled, 1)) {
    run_hero_stats();
    rolled = 1;
  }

  // 17. Both ways out commit the party the slots hold.
  if (leave_for) {
    for (int k = 1; k <= 4; ++k) {
      g.race_selected_[k] = g.race_selected_actual_[k];
      g.class_selected_[k] = g.class_selected_actual_[k];
    }
    g.battle_particle_system = r.particles().system_create(-1);
    r.goto_screen(leave_for);
  }
}

void rm_create_char::draw() {
  GameState& g = gs();
  Runtime& r = rt();
  Draw& d = r.draw();
  depth = -15;

  // Title: the browsed race and class.
  const auto race = whole_in(g.race_selected, 1, kRaces);
  const auto cls = whole_in(g.class_selected, 1, kClasses);
  d.set_alpha(1);
  d.set_font("title_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  if (race && cls) draw_text_outlined(d, 180, 28, g.race_draw_[*race] + " " + g.class_draw_[*cls], c_white);

  // Captions of the two buttons.
  d.set_font("main_font");
  d.set_valign(VAlign::middle);
  if (auto* b = r.first<button_buy_heroes>()) {
    draw_text_outlined(d, b->x, b->y - 2, "PURCHASE", c_white);
    draw_text_outlined(d, b->x, b->y + 10, "RACES", c_white);
  }
  if (auto* b = r.first<button_ok>()) {
    draw_text_outlined(d, b->x, b->y - 3, "PURGE", c_white);
    draw_text_outlined(d, b->x, b->y + 11, "THE EVIL!", c_white);
  }

  // The training camp shows the committed party's racial perks.
  for (int k = 1; k <= 3; ++k) g.party_perk_[k] = g.race_selected_actual_[k];

  // The slot strip: covers over the slots not being edited, then the numerals.
  const int sel = slot();
  for (int k = 1; k <= 4; ++k)
    if (k != sel)
      if (Entity* e = r.named(kSlotKinds[k])) d.sprite("peita", 0, e->x, e->y, 3, 3);
  d.set_font("title_font");
  d.set_valign(VAlign::top);
  draw_text_outlined(d, 128, 567, "SLOTS", Colour{192, 192, 192});
  d.set_valign(VAlign::middle);
  const char* numerals[] = {"", "I", "II", "III", "IV"};
  for (int k = 1; k <= 4; ++k)
    if (Entity* e = r.named(kSlotKinds[k]))
      front::outlined_text(d, e->x, e->y + 2, numerals[k], c_white, c_white, c_white, c_white, 1, size[k]);

  // The unlock button shows while the browsed class is locked.
  buyclass = cls && approx_gt(g.class_level_[*cls], 0) ? 0 : 1;
}

ScreenDef create_char_screen() {
  ScreenDef s;
  s.name = "create_char";
  s.background = Colour{34, 40, 56};
  s.place<button_left_race>(30, 470);
  s.place<button_right_race>(330, 470);
  s.place<button_left_class>(30, 520);
  s.place<button_right_class>(330, 520);
  // The slot strip, centred under its caption "SLOTS" at x 128.
  s.place<slot_1>(56, 605);
  s.place<slot_2>(104, 605);
  s.place<slot_3>(152, 605);
  s.place<slot_4>(200, 605);
  s.place<slot_1_1>(68, 617);
  s.place<slot_2_1>(116, 617);
  s.place<slot_3_1>(164, 617);
  s.place<button_buy_heroes>(300, 560);
  s.place<button_ok>(300, 605);
  // Last, so that its creation sees the slot icons created.
  s.place<rm_create_char>(0, 0);
  return s;
}

}  // namespace fv
