// The heroes on the battle screen: their numbers with every factor, the racial perks, the
// melee reach of `ukko` and of the helpers, the fall, the revive with its flash, and the heal.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bonuses.h"
#include "battle/combat_texts.h"
#include "battle_game.h"
#include "menu/menu_tabs.h"
#include "skills/skill_screen.h"
#include "state/save_file.h"
#include "village/village_panel.h"

namespace fv::testing {
namespace {

// A battle whose standing enemy is cleared away, so a test places the enemies it needs.
struct Bench {
  BattleGame b;
  explicit Bench(double cows = 1, std::array<double, 3> classes = {1, 3, 2},
                 std::array<double, 3> races = {1, 2, 3}) {
    GameState& g = b.gs();
    g.cows = cows;
    for (int s = 1; s <= 3; ++s) {
      g.class_selected_[s] = classes[s - 1];
      g.race_selected_[s] = races[s - 1];
      g.class_level_[static_cast<int>(classes[s - 1])] = 1;
      g.race_level_[static_cast<int>(races[s - 1])] = 1;
    }
    b.enter();
    for (enemy* e : b.enemies()) e->destroy();
    // Past the artifact tab's second recomputation, so totals set by a test stay.
    b.run(3);
  }
  // An enemy that never falls, never strikes back and never dodges.
  enemy& dummy(double x, double y) {
    enemy& e = b.rt().create<enemy>(x, y);
    e.hp_cur = e.hp_max = e.hp_now = 1e6;
    e.parry = e.dodge = 0;
    e.atk_speed = 1e9;
    return e;
  }
  // Heroes other than `slot` stop attacking.
  void only(int slot) {
    for (int s = 1; s <= 3; ++s)
      if (s != slot) b.hero(s)->atk_speed = 1e9, b.hero(s)->atk_cur = 0;
  }
  int hit_texts() {
    return b.rt().count<normaldmgtext>() + b.rt().count<critdmgtext>() +
           b.rt().count<parrydmgtext>() + b.rt().count<dodgedmgtext>();
  }
};

TEST(HeroMelee, ThreeEnemiesInReachTakeThreeStrikes) {
  for (int slot : {1, 2, 3}) {
    Bench t(slot, {2, 2, 2});  // three BRUTEs, swinging
    Hero* h = t.b.hero(slot);
    t.only(slot);
    const double hx = h->x, hy = h->y;
    enemy* e[3] = {&t.dummy(hx + 80, hy), &t.dummy(hx + 100, hy), &t.dummy(hx + 140, hy)};
    h->atk_cur = h->atk_speed;
    h->attack_anim = h->attack_anim_swing = 0;
    const double attacks = t.b.gs().phys_attacks_made;
    t.b.run(1);
    for (enemy* x : e) EXPECT_LT(x->hp_cur, 1e6) << "slot " << slot;
    EXPECT_EQ(t.hit_texts(), 3) << "slot " << slot;
    EXPECT_EQ(h->attack_anim, 1);
    // The weapon takes the swing in the same frame: the flag is down and the weapon turns.
    EXPECT_EQ(h->attack_anim_swing, 0);
    EXPECT_GT(weapon_in_slot(t.b.rt(), slot)->image_angle, 250);
    EXPECT_EQ(h->atk_cur, 0);
    // `ukko` counts the swing once, the helpers each enemy struck.
    EXPECT_EQ(t.b.gs().phys_attacks_made - attacks, slot == 1 ? 1 : 3) << "slot " << slot;
  }
}

TEST(HeroMelee, AtOneHundredSeventyPixelsOnlyTheHelpersReach) {
  for (int slot : {1, 2, 3}) {
    Bench t(slot, {4, 4, 4});  // ROGUEs, thrusting
    Hero* h = t.b.hero(slot);
    t.only(slot);
    enemy& near = t.dummy(h->x + 80, h->y);
    enemy& far = t.dummy(h->x + 170, h->y);
    h->atk_cur = h->atk_speed;
    t.b.run(1);
    EXPECT_LT(near.hp_cur, 1e6);
    EXPECT_EQ(far.hp_cur < 1e6, slot != 1) << "slot " << slot;
    // The weapon takes the thrust in the same frame and jumps ahead of its hero.
    EXPECT_EQ(h->attack_anim_thrust, 0);
    EXPECT_GT(weapon_in_slot(t.b.rt(), slot)->x, h->x);
  }
}

TEST(HeroMelee, UkkoCountsAnAttackEachFrameTheGateOpensWithNothingInReach) {
  for (int slot : {1, 2}) {
    Bench t(slot, {2, 2, 2});
    Hero* h = t.b.hero(slot);
    t.only(slot);
    // Standing 80 px short horizontally, yet 165.6 px away: inside the gate, outside ukko's reach.
    enemy& e = t.dummy(h->x + 80, h->y + 145);
    h->atk_cur = h->atk_speed;
    const double before = t.b.gs().phys_attacks_made;
    t.b.run(2);
    EXPECT_EQ(h->moving, 0);
    if (slot == 1) {
      EXPECT_EQ(t.b.gs().phys_attacks_made - before, 2);  // once a frame, nothing struck
      EXPECT_EQ(e.hp_cur, 1e6);
      EXPECT_EQ(h->atk_cur, h->atk_speed);
    } else {
      EXPECT_LT(e.hp_cur, 1e6);
      EXPECT_EQ(t.b.gs().phys_attacks_made - before, 1);
    }
  }
}

TEST(HeroRanged, ShootsTheNearestOnceItIsLeftOfTheFireLine) {
  Bench t(1, {1, 3, 2});
  Hero* h = t.b.hero(1);
  enemy& e = t.dummy(355, h->y);
  h->atk_cur = h->atk_speed;
  t.b.run(1);
  EXPECT_EQ(t.hit_texts(), 0);
  EXPECT_EQ(e.hp_cur, 1e6);
  e.x = 340;
  e.speed = 0;
  t.b.run(1);
  EXPECT_EQ(t.hit_texts(), 1);
  EXPECT_EQ(h->attack_anim, 1);
  EXPECT_EQ(h->x, h->xorig);  // ranged heroes never move
}

TEST(HeroNumbers, EveryFactorReachesDamageHitPointsAndChances) {
  Bench t(1, {2, 3, 1});  // `ukko` a physical melee BRUTE
  GameState& g = t.b.gs();
  Hero* h = t.b.hero(1);
  t.b.run(1);
  const double dmin = h->dmg_min, hpmax = h->hp_max, crit = h->crit_chance_real;
  ASSERT_GT(dmin, 0);

  using Field = double GameState::*;
  // Each doubles the damage of a physical melee hero.
  const Field dmg_fields[] = {&GameState::arti_melee_bonus_total, &GameState::pet_bonus_melee_dmg,
                              &GameState::arti_physdmg_bonus_total, &GameState::drone_bonus_physdmg,
                              &GameState::drone_bonus_all_dmg, &GameState::merchant_bonus_dmg};
  for (Field f : dmg_fields) {
    g.*f = 100;
    t.b.run(1);
    EXPECT_EQ(h->dmg_min, std::floor(h->dmg_min_base * 2)) << "field";
    g.*f = 0;
  }
  // A ranged or magic bonus does nothing for it.
  g.arti_ranged_bonus_total = g.drone_bonus_magicdmg = 100;
  t.b.run(1);
  EXPECT_EQ(h->dmg_min, dmin);
  g.arti_ranged_bonus_total = g.drone_bonus_magicdmg = 0;

  const Field hp_fields[] = {&GameState::arti_hitpoints_bonus_total, &GameState::arti_gold_bonus_total,
                             &GameState::drone_bonus_hp, &GameState::arti_alldmg_bonus_total};
  for (Field f : hp_fields) {
    g.*f = 100;
    t.b.run(1);
    EXPECT_EQ(h->hp_max, hpmax * 2);
    g.*f = 0;
  }

  // Rank, power, blacksmith, class level and race level.
  g.ukko_rank = 2, g.ukko_power = 1, g.smith_dmg_multi = 3, g.class_level_[2] = 4, g.race_level_[1] = 3;
  t.b.run(1);
  const double want = std::floor(h->dmg_min_base * std::pow(1.31, 3) * 18.46 * 3 * 4 * 4);
  EXPECT_NEAR(h->dmg_min, want, 1);

  // Parry and dodge stop at 75 on the battle screen; the critical chance does not stop.
  g.arti_parry_bonus_total = g.arti_dodge_bonus_total = 500;
  g.arti_critchance_bonus_total = 500;
  t.b.run(1);
  EXPECT_EQ(h->parry_real, 75);
  EXPECT_EQ(h->dodge_real, 75);
  EXPECT_EQ(h->crit_chance_real, crit + 500);
}

TEST(HeroPerks, FlagsByMembershipAndEffectsByReachAndKind) {
  // `ukko` a HUMAN PISTOLIER, slot 2 a GOBLIN BRUTE, slot 3 an ELF SOLDIER.
  Bench t(1, {1, 2, 3}, {1, 2, 4});
  GameState& g = t.b.gs();
  t.b.run(1);
  EXPECT_EQ(g.party_perk_2_active, 0);  // the goblin is not hired
  EXPECT_EQ(g.party_perk_4_active, 0);
  const double ranged_dmg = t.b.hero(1)->dmg_max;
  const double melee_dmg = t.b.hero(2)->dmg_max;

  g.cows = 2;
  t.b.run(2);
  EXPECT_EQ(g.party_perk_2_active, 1);
  EXPECT_EQ(g.party_perk_4_active, 0);
  // RECKLESSNESS (+100 percent) helps the melee goblin only; the floors allow a point or two.
  ASSERT_EQ(g.party_perk_effect_[2], 100);
  EXPECT_EQ(t.b.hero(1)->dmg_max, ranged_dmg);
  EXPECT_NEAR(t.b.hero(2)->dmg_max, 2 * melee_dmg, 2);

  // EAGLE EYE (+100 percent) for the ranged heroes once the elf is hired.
  g.cows = 3;
  t.b.run(2);
  EXPECT_EQ(g.party_perk_4_active, 1);
  ASSERT_EQ(g.party_perk_effect_[4], 100);
  EXPECT_NEAR(t.b.hero(1)->dmg_max, 2 * ranged_dmg, 2);
  EXPECT_NEAR(t.b.hero(2)->dmg_max, 2 * melee_dmg, 2);
}

TEST(HeroPerks, SkeletonCritNeedsTheSkeletonHired) {
  Bench t(2, {1, 3, 2}, {1, 2, 10});
  GameState& g = t.b.gs();
  t.b.run(1);
  const double base = t.b.hero(1)->crit_chance_real;
  g.cows = 3;
  t.b.run(1);
  EXPECT_EQ(t.b.hero(1)->crit_chance_real, base + g.party_perk_effect_[10]);
}

TEST(HeroFall, RevivesOnItsTimerWithTheGreenFlash) {
  struct Case {
    double speed_levels, revive_bonus;
    int frames;
  };
  // Game speed 1: 300 frames; a 2-second artifact bonus: 240; 5 seconds or more: 150.
  const Case cases[] = {{0, 0, 300}, {0, 2, 240}, {0, 9, 150}, {20, 0, 150}};
  for (const Case& c : cases) {
    Bench t(1);
    GameState& g = t.b.gs();
    g.super_skill_level_1 = c.speed_levels;  // 5 percent speed a level
    g.arti_herorevivetime_bonus_total = c.revive_bonus;
    Hero* h = t.b.hero(1);
    t.b.run(1);
    h->hp_cur = 0;
    int frames = 0;
    while (h->hp_cur <= 0 && frames < 400) {
      t.b.run(1);
      ++frames;
      if (h->hp_cur <= 0) {
        EXPECT_EQ(h->active, 0);
      }
    }
    EXPECT_EQ(frames, c.frames) << "bonus " << c.revive_bonus << " levels " << c.speed_levels;
    EXPECT_EQ(h->hp_cur, h->hp_max);
    EXPECT_EQ(h->ressed, 1);
    t.b.run(1);
    EXPECT_EQ(h->active, 1);
    // The flash runs from (0,255,0) up to (250,255,250) in 26 drawings, then white.
    std::vector<Colour> seen;
    for (int i = 0; i < 28; ++i) {
      t.b.run(1);
      for (const DrawCall& d : t.b.t.frame_record().calls)
        if (d.kind == DrawCall::Kind::sprite && d.name == h->sprite && d.yscale > 0) seen.push_back(d.colours[0]);
    }
    auto first = std::find(seen.begin(), seen.end(), Colour{0, 255, 0});
    ASSERT_NE(first, seen.end());
    ASSERT_GE(seen.end() - first, 27);
    for (int k = 0; k < 26; ++k) {
      const auto level = static_cast<std::uint8_t>(10 * k);
      EXPECT_EQ(first[k], (Colour{level, 255, level})) << k;
    }
    EXPECT_EQ(first[26], c_white);
  }
}

TEST(Heal, FillsEveryHeroButResetsNoReviveCount) {
  Bench t(3);
  Hero* h = t.b.hero(2);
  t.b.run(1);
  h->hp_cur = 0;
  t.b.run(100);
  const double counted = h->death_timer_cur;
  ASSERT_GT(counted, 0);
  heal(t.b.rt());
  EXPECT_EQ(h->hp_cur, h->hp_max);
  EXPECT_EQ(h->ressed, 0);
  t.b.run(1);
  EXPECT_EQ(h->active, 1);
  EXPECT_EQ(h->death_timer_cur, counted);
}

TEST(HeroDraw, BarAndTextOnlyWhileStanding) {
  Bench t(1);
  Hero* h = t.b.hero(1);
  t.b.run(1);
  EXPECT_TRUE(t.b.t.drew_sprite("HP_bar"));
  EXPECT_TRUE(t.b.t.drew_text(h->draw_hp_cur));
  h->hp_cur = 0;
  t.b.run(2);
  EXPECT_EQ(h->draw_hp_cur, "0");
  EXPECT_FALSE(t.b.t.drew_sprite("HP_bar"));
}

// Every node of the skill tree that raises the heroes' hit points, bought; the one-time refund
// is behind, so the tree stays.
void buy_hit_point_nodes(GameState& g, int but = 0) {
  for (const SkillTreeBonus& b : skill_tree_bonuses())
    if (b.field == &GameState::skill_bonus_hp)
      for (int n : b.nodes) g.skill_level_tree_[static_cast<size_t>(n)] = n == but ? 0 : 1;
  g.skillreseted090 = 1;
}

// Through the village's CLASS SKILLS to the tree, `act` there, and back by its own button.
void visit_the_tree(BattleGame& b, const std::function<void(TestGame&, skill_controller&)>& act) {
  TestGame& t = b.t;
  ASSERT_TRUE(t.tap(*tab_button(t.rt(), kVillageTab)));
  t.run(10);
  ASSERT_TRUE(t.tap(*t.rt().named("village_button_8")));
  t.run(1);
  ASSERT_EQ(t.rt().screen(), "skills");
  act(t, *t.rt().first<skill_controller>());
  ASSERT_TRUE(t.tap(*t.rt().first<skill_back>()));
  ASSERT_EQ(t.rt().screen(), "main");
}

// A hero made as the battle opens stands at the full hit points of the bonuses of now, not of
// the last battle frame: after a launch (no frame yet), a paid tree reset and a node bought.
TEST(HeroHitPoints, ANewHeroStartsFullAtTheMaximumOfNow) {
  enum class Road { launch, tree_reset, node_bought };
  for (Road road : {Road::launch, Road::tree_reset, Road::node_bought}) {
    SCOPED_TRACE(static_cast<int>(road));
    TempDir dir;
    TestGameOptions o;
    o.save_dir = dir.path();
    if (road == Road::launch) {
      TestGame first(o);
      buy_hit_point_nodes(first.gs());
      ASSERT_TRUE(save(first.game()));
    }
    BattleGame b(o);
    GameState& g = b.gs();
    if (road == Road::tree_reset) buy_hit_point_nodes(g), g.caps = 50;
    if (road == Road::node_bought) {
      buy_hit_point_nodes(g, 11);
      g.skill_level_tree_[5] = 1;  // node 11's way in
    }
    b.enter();
    b.run(3);
    const double before = b.hero(1)->hp_max;
    if (road == Road::tree_reset)
      visit_the_tree(b, [](TestGame& t, skill_controller&) {
        for (int press = 0; press < 2; ++press) ASSERT_TRUE(t.tap(*t.rt().first<skill_reset>()));
      });
    if (road == Road::node_bought)
      visit_the_tree(b, [](TestGame& t, skill_controller& tree) {
        t.gs().SP = 1;
        ASSERT_TRUE(t.tap(tree.icon(11)));
        ASSERT_EQ(tree.skill_selected, 11);
        ASSERT_TRUE(t.tap(*t.rt().first<skill_buy>()));
      });
    b.run(2);
    const double now = b.hero(1)->hp_max;
    EXPECT_TRUE(road == Road::tree_reset ? now < before : road == Road::node_bought ? now > before : true);
    for (int slot = 1; slot <= 3; ++slot) {
      const Hero& h = *b.hero(slot);
      // Launched with the nodes or one bought, the bonus stands in the maximum.
      EXPECT_EQ(h.hp_max > h.hp_max_base, road != Road::tree_reset) << slot;
      EXPECT_DOUBLE_EQ(h.hp_cur, h.hp_max) << slot;
    }
  }
}

// Whenever a bonus goes and the maximum falls, the current hit points fall with it.
TEST(HeroHitPoints, AFallingMaximumTakesTheCurrentHitPointsDown) {
  Bench t(1);
  GameState& g = t.b.gs();
  Hero* h = t.b.hero(1);
  g.drone_bonus_hp = 300;
  t.b.run(1);
  heal(t.b.rt());
  const double full = h->hp_max;
  g.drone_bonus_hp = 0;
  t.b.run(1);
  EXPECT_DOUBLE_EQ(h->hp_max, full / 4);
  EXPECT_DOUBLE_EQ(h->hp_cur, h->hp_max);
  EXPECT_EQ(h->draw_hp_cur, h->draw_hp_max);
  // Wounded below the new maximum, a hero keeps what it has.
  h->hp_cur = h->hp_max / 2;
  g.drone_bonus_hp = 100;
  t.b.run(1);
  EXPECT_DOUBLE_EQ(h->hp_cur, full / 8);
}

}  // namespace
}  // namespace fv::testing
