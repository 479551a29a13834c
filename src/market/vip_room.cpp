/*
 * Shows the player's V.I.P tier and experience, with a pager through the benefits of nine tiers.
 * vip_tier is the page being looked at and is separate from g.VIP_tier, the tier the player holds.
 * step() moves the page within 1 to 9 when an arrow is released, and draw() prints the lines that
 * create() copied from kVipBenefits. The controller finds buttons, arrows and banner by name and
 * tests each for null.
 */
#include "market/vip_room.h"

#include "runtime/approx.h"

namespace fv {

namespace {

constexpr Colour kMagenta{255, 0, 255};

}  // namespace

// Indexed by tier; the blank entry 0 lets tier 1 sit at index 1.
const std::array<std::array<const char*, 3>, 10> kVipBenefits{{
    {"", "", ""},
    {"5% MORE FOGRIM SHARDS", "PET VENDOR RESETS HIS STOCK", "EVERY 12 HOURS"},
    {"10% MORE FOGRIM SHARDS", "DAILY REWARDS GIVES +1 MORE", "PETS, FISH BAITS & SPIN TOKENS"},
    {"15% MORE FOGRIM SHARDS", "DAILY REWARDS GIVES +1 MORE", "EVERY CHESTS"},
    {"20% MORE FOGRIM SHARDS", "RACIAL GROUP PERK BONUSES", "ARE 2 X STRONGER"},
    {"30% MORE FOGRIM SHARDS", "EVERY RUNE GETS", "+50% MORE POWERFUL"},
    {"40% MORE FOGRIM SHARDS", "DAILY REWARDS GIVES +2 MORE", "PETS, FISH BAITS & SPIN TOKENS"},
    {"60% MORE FOGRIM SHARDS", "DAILY REWARDS GIVES +2 MORE", "EVERY CHESTS"},
    {"80% MORE FOGRIM SHARDS", "PRESTIGE REWARDS", "+50% MORE CLASS XP"},
    {"100% MORE FOGRIM SHARDS", "DOUBLE BOTTLE CAPS FROM", "EVERY BARREL & CRATE"},
}};

void VIP_controller::create() {
  SideScreenController::create();
  // Opens on page 1, so only the right arrow has somewhere to go.
  vip_tier = 1;
  if (Entity* r = rt().named(vip_right::kind_name)) r->visible = true;
  if (Entity* l = rt().named(vip_left::kind_name)) l->visible = false;
  for (int t = 1; t <= 9; ++t) {
    vip_desc_line_1_[t] = kVipBenefits[t][0];
    vip_desc_line_2_[t] = kVipBenefits[t][1];
    vip_desc_line_3_[t] = kVipBenefits[t][2];
  }
}

void VIP_controller::click() {
  // Silent unless the sound effects setting equals 1.
  if (approx_eq(gs().sfx, 1)) rt().audio().play("click", false);
}

void VIP_controller::step() {
  if (const Entity* back = rt().named(VIP_back::kind_name); back && back->released_over())
    exit_to_battle(game());
  Entity* left = rt().named(vip_left::kind_name);
  Entity* right = rt().named(vip_right::kind_name);
  // Set before the taps are handled, so an arrow reaching its end disappears one step later: going
  // from page 8 to 9 hides the right arrow in the next step.
  if (left) left->visible = vip_tier > 1;
  if (right) right->visible = vip_tier < 9;
  // The bounds alone decide: a hidden arrow's place takes taps that change nothing.
  if (left && left->released_over() && vip_tier > 1) {
    click();
    vip_tier -= 1;
  }
  if (right && right->released_over() && vip_tier < 9) {
    click();
    vip_tier += 1;
  }
}

void VIP_controller::draw() {
  const Entity* back = rt().named(VIP_back::kind_name);
  // Keeps the controller one depth unit below the EXIT button; without that button the depth stays
  // as it was.
  if (back) depth = back->depth - 1;
  Draw& d = rt().draw();
  const GameState& g = gs();
  draw_left(d, 90, 60, "\"WELCOME, I HAVEN'T SEEN YOU HERE BEFORE.", "small_font", c_yellow);
  draw_left(d, 90, 70, "I LOVE CHILLING IN A V.I.P ROOM. \"", "small_font", c_yellow);
  draw_left(d, 90, 80, "- The Most Important V.I.P", "small_font", c_yellow);
  if (back) draw_caption(d, back->x, back->y, "EXIT", "VIP", VAlign::top);
  const Entity* banner = rt().named(vip_banner::kind_name);
  // Everything below is laid out from the banner's y, so without a banner only the greeting and
  // the EXIT caption are drawn.
  if (!banner) return;
  const double by = banner->y;
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  draw_text_outlined(d, banner->x, by + 6, "YOU ARE TIER " + whole_text(g.VIP_tier) + " V.I.P", c_white);
  draw_centred_small(d, 180, by + 38,
                     "vXP " + whole_text(g.vXP_cur) + "/" + whole_text(g.vXP_max) + " TO NEXT TIER");
  draw_left(d, 30, by + 50, "HOW TO GET Vip XP?", "small_font", c_white);
  draw_left(d, 30, by + 60, "- 20 V.I.P XP WITH DAILY REWARDS", "small_font", c_white);

  const std::string title = "V.I.P TIER " + whole_text(vip_tier) + " BENEFITS";
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  // Four black copies, each one pixel off to a side, form the outline. The coloured copy must come
  // last to lie on top of them.
  d.set_colour(c_black);
  d.text(179, by + 90, title);
  d.text(181, by + 90, title);
  d.text(180, by + 89, title);
  d.text(180, by + 91, title);
  d.text_colour(180, by + 90, title, c_white, kMagenta, kMagenta, kMagenta, 1);

  // Used as an array index without a check; step() keeps it within 1 to 9.
  const int page = static_cast<int>(vip_tier);
  draw_left(d, 30, by + 106, vip_desc_line_1_[page], "small_font", light_orange);
  draw_left(d, 30, by + 116, vip_desc_line_2_[page], "small_font", light_orange);
  draw_left(d, 30, by + 126, vip_desc_line_3_[page], "small_font", light_orange);
}

void vip_right::create() {
  MarketArt::create();
  // Recorded after the base create(), as the resting size that step() returns to.
  xscaleorig = image_xscale;
  yscaleorig = image_yscale;
}

void vip_right::step() {
  // With a resting scale of 1, a tap sets 1.2 and the same step already takes it to 1.1; the next
  // step brings it back to 1.
  if (released_over()) {
    image_xscale = 1.2 * xscaleorig;
    image_yscale = 1.2 * yscaleorig;
  }
  if (approx_ge(image_xscale, xscaleorig)) image_xscale -= 0.1;
  if (approx_ge(image_yscale, yscaleorig)) image_yscale -= 0.1;
  // At rest the lines above still take off 0.1, and this puts the resting scale back, so the arrow
  // never ends a step smaller than it began life.
  if (approx_le(image_xscale, xscaleorig)) image_xscale = xscaleorig;
  if (approx_le(image_yscale, yscaleorig)) image_yscale = yscaleorig;
}

ScreenDef vip_screen() {
  ScreenDef s;
  s.name = "VIP";
  s.background = Colour{40, 20, 44};
  s.place<VIP_tausta>(0, 0);
  s.place<VIP_back>(300, 606);
  s.place<vip_banner>(180, 140);
  s.place<vip_left>(40, 238);
  s.place<vip_right>(320, 238);
  // Its create() looks up both arrows by name and sets their first visibility.
  s.place<VIP_controller>(0, 0);
  return s;
}

}  // namespace fv
