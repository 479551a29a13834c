/*
 * Runs the artifact tab: it sells artifacts and upgrades for dust or caps and draws the slots, the
 * detail panel and the reveal. Each step refreshes the prices, then reads slot taps and button
 * taps, so a purchase is charged at a price already stored in the game state. A purchase edits the
 * chosen slot's fields and then calls recompute() to bring the derived values up to date. Buying,
 * rerolling and tiering up also raise buying_arti, which draw() and music() watch until a press
 * closes the reveal. Almost everything hangs on arti_slot_selected, a slot number counted from 1.
 */
#include "artifacts/arti_controller.h"

#include <cmath>

#include "artifacts/arti_widgets.h"
#include "artifacts/model.h"
#include "artifacts/rarity.h"
#include "artifacts/recompute.h"
#include "artifacts/tables.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "runtime/approx.h"
#include "state/money_screen.h"

namespace fv {

using namespace arti;

namespace {

constexpr int kArtifactTab = 4;
// The second run of `artifacts` formats the buy price the first updates have computed.
constexpr int kSecondRunFrames = 3;
// Unlocking is refused at this count, although the price table still has an entry for it.
constexpr double kMaxOpenSlots = 20;
constexpr double kFrameGrowth = 0.8;

constexpr Colour kGrey{192, 192, 192};
constexpr Colour kMagenta{255, 0, 255};

// Unlock prices by open slots 4..20.
constexpr double kUnlockPrices[] = {5,   10,  15,   20,   30,   40,   50,   75,  150,
                                    300, 600, 1000, 1200, 1500, 2000, 3000, 5000};
// Indexed by the current rarity: going from 1 to 2 costs 10 caps, from 5 to 6 costs 2500. Entry 0
// only keeps the index equal to the rarity.
constexpr double kTierupPrices[] = {0, 10, 30, 100, 500, 2500};

// The reveal: where its icon and background stand, and the steps of its animation.
constexpr double kRevealX = 180, kRevealY = 200;
// Added once per drawn frame, so the screen takes about 16 frames to darken fully.
constexpr double kDarkStep = 0.05, kDarkMax = 0.8;
// The icon grows from 1 to 8 in steps of 1, then loses 0.2 a frame for as long as it is at least
// 6, so it settles one step below, near 5.8.
constexpr double kIconGrow = 1, kIconTop = 8, kIconShrink = 0.2, kIconRest = 6;
// The background starts at 1 and first passes 12 at 12.2, after 14 steps. Shrinking by 0.5 then
// takes it to 8.2 and finally 7.7, where it stops.
constexpr double kBackGrow = 0.8, kBackTop = 12, kBackShrink = 0.5, kBackRest = 8;
constexpr double kBackAlpha = 0.7;

// Flags, tabs and counts in the game state are compared as doubles, hence with a tolerance instead
// of ==.
bool is(double v, double w) { return approx_eq(v, w); }

// Sets alignment and colour on every call and leaves them set; the font and vertical alignment
// must already be chosen by the caller.
void text_at(Draw& d, double x, double y, const std::string& t, Colour c, HAlign h) {
  d.set_halign(h);
  d.set_colour(c);
  d.text(x, y, t);
}

// A two-line caption: both lines' black copies, then the lines in their colour.
void caption(Draw& d, const Entity& b, const std::string& label, const std::string& value,
             Colour c) {
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  const double x = b.x, yl = b.y - 12, yv = b.y;
  // Copies shifted one pixel up, down, left and right give each line an outline. The coloured text
  // has to come last or the black would cover it.
  d.set_colour(c_black);
  d.text(x + 1, yl, label);
  d.text(x - 1, yl, label);
  d.text(x, yl + 1, label);
  d.text(x, yl - 1, label);
  d.text(x, yv - 1, value);
  d.text(x, yv + 1, value);
  d.text(x - 1, yv, value);
  d.text(x + 1, yv, value);
  d.set_colour(c);
  d.text(x, yl, label);
  d.text(x, yv, value);
}

void currency_icon(Draw& d, const Entity& b, const char* art, double dy) {
  d.sprite(art, 0, b.x - 28, b.y + dy);
}

}  // namespace

// The first artifact is a special case, since the formula would ask 2 for it. After that the price
// nearly doubles each time: 3 with one owned, 7 with two, 13 with three.
double arti_buy_price(double owned) {
  if (is(owned, 0)) return 1;
  return finite_cap(std::floor(2 * std::pow(1.9, owned)));
}

// No value means there is no next tier to sell; prices() then leaves the stored cost as it was.
std::optional<double> arti_tierup_price(double rarity) {
  const int r = index_of(rarity, 5);
  if (r == 0) return std::nullopt;
  return kTierupPrices[r];
}

// Takes whole counts from 4 to 20 only. The negated range test also turns away NaN, so the cast
// below always gives an index from 0 to 16: 4 open slots cost 5, 20 would cost 5000.
std::optional<double> arti_unlock_price(double open) {
  if (!(open >= 4 && open <= kMaxOpenSlots) || open != std::floor(open)) return std::nullopt;
  return kUnlockPrices[static_cast<int>(open) - 4];
}

// Returns null for an unknown id or rarity, which callers must check. Otherwise the pointer is
// into a static table and stays valid for the whole run.
const std::string* artifact_icon(double id, double rarity) {
  // Built once: the drawing asks for twenty-one of them a frame.
  static const std::array<std::array<std::string, 7>, 30> names = [] {
    std::array<std::array<std::string, 7>, 30> n;
    // Column 0 stays empty so that a rarity can be used directly as the index.
    for (int i = 0; i < 30; ++i)
      for (int r = 1; r <= 6; ++r)
        n[i][r] = "arti_" + std::to_string(kItemIds[i]) + "_" + std::to_string(r);
    return n;
  }();
  const int i = item_index(id), r = index_of(rarity, 6);
  if (i < 0 || r == 0) return nullptr;
  return &names[i][r];
}

// Null when the rarity is not 1 to 6; draw_slots() then leaves that slot without a frame.
const std::string* arti_rarity_frame(double rarity) {
  static const std::array<std::string, 7> names = [] {
    std::array<std::string, 7> n;
    for (int r = 1; r <= 6; ++r) n[r] = "arti_slot_rarity" + std::to_string(r);
    return n;
  }();
  const int r = index_of(rarity, 6);
  return r == 0 ? nullptr : &names[r];
}

// The unit follows the bonus number in the panel's third line. Suffix 6 is given in seconds and 5
// and 8 as bare numbers; everything else, an invalid suffix included, falls through to percent.
std::string arti_suffix_unit(double suffix) {
  const int s = index_of(suffix, kSuffixes);
  if (s == 6) return "SEC";
  if (s == 5 || s == 8) return "";
  return "%";
}

// The one way this class runs `artifacts`. Any change to a slot, the selection or the open count
// must be followed by this call.
void arti_controller::recompute() { artifacts(gs(), rt().random(), arti_suffix_level_); }

// ---- Creation -----------------------------------------------------------------------------

void arti_controller::create() {
  // Fills the game state's tables of bases, powers, words and chances first, and only then makes
  // the first recompute().
  GameState& g = gs();
  for (int n = 1; n <= kSlots; ++n) slots_[n] = arti_slot_widget(rt(), n);

  bigartiscale = 1;
  bigartitaustascale = 1;
  counter1 = counter2 = 0;
  bigartiangle = 0;
  alpha = 0;

  g.arti_type = 1;
  for (int n = 1; n <= kSlots; ++n) g.arti_type_[n] = 1;
  set_type_bases(g);
  g.arti_slot_selected = 1;
  set_prefix_powers(g);
  for (int p = 1; p <= kPrefixes; ++p) clear_kind(g, kPrefixKinds[p]);
  for (int p = 1; p <= kPrefixes; ++p) sum_kind(g, kPrefixKinds[p]);
  set_suffix_powers(g);
  for (int k = 1; k <= kSuffixes; ++k) clear_kind(g, kSuffixKinds[k]);
  for (int k = 1; k <= kSuffixes; ++k) sum_kind(g, kSuffixKinds[k]);
  for (int t = 1; t <= 3; ++t) clear_kind(g, kTypeKinds[t]);
  for (int t = 1; t <= 3; ++t) sum_kind(g, kTypeKinds[t]);
  set_prefix_words(g);
  set_suffix_words(g);
  set_bonus_texts(g);
  set_item_names(g);
  set_flavour_lines(g);
  set_material_ladders(g);
  // Buying, rerolling, levelling and tiering set their slot's flag to 1 just before recompute().
  // Here no slot starts with it raised.
  for (int n = 1; n <= kSlots; ++n) g.arti_can_roll_[n] = 0;
  set_rarity_chances(g);

  recompute();

  // Starting values only; step() replaces them through prices() wherever a price exists.
  g.arti_cost_buy = g.arti_cost_levelup = g.arti_cost_tierup = g.arti_cost_reroll =
      g.arti_cost_unlock = 1;
  alarm[0] = kSecondRunFrames;
}

// The alarm is not set again here, so the second run happens once per creation.
void arti_controller::on_alarm(int index) {
  if (index == 0) recompute();
}

// ---- Update -------------------------------------------------------------------------------

void arti_controller::step() {
  GameState& g = gs();
  arti_slot_kehys* frame = rt().first<arti_slot_kehys>();
  // The slots, the selection frame and this controller sit at depths d, d-1 and d-2; draw() sets
  // the last of these.
  if (frame && slots_[1]) frame->depth = slots_[1]->depth - 1;
  if (frame) frame->visible = is(g.GUI_selected, kArtifactTab);
  // Must come before actions(), which compares the player's money with these stored costs.
  prices();
  if (is(g.GUI_selected, kArtifactTab)) slot_taps();
  for (int n = 1; n <= kSlots; ++n)
    if (slots_[n])
      slots_[n]->sprite = n > g.arti_slots_open ? "arti_slot_locked" : "arti_slot_open";
  // Placed after slot_taps() so the frame moves to a newly tapped slot within the same step.
  if (const int s = index_of(g.arti_slot_selected, kSlots); frame && s && slots_[s]) {
    frame->x = slots_[s]->x;
    frame->y = slots_[s]->y;
  }
  actions();
  // The vendor stands in the tab only until the first artifact is bought; draw_greeting() places
  // its words relative to him.
  if (arti_vendor* v = rt().first<arti_vendor>())
    v->visible = is(g.arti_owned, 0) && is(g.GUI_selected, kArtifactTab);
  music();
}

// An invalid selection falls back to slot 1, so the slot arrays are never read at index 0. The
// tier-up and unlock costs keep their last value when there is nothing left to sell.
void arti_controller::prices() {
  GameState& g = gs();
  const int s = std::max(1, index_of(g.arti_slot_selected, kSlots));
  g.arti_cost_buy = arti_buy_price(g.arti_owned);
  g.arti_cost_levelup = arti_levelup_price(g.arti_level_[s]);
  if (auto p = arti_tierup_price(g.arti_rarity_[s])) g.arti_cost_tierup = *p;
  g.arti_cost_reroll = kArtiRerollPrice;
  if (auto p = arti_unlock_price(g.arti_slots_open)) g.arti_cost_unlock = *p;
}

// Locked slots ignore taps. Selecting a slot needs a recompute() because the panel's names and
// power lines describe the selected slot alone.
void arti_controller::slot_taps() {
  GameState& g = gs();
  arti_slot_kehys* frame = rt().first<arti_slot_kehys>();
  for (int n = 1; n <= kSlots; ++n) {
    if (!slots_[n] || n > g.arti_slots_open || !slots_[n]->released_over()) continue;
    g.arti_slot_selected = n;
    if (frame) frame->pulse.grow(*frame, kFrameGrowth);
    recompute();
    click();
  }
}

void arti_controller::click() {
  if (is(gs().sfx, 1)) rt().audio().play("click", false);
}

// Each handler repeats its own checks and returns false without changing anything, so a tap on a
// grey button costs nothing.
void arti_controller::actions() {
  auto tapped = [this](auto* button) { return button && button->released_over(); };
  if (tapped(rt().first<arti_buy>())) buy_artifact();
  if (tapped(rt().first<arti_reroll>())) reroll_artifact();
  if (tapped(rt().first<arti_levelup>())) level_up_artifact();
  if (tapped(rt().first<arti_tierup>())) tier_up_artifact();
  if (tapped(rt().first<arti_slot_buy>())) unlock_artifact_slot();
}

// Picks one of three families, then one of ten items in it. Family 0 gives 1 to 10, family 1 gives
// 1001 to 1010 and family 2 gives 2001 to 2010, thirty ids in all.
double arti_controller::draw_new_id() {
  Random& r = rt().random();
  r.randomize();
  const int family = r.choose({0, 1, 2});
  return static_cast<double>(r.irandom_range(family * 1000 + 1, family * 1000 + 10));
}

// Both ranges include their ends, and the upper ends come from the game state. Slot n's old prefix
// and suffix are overwritten.
void arti_controller::draw_affixes(int n) {
  GameState& g = gs();
  Random& r = rt().random();
  r.randomize();
  g.arti_prefix_[n] = static_cast<double>(r.irandom_range(1, static_cast<int>(g.arti_max_prefix)));
  r.randomize();
  g.arti_suffix_[n] = static_cast<double>(r.irandom_range(1, static_cast<int>(g.arti_max_suffix)));
}

// Pays dust for a new artifact in the lowest empty slot, whichever slot is selected. All refusals
// come before the first change, so a false result leaves the state untouched.
bool arti_controller::buy_artifact() {
  GameState& g = gs();
  if (!is(g.GUI_selected, kArtifactTab) || !approx_lt(g.arti_owned, g.arti_slots_open) ||
      approx_gt(g.arti_slot_selected, g.arti_slots_open) || approx_lt(g.dust, g.arti_cost_buy))
    return false;
  int n = 1;
  while (n <= kSlots && filled(g, n)) ++n;
  if (n > kSlots) return false;
  click();
  Random& r = rt().random();
  g.arti_id_[n] = draw_new_id();
  g.dust -= g.arti_cost_buy;
  g.arti_rarity_[n] = roll_rarity(g, r);
  draw_affixes(n);
  r.randomize();  // for the factor `artifacts` draws
  // Uses the count before it is raised below: the first artifact starts at level 1, the sixth at
  // level 6.
  g.arti_level_[n] = 1 + g.arti_owned;
  g.arti_slots_free -= 1;
  g.arti_owned += 1;
  // Selecting the new artifact makes the panel and the reveal show it.
  g.arti_slot_selected = n;
  g.arti_can_roll_[n] = 1;
  g.buying_arti = 1;
  // The next price has to be stored before recompute(), which formats it for the button's caption.
  g.arti_cost_buy = arti_buy_price(g.arti_owned);
  recompute();
  money_screen(g);
  return true;
}

// Swaps the item, prefix and suffix of the selected artifact for caps, while its level and rarity
// stay.
bool arti_controller::reroll_artifact() {
  GameState& g = gs();
  const int s = index_of(g.arti_slot_selected, kSlots);
  if (!is(g.GUI_selected, kArtifactTab) || s == 0 || !filled(g, s) ||
      approx_lt(g.caps, g.arti_cost_reroll))
    return false;
  click();
  g.caps -= g.arti_cost_reroll;
  g.arti_id_[s] = draw_new_id();
  draw_affixes(s);
  g.arti_can_roll_[s] = 1;
  recompute();
  money_screen(g);
  g.buying_arti = 1;
  return true;
}

// Paid in dust. Unlike the other artifact purchases it leaves buying_arti alone, so no reveal
// opens.
bool arti_controller::level_up_artifact() {
  GameState& g = gs();
  const int s = index_of(g.arti_slot_selected, kSlots);
  if (!is(g.GUI_selected, kArtifactTab) || s == 0 || !filled(g, s) ||
      approx_lt(g.dust, g.arti_cost_levelup))
    return false;
  click();
  g.dust -= g.arti_cost_levelup;
  g.arti_level_[s] += 1;
  g.arti_can_roll_[s] = 1;
  recompute();
  money_screen(g);
  return true;
}

// Raises rarity by one for caps and keeps the item, its affixes and its level. Rarity 6 is refused
// up front, and the min keeps a fractional value from passing 6.
bool arti_controller::tier_up_artifact() {
  GameState& g = gs();
  const int s = index_of(g.arti_slot_selected, kSlots);
  if (!is(g.GUI_selected, kArtifactTab) || s == 0 || !filled(g, s) ||
      !approx_lt(g.arti_rarity_[s], 6) || approx_lt(g.caps, g.arti_cost_tierup))
    return false;
  click();
  g.caps -= g.arti_cost_tierup;
  g.arti_rarity_[s] = std::min(6.0, g.arti_rarity_[s] + 1);
  g.arti_can_roll_[s] = 1;
  recompute();
  money_screen(g);
  g.buying_arti = 1;
  return true;
}

// Raising the open count is all it takes: slot_taps() and the slot sprites in step() both compare
// against it.
bool arti_controller::unlock_artifact_slot() {
  GameState& g = gs();
  if (!is(g.GUI_selected, kArtifactTab) || !approx_lt(g.arti_slots_open, kMaxOpenSlots) ||
      approx_lt(g.caps, g.arti_cost_unlock))
    return false;
  click();
  g.caps -= g.arti_cost_unlock;
  g.arti_slots_open += 1;
  recompute();
  money_screen(g);
  return true;
}

// Runs every step, so it steers towards a state instead of reacting to events. While the reveal is
// open the music is turned down and "raredrop" is started again whenever it has ended. Afterwards
// the music comes back up, unless crafting_drone is set, in which case the levels are left alone.
void arti_controller::music() {
  const GameState& g = gs();
  Audio& a = rt().audio();
  if (!is(g.sound, 1)) return;
  if (is(g.buying_arti, 1)) {
    if (a.is_playing("music")) a.set_gain("music", 0.1, 500);
    if (!a.is_playing("raredrop")) a.play("raredrop", false);
  } else if (is(g.crafting_drone, 0)) {
    if (a.is_playing("music")) a.set_gain("music", 1, 500);
    if (a.is_playing("raredrop")) a.stop("raredrop");
  }
}

// ---- Drawing ------------------------------------------------------------------------------

void arti_controller::draw() {
  const GameState& g = gs();
  if (slots_[1]) depth = slots_[1]->depth - 2;
  // Refreshes the description lines before draw_panel() reads them.
  copies();
  const bool tab = is(g.GUI_selected, kArtifactTab);
  if (tab && slots_[2]) draw_panel(slots_[2]->y, false);
  button_art();
  if (tab) draw_captions();
  draw_slots();
  if (tab && is(g.arti_owned, 0)) draw_greeting();
  // Drawn last so that its dark layer covers the rest of the tab. Buttons act on release while
  // this closes on a press, so the tap that made the purchase does not also dismiss the reveal.
  if (is(g.buying_arti, 1)) draw_reveal();
  if (is(g.buying_arti, 1) && rt().input().pressed()) close_reveal();
}

void arti_controller::copies() {
  GameState& g = gs();
  const int s = std::max(1, index_of(g.arti_slot_selected, kSlots));
  g.arti_type = g.arti_type_[s];
  g.arti_desc_line1 = g.arti_desc_line1_[index_of(g.arti_type, 3)];
  g.arti_desc_line2 = g.arti_desc_line2_[index_of(g.arti_prefix_[s], kPrefixes)];
  g.arti_desc_line3 = g.arti_desc_line3_[index_of(g.arti_suffix_[s], kSuffixes)];
}

// Hands out an emptied string for reuse. The reference is overwritten by the next call with the
// same index, so every text needs its own: 0 to 7 belong to the panel, 8 to the greeting.
std::string& arti_controller::scratch(int i) {
  std::string& t = scratch_[static_cast<size_t>(i)];
  t.clear();
  return t;
}

// Draws the selected artifact's details from `top` downwards. The reveal uses the same layout
// without the total power and the level-cap note.
void arti_controller::draw_panel(double top, bool reveal) {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const int s = std::max(1, index_of(g.arti_slot_selected, kSlots));
  const bool full = filled(g, s);
  const double level = g.arti_level_[s], rarity = g.arti_rarity_[s];
  d.set_font("small_font");
  d.set_valign(VAlign::top);
  // The lines are built in the controller's own strings, which keep their room from frame to
  // frame.
  std::string& third = scratch(0);
  ((third += '+') += plain_text(g.arti_power_line3)) += arti_suffix_unit(g.arti_suffix_[s]);
  (third += ' ') += g.arti_desc_line3;
  if (full) {
    std::string& title = scratch(1);
    ((title += g.arti_prefix_name) += ' ') += g.arti_material;
    ((((title += ' ') += g.arti_name) += " OF ") += g.arti_suffix_name);
    text_at(d, 180, top + 30, title, light_orange, HAlign::center);
    text_at(d, 10, top + 45, rarity_word(rarity), kGrey, HAlign::left);
    text_at(d, 350, top + 45, "LEVEL " + plain_text(level), c_white, HAlign::right);
    // Power is level times rarity, so level 12 at rarity 3 rates 36.
    text_at(d, 350, top + 60, scratch(2).append("POWER RATING ").append(plain_text(level * rarity)),
            kMagenta, HAlign::right);
    if (!reveal) {
      // The same product added up over all slots: level 5 at rarity 2 and level 3 at rarity 4 make
      // 22.
      double total = 0;
      for (int n = 1; n <= kSlots; ++n) total += g.arti_level_[n] * g.arti_rarity_[n];
      text_at(d, 350, top + 75, scratch(3).append("TOTAL POWER ").append(plain_text(total)),
              kMagenta, HAlign::right);
    }
    std::string& line1 = scratch(4);
    (((line1 += '+') += g.draw_arti_power_line1) += "% ") += g.arti_desc_line1;
    text_at(d, 10, top + 60, line1, dark_orange, HAlign::left);
    std::string& line2 = scratch(5);
    (((line2 += '+') += g.draw_arti_power_line2) += "% ") += g.arti_desc_line2;
    text_at(d, 10, top + 75, line2, dark_orange, HAlign::left);
    text_at(d, 10, top + 90, third, dark_orange, HAlign::left);
  }
  if (!reveal) {
    // The tail starts where the third line ends, filled or not.
    const double suffixlen = d.string_width(third);
    text_at(d, 10 + suffixlen, top + 90, approx_ge(level, kSuffixLevelCap) ? " (MAXED)" : " ",
            light_orange, HAlign::left);
  }
  if (full) {
    // The opening quote mark goes before the first line and the closing one after the second, so
    // the two read as a single quotation.
    text_at(d, 180, top + 105, (scratch(6) += '"') += g.arti_desc1, kGrey, HAlign::center);
    text_at(d, 180, top + 120, (scratch(7) += g.arti_desc2) += '"', kGrey, HAlign::center);
  }
}

// Greys buttons by the same money and limit tests the purchases use; keep the two in step. The
// sprite is only a hint, as the handlers check again.
void arti_controller::button_art() {
  const GameState& g = gs();
  const int s = std::max(1, index_of(g.arti_slot_selected, kSlots));
  const bool tab = is(g.GUI_selected, kArtifactTab), full = filled(g, s);
  arti_buy* buy = rt().first<arti_buy>();
  arti_slot_buy* unlock = rt().first<arti_slot_buy>();
  arti_tierup* tierup = rt().first<arti_tierup>();
  arti_levelup* levelup = rt().first<arti_levelup>();
  arti_reroll* reroll = rt().first<arti_reroll>();
  // A missing button is skipped, so the calls below need no null checks.
  auto wear = [](Entity* b, const char* colour, bool grey, bool shown) {
    if (!b) return;
    b->sprite = grey ? "button_gray" : colour;
    b->visible = shown;
  };
  wear(buy, "button_yellow",
       approx_ge(g.arti_owned, g.arti_slots_open) || approx_lt(g.dust, g.arti_cost_buy), tab);
  wear(unlock, "button_orange",
       approx_ge(g.arti_slots_open, kMaxOpenSlots) || approx_lt(g.caps, g.arti_cost_unlock), tab);
  // These last three act on an existing artifact and are hidden while the selected slot is empty.
  wear(tierup, "button_purple",
       approx_ge(g.arti_rarity_[s], 6) || approx_lt(g.caps, g.arti_cost_tierup), tab && full);
  wear(levelup, "button_green", approx_lt(g.dust, g.arti_cost_levelup), tab && full);
  wear(reroll, "button_orange", approx_lt(g.caps, g.arti_cost_reroll), tab && full);
}

void arti_controller::draw_captions() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const int s = std::max(1, index_of(g.arti_slot_selected, kSlots));
  if (const arti_buy* b = rt().first<arti_buy>()) {
    currency_icon(d, *b, "dust_icon", 7);
    caption(d, *b, "BUY ARTIFACT", g.draw_arti_cost_buy, c_white);
  }
  if (const arti_slot_buy* b = rt().first<arti_slot_buy>()) {
    currency_icon(d, *b, "caps_icon", 7);
    caption(d, *b, "UNLOCK SLOT", plain_text(g.arti_cost_unlock), c_white);
  }
  // The remaining captions belong to buttons that button_art() hides for an empty slot.
  if (!filled(g, s)) return;
  const arti_levelup* levelup = rt().first<arti_levelup>();
  const arti_tierup* tierup = rt().first<arti_tierup>();
  const arti_reroll* reroll = rt().first<arti_reroll>();
  if (levelup) currency_icon(d, *levelup, "dust_icon", 1);
  if (tierup) currency_icon(d, *tierup, "caps_icon", 1);
  if (reroll) currency_icon(d, *reroll, "caps_icon", 1);
  if (tierup)
    caption(d, *tierup, "TIER UP",
            approx_lt(g.arti_rarity_[s], 6) ? plain_text(g.arti_cost_tierup) : "MAX", light_orange);
  if (levelup) caption(d, *levelup, "LEVEL UP", g.draw_arti_cost_levelup, light_orange);
  if (reroll) caption(d, *reroll, "REROLL", plain_text(g.arti_cost_reroll), light_orange);
}

void arti_controller::draw_slots() {
  const GameState& g = gs();
  if (!is(g.GUI_selected, kArtifactTab)) return;
  Draw& d = rt().draw();
  // All rarity frames are drawn before any icon, so a frame cannot cover a neighbour's icon.
  for (int n = 1; n <= kSlots; ++n) {
    const std::string* frame = arti_rarity_frame(g.arti_rarity_[n]);
    if (!slots_[n] || !filled(g, n) || !frame) continue;
    d.sprite(*frame, 0, slots_[n]->x, slots_[n]->y, 3, 3, image_angle, image_blend, image_alpha);
  }
  // The icons, unlike the frames, also wait for menu_open.
  if (!is(g.menu_open, 1)) return;
  for (int n = 1; n <= kSlots; ++n) {
    const std::string* icon = artifact_icon(g.arti_id_[n], g.arti_rarity_[n]);
    if (!slots_[n] || !icon) continue;
    // The selected artifact is shown larger than the others.
    const double scale = n == g.arti_slot_selected ? 2 : 1.5;
    d.sprite(*icon, 0, slots_[n]->x, slots_[n]->y, scale, scale, image_angle, image_blend,
             image_alpha);
  }
}

void arti_controller::draw_greeting() {
  static const std::string kQuote[] = {"\"Welcome heroes. You better buy some",
                                       "shiny artifacts if you want", "to stop this invasion.\""};
  static const std::string kLast = "your first Fogrim Shards!";
  const arti_vendor* v = rt().first<arti_vendor>();
  if (!v) return;
  Draw& d = rt().draw();
  d.set_font("main_font");
  d.set_valign(VAlign::top);
  for (int i = 0; i < 3; ++i)
    text_at(d, 180, v->y - 85 + 15 * i, kQuote[i], light_orange, HAlign::center);
  std::string& stage = scratch(8);
  ((stage += "Prestige at stage ") += plain_text(gs().shards_stage_needed)) += " to earn";
  text_at(d, 180, v->y - 40, stage, kGrey, HAlign::center);
  text_at(d, 180, v->y - 25, kLast, kGrey, HAlign::center);
}

// Advances the animation by one step per drawn frame as well as drawing it, so it must run once a
// frame.
void arti_controller::draw_reveal() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const int s = std::max(1, index_of(g.arti_slot_selected, kSlots));
  if (approx_lt(alpha, kDarkMax)) alpha += kDarkStep;
  d.set_colour(c_black);
  d.set_alpha(alpha);
  d.rectangle(0, 0, 360, 640, false);
  // Restores full opacity, or the panel text would fade in with the darkness.
  d.set_alpha(1);
  if (slots_[2]) draw_panel(slots_[2]->y, true);

  // counter1 and counter2 latch once the top size is reached. Without them, a scale that had
  // shrunk below its top would start growing again. On the frame the icon reaches 8 it latches and
  // already shrinks to 7.8.
  if (approx_lt(bigartiscale, kIconTop) && is(counter1, 0)) bigartiscale += kIconGrow;
  if (approx_lt(bigartitaustascale, kBackTop) && is(counter2, 0)) bigartitaustascale += kBackGrow;
  if (approx_ge(bigartiscale, kIconTop)) counter1 = 1;
  if (is(counter1, 1) && approx_ge(bigartiscale, kIconRest)) bigartiscale -= kIconShrink;
  if (approx_ge(bigartitaustascale, kBackTop)) counter2 = 1;
  if (is(counter2, 1) && approx_ge(bigartitaustascale, kBackRest))
    bigartitaustascale -= kBackShrink;
  bigartiangle += 1;

  // Only a rarity of 1 to 6 has a background.
  if (const int r = index_of(g.arti_rarity_[s], 6); r > 0)
    d.sprite("big_arti_tausta", r - 1, kRevealX, kRevealY, bigartitaustascale, bigartitaustascale,
             bigartiangle, image_blend, kBackAlpha);
  if (const std::string* icon = artifact_icon(g.arti_id_[s], g.arti_rarity_[s]))
    d.sprite(*icon, 0, kRevealX, kRevealY, bigartiscale, bigartiscale, image_angle, image_blend,
             image_alpha);
}

// Puts the animation back to the values create() gave it, so the next reveal plays from the start;
// only the background's angle carries on. Clearing buying_arti also lets music() end the reveal's
// sound on a later step.
void arti_controller::close_reveal() {
  gs().buying_arti = 0;
  bigartiscale = 1;
  bigartitaustascale = 1;
  counter1 = counter2 = 0;
  alpha = 0;
}

}  // namespace fv
