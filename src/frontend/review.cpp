/*
 * Runs a one-question panel from a single draw step: the controller finds the four pieces, hides
 * them, shows them again with their texts while the prompt is open, then reads the two buttons.
 * The pieces only set up their look; the two review fields in the game state decide both what is
 * drawn and whether a tap counts. Taps are read after drawing, so an answer hides the panel from
 * the next draw on.
 */
#include "frontend/review.h"

#include "display/text.h"
#include "frontend/links_config.h"
#include "runtime/approx.h"

namespace fv {

namespace {

constexpr double kPanelDepth = -111;
// The amount is also written out in the last entry of kLines, so the two must change together.
constexpr double kReward = 50;
constexpr Colour kGreen{0, 255, 0};

struct Line {
  // Offset from the panel's y: with the panel at 170, the first line is drawn at 174.
  double below;
  Colour colour;
  const char* text;
};
constexpr Line kLines[] = {
    {4, kGreen, "HOW DO YOU LIKE FOGRIM VALE?"},
    {27, c_white, "ARE YOU ENJOYING FOGRIM VALE"},
    {39, c_white, "AS MUCH I HAVE ENJOYED DEVELOPING IT?"},
    {51, c_white, "WHAT PARTS OF FOGRIM VALE YOU DON'T LIKE?"},
    {75, c_white, "PLEASE CONSIDERING LEAVING A REVIEW"},
    {87, c_white, "OR EVEN SOME FEEDBACK WHICH IS "},
    {99, c_white, "HIGHLY VALUABLE FOR ME."},
    {111, c_white, "IF YOU REVIEW NOW, I'LL REWARD YOU WITH"},
    {123, kGreen, "50 BOTTLE CAPS"},
};

void caption(Draw& d, const Entity& button, const char* text) {
  draw_text_outlined(d, button.x, button.y - 6, text, c_white);
}

// Every piece starts hidden, its art still; the controller shows them.
void hidden_piece(Entity& e, const char* art, double depth) {
  e.sprite = art;
  e.image_speed = 0;
  e.visible = false;
  e.depth = depth;
}

}  // namespace

bool review_prompt_shown(const GameState& g) {
  return approx_eq(g.review_visible, 1) && approx_eq(g.review_reviewed, 0);
}

void review_tausta::create() { hidden_piece(*this, "review_tausta", kPanelDepth); }
void review_yes::create() { hidden_piece(*this, "review_yes", kPanelDepth - 1); }
void review_no::create() { hidden_piece(*this, "review_no", kPanelDepth - 1); }
void cap_review::create() { hidden_piece(*this, "cap_review", kPanelDepth - 1); }

void review_controller::draw() {
  Runtime& r = rt();
  GameState& g = gs();
  review_tausta* panel = r.first<review_tausta>();
  review_yes* yes = r.first<review_yes>();
  review_no* no = r.first<review_no>();
  cap_review* cap = r.first<cap_review>();
  // With one piece missing, nothing is drawn and no answer is taken.
  if (!panel || !yes || !no || !cap) return;
  // The buttons are created at -112, which puts the controller at -115, in front of the pieces its
  // texts cover.
  depth = no->depth - 3;
  Entity* pieces[] = {panel, yes, no, cap};
  for (Entity* e : pieces) e->visible = false;
  if (review_prompt_shown(g)) {
    for (Entity* e : pieces) e->visible = true;
    Draw& d = r.draw();
    d.set_font("small_font");
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::top);
    for (const Line& l : kLines) {
      d.set_colour(l.colour);
      d.text(panel->x, panel->y + l.below, l.text);
    }
    d.set_valign(VAlign::middle);
    caption(d, *yes, "SURE");
    caption(d, *no, "NO THX");
  }
  // Released over both at once, the refusal alone counts: it answers before SURE is looked at.
  if (no->released_over() && review_prompt_shown(g)) g.review_reviewed = 1;
  // Checked afresh because a refusal just above has already closed the prompt. The caps are paid
  // on the tap itself, whatever happens in the store.
  if (yes->released_over() && review_prompt_shown(g)) {
    g.caps += kReward;
    g.review_reviewed = 1;
    r.links().open(links_config::store_page);
  }
}

// The texts follow the panel and buttons, but each piece has its own fixed position, so moving the
// panel means moving the rest.
void place_review_prompt(ScreenDef& s) {
  s.place<review_tausta>(180, 170);
  s.place<cap_review>(232, 299);
  s.place<review_yes>(120, 356);
  s.place<review_no>(240, 356);
  s.place<review_controller>(0, 0);
}

}  // namespace fv
