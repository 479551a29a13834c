// The hero weapons: art by class and race, placement, the swing and the thrust with their reach
// and motion gates, the walking sway, following a stepping hero, and drawing.
#include "battle/weapons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/art.h"
#include "battle_game.h"
#include "runtime/tween.h"

namespace fv::testing {
namespace {

// A hero and an enemy that hold still, so a test moves them and raises the flags itself.
class still_ukko : public ukko {
 public:
  // The empty body keeps the base class's step from running, so position and flags change only
  // when a test writes them.
  void step() override {}
};
class still_enemy : public enemy {
 public:
  // With all three bodies empty, a foe stays at the x it was given and draws nothing into the
  // frame record.
  void create() override {}
  void step() override {}
  void draw() override {}
};

// A bare screen with `ukko` at (100, 400) and its weapon 40 px above its feet.
struct Stand {
  TestGame tg;
  // Both pointers are borrowed from the runtime inside `tg`; they hold only while that runtime
  // keeps the objects.
  still_ukko* hero = nullptr;
  ase* w = nullptr;
  explicit Stand(double cls = 2, double race = 1) {
    // The choice must be stored for slot 1 before the screen is entered, because the weapon made
    // there picks its art from it.
    tg.gs().class_selected_[1] = cls;
    tg.gs().race_selected_[1] = race;
    ScreenDef s;
    s.name = "stand";
    s.place<still_ukko>(100, 400);
    s.place<ase>(100, 360);
    tg.rt().add_screen(std::move(s));
    tg.rt().goto_screen("stand");
    tg.run(1);
    hero = static_cast<still_ukko*>(tg.rt().first<ukko>());
    w = tg.rt().first<ase>();
    // Walking is switched off after the entry frame, so the sway count starts from 0 in the tests
    // that switch it on.
    tg.gs().walking_anim = 0;
  }
  still_enemy& foe(double x) { return tg.rt().create<still_enemy>(x, 400); }
};

// Gives the value a tween should show after `done` of `frames` frames. For 170 to 100 with 1 of 5
// done, the share is t = ease(0.2) and the result 170 * (1 - t) + 100 * t.
double eased(double from, double to, int done, int frames) {
  const double t = Tweens::ease(static_cast<double>(done) / frames);
  return from * (1 - t) + to * t;
}

TEST(WeaponArt, EveryClassAndRaceHasItsPaintedArt) {
  struct Case {
    double cls, race;
    const char* art;
  };
  // Races 1, 3 and 8 give class 2 the same art, so a name stands for a group of races, not a
  // single one.
  for (const Case& c : {Case{4, 9, "ase_1002_8"}, Case{11, 16, "ase_6_9"}, Case{2, 1, "ase_1001_1"},
                        Case{2, 3, "ase_1001_1"}, Case{2, 8, "ase_1001_1"}, Case{1, 15, "ase_1_3"},
                        Case{3, 13, "ase_2_7"}, Case{12, 11, "ase_1006_6"}, Case{9, 14, "ase_1005_5"}})
    EXPECT_EQ(weapon_art(c.cls, c.race).value_or(""), c.art) << c.cls << "/" << c.race;

  Runtime rt;
  // The painters have to be registered before has_painter, find or paint can answer for a name.
  art::install(rt);
  std::set<std::string> names;
  for (int cls = 1; cls <= 12; ++cls)
    for (int race = 1; race <= 16; ++race) {
      const auto name = weapon_art(cls, race);
      ASSERT_TRUE(name);
      EXPECT_TRUE(rt.sprites().has_painter(*name)) << *name;
      names.insert(*name);
    }
  // The 12 * 16 = 192 pairs fold into 108 names; a changed count means that art was merged or
  // split.
  EXPECT_EQ(names.size(), 108u);
  // Every art paints something in every frame.
  for (const std::string& n : names) {
    const SpriteInfo* info = rt.sprites().find(n);
    ASSERT_NE(info, nullptr);
    for (int f = 0; f < info->frames; ++f) {
      const Image img = rt.sprites().paint(n, f);
      bool any = false;
      // Alpha is the fourth byte of each pixel, so the scan starts at 3 and steps by 4, stopping
      // at the first pixel that is not fully transparent.
      for (size_t i = 3; i < img.rgba.size() && !any; i += 4) any = img.rgba[i] > 0;
      EXPECT_TRUE(any) << n << " frame " << f;
    }
  }
  // The arguments are doubles, so besides 0, 13 and 17 a fraction, NaN and infinity must also be
  // turned down with no name.
  for (auto [cls, race] : {std::pair{0.0, 1.0}, {13.0, 1.0}, {1.0, 0.0}, {1.0, 17.0}, {2.5, 1.0},
                           {std::nan(""), 1.0}, {1.0, INFINITY}})
    EXPECT_FALSE(weapon_art(cls, race)) << cls << "/" << race;
}

TEST(WeaponArt, AnUnknownPairKeepsTheArtItHad) {
  Stand s(4, 9);
  ase& w = *s.w;
  EXPECT_EQ(w.sprite, "ase_1002_8");
  // Class 40 lies outside 1 to 12, so the lookup gives no name and the sprite must stay as it was.
  w.weapon = 40;
  weapon_sprites(w);
  EXPECT_EQ(w.sprite, "ase_1002_8");
  w.weapon = 1, w.race = 16;
  weapon_sprites(w);
  EXPECT_EQ(w.sprite, "ase_1_9");
}

TEST(Weapon, TakesItsSlotAndStandsJustInFrontOfItsHero) {
  BattleGame b;
  GameState& g = b.gs();
  g.cows = 3;
  // Index 0 is filler, so that the subscripts match the slots 1 to 3.
  const double classes[] = {0, 4, 11, 7}, races[] = {0, 9, 16, 13};
  for (int s = 1; s <= 3; ++s) {
    g.class_selected_[s] = classes[s], g.race_selected_[s] = races[s];
    g.class_level_[static_cast<int>(classes[s])] = 1, g.race_level_[static_cast<int>(races[s])] = 1;
  }
  b.enter();
  const char* arts[] = {"", "ase_1002_8", "ase_6_9", "ase_1004_7"};
  for (int s = 1; s <= 3; ++s) {
    const Weapon* w = weapon_in_slot(b.rt(), s);
    const Hero* h = b.hero(s);
    ASSERT_TRUE(w && h);
    EXPECT_EQ(w->sprite, arts[s]);
    // A smaller depth is drawn in front, and a difference of one leaves no whole depth between
    // hero and weapon.
    EXPECT_EQ(w->depth, h->depth - 1);
    EXPECT_EQ(w->weapon, classes[s]);
    EXPECT_EQ(w->race, races[s]);
    EXPECT_EQ(w->scale, 3);
    EXPECT_EQ(w->yorig, h->y - kWeaponRise);
  }
}

TEST(Weapon, SwingTurnsAndJumpsAheadThenRestsAt360) {
  Stand s(2);
  ase& w = *s.w;
  // At 80 px the foe is within reach; without it the raised flag would only wait.
  s.foe(s.hero->x + 80);
  s.hero->attack_anim_swing = 1;
  s.tg.run(1);
  EXPECT_EQ(s.hero->attack_anim_swing, 0);
  // One frame starts two tweens of different length: the turn from 250 to 360 takes 15 frames,
  // while the jump from 70 px ahead and 30 px down takes 5.
  EXPECT_DOUBLE_EQ(w.image_angle, eased(250, 360, 1, 15));
  EXPECT_DOUBLE_EQ(w.x, eased(170, 100, 1, 5));
  EXPECT_DOUBLE_EQ(w.y, eased(390, 360, 1, 5));
  s.tg.run(4);
  // After 1 + 4 = 5 frames the weapon is home again, though the turn still has 10 frames to go.
  EXPECT_DOUBLE_EQ(w.x, 100);
  EXPECT_DOUBLE_EQ(w.y, 360);
  s.tg.run(10);
  EXPECT_DOUBLE_EQ(w.image_angle, 360);
  s.tg.run(5);
  EXPECT_DOUBLE_EQ(w.image_angle, 360);
  // The hero's shadow of the weapon turns the other way.
  const DrawCall* shadow = nullptr;
  // The shadow uses the weapon's own sprite name, so only its negative yscale, a vertical flip,
  // tells the two calls apart.
  for (const DrawCall& c : s.tg.frame_record().calls)
    if (c.name == w.sprite && c.yscale < 0) shadow = &c;
  ASSERT_NE(shadow, nullptr);
  EXPECT_DOUBLE_EQ(shadow->angle, -360);
  EXPECT_DOUBLE_EQ(shadow->y, w.y + 48);
}

TEST(Weapon, ThrustSlidesBackWithoutTurning) {
  Stand s(4);
  ase& w = *s.w;
  s.foe(s.hero->x + 80);
  s.hero->attack_anim_thrust = 1;
  s.tg.run(1);
  EXPECT_EQ(s.hero->attack_anim_thrust, 0);
  // The thrust starts 50 px ahead and takes 5 frames to return; height and angle stay untouched
  // throughout.
  EXPECT_DOUBLE_EQ(w.x, eased(150, 100, 1, 5));
  EXPECT_DOUBLE_EQ(w.y, 360);
  s.tg.run(4);
  EXPECT_DOUBLE_EQ(w.x, 100);
  EXPECT_EQ(w.image_angle, 0);
}

// A raised flag waits while the hero is short of its enemy, moves, or has no enemy, and then
// plays once, however many strikes raised it meanwhile.
TEST(Weapon, StrikeFlagWaitsForReachAndStillness) {
  struct Case {
    const char* what;
    double enemy_dx;  // NAN: no enemy
    double moving;
    bool plays;
  };
  // The reach ends between 81 and 82 px. An enemy at -40 also lets the strike play, so standing
  // behind the hero does not block it.
  for (const Case& c : {Case{"at 80 px", 80, 0, true}, Case{"at 81 px", 81, 0, true},
                        Case{"at 82 px", 82, 0, false}, Case{"enemy behind", -40, 0, true},
                        Case{"stepping", 80, 1, false}, Case{"no enemy", NAN, 0, false}}) {
    Stand s(5);
    if (!std::isnan(c.enemy_dx)) s.foe(s.hero->x + c.enemy_dx);
    s.hero->moving = c.moving;
    s.hero->attack_anim_swing = 1;
    s.tg.run(3);
    EXPECT_EQ(s.hero->attack_anim_swing, c.plays ? 0 : 1) << c.what;
    // The angle is 0 until a swing begins, so any other value proves that one has started.
    EXPECT_EQ(s.w->image_angle != 0, c.plays) << c.what;
    if (c.plays) continue;
    // In reach and still at last: one swing.
    for (still_enemy* e : s.tg.rt().all<still_enemy>()) e->destroy();
    s.foe(s.hero->x + 60);
    s.hero->moving = 0;
    s.tg.run(1);
    EXPECT_EQ(s.hero->attack_anim_swing, 0) << c.what;
    // The frames spent waiting do not count: the swing opens at 1 of 15 in the frame the gate lets
    // it through.
    EXPECT_DOUBLE_EQ(s.w->image_angle, eased(250, 360, 1, 15)) << c.what;
    s.tg.run(1);
    // Frame 2 of 15 shows the swing running on; a flag still raised would have started it again at
    // frame 1.
    EXPECT_DOUBLE_EQ(s.w->image_angle, eased(250, 360, 2, 15)) << c.what;
  }
}

TEST(Weapon, SwaysWhileThePartyWalksAndPausesWhileItStands) {
  Stand s(1);
  ase& w = *s.w;
  s.tg.gs().walking_anim = 1;
  s.tg.run(1);
  // `scalecounter` counts the frames of the sway cycle, and the position follows from it: counts 1
  // to 7 move out from 97 towards 103.
  EXPECT_EQ(w.scalecounter, 1);
  EXPECT_DOUBLE_EQ(w.x, eased(97, 103, 1, 8));
  s.tg.run(6);
  EXPECT_DOUBLE_EQ(w.x, eased(97, 103, 7, 8));
  s.tg.run(1);  // the return starts from the far side
  EXPECT_EQ(w.scalecounter, 8);
  EXPECT_DOUBLE_EQ(w.x, eased(103, 97, 1, 8));
  // The return began at count 8 with 1 of 8 done, so it is complete at count 15, and count 16
  // still shows 97.
  s.tg.run(8);
  EXPECT_DOUBLE_EQ(w.x, 97);
  s.tg.run(1);  // the 17th frame closes the cycle
  EXPECT_EQ(w.scalecounter, 0);
  s.tg.run(1);
  EXPECT_EQ(w.scalecounter, 1);
  // Standing holds the count; walking goes on from it.
  s.tg.gs().walking_anim = 0;
  s.tg.run(10);
  EXPECT_EQ(w.scalecounter, 1);
  s.tg.gs().walking_anim = 1;
  s.tg.run(2);
  EXPECT_EQ(w.scalecounter, 3);
  EXPECT_EQ(w.image_angle, 0);
  EXPECT_DOUBLE_EQ(w.y, 360);
}

TEST(Weapon, FollowsItsSteppingHeroWithoutSwaying) {
  Stand s(2);
  ase& w = *s.w;
  s.tg.gs().walking_anim = 1;
  s.tg.run(3);  // a sway is under way
  // The count is saved because the hero's step must freeze it, and the sway must later go on from
  // the same place.
  const double count = w.scalecounter;
  s.hero->moving = 1;
  for (int i = 1; i <= 4; ++i) {
    s.hero->x = 100 + 20 * i;
    s.tg.run(1);
    // The weapon has to match the hero in the same frame, and `xorig` moves along so that its
    // resting place is the new one.
    EXPECT_DOUBLE_EQ(w.x, s.hero->x);
    EXPECT_DOUBLE_EQ(w.xorig, s.hero->x);
  }
  EXPECT_EQ(w.scalecounter, count);
  s.hero->moving = 0;
  s.tg.run(1);
  EXPECT_EQ(w.scalecounter, count + 1);
}

TEST(Weapon, DrawsAtScaleThreeAndKeepsUpdatingWhileHidden) {
  Stand s(1, 5);
  ase& w = *s.w;
  s.tg.run(1);
  EXPECT_TRUE(s.tg.drew_sprite("ase_1_4"));
  for (const DrawCall& c : s.tg.frame_record().calls)
    if (c.name == "ase_1_4" && c.yscale > 0) {  // not the shadow its hero draws
      EXPECT_EQ(c.xscale, 3);
      EXPECT_EQ(c.yscale, 3);
      EXPECT_EQ(c.alpha, 1);
    }
  // The hero is hidden as well, since the shadow it draws carries the same sprite name and would
  // make the check below fail.
  w.visible = s.hero->visible = false;
  s.tg.gs().walking_anim = 1;
  s.tg.run(5);
  EXPECT_FALSE(s.tg.drew_sprite("ase_1_4"));
  EXPECT_EQ(w.scalecounter, 5);
}

TEST(Weapon, TitleScreenPartySwaysInPlace) {
  TestGame t;
  t.gs().cows = 2;
  t.rt().goto_screen("main_menu");
  t.run(1);
  double lo = 1e9, hi = -1e9;
  // Forty frames cover two full sway cycles of 17, so both ends are met wherever in the cycle the
  // loop starts.
  for (int i = 0; i < 40; ++i) {
    t.run(1);
    const ase* w = t.rt().first<ase>();
    ASSERT_NE(w, nullptr);
    lo = std::min(lo, w->x), hi = std::max(hi, w->x);
    EXPECT_TRUE(w->visible);
    // With a party of two, the second weapon shows and the third stays hidden.
    EXPECT_TRUE(t.rt().first<ase_helper1>()->visible);
    EXPECT_FALSE(t.rt().first<ase_helper2>()->visible);
  }
  // The tolerance is needed at the far end: the way out stops at 7 of 8 before the return takes
  // over, so 103 itself is not reached.
  EXPECT_NEAR(lo, 97, 0.5);
  EXPECT_NEAR(hi, 103, 0.5);
}

}  // namespace
}  // namespace fv::testing
