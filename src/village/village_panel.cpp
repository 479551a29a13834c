/*
 * Builds and runs the village page of the bottom menu. place_village puts down an icon and a
 * button per building and then the controller, which looks the widgets up once, records their
 * resting places and keeps the pointers. Each frame step shows or hides the widgets, moves them
 * with the panel and turns releases into taps; draw writes captions and counters at the positions
 * step left. Building numbers 1 to 10 index the widget arrays and the building table alike, with
 * entry 0 unused.
 */
#include "village/village_panel.h"

#include <string>

#include "battle/leaderboard_boards.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "menu/menu_controller.h"
#include "menu/menu_layout.h"
#include "runtime/approx.h"
#include "ui/side_screen.h"

namespace fv {

namespace {

// The order in which a frame's release is tested against the buildings.
constexpr int kTapOrder[] = {1, 3, 4, 7, 5, 2, 6, 9, 8, 10};
// The two buildings that tap treats apart: 9 opens no side screen, and 10 stays shut until
// super_open.
constexpr int kHallOfFame = 9, kSuperSkills = 10;

// Where the buildings stand with the panel open: two columns, the icon left of its button; the
// activities sit in the lowest rows, over the counters of what they spend.
struct Spot {
  int building;
  double x, y;  // the button's centre
};
constexpr double kColumnX[] = {120, 290};
// Measured from the button's centre, so the icons stand at x 44 and 214.
constexpr double kIconFromButton = -76;
constexpr double kRowY[] = {270, 318, 366, 414, 462};
// Grouped by rows on the screen, so the building numbers are not in order; place_village looks at
// the number, not at the index.
constexpr Spot kSpots[] = {
    {1, kColumnX[0], kRowY[0]}, {2, kColumnX[1], kRowY[0]},  //
    {8, kColumnX[0], kRowY[1]}, {10, kColumnX[1], kRowY[1]},  //
    {6, kColumnX[0], kRowY[2]}, {9, kColumnX[1], kRowY[2]},   //
    {5, kColumnX[0], kRowY[3]}, {3, kColumnX[1], kRowY[3]},   //
    {4, kColumnX[0], kRowY[4]}, {7, kColumnX[1], kRowY[4]},
};
// The counters' row below button 4, in three columns across the panel.
constexpr double kCountersBelow = 30;
constexpr double kCounterX[] = {14, 132, 250};
constexpr double kIconScale = 2;
constexpr double kLabelFromIcon = 32;

// The count is a pointer to a member, so the constant table names a field and draw reads its
// current value from the game state.
struct Counter {
  const char* icon;
  const char* label;
  double GameState::*count;
};
constexpr Counter kCounters[] = {
    {"bait_icon", "FISHING BAITS", &GameState::fish_baits},
    {"token_icon", "SPIN TOKENS", &GameState::casino_tokens},
    {"voucher_icon", "PET VOUCHERS", &GameState::pet_vouchers},
};

// Gray for building 10 is its locked look; the controller's draw turns it green once the super
// skills open.
const char* button_art(int building) {
  switch (building) {
    case 1: case 2: case 6: case 9: return "button_blue";
    case 8: return "button_purple";
    case 10: return "button_gray";
    default: return "button_orange";
  }
}

template <class B, class I>
void place_building(ScreenDef& def, double x, double y) {
  // kSpots gives positions with the panel open, but the widgets are placed for the closed panel,
  // further down by the distance between the tab bar and the open panel's top. Later the panel's
  // movement carries them up to their spots.
  constexpr double rise = kTabBarY - kPanelOpenY;
  def.place<I>(x + kIconFromButton, y + rise).template place<B>(x, y + rise);
}

}  // namespace

// The table is a function-local static, built on the first call, so the returned reference stays
// valid. Entry 9 has a null screen and must not reach open_side_screen.
const std::array<Building, 11>& village_buildings() {
  static const std::array<Building, 11> table{{
      {"", "", nullptr},
      {"FOGRIM", "FACTORY", "shelter"},
      {"TROPHY", "ROOM", "trophy"},
      {"PET", "VENDOR", "pets"},
      {"FISHING", "POND", "fish"},
      {"EVENT", "MANAGER", "events"},
      {"HALL OF", "RECORDS", "records"},
      {"SPINNING", "GNOME", "casino"},
      {"CLASS", "SKILLS", "skills"},
      {"HALL OF", "FAME", nullptr},
      {"SUPER", "SKILLS", "skills_super"},
  }};
  return table;
}

void hall_of_fame(const GameState& g, Leaderboard& board) {
  if (!approx_eq(g.leaderboards, 1) || !board.signed_in()) return;
  boards::post_scores(g, board);
  board.show();
}

void VillageWidget::create() {
  sprite = is_icon() ? "village_icon_" + std::to_string(building()) : button_art(building());
  image_speed = 0;
  visible = false;
}

// Clearing both arrays first leaves null for a building whose widget the screen lacks; the other
// methods test for that.
void village_controller::find_widgets() {
  buttons.fill(nullptr);
  icons.fill(nullptr);
  for (VillageWidget* w : rt().all<VillageWidget>()) (w->is_icon() ? icons : buttons)[w->building()] = w;
}

// Must run while the widgets still stand where they were placed, because record_rest takes the
// position that follow_panel later works from.
void village_controller::create() {
  find_widgets();
  const double icon_depth = panel_depth(rt(), 1), button_depth = panel_depth(rt(), 2);
  for (int n = 1; n <= 10; ++n) {
    if (VillageWidget* i = icons[n]) i->record_rest(), i->depth = icon_depth;
    if (VillageWidget* b = buttons[n]) b->record_rest(), b->depth = button_depth;
  }
}

bool village_controller::super_open() const { return approx_ge(gs().max_stage, gs().MSrequiredforSSP); }

void village_controller::step() {
  const bool shown = tab_shown(gs(), kVillageTab);
  const menu_tausta* panel = panel_of(rt());
  for (int n = 1; n <= 10; ++n)
    for (VillageWidget* w : {buttons[n], icons[n]})
      if (w) {
        // Hidden widgets follow the panel too, so they are already in place when the tab is shown.
        w->visible = shown;
        follow_panel(panel, *w);
      }
  // Past this point only the shown tab counts; a release over a hidden button must not open a
  // screen.
  if (!shown) return;
  for (int n : kTapOrder) {
    // Button and icon form one target, so a release over both still taps the building once.
    const bool released = (buttons[n] && buttons[n]->released_over()) || (icons[n] && icons[n]->released_over());
    if (released) tap(n);
  }
}

void village_controller::tap(int building) {
  // Handled before the table lookup, since this building has no screen to open.
  if (building == kHallOfFame) {
    hall_of_fame(gs(), rt().leaderboard());
    return;
  }
  if (building == kSuperSkills && !super_open()) return;
  open_side_screen(game(), village_buildings()[static_cast<size_t>(building)].screen);
}

void village_controller::draw() {
  const bool open = super_open();
  // Done before the tab check, so the colour is right even on the first frame the tab appears.
  if (buttons[kSuperSkills]) buttons[kSuperSkills]->sprite = open ? "button_green" : "button_gray";
  if (!tab_shown(gs(), kVillageTab)) return;
  // One less than button 1's depth, taken anew each frame, keeps the captions over the buttons.
  depth = buttons[1] ? buttons[1]->depth - 1 : panel_depth(rt(), 3);

  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  for (int n = 1; n <= 10; ++n) {
    const VillageWidget* b = buttons[n];
    if (!b) continue;
    const Building& bl = village_buildings()[static_cast<size_t>(n)];
    const bool locked = n == kSuperSkills && !open;
    const std::string upper = locked ? "REACH" : bl.upper;
    const std::string lower = locked ? "STAGE " + plain_text(gs().MSrequiredforSSP) : bl.lower;
    // The captions use the widget's current position, so they slide with the panel.
    draw_text_outlined(d, b->x, b->y - 12, upper, c_white);
    draw_text_outlined(d, b->x, b->y, lower, c_white);
  }

  if (!buttons[4]) return;
  // The counters hang from button 4 and move with it: at its open position of 462 the row starts
  // at 492. Without that button there is no row.
  const double row = buttons[4]->y + kCountersBelow;
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  for (int c = 0; c < 3; ++c) {
    const Counter& k = kCounters[c];
    const double x = kCounterX[c];
    d.sprite(k.icon, 0, x, row, kIconScale, kIconScale);
    // Label and amount use different fonts and colours, so both are set again on each pass.
    d.set_font("small_font");
    d.set_colour(light_orange);
    d.text(x + kLabelFromIcon, row, k.label);
    d.set_font("main_font");
    d.set_colour(c_white);
    d.text(x + kLabelFromIcon, row + 12, "X" + plain_text(gs().*k.count));
  }
}

void place_village(ScreenDef& def) {
  for (const Spot& s : kSpots) {
    // Turns the building number, known at run time, into the widget classes, which must be known
    // at compile time; each case creates one pair.
    switch (s.building) {
#define FV_AT(n) \
  case n: place_building<village_button_##n, village_icon_##n>(def, s.x, s.y); break;
      FV_AT(1) FV_AT(2) FV_AT(3) FV_AT(4) FV_AT(5) FV_AT(6) FV_AT(7) FV_AT(8) FV_AT(9) FV_AT(10)
#undef FV_AT
    }
  }
  // After the widgets, whose placed positions its creation records.
  def.place<village_controller>(0, 0);
}

}  // namespace fv
