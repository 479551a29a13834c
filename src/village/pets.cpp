/*
 * Runs the pet vendor's screen: pets_screen lays out the entities, and pet_controller then reads
 * taps in step and paints texts and silhouettes in draw. Both halves share pet_selected, the pet
 * last tapped, and the game state's pet_level_, where a level above 0 means owned. Figures are
 * found again by number whenever they are needed, so no pointer to one is kept between frames.
 * Several game state numbers are doubles, hence the casts before indexing and the approximate
 * comparisons.
 */
#include "village/pets.h"

#include "display/plain_text.h"
#include "display/text.h"
#include "runtime/approx.h"
#include "village/pet_layout.h"

namespace fv {

namespace {

using namespace pet_layout;

// Entry 0 is padding, so a figure's number, which starts at 1, indexes the table directly.
const char* const kFigureKinds[kPets + 1] = {
    "",       "pet_1",  "pet_2",  "pet_3",  "pet_4",  "pet_5",  "pet_6",
    "pet_7",  "pet_8",  "pet_9",  "pet_10", "pet_11", "pet_12", "pet_13",
    "pet_14", "pet_15", "pet_16", "pet_17", "pet_18", "pet_19", "pet_20"};
const char* const kVendorKinds[4] = {"", "pet_vendor_1", "pet_vendor_2", "pet_vendor_3"};

// Searches the collection's figures alone; the offers' figures also use the numbers 1 to 3 but are
// of another class, so they can't be mistaken for pets 1 to 3. Null when no figure has the number,
// which callers check.
PetFigure* figure_of(const Runtime& rt, int n) {
  for (pet_figure* f : rt.all<pet_figure>())
    if (f->n == n) return f;
  return nullptr;
}

// A widget's picture, still or animated, and its layer.
void wear(Entity& e, const char* sprite, double depth, double speed = 0) {
  e.sprite = sprite;
  e.depth = depth;
  e.image_speed = speed;
}

}  // namespace

// The collection's figures and the offers' figures move alike: a pace of 0.3 to 0.6 frames of
// their picture per game frame, facing either way.
void PetFigure::create() {
  Random& r = rt().random();
  image_speed = r.choose({0.3, 0.4, 0.5, 0.6});
  // The sign of the horizontal scale carries the facing: a negative one mirrors the picture
  // without changing its size.
  image_xscale = r.choose({kPetScale, -kPetScale});
  image_yscale = kPetScale;
  sprite = pet_picture(n);
  depth = kFigureDepth;
}

void pet_figure::create() {
  PetFigure::create();
  visible = false;
}
const char* pet_figure::kind() const { return kFigureKinds[n]; }

void pet_vendor_figure::step() {
  // The offer holds a pet number as a double; one outside the pet table leaves the previous
  // picture in place rather than indexing with it.
  const double p = gs().pet_ID_vendor_[n];
  if (is_pet_number(p)) sprite = pet_picture(static_cast<int>(p));
}
const char* pet_vendor_figure::kind() const { return kVendorKinds[n]; }


void pet_back::create() {
  ActivityExit::create();
  depth = kButtonDepth;
}
void pet_cursor::create() { wear(*this, "pet_cursor", kCursorDepth, 0.4); }  // just above the figures
void pet_set_active::create() { wear(*this, "button_green", kButtonDepth); }
void pet_vendor::create() { wear(*this, "pet_vendor", kVendorDepth, 0.1); }
void pet_refresh::create() { wear(*this, "pet_refresh_button", kButtonDepth); }
void pet_open_egg::create() { wear(*this, "button_green", kButtonDepth); }
void pet_voucher_icon::create() { wear(*this, "voucher_icon", kIconDepth); }
void pet_caps_icon::create() { wear(*this, "caps_icon", kIconDepth); }

// Repeats the look of PetFigure because this entity has no number of its own. Pet 5's picture is a
// starting value that step replaces once pet_companion names a pet in the table.
void pet_active::create() {
  Random& r = rt().random();
  image_speed = r.choose({0.3, 0.4, 0.5, 0.6});
  image_xscale = r.choose({kPetScale, -kPetScale});
  image_yscale = kPetScale;
  sprite = pet_picture(5);
  depth = kFigureDepth;
}

void pet_active::step() {
  // An active pet outside the table keeps the picture the figure has.
  if (is_pet_number(gs().pet_companion)) sprite = pet_picture(static_cast<int>(gs().pet_companion));
}

bool pet_controller::bought(int k) const {
  const GameState& g = gs();
  // Any k other than 1 or 2 reads the third flag, so callers must keep k within 1 to 3.
  const double flag = k == 1 ? g.pet_vendor_purchased_1 : k == 2 ? g.pet_vendor_purchased_2 : g.pet_vendor_purchased_3;
  return approx_eq(flag, 1);
}

void pet_controller::create() {
  ActivityController::create();
  table = build_pet_table();
  // Pet 5 is also where pets_screen places the cursor, so selection and cursor agree from the
  // start.
  pet_selected = 5;
  can_reset = 0;
  egg_noppa = 0;
  egg_prize_.fill(0);
}

// The order matters: the selection is settled first, so the cursor, the shop and SET ACTIVE in the
// same frame work with the newly tapped pet.
void pet_controller::step() {
  GameState& g = gs();
  exit_tap<pet_back>();

  // Hidden figures take taps too: a pet not owned can be looked at.
  for (int n = 1; n <= kPets; ++n)
    if (const PetFigure* f = figure_of(rt(), n); f && f->released_over()) pet_selected = n;
  if (pet_cursor* c = rt().first<pet_cursor>())
    if (const PetFigure* f = figure_of(rt(), static_cast<int>(pet_selected))) c->x = f->x, c->y = f->y;

  shop_step();

  const int s = static_cast<int>(pet_selected);
  // A level of 0 means the pet isn't owned, so the tap is ignored and the active pet stays.
  if (const pet_set_active* b = rt().first<pet_set_active>(); b && b->released_over() && g.pet_level_[s] > 0)
    g.pet_companion = pet_selected;

  egg_step();
}

void pet_controller::draw() {
  Draw& d = rt().draw();
  const GameState& g = gs();
  draw_top_bar(g.pet_vouchers, nullptr);  // the voucher's icon is an entity of the screen

  // Runs before the other texts and also decides which figures are visible, so ownership gained in
  // step shows up here.
  draw_collection(d);

  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, 180, kQuoteY, "\"OI HEROES. CHECK OUT THESE EXOTIC", quote_yellow);
  draw_text_outlined(d, 180, kQuoteY + 10, "PETS I'VE CATCHED!\" -The Member of P.I.T.A", quote_yellow);

  if (const PetFigure* third = figure_of(rt(), 3)) {
    // The heading hangs 40 pixels above figure 3, so it moves along if the layout shifts that row.
    d.set_font("main_font");
    draw_text_outlined(d, 180, third->y - 40, "PET COLLECTION", light_green);
  }

  draw_shop(d);
  draw_detail(d);

  // Level numbers under the owned pets.
  d.set_font("main_font");
  // Font and alignment are shared drawing state that draw_detail has just changed, so they are set
  // again here.
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  for (int n = 1; n <= kPets; ++n)
    if (const PetFigure* f = figure_of(rt(), n); f && g.pet_level_[n] > 0)
      draw_text_outlined(d, f->x, f->y + 14, plain_text(g.pet_level_[n]), c_white);

  // SET ACTIVE: green while the selected pet is owned and not yet active.
  if (pet_set_active* b = rt().first<pet_set_active>()) {
    // Being active is tested before being owned. With pet 7 selected, pet_companion 7 gives a gray
    // ACTIVE PET; another companion and level 3 give a green SET ACTIVE; level 0 gives a gray TOO
    // LOW LEVEL.
    const bool active = approx_eq(g.pet_companion, pet_selected);
    const bool owned = g.pet_level_[static_cast<int>(pet_selected)] > 0;
    b->sprite = !active && owned ? "button_green" : "button_gray";
    const char* label = active ? "ACTIVE" : owned ? "SET" : "TOO LOW";
    const char* value = active ? "PET" : owned ? "ACTIVE" : "LEVEL";
    draw_caption(d, b->x, b->y, label, value);
  }

  draw_exit_caption<pet_back>("PET SHOP");

  draw_eggs(d);
}

void pet_controller::draw_collection(Draw& d) {
  const GameState& g = gs();
  for (int n = 1; n <= kPets; ++n) {
    PetFigure* f = figure_of(rt(), n);
    if (!f) continue;
    // Set on every draw from the current level, so a figure appears as soon as its pet is owned.
    f->visible = g.pet_level_[n] > 0;
    // A pet not owned shows as a still black silhouette.
    if (!f->visible) d.sprite(pet_picture(n), 0, f->x, f->y, kPetScale, kPetScale, 0, c_black, 1);
  }
}

void pet_controller::draw_detail(Draw& d) {
  const GameState& g = gs();
  const int s = static_cast<int>(pet_selected);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font("main_font");
  draw_text_outlined(d, 180, kDetailY, table.pet_name_[s] + " LVL " + plain_text(g.pet_level_[s]), c_white);
  d.set_font("small_font");
  const auto lines = pet_detail_lines(table, g, s);
  draw_text_outlined(d, 180, kDetailY + 14, lines[0], c_white);
  draw_text_outlined(d, 180, kDetailY + 24, lines[1], c_white);
  if (g.skill_bonus_petbonus > 0) {
    d.set_colour(light_green);
    // The bonus is a percentage added to the whole: 50 gives a factor of 1.5.
    d.text(180, kDetailY + 34, "PET BONUSES ARE MULTIPLIED BY X" + plain_text(1 + g.skill_bonus_petbonus / 100));
    d.text(180, kDetailY + 44, "DUE TO CLASS SKILLS");
  }
}

ScreenDef pets_screen() {
  ScreenDef s;
  s.name = "pets";
  s.background = Colour{44, 58, 52};
  s.place<pet_vendor>(kVendorX, kVendorY);
  s.place<pet_controller>(0, 0);
  for (int n = 1; n <= kPets; ++n) {
    const auto [x, y] = figure_position(n);
    // The figure needs its number in the constructor, so it is placed through a factory. The
    // factory captures n by value, since it can run after the loop variable is gone.
    s.placed.push_back({[n] { return std::make_unique<pet_figure>(n); }, x, y});
  }
  s.place<pet_cursor>(figure_position(5).first, figure_position(5).second);
  // Each offer is a column at offer_x(k): the figure, then the voucher button (true) and the caps
  // button (false).
  for (int k = 1; k <= 3; ++k) {
    const double x = offer_x(k);
    s.placed.push_back({[k] { return std::make_unique<pet_vendor_figure>(k); }, x, kOfferFigureY});
    s.placed.push_back({[k] { return std::make_unique<pet_buy_button>(k, true); }, x, kVoucherButtonY});
    s.placed.push_back({[k] { return std::make_unique<pet_buy_button>(k, false); }, x, kCapsButtonY});
  }
  s.place<pet_refresh>(kRefreshX, kRefreshY);
  s.place<pet_set_active>(kSetActiveX, kEggRowY);
  s.place<pet_active>(kActiveX, kActiveY);
  s.place<pet_egg_icon>(kEggIconX, kEggIconY);
  s.place<pet_open_egg>(kOpenEggX, kEggRowY);
  s.place<egg_box>(0, 0);
  // Where the frame's top bar would draw the icons.
  s.place<pet_voucher_icon>(4, 4);
  s.place<pet_caps_icon>(activity::kCapsRight + 2, 4);
  s.place<pet_back>(activity::kExitX, activity::kExitY);
  return s;
}

}  // namespace fv
