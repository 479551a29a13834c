/*
 * Leads a first-time player through a chain of banner pages and shows a strip of advice when
 * certain tabs are first open. The controller's draw does the work: it advances the page machine,
 * then the hints, which run on even when the tutorial is finished. The current page lives in
 * `tutorial_page` of the game state, where the two hands read it each step to decide whether to
 * show. Both banner and hints draw through the same dim band.
 */
#include "menu/tutorial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "display/plain_text.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "runtime/approx.h"

namespace fv {

namespace {

using namespace tutorial;

// The banner stands above everything of the battle screen and the bottom menu.
constexpr double kDepth = -23;
constexpr double kBannerHeight = 40;
constexpr double kBandAlpha = 0.4;
constexpr double kHintHeight = 32;

bool on(double page, double value) { return approx_eq(page, value); }

// Leaves font, white colour and top alignment ready for the text that follows; the caller sets the
// horizontal alignment. Alpha returns to 1 so that the text is not dimmed too.
void band(Draw& d, double y1, double y2) {
  d.set_colour(c_black);
  d.set_alpha(kBandAlpha);
  d.rectangle(0, y1, 360, y2, false);
  d.set_alpha(1);
  d.set_colour(c_white);
  d.set_font("main_font");
  d.set_valign(VAlign::top);
}

struct Hint {
  double GameState::*flag;
  int flag_number;
  int tab;
};
// In the order of their flags; flags 5 and 6 belong to tabs 6 and 5.
constexpr Hint kHints[] = {
    {&GameState::menu_opened_first_time_2, 2, 2}, {&GameState::menu_opened_first_time_3, 3, 3},
    {&GameState::menu_opened_first_time_4, 4, 4}, {&GameState::menu_opened_first_time_5, 5, 6},
    {&GameState::menu_opened_first_time_6, 6, 5},
};

// The line with the stage is composed in `buf`, which keeps its room while the hint shows.
std::array<std::string_view, 2> hint_lines(const GameState& s, int flag, std::string& buf) {
  // The view points into `buf` and holds until the next write there, so a hint can use this for
  // one of its two lines, not both.
  auto with_stage = [&](const char* head) -> std::string_view {
    return buf.assign(head).append(plain_text(std::round(s.shards_stage_needed)));
  };
  switch (flag) {
    case 2: return {"YOU CAN UPGRADE YOUR DRONE WITH", "SCRAP METALS AFTER STAGE 20"};
    case 3: return {"IN THE SHELTER YOU CAN DO", "MANY ACTIVITIES LIKE FISHING"};
    case 4: return {"YOU CAN BUY YOUR FIRST ARTIFACT", with_stage("AFTER STAGE ")};
    case 5: return {"MARKETPLACE VENDORS SELLS", "VARIOUS KIND OF STUFF"};
    default: return {with_stage("PRESTIGE AFTER STAGE "), "TO GET FOGRIM SHARDS AND CLASS LEVELS"};
  }
}

}  // namespace

void tutorial_controller::create() {
  depth = kDepth;
  x = kBannerStart;
  y = 0;
  counter = counter2 = taps = 0;
  menuvisited.fill(0);
  menucounter.fill(0);
  gs().tutorial_page = 0;
}

void tutorial_controller::draw() {
  pages();
  hints();
}

void tutorial_controller::show(const char* line1, const char* line2) {
  if (x > 0) x = std::max(0.0, x - kSlide);
  Draw& d = rt().draw();
  band(d, 0, kBannerHeight);
  d.set_halign(HAlign::left);
  // The band is drawn every frame: its lines keep their room.
  shown_line1_.assign(line1);
  shown_line2_.assign(line2);
  d.text(x + 5, y + 3, shown_line1_);
  d.text(x + 5, y + 19, shown_line2_);
}

bool tutorial_controller::pause() {
  // From 0, nine frames of 40 bring x to -360; the ninth returns true with x back at 361, so the
  // next page slides in from the right.
  if (x > -360) x -= kSlide;
  if (!approx_le(x, -360)) return false;
  x = kBannerStart;
  return true;
}

// A page that ends hands over at once: the next one acts in the same frame.
void tutorial_controller::pages() {
  GameState& s = gs();
  if (approx_eq(s.tutorial_finished, 1)) return;
  double& page = s.tutorial_page;

  if (on(page, 0)) {
    counter += 1;
    if (approx_ge(counter, 30)) page = 1;
  }
  // The counter runs on from page 0, so the welcome shows for counts 30 to 149, which is 120
  // frames.
  if (on(page, 1)) {
    if (approx_ge(counter, 150)) {
      page = 1.5;
    } else {
      show("WELCOME TO FOGRIM VALE!", "I SEE IT'S YOUR FIRST TIME IN HERE.");
      counter += 1;
    }
  }
  if (on(page, 1.5)) {
    counter = 151;
    if (pause()) page = 2;
  }
  if (on(page, 2)) {
    show("I HAVE CRAFTED A FOGRIM POWERED DRONE.", "TAP ANYWHERE TO MAKE IT SHOOT.");
    if (rt().input().released()) taps += 1;
    if (approx_ge(taps, 5)) {
      taps = 0;
      page = 2.5;
    }
  }
  if (on(page, 2.5) && pause()) page = 3;
  if (on(page, 3)) {
    counter += 1;
    show("GOOD JOB! NOW GO STOP THE MONSTER", "INVASION OR WE ARE DOOMED!");
    if (approx_ge(counter, 360)) {
      counter = 361;
      page = 3.5;
    }
  }
  // No `pause` runs on this page, so x is set back here for page 4 to slide in.
  if (on(page, 3.5) && (approx_ge(s.money, kGoldToTrain) || approx_gt(s.ukko_power, 0))) {
    page = 4;
    x = kBannerStart;
  }
  if (on(page, 4)) {
    // Waits for the panel; once it has been open, a long enough close ends the page too.
    if (approx_eq(s.menu_open, 1)) {
      show("TRAIN AND LEVEL UP YOUR HEROES IN THE", "CAMP TO MAKE THEM STRONGER.");
      // From 361 the count reaches 570 after 209 open frames, in a row or not. An open frame also
      // restarts counter2, which then leaves the frame at 2 and needs 118 closed frames in a row
      // to reach 120. Until the panel has been open once, counter2 stays 0 and the page waits.
      counter += 1;
      counter2 = 1;
      if (approx_ge(counter, 570)) page = 4.5;
    }
    if (on(page, 4) && approx_ge(counter2, 1)) {
      counter2 += 1;
      if (approx_ge(counter2, 120)) page = 4.5;
    }
  }
  if (on(page, 4.5) && pause()) page = 5;
  if (on(page, 5)) s.tutorial_finished = 1;
}

void tutorial_controller::hints() {
  GameState& s = gs();
  const menu_tausta* p = panel_of(rt());
  if (!p) return;
  Draw& d = rt().draw();
  for (const Hint& h : kHints) {
    double& flag = s.*h.flag;
    const auto k = static_cast<size_t>(h.flag_number);
    if (approx_eq(flag, 0) && approx_eq(s.menu_open, 1) && s.GUI_selected == h.tab) {
      const auto lines = hint_lines(s, h.flag_number, hint_line_);
      band(d, p->y - kHintHeight, p->y);
      d.set_halign(HAlign::center);
      d.text(180, p->y - 32, lines[0]);
      d.text(180, p->y - 16, lines[1]);
      menuvisited[k] = 1;
    }
    // Once a hint has been drawn its count goes on even if the player leaves the tab, so a short
    // visit uses the hint up as well. The flag in the game state is what stops it from being drawn
    // again.
    if (menuvisited[k] == 1) menucounter[k] += 1;
    if (approx_ge(menucounter[k], kHintFrames)) flag = 1;
  }
}

void hand::create() {
  sprite = "hand";
  image_speed = 1;
  visible = false;
  if (const menu_tausta* p = panel_of(rt())) depth = p->depth + 1;
}

void hand::step() { visible = approx_eq(gs().tutorial_page, 2); }

void hand_nohalo::create() {
  sprite = "hand_nohalo";
  image_speed = 1;
  visible = false;
  if (const MenuTab* t = tab_button(rt(), 1)) depth = t->depth - 1;
}

void hand_nohalo::step() {
  if (const MenuTab* t = tab_button(rt(), 1)) {
    x = t->x;
    y = t->y - 20;
  }
  visible = approx_eq(gs().tutorial_page, 4);
}

}  // namespace fv
