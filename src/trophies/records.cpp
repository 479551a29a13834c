/*
 * Shows the game's statistics as one long page that the player drags up and down, with an exit
 * button. make_list describes the sections and rows once, holding functions that read the record
 * instead of values, and make_layout turns them into lines with fixed offsets. Each draw walks
 * those lines, shifts them by the controller's y and asks record_value for the current text. Three
 * artifact rows read strings kept in GameState, which the controller clears in create and refills
 * at the end of each draw.
 */
#include "trophies/records.h"

#include "display/big_number.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "trophies/trophy_table.h"

namespace fv {

namespace {

using G = GameState;

constexpr Colour kHeader{0, 255, 255};
constexpr double kLabelX = 20, kValueX = 340;
// The section gap runs from a section's last row to the next header and takes the place of the row
// pitch there.
constexpr double kPitch = 10, kSectionGap = 30;

// Expands to a lambda without captures, which converts to the plain function pointer a RecordRow
// holds. The field's type must match exactly: double for num and pct, std::string for shown.
#define FV_FIELD(f) [](const G& g) { return g.f; }
#define FV_SUM(a, b) [](const G& g) { return g.a + g.b; }

// Both ends are included and neither is checked: `to` must stay below M. Callers here start at 1,
// so slot 0 is left out.
template <std::size_t M>
double total(const std::array<double, M>& a, int from, int to) {
  double v = 0;
  for (int i = from; i <= to; ++i) v += a[i];
  return v;
}

// A row has either value or text set, and record_value relies on one of them being there. Rows
// that also need a prefix, such as GAME SPEED with its X, are written out in braces because these
// helpers leave it empty.
RecordRow num(const char* label, double (*value)(const G&), const char* after = "") {
  return {label, value, nullptr, "", after};
}
RecordRow pct(const char* label, double (*value)(const G&)) { return num(label, value, "%"); }
// For figures kept as text in the record, or formatted by the function itself, such as the play
// time; record_value still adds the suffix.
RecordRow shown(const char* label, std::string (*text)(const G&), const char* after = "") {
  return {label, nullptr, text, "", after};
}

// The order here is the order on the page. Trophy and medal totals are split at kTrophyCount;
// their "/75" and "/20" are plain text, not worked out from the trophy table, so a change in the
// number of tiers must be made here as well.
std::vector<RecordSection> make_list() {
  return {
      {"GENERAL STATS",
       {shown("TIME PLAYED", [](const G& g) { return format_hms(g.playtime); }),
        num("MAX STAGE REACHED", FV_FIELD(max_stage)),
        num("TIMES PRESTIGED", FV_FIELD(times_prestiged)),
        num("BREAKABLES BROKEN", FV_FIELD(barrel_breaks)),
        num("ENEMIES KILLED", FV_FIELD(monsters_killed)),
        num("DRONE ATTACKS", FV_FIELD(drone_attacks)),
        num("PHYSICAL ATTACKS PERFORMED", FV_FIELD(phys_attacks_made)),
        num("MAGICAL ATTACKS PERFORMED", FV_FIELD(magic_attacks_made)),
        num("CHEMICAL ATTACKS PERFORMED", FV_FIELD(path_attacks_made)),
        num("VIP TIER", FV_FIELD(VIP_tier)),
        num("GOLDEN CRATES BROKEN", FV_FIELD(golden_crates_broke)),
        num("TROPHIES EARNED", [](const G& g) { return total(g.trophy_lvl_, 1, kTrophyCount); }, "/75"),
        num("MEDALS EARNED", [](const G& g) { return total(g.trophy_lvl_, kTrophyCount + 1, kTrophyRows); },
            "/20"),
        {"GAME SPEED", FV_FIELD(game_speed), nullptr, "X", ""}}},
      {"DRONE STATS",
       {pct("ALL DAMAGE", FV_FIELD(drone_bonus_all_dmg)), pct("HIT POINTS", FV_FIELD(drone_bonus_hp)),
        pct("BOSS GOLD", FV_FIELD(drone_bonus_bossgold)),
        pct("NON BOSS GOLD", FV_FIELD(drone_bonus_nonbossgold)),
        pct("ALL GOLD", FV_FIELD(drone_bonus_allgold)),
        pct("PHYSICAL DAMAGE", FV_FIELD(drone_bonus_physdmg)),
        pct("MAGIC DAMAGE", FV_FIELD(drone_bonus_magicdmg)),
        pct("CHEMICAL DAMAGE", FV_FIELD(drone_bonus_pathdmg))}},
      {"PET STATS",
       {pct("BOSS GOLD", FV_FIELD(pet_bonus_boss_gold)),
        pct("NON BOSS GOLD", FV_FIELD(pet_bonus_non_boss_gold)),
        pct("MELEE DAMAGE", FV_FIELD(pet_bonus_melee_dmg)),
        pct("RANGED DAMAGE", FV_FIELD(pet_bonus_ranged_dmg)), pct("HIT POINTS", FV_FIELD(pet_bonus_hp)),
        pct("FOGRIM FACTORY PRODUCTION", FV_FIELD(pet_bonus_factory)),
        pct("GOLDEN CRATE GOLD", FV_FIELD(pet_bonus_golden_crate_gold)),
        pct("FOGRIM SHARDS", FV_FIELD(pet_bonus_fogrim_shards)),
        num("MAX FOGRIM", FV_FIELD(pet_bonus_max_fogrim)),
        num("TOTAL PET LEVEL", [](const G& g) { return total(g.pet_level_, 1, 20); })}},
      {"FISHING STATS",
       {num("TOTAL FISHES CATCHED", [](const G& g) { return total(g.fish_owned_, 1, 30); }),
        pct("GOLD BONUS FROM FISHES", FV_FIELD(fish_bonus_all_gold))}},
      {"ARTIFACT STATS",
       {shown("MELEE DAMAGE", FV_FIELD(draw_arti_melee_bonus_total), "%"),
        shown("RANGED DAMAGE", FV_FIELD(draw_arti_ranged_bonus_total), "%"),
        shown("HIT POINTS", FV_FIELD(draw_hpstats), "%"),
        pct("PHYSICAL DAMAGE", FV_FIELD(arti_physdmg_bonus_total)),
        pct("MAGIC DAMAGE", FV_FIELD(arti_magicdmg_bonus_total)),
        pct("CHEMICAL DAMAGE", FV_FIELD(arti_pathdmg_bonus_total)),
        // The GIGANTIC prefix raises hit points, not damage.
        pct("GIGANTIC HIT POINTS", FV_FIELD(arti_alldmg_bonus_total)),
        pct("CRIT DAMAGE", FV_FIELD(arti_critdmg_bonus_total)),
        pct("NON BOSS GOLD", FV_FIELD(arti_nonbossgold_bonus_total)),
        pct("BOSS GOLD", FV_FIELD(arti_bossgold_bonus_total)),
        pct("FOGRIM SHARDS", FV_FIELD(arti_fogrimshards_bonus_total)),
        pct("GOLDEN CRATE GOLD", FV_FIELD(arti_chestergold_bonus_total)),
        pct("XP BONUS", FV_FIELD(arti_honor_bonus_total)),
        pct("EXTRA BOTTLE CAP CHANCE", FV_FIELD(arti_extracapchance_bonus_total)),
        pct("GOLDEN CRATE CHANCE", FV_FIELD(arti_chesterchance_bonus_total)),
        pct("CRIT CHANCE", FV_FIELD(arti_critchance_bonus_total)),
        pct("LESS BOSS HP", FV_FIELD(arti_lessbosshp_bonus_total)),
        num("MAX FOGRIM", FV_FIELD(arti_maxfogrim_bonus_total)),
        num("LESS HERO REVIVE TIME", FV_FIELD(arti_herorevivetime_bonus_total), "SEC"),
        pct("DRONE DAMAGE", FV_FIELD(arti_dronedamage_bonus_total)),
        num("FOGRIM REGEN", FV_FIELD(arti_fogrimregen_bonus_total), "/SEC"),
        pct("PARRY CHANCE", FV_FIELD(arti_parry_bonus_total)),
        pct("DODGE CHANCE", FV_FIELD(arti_dodge_bonus_total))}},
      {"SPINNING GNOME", {num("TIMES PLAYED", FV_FIELD(slots_played))}},
      {"FOGRIM FACTORY", {num("PRESTIGE LEVEL", FV_FIELD(shelter_prestige_level))}},
      {"CLASS SKILL BONUSES",
       {pct("PHYSICAL DMG", FV_FIELD(skill_bonus_phys_dmg)), pct("MAGIC DMG", FV_FIELD(skill_bonus_magic_dmg)),
        pct("CHEMICAL DMG", FV_FIELD(skill_bonus_chem_dmg)),
        pct("RANGED DMG", FV_FIELD(skill_bonus_ranged_dmg)),
        pct("MELEE DMG", FV_FIELD(skill_bonus_melee_dmg)),
        pct("CRIT CHANCE", FV_FIELD(skill_bonus_crit_chance)),
        pct("CRIT DAMAGE", FV_FIELD(skill_bonus_crit_dmg)),
        pct("NON BOSS GOLD", FV_FIELD(skill_bonus_nonbossgold)),
        pct("BOSS GOLD", FV_FIELD(skill_bonus_bossgold)),
        pct("CRATE GOLD", FV_FIELD(skill_bonus_crategold)), pct("ALL GOLD", FV_FIELD(skill_bonus_ALLgold)),
        num("MAX DRONE FOGRIM", FV_FIELD(skill_bonus_maxfogrim)),
        pct("CLASS XP BONUS", FV_FIELD(skill_bonus_xp_bonus)),
        pct("FOGRIM SHARDS", FV_FIELD(skill_bonus_fogrimshards)),
        pct("FOGRIM FACTORY BONUS", FV_FIELD(skill_bonus_factory)),
        pct("PET BONUS", FV_FIELD(skill_bonus_petbonus)), pct("HIT POINTS", FV_FIELD(skill_bonus_hp)),
        pct("DODGE CHANCE", FV_FIELD(skill_bonus_dodge)), pct("PARRY CHANCE", FV_FIELD(skill_bonus_parry)),
        pct("DRONE PART BONUS", FV_FIELD(skill_bonus_drone)),
        pct("FISH GOLD BONUS", FV_FIELD(skill_bonus_fish)), pct("RUNE BONUS", FV_FIELD(skill_bonus_rune))}},
      {"SUPER SKILL BONUSES",
       {pct("GAME SPEED", FV_FIELD(ssp_bonus_speed)), pct("HIT POINTS", FV_SUM(ssp_bonus_hp, ssp_bonus_hp2)),
        num("DRONE FOGRIM", FV_FIELD(ssp_bonus_max_fogrim)),
        pct("EXTRA CAP CHANCE", FV_FIELD(ssp_bonus_cap_chance)),
        pct("ALL GOLD", FV_SUM(ssp_bonus_allgold, ssp_bonus_allgold2)),
        pct("RANGED DAMAGE", FV_FIELD(ssp_bonus_ranged_dmg)),
        pct("MELEE DAMAGE", FV_FIELD(ssp_bonus_melee_dmg)),
        num("FISH BAITS AFTER PRESTIGE", FV_FIELD(ssp_bonus_fish)),
        pct("CHARGED GNOME BOOST", FV_FIELD(ssp_bonus_gnomeboost)),
        pct("DRONE DAMAGE", FV_SUM(ssp_bonus_dronedmg2, ssp_bonus_dronedmg3)),
        {"DRONE ATTACK COST", FV_SUM(ssp_bonus_dronefogrimcost2, ssp_bonus_dronefogrimcost3), nullptr, "+",
         "%"},
        num("FOGRIM REGEN", FV_FIELD(ssp_bonus_fogrim_regen2), "/S"),
        pct("ALL DMG", FV_FIELD(ssp_bonus_all_dmg2))}},
  };
}

#undef FV_FIELD
#undef FV_SUM

// Offsets are pixels below the page top. The first header is at 0 and the 14 general rows follow
// at 10 to 140; the next header is at 140 + 30 = 170 and its first row at 180.
std::vector<RecordLine> make_layout() {
  std::vector<RecordLine> lines;
  double offset = 0;
  for (const RecordSection& s : record_list()) {
    if (!lines.empty()) offset += kSectionGap;
    // A null row marks a header line. The pointers lead into the static list of record_list, which
    // does not change once built, so they stay valid.
    lines.push_back({offset, &s, nullptr});
    for (const RecordRow& r : s.rows) lines.push_back({offset += kPitch, &s, &r});
  }
  return lines;
}

}  // namespace

const std::vector<RecordSection>& record_list() {
  static const std::vector<RecordSection> list = make_list();
  return list;
}

// Built at the first call, which also builds the list it points into; later draws reuse both.
const std::vector<RecordLine>& record_layout() {
  static const std::vector<RecordLine> lines = make_layout();
  return lines;
}

// text is called only when value is null. A drone attack cost whose number prints as 30 becomes
// "+30%".
std::string record_value(const RecordRow& row, const GameState& g) {
  const std::string value = row.value ? plain_text(row.value(g)) : row.text(g);
  return row.before + value + row.after;
}

// The two bonuses multiply instead of adding, and the result is the gain in percent: 50 and 20
// give 1.5 * 1.2 - 1 = 0.8, so 80. Both at 0 give 0.
double record_artifact_hit_points(const GameState& g) {
  return ((1 + g.arti_gold_bonus_total / 100) * (1 + g.arti_hitpoints_bonus_total / 100) - 1) * 100;
}

void record_controller::create() {
  SideScreenController::create();
  x = 0;
  y = 0;
  depth = 0;
  drag = DragSpring{};
  GameState& g = gs();
  // The record outlives the screen, so texts left from an earlier visit would otherwise show in
  // the first frame.
  g.draw_arti_melee_bonus_total.clear();
  g.draw_arti_ranged_bonus_total.clear();
  g.draw_hpstats.clear();
}

void record_controller::step() {
  // The exit comes first and holds in the middle of a drag too.
  if (const record_back* back = rt().first<record_back>(); back && back->released_over())
    exit_to_battle(game());
  // y is the scroll position that draw adds to every line, with 0 as the unscrolled page. Each row
  // added to the list pushes those after it down by 10 px, which kLowest has to allow for.
  drag.step_y(rt().input(), y, {kLowest, 0});
}

void record_controller::draw() {
  GameState& g = gs();
  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_valign(VAlign::top);
  const double top = y + kPageTop;
  for (const RecordLine& l : record_layout()) {
    // Set again for each line, because the row before leaves the alignment at right for its value.
    d.set_halign(HAlign::left);
    if (!l.row) {
      d.set_colour(kHeader);
      d.text(kLabelX, top + l.offset, l.section->header);
      continue;
    }
    d.set_colour(c_white);
    d.text(kLabelX, top + l.offset, l.row->label);
    d.set_halign(HAlign::right);
    d.text(kValueX, top + l.offset, record_value(*l.row, g));
  }
  // Made after the rows are drawn, so a visit's first frame shows the unit alone.
  format_big_number_into(g.draw_arti_melee_bonus_total, g.arti_melee_bonus_total);
  format_big_number_into(g.draw_arti_ranged_bonus_total, g.arti_ranged_bonus_total);
  format_big_number_into(g.draw_hpstats, record_artifact_hit_points(g));
}

void record_back::create() {
  sprite = "record_back";
  image_speed = 0;
  // In front of the controller's depth 0, so the rows scroll behind the button.
  depth = -2;
}

void record_back::draw() {
  depth = -2;
  draw_self();
  draw_caption(rt().draw(), x, y, "EXIT", "HALL", VAlign::top, true);
}

ScreenDef records_screen() {
  ScreenDef s;
  s.name = "records";
  s.background = Colour{26, 30, 40};
  s.layers[0] = {"records_bg", true, 0, 0};
  s.place<record_controller>(0, 0);
  // The controller's step finds the button by its type, so without this entity its exit check
  // would never pass.
  s.place<record_back>(300, 606);
  return s;
}

}  // namespace fv
