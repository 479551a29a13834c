/*
 * Runs the caps shop: a free claim on a countdown, with bottles sliding past for decoration. The
 * controller's create starts an alarm that spawns bottles and re-arms itself, its step handles the
 * exit and the claim, and its draw paints the captions. The countdown lives in GameState, where
 * step tests and refills it and draw trims it at zero.
 */
#include "market/caps_fountain.h"

#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

constexpr int kBottleTimer = 1;
constexpr double kBottleStartX = -10, kBottleEndX = 380;

}  // namespace

void caps_controller::create() {
  SideScreenController::create();
  if (Entity* c = rt().named(caps_claim::kind_name)) c->visible = true;
  fountain_name = "BOTTLE CAP FOUNTAIN";
  fountain_subtitle = "THE BOTTLE CAP FOUNTAIN";
  // Fixed text: a change to kFountainCaps has to be repeated here by hand.
  fountain_desc = "GENERATES 25 BOTTLE CAPS EVERY 12H";
  alarm[kBottleTimer] = 1;
}

void caps_controller::on_alarm(int i) {
  // side_alarm gets the index first, and one it takes never reaches the bottles.
  if (side_alarm(i) || i != kBottleTimer) return;
  Random& rnd = rt().random();
  rnd.randomize();
  const double y = static_cast<double>(rnd.irandom_range(45, 65));
  bottle& b = rt().create<bottle>(kBottleStartX, y);
  if (const Entity* belt = rt().named(caps_conveyor::kind_name)) b.depth = belt->depth - 1;
  rnd.randomize();
  // Re-arming keeps the chain going. At one pixel a frame, 30 to 60 frames leave the bottles 30 to
  // 60 pixels apart.
  alarm[kBottleTimer] = static_cast<int>(rnd.irandom_range(30, 60));
}

void caps_controller::step() {
  if (const Entity* back = rt().named(caps_back::kind_name); back && back->released_over())
    exit_to_battle(game());
  Entity* claim = rt().named(caps_claim::kind_name);
  if (!claim) return;
  claim->visible = true;
  GameState& g = gs();
  if (claim->released_over() && approx_le(g.capfountain_timer_cur, 0)) {
    g.caps += kFountainCaps;
    // Refilled in the same step that pays, so the claim stays shut until the countdown has run out
    // again.
    g.capfountain_timer_cur = g.capfountain_timer_max;
  }
}

void caps_controller::draw() {
  const Entity* back = rt().named(caps_back::kind_name);
  if (back) depth = back->depth - 1;
  Draw& d = rt().draw();
  GameState& g = gs();
  draw_side_top_bar(d);
  draw_caps_held(d, g.caps);
  if (back) draw_caption(d, back->x, back->y, "EXIT", "SHOP", VAlign::top);
  // Time run past zero is dropped, not kept towards the next claim.
  if (approx_le(g.capfountain_timer_cur, 0)) g.capfountain_timer_cur = 0;
  if (const Entity* claim = rt().named(caps_claim::kind_name))
    draw_centred_small(d, claim->x, claim->y - 6,
                       approx_gt(g.capfountain_timer_cur, 0) ? format_hms(g.capfountain_timer_cur) : "CLAIM");
  if (const Entity* icon = rt().named(caps_icon_6::kind_name)) {
    draw_left(d, icon->x + 32, icon->y - 24, fountain_name, "main_font", c_white);
    draw_left(d, icon->x + 32, icon->y - 8, fountain_subtitle, "small_font", light_orange);
    draw_left(d, icon->x + 32, icon->y + 2, fountain_desc, "small_font", light_orange);
  }
}

void bottle::create() {
  sprite = "bottle";
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

void bottle::step() {
  x += 1;
  if (x >= kBottleEndX) destroy();
}

ScreenDef buycaps_screen() {
  ScreenDef s;
  s.name = "buycaps";
  s.background = Colour{36, 44, 40};
  s.place<caps_back>(300, 606);
  s.place<caps_conveyor>(180, 66);
  s.place<caps_icon_6>(24, 160);
  s.place<caps_claim>(180, 220);
  s.place<caps_controller>(0, 0);
  return s;
}

}  // namespace fv
