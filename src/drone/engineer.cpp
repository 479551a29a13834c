/*
 * Drives the drone tab's two views, from the tap on a button to the text on the screen. Each step
 * first places and shows the widgets, then takes the taps, and last brings the scrap allowance and
 * the bonus totals up to date. A crafted part waits at index 0 of the drone arrays with
 * crafting_drone at 1; a choice then copies it over its own slot or leaves the equipped part
 * alone. The reveal's animation moves on in the drawing code, not in the step. Widgets are
 * gathered once in create, so they must outlive the controller.
 */
#include "drone/engineer.h"

#include <algorithm>
#include <cmath>

#include "artifacts/rarity.h"
#include "battle/stat_model.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "drone/drone_text.h"
#include "drone/parts.h"
#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// Flags and counters in the state are doubles, so they are compared with a tolerance instead of
// ==.
bool is(double v, double w) { return approx_eq(v, w); }

constexpr int kTab = 2;

// The tab's places as they stand with the panel open; the widgets are placed that far lower,
// on the panel at rest, and rise with it.
constexpr double kRise = kTabBarY - kPanelOpenY;
constexpr double kIconX = 34;
// Entry 0 is padding, so that a slot number from 1 to 4 is the index.
constexpr double kPartY[] = {0, 268, 323, 378, 433};
constexpr double kLineX = 56, kLineStep = 11;
constexpr double kScrapsY = 484;
constexpr double kCraftX = 200, kButtonsY = 570, kCollectionX = 308;
constexpr double kKeepNewX = 110, kKeepOldX = 250, kChoiceY = 470;
constexpr double kCellX0 = 24, kCellStep = 32, kSetRowY0 = 274, kSetRowStep = 66;
constexpr double kSetLinesX = kCellX0 + 3 * kCellStep + 22;

// The reveal stands at fixed places on the screen.
constexpr double kRevealX = 180, kRevealY = 200;
// The crafted part takes five lines, from 262 to 306 at a step of 11, so the equipped part's block
// at 330 starts clear of it.
constexpr double kCraftedY = 262, kEquippedY = 330;

// Indexed by rarity_index, which gives 1 to 6; entry 0 only fills the place before them.
constexpr Colour kRarityColours[] = {c_white,        {220, 220, 220}, {90, 220, 90}, {80, 150, 255},
                                     {190, 100, 255}, {255, 160, 40},  {255, 60, 60}};

// A widget of the tab by kind.
template <class W>
W* widget(const Runtime& rt) {
  return rt.first<W>();
}

// The result is the buffer itself, so it must be drawn before the next line is composed into the
// same one.
const std::string& plus(std::string& buf, double v, std::string_view tail) {
  return compose(buf, {"+", plain_text(v), tail});
}
// The family indexes the text table directly, so callers pass it through name_family first.
const std::string& plus_percent(std::string& buf, double v, int family) {
  return compose(buf, {"+", plain_text(v), "% ", kFamilyBonusTexts[family]});
}
const std::string& level_rest(std::string& buf, double level, int slot) {
  return compose(buf, {" LEVEL ", plain_text(level), " ", kSlotTexts[slot].kind});
}

// The rarity word in its colour, and the level and kind word right after it.
void rarity_line(Draw& d, std::string& buf, double x, double y, double rarity, double level, int slot) {
  const int r = rarity_index(rarity);
  const std::string word = kRarityNames[r];
  text_plain(d, x, y, word, kRarityColours[r]);
  // The rest starts where the word ends, so the font must already be set and the alignment be left
  // when this is called.
  text_plain(d, x + d.string_width(word), y, level_rest(buf, level, slot), c_white);
}

// The bonus lines of a part: primary and secondary, or NONE for the starting part.
void bonus_lines(Draw& d, std::string& buf, double x, double y, int slot, double id, double p1, double p2) {
  // An id that is not a whole number from 0 to 5 also comes back as 0 and gets the NONE lines.
  const int f = name_family(id);
  if (f > 0) {
    text_plain(d, x, y, plus(buf, p1, kSlotTexts[slot].primary), light_green);
    text_plain(d, x, y + kLineStep, plus_percent(buf, p2, f), light_green);
  } else {
    text_plain(d, x, y, "PRIMARY STAT: NONE", c_white);
    text_plain(d, x, y + kLineStep, "BONUS STAT: NONE", c_white);
  }
}

const std::string& skills_line(std::string& buf, const GameState& g) {
  // The bonus is a percentage shown as a factor: 50 gives 50 / 100 + 1 = 1.5. With no bonus the
  // line is empty, which callers take as the sign to draw nothing.
  if (g.skill_bonus_drone > 0)
    return compose(buf, {"+ X", plain_text(finite_cap(g.skill_bonus_drone / 100 + 1)), " FROM SKILLS"});
  buf.clear();
  return buf;
}

// Rounds to a slot that can index the arrays: 2.4 gives 2, while 0, 5 and NaN all give 1. The
// finite test comes first because lround has no defined result for NaN or infinity.
int slot_of(double v) {
  const int s = static_cast<int>(std::lround(std::isfinite(v) ? v : 1));
  return s >= 1 && s <= kDroneSlots ? s : 1;
}

}  // namespace

// ---- Widgets ---------------------------------------------------------------------------------

void EngineerWidget::create() {
  // art() is virtual, so it is asked here and not in the constructor, where the derived class's
  // answer would not be reached yet.
  sprite = art();
  image_speed = 0;
  visible = false;
}

void CollectionCell::create() {
  // The base goes first, since it sets the sprite from art() and would otherwise overwrite the
  // part's icon.
  EngineerWidget::create();
  sprite = part_icon_art(slot_, set_);
  image_xscale = image_yscale = 2;
}

void ChoiceButton::create() {
  EngineerWidget::create();
  // The placed scale has to be saved before the next line shrinks the button, as step grows it
  // back to these values.
  xscaleorig = image_xscale;
  yscaleorig = image_yscale;
  image_xscale = image_yscale = 0.4;
}

void ChoiceButton::step() {
  // Held small for as long as no part waits, so each reveal sees the buttons grow from the start.
  if (!is(gs().crafting_drone, 1)) {
    image_xscale = image_yscale = 0.4;
    return;
  }
  // Adds 0.2 and then clamps, so a full scale of 1 is reached in three steps (0.6, 0.8, 1) and one
  // of 0.9 goes 0.6, 0.8, 0.9 without overshoot.
  auto grow = [](double& s, double full) {
    if (approx_lt(s, full)) s += 0.2;
    if (s > full || approx_eq(s, full)) s = full;
  };
  grow(image_xscale, xscaleorig);
  grow(image_yscale, yscaleorig);
}

void ChoiceButton::draw() {
  Draw& d = rt().draw();
  d.sprite(sprite, 0, x, y, image_xscale, image_yscale);
  draw_caption(d, x, y + kCaptionGap / 2, label_, "PART");
}

void engineer_draw_sprites::create() { depth = panel_depth(rt(), 1); }

void engineer_draw_sprites::draw() {
  const engineer_controller* c = rt().first<engineer_controller>();
  // The view flag lives in the controller, so without one nothing is drawn.
  if (!tab_shown(gs(), kTab) || !c || !is(c->drone_collection, 0)) return;
  Draw& d = rt().draw();
  // The artifact tab's rarity frames.
  static const char* const kFrames[] = {"",
                                        "arti_slot_rarity1",
                                        "arti_slot_rarity2",
                                        "arti_slot_rarity3",
                                        "arti_slot_rarity4",
                                        "arti_slot_rarity5",
                                        "arti_slot_rarity6"};
  for (const EquippedIcon* icon : rt().each<EquippedIcon>()) {
    d.sprite("drone_tausta", 0, icon->x, icon->y, 3, 3);
    // The index is from 1 to 6 even for a bad rarity, so the empty first name is never asked for.
    d.sprite(kFrames[rarity_index(gs().drone_rarity_[icon->slot()])], 0, icon->x, icon->y, 3, 3);
  }
}

// ---- The controller ----------------------------------------------------------------------------

void engineer_controller::create() {
  GameState& g = gs();
  // The names are drawn from the game state, so they have to be filled in before the first draw.
  fill_part_names(g);
  // The tab's widgets stand from the screen's start to its end, so they are looked up once.
  widgets_ = rt().all<EngineerWidget>();
  icons_ = rt().all<EquippedIcon>();
  choices_ = rt().all<ChoiceButton>();
  cells_ = rt().all<CollectionCell>();
  for (EngineerWidget* w : widgets_) {
    // The placed position is recorded before the first step lets the widget follow the panel.
    w->record_rest();
    w->depth = panel_depth(rt(), w->layer());
  }
  // Layer 4 puts the reveal above the tab's widgets on layer 2 and below KEEP NEW and KEEP OLD on
  // layer 5.
  depth = panel_depth(rt(), 4);
  drone_collection = 0;
  maxscrapsbase = 10;
  new_slot = new_ID = 1;
  // A part that waits from an earlier visit keeps its own slot and family.
  if (is(g.crafting_drone, 1)) {
    // The slot was saved in the state by craft, and the family is read from the waiting part
    // itself; both are forced into range, as they index tables in the reveal.
    new_slot = slot_of(g.drone_new_slot);
    new_ID = art_family(g.drone_ID_[0]);
  }
  for (std::string& w : draw_rarity_) w.clear();
  alpha = 0, counter1 = counter2 = 0;
  bigartiscale = bigartitaustascale = 1;
  bigartiangle = 0;
}

bool engineer_controller::workshop_shown() const {
  return tab_shown(gs(), kTab) && is(drone_collection, 0);
}

void engineer_controller::show_widgets() {
  const GameState& g = gs();
  Runtime& r = rt();
  const bool open = tab_shown(g, kTab);
  const bool workshop = open && is(drone_collection, 0), collection = open && !workshop;
  const menu_tausta* panel = panel_of(r);
  // All are hidden first and then shown kind by kind, so a new kind of widget stays invisible
  // until it gets a line below.
  for (EngineerWidget* w : widgets_) {
    w->visible = false;
    follow_panel(panel, *w);
  }
  for (EquippedIcon* icon : icons_) {
    icon->visible = workshop;
    // Looked up again each step, so a part just kept shows its icon at the next one. The starting
    // part, with id 0, borrows the icon of family 1.
    icon->sprite = part_icon_art(icon->slot(), g.drone_ID_[icon->slot()]);
    icon->image_xscale = icon->image_yscale = 2;
  }
  if (auto* w = widget<scrap_icon>(r)) w->visible = workshop;
  if (auto* w = widget<engineer_craft>(r)) {
    w->visible = workshop;
    w->sprite = approx_ge(g.scraps, kCraftPrice) ? "button_orange" : "button_gray";
  }
  if (auto* w = widget<engineer_skins>(r)) w->visible = workshop;
  for (ChoiceButton* b : choices_) b->visible = workshop && is(g.crafting_drone, 1);
  for (CollectionCell* c : cells_) c->visible = collection;
  if (auto* w = widget<engineer_collection_back>(r)) w->visible = collection;
}

void engineer_controller::craft() {
  GameState& g = gs();
  Random& random = rt().random();
  const engineer_craft* b = widget<engineer_craft>(rt());
  // The waiting part has only index 0 to live in, so a second craft is refused until the choice is
  // made; otherwise it would overwrite the first.
  if (!b || !b->released_over() || !workshop_shown() || !is(g.crafting_drone, 0) ||
      !approx_ge(g.scraps, kCraftPrice))
    return;
  g.scraps -= kCraftPrice;
  g.crafting_drone = 1;
  random.randomize();
  const int slot = static_cast<int>(random.irandom_range(1, kDroneSlots));
  const int family = static_cast<int>(random.irandom_range(1, kDroneFamilies));
  // The slot is not part of what craft_part stores at index 0, so it is saved separately for a
  // later visit.
  new_slot = g.drone_new_slot = slot;
  new_ID = family;
  // This also counts the part in the collection at once, so KEEP OLD does not take it out of the
  // sets.
  craft_part(g, slot, family, roll_rarity(g, random));
}

// Puts the fade, the scales and their latches back to the start for the next reveal. The angle is
// left out, so the background turns on from where it stopped.
void engineer_controller::reset_reveal() {
  alpha = 0;
  bigartiscale = bigartitaustascale = 1;
  counter1 = counter2 = 0;
}

void engineer_controller::choices() {
  GameState& g = gs();
  const bool waiting = workshop_shown() && is(g.crafting_drone, 1);
  if (const auto* keep = widget<engineer_CRAFT_keep>(rt()); keep && waiting && keep->released_over()) {
    // Must come before crafting_drone is cleared and another craft can replace the part at index
    // 0.
    keep_new(g, slot_of(new_slot));
    g.crafting_drone = 0;
    reset_reveal();
  }
  // Asked again, because KEEP NEW may just have ended the wait; one step can then never carry out
  // both choices.
  const bool still = workshop_shown() && is(g.crafting_drone, 1);
  if (const auto* old = widget<engineer_CRAFT_discard>(rt()); old && still && old->released_over()) {
    // Nothing is copied or erased: the equipped part stays, and the next craft writes over index
    // 0.
    g.crafting_drone = 0;
    reset_reveal();
  }
}

void engineer_controller::music() {
  const GameState& g = gs();
  if (!is(g.sound, 1)) return;
  Audio& a = rt().audio();
  // Depends on the waiting part alone, not on the tab, so the music stays low even with the panel
  // closed. The sound is started again whenever it has run out during the wait.
  if (is(g.crafting_drone, 1)) {
    if (a.is_playing("music")) a.set_gain("music", 0.1, 500);
    if (!a.is_playing("raredrop")) a.play("raredrop", false);
  } else if (is(g.buying_arti, 0)) {
    if (a.is_playing("music")) a.set_gain("music", 1, 500);
    if (a.is_playing("raredrop")) a.stop("raredrop");
  }
}

void engineer_controller::step() {
  GameState& g = gs();
  // Runs before the taps, so what a tap changes in the state reaches the widgets' visibility and
  // sprites at the next step.
  show_widgets();
  craft();
  choices();
  music();
  // Refused while a part waits: the reveal is drawn by the workshop view, and switching away would
  // hide it and its two buttons.
  if (const auto* skins = widget<engineer_skins>(rt());
      skins && skins->released_over() && tab_shown(g, kTab) && is(g.crafting_drone, 0))
    drone_collection = is(drone_collection, 0) ? 1 : 0;
  // The allowance restarts, and the cap follows the merchant, whether the tab is open or not.
  daily_scrap_reset(g, maxscrapsbase);
  // Comes after the taps, so a part crafted or kept in this step counts in the bonuses straight
  // away.
  drone_totals(g);
}

// ---- Drawing -----------------------------------------------------------------------------------

void engineer_controller::draw() {
  if (!tab_shown(gs(), kTab)) return;
  if (is(drone_collection, 0)) draw_workshop();
  else draw_collection();
}

void engineer_controller::draw_workshop() {
  GameState& g = gs();
  Runtime& r = rt();
  Draw& d = r.draw();
  d.set_font("small_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  d.set_alpha(1);
  // Kept in a buffer of its own, since line_ is rewritten for each line while this text is used
  // for all the slots.
  const std::string& skills = skills_line(skills_, g);
  for (const EquippedIcon* icon : icons_) {
    const int s = icon->slot();
    const double x = icon->x + kLineX - kIconX, y = icon->y - 2 * kLineStep;
    draw_rarity_[s] = kRarityNames[rarity_index(g.drone_rarity_[s])];
    text_plain(d, x, y, part_name(g, s, g.drone_ID_[s]), light_orange);
    rarity_line(d, line_, x, y + kLineStep, g.drone_rarity_[s], g.drone_level_[s], s);
    bonus_lines(d, line_, x, y + 2 * kLineStep, s, g.drone_ID_[s], g.drone_power_1_[s],
                g.drone_power_2_[s]);
    if (!skills.empty()) text_plain(d, x, y + 4 * kLineStep, skills, light_green);
  }
  if (const scrap_icon* icon = widget<scrap_icon>(r)) {
    const double x = icon->x + 18, y = icon->y;
    text_plain(d, x, y, compose(line_, {"METAL SCRAPS:", plain_text(g.scraps)}), c_white);
    text_plain(d, icon->x - 10, y + 14,
               compose(line_, {"DAILY SCRAPS LOOTED ", plain_text(g.scraps_collected), "/",
                               plain_text(g.scraps_collected_max)}),
               c_white);
    text_plain(d, icon->x - 10, y + 25,
               compose(line_, {"RESETS IN ", format_hms(g.timer_daily_scraps_cur)}), c_white);
    text_plain(d, icon->x - 10, y + 36, "SCRAPS DROPS FROM BOSSES AFTER STAGE 20", dark_orange);
  }
  if (const engineer_craft* b = widget<engineer_craft>(r)) {
    // The price is plain text here, while craft and the button's colour go by kCraftPrice; a
    // change of price has to touch both.
    draw_caption(d, b->x, b->y + kCaptionGap / 2, "CRAFT PART", "2");
    const double w = d.string_width("2");
    // Puts the scrap picture left of the centred number: half the number's width and 7 px more, so
    // 10 px from the middle for a number 6 px wide.
    d.sprite("scrap_icon", 0, b->x - w / 2 - 7, b->y + kCaptionGap / 2);
  }
  if (const engineer_skins* b = widget<engineer_skins>(r))
    draw_caption(d, b->x, b->y + kCaptionGap / 2, "DRONE", "COLLECTION");
  // Last, so that the dark cover lies over everything the workshop has drawn.
  if (is(g.crafting_drone, 1)) draw_reveal();
}

void engineer_controller::draw_reveal() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  // Darkens to 0.8 in 16 draws. The second test stops a sum that rounding left a hair under 0.8
  // from taking one more step.
  if (alpha < 0.8 && !approx_eq(alpha, 0.8)) alpha += 0.05;
  d.set_colour(c_black);
  d.set_alpha(alpha);
  d.rectangle(0, 0, 360, 640, false);
  // Back to opaque, or the part and its texts would fade in along with the cover.
  d.set_alpha(1);
  // The part's picture grows from 1 to 8 in seven draws, then shrinks by 0.2 a draw. The shrink
  // still runs at 6, so it comes to rest at about 5.8. counter1 latches the peak; without it the
  // growth would start again as soon as the scale fell below 8.
  if (bigartiscale < 8 && is(counter1, 0)) bigartiscale += 1;
  // The background has the same course with counter2: steps of 0.8 pass 12 at 12.2, and steps of
  // 0.5 bring it down to rest at about 7.7.
  if (bigartitaustascale < 12 && is(counter2, 0)) bigartitaustascale += 0.8;
  if (approx_ge(bigartiscale, 8)) counter1 = 1;
  if (is(counter1, 1) && approx_ge(bigartiscale, 6)) bigartiscale -= 0.2;
  if (approx_ge(bigartitaustascale, 12)) counter2 = 1;
  if (is(counter2, 1) && approx_ge(bigartitaustascale, 8)) bigartitaustascale -= 0.5;
  bigartiangle += 1;

  const int slot = slot_of(new_slot);
  // The sprite's images count from 0, so rarities 1 to 6 use images 0 to 5.
  d.sprite("big_arti_tausta", rarity_index(g.drone_rarity_[0]) - 1, kRevealX, kRevealY,
           bigartitaustascale, bigartitaustascale, bigartiangle, c_white, 0.7);
  d.sprite(part_icon_art(slot, new_ID), 0, kRevealX, kRevealY, bigartiscale, bigartiscale);

  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  auto centred_rarity = [&](double y, double rarity, double level) {
    const int r = rarity_index(rarity);
    const std::string word = kRarityNames[r];
    compose(line_, {word, " LEVEL ", plain_text(level), " ", kSlotTexts[slot].kind});
    const double left = kRevealX - d.string_width(line_) / 2;
    d.set_halign(HAlign::left);
    text_plain(d, left, y, word, kRarityColours[r]);
    // Cuts the word off the composed line, which works because the word is its first part.
    text_plain(d, left + d.string_width(word), y, std::string_view(line_).substr(word.size()), c_white);
    // The lines after this one count on centred alignment.
    d.set_halign(HAlign::center);
  };
  // Unlike the crafted part, the equipped one may be the starting part, so the NONE lines are
  // needed here.
  auto centred_bonus = [&](double y, double id, double p1, double p2) {
    const int f = name_family(id);
    if (f > 0) {
      text_plain(d, kRevealX, y, plus(line_, p1, kSlotTexts[slot].primary), light_green);
      text_plain(d, kRevealX, y + kLineStep, plus_percent(line_, p2, f), light_green);
    } else {
      text_plain(d, kRevealX, y, "PRIMARY STAT: NONE", c_white);
      text_plain(d, kRevealX, y + kLineStep, "BONUS STAT: NONE", c_white);
    }
  };
  text_plain(d, kRevealX, kCraftedY, "CRAFTED", light_orange);
  text_plain(d, kRevealX, kCraftedY + kLineStep, part_name(g, slot, new_ID), c_white);
  centred_rarity(kCraftedY + 2 * kLineStep, g.drone_rarity_[0], g.drone_level_[0]);
  // The pending part's secondary bonus is its own family's; a part that waits always has one.
  text_plain(d, kRevealX, kCraftedY + 3 * kLineStep,
             plus(line_, g.drone_power_1_[0], kSlotTexts[slot].primary), light_green);
  text_plain(d, kRevealX, kCraftedY + 4 * kLineStep,
             plus_percent(line_, g.drone_power_2_[0], name_family(g.drone_ID_[0])), light_green);

  text_plain(d, kRevealX, kEquippedY, "CURRENTLY EQUIPPED", light_orange);
  text_plain(d, kRevealX, kEquippedY + kLineStep, part_name(g, slot, g.drone_ID_[slot]), c_white);
  centred_rarity(kEquippedY + 2 * kLineStep, g.drone_rarity_[slot], g.drone_level_[slot]);
  centred_bonus(kEquippedY + 3 * kLineStep, g.drone_ID_[slot], g.drone_power_1_[slot],
                g.drone_power_2_[slot]);
}

void engineer_controller::draw_collection() {
  const GameState& g = gs();
  Runtime& r = rt();
  Draw& d = r.draw();
  d.set_font("small_font");
  d.set_valign(VAlign::middle);
  // Entry 0 is padding, so the set number is the index.
  const double sets[] = {0, g.drone_full_sets_1, g.drone_full_sets_2, g.drone_full_sets_3,
                         g.drone_full_sets_4, g.drone_full_sets_5};
  const std::string& skills = skills_line(skills_, g);
  for (const CollectionCell* c : cells_) {
    const int set = c->set(), slot = c->slot();
    const double count = g.drone_collected_[set][slot];
    // A part never crafted is drawn faint and without a count.
    d.sprite(c->sprite, 0, c->x, c->y, 2, 2, 0, c_white, count > 0 ? 1 : 0.3);
    if (count > 0) {
      d.set_halign(HAlign::center);
      draw_text_outlined(d, c->x, c->y + 8, plain_text(count), c_white);
    }
    if (slot == 1) {
      // The set's title over the middle of its row.
      d.set_halign(HAlign::center);
      // The cells are 32 px apart, so 1.5 steps from the first, 24 + 48 = 72, is midway between
      // the first at 24 and the fourth at 120.
      text_plain(d, c->x + 1.5 * kCellStep, c->y - 22, kSetTexts[set].title, light_orange);
    }
    // The set's lines are drawn once a row, to the right of its last cell.
    if (slot != kDroneSlots) continue;
    const double x = c->x + 22, y = c->y - 16;
    // The total below is this bonus times the full sets, so 10 with 3 sets reads 30%. The skill
    // factor is not in it and has its own line.
    const double S = g.drone_bonus_per_full_set;
    d.set_halign(HAlign::left);
    text_plain(d, x, y, compose(line_, {"FULL SETS ", plain_text(sets[set])}), c_white);
    text_plain(d, x, y + kLineStep, compose(line_, {plain_text(S), kSetTexts[set].per_set}), light_green);
    text_plain(d, x, y + 2 * kLineStep,
               compose(line_, {"TOTAL BONUS ", plain_text(S * sets[set]), "%"}), c_white);
    if (!skills.empty()) text_plain(d, x, y + 3 * kLineStep, skills, light_green);
  }
  if (const auto* b = widget<engineer_collection_back>(r))
    draw_caption(d, b->x, b->y + kCaptionGap / 2, "BACK TO", "WORKSHOP");
}

// ---- Placement ---------------------------------------------------------------------------------

namespace {

// The fold places the cells from left to right, at x 24, 56, 88 and 120. A cell's slot comes from
// its class and its place from the order here, so the cells must be listed in slot order.
template <class... Cells>
void place_row(ScreenDef& s, int set) {
  // Rows are 66 px apart, so set 3 stands at 274 + 132 = 406 with the panel open; kRise turns that
  // into the place at rest.
  const double y = kSetRowY0 + (set - 1) * kSetRowStep + kRise;
  int i = 0;
  (s.place<Cells>(kCellX0 + (i++) * kCellStep, y), ...);
}

}  // namespace

// The controller comes last, after the widgets that its create gathers.
void place_engineer(ScreenDef& s) {
  s.place<engineer_draw_sprites>(0, 0);
  s.place<engineer_menu_item_1>(kIconX, kPartY[1] + kRise)
      .place<engineer_menu_item_2>(kIconX, kPartY[2] + kRise)
      .place<engineer_menu_item_3>(kIconX, kPartY[3] + kRise)
      .place<engineer_menu_item_4>(kIconX, kPartY[4] + kRise);
  s.place<scrap_icon>(kIconX, kScrapsY + kRise);
  s.place<engineer_craft>(kCraftX, kButtonsY + kRise);
  s.place<engineer_skins>(kCollectionX, kButtonsY + kRise);
  s.place<engineer_collection_back>(kCollectionX, kButtonsY + kRise);
  place_row<engineer_collection_set_1_1, engineer_collection_set_1_2, engineer_collection_set_1_3,
            engineer_collection_set_1_4>(s, 1);
  place_row<engineer_collection_set_2_1, engineer_collection_set_2_2, engineer_collection_set_2_3,
            engineer_collection_set_2_4>(s, 2);
  place_row<engineer_collection_set_3_1, engineer_collection_set_3_2, engineer_collection_set_3_3,
            engineer_collection_set_3_4>(s, 3);
  place_row<engineer_collection_set_4_1, engineer_collection_set_4_2, engineer_collection_set_4_3,
            engineer_collection_set_4_4>(s, 4);
  place_row<engineer_collection_set_5_1, engineer_collection_set_5_2, engineer_collection_set_5_3,
            engineer_collection_set_5_4>(s, 5);
  s.place<engineer_CRAFT_keep>(kKeepNewX, kChoiceY + kRise);
  s.place<engineer_CRAFT_discard>(kKeepOldX, kChoiceY + kRise);
  s.place<engineer_controller>(0, 0);
}

}  // namespace fv
