// The figures of a fallen hero: a copy of its body and one of its weapon, thrown up and back,
// at rest a little below the hero's spot, flattened, and gone once the hero has hit points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "battle/hero_deaths.h"
#include "battle_game.h"

namespace fv::testing {
namespace {

constexpr const char* kWeapons[] = {"", "ase", "ase_helper1", "ase_helper2"};

// The whole party hired, the standing enemy cleared away, so nothing strikes or spawns.
struct Field {
  BattleGame b;
  Field() {
    b.gs().cows = 3;
    b.enter();
    for (enemy* e : b.enemies()) e->destroy();
    b.run(1);
  }
  Entity& weapon(int slot) { return *b.rt().named(kWeapons[slot]); }
};

// The body and weapon figures of a slot.
std::pair<DeathFigure*, DeathFigure*> figures(Runtime& rt, int slot) {
  switch (slot) {
    case 1: return {rt.first<ukko_death>(), rt.first<ukko_death_ase>()};
    case 2: return {rt.first<h1_death>(), rt.first<h1_death_ase>()};
    default: return {rt.first<h2_death>(), rt.first<h2_death_ase>()};
  }
}

struct Throw {
  double speed, direction;
};
// The throw a figure was given, from its motion after its first frame: that frame's gravity
// (2, straight down) taken back off.
Throw thrown(const DeathFigure& d) {
  const double rad = std::numbers::pi / 180;
  const double vx = d.speed * std::cos(d.direction * rad);
  const double vy = d.speed * std::sin(d.direction * rad) + d.gravity;
  return {std::hypot(vx, vy), std::atan2(vy, vx) / rad};
}

TEST(HeroDeath, AFallenHeroLeavesACopyOfItselfAndOfItsWeapon) {
  for (int slot : {1, 2, 3}) {
    Field f;
    Hero* h = f.b.hero(slot);
    Entity& w = f.weapon(slot);
    w.image_angle = 30;  // mid-swing
    const double wy = w.y;
    h->hp_cur = 0;
    f.b.run(1);
    auto [body, arm] = figures(f.b.rt(), slot);
    ASSERT_NE(body, nullptr) << slot;
    ASSERT_NE(arm, nullptr) << slot;
    EXPECT_EQ(f.b.rt().count<ukko_death>() + f.b.rt().count<h1_death>() + f.b.rt().count<h2_death>(), 1);

    EXPECT_EQ(body->sprite, h->sprite);
    EXPECT_EQ(body->yorig, h->y);
    EXPECT_EQ(body->xstart, h->x);
    EXPECT_EQ(body->image_xscale, 3);
    EXPECT_EQ(body->image_yscale, 3);
    EXPECT_EQ(arm->sprite, w.sprite);
    EXPECT_EQ(arm->xstart, h->x);  // made at the hero's place, then moved to the weapon's
    EXPECT_EQ(arm->yorig, wy);
    EXPECT_EQ(arm->image_xscale, w.image_xscale);
    EXPECT_EQ(arm->image_angle, 0);
    for (DeathFigure* d : {body, arm}) {
      EXPECT_EQ(d->depth, h->depth - 1);
      EXPECT_EQ(d->image_speed, 0);
      EXPECT_EQ(d->image_index, 0);
      EXPECT_EQ(d->gravity, 2);
      const Throw t = thrown(*d);
      EXPECT_GE(t.speed, 12);
      EXPECT_LE(t.speed, 18);
      EXPECT_GE(t.direction, 95);
      EXPECT_LE(t.direction, 115);
    }
    // Each rolls its own throw, so the two fly apart.
    EXPECT_TRUE(thrown(*body).speed != thrown(*arm).speed ||
                thrown(*body).direction != thrown(*arm).direction);
    EXPECT_FALSE(h->visible);
  }
}

// The factor down flattens by 0.4 a frame from the 10th frame at rest: 8 frames from the
// hero's 3, 3 frames from a factor of 1.
TEST(HeroDeath, FiguresLandOnceBelowTheirStartRestAndFlatten) {
  struct Case {
    double factor;
    int flat_at_rest_frame;
  };
  for (const Case& c : {Case{3, 17}, Case{1, 12}}) {
    Field f;
    Hero* h = f.b.hero(1);
    h->image_xscale = h->image_yscale = c.factor;
    h->hp_cur = 0;
    f.b.run(1);
    DeathFigure* body = f.b.rt().first<ukko_death>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->image_yscale, c.factor);

    std::vector<double> ys{body->y};
    bool rose = false;
    while (body->counter == 0 && ys.size() < 200) {
      f.b.run(1);
      ys.push_back(body->y);
      rose |= body->y < body->yorig;
    }
    ASSERT_EQ(body->counter, 1);
    EXPECT_TRUE(rose);
    // It rests where the first move took it more than 50 below its start.
    const double rest = ys[ys.size() - 2];
    EXPECT_GT(rest, body->yorig + 50);
    EXPECT_LE(ys[ys.size() - 3], body->yorig + 50);
    EXPECT_EQ(body->y, rest);
    EXPECT_EQ(body->speed, 0);
    EXPECT_EQ(body->gravity, 0);

    const double xrest = body->x;
    for (int n = 2; n <= 30; ++n) {
      f.b.run(1);
      ASSERT_EQ(body->counter, n);
      EXPECT_EQ(body->y, rest);
      EXPECT_EQ(body->x, xrest);
      const bool flat = n >= c.flat_at_rest_frame;
      if (n < 10) { EXPECT_EQ(body->image_yscale, c.factor) << n; }
      if (flat) { EXPECT_EQ(body->image_yscale, 0) << n; }
      if (n >= 10 && !flat) { EXPECT_NEAR(body->image_yscale, c.factor - 0.4 * (n - 9), 1e-9) << n; }
      EXPECT_EQ(body->image_xscale, c.factor);
    }
    // A flat figure stays while the hero is down, and no second pair comes.
    EXPECT_TRUE(f.b.rt().exists<ukko_death>());
    EXPECT_EQ(f.b.rt().count<ukko_death>(), 1);
    EXPECT_EQ(f.b.rt().count<ukko_death_ase>(), 1);
  }
}

TEST(HeroDeath, FiguresDrawTheirCopyAtTheirOwnPlaceUpright) {
  Field f;
  Hero* h = f.b.hero(1);
  h->hp_cur = 0;
  f.b.run(3);
  DeathFigure* body = f.b.rt().first<ukko_death>();
  ASSERT_NE(body, nullptr);
  bool drawn = false;
  for (const DrawCall& c : f.b.t.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == body->sprite && c.x == body->x && c.y == body->y)
      drawn = c.xscale == 3 && c.yscale == 3 && c.angle == 0 && c.colours[0] == c_white && c.alpha == 1;
  EXPECT_TRUE(drawn);
}

// Back on its feet, by its timer or by a heal, the hero's figures go at once, even in the air;
// a new fall throws a new pair.
TEST(HeroDeath, HitPointsAgainRemoveTheFiguresAndANewFallThrowsANewPair) {
  enum class Up { heal, timer };
  for (Up up : {Up::heal, Up::timer}) {
    Field f;
    Hero* h = f.b.hero(2);
    h->hp_cur = 0;
    f.b.run(2);
    ASSERT_TRUE(f.b.rt().exists<h1_death>());
    EXPECT_EQ(f.b.rt().first<h1_death>()->counter, 0);  // still in the air
    const int first = f.b.rt().first<h1_death>()->id();
    if (up == Up::heal) {
      heal(f.b.rt());
    } else {
      h->death_timer_cur = h->death_timer_max - f.b.gs().game_speed;
    }
    f.b.run(1);
    EXPECT_GT(h->hp_cur, 0);
    EXPECT_FALSE(f.b.rt().exists<h1_death>());
    EXPECT_FALSE(f.b.rt().exists<h1_death_ase>());
    EXPECT_FALSE(f.b.rt().exists<ukko_death>());

    h->hp_cur = 0;
    f.b.run(1);
    DeathFigure* again = f.b.rt().first<h1_death>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->id(), first);
    EXPECT_EQ(again->counter, 0);
    EXPECT_EQ(again->yorig, h->y);
    EXPECT_TRUE(f.b.rt().exists<h1_death_ase>());
  }
}

}  // namespace
}  // namespace fv::testing
