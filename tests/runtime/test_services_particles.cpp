// Particle systems: handles, bursts, streams, the life of a particle, and drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/particles.h"
#include "runtime/runtime.h"

namespace fv {
namespace {

// Equal ends make the life draw certain, so a burst lives a known number of frames. The other
// fields stay at their defaults, which leave the particle at rest, so each test changes just what
// it measures.
ParticleType still(int life = 10) {
  ParticleType t;
  t.life_min = t.life_max = life;
  return t;
}

// Fresh state for one test: one system, one type and one emitter on that system. Members are
// initialised in the order declared, so p must stay first and sys must come before em. The fixed
// seed makes the statistical checks below give the same result on every run.
struct Rig {
  Particles p;
  Random random{7};
  int sys = p.system_create(-1);
  int type = p.type_create(still());
  int em = p.emitter_create(sys);
};

TEST(Particles, StaleAndForeignHandlesDoNothing) {
  Rig r;
  r.p.emitter_region(r.em, 0, 10, 0, 10);
  r.p.stream(r.em, r.type, 3);
  r.p.burst(r.em, r.type, 5, r.random);
  // Five, not eight: setting the stream of 3 gives birth to nothing by itself, since streams run
  // in update.
  ASSERT_EQ(r.p.count(r.sys), 5);
  r.p.system_destroy(r.sys);

  // After the system goes, nothing on it or its emitters has any effect.
  const std::vector<std::function<void()>> calls = {
      [&] { r.p.burst(r.em, r.type, 5, r.random); },
      [&] { r.p.stream(r.em, r.type, 5); },
      [&] { r.p.emitter_region(r.em, 0, 1, 0, 1); },
      [&] { r.p.system_depth(r.sys, 3); },
      [&] { r.p.system_destroy(r.sys); },
      [&] { r.p.emitter_destroy(r.em); },
      [&] { r.p.emitter_create(r.sys); },
      [&] { r.p.update(r.random); },
  };
  // The calls run in the listed order on handles that are already dead, so the second
  // system_destroy also tests destroying twice. The update comes last, to show that the stream set
  // before the destruction died with its emitter.
  for (const auto& call : calls) call();
  EXPECT_FALSE(r.p.system_exists(r.sys));
  EXPECT_FALSE(r.p.emitter_exists(r.em));
  EXPECT_EQ(r.p.emitter_create(r.sys), 0);
  EXPECT_EQ(r.p.count(r.sys), 0);
  EXPECT_TRUE(r.p.layers().empty());
  Draw d;
  r.p.draw(r.sys, d);
  // Drawing a dead system is allowed and records nothing.
  EXPECT_TRUE(d.record().calls.empty());

  // A new system never takes an old handle, so the stale emitter stays dead; 0 (an unset
  // field) and a handle of another kind name nothing.
  int sys2 = r.p.system_create();
  int em2 = r.p.emitter_create(sys2);
  EXPECT_NE(sys2, r.sys);
  r.p.burst(r.em, r.type, 5, r.random);
  // r.type and sys2 are living handles, but of the wrong kind for an emitter. The next loop does
  // the same in the type's place with a living emitter.
  for (int bad : {0, -1, r.type, sys2}) r.p.burst(bad, r.type, 5, r.random);
  for (int bad : {0, -1, em2, sys2}) r.p.burst(em2, bad, 5, r.random);
  EXPECT_EQ(r.p.count(sys2), 0);

  // A destroyed type bursts and streams nothing, and its handle cannot be changed.
  r.p.type_destroy(r.type);
  // em2 and its system are alive here, so the dead type alone must keep the count at 0.
  r.p.burst(em2, r.type, 5, r.random);
  r.p.stream(em2, r.type, 5);
  r.p.type_direction(r.type, 1, 2);
  r.p.update(r.random);
  EXPECT_EQ(r.p.count(sys2), 0);
  // A lookup by a dead handle gives null, so callers must test the result before they read through
  // it.
  EXPECT_EQ(r.p.type(r.type), nullptr);
}

TEST(Particles, BurstSpreadsOverTheRegion) {
  Rig r;
  r.p.emitter_region(r.em, -10, 30, 100, 120);
  r.p.burst(r.em, r.type, 4000, r.random);
  const auto& ps = r.p.particles(r.sys);
  ASSERT_EQ(ps.size(), 4000u);
  double sx = 0, sy = 0;
  int left_half = 0;
  for (const Particle& q : ps) {
    ASSERT_GE(q.x, -10);
    ASSERT_LE(q.x, 30);
    ASSERT_GE(q.y, 100);
    ASSERT_LE(q.y, 120);
    sx += q.x, sy += q.y;
    left_half += q.x < 10;
  }
  // The means must sit at the middle of the region: (-10 + 30) / 2 = 10 and (100 + 120) / 2 = 110.
  // With 4000 even draws the x mean strays by about 0.18, so a tolerance of 1 fails only on a real
  // bias.
  EXPECT_NEAR(sx / 4000, 10, 1);
  EXPECT_NEAR(sy / 4000, 110, 0.5);
  // The bounds and the mean would also pass for particles bunched at both edges or the centre in
  // equal parts; this at least requires an even split about x = 10, where chance alone moves the
  // count by about 32.
  EXPECT_NEAR(left_half, 2000, 150);

  // A runaway count is held at the system's limit.
  r.p.burst(r.em, r.type, 1'000'000, r.random);
  // The limit covers the living and the new together: 4000 are already there, and the burst fills
  // up the rest rather than being refused whole.
  EXPECT_EQ(r.p.count(r.sys), Particles::kMaxParticles);
}

// A count of -n means one particle with a chance of 1 in n, so -4 gives 0.25 per burst and -1
// gives one each time.
TEST(Particles, NegativeBurstIsOneParticleWithAChance) {
  struct Case {
    int n;
    double expected;  // particles per burst
  };
  for (Case c : {Case{-1, 1.0}, Case{-4, 0.25}, Case{-10, 0.1}}) {
    Rig r;
    const int trials = 8000;
    int born = 0;
    for (int i = 0; i < trials; ++i) {
      int before = r.p.count(r.sys);
      r.p.burst(r.em, r.type, c.n, r.random);
      int got = r.p.count(r.sys) - before;
      ASSERT_LE(got, 1);
      born += got;
      // Only the system and its emitter are replaced. The type belongs to no system, so r.type
      // stays valid through all the trials, and the generator runs on instead of repeating its
      // first draw.
      r.p.system_destroy(r.sys);  // keep the system small
      r.sys = r.p.system_create();
      r.em = r.p.emitter_create(r.sys);
    }
    // At a chance of 0.25 the rate over 8000 trials strays by about 0.005, so 0.02 leaves room for
    // chance yet tells the cases apart.
    EXPECT_NEAR(born / double(trials), c.expected, 0.02) << c.n;
  }
}

TEST(Particles, StreamSetEveryFrameDoesNotMultiply) {
  Rig r;
  for (int f = 1; f <= 5; ++f) {
    // The smoke entities set region and stream anew each frame, following the drone.
    r.p.emitter_region(r.em, f * 10, f * 10, 50, 50);
    r.p.stream(r.em, r.type, 2);
    r.p.update(r.random);
    // A life of 10 outlasts the five frames, so nothing has died yet. If each call added a stream
    // instead of replacing it, frame 2 would hold 2 + 4 = 6 particles, not 4.
    ASSERT_EQ(r.p.count(r.sys), 2 * f);
    // New particles go to the back. The region has no width, so the newest must lie exactly at
    // this frame's x, which shows that update uses the region as last set.
    EXPECT_EQ(r.p.particles(r.sys).back().x, f * 10);
  }
  r.p.stream(r.em, r.type, 0);
  r.p.update(r.random);
  // A stream of 0 stops further births but leaves the ten living particles alone.
  EXPECT_EQ(r.p.count(r.sys), 10);

  // A chance stream: about one in four frames.
  Rig c;
  // With a life of 1, a particle born in one update is gone in the next, so the count after each
  // update is that frame's births and can be summed directly.
  c.p.stream(c.em, c.p.type_create(still(1)), -4);
  int born = 0;
  for (int f = 0; f < 4000; ++f) {
    c.p.update(c.random);
    born += c.p.count(c.sys);
  }
  EXPECT_NEAR(born / 4000.0, 0.25, 0.03);
}

TEST(Particles, LifeIsDrawnWithinItsRangeAndCounted) {
  Rig r;
  ParticleType t = still();
  t.life_min = 3, t.life_max = 6;
  int type = r.p.type_create(t);
  r.p.burst(r.em, type, 500, r.random);
  std::vector<int> seen(8, 0);
  for (const Particle& q : r.p.particles(r.sys)) {
    // These bounds must be asserted before the life is used as an index into seen, which has 8
    // slots.
    ASSERT_GE(q.life, 3);
    ASSERT_LE(q.life, 6);
    ++seen[q.life];
  }
  // Both ends of the range are included. Four equally likely lives share 500 draws, about 125
  // each, so 60 is far below what chance would give.
  for (int l = 3; l <= 6; ++l) EXPECT_GT(seen[l], 60) << l;

  // A particle of life L is drawn in L frames: its birth frame and L - 1 more.
  Rig one;
  one.p.burst(one.em, one.p.type_create(still(4)), 1, one.random);
  int drawn = 0;
  // Drawing comes before the update, as the burst happened outside one: life 4 is drawn at f = 0,
  // 1, 2 and 3, and the fourth update removes it.
  for (int f = 0; f < 10; ++f) {
    Draw d;
    one.p.draw(one.sys, d);
    drawn += static_cast<int>(d.record().calls.size());
    one.p.update(one.random);
  }
  EXPECT_EQ(drawn, 4);
}

TEST(Particles, Motion) {
  // The expected x, y and speed are those after the given number of updates, starting from the
  // origin at rest or at the type's own speed.
  struct Case {
    const char* name;
    std::function<void(ParticleType&)> set;
    int frames;
    double x, y, speed;
  };
  const double s2 = std::sqrt(2.0);
  // Directions are in degrees counter-clockwise from the right while y grows downward, so 90 for 3
  // frames at speed 2 ends at y = -6. The speed changes before the move: 3 with -1 moves 2, then
  // 1, and ends at x = 3. In the slowing fall, frame 1 gives a velocity of (1, 1). Frame 2
  // shortens its length from 1.414 to 0.414, so (0.293, 0.293), and gravity makes that (0.293,
  // 1.293), which lands at (1.293, 2.293).
  const std::vector<Case> cases = {
      {"up", [](ParticleType& t) { t.speed_min = t.speed_max = 2, t.direction_min = t.direction_max = 90; }, 3, 0, -6, 2},
      {"left", [](ParticleType& t) { t.speed_min = t.speed_max = 1, t.direction_min = t.direction_max = 180; }, 4, -4, 0, 1},
      {"slows", [](ParticleType& t) { t.speed_min = t.speed_max = 3, t.speed_incr = -1; }, 2, 3, 0, 1},
      {"stops at 0", [](ParticleType& t) { t.speed_min = t.speed_max = 1, t.speed_incr = -0.75; }, 3, 0.25, 0, 0},
      {"falls", [](ParticleType& t) { t.gravity = 0.5; }, 3, 0, 3, 1.5},
      {"gravity sideways", [](ParticleType& t) { t.gravity = 1, t.gravity_direction = 0; }, 2, 3, 0, 2},
      // Slowing as it falls: the speed changes before gravity turns it, each frame.
      {"slows while it falls", [](ParticleType& t) { t.speed_min = t.speed_max = 2, t.speed_incr = -1, t.gravity = 1; }, 2,
       1 + (1 - 1 / std::sqrt(2.0)), 2 + (1 - 1 / std::sqrt(2.0)), 1.3256542961423672},
      {"diagonal", [s2](ParticleType& t) { t.speed_min = t.speed_max = s2, t.direction_min = t.direction_max = 315; }, 2, 2, 2, s2},
  };
  for (const Case& c : cases) {
    Rig r;
    // A life of 100 is longer than any case runs, so the particle is still there to be read.
    ParticleType t = still(100);
    c.set(t);
    r.p.burst(r.em, r.p.type_create(t), 1, r.random);
    for (int f = 0; f < c.frames; ++f) r.p.update(r.random);
    const Particle& q = r.p.particles(r.sys).at(0);
    EXPECT_NEAR(q.x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(q.y, c.y, 1e-9) << c.name;
    EXPECT_NEAR(q.speed(), c.speed, 1e-9) << c.name;
  }
}

TEST(Particles, SpeedWiggleWobblesAroundTheSpeed) {
  Rig r;
  ParticleType t = still(1000);
  t.speed_min = t.speed_max = 5, t.speed_wiggle = 0.5;
  r.p.burst(r.em, r.p.type_create(t), 1, r.random);
  // The first step must replace both extremes, so they start far outside any possible step. x
  // starts at 0 because the particle is born at the origin.
  double lo = 1e9, hi = -1e9, x = 0;
  for (int f = 0; f < 300; ++f) {
    r.p.update(r.random);
    // The wobbled speed is seen through the distance moved in the frame, which is what the player
    // sees.
    double step = r.p.particles(r.sys)[0].x - x;
    x += step;
    lo = std::min(lo, step), hi = std::max(hi, step);
  }
  EXPECT_GE(lo, 4.5 - 1e-9);
  EXPECT_LE(hi, 5.5 + 1e-9);
  // The two bounds above would pass with no wobble at all; these require the steps to come near
  // both ends, 4.5 and 5.5.
  EXPECT_LT(lo, 4.6);
  EXPECT_GT(hi, 5.4);
  EXPECT_NEAR(x / 300, 5, 0.1);  // the wobble does not add up
}

TEST(Particles, DirectionRanges) {
  struct Case {
    double lo, hi;
    double want_lo, want_hi;  // directions born, in degrees
  };
  // An inverted range runs counter-clockwise through 0: the tap streak leaves to the right.
  for (Case c : {Case{10, 20, 10, 20}, Case{-11, 17, -11, 17}, Case{359, 1, 0, 360}}) {
    Rig r;
    ParticleType t = still();
    t.direction_min = c.lo, t.direction_max = c.hi;
    r.p.burst(r.em, r.p.type_create(t), 300, r.random);
    for (const Particle& q : r.p.particles(r.sys)) {
      // Directions are compared as stored: a range of -11 to 17 must give values such as -5, not
      // 355.
      ASSERT_GE(q.direction(), c.want_lo);
      ASSERT_LE(q.direction(), c.want_hi);
      // For 359 to 1 the wanted bounds 0 to 360 admit nearly everything, so the narrow arc through
      // 0 is checked here.
      if (c.lo > c.hi) {
        ASSERT_TRUE(q.direction() >= 359 || q.direction() <= 1) << q.direction();
      }
    }
  }

  // Changing a type's range affects births from then on; the living keep their direction.
  Rig r;
  ParticleType t = still();
  t.direction_min = t.direction_max = 45;
  int type = r.p.type_create(t);
  r.p.burst(r.em, type, 3, r.random);
  r.p.type_direction(type, 200, 200);
  r.p.burst(r.em, type, 2, r.random);
  r.p.update(r.random);
  const auto& ps = r.p.particles(r.sys);
  ASSERT_EQ(ps.size(), 5u);
  // Particles keep their order of birth, so the first three come from the burst before the change.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ps[i].direction(), i < 3 ? 45 : 200) << i;
  EXPECT_EQ(r.p.type(type)->direction_min, 200);

  // A replaced definition is written over only once no particle holds it: each living
  // particle keeps the definition it was born with through any number of changes.
  Rig q;
  // The life of 3 covers the single update below, so all three births are alive at the end.
  const int turning = q.p.type_create(still(3));
  q.p.burst(q.em, turning, 1, q.random);  // born with the first definition, 0..0
  // Two changes in a row: 20 is replaced before anything is born with it, and the next particle
  // must hold 30. Later 40 and 50 are passed over in the same way, and the third holds 60.
  for (double d : {20.0, 30.0}) q.p.type_direction(turning, d, d);
  q.p.burst(q.em, turning, 1, q.random);
  q.p.update(q.random);
  for (double d : {40.0, 50.0, 60.0}) q.p.type_direction(turning, d, d);
  q.p.burst(q.em, turning, 1, q.random);
  const auto& qs = q.p.particles(q.sys);
  ASSERT_EQ(qs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The definitions held are 0, 30 and 60, which is 30 * i. A definition reused too early would
    // show a later number in an older particle.
    EXPECT_EQ(qs[i].type->direction_min, 30 * i) << i;
    EXPECT_EQ(qs[i].direction(), 30 * i) << i;
  }
  EXPECT_EQ(q.p.type(turning)->direction_max, 60);
}

TEST(Particles, DrawsSizeOrientationColourAndAlphaOverTheLife) {
  Rig r;
  ParticleType t;
  t.shape = ParticleShape::square;
  t.size_min = t.size_max = 2, t.size_incr = -0.25;
  t.xscale = 0.5, t.yscale = 3;
  t.angle_min = t.angle_max = 10, t.angle_incr = 5;
  t.colours = {Colour{255, 0, 0}, Colour{0, 255, 0}, Colour{0, 0, 255}};
  t.alphas = {1, 0.5, 0};
  t.life_min = t.life_max = 8;
  r.p.emitter_region(r.em, 40, 40, 60, 60);
  r.p.burst(r.em, r.p.type_create(t), 1, r.random);

  // Colours and alphas are blended by age over life, with the three entries at 0, 4 and 8 frames.
  // Age 2 is halfway from the first to the second: red 127.5 rounds to 128, and alpha is 0.75.
  struct Want {
    int age;
    double size, angle;
    Colour colour;
    double alpha;
  };
  const std::vector<Want> wants = {
      {0, 2, 10, {255, 0, 0}, 1},
      {2, 1.5, 20, {128, 128, 0}, 0.75},
      {4, 1, 30, {0, 255, 0}, 0.5},
      {6, 0.5, 40, {0, 128, 128}, 0.25},
  };
  // The age carries on from row to row, so the rows must stay in rising order.
  int age = 0;
  for (const Want& w : wants) {
    while (age < w.age) r.p.update(r.random), ++age;
    Draw d;
    r.p.draw(r.sys, d);
    ASSERT_EQ(d.record().calls.size(), 1u);
    const DrawCall& c = d.record().calls[0];
    EXPECT_EQ(c.name, "pt_shape_square");
    EXPECT_EQ(c.frame, 0);
    EXPECT_EQ(c.x, 40);
    EXPECT_EQ(c.y, 60);
    // The current size multiplies the type's own scale: at age 2 the size is 1.5, giving 0.75
    // across and 4.5 down.
    EXPECT_DOUBLE_EQ(c.xscale, w.size * 0.5) << w.age;
    EXPECT_DOUBLE_EQ(c.yscale, w.size * 3) << w.age;
    EXPECT_DOUBLE_EQ(c.angle, w.angle) << w.age;
    EXPECT_EQ(c.colours[0], w.colour) << w.age;
    EXPECT_DOUBLE_EQ(c.alpha, w.alpha) << w.age;
  }

  // A shrinking size stops at 0 rather than turning the art inside out.
  Rig s;
  t.size_incr = -1.5;
  s.p.burst(s.em, s.p.type_create(t), 1, s.random);
  s.p.update(s.random);
  s.p.update(s.random);
  // Without the stop the size would go 2, 0.5, -1, and a negative scale mirrors the sprite.
  EXPECT_EQ(s.p.particles(s.sys).at(0).size, 0);
}

TEST(Particles, SpriteArt) {
  struct Case {
    bool animated;
    double frame_at_age_3;
  };
  // An animated sprite advances one frame per update, so three updates show frame 3; otherwise it
  // stays on frame 0.
  for (Case c : {Case{true, 3}, Case{false, 0}}) {
    Rig r;
    ParticleType t = still();
    t.sprite = "particle_mist";
    t.animated = c.animated;
    t.blend = ParticleBlend::additive;
    r.p.burst(r.em, r.p.type_create(t), 1, r.random);
    for (int f = 0; f < 3; ++f) r.p.update(r.random);
    Draw d;
    r.p.draw(r.sys, d);
    ASSERT_EQ(d.record().calls.size(), 1u);
    EXPECT_EQ(d.record().calls[0].name, "particle_mist");
    EXPECT_EQ(d.record().calls[0].frame, c.frame_at_age_3);
  }
  // Every stock shape has a sprite name of its own.
  for (size_t i = 0; i < kParticleShapeSprites.size(); ++i)
    for (size_t j = i + 1; j < kParticleShapeSprites.size(); ++j)
      EXPECT_STRNE(kParticleShapeSprites[i], kParticleShapeSprites[j]);
}

TEST(Particles, BadNumbersInATypeDrawNoNaN) {
  Rig r;
  ParticleType t;
  const double nan = std::nan("");
  t.size_min = nan, t.size_incr = INFINITY, t.xscale = nan, t.speed_min = -INFINITY,
  t.direction_max = nan, t.gravity = nan, t.alphas = {nan, 2, -1};
  t.life_min = -5, t.life_max = 0;
  r.p.burst(r.em, r.p.type_create(t), 5, r.random);
  Draw d;
  r.p.draw(r.sys, d);
  r.p.update(r.random);
  // Bad numbers are replaced, not dropped: all five particles are still drawn, before the single
  // update that ends them.
  ASSERT_EQ(d.record().calls.size(), 5u);
  for (const DrawCall& c : d.record().calls)
    for (double v : {c.x, c.y, c.xscale, c.yscale, c.angle, c.alpha}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(r.p.count(r.sys), 0);  // life held at 1 frame
}

// Draws its own depth as text, so the order of the recorded calls can be read as a string.
class marker : public Entity {
  FV_KIND(marker)
 public:
  void draw() override { rt().draw().text(0, 0, "d" + std::to_string(static_cast<int>(depth))); }
};

TEST(Particles, RuntimeMovesThemAndDrawsThemAtTheSystemDepth) {
  Runtime rt;
  ScreenDef s;
  s.name = "main";
  rt.add_screen(s);
  rt.start("main");
  rt.create<marker>(0, 0).depth = 0;
  rt.create<marker>(0, 0).depth = -2;
  Particles& p = rt.particles();
  int sys = p.system_create(-1);
  int em = p.emitter_create(sys);
  ParticleType t = still(100);
  t.speed_min = t.speed_max = 1;
  p.burst(em, p.type_create(t), 1, rt.random());
  rt.frame();
  // One frame runs exactly one particle update: speed 1 has moved it by 1.
  EXPECT_EQ(p.particles(sys).at(0).x, 1);

  // Lists the recorded calls in drawing order, with P for each call that is not text.
  auto order = [&] {
    std::string out;
    for (const DrawCall& c : rt.draw().record().calls) out += c.kind == DrawCall::Kind::text ? std::string(c.name) + " " : "P ";
    return out;
  };
  // Larger depths are drawn first and so lie behind: the system at -1 falls between the markers at
  // 0 and -2.
  EXPECT_EQ(order(), "d0 P d-2 ");
  p.system_depth(sys, 5);
  rt.frame();
  EXPECT_EQ(order(), "P d0 d-2 ");
  p.system_destroy(sys);
  rt.frame();
  EXPECT_EQ(order(), "d0 d-2 ");
}

TEST(Particles, SameSeedSameParticles) {
  auto run = [] {
    Rig r;
    ParticleType t = still(30);
    // The open ranges make speed, direction and wobble depend on the generator, so a changed order
    // of draws shows in the output.
    t.speed_min = 0, t.speed_max = 3, t.direction_min = 0, t.direction_max = 359, t.size_wiggle = 0.3;
    r.p.emitter_region(r.em, 0, 100, 0, 100);
    r.p.stream(r.em, r.p.type_create(t), 3);
    for (int f = 0; f < 20; ++f) r.p.update(r.random);
    std::vector<double> out;
    for (const Particle& q : r.p.particles(r.sys)) out.insert(out.end(), {q.x, q.y, q.size_wobble});
    return out;
  };
  // Each run builds a new Rig with the same seed, and the numbers must match exactly, not nearly.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace fv
