/*
 * Runs the fishing pond's catch cycle and its collection of 30 fish. A tap on the pond spends a
 * bait and starts the cast; when the cast art reaches its landing picture, land picks the fish,
 * and bite_cycle then opens and closes the hook until a tap either catches the fish or gives up
 * the cast. Idle, cast and casted are separate flags that the steps hand on from one to the next.
 * A catch is booked in the game state at once, while the leaping fish and the XP text only show
 * it.
 */
#include "village/fish_pond.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

using B = FishBand;

// Where things stand on the screen.
constexpr double kPondX = 210, kPondY = 190;
// Also the place a caught fish leaps from when there is no float entity.
constexpr double kFloatX = 180, kFloatY = 196;
constexpr double kFisherX = 56, kFisherY = 214;
constexpr double kXpTextX = 96, kXpTextY = 120;
constexpr double kBuyX = 80, kBuyY = 606;
constexpr double kGridX = 45, kGridY = 318, kGridStepX = 54, kGridStepY = 42;
constexpr int kGridColumns = 6;
constexpr double kDetailY = 524;
constexpr double kFishArtScale = 3;  // collection buttons, silhouettes and the leaping fish
// The cursor is parked at this x while nothing is selected.
constexpr double kCursorOff = 600;

// Depths, back to front.
constexpr double kPondDepth = 10, kFisherDepth = 6, kFloatDepth = 5, kMarkDepth = 4;
// A smaller depth is nearer: the leaping fish at 9 passes before the pond at 10 but behind the
// fisher at 6.
constexpr double kCaughtDepth = kPondDepth - 1;  // in front of the pond
constexpr double kXpTextDepth = kFisherDepth - 1;
constexpr double kButtonDepth = 0;

bool on(double v) { return approx_eq(v, 1); }

// Fills the grid row by row, six to a row. Kind 8 has index 7, so column 1 and row 1, which is the
// spot 99, 360.
std::pair<double, double> grid_spot(int kind) {
  const int i = kind - 1;
  return {kGridX + kGridStepX * (i % kGridColumns), kGridY + kGridStepY * (i / kGridColumns)};
}

}  // namespace

// Entry 0 is an empty filler, so kinds 1 to 30 index directly. The order matters: 1 to 16 must be
// common, 17 to 24 rare and 25 to 30 epic, since fish_band_of works from the number alone.
const std::array<FishKind, 31>& fish_kinds() {
  static const std::array<FishKind, 31> table{{
      {"", B::common},
      {"KING SALMON", B::common},
      {"LARGEMOUTH BASS", B::common},
      {"GOLDEN TROUT", B::common},
      {"CUTTHROAT TROUT", B::common},
      {"BLUEGILL", B::common},
      {"WHITE CRAPPIE", B::common},
      {"COD", B::common},
      {"TRIPED BASS", B::common},
      {"ARCTIC CHAR", B::common},
      {"ASP", B::common},
      {"BALTIC HERRING", B::common},
      {"BREAM", B::common},
      {"BROWN TROUT", B::common},
      {"BURBOT", B::common},
      {"IDE", B::common},
      {"ZANDER", B::common},
      {"DRAGON FISH", B::rare},
      {"BLOBFISH", B::rare},
      {"GIANT ISOPOD", B::rare},
      {"CHIMAERA", B::rare},
      {"ELECTRIC EEL", B::rare},
      {"SPINED LOACH", B::rare},
      {"WHITE-CLAWED CRAYFISH", B::rare},
      {"BULLHEAD", B::rare},
      {"GRENADIER", B::epic},
      {"VIPERFISH", B::epic},
      {"THE BLACK SWALLOWER", B::epic},
      {"FANGTOOTH", B::epic},
      {"DUMBO OCTOPUS", B::epic},
      {"ANGLERFISH", B::epic},
  }};
  return table;
}

// These bounds match the ranges that land draws from; moving a fish to another band means changing
// both, and the table.
FishBand fish_band_of(int kind) { return kind <= 16 ? B::common : kind <= 24 ? B::rare : B::epic; }

// Common leaves the switch and shares the final return, so a value outside the enum still gets a
// text.
const char* fish_band_bonus(FishBand band) {
  switch (band) {
    case B::rare: return "5% ALL GOLD PER FISH";
    case B::epic: return "10% ALL GOLD PER FISH";
    case B::common: break;
  }
  return "1% ALL GOLD PER FISH";
}

double fish_band_xp(FishBand band) { return band == B::epic ? 5 : band == B::rare ? 2 : 1; }

// For a whole roll of 1 to 100, level 1 gives epic up to 4, rare from 5 to 14 and common above.
// Rare stays ten points wide, and each level moves one point from common to epic: at level 10 the
// split is 13, 10 and 77.
FishBand fish_band_by_roll(double roll, double level) {
  if (roll <= 3 + level) return B::epic;
  if (roll <= 13 + level) return B::rare;
  return B::common;
}

// ---- The screen's pieces --------------------------------------------------------------------

void bond::create() {
  sprite = "bond";
  image_speed = 0;
  depth = kPondDepth;
}

void koho::create() {
  sprite = "koho";
  image_speed = 0.2;
  depth = kFloatDepth;
  visible = false;
}

void fisher::create() {
  sprite = "fisher_idle";
  image_speed = 0.4;
  depth = kFisherDepth;
}

void fish_huutomerkki::create() {
  sprite = "huutomerkki";  // the game's one "!" mark
  image_speed = 0.4;
  depth = kMarkDepth;
  visible = false;
  image_xscale = image_yscale = 0.7;
}

// The first hooked step shows 0.8 and the third reaches 1. Falling back to 0.7 when hidden makes
// the growth play again at each bite.
void fish_huutomerkki::follow(bool hooked) {
  visible = hooked;
  // Hidden it waits small; shown it grows to full size.
  const double s = visible ? std::min(1.0, image_xscale + 0.1) : 0.7;
  image_xscale = image_yscale = s;
}

void fish_buy_bait::create() {
  sprite = "button_green";
  image_speed = 0;
  depth = activity::kExitDepth;
}

void FishButton::create() {
  sprite = "fish_" + std::to_string(kind_);
  image_speed = 0;
  image_xscale = image_yscale = kFishArtScale;
  depth = kButtonDepth;
}

void fish_cursor::create() {
  sprite = "fish_cursor";
  image_speed = 0.4;
  depth = kButtonDepth - 1;  // one layer nearer than the collection
  x = kCursorOff;
}

void fish_bait_icon::create() {
  sprite = "bait_icon";
  image_speed = 0;
  depth = activity::kExitDepth - 2;  // in front of everything the controller draws
}

void caught_fish::create() {
  scale = kFishArtScale;
  image_xscale = image_yscale = scale;
  image_speed = 0;
  Random& r = rt().random();
  speed = r.random_range(12, 18);
  direction = r.random_range(125, 145);
  gravity = 2;
  gravity_direction = 270;
  // The landing test in step measures the fall from this height.
  ystart = y;
  counter = 0;
  timer = r.random_range(25, 35);
  depth = kCaughtDepth;
  // catch_fish sets the kind only after the creation call has returned, so it names the sprite
  // again, as does every step.
  sprite = "fish_" + std::to_string(fish_kind);
}

void caught_fish::step() {
  sprite = "fish_" + std::to_string(fish_kind);
  // Both are cleared once the fish is 50 px below its start: without gravity alone it would keep
  // drifting, and without speed alone it would start to fall again.
  if (y > ystart + 50) speed = gravity = 0;
  counter += 1;
  // After the timer the scale drops from 3 by 0.5 a step, so the fifth such step reaches 0.5 and
  // ends the show.
  if (counter > timer) scale -= 0.5;
  image_xscale = image_yscale = std::max(scale, 0.0);
  if (approx_le(scale, 0.5)) {
    // The selection waits for the end of the leap, so the collection then turns to the fish just
    // caught.
    if (fish_controller* c = rt().first<fish_controller>()) c->fish_selected = fish_kind;
    destroy();
  }
}

void XP_text_fish::create() {
  depth = kXpTextDepth;
  scale = 0.5;
  frames = since_full = 0;
}

// The animation advances once per draw. Draws 2 to 4 grow from 0.5 to 1, draws 5 to 8 shrink to
// 0.6, draw 19 begins the final shrink and draw 24 reaches 0 and destroys the text.
void XP_text_fish::draw() {
  // Grows to full size, settles at 0.6, and from the 16th frame after it was full shrinks away.
  frames += 1;
  if (frames > 1) {
    if (since_full == 0) {
      scale = std::min(1.0, scale + 0.2);
    } else if (since_full + 1 >= 16) {
      scale -= 0.1;
    } else if (approx_gt(scale, 0.6)) {
      scale = std::max(0.6, scale - 0.1);
    }
  }
  // Stays 0 until full size is reached and then counts every draw, which also keeps the growing
  // branch from running again.
  if (since_full > 0 || approx_ge(scale, 1)) since_full += 1;
  if (approx_le(scale, 0)) {
    destroy();
    return;
  }
  Draw& d = rt().draw();
  d.set_font("title_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const std::string t = plain_text(xp) + " XP";
  d.set_colour(c_black);
  // Four black copies, each one pixel off, form the outline; the white text must come after them.
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    d.text_transformed(x + dx, y + dy, t, scale, scale, 0);
  d.set_colour(c_white);
  d.text_transformed(x, y, t, scale, scale, 0);
}

// ---- The controller: the catch cycle --------------------------------------------------------

void fish_controller::create() {
  ActivityController::create();
  for (int k = 0; k <= 30; ++k) {
    fish_name_[k] = fish_kinds()[k].name;
    // Entry 0 stays empty so that having no selection yields no bonus text.
    fish_bonus_[k] = k == 0 ? "" : fish_band_bonus(fish_band_of(k));
  }
  fish_lvl_max = kFishLvlMax;
  fisher_idle = 1;
  fisher_cast = fisher_casted = fish_hooked = 0;
  clear_band();
  fish_kind = fish_noppa = fish_counter = vali = uppo = cheat = fish_selected = 0;
  fish_name.clear();
  fish_bonus.clear();
  // Cleared before the lookup, so a kind without a button stays null, which the cursor and the
  // collection test for.
  buttons.fill(nullptr);
  for (FishButton* b : rt().all<FishButton>()) buttons[b->fish_kind()] = b;
}

bool fish_controller::released_over_pond() const {
  const bond* p = rt().first<bond>();
  return p && p->released_over();
}

// Raises at most one level per call, and any surplus waits for the next step. At level 3 with 32
// XP it takes 30, giving level 4 with 2 XP left and a new goal of 40. At the highest level nothing
// is taken and XP goes on adding up.
void fish_controller::level_test() {
  GameState& g = gs();
  if (approx_ge(g.fish_xp_cur, g.fish_lvl * 10) && approx_lt(g.fish_lvl, fish_lvl_max)) {
    // The price is that of the old level, so it is taken before the level rises.
    const double need = g.fish_lvl * 10;
    g.fish_lvl += 1;
    g.fish_xp_cur -= need;
  }
  g.fish_xp_max = g.fish_lvl * 10;
}

void fish_controller::step() {
  GameState& g = gs();
  level_test();
  // The switch comes at the end of the frame, so the rest of this step still runs.
  exit_tap<fish_back>();

  fisher* f = rt().first<fisher>();
  if (f) {
    if (on(fisher_idle)) f->sprite = "fisher_idle", f->image_speed = 0.4;
    if (on(fisher_cast)) f->sprite = "fisher_cast", f->image_speed = 1;
    if (on(fisher_casted)) f->sprite = "fisher_casted", f->image_speed = 0.2;
  }
  koho* float_ = rt().first<koho>();
  if (float_) float_->visible = on(fisher_casted);

  // The pond's tap is read once and serves all the stages below, whose flags decide what it means.
  const bool tapped = released_over_pond();
  if (tapped && on(fisher_idle) && g.fish_baits > 0) {
    // The bait is spent at the cast, and giving up or missing the bite does not return it.
    g.fish_baits -= 1;
    fisher_idle = 0;
    fisher_cast = 1;
    // The cast plays from its first picture, so the landing comes 13 frames after this tap
    // whatever the idle art had reached.
    if (f) f->sprite = "fisher_cast", f->image_index = 0, f->image_speed = 1;
  }
  // Landing follows the fisher's animation, so without a fisher entity a cast does not land.
  if (on(fisher_cast) && f && approx_ge(f->image_index, kLandingIndex)) land();
  // A tap while nothing is hooked pulls the line in and ends the cast.
  if (tapped && on(fisher_casted) && !on(fish_hooked)) {
    fisher_casted = 0;
    fisher_idle = 1;
    clear_band();
  }
  // The hook tested here was set by bite_cycle in the previous step, which is the state the player
  // saw when tapping.
  if (tapped && on(fish_hooked)) catch_fish();

  if (const fish_buy_bait* b = rt().first<fish_buy_bait>(); b && b->released_over() && approx_ge(g.caps, kBaitPrice)) {
    g.caps -= kBaitPrice;
    g.fish_baits += 1;
  }
  // The test for a playing splash restarts it when it ends instead of stacking a new one each
  // step.
  if (on(fish_hooked) && on(g.sfx) && !rt().audio().is_playing("water_splash"))
    rt().audio().play("water_splash", false);
  // bite_cycle takes 0 as the sign to draw new times, so each cast must begin from it.
  if (!on(fisher_casted)) fish_counter = 0;
  if (on(fisher_casted)) bite_cycle();
  // Comes after bite_cycle, so the float and the mark show this step's hook.
  if (float_) float_->sprite = on(fish_hooked) ? "koho_underwater" : "koho";
  if (fish_huutomerkki* mark = rt().first<fish_huutomerkki>()) mark->follow(on(fish_hooked));

  if (fish_cursor* c = rt().first<fish_cursor>()) {
    const int k = static_cast<int>(fish_selected);
    // The range test must come before buttons is indexed, as 0 means no selection.
    if (k >= 1 && k <= 30 && buttons[k]) {
      c->x = buttons[k]->x;
      c->y = buttons[k]->y;
    } else {
      c->x = kCursorOff;
    }
  }
}

// Rolls the band first and then a kind evenly within it, so an epic roll gives each of its six
// fish the same chance. The fish is fixed here, before any bite, and stays the same through
// repeated bites.
void fish_controller::land() {
  Random& r = rt().random();
  r.randomize();
  fish_noppa = static_cast<double>(r.irandom_range(1, 100));
  const FishBand band = fish_band_by_roll(fish_noppa, gs().fish_lvl);
  r.randomize();
  switch (band) {
    case B::epic: fish_epic = 1, fish_kind = static_cast<double>(r.irandom_range(25, 30)); break;
    case B::rare: fish_rare = 1, fish_kind = static_cast<double>(r.irandom_range(17, 24)); break;
    case B::common: fish_common = 1, fish_kind = static_cast<double>(r.irandom_range(1, 16)); break;
  }
  fisher_cast = 0;
  fisher_casted = 1;
}

// Each round waits `vali` steps and then keeps the fish hooked for `uppo` more. With 100 and 30
// the hook holds from count 100 to 130, both included; at 131 the count returns to 0 and the next
// step draws a new round. Missing a bite therefore costs time, not the fish.
void fish_controller::bite_cycle() {
  Random& r = rt().random();
  const bool rare_or_epic = on(fish_rare) || on(fish_epic);
  if (approx_eq(fish_counter, 0)) {
    const bool epic = on(fish_epic);
    r.randomize();
    vali = static_cast<double>(epic ? r.irandom_range(90, 150) : r.irandom_range(60, 120));
    r.randomize();
    // Rarer fish leave less time to react: 45 to 60 steps for common, 25 to 35 for rare and 10 to
    // 15 for epic.
    uppo = static_cast<double>(epic ? r.irandom_range(10, 15) : on(fish_rare) ? r.irandom_range(25, 35) : r.irandom_range(45, 60));
    if (rare_or_epic) {
      r.randomize();
      // A coin toss, made only for rare and epic fish, decides whether this round has an early
      // short bite.
      cheat = static_cast<double>(r.irandom_range(0, 1));
    }
  }
  fish_counter += 1;
  // Cleared first and worked out anew each step, so the hook lets go by itself outside the
  // windows.
  fish_hooked = 0;
  // The early bite lasts six steps: with `vali` at 100 it covers 85 to 90. It sets the same flag
  // as the real bite, so a tap then catches the fish as well.
  if (rare_or_epic && on(cheat) && fish_counter >= vali - 15 && fish_counter <= vali - 10) fish_hooked = 1;
  if (fish_counter >= vali && fish_counter <= vali + uppo) fish_hooked = 1;
  if (fish_counter > vali + uppo) fish_counter = 0;
}

void fish_controller::catch_fish() {
  GameState& g = gs();
  // The clamp keeps the index within the owned counts' 1 to 30 and the sprite name within the
  // collection's fish.
  const int kind = std::clamp(static_cast<int>(fish_kind), 1, 30);
  g.fish_owned_[kind] += 1;
  const koho* float_ = rt().first<koho>();
  caught_fish& leap = rt().create<caught_fish>(float_ ? float_->x : kFloatX, float_ ? float_->y : kFloatY);
  leap.fish_kind = kind;
  leap.sprite = "fish_" + std::to_string(kind);
  if (on(g.sfx)) rt().audio().play("water_splash", false);
  const double xp = fish_band_xp(fish_band_of(kind));
  rt().create<XP_text_fish>(kXpTextX, kXpTextY).xp = xp;
  // Only adds the XP; the next step's level_test turns it into a level.
  g.fish_xp_cur += xp;
  fisher_casted = 0;
  fisher_idle = 1;
  fish_hooked = 0;
  clear_band();
}

// ---- The controller: the drawing ------------------------------------------------------------

void fish_controller::draw() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  draw_top_bar(g.fish_baits, nullptr);  // the bait icon is the screen's own, in front
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(light_green);
  std::string level = "FISHING LVL " + plain_text(g.fish_lvl);
  if (approx_lt(g.fish_lvl, fish_lvl_max))
    level += ", XP " + plain_text(g.fish_xp_cur) + "/" + plain_text(g.fish_xp_max);
  else
    level += " (MAX)";
  d.text(180, activity::kBarHeight / 2, level);

  draw_quote(d);
  draw_exit_caption<fish_back>("POND");
  draw_bait_button(d);
  draw_collection(d);
}

void fish_controller::draw_quote(Draw& d) {
  d.set_font("small_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  // The cast has already taken its bait, so after the last one this line shows even while the
  // float is out.
  if (gs().fish_baits <= 0) {
    draw_text_outlined(d, 8, 28, "\"I WISH I HAD SOME FISH BAITS\" - The Lonely Fisherperson", quote_yellow);
    return;
  }
  draw_text_outlined(d, 8, 28, "\"TAP ON THE POND TO CAST THE FISHING ROD", quote_yellow);
  draw_text_outlined(d, 8, 38, "IF THE FISH GETS HOOKED, TAP ON IT", quote_yellow);
  draw_text_outlined(d, 8, 48, "AGAIN TO PULL IT UP", quote_yellow);
}

void fish_controller::draw_bait_button(Draw& d) {
  const fish_buy_bait* b = rt().first<fish_buy_bait>();
  if (!b) return;
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font("small_font");
  draw_text_outlined(d, b->x, b->y - 26, "BUY BAIT X 1", c_white);
  d.set_font("main_font");
  draw_text_outlined(d, b->x + 6, b->y - 9, plain_text(kBaitPrice), c_white);
  d.sprite("caps_icon_single", 0, b->x - 16, b->y - 14);
}

void fish_controller::draw_collection(Draw& d) {
  const GameState& g = gs();
  // Taps on the collection are read while drawing, so the details below change at once and the
  // cursor follows in the next step.
  for (int k = 1; k <= 30; ++k)
    if (buttons[k] && buttons[k]->released_over()) fish_selected = k;

  const int sel = static_cast<int>(fish_selected);
  const bool any = sel >= 1 && sel <= 30;
  // Entry 0 holds empty texts, which clears the name and bonus when nothing is selected.
  fish_name = fish_name_[any ? sel : 0];
  fish_bonus = fish_bonus_[any ? sel : 0];
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  if (any) {
    // An uncaught fish can be selected, but its name and bonus stay hidden until one is owned.
    const bool caught = g.fish_owned_[sel] > 0;
    d.set_font("main_font");
    draw_text_outlined(d, 180, kDetailY, caught ? fish_name : "NOT DISCOVERED", c_white);
    d.set_font("small_font");
    draw_text_outlined(d, 180, kDetailY + 14, caught ? fish_bonus : "UNKNOWN BONUS", c_white);
    if (g.skill_bonus_fish > 0) {
      // The bonus is in percent: 50 is shown as X1.5.
      d.set_colour(light_green);
      d.text(180, kDetailY + 26, "+ X" + plain_text(1 + g.skill_bonus_fish / 100) + " SKILL BONUS");
    }
  }

  d.set_font("main_font");
  for (int k = 1; k <= 30; ++k) {
    const FishButton* b = buttons[k];
    if (!b) continue;
    // A caught fish leaves its button's picture in view and adds the count. An uncaught one is
    // covered by the same picture tinted black at the same scale, which works because the
    // controller draws in front of the buttons.
    if (g.fish_owned_[k] > 0)
      draw_text_outlined(d, b->x, b->y + 10, plain_text(g.fish_owned_[k]), c_white);
    else
      d.sprite("fish_" + std::to_string(k), 0, b->x, b->y, kFishArtScale, kFishArtScale, 0, c_black, 1);
  }
}

// ---- The screen -----------------------------------------------------------------------------

ScreenDef fish_screen() {
  ScreenDef s;
  s.name = "fish";
  s.background = Colour{46, 92, 60};
  s.place<bond>(kPondX, kPondY)
      .place<fisher>(kFisherX, kFisherY)
      .place<koho>(kFloatX, kFloatY)
      .place<fish_huutomerkki>(kFloatX, kFloatY - 30);
// The number is pasted into the class name, so each kind needs its own literal and a loop cannot
// replace the list.
#define FV_PLACE(n) s.place<fish_##n>(grid_spot(n).first, grid_spot(n).second);
  FV_PLACE(1) FV_PLACE(2) FV_PLACE(3) FV_PLACE(4) FV_PLACE(5) FV_PLACE(6) FV_PLACE(7) FV_PLACE(8)
  FV_PLACE(9) FV_PLACE(10) FV_PLACE(11) FV_PLACE(12) FV_PLACE(13) FV_PLACE(14) FV_PLACE(15)
  FV_PLACE(16) FV_PLACE(17) FV_PLACE(18) FV_PLACE(19) FV_PLACE(20) FV_PLACE(21) FV_PLACE(22)
  FV_PLACE(23) FV_PLACE(24) FV_PLACE(25) FV_PLACE(26) FV_PLACE(27) FV_PLACE(28) FV_PLACE(29)
  FV_PLACE(30)
#undef FV_PLACE
  s.place<fish_cursor>(kCursorOff, 0)
      .place<fish_buy_bait>(kBuyX, kBuyY)
      .place<fish_back>(activity::kExitX, activity::kExitY)
      .place<fish_bait_icon>(4, 4)
      .place<fish_controller>(0, 0);
  return s;
}

}  // namespace fv
