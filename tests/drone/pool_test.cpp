// The fogrim pool: its size from nine terms, the regeneration tick, the artifact copies, the
// creation that fills it, and the heads-up lines with the offline banner.
#include <gtest/gtest.h>

#include <string>

#include "display/plain_text.h"
#include "drone/drone.h"
#include "drone_fixture.h"

namespace fv::testing {
namespace {

TEST(FogrimPoolSize, EachTermCountsAndTheReservationFloorsAtZero) {
  struct Case {
    const char* what;
    FogrimTerms terms;
    double max, shown;
  };
  const Case cases[] = {
      {"base alone", {}, 100, 100},
      {"heroes", {.heroes = 30}, 130, 130},
      {"smith", {.smith = 75}, 175, 175},
      {"race-1 perk", {.perk1 = 50}, 150, 150},
      {"artifacts", {.artifacts = 40}, 140, 140},
      {"pets", {.pets = 12}, 112, 112},
      {"trophy", {.trophy = 100}, 200, 200},
      {"skills", {.skills = 25}, 125, 125},
      {"super skill: not shown", {.super_skill = 200}, 300, 100},
      {"reservation: not shown", {.smith = 50, .reserved = 100}, 50, 150},
      {"reservation above all terms", {.heroes = 20, .super_skill = 100, .reserved = 800}, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FogrimSize s = fogrim_pool_size(c.terms);
    EXPECT_DOUBLE_EQ(s.max, c.max);
    EXPECT_DOUBLE_EQ(s.shown, c.shown);
  }
}

// Frames between two gains of a pool that never fills.
int tick_period(double speed) {
  FogrimTick t{0, 0};
  int last = 0, period = 0;
  for (int f = 1; f <= 100; ++f) {
    const double before = t.current;
    t = fogrim_tick(t.counter, t.current, 1e9, 1, speed);
    if (t.current > before) {
      period = f - last;
      last = f;
    }
  }
  return period;
}

TEST(FogrimTick, ComesEvery30_20And18FramesAndClampsOnlyAtTheTick) {
  EXPECT_EQ(tick_period(1), 30);
  EXPECT_EQ(tick_period(1.5), 20);
  EXPECT_EQ(tick_period(1.75), 18);
  // A full pool gains nothing.
  FogrimTick full = fogrim_tick(29, 100, 100, 5, 1);
  EXPECT_EQ(full.counter, 0);
  EXPECT_EQ(full.current, 100);
  // Above a fallen maximum: untouched between ticks, cut at the tick.
  EXPECT_EQ(fogrim_tick(10, 300, 250, 5, 1).current, 300);
  EXPECT_EQ(fogrim_tick(29, 300, 250, 5, 1).current, 250);
  // A gain that overshoots lands on the maximum.
  EXPECT_EQ(fogrim_tick(29, 98, 100, 5, 1).current, 100);
}

class PoolOnTheBattle : public DroneTest {};

TEST_F(PoolOnTheBattle, ArtifactShareCountsFromTheEleventhFrame) {
  enter();
  run(1);
  const double base = gs().max_fogrim;  // the new game's party, no bonuses
  gs().smith_fogrim = 250 - base;
  // The artifact total as the artifacts would keep it.
  auto run_with_artifacts = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      gs().arti_maxfogrim_bonus_total = 50;
      run(1);
    }
  };
  enter();
  for (int f = 1; f <= 10; ++f) {
    run_with_artifacts(1);
    ASSERT_EQ(gs().max_fogrim, 250) << "frame " << f;
  }
  EXPECT_EQ(gs().current_fogrim, 250);
  EXPECT_TRUE(text("250/250"));
  run_with_artifacts(1);
  EXPECT_EQ(gs().max_fogrim, 300);
  EXPECT_TRUE(text("250/300"));
  run_with_artifacts(30 * 20);  // 20 ticks of 2.6 fill the 50
  EXPECT_EQ(gs().current_fogrim, 300);
}

TEST_F(PoolOnTheBattle, CreationSizesThePoolWithAFreshBonusPassSoItStartsFull) {
  // After a launch the super skill fields are 0 until the battle's bonus pass runs.
  gs().super_skill_level_3 = 2;
  ASSERT_EQ(gs().ssp_bonus_max_fogrim, 0);
  enter();
  EXPECT_EQ(gs().ssp_bonus_max_fogrim, 200);
  EXPECT_EQ(gs().current_fogrim, gs().max_fogrim);
  run(1);
  EXPECT_EQ(gs().current_fogrim, gs().max_fogrim);
  EXPECT_EQ(gs().showmaxfogrim, gs().max_fogrim - 200);
}

TEST_F(PoolOnTheBattle, AReservationAboveEveryTermLeavesAnEmptyBarAndNoShot) {
  gs().fogrim_reserved = 100000;
  enter();
  run(1);
  EXPECT_EQ(gs().max_fogrim, 0);
  EXPECT_TRUE(text("0/0"));
  target_at(250);
  release_at(200, 200);
  EXPECT_EQ(gs().drone_attacks, 0);
  EXPECT_EQ(gs().current_fogrim, 0);
}

TEST_F(PoolOnTheBattle, TheRaceOneFlagIsTakenAtEntryAndRaceThirteenEveryFrame) {
  // Slot 2 of race 1 in a party of one: the perk waits for a second hero and then a new entry.
  gs().race_selected_[1] = 2;
  gs().race_selected_[2] = 1;
  gs().race_selected_[3] = 13;
  gs().cows = 1;
  enter();
  run(1);
  EXPECT_EQ(gs().party_perk_1_active, 0);
  EXPECT_EQ(body().p13, 0);
  gs().cows = 3;
  run(1);
  EXPECT_EQ(gs().party_perk_1_active, 0);
  EXPECT_EQ(body().p13, gs().party_perk_effect_[13]);
  enter();
  EXPECT_EQ(gs().party_perk_1_active, 1);
}

TEST_F(PoolOnTheBattle, HeadsUpLinesShowThePoolTheSpeedAndTheLoyalty) {
  gs().super_skill_level_1 = 10;        // game speed 1.5
  gs().super_skill_level_2_2 = 3;       // 3 more fogrim a tick
  gs().loyalty_gold = 3;
  enter();
  for (int f = 0; f < 11; ++f) {
    gs().arti_fogrimregen_bonus_total = 2;  // as the artifacts would keep it
    run(1);
  }
  const double per_tick = gs().fogrim_regen + 2;
  EXPECT_TRUE(text(" " + plain_text(per_tick * 1.5) + "/S"));
  EXPECT_TRUE(text("GAME SPEED X1.5"));
  EXPECT_TRUE(text("LOYALTY GOLD 30%"));
  EXPECT_TRUE(t.drew_sprite("heart_icon"));
  gs().loyalty_gold = 0;
  run(1);
  EXPECT_FALSE(text("LOYALTY GOLD 0%"));
}

// The first battle of a launch catches up the time since the save; the banner's fields are set
// once that has passed.
TEST_F(PoolOnTheBattle, OfflineBannerHoldsSlidesAndClearsAtTheHundredNinetySeventhFrame) {
  enter();
  run(5);
  struct Case {
    double gap;
    const char* shown;
  };
  for (const Case& c : {Case{3661.9, "01:01:02"}, Case{119.6, "00:02:00"}, Case{360000, "100:00:00"}}) {
    SCOPED_TRACE(c.shown);
    gs().showofflineearnings = 1;
    gs().showofflineearningscounter = 0;
    gs().offlineearnings = 12;
    gs().draw_offlineearnings = "12";
    gs().show_aikaa_kulunut_pausen_aikana = c.gap;
    run(1);
    const std::string line = std::string("12 EARNED WHILE OFFLINE (") + c.shown + ")";
    ASSERT_TRUE(text(line));
    EXPECT_EQ(text(line)->x, 180);
  }
  // The last one: still at the centre for 180 frames, then 20 px a frame to the left.
  run(179);
  EXPECT_EQ(text("12 EARNED WHILE OFFLINE (100:00:00)")->x, 180);
  run(1);
  EXPECT_EQ(text("12 EARNED WHILE OFFLINE (100:00:00)")->x, 160);
  run(15);
  EXPECT_EQ(gs().showofflineearnings, 1);
  run(1);
  EXPECT_EQ(gs().showofflineearnings, 0);
  EXPECT_EQ(gs().showofflineearningscounter, 0);
  EXPECT_EQ(body().xxx1, 180);
}

TEST_F(PoolOnTheBattle, UnderOneGoldNoBannerShowsButTheFlagStillClears) {
  enter();
  run(5);
  gs().showofflineearnings = 1;
  gs().showofflineearningscounter = 0;
  gs().offlineearnings = 0.5;
  gs().draw_offlineearnings = "0.5";
  gs().show_aikaa_kulunut_pausen_aikana = 30;
  int frames = 0;
  while (gs().showofflineearnings == 1 && frames < 400) {
    run(1);
    ++frames;
    ASSERT_FALSE(text("0.5 EARNED WHILE OFFLINE (00:00:30)"));
  }
  EXPECT_EQ(frames, 197);
  // The same gap with a gold coin's worth shows.
  gs().showofflineearnings = 1;
  gs().offlineearnings = 1;
  gs().draw_offlineearnings = "1";
  run(1);
  EXPECT_TRUE(text("1 EARNED WHILE OFFLINE (00:00:30)"));
}

}  // namespace
}  // namespace fv::testing
