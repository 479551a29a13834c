/*
 * Shows what a fight does through short-lived texts and a bullet. show_strike() turns a strike's
 * outcome into one text entity, which copies its wording when it is created and from then on
 * moves, counts and removes itself in draw(). Because the counters advance per drawing, drawing an
 * entity twice in a frame would halve its life. The texts share gradient_text() for their look,
 * while the bullet chases an enemy and deals no damage itself.
 */
#include "battle/combat_texts.h"


#include "battle/enemy.h"
#include "battle/unit_texts.h"
#include "display/plain_text.h"
#include "runtime/approx.h"

namespace fv {

namespace {

constexpr int kHitTextDrawings = 60;  // removed once the count exceeds this
constexpr double kScreenWidth = 360;

// The hit numbers keep the text of their own hit: the twin is cleared, refreshed and copied.
std::string hit_amount(GameState& g) {
  // `draw_dmgtext` is shared by all hits, so the returned copy is what keeps an older number from
  // changing when the next strike lands.
  g.draw_dmgtext.clear();
  dmg_screen(g);
  return g.draw_dmgtext;
}

}  // namespace

void gradient_text(Draw& d, double x, double y, const std::string& text, double scale, Colour top,
                   Colour bottom) {
  // The black copies go down first so that the gradient covers their middle. The colour is left at
  // white and the alpha at 1 for whoever draws next.
  d.set_alpha(1);
  d.set_colour(c_black);
  d.text_transformed(x - 1, y, text, scale, scale, 0);
  d.text_again(x + 1, y);
  d.text_again(x, y - 1);
  d.text_again(x, y + 1);
  d.text_again_colour(x, y, top, top, bottom, bottom, 1);
  d.set_colour(c_white);
}

// ---- Hit texts -----------------------------------------------------------------------------------

void show_strike(Runtime& rt, GameState& g, const StrikeResult& r, double x, double y,
                 double crit_shift) {
  const double ty = y - 30;
  switch (r.outcome) {
    case StrikeOutcome::parried: rt.create<parrydmgtext>(x, ty).depth = -1; return;
    case StrikeOutcome::dodged: rt.create<dodgedmgtext>(x, ty).depth = -1; return;
    case StrikeOutcome::normal:
      // The amount has to be stored before the text is created, since create() builds its string
      // from the shared state straight away.
      g.dmgtext = r.dealt;
      rt.create<normaldmgtext>(x, ty).depth = -1;
      return;
    case StrikeOutcome::critical:
      g.dmgtext = r.dealt;
      rt.create<critdmgtext>(x + crit_shift, ty);  // it takes its own depth
      return;
  }
}

void HitText::draw() {
  Draw& d = rt().draw();
  d.set_font(font());
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  gradient_text(d, x, y - 40, shown(), text_scale(), top(), bottom());
  y -= 1;
  counter += 1;
  // The count is raised before the test, so the 61st drawing is the last one.
  if (counter > kHitTextDrawings) destroy();
  after_rise();
}

void normaldmgtext::create() { dmg = hit_amount(gs()); }

void critdmgtext::create() {
  dmg = hit_amount(gs());
  depth = -2;
  scale = 0.5;
  xorig = x;
  xxtarget = static_cast<double>(rt().random().irandom_range(0, 25));
}

void critdmgtext::after_rise() {
  // From 0.5 the number reaches full size after ten drawings. The drift goes in steps of 2, so a
  // drawn distance of 25 ends at 26 and one of 0 does not move at all.
  if (approx_lt(scale, 1)) scale += 0.05;
  if (x < xorig + xxtarget) x += 2;
}

// ---- Experience ----------------------------------------------------------------------------------

void XP_text::create() {
  xp = gs().XP_per_kill;
  size = 0.5;
  counter2 = counter3 = 0;
}

void XP_text::draw() {
  depth = -9;
  Draw& d = rt().draw();
  d.set_font("boss_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  gradient_text(d, x, y, "+" + plain_text(xp) + " XP", size, {0, 200, 200}, c_white);
  // Growth runs 0.5, 0.7, 0.9, 1.1; passing 1 switches `counter2`, and the same drawing already
  // takes off 0.1. The size then falls to 0.6 and rests there.
  if (counter2 == 0 && approx_lt(size, 1)) {
    size += 0.2;
    if (approx_ge(size, 1)) counter2 = 1;
  }
  if (counter2 == 1 && approx_gt(size, 0.6)) size -= 0.1;
  if (counter2 == 1) {
    counter3 += 1;
    // From the 16th count on the text shrinks by 0.1 a drawing, from 0.6 to 0, and is removed. The
    // settling step above no longer acts below 0.6, so the two never add up here.
    if (counter3 > 15) {
      size -= 0.1;
      if (approx_le(size, 0)) destroy();
    }
  }
}

// ---- Scrap banner --------------------------------------------------------------------------------

void scrap_text::create() {
  size = 1.3;
  counter = 0;
}

void scrap_text::draw() {
  Entity* tab = rt().named("menu_2");
  // Until the bottom menu stands, the banner keeps its own place.
  const double tab_y = tab ? tab->y : y;
  Draw& d = rt().draw();
  d.set_colour(c_black);
  d.set_alpha(0.3);
  d.rectangle(0, tab_y - 20, kScreenWidth, tab_y, false);
  d.set_alpha(1);
  // Six drawings bring the banner from 1.3 to 1; the next line catches any undershoot.
  if (approx_gt(size, 1)) size -= 0.05;
  if (approx_lt(size, 1)) size = 1;
  if (tab) depth = tab->depth - 1;
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  gradient_text(d, kScreenWidth / 2, tab_y - 6, "+1 METAL SCRAP", size, c_white, c_white);
  counter += 1;
  if (counter > 90) destroy();
}

// ---- Bullet --------------------------------------------------------------------------------------

void bullet::create() { sprite = "bullet"; }

void bullet::step() {
  // The nearest enemy is looked up anew on each step, so the bullet turns to another one if its
  // first target is gone.
  const enemy* target = rt().nearest<enemy>(x, y);
  if (!target) {
    destroy();
    return;
  }
  move_towards_point(target->x, target->y, 30);
  // The angle is read after the aim, because move_towards_point() sets `direction`.
  image_angle = direction;
  if (x >= target->x - 50) destroy();
}

}  // namespace fv
