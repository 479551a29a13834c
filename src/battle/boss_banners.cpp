#include "battle/boss_banners.h"

#include "runtime/approx.h"

namespace fv {

namespace {

bool boss_fight_on(const GameState& g) { return g.boss_fight == 1 || g.boss_fight_mini == 1; }

// Black copies at the four diagonals, then the text with a colour at each corner.
void banner_text(Draw& d, double x, double y, const std::string& text, Colour tl, Colour tr,
                 Colour br, Colour bl) {
  d.set_font("boss_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_colour(c_black);
  for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) d.text(x + dx, y + dy, text);
  d.text_colour(x, y, text, tl, tr, br, bl, 1);
}

constexpr Colour kOrange{255, 160, 64};

}  // namespace

void boss_text::step() {
  if (x > 200) x -= 40;
  if (x <= 200) counter += 1;
  x -= counter <= 30 ? 1 : 55;
  if (x < -100) x = -200;
  if (!boss_fight_on(gs())) destroy();
}

void boss_text::draw() {
  const GameState& g = gs();
  if (g.boss_fight_mini == 1)
    banner_text(rt().draw(), x, y - 7, "Mini Boss", {0, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 255, 255});
  else if (g.boss_fight == 1)
    banner_text(rt().draw(), x, y - 7, "Big Boss", kOrange, {255, 255, 0}, {255, 255, 0}, {255, 255, 0});
}

void boss_text2::step() {
  if (x < 160) x += 40;
  if (x >= 160) counter += 1;
  x += counter <= 30 ? 1 : 55;
  if (x > 1000) x = 1200;
  if (!boss_fight_on(gs())) destroy();
}

void boss_text2::draw() {
  banner_text(rt().draw(), x, y - 7, "Battle", kOrange, kOrange, {255, 0, 0}, {255, 0, 0});
}

}  // namespace fv
