#include "frontend/rm_create_char.h"

#include <cmath>
#include <optional>

#include "battle/coins.h"
#include "battle/top_bar.h"
#include "frontend/class_unlock.h"
#include "frontend/party_carousels.h"
#include "frontend/party_icons.h"
#include "frontend/party_sheet.h"
#include "runtime/approx.h"
#include "state/money_screen.h"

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
  launch_flying_race(rt(), race);
}

void rm_create_char::take_pair(int s, int race, int cls) {
  gs().race_selected_actual_[s] = race;
  gs().class_selected_actual_[s] = cls;
  launch_flying_class(rt(), cls);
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

  // 14.
  place_carousels(r, xorig, xorig_c, browsed_race, browsed_class);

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

void rm_create_char::draw() { draw_party_sheet(*this); }

ScreenDef create_char_screen() {
  ScreenDef s;
  s.name = "create_char";
  s.background = Colour{34, 40, 56};
  // The panel first: the widgets at its depth draw over it.
  s.place<create_char_tausta>(180, 320);
  s.place<dust_icon>(6, 4);
  s.place<caps_icon>(270, 4);
  // The browsed hero with its weapon in front of the halo; slot IV's drone in their place.
  s.place<halo>(58, 96);
  s.place<ukko_creation>(58, 140);
  s.place<ase_creation>(58, 100);
  s.place<drone_creation>(58, 104);
  s.place<drone_ase_creation>(70, 112);
  s.place<stars_race_lvl>(340, 72);
  s.place<stars_class_lvl>(340, 106);
  s.place<button_buy_class>(290, 140);
  // Attribute rows, two rows of four.
  s.place<stats_str>(12, 176);
  s.place<stats_per>(100, 176);
  s.place<stats_dex>(188, 176);
  s.place<stats_int>(276, 176);
  s.place<stats_mag>(12, 212);
  s.place<stats_con>(100, 212);
  s.place<stats_ath>(188, 212);
  s.place<stats_lck>(276, 212);
  s.place<perk_slot_1>(30, 262);
  s.place<perk_slot_2>(30, 300);
  s.place<perk_slot_3>(200, 300);
  // The carousels; icon 1 of each stands at its centre. The arrows sit just outside the
  // icons' window, so no padlock falls on a hidden icon.
  s.place<race_icon_1>(180, 472);
  s.place<race_icon_2>(180, 472);
  s.place<race_icon_3>(180, 472);
  s.place<race_icon_4>(180, 472);
  s.place<race_icon_5>(180, 472);
  s.place<race_icon_6>(180, 472);
  s.place<race_icon_7>(180, 472);
  s.place<race_icon_8>(180, 472);
  s.place<race_icon_9>(180, 472);
  s.place<race_icon_10>(180, 472);
  s.place<race_icon_11>(180, 472);
  s.place<race_icon_12>(180, 472);
  s.place<race_icon_13>(180, 472);
  s.place<race_icon_14>(180, 472);
  s.place<race_icon_15>(180, 472);
  s.place<race_icon_16>(180, 472);
  s.place<class_icon_1>(180, 522);
  s.place<class_icon_2>(180, 522);
  s.place<class_icon_3>(180, 522);
  s.place<class_icon_4>(180, 522);
  s.place<class_icon_5>(180, 522);
  s.place<class_icon_6>(180, 522);
  s.place<class_icon_7>(180, 522);
  s.place<class_icon_8>(180, 522);
  s.place<class_icon_9>(180, 522);
  s.place<class_icon_10>(180, 522);
  s.place<class_icon_11>(180, 522);
  s.place<class_icon_12>(180, 522);
  s.place<button_left_race>(40, 472);
  s.place<button_right_race>(320, 472);
  s.place<button_left_class>(40, 522);
  s.place<button_right_class>(320, 522);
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
