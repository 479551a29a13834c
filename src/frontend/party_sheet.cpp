/*
 * Draws the party screen's character sheet for the browsed race and class, from the title and
 * attributes down to the slot strip and XP texts. Most pieces hang on entities looked up by name,
 * and a piece whose entity is absent is skipped. Drawing also changes state: it advances the pop
 * and pulse animations, sets perk sprites and depths, and writes perk and XP texts back into the
 * game state. One call therefore stands for one animation frame.
 */
#include "frontend/party_sheet.h"

#include <cmath>

#include "battle/stat_model.h"
#include "display/big_number.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "frontend/front_text.h"
#include "frontend/party_carousels.h"
#include "frontend/party_icons.h"
#include "frontend/party_previews.h"
#include "frontend/rm_create_char.h"
#include "runtime/approx.h"

namespace fv {

// The order is shared: index i here must mean the same attribute in kRating, kBonus and the stats
// of a class row. The third member is the name of the entity the value is drawn beside, the fourth
// a sprite for the perk panel.
const SheetAttribute kSheetAttributes[8] = {
    {"STR", "STRENGTH", "stats_str", "stats_str_p"},     {"PER", "PERCEPTION", "stats_per", "stats_per_p"},
    {"DEX", "DEXTERITY", "stats_dex", "stats_dex_p"},    {"INT", "INTELLIGENCE", "stats_int", "stats_int_p"},
    {"MAG", "MAGIC", "stats_mag", "stats_mag_p"},        {"CON", "CONSTITUTION", "stats_con", "stats_con_p"},
    {"ENG", "ENGINEERING", "stats_ath", "stats_ath_p"},  {"LCK", "LUCK", "stats_lck", "stats_lck_p"},
};

namespace {

constexpr Colour kSilver{192, 192, 192}, kOrange{255, 160, 64}, kGreen{0, 255, 0},
    kCyan{0, 255, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0};

using Field = double UnitStats::*;
// Pointers to members let one loop read eight separate fields of the controller, as in
// c.*kRating[i].
constexpr Field kRating[8] = {&UnitStats::str_r, &UnitStats::per_r, &UnitStats::dex_r, &UnitStats::int_r,
                              &UnitStats::mag_r, &UnitStats::con_r, &UnitStats::ath_r, &UnitStats::lck_r};
constexpr Field kBonus[8] = {&UnitStats::str_c, &UnitStats::per_c, &UnitStats::dex_c, &UnitStats::int_c,
                             &UnitStats::mag_c, &UnitStats::con_c, &UnitStats::ath_c, &UnitStats::lck_c};

struct RarityWord {
  const char* word;
  Colour fill, outline;
};
// Ordered by rarity from 1 to 6, read at rarity - 1.
constexpr RarityWord kRarity[] = {{"COMMON", c_white, c_black},
                                  {"UNCOMMON", Colour{0, 128, 0}, c_white},
                                  {"RARE", Colour{0, 0, 255}, c_white},
                                  {"EPIC", Colour{128, 0, 128}, c_white},
                                  {"LEGENDARY", kOrange, c_black},
                                  {"MYTHIC", kRed, c_white}};

// The attribute the class raises by `bonus` before rarity (2 major, 1 minor), or none.
const SheetAttribute* class_attribute(double cls, double bonus) {
  const ClassRow* row = class_row(cls);
  if (!row) return nullptr;
  // The first match wins, so a class row is expected to hold each bonus value once.
  for (int i = 0; i < 8; ++i)
    if (approx_eq(row->stats[i], bonus)) return &kSheetAttributes[i];
  return nullptr;
}

// The XP bar's fill: empty where there is no need, never NaN or infinite.
double xp_fill(double cur, double needed) {
  if (!approx_gt(needed, 0)) return 0;
  const double f = cur / needed;
  // The need is above zero here, but an infinite amount of XP would still give infinity or NaN,
  // and both become an empty bar.
  return std::isfinite(f) ? f : 0;
}

void plain(Draw& d, double x, double y, const std::string& t, Colour c) {
  d.set_colour(c);
  d.text(x, y, t);
}

void align(Draw& d, const char* font, HAlign h, VAlign v) {
  d.set_font(font);
  d.set_halign(h);
  d.set_valign(v);
}

}  // namespace

// Later steps paint over earlier ones, so their order matters. Font and alignment stay set on the
// Draw object until changed, which is why each group of texts begins with align; a group moved
// elsewhere needs its align call moved with it.
void draw_party_sheet(rm_create_char& c) {
  GameState& g = c.gs();
  Runtime& r = c.rt();
  Draw& d = r.draw();
  // These two optionals guard every lookup by browsed race or class below. An empty one leaves out
  // the title and its XP text, and counts as level 0.
  const auto race = whole_in(g.race_selected, 1, 16);
  const auto cls = whole_in(g.class_selected, 1, 12);
  d.set_alpha(1);

  // 1.
  c.depth = -15;

  // 2. Shards and caps.
  align(d, "main_font", HAlign::left, VAlign::middle);
  if (Entity* e = r.named("dust_icon"))
    draw_text_outlined_corners(d, e->x + 16, e->y + 2, g.draw_dust, c_white, kOrange, kOrange,
                               kOrange);
  if (Entity* e = r.named("caps_icon"))
    draw_text_outlined_corners(d, e->x + 16, e->y + 2, plain_text(g.caps), c_white, kOrange,
                               kOrange, kOrange);

  // 3. Title.
  align(d, "title_font", HAlign::center, VAlign::top);
  // Both halves are needed; with only one valid there is no title at all.
  if (race && cls) draw_text_outlined(d, 180, 28, g.race_draw_[*race] + " " + g.class_draw_[*cls], c_white);

  // 4-5. Attribute values; a value the class raises pops once.
  align(d, "title_font", HAlign::left, VAlign::middle);
  for (int i = 0; i < 8; ++i) {
    const double rating = c.*kRating[i], bonus = c.*kBonus[i];
    if (Entity* e = r.named(std::string(kSheetAttributes[i].icon))) {
      // A raised value shows the sum of rating and bonus in green at its pop scale. With no
      // positive bonus the rating stands alone in white.
      if (approx_gt(bonus, 0))
        draw_text_outlined_corners(d, e->x + 22, e->y + 12, plain_text(rating + bonus), kGreen,
                                   kGreen, kGreen, kGreen, 1, c.siz[i + 1]);
      else
        draw_text_outlined(d, e->x + 22, e->y + 12, plain_text(rating), c_white);
    }
  }
  // A value without a bonus is kept at scale 2, ready to pop. Once a bonus appears the scale falls
  // 2, 1.75, 1.5, 1.25, 1 over four frames and stays there until the bonus goes. Moving between
  // two classes that raise the same attribute therefore plays no new pop. The array is used from
  // index 1, hence i + 1.
  for (int i = 0; i < 8; ++i) {
    double& s = c.siz[i + 1];
    if (!approx_gt(c.*kBonus[i], 0)) s = 2;
    else if (approx_gt(s, 1)) s -= 0.25;
  }

  // 6. Attribute labels.
  align(d, "main_font", HAlign::left, VAlign::middle);
  for (const SheetAttribute& a : kSheetAttributes)
    if (Entity* e = r.named(std::string(a.icon))) plain(d, e->x + 22, e->y - 7, std::string(a.label), dark_orange);

  // 7-10. Levels with their XP bars.
  const double bg_depth = r.named(create_char_tausta::kind_name) ? r.named(create_char_tausta::kind_name)->depth : 0;
  Entity* race_anchor = r.named("stars_race_lvl");
  Entity* class_anchor = r.named("stars_class_lvl");
  // One step in front of the background panel, whose depth counts as 0 when it is absent.
  for (Entity* e : {race_anchor, class_anchor})
    if (e) e->depth = bg_depth - 1;
  const double race_level = race ? g.race_level_[*race] : 0;
  // Level 0 also stands for an invalid class, so step 23 then sets buyclass to 1 as it does for a
  // locked one.
  const double class_level = cls ? g.class_level_[*cls] : 0;
  struct LevelRow {
    Entity* anchor;
    double level;
    const char* label;
    double fill;
  };
  const LevelRow rows[] = {
      {race_anchor, race_level, "RACIAL LVL", race ? xp_fill(g.race_xp_cur_[*race], g.race_xp_needed_[*race]) : 0},
      {class_anchor, class_level, "CLASS LVL",
       cls ? xp_fill(g.class_xp_cur_[*cls], g.class_xp_needed_[*cls]) : 0}};
  for (const LevelRow& row : rows) {
    if (!row.anchor) continue;
    const double ax = row.anchor->x, ay = row.anchor->y;
    align(d, "title_font", HAlign::center, VAlign::top);
    draw_text_outlined(d, ax - 1, ay - 15, plain_text(row.level), kCyan);
    align(d, "main_font", HAlign::left, VAlign::top);
    plain(d, ax - 100, ay - 17, row.label, light_orange);
    d.sprite("HP_bar_tausta", 0, ax - 100, ay - 1, 2, 2);
    // The fill is drawn over the empty bar from the same corner and only its horizontal scale
    // varies: half the needed XP gives scale 1 against the bar's 2.
    d.sprite("XP_bar_class", 0, ax - 100, ay - 1, 2 * row.fill, 2);
  }

  // 11. Facts: rarity, damage type, targets and range.
  align(d, "main_font", HAlign::left, VAlign::top);
  // Anything but a whole 1 to 6 reads as COMMON, which keeps the table index in range.
  const int rarity = static_cast<int>(whole_in(c.rarity, 1, 6).value_or(1));
  const RarityWord& rw = kRarity[rarity - 1];
  plain(d, 120, 60, "RARITY:", light_orange);
  draw_text_outlined(d, 120 + d.string_width("RARITY: "), 60, rw.word, rw.fill, rw.outline);
  plain(d, 120, 74, "TYPE: ", light_orange);
  // Widths are measured in the current font, so main_font must be set before this and the two
  // offsets below.
  const double type_x = 120 + d.string_width("TYPE: ");
  // The three words share one spot and their flags are tested separately, so they stay readable
  // only while at most one flag is 1.
  if (approx_eq(c.perk_phys, 1)) draw_text_outlined(d, type_x, 74, "PHYSICAL", kSilver);
  if (approx_eq(c.perk_magic, 1)) draw_text_outlined(d, type_x, 74, "MAGICAL", kYellow);
  if (approx_eq(c.perk_path, 1)) draw_text_outlined(d, type_x, 74, "CHEMICAL", kGreen);
  plain(d, 120, 88, "TARGETS: ", light_orange);
  plain(d, 120, 102, "RANGE: ", light_orange);
  const double targets_x = 121 + d.string_width("TARGETS: "), range_x = 121 + d.string_width("RANGE: ");
  // Range has no flag of its own here: a single target implies RANGED, and an area attack implies
  // MELEE.
  if (approx_eq(c.perk_single, 1)) {
    draw_text_outlined(d, targets_x, 88, "SINGLE", kSilver);
    draw_text_outlined(d, range_x, 102, "RANGED", kCyan);
  }
  if (approx_eq(c.perk_aoe, 1)) {
    draw_text_outlined(d, targets_x, 88, "AOE", kOrange);
    draw_text_outlined(d, range_x, 102, "MELEE", kRed);
  }

  // 12. Button captions.
  align(d, "main_font", HAlign::center, VAlign::middle);
  if (Entity* b = r.named("button_buy_heroes")) {
    draw_text_outlined(d, b->x, b->y - 2, "PURCHASE", c_white);
    draw_text_outlined(d, b->x, b->y + 10, "RACES", c_white);
  }
  if (Entity* b = r.named("button_ok")) {
    draw_text_outlined(d, b->x, b->y - 3, "PURGE", c_white);
    draw_text_outlined(d, b->x, b->y + 11, "THE EVIL!", c_white);
  }

  // 13. Perk panel art.
  const SheetAttribute* major = class_attribute(g.class_selected, 2);
  const SheetAttribute* minor = class_attribute(g.class_selected, 1);
  Entity* perk1 = r.named("perk_slot_1");
  Entity* perk2 = r.named("perk_slot_2");
  Entity* perk3 = r.named("perk_slot_3");
  for (Entity* e : {perk1, perk2, perk3})
    if (e) e->image_speed = 0;
  if (perk2 && major) perk2->sprite = std::string(major->perk_icon);
  if (perk3 && minor) perk3->sprite = std::string(minor->perk_icon);
  if (perk1 && race) perk1->sprite = "party_perk_" + std::to_string(*race);

  // 14. The committed races feed the camp's perk icons; the browsed race's texts the panel.
  for (int k = 1; k <= 3; ++k) g.party_perk_[k] = g.race_selected_actual_[k];
  if (race) {
    g.party_perk_name = g.party_perk_name_[*race];
    g.party_perk_desc_1 = g.party_perk_desc_1_[*race];
    g.party_perk_desc_2 = g.party_perk_desc_2_[*race];
  }

  // 15. Perk panel texts.
  align(d, "main_font", HAlign::left, VAlign::middle);
  // Three lines, 12 pixels apart, to the right of a perk slot; a missing slot draws nothing.
  auto perk_lines = [&](const Entity* e, const std::string& a, const std::string& b, const std::string& l3) {
    if (!e) return;
    plain(d, e->x + 22, e->y - 7, a, light_orange);
    plain(d, e->x + 22, e->y + 5, b, dark_orange);
    plain(d, e->x + 22, e->y + 17, l3, dark_orange);
  };
  perk_lines(perk1, "RACIAL GROUP PERK: " + g.party_perk_name, g.party_perk_desc_1, g.party_perk_desc_2);
  if (major) perk_lines(perk2, "MAJOR " + std::string(major->label), "LARGE BOOST TO", std::string(major->name));
  if (minor) perk_lines(perk3, "MINOR " + std::string(minor->label), "SMALL BOOST TO", std::string(minor->name));

  // 16. Derived combat lines.
  if (perk2) {
    // The whole block hangs on the second perk slot, so moving that entity moves the combat lines
    // and the notes under them.
    align(d, "main_font", HAlign::left, VAlign::top);
    // Attack speed is divided by 30 to show seconds, so a value of 45 reads 1.5 SEC.
    const std::string left[] = {
        "PHYS RANGED DMG X " + plain_text(c.dmg_multi_p_ranged), "PHYS MELEE DMG X " + plain_text(c.dmg_multi_p_melee),
        "MAG. RANGED DMG X " + plain_text(c.dmg_multi_m_ranged), "MAG. MELEE DMG X " + plain_text(c.dmg_multi_m_melee),
        "CHE. RANGED DMG X " + plain_text(c.dmg_multi_pa_ranged), "CHE. MELEE DMG X " + plain_text(c.dmg_multi_pa_melee),
        "ATK SPEED " + plain_text(c.atk_speed / 30) + " SEC", "CRIT CHANCE " + plain_text(c.crit_chance) + "%"};
    const std::string right[] = {"DODGE " + plain_text(c.dodge) + "%",
                                 "PARRY " + plain_text(c.parry) + "%",
                                 "HIT POINTS X " + plain_text(c.hp_multi),
                                 "MAX FOGRIM +" + plain_text(c.max_fogrim),
                                 "FOGRIM REGEN " + plain_text(c.fogrim_regen) + "/SEC",
                                 "FOGRIM SHARD BONUS " + plain_text(c.bonus_loot) + "%",
                                 "DRONE DAMAGE X " + plain_text(c.dmg_multi_drone),
                                 "CRIT DAMAGE X 2"};
    // Both arrays hold exactly eight lines, and the loop count must change with them. The last row
    // starts 113 pixels below the slot's y, just above the first note at 127.
    for (int k = 0; k < 8; ++k) {
      plain(d, 10, perk2->y + 29 + 12 * k, left[k], light_orange);
      plain(d, 185, perk2->y + 29 + 12 * k, right[k], light_orange);
    }

    // 17. Level multiplier notes.
    align(d, "small_font", HAlign::center, VAlign::top);
    const double class_lvl_multi = class_level;
    // The class multiplier is the level itself, while the race multiplier doubles per level: class
    // level 4 gives X4, race level 4 gives X8. Level 1 gives 1 in both, and a locked race gives
    // 0.5, so neither shows a note.
    const double race_lvl_multi = std::pow(2, race_level - 1);
    if (approx_gt(class_lvl_multi, 1))
      plain(d, 180, perk2->y + 127,
            "BASE DMG AND HP ARE MULTIPLIED BY X" + plain_text(class_lvl_multi) + " DUE TO CLASS LVL", c_white);
    if (approx_gt(race_lvl_multi, 1))
      plain(d, 180, perk2->y + 137,
            "BASE DMG AND HP ARE MULTIPLIED BY X" + plain_text(race_lvl_multi) + " DUE TO RACE LVL", c_white);
  }

  // 18-20. The slot strip: covers over the slots not being edited, then the numerals.
  const int sel = static_cast<int>(whole_in(c.slot_selected, 1, 3).value_or(1));
  static const char* const slots[] = {"", "slot_1", "slot_2", "slot_3", "slot_4"};
  for (int k = 1; k <= 4; ++k)
    if (k != sel)
      if (Entity* e = r.named(slots[k])) d.sprite("peita", 0, e->x, e->y, 3, 3);
  align(d, "title_font", HAlign::center, VAlign::top);
  draw_text_outlined(d, 128, 567, "SLOTS", kSilver);
  d.set_valign(VAlign::middle);
  static const char* const numerals[] = {"", "I", "II", "III", "IV"};
  // Drawn after the covers, so that the numerals of covered slots stay visible on top.
  for (int k = 1; k <= 4; ++k)
    if (Entity* e = r.named(slots[k]))
      draw_text_outlined_corners(d, e->x, e->y + 2, numerals[k], c_white, c_white, c_white,
                                 c_white, 1, c.size[k]);

  // 21. The selected numeral pulses between 0.95 and 1.35; the others rest at 1.
  for (int k = 1; k <= 4; ++k) {
    if (k != sel) {
      c.size[k] = 1;
      continue;
    }
    // From 1 the scale climbs by 0.05 a frame. At 1.3 it is not yet above the limit, so it goes on
    // to 1.35 and then turns; on the way down it passes 1 in the same manner and turns at 0.95. A
    // slot that loses the selection goes back to 1 but keeps its direction for the next time.
    if (approx_lt(c.size[k], 1)) c.enlarge[k] = 1;
    if (approx_gt(c.size[k], 1.3)) c.enlarge[k] = 0;
    c.size[k] += approx_eq(c.enlarge[k], 1) ? 0.05 : -0.05;
  }

  // 22. Padlocks on the locked icons between the race arrows.
  const Entity* left = r.named("button_left_race");
  const Entity* right = r.named("button_right_race");
  if (left && right) {
    auto lock_if = [&](const CarouselIcon* e, double level) {
      // Locked means a level of 0 or less. The arrows are exclusive bounds, so icons at or beyond
      // them get no padlock.
      if (!approx_gt(level, 0) && e->x > left->x && e->x < right->x) d.sprite("lock", 0, e->x, e->y, 3, 3);
    };
    // An icon's number is the index into the level arrays, so the icon classes and those arrays
    // must cover the same numbers.
    for (const RaceIcon* e : r.all<RaceIcon>()) lock_if(e, g.race_level_[e->number()]);
    for (const ClassIcon* e : r.all<ClassIcon>()) lock_if(e, g.class_level_[e->number()]);
  }

  // 23. The unlock button shows while the browsed class is locked.
  c.buyclass = approx_gt(class_level, 0) ? 0 : 1;

  // 24-25. XP texts over the bars.
  if (race) {
    // The texts are rebuilt from the current XP on each draw and must be ready before they are
    // joined below.
    format_big_number_into(g.draw_race_xp_cur_[*race], g.race_xp_cur_[*race]);
    format_big_number_into(g.draw_race_xp_needed_[*race], g.race_xp_needed_[*race]);
  }
  if (cls) {
    format_big_number_into(g.draw_class_xp_cur_[*cls], g.class_xp_cur_[*cls]);
    format_big_number_into(g.draw_class_xp_needed_[*cls], g.class_xp_needed_[*cls]);
  }
  align(d, "main_font", HAlign::center, VAlign::top);
  if (race_anchor && race)
    draw_text_outlined(d, race_anchor->x - 68, race_anchor->y - 1,
                       g.draw_race_xp_cur_[*race] + "/" + g.draw_race_xp_needed_[*race], light_orange);
  if (class_anchor && cls)
    draw_text_outlined(d, class_anchor->x - 68, class_anchor->y - 1,
                       g.draw_class_xp_cur_[*cls] + "/" + g.draw_class_xp_needed_[*cls], light_orange);
}

}  // namespace fv
