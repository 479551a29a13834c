// The battle's particle effects: types and emitters made on opening and released on leaving,
// the attack effects with their flag, sound, bullet and muzzle, the slash, the spells, the tap
// streak, the fog bands, the drone's exhaust, and the enemy's blood and death bursts.
#include "battle/effects.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/combat_texts.h"
#include "battle/enemy.h"
#include "battle/heroes.h"
#include "battle_game.h"

namespace fv::testing {
namespace {

using S = GameState;

// The effects stand before the heroes here, so each frame they see the flags the test has set
// before any hero's update changes them.
struct FxArena {
  TestGame tg;
  explicit FxArena(std::array<double, 3> classes = {1, 3, 11}, double cows = 3) {
    GameState& g = tg.gs();
    g.cows = cows;
    for (int s = 1; s <= 3; ++s) {
      g.class_selected_[s] = classes[s - 1];
      g.race_selected_[s] = s;
      g.class_level_[static_cast<int>(classes[s - 1])] = 1;
      g.race_level_[s] = 1;
    }
    ScreenDef sc;
    sc.name = "fx_arena";
    place_battle_effects(sc);
    sc.place<ukko>(100, 400);
    sc.place<helper1>(70, 370);
    sc.place<helper2>(45, 430);
    sc.place<ase>(100, 400);
    sc.place<ase_helper1>(70, 370);
    sc.place<ase_helper2>(45, 430);
    tg.rt().add_screen(std::move(sc));
    tg.rt().goto_screen("fx_arena");
    tg.run(2);
  }
  GameState& gs() { return tg.gs(); }
  Runtime& rt() { return tg.rt(); }
  Hero& hero(int slot) { return *hero_in_slot(rt(), slot); }
  const std::vector<Particle>& live() {
    return tg.rt().particles().particles(particle_handle(tg.gs().battle_particle_system));
  }
  // Live particles of the type in a record field.
  std::vector<const Particle*> of(double S::*type) {
    const ParticleType* t = tg.rt().particles().type(particle_handle(tg.gs().*type));
    std::vector<const Particle*> out;
    for (const Particle& p : live())
      if (t && p.type.get() == t) out.push_back(&p);
    return out;
  }
  int count(double S::*type) { return static_cast<int>(of(type).size()); }
  int voices(const std::string& sound) {
    int n = 0;
    for (const auto& v : tg.rt().audio().voices()) n += v.sound == sound;
    return n;
  }
};

// Every type the effects define, with its emitter.
const EffectSlot kAll[] = {
    {&S::pt_Effect0, &S::pe_Effect0},   {&S::pt_Effect1, &S::pe_Effect1},
    {&S::pt_Effect2, &S::pe_Effect2},   {&S::pt_Effect3, &S::pe_Effect3},
    {&S::pt_b0, &S::pe_b0},             {&S::pt_b1, &S::pe_b1},
    {&S::pt_b2, &S::pe_b2},             {&S::pt_b3, &S::pe_b3},
    {&S::pt_g0, &S::pe_g0},             {&S::pt_g1, &S::pe_g1},
    {&S::pt_g2, &S::pe_g2},             {&S::pt_g3, &S::pe_g3},
    {&S::pt_m_1, &S::pe_m_1},           {&S::pt_m_2, &S::pe_m_2},
    {&S::pt_spell1, &S::pe_spell1},     {&S::pt_spell2, &S::pe_spell2},
    {&S::pt_spell3, &S::pe_spell3},     {&S::pt_spell4, &S::pe_spell4},
    {&S::pt_spell21, &S::pe_spell21},   {&S::pt_spell22, &S::pe_spell22},
    {&S::pt_spell23, &S::pe_spell23},   {&S::pt_spell24, &S::pe_spell24},
    {&S::pt_spell31, &S::pe_spell31},   {&S::pt_spell32, &S::pe_spell32},
    {&S::pt_spell33, &S::pe_spell33},   {&S::pt_spell34, &S::pe_spell34},
    {&S::pt_Effect11, &S::pe_Effect11}, {&S::pt_Mist_white, &S::pe_Mist_white},
    {&S::pt_Mist_white_copy, &S::pe_Mist_white_copy},
    {&S::pt_Flashes, &S::pe_Flashes},   {&S::pt_ds1, &S::pe_ds1},
    {&S::pt_ds2, &S::pe_ds2},           {&S::pt_blood, &S::pe_blood},
    {&S::pt_dd1, &S::pe_dd1},           {&S::pt_dd2, &S::pe_dd2},
    {&S::pt_dd3, &S::pe_dd3},           {&S::pt_dd4, &S::pe_dd4},
    {&S::pt_crate1, &S::pe_crate1},     {&S::pt_crate2, &S::pe_crate2},
    {&S::pt_crate3, &S::pe_crate3},     {&S::pt_EffectD0, &S::pe_EffectD0},
    {&S::pt_EffectD1, &S::pe_EffectD1}, {&S::pt_EffectD2, &S::pe_EffectD2},
    {&S::pt_EffectD3, &S::pe_EffectD3}, {&S::pt_vapor1, &S::pe_vapor1},
    {&S::pt_d1, &S::pe_d1},             {&S::pt_d2, &S::pe_d2},
    {&S::pt_d3, &S::pe_d3},             {&S::pt_d4, &S::pe_d4},
    {&S::pt_heal1, &S::pe_heal1},       {&S::pt_heal2, &S::pe_heal2},
};

TEST(BattleEffects, OpeningDefinesEveryTypeAndLeavingReleasesThem) {
  BattleGame b;
  b.enter();
  Particles& p = b.rt().particles();
  std::vector<std::pair<int, int>> first;
  for (const EffectSlot& s : kAll) {
    const int t = particle_handle(b.gs().*s.type), e = particle_handle(b.gs().*s.emitter);
    EXPECT_TRUE(p.type_exists(t) && p.emitter_exists(e)) << "type handle " << b.gs().*s.type;
    first.emplace_back(t, e);
  }

  // The party screen stops the system; nothing of the battle's definitions is left behind.
  b.rt().goto_screen("create_char");
  b.run(2);
  ASSERT_EQ(b.rt().screen(), "create_char");
  for (const auto& [t, e] : first) EXPECT_FALSE(p.type_exists(t) || p.emitter_exists(e));
  EXPECT_EQ(b.gs().pt_blood, 0);
  EXPECT_EQ(b.gs().pe_Effect0, 0);

  // Back in the battle, on the system the party screen's exit makes: fresh definitions that burst.
  b.gs().battle_particle_system = p.system_create(-1);
  b.enter();
  for (size_t i = 0; i < std::size(kAll); ++i) {
    const int t = particle_handle(b.gs().*kAll[i].type);
    EXPECT_TRUE(p.type_exists(t));
    EXPECT_NE(t, first[i].first);
  }
  const int sys = particle_handle(b.gs().battle_particle_system);
  const int before = p.count(sys);
  burst_at(b.rt(), b.gs().pe_blood, b.gs().pt_blood, 55, 0, 10, 0, 10);
  EXPECT_EQ(p.count(sys), before + 55);
}

TEST(BattleEffects, TheTitleScreenDefinesOnlyTheCrateDebris) {
  TestGame tg;
  tg.rt().goto_screen("main_menu");
  tg.run(2);
  ASSERT_EQ(tg.rt().screen(), "main_menu");
  const Particles& p = tg.rt().particles();
  for (const EffectSlot& s : {EffectSlot{&S::pt_crate1, &S::pe_crate1}, EffectSlot{&S::pt_crate2, &S::pe_crate2},
                              EffectSlot{&S::pt_crate3, &S::pe_crate3}})
    EXPECT_TRUE(p.type_exists(particle_handle(tg.gs().*s.type)) &&
                p.emitter_exists(particle_handle(tg.gs().*s.emitter)));
  EXPECT_EQ(tg.gs().pt_Effect0, 0);
  EXPECT_EQ(tg.gs().pt_blood, 0);
}

TEST(BattleEffects, OnlyTheGunCopyLightsItsFlashAndStreaks) {
  FxArena a;
  const Particles& p = a.rt().particles();
  struct Case {
    double S::*type;
    ParticleBlend blend;
  };
  const Case cases[] = {
      {&S::pt_Effect0, ParticleBlend::additive}, {&S::pt_Effect1, ParticleBlend::normal},
      {&S::pt_Effect2, ParticleBlend::additive}, {&S::pt_Effect3, ParticleBlend::normal},
      {&S::pt_EffectD0, ParticleBlend::normal},  {&S::pt_EffectD2, ParticleBlend::normal},
      {&S::pt_b0, ParticleBlend::normal},        {&S::pt_b2, ParticleBlend::normal},
      {&S::pt_m_1, ParticleBlend::additive},     {&S::pt_Flashes, ParticleBlend::additive},
  };
  for (const Case& c : cases) {
    const ParticleType* t = p.type(particle_handle(a.gs().*c.type));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->blend, c.blend) << "type " << a.gs().*c.type;
  }
}

TEST(BattleEffects, GunAndPlasmaFireOnceWithSoundBulletAndMuzzle) {
  struct Case {
    int slot;
    double dx;
    const char* sound;
    std::vector<std::pair<double S::*, int>> bursts;
  };
  const Case cases[] = {
      {1, 48, "shoot", {{&S::pt_Effect0, 10}, {&S::pt_Effect1, 30}, {&S::pt_Effect2, 3}, {&S::pt_Effect3, 5}}},
      {2, 75, "shoot", {{&S::pt_Effect0, 10}, {&S::pt_Effect1, 30}, {&S::pt_Effect2, 3}, {&S::pt_Effect3, 5}}},
      {3, 48, "plasma", {{&S::pt_b0, 0}, {&S::pt_b1, 10}, {&S::pt_b2, 30}, {&S::pt_b3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    FxArena a({1, 3, 11});
    Hero& h = a.hero(c.slot);
    const Entity& w = *weapon_in_slot(a.rt(), c.slot);
    const MuzzlePoint m{w.x + c.dx, w.y + 12};
    EXPECT_DOUBLE_EQ(muzzle_point(a.rt(), h).x, m.x);
    h.attack_anim = 1;
    a.tg.run(1);
    EXPECT_EQ(h.attack_anim, 0);
    EXPECT_EQ(a.voices(c.sound), 1);
    ASSERT_EQ(a.rt().count<bullet>(), 1);
    const bullet& shot = *a.rt().first<bullet>();
    EXPECT_DOUBLE_EQ(shot.x, m.x);
    EXPECT_DOUBLE_EQ(shot.y, m.y);
    EXPECT_DOUBLE_EQ(shot.depth, h.depth);
    for (const auto& [type, n] : c.bursts) EXPECT_EQ(a.count(type), n);
    for (const Particle* q : a.of(c.bursts[1].first)) {
      // Born within 4 px of the muzzle, moved once by at most its top speed.
      EXPECT_NEAR(q->x, m.x, 4 + 4.1);
      EXPECT_NEAR(q->y, m.y, 4 + 4.1);
    }
    // One attack, one effect.
    a.tg.run(1);
    EXPECT_EQ(a.voices(c.sound), 1);
  }
}

TEST(BattleEffects, TwoGunsInOneFrameAndSoundOff) {
  FxArena a({1, 3, 11});
  a.gs().sfx = 0;
  a.hero(1).attack_anim = a.hero(2).attack_anim = 1;
  // The weapons sway after the effects' update, so the muzzles are those of the frame's start.
  const double m1 = muzzle_point(a.rt(), a.hero(1)).x, m2 = muzzle_point(a.rt(), a.hero(2)).x;
  a.tg.run(1);
  EXPECT_EQ(a.voices("shoot"), 0);
  ASSERT_EQ(a.rt().count<bullet>(), 2);
  const auto shots = a.rt().all<bullet>();
  EXPECT_DOUBLE_EQ(shots[0]->x, m1);
  EXPECT_DOUBLE_EQ(shots[1]->x, m2);
  EXPECT_EQ(a.count(&S::pt_Effect1), 60);
}

TEST(BattleEffects, KnockedOutGunFiresWhenActiveAgain) {
  FxArena a({1, 3, 11});
  Hero& h = a.hero(1);
  h.attack_anim = 1;
  h.active = 0;  // the hero's own update sets it again after the effect has looked
  a.tg.run(1);
  EXPECT_EQ(h.attack_anim, 1);
  EXPECT_EQ(a.rt().count<bullet>(), 0);
  a.tg.run(1);
  EXPECT_EQ(h.attack_anim, 0);
  EXPECT_EQ(a.rt().count<bullet>(), 1);
}

TEST(BattleEffects, SlashWaitsForTheHeroToStand) {
  for (double cls : {2.0, 7.0, 9.0}) {
    SCOPED_TRACE(cls);
    FxArena a({cls, 1, 1});
    Hero& h = a.hero(1);
    h.attack_anim = 1;
    h.moving = 1;
    h.active = 0;  // not tested by the slash
    a.tg.run(1);
    EXPECT_EQ(h.attack_anim, 1);
    EXPECT_EQ(a.count(&S::pt_m_1), 0);
    h.moving = 0;
    h.active = 0;
    const double hx = h.x, hy = h.y;
    a.tg.run(1);
    EXPECT_EQ(h.attack_anim, 0);
    EXPECT_EQ(a.count(&S::pt_m_1), 30);
    EXPECT_EQ(a.count(&S::pt_m_2), 5);
    EXPECT_EQ(a.voices("shoot") + a.voices("plasma"), 0);
    for (const Particle* q : a.of(&S::pt_m_2)) {
      // Q lies 80..100 right and 50..80 below the hero; the region is Q +- 8, moved at most 3.
      EXPECT_GE(q->x, hx + 80 - 8 - 3.1);
      EXPECT_LE(q->x, hx + 100 + 8 + 3.1);
      EXPECT_GE(q->y, hy + 50 - 8 - 3.1);
      EXPECT_LE(q->y, hy + 80 + 8 + 3.1);
    }
  }
}

TEST(BattleEffects, ClassesWithoutAnEffectKeepTheirFlag) {
  for (double cls : {4.0, 5.0, 12.0}) {
    FxArena a({cls, 1, 1});
    a.hero(1).attack_anim = 1;
    a.tg.run(3);
    EXPECT_EQ(a.hero(1).attack_anim, 1) << cls;
    EXPECT_TRUE(a.live().empty() || a.count(&S::pt_m_1) + a.count(&S::pt_Effect0) == 0);
  }
}

TEST(BattleEffects, SpellBurstsOnTheNearestEnemyOnceOneExists) {
  struct Case {
    double cls;
    std::array<double S::*, 4> rows;
  };
  const Case cases[] = {
      {6, {&S::pt_spell1, &S::pt_spell2, &S::pt_spell3, &S::pt_spell4}},
      {8, {&S::pt_spell21, &S::pt_spell22, &S::pt_spell23, &S::pt_spell24}},
      {10, {&S::pt_spell31, &S::pt_spell32, &S::pt_spell33, &S::pt_spell34}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    FxArena a({c.cls, 1, 1});
    Hero& h = a.hero(1);
    h.attack_anim = 1;
    a.tg.run(1);
    EXPECT_EQ(h.attack_anim, 1);  // no enemy yet
    enemy& far = a.rt().create<enemy>(500, 300);
    enemy& near = a.rt().create<enemy>(260, 420);
    (void)far;
    const double px = near.x - 5, py = near.y;
    a.tg.run(1);
    EXPECT_EQ(h.attack_anim, 0);
    const int want[] = {10, 30, 3, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.count(c.rows[i]), want[i]) << "row " << i + 1;
    // The beam does not move: its centre stands 142 to 144 px above P.
    const auto beam = a.of(c.rows[3]);
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_GE(beam[0]->x, px);
    EXPECT_LE(beam[0]->x, px + 2);
    EXPECT_GE(beam[0]->y, py - 144);
    EXPECT_LE(beam[0]->y, py - 142);
  }
}

TEST(BattleEffects, EveryReleaseSendsOneStreakFromUkkoToTheRight) {
  FxArena a;
  const Hero& u = a.hero(1);
  a.tg.press(200, 600);  // over the bottom menu
  a.tg.run(1);
  EXPECT_EQ(a.count(&S::pt_Effect11), 0);
  const double ux = u.x, uy = u.y;
  a.tg.release(200, 600);
  a.tg.run(1);
  const auto streak = a.of(&S::pt_Effect11);
  ASSERT_EQ(streak.size(), 1u);
  // Born within 1 px of ukko and moved once by 55 px, within a degree of straight right.
  EXPECT_NEAR(streak[0]->x, ux + 55, 1 + 0.01);
  EXPECT_NEAR(streak[0]->y, uy, 1 + 1);
  a.tg.run(1);
  EXPECT_EQ(a.count(&S::pt_Effect11), 1);
}

TEST(BattleEffects, FogBandsKeepTheirPopulation) {
  FxArena a;
  a.tg.run(900);
  struct Case {
    double S::*type;
    int low, high;
    double top, bottom;
  };
  // About chance times average life alive at a time: 75, 28 and 8.
  const Case cases[] = {{&S::pt_Mist_white, 55, 95, 364 - 250, 382 + 1},
                        {&S::pt_Mist_white_copy, 15, 45, 470 - 250, 488 + 1},
                        {&S::pt_Flashes, 3, 16, 199, 201}};
  for (const Case& c : cases) {
    const auto ps = a.of(c.type);
    EXPECT_GE(static_cast<int>(ps.size()), c.low);
    EXPECT_LE(static_cast<int>(ps.size()), c.high);
    // Mist drifts upward or sideways at most 1 px a frame; flashes stand still.
    for (const Particle* q : ps) {
      EXPECT_GE(q->y, c.top);
      EXPECT_LE(q->y, c.bottom);
    }
  }
}

// Stands in for the drone, which only needs a position here.
class drone : public GameEntity {
  FV_KIND(drone)
};

TEST(BattleEffects, ExhaustFollowsTheDrone) {
  FxArena a;
  a.tg.run(2);
  EXPECT_EQ(a.count(&S::pt_ds1), 0);  // no drone, no smoke
  Entity& d = a.rt().create<drone>(-40, 300);
  for (double x : {-40.0, 20.0, 120.0}) {
    d.x = x;
    const int before1 = a.count(&S::pt_ds1), before2 = a.count(&S::pt_ds2);
    a.tg.run(1);
    // The newest of each stream was born this frame at its nozzle, unmoved.
    const auto s1 = a.of(&S::pt_ds1), s2 = a.of(&S::pt_ds2);
    ASSERT_FALSE(s1.empty() || s2.empty());
    EXPECT_LE(a.count(&S::pt_ds1), before1 + 1);
    EXPECT_LE(a.count(&S::pt_ds2), before2 + 1);
    EXPECT_NEAR(s1.back()->x, x - 21, 4);
    EXPECT_NEAR(s1.back()->y, 315, 4);
    EXPECT_NEAR(s2.back()->x, x + 9, 4);
    EXPECT_NEAR(s2.back()->y, 315, 4);
  }
}

TEST(BattleEffects, AKillingHitBleedsAndBursts) {
  BattleGame b;
  b.enter();
  for (enemy* e : b.enemies()) e->destroy();
  b.run(1);
  enemy& e = b.rt().create<enemy>(300, 400);
  e.hp_cur = e.hp_max = e.hp_now = 100;
  e.atk_speed = 1e9;
  b.run(1);
  const Particles& p = b.rt().particles();
  const int sys = particle_handle(b.gs().battle_particle_system);
  auto count = [&](double S::*type) {
    int n = 0;
    for (const Particle& q : p.particles(sys)) n += q.type.get() == p.type(particle_handle(b.gs().*type));
    return n;
  };
  const int blood = count(&S::pt_blood);
  e.hp_cur = 0;
  b.run(1);
  EXPECT_EQ(count(&S::pt_blood), blood + 55);
  EXPECT_EQ(count(&S::pt_dd1), 10);
  EXPECT_EQ(count(&S::pt_dd2), 30);
}

}  // namespace
}  // namespace fv::testing
