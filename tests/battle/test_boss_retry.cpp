// The boss show and the way back to a boss that ran out of time: the two crossing banners, the
// name banner with the boss's resisted kind, the backdrop, and the "BOSS" button that ends a
// halt, from a new game's first timed-out boss to its second meeting.
#include <gtest/gtest.h>

#include <vector>

#include "arena.h"
#include "battle/boss_retry.h"
#include "battle_game.h"

namespace fv::testing {
namespace {

// The x of an entity after each of its next `updates` updates.
template <class T>
std::vector<double> path(Arena& a, T& e, int updates) {
  std::vector<double> xs;
  for (int i = 0; i < updates; ++i) {
    a.tg.run(1);
    xs.push_back(e.x);
  }
  return xs;
}

// The last text drawn with these letters: the text itself, after its outline copies.
const DrawCall* last_text(const TestGame& t, const std::string& letters) {
  const DrawCall* found = nullptr;
  for (const DrawCall* c : t.texts())
    if (c->name == letters) found = c;
  return found;
}

const DrawCall* sprite_drawn(const TestGame& t, const std::string& name) {
  for (const DrawCall& c : t.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == name) return &c;
  return nullptr;
}

TEST(BossBanners, TheTwoBannersCreepPastEachOtherAndLeave) {
  Arena a;
  a.tg.gs().boss_fight_mini = 1;
  auto& top = a.tg.rt().create<boss_text>(360, 200);
  auto& low = a.tg.rt().create<boss_text2>(1, 240);
  std::vector<double> tops, lows;
  for (int i = 0; i < 50; ++i) {
    a.tg.run(1);
    tops.push_back(top.x), lows.push_back(low.x);
  }
  // In from the sides, a pixel an update for the 30 updates at rest, then off fast.
  EXPECT_EQ(std::vector<double>(tops.begin(), tops.begin() + 5), (std::vector<double>{319, 278, 237, 196, 195}));
  EXPECT_EQ(tops[32], 167);
  EXPECT_EQ(std::vector<double>(tops.begin() + 33, tops.begin() + 38), (std::vector<double>{112, 57, 2, -53, -200}));
  EXPECT_EQ(tops[49], -200);
  EXPECT_EQ(std::vector<double>(lows.begin(), lows.begin() + 5), (std::vector<double>{42, 83, 124, 165, 166}));
  EXPECT_EQ(lows[32], 194);
  EXPECT_LT(lows[46], 1000);
  EXPECT_EQ(lows[47], 1200);

  const DrawCall* mini = last_text(a.tg, "Mini Boss");
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->font, "boss_font");
  EXPECT_EQ(mini->valign, VAlign::top);
  EXPECT_EQ(mini->y, 193);
  EXPECT_EQ(mini->colours, (std::array<Colour, 4>{{{0, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 255, 255}}}));
  a.tg.gs().boss_fight_mini = 0, a.tg.gs().boss_fight = 1;
  a.tg.run(1);
  const DrawCall* big = last_text(a.tg, "Big Boss");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->colours[0], (Colour{255, 160, 64}));
  EXPECT_EQ(big->colours[2], (Colour{255, 255, 0}));
}

TEST(BossBanners, AFightThatEndsMidCrossingRemovesBothAtOnce) {
  Arena a;
  a.tg.gs().boss_fight = 1;
  a.tg.rt().create<boss_text>(360, 200);
  a.tg.rt().create<boss_text2>(1, 240);
  a.tg.run(3);
  a.tg.gs().boss_fight = 0;
  a.tg.run(1);
  EXPECT_FALSE(a.tg.rt().exists<boss_text>());
  EXPECT_FALSE(a.tg.rt().exists<boss_text2>());
}

TEST(BossBanners, NameBannerRestsForTheFightThenSlidesOut) {
  Arena a;
  a.tg.gs().boss_fight = 1;
  auto& name = a.tg.rt().create<boss_text_NAME>(360, 50);
  EXPECT_EQ(path(a, name, 6), (std::vector<double>{320, 280, 240, 200, 200, 200}));
  a.tg.gs().boss_fight = 0;
  const std::vector<double> out = path(a, name, 19);
  EXPECT_EQ(out[0], 198);
  EXPECT_EQ(out[14], 170);
  EXPECT_EQ(std::vector<double>(out.begin() + 15, out.end()), (std::vector<double>{115, 60, 5, -50}));
  EXPECT_TRUE(a.tg.rt().exists<boss_text_NAME>());
  a.tg.run(1);  // the 20th update after the fight
  EXPECT_FALSE(a.tg.rt().exists<boss_text_NAME>());
}

// Entering at a boss wave raises all three banners; the boss names its family and the kind
// its area's band resists.
TEST(BossBanners, NameBannerShowsTheBossAndWhatItResists) {
  struct Case {
    double area, wave;
    const char* icon;
    const char* line;
  };
  for (const Case& c : {Case{1, 5, "path_armor", "RESISTS CHEMICAL DMG"},
                        Case{11, 10, "phys_armor", "RESISTS PHYSICAL DMG"},
                        Case{21, 5, "magic_armor", "RESISTS MAGICAL DMG"}}) {
    BattleGame b;
    b.gs().area = c.area, b.gs().wave = c.wave;
    b.enter();
    b.run(6);
    EXPECT_TRUE(b.rt().exists<boss_text>()) << c.area;
    EXPECT_TRUE(b.rt().exists<boss_text2>()) << c.area;
    const auto* banner = b.rt().first<boss_text_NAME>();
    ASSERT_NE(banner, nullptr) << c.area;
    ASSERT_EQ(b.enemies().size(), 1u);
    const std::string& boss = b.enemies()[0]->name;
    EXPECT_EQ(banner->name, boss);
    EXPECT_EQ(banner->x, 200);

    const DrawCall* name = b.text(boss);
    ASSERT_NE(name, nullptr) << c.area;
    EXPECT_EQ(name->font, "title_font");
    EXPECT_EQ(name->halign, HAlign::left);
    EXPECT_EQ(name->x, 100);
    EXPECT_EQ(name->y, 43);
    EXPECT_EQ(name->colours[0], (Colour{192, 192, 192}));
    EXPECT_EQ(name->colours[1], c_black);
    const DrawCall* icon = sprite_drawn(b.t, c.icon);
    ASSERT_NE(icon, nullptr) << c.area;
    // The boss's own bar icon is drawn too; the banner's stands at the top.
    bool at_top = false;
    for (const DrawCall& d : b.t.frame_record().calls)
      at_top |= d.kind == DrawCall::Kind::sprite && d.name == c.icon && d.x == 100 && d.y == 65;
    EXPECT_TRUE(at_top) << c.area;
    const DrawCall* line = b.text(c.line);
    ASSERT_NE(line, nullptr) << c.area;
    EXPECT_EQ(line->font, "main_font");
    EXPECT_EQ(line->x, 118);
    EXPECT_EQ(line->y, 65);
    EXPECT_EQ(line->colours[0], c_white);
    EXPECT_EQ(line->colours[3], (Colour{0, 128, 0}));
  }
}

TEST(BossBanners, BackdropShowsInUpdatesTwoToFortyOfEveryFight) {
  Arena a([](ScreenDef& s) { s.place<boss_text_tausta>(0, 178); });
  auto* back = a.tg.rt().first<boss_text_tausta>();
  ASSERT_NE(back, nullptr);
  for (int fight = 0; fight < 2; ++fight) {
    a.tg.gs().boss_fight = fight == 0 ? 1 : 0;
    a.tg.gs().boss_fight_mini = fight == 1 ? 1 : 0;
    for (int n = 1; n <= 45; ++n) {
      a.tg.run(1);
      EXPECT_EQ(back->visible, n >= 2 && n <= 40) << "fight " << fight << " update " << n;
      EXPECT_EQ(a.tg.drew_sprite("boss_text_tausta"), back->visible);
    }
    a.tg.gs().boss_fight = a.tg.gs().boss_fight_mini = 0;
    a.tg.run(1);
    EXPECT_EQ(back->counter, 0);
    EXPECT_FALSE(back->visible);
  }
}

TEST(BossRetry, ButtonPopsInDuringAHaltAndOnlyItsOwnTapEndsIt) {
  BattleGame b;
  b.gs().wave = 3;
  b.enter();
  auto* button = b.rt().first<boss_retry_button>();
  ASSERT_NE(button, nullptr);
  b.run(2);
  EXPECT_FALSE(button->visible);
  EXPECT_FALSE(b.t.drew_text("BOSS"));

  GameState& g = b.gs();
  g.boss_fight_halted = 1;
  std::vector<double> scales;
  for (int i = 0; i < 6; ++i) {
    b.run(1);
    scales.push_back(button->image_xscale);
    EXPECT_EQ(button->image_yscale, button->image_xscale);
  }
  const std::vector<double> settle{1.2, 1.15, 1.1, 1.05, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(scales[i], settle[i], 1e-9) << i;
  EXPECT_TRUE(button->visible);
  const DrawCall* caption = b.text("BOSS");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->x, button->x);
  EXPECT_EQ(caption->y, button->y - 8);
  EXPECT_EQ(caption->colours[0], c_white);

  // Anywhere else, the halt stands.
  b.t.tap(button->x, button->y + 60);
  b.t.tap(20, 300);
  EXPECT_EQ(g.boss_fight_halted, 1);
  ASSERT_TRUE(b.t.tap(*button));
  EXPECT_EQ(g.boss_fight_halted, 0);
  EXPECT_TRUE(button->visible);  // until its next update
  b.run(1);
  EXPECT_FALSE(button->visible);
  EXPECT_FALSE(b.t.drew_text("BOSS"));
  // Hidden, it waits to pop in again.
  b.run(1);
  EXPECT_NEAR(button->image_xscale, 1.25, 1e-9);
  b.t.tap(*button);
  EXPECT_EQ(g.boss_fight_halted, 0);
}

// A new game left alone meets its first boss, runs out of time, repeats wave 9, and after the
// tap meets the boss again with the whole time limit and every banner.
TEST(BossRetry, NewGameMeetsItsFirstBossAgainAfterTheTap) {
  BattleGame b;
  GameState& g = b.gs();
  b.enter();
  auto* button = b.rt().first<boss_retry_button>();
  ASSERT_NE(button, nullptr);

  int frames = 0;
  while (g.boss_fight_halted == 0 && frames++ < 20000) b.run(1);
  ASSERT_EQ(g.boss_fight_halted, 1) << "the first boss never ran out of time";
  EXPECT_EQ(g.stage, 1);
  EXPECT_EQ(g.wave, 9);
  b.run(1);
  EXPECT_TRUE(button->visible);

  // Wave 9 comes round again, and again, while nobody taps.
  int wave_ends = 0;
  for (frames = 0; wave_ends < 2 && frames < 5000; ++frames) {
    const double killed = g.enemies_killed_per_wave;
    b.run(1);
    if (killed > 0 && g.enemies_killed_per_wave == 0) ++wave_ends;
    ASSERT_EQ(g.wave, 9);
    ASSERT_EQ(g.boss_fight, 0);
  }
  ASSERT_EQ(wave_ends, 2);
  b.run(1);  // the next repeat spawned
  ASSERT_FALSE(b.enemies().empty());
  EXPECT_EQ(g.boss_fight_halted, 1);

  // The tap ends the halt, not the wave under way.
  const auto standing = b.enemies().size();
  ASSERT_TRUE(b.t.tap(*button));
  EXPECT_EQ(g.boss_fight_halted, 0);
  EXPECT_EQ(b.enemies().size(), standing);
  EXPECT_EQ(g.wave, 9);

  double before = g.boss_timer_cur;
  for (frames = 0; g.wave != 10 && frames < 5000; ++frames) {
    before = g.boss_timer_cur;
    b.run(1);
    if (g.wave != 10) { ASSERT_EQ(g.wave, 9); }
  }
  ASSERT_EQ(g.wave, 10);
  EXPECT_EQ(g.boss_fight, 1);
  // The whole limit stood until this frame, whose drawing step counted the first frame off.
  EXPECT_EQ(before, g.boss_timer_max);
  EXPECT_EQ(g.boss_timer_cur, g.boss_timer_max - g.game_speed);
  EXPECT_FALSE(button->visible);
  EXPECT_TRUE(b.rt().exists<boss_text>());
  EXPECT_TRUE(b.rt().exists<boss_text2>());
  b.run(2);
  ASSERT_EQ(b.enemies().size(), 1u);
  EXPECT_EQ(b.enemies()[0]->scale, 5);
  EXPECT_TRUE(b.rt().exists<boss_text_NAME>());
  EXPECT_TRUE(b.rt().first<boss_text_tausta>()->visible);
}

}  // namespace
}  // namespace fv::testing
