/*
 * Runs the floating combat texts one frame at a time in a bare arena and compares the recorded
 * draw calls with exact positions, scales, fonts and colours. Each test first sets the game-state
 * field that a text reads, then creates the text, because the value has to be in place at
 * creation. Lifetimes are measured in drawings, by stepping single frames until the entity is
 * gone.
 */
#include "battle/combat_texts.h"

#include <gtest/gtest.h>

#include "arena.h"

namespace fv {
namespace {

// The bottom menu's second tab, as far as the scrap banner cares.
class menu_2 : public Entity {
  FV_KIND(menu_2)
};

struct TextArena : testing::Arena {
  // The coloured copy of a text drawn in the last frame (the outline copies come first).
  const DrawCall* shown(const std::string& text) const {
    // Stays null when the frame did not draw the text, so callers assert on the result before
    // reading it.
    const DrawCall* last = nullptr;
    for (const DrawCall* c : tg.texts())
      if (c->name == text) last = c;
    return last;
  }
};

TEST(HitTexts, NumbersKeepTheTextOfTheirOwnHit) {
  struct Case {
    double dmg;
    std::string text;
  };
  const Case cases[] = {{0, "0"}, {999, "999"}, {1500, "1.5k"}, {22.5, "22.5"},
                        {std::numeric_limits<double>::infinity(), ""}};
  for (const Case& c : cases) {
    TextArena a;
    // A leftover string that must not show up: the expected text has to come from dmgtext, so 1500
    // gives "1.5k" and infinity gives an empty string.
    a.tg.gs().draw_dmgtext = "stale";
    a.tg.gs().dmgtext = c.dmg;
    auto& n = a.tg.rt().create<normaldmgtext>(100, 300);
    auto& k = a.tg.rt().create<critdmgtext>(100, 300);
    a.tg.gs().dmgtext = 7;  // a later hit
    EXPECT_EQ(n.dmg, c.text);
    EXPECT_EQ(k.dmg, c.text);
  }
}

TEST(HitTexts, RiseAPixelPerDrawingAndLastSixtyOneDrawings) {
  struct Case {
    std::function<Entity&(Runtime&)> make;
    std::string text, font;
    Colour top, bottom;
  };
  const Case cases[] = {
      {[](Runtime& rt) -> Entity& { return rt.create<normaldmgtext>(100, 300); }, "12", "title_font",
       {255, 255, 0}, {255, 0, 0}},
      {[](Runtime& rt) -> Entity& { return rt.create<parrydmgtext>(100, 300); }, "PARRY", "main_font",
       {128, 128, 128}, c_white},
      {[](Runtime& rt) -> Entity& { return rt.create<dodgedmgtext>(100, 300); }, "DODGE", "main_font",
       {128, 128, 128}, c_white},
  };
  for (const Case& c : cases) {
    TextArena a;
    a.tg.gs().dmgtext = 12;
    Entity& e = c.make(a.tg.rt());
    e.depth = -1;
    for (int f = 0; f < 61; ++f) {
      a.tg.run(1);
      const DrawCall* t = a.shown(c.text);
      ASSERT_TRUE(t) << c.text << " drawing " << f;
      // The first drawing is already 40 px above the spawn point, at y 260, and the 61st (f = 60)
      // is at y 200.
      EXPECT_EQ(t->y, 300 - 40 - f);
      EXPECT_EQ(t->x, 100);
      EXPECT_EQ(t->font, c.font);
      EXPECT_EQ(t->halign, HAlign::center);
      EXPECT_EQ(t->valign, VAlign::top);
      EXPECT_EQ(t->colours[0], c.top);
      EXPECT_EQ(t->colours[1], c.top);
      EXPECT_EQ(t->colours[2], c.bottom);
      EXPECT_EQ(t->colours[3], c.bottom);
      // Four black copies one pixel around.
      int outline = 0;
      // Counting by a black first corner works because no case uses black as its top colour, so
      // the coloured copy is left out.
      for (const DrawCall* o : a.tg.texts())
        if (o->name == c.text && o->colours[0] == c_black) ++outline;
      EXPECT_EQ(outline, 4);
    }
    // The 62nd frame must neither draw the text nor leave an entity behind.
    a.tg.run(1);
    EXPECT_FALSE(a.tg.drew_text(c.text));
    EXPECT_EQ(testing::screen_entities(a.tg.rt()), 0u);
  }
}

TEST(HitTexts, CriticalGrowsForTenDrawingsAndDriftsToAnEvenStep) {
  // The drift target is random, so several seeds are tried.
  for (int seed = 0; seed < 6; ++seed) {
    TextArena a;
    a.tg.rt().random().set_seed(seed);
    a.tg.gs().dmgtext = 40;
    auto& k = a.tg.rt().create<critdmgtext>(100, 300);
    EXPECT_EQ(k.depth, -2);
    const double target = k.xxtarget;
    EXPECT_GE(target, 0);
    EXPECT_LE(target, 25);
    std::vector<double> scales;
    double last_x = 0;
    for (int f = 0; f < 61; ++f) {
      a.tg.run(1);
      const DrawCall* t = a.shown("40");
      ASSERT_TRUE(t);
      EXPECT_EQ(t->font, "title_xl_font");
      scales.push_back(t->xscale);
      last_x = t->x;
    }
    // Scale goes from 0.5 at f = 0 to 0.95 at f = 9, then holds at 1 from f = 10.
    for (int f = 0; f < 10; ++f) EXPECT_NEAR(scales[f], 0.5 + 0.05 * f, 1e-9) << f;
    for (int f = 10; f < 61; ++f) EXPECT_NEAR(scales[f], 1, 1e-9) << f;
    // The text stops at the first even offset that is not below its target: a target of 7.3 ends
    // at 8, and a target of 8 also ends at 8.
    const double drift = last_x - 100;
    EXPECT_EQ(std::fmod(drift, 2), 0);
    EXPECT_GE(drift, target);
    EXPECT_LT(drift, target + 2);
  }
}

TEST(XpText, TwentyThreeDrawingsOfPopSettleAndShrink) {
  for (double xp : {1.0, 30.0, 50.0}) {
    TextArena a;
    a.tg.gs().XP_per_kill = xp;
    auto& t = a.tg.rt().create<XP_text>(120, 200);
    // Cleared after creation to prove that the text keeps the amount it was created with.
    a.tg.gs().XP_per_kill = 0;
    const std::string text = "+" + std::to_string(static_cast<int>(xp)) + " XP";
    std::vector<double> sizes;
    // The cap of 40 ends the loop if the text never destroys itself; the size check below then
    // fails.
    while (a.tg.rt().exists<XP_text>() && sizes.size() < 40) {
      a.tg.run(1);
      const DrawCall* c = a.shown(text);
      ASSERT_TRUE(c) << text;
      EXPECT_EQ(c->font, "boss_font");
      EXPECT_EQ(c->valign, VAlign::middle);
      EXPECT_EQ(c->colours[0], (Colour{0, 200, 200}));
      EXPECT_EQ(c->colours[2], c_white);
      sizes.push_back(c->xscale);
      // The last drawing comes in the frame that removes the entity, so the reference may only be
      // read while the text still exists.
      if (a.tg.rt().exists<XP_text>()) {
        EXPECT_EQ(t.depth, -9);
      }
    }
    // Pops from 0.5 to 1.0 in four drawings, settles to 0.6, holds that for eleven, then shrinks
    // by 0.1 a drawing down to 0.1.
    const std::vector<double> want{0.5, 0.7, 0.9, 1.0, 0.9, 0.8, 0.7, 0.6, 0.6, 0.6, 0.6, 0.6,
                                   0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    ASSERT_EQ(sizes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(sizes[i], want[i], 1e-9) << i;
  }
}

TEST(ScrapText, BandAboveTheSecondTabForNinetyOneDrawings) {
  TextArena a;
  auto& tab = a.tg.rt().create<menu_2>(90, 600);
  tab.depth = -18;
  auto& s = a.tg.rt().create<scrap_text>(300, 100);  // its own place is not used
  std::vector<double> sizes;
  while (a.tg.rt().exists<scrap_text>() && sizes.size() < 120) {
    a.tg.run(1);
    const DrawCall* t = a.shown("+1 METAL SCRAP");
    ASSERT_TRUE(t);
    // Placed from the tab, not from the spawn point: 180 is the middle of the 360 px band, and 594
    // is 6 px above the tab's y of 600.
    EXPECT_EQ(t->x, 180);
    EXPECT_EQ(t->y, 594);
    sizes.push_back(t->xscale);
    bool band = false;
    for (const DrawCall& c : a.tg.frame_record().calls)
      if (c.kind == DrawCall::Kind::rect && c.x == 0 && c.y == 580 && c.x2 == 360 && c.y2 == 600 &&
          std::abs(c.alpha - 0.3) < 1e-9 && c.colours[0] == c_black)
        band = true;
    EXPECT_TRUE(band);
    if (a.tg.rt().exists<scrap_text>()) {
      // One less than the tab's depth of -18, so the banner's depth follows the tab.
      EXPECT_EQ(s.depth, -19);
    }
  }
  ASSERT_EQ(sizes.size(), 91u);
  // Shrinks by 0.05 a drawing and reaches 1 at the sixth; the final drawing is still at 1, so this
  // banner ends without shrinking away.
  const double first[] = {1.25, 1.2, 1.15, 1.1, 1.05, 1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(sizes[i], first[i], 1e-9);
  EXPECT_NEAR(sizes.back(), 1, 1e-9);
}

}  // namespace
}  // namespace fv
