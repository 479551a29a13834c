/*
 * Moves and draws the banners of a boss fight, steered by the two boss flags in the game state.
 * Each object counts its own updates and derives its phase from that count: slide in, hold, slide
 * out. The crossing banners and the name banner destroy themselves, while the backdrop stays and
 * resets its counter for the next fight.
 */
#include "battle/boss_banners.h"

#include <string_view>

#include "battle/enemy.h"
#include "runtime/approx.h"

namespace fv {

namespace {

bool boss_fight_on(const GameState& g) {
  return approx_eq(g.boss_fight, 1) || approx_eq(g.boss_fight_mini, 1);
}

// Clockwise from the top left; the brace lists in the draw methods rely on this order.
struct Corners {
  Colour tl, tr, br, bl;
};

enum class Outline { diagonal, straight };

// Four outline copies in one colour, then the text with a colour at each corner; top-aligned,
// opaque, unrotated. Font and horizontal alignment are the caller's.
void corner_text(Draw& d, double x, double y, std::string_view text, Colour outline,
                 Outline shape, const Corners& c) {
  // The outline goes down first so that the text covers its middle. Alignment, alpha and colour
  // stay set on the Draw afterwards.
  d.set_valign(VAlign::top);
  d.set_alpha(1);
  d.set_colour(outline);
  if (shape == Outline::diagonal) {
    for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) d.text(x + dx, y + dy, text);
  } else {
    for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) d.text(x + dx, y + dy, text);
  }
  d.text_colour(x, y, text, c.tl, c.tr, c.br, c.bl, 1);
}

void banner_text(Draw& d, double x, double y, std::string_view text, const Corners& c) {
  d.set_font("boss_font");
  d.set_halign(HAlign::center);
  corner_text(d, x, y, text, c_black, Outline::diagonal, c);
}

constexpr Colour kOrange{255, 160, 64};
constexpr Colour kSilver{192, 192, 192};
constexpr Colour kGreen{0, 128, 0};

struct Resist {
  const char* icon;
  const char* line;
};

// The kind a boss resists, by its copied flags; none when no flag stands.
const Resist* resist_of(const boss_text_NAME& b) {
  static constexpr Resist kPhys{"phys_armor", "RESISTS PHYSICAL DMG"};
  static constexpr Resist kMagic{"magic_armor", "RESISTS MAGICAL DMG"};
  static constexpr Resist kChem{"path_armor", "RESISTS CHEMICAL DMG"};
  // The first flag that stands wins, so a boss with several shows only one line.
  if (approx_eq(b.perk_phys_enemy, 1)) return &kPhys;
  if (approx_eq(b.perk_magic_enemy, 1)) return &kMagic;
  if (approx_eq(b.perk_path_enemy, 1)) return &kChem;
  return nullptr;
}

}  // namespace

void boss_text::step() {
  // Comes in at 41 per update (40 here, 1 below) until x is 200 or less, drifts by 1 for 30
  // updates, then leaves at 55.
  if (x > 200) x -= 40;
  if (x <= 200) counter += 1;
  x -= counter <= 30 ? 1 : 55;
  // Parks the banner off screen, since it lives until the fight ends and would otherwise run on
  // without limit.
  if (x < -100) x = -200;
  if (!boss_fight_on(gs())) destroy();
}

void boss_text::draw() {
  const GameState& g = gs();
  if (approx_eq(g.boss_fight_mini, 1))
    banner_text(rt().draw(), x, y - 7, "Mini Boss", {{0, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 255, 255}});
  else if (approx_eq(g.boss_fight, 1))
    banner_text(rt().draw(), x, y - 7, "Big Boss", {kOrange, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}});
}

// Mirror image of boss_text::step(): in from the left to 160, a drift of 30 updates, then out and
// parked at 1200.
void boss_text2::step() {
  if (x < 160) x += 40;
  if (x >= 160) counter += 1;
  x += counter <= 30 ? 1 : 55;
  if (x > 1000) x = 1200;
  if (!boss_fight_on(gs())) destroy();
}

void boss_text2::draw() {
  banner_text(rt().draw(), x, y - 7, "Battle", {kOrange, kOrange, {255, 0, 0}, {255, 0, 0}});
}

void boss_text_NAME::create() {
  // Copied rather than looked up later, because the banner outlasts the fight. With no enemy the
  // name stays empty and no resist line is drawn.
  if (const enemy* e = rt().first<enemy>()) {
    name = e->name;
    perk_phys_enemy = e->perk_phys_enemy;
    perk_magic_enemy = e->perk_magic_enemy;
    perk_path_enemy = e->perk_path_enemy;
  }
}

void boss_text_NAME::step() {
  // From 360 this takes four updates to reach 200, where the banner rests for the fight.
  if (x > 200) x -= 40;
  if (x < -100) x = -200;
  if (!boss_fight_on(gs())) counter += 1;
  // After the fight it creeps 15 updates from 200 to 170, then takes five steps of 55 to -105 and
  // is destroyed.
  if (counter >= 1 && counter <= 15) x -= 2;
  else if (counter > 15) x -= 55;
  if (x < -100) destroy();
}

void boss_text_NAME::draw() {
  Draw& d = rt().draw();
  // The name keeps its place while the banner slides.
  d.set_font("title_font");
  d.set_halign(HAlign::left);
  corner_text(d, 100, y - 7, name, c_white, Outline::diagonal, {kSilver, c_black, c_black, c_black});
  const Resist* r = resist_of(*this);
  if (!r) return;
  // Icon and line follow x; at the resting 200 the icon stands at 100, flush with the name.
  d.sprite(r->icon, 0, x - 100, y + 15);
  d.set_font("main_font");
  d.set_halign(HAlign::left);
  corner_text(d, x - 82, y + 15, r->line, c_black, Outline::straight, {c_white, kGreen, kGreen, kGreen});
}

void boss_text_tausta::create() {
  sprite = "boss_text_tausta";
  image_speed = 0;
  depth = -9;  // just behind the banners
  visible = false;
}

void boss_text_tausta::step() {
  const GameState& g = gs();
  visible = false;
  if (approx_eq(g.boss_fight, 1)) counter += 1;
  if (approx_eq(g.boss_fight_mini, 1)) counter += 1;
  // With one flag up the count is 1 in the first update, still hidden, and 41 hides it again.
  if (counter > 1) visible = true;
  if (counter > 40) visible = false;
  if (!boss_fight_on(g)) counter = 0;
}

void show_boss_name(Game& game) {
  // Enemies may call this on every update; the check for an existing banner keeps it to one,
  // including while an old one slides out.
  if (!boss_fight_on(game.gs) || game.rt.exists<boss_text_NAME>()) return;
  game.rt.create<boss_text_NAME>(360, 50).depth = -10;
}

}  // namespace fv
