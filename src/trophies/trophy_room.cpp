/*
 * Runs the trophy room as a per-frame loop around one controller. Its step looks up the placed
 * figures, copies each row's level from the state into the figure's visibility and frame, and
 * turns a tap into the selected row; its draw then turns that selection into name and description.
 * Draw also changes the state: it records the selected row's level as seen, which ends that row's
 * "NEW" mark. The layout function places the controller, figures, cursor and exit button.
 */
#include "trophies/trophy_room.h"

#include <algorithm>
#include <utility>

#include "display/text.h"
#include "runtime/approx.h"
#include "trophies/achievements.h"

namespace fv {

namespace {

constexpr Colour kYellow{255, 255, 0};
constexpr double kFigureScale = 2;
constexpr double kPulseTop = 1.3, kPulseBottom = 0.8, kPulseStep = 0.05;

// Entry 0 stays empty so that a row number indexes its own name.
std::array<std::string, kTrophyRows + 1> make_kinds() {
  std::array<std::string, kTrophyRows + 1> k;
  for (int r = 1; r <= kTrophyRows; ++r) k[r] = "trophy_" + std::to_string(r);
  return k;
}
const std::array<std::string, kTrophyRows + 1>& figure_kinds() {
  static const auto kinds = make_kinds();
  return kinds;
}

// The level a row's texts and art are looked up by, held to what the row can have.
int held_level(const GameState& g, int row) {
  // A stored level above the row's limit is cut down: 7 becomes 5 for a trophy and 1 for a medal,
  // so it can index the texts directly.
  return static_cast<int>(std::clamp(g.trophy_lvl_[row], 0.0, static_cast<double>(trophy_tiers(row))));
}

// The sequence counts from 0, so each value is raised by one to give rows 1 to kTrophyRows, each
// placed as its own type.
template <int... Rows>
void place_figures(ScreenDef& s, std::integer_sequence<int, Rows...>) {
  (..., s.place<trophy_k<Rows + 1>>(trophy_figure_place(Rows + 1).x, trophy_figure_place(Rows + 1).y));
}

// Leaves the colour black, so the caller sets its own colour and draws the real text on top
// afterwards.
void draw_outline_copies(Draw& d, double x, double y, const std::string& t, double scale) {
  d.set_colour(c_black);
  d.text_transformed(x - 1, y, t, scale, scale, 0);
  d.text_transformed(x + 1, y, t, scale, scale, 0);
  d.text_transformed(x, y - 1, t, scale, scale, 0);
  d.text_transformed(x, y + 1, t, scale, scale, 0);
}

}  // namespace

// Trophies in three lines of five above the medals' four.
FigurePlace trophy_figure_place(int row) {
  const bool medal = row > kTrophyCount;
  const int i = medal ? row - kTrophyCount - 1 : row - 1;
  const double top = medal ? 296 : 88;
  return {52.0 + 64 * (i % 5), top + 64 * (i / 5)};
}

// The returned pointer stays valid because the names live in a static array that is built once and
// not changed.
const char* trophy_figure::kind() const { return figure_kinds()[static_cast<size_t>(row_)].c_str(); }

void trophy_figure::create() {
  sprite = trophy_art(row_);
  image_speed = 0;
  image_xscale = image_yscale = kFigureScale;
  depth = 0;
}

void trophy_cursor::create() {
  sprite = "trophy_cursor";
  image_speed = 0.4;
  // One step in front of the figures, which the layout creates first.
  const trophy_k<1>* first = rt().first<trophy_k<1>>();
  depth = (first ? first->depth : 0) - 1;
}

void trophy_back::create() {
  sprite = "trophy_back";
  image_speed = 0;
  depth = -10;
}

void trophy_controller::create() {
  SideScreenController::create();
  trophy_selected = 0;
  trophy_name.clear();
  // Draw reads through this pointer without a null test, so it has to be set here first.
  texts = &trophy_texts();
  trophy_desc_line_1.clear();
  trophy_desc_line_2.clear();
  trophy_desc_line_3.clear();
  scale = 1;
  large = 1;
  small = 0;
}

void trophy_controller::step() {
  if (const trophy_back* back = rt().first<trophy_back>(); back && back->released_over())
    exit_to_battle(game());
  // Refreshed each frame ahead of the loops below, which reach the figures through this array; a
  // row that never had a figure stays null and is skipped.
  for (trophy_figure* f : rt().all<trophy_figure>()) figures_[static_cast<size_t>(f->row())] = f;
  const GameState& g = gs();
  for (int k = 1; k <= kTrophyRows; ++k) {
    trophy_figure* f = figure(k);
    if (!f) continue;
    f->image_speed = 0;
    const int level = held_level(g, k);
    f->visible = level > 0;
    // Frames count from 0 and levels from 1, so level 3 shows frame 2.
    if (level > 0) f->image_index = level - 1;
  }
  // Hidden figures take taps too; the highest-numbered figure under the pointer wins.
  for (int k = 1; k <= kTrophyRows; ++k)
    if (figure(k) && figure(k)->released_over()) trophy_selected = k;
  if (trophy_selected >= 1) {
    if (trophy_cursor* c = rt().first<trophy_cursor>()) {
      const trophy_figure* f = figure(static_cast<int>(trophy_selected));
      c->x = f->x;
      c->y = f->y;
    }
  }
}

void trophy_controller::draw() {
  const trophy_back* back = rt().first<trophy_back>();
  // Puts the controller one step in front of the button, so the caption it draws lands on top of
  // it.
  if (back) depth = back->depth - 1;
  GameState& g = gs();
  Draw& d = rt().draw();

  d.set_font("small_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  draw_text_outlined(d, 78, 16, "\"DAMN YOU ARE PRO!\" -The Trophy Room Manager", kYellow);

  if (back) draw_caption(d, back->x, back->y, "EXIT", "ROOM", VAlign::top, true);

  for (int k = 1; k <= kTrophyRows; ++k) {
    const trophy_figure* f = figure(k);
    if (f && held_level(g, k) == 0)
      d.sprite(trophy_art(k), 0, f->x, f->y, f->image_xscale, f->image_yscale, 0, c_black, 1);
  }

  // Zero means no selection and picks the empty name at entry 0. Medals get no tier word, as they
  // have a single tier.
  const int s = static_cast<int>(std::clamp(trophy_selected, 0.0, static_cast<double>(kTrophyRows)));
  trophy_name = texts->name[static_cast<size_t>(s)];
  const char* word = s >= 1 && s <= kTrophyCount ? room_tier_word(held_level(g, s)) : "";
  if (s >= 1) {
    const auto& lines = texts->desc[static_cast<size_t>(s)][static_cast<size_t>(held_level(g, s))];
    trophy_desc_line_1 = lines[0];
    trophy_desc_line_2 = lines[1];
    trophy_desc_line_3 = lines[2];
  }
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_colour(light_green);
  d.text(180, 542, std::string(word) + " " + trophy_name);
  d.set_font("small_font");
  d.set_colour(c_white);
  d.text(180, 558, trophy_desc_line_1);
  d.text(180, 568, trophy_desc_line_2);
  d.text(180, 578, trophy_desc_line_3);

  d.set_font("main_font");
  for (int k = 1; k <= kTrophyRows; ++k) {
    // Marking the row as seen before the test below removes its mark in the same frame. A row
    // recorded at 1 and now at 3 shows "NEW" until it is selected.
    if (k == s) g.trophylvlbefore_[k] = g.trophy_lvl_[k];
    const trophy_figure* f = figure(k);
    if (!f || !approx_gt(g.trophy_lvl_[k], g.trophylvlbefore_[k])) continue;
    d.set_valign(VAlign::middle);
    draw_outline_copies(d, f->x, f->y, "NEW", scale);
    d.set_colour(kYellow);
    d.text_transformed(f->x, f->y, "NEW", scale, scale, 0);
    d.set_valign(VAlign::top);
  }

  // The pulse moves once per draw. On reaching 1.3 the growing branch sets small, and the next
  // branch runs in the same call, so the scale is back at 1.25 before it is drawn again. At 0.8
  // the turn waits for the next frame. The approximate comparisons absorb the rounding of repeated
  // 0.05 steps.
  if (large == 1) {
    if (approx_lt(scale, kPulseTop)) scale += kPulseStep;
    if (approx_ge(scale, kPulseTop)) large = 0, small = 1;
  }
  if (small == 1) {
    if (approx_gt(scale, kPulseBottom)) scale -= kPulseStep;
    if (approx_le(scale, kPulseBottom)) large = 1, small = 0;
  }
}

ScreenDef trophy_screen() {
  ScreenDef s;
  s.name = "trophy";
  s.background = Colour{30, 24, 34};
  s.layers[0] = {"trophy_room_bg", true, 0, 0};
  s.place<trophy_controller>(0, 0);
  place_figures(s, std::make_integer_sequence<int, kTrophyRows>{});
  s.place<trophy_cursor>(180, -100);  // out of sight until a row is selected
  s.place<trophy_back>(300, 606);
  return s;
}

}  // namespace fv
