// What the factory screen draws: the tap hint, the top bar, the worker rows with their button
// captions, the fill bars, and the stroke effects of the pumps.
#include <cmath>
#include <set>

#include "factory/shelter_fixture.h"

namespace fv::testing {
namespace {

// Checks the factory screen through the draw calls recorded for the latest frame, not through
// pixels. A test sets the game state, opens the screen, runs frames or taps, then looks up texts,
// sprites and entities. A tap runs a frame of its own, so its effect can be read at once, while a
// direct change to the state needs another frame before it shows.
constexpr const char* kHint = "TAP HERE TO FILL THE BUCKET!";

// Gives -1 when the hint was not drawn, which keeps that apart from a hint drawn at scale 0.
double hint_scale(TestGame& game) {
  const DrawCall* c = game.last_text(kHint);
  return c ? c->xscale : -1;
}

TEST_F(ShelterTest, TheHintGrowsInAfter14FramesAndGoesAtTheTenthTap) {
  open();
  for (int f = 1; f <= 14; ++f) {
    game.run(1);
    ASSERT_EQ(hint_scale(game), 0) << "drawing step " << f;
  }
  // Five steps of 0.2 reach full size, and the repeated 1.0 shows that growth stops there.
  for (double want : {0.2, 0.4, 0.6, 0.8, 1.0, 1.0}) {
    game.run(1);
    EXPECT_NEAR(hint_scale(game), want, 1e-9);
  }
  EXPECT_EQ(ctl().sizet, 1);
  for (int i = 0; i < 9; ++i) tap_floor();
  EXPECT_EQ(hint_scale(game), 1);
  tap_floor();
  EXPECT_EQ(hint_scale(game), -1);  // gone in the frame of the tenth tap

  // A prestige brings it back, growing in anew.
  gs().shelter_cow1_level = 30;
  game.run(1);
  tap(the<prestige>());
  tap(the<prestige>());
  ASSERT_EQ(gs().shelter_prestige_level, 1);
  EXPECT_EQ(hint_scale(game), 0);
  // The frame of the second prestige tap already drew the hint at 0, so 13 more complete the 14
  // frames of waiting, and the next one shows 0.2.
  game.run(13);
  EXPECT_EQ(hint_scale(game), 0);
  game.run(1);
  EXPECT_NEAR(hint_scale(game), 0.2, 1e-9);
  // A smaller depth is drawn in front, so the hint lies over the back button.
  EXPECT_LT(ctl().depth, the<shelter_button_back>().depth);
}

// Vapor 1,234,567; the hero at level 3, power 10, pump 7; helper 1 hired at power 10, speed 9.
class ShelterRowsTest : public ShelterTest {
 protected:
  void SetUp() override {
    GameState& g = gs();
    g.milk = 1234567;
    g.shelter_ukko_level = 3;
    g.shelter_ukko_power = 10;
    g.shelter_cow1_level = 7;
    // The count includes the hero, so 2 means one helper at work.
    g.shelter_cows = 2;
    g.shelter_helper1_power = 10;
    // One below the top speed of 10, which leaves helper 1 one purchase short of full strength.
    g.shelter_helper1_speed = 9;
    open();
    game.run(3);  // the total rate's text trails the helpers by two frames
  }
};

TEST_F(ShelterRowsTest, EveryAmountAndPriceStandsOnItsOwnButtonOrLine) {
  EXPECT_TRUE(game.drew_text("VAPOR: 1.23m"));
  // With a single helper pumping, the total in the top bar equals the rate on that helper's own
  // line.
  EXPECT_TRUE(game.drew_text("VAPOR/S: 45"));
  EXPECT_TRUE(game.drew_text("Idle production rate 10%"));
  EXPECT_TRUE(game.drew_text("PUMPING DEPTH 14 FEET, VAPOR PER TAP 7k"));
  EXPECT_TRUE(game.drew_text("PUMPING DEPTH 2 FEET, VAPOR PER SEC 45"));
  EXPECT_TRUE(game.drew_text("MR. BOB"));
  EXPECT_TRUE(game.drew_text(" POWER 10, PUMP LVL 7"));
  EXPECT_TRUE(game.drew_text(" POWER 10, SPEED 9, PUMP LVL 1"));
  EXPECT_FALSE(game.drew_text("MRS. HANDY POWER 1"));
  struct Case {
    const Entity* button;
    const char *label, *value;
  };
  // The level button of helper 1 reads LOCKED because its speed is still 9, although its power is
  // at MAX.
  const Case cases[] = {
      {&the<upgrade_level_1>(), "LVL UP", "153.22k"}, {&the<upgrade_power_1>(), "PWR UP", "MAX"},
      {&the<upgrade_drill_1>(), "PMP UPG", "7.12b"},  {&the<upgrade_level_2>(), "LVL UP", "LOCKED"},
      {&the<upgrade_power_2>(), "PWR UP", "MAX"},     {&the<upgrade_speed_2>(), "SPD UP", "1.17k"},
      {&the<upgrade_drill_2>(), "PMP UPG", "3.42k"},  {&the<upgrade_level_3>(), "BUY", "400"},
      {&the<upgrade_level_4>(), "BUY", "800"},        {&the<shelter_button_back>(), "EXIT", "FACTORY"},
      {&the<quick_buy_shelter>(), "HOLD TO", "BUY OFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(label_on(*c.button), c.label) << c.button->kind();
    EXPECT_EQ(value_on(*c.button), c.value) << c.button->kind();
  }
  // Rows off duty show their number, name and BUY only.
  EXPECT_EQ(value_on(the<upgrade_speed_3>()), "");
  EXPECT_EQ(value_on(the<upgrade_drill_4>()), "");
  EXPECT_EQ(line_on(the<level_icon_3>()), "1");
  EXPECT_EQ(line_on(the<level_icon_1>()), "3");
}

TEST_F(ShelterRowsTest, TheLevelButtonOpensAtFullStrengthAndLocksAtTheCap) {
  // This purchase takes the speed from 9 to 10, the last condition for the level button, which
  // then shows a price in place of LOCKED.
  tap(the<upgrade_speed_2>());
  EXPECT_EQ(gs().shelter_helper1_speed, 10);
  EXPECT_EQ(value_on(the<upgrade_level_2>()), "3k");
  EXPECT_EQ(value_on(the<upgrade_speed_2>()), "MAX");
  gs().shelter_ukko_level = 30;
  game.run(1);
  EXPECT_EQ(value_on(the<upgrade_level_1>()), "LOCKED");
  gs().quickbuy = 1;
  game.run(1);
  EXPECT_EQ(value_on(the<quick_buy_shelter>()), "BUY ON");
}

TEST_F(ShelterTest, InTheFrameOfAHireTheTopBarShowsTheOldTotal) {
  gs().milk = 100;
  open();
  game.run(2);
  tap(the<upgrade_level_2>());
  ASSERT_EQ(gs().shelter_cows, 2);
  // The tap's own frame still carries the total from before the hire; the 0.5 of the new helper
  // appears one frame later.
  EXPECT_TRUE(game.drew_text("VAPOR/S: 0"));
  game.run(1);
  EXPECT_TRUE(game.drew_text("VAPOR/S: 0.5"));
  EXPECT_EQ(gs().milk_per_sec_total, 0.5);
}

// Returns the first bar drawn in the frame, or null if there is none. The pointer leads into the
// frame's record, so look it up again after running another frame.
const DrawCall* bar(TestGame& game) {
  for (const DrawCall& c : game.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == "HB_bosstimer") return &c;
  return nullptr;
}

TEST_F(ShelterTest, FillBarsAreEightTenthsOfTheArtAtAFullBucket) {
  gs().bucketful_ukko = 5;
  open();
  game.run(1);
  ASSERT_NE(bar(game), nullptr);
  // A count of 5 fills half of the bucket, so the bar is 0.8 * 0.5 = 0.4 of the art's width.
  EXPECT_DOUBLE_EQ(bar(game)->xscale, 0.8 * 0.5);
  EXPECT_EQ(bar(game)->yscale, 1);
  int bars = 0;
  for (const DrawCall& c : game.frame_record().calls) bars += c.name == "HB_bosstimer";
  EXPECT_EQ(bars, 4);  // the pumps off duty have an empty bar
}

TEST_F(ShelterTest, AStrokeShowsItsAmountFromItsFirstFrameInPinkOverWhite) {
  gs().shelter_ukko_power = 9;
  gs().shelter_cow1_level = 111;  // 999 a tap
  open();
  game.run(1);
  tap_floor();
  const DrawCall* c = game.last_text("999 ");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->font, "title_font");
  EXPECT_EQ(c->xscale, 0.5);
  EXPECT_EQ(c->yscale, 0.5);
  // The first two colours belong to the top corners and the third to a lower one, so the text
  // fades from pink down to white.
  EXPECT_EQ(c->colours[0], (Colour{255, 75, 255}));
  EXPECT_EQ(c->colours[1], (Colour{255, 75, 255}));
  EXPECT_EQ(c->colours[2], c_white);
  EXPECT_EQ(c->halign, HAlign::center);
  EXPECT_EQ(c->valign, VAlign::middle);
}

TEST_F(ShelterTest, DripsFallTenToThirteenFramesInFrontOfTheirPump) {
  open();
  game.run(1);
  const Entity& pump = the<pora_1>();
  std::set<double> offsets;
  std::set<int> lives;
  for (int i = 0; i < 24; ++i) {
    tap_floor();
    water_drip* d = rt().first<water_drip>();
    ASSERT_NE(d, nullptr);
    offsets.insert(d->x - pump.x);
    EXPECT_EQ(d->y, pump.y - 24);
    EXPECT_LT(d->depth, pump.depth);
    // The id is kept because the drip may be destroyed while the frames run, and looking up the id
    // then tells that it is gone. Waiting for that also ensures that the next tap finds its own
    // drip, not this one.
    const int id = d->id();
    int life = 0;
    // The limit of 20 keeps a drip that never ends from hanging the test; such a life then fails
    // the range check below.
    while (rt().find(id) && life < 20) {
      game.run(1);
      ++life;
    }
    lives.insert(life);
  }
  for (double o : offsets) EXPECT_TRUE(o == 0 || o == -1 || o == 2) << o;
  for (int l : lives) EXPECT_TRUE(l >= 10 && l <= 13) << l;
  // At least two different lives among the 24 drips show that the length varies.
  EXPECT_GT(lives.size(), 1u);
}

TEST_F(ShelterTest, PumpsAndTheHeroStepOneFramePerStrokeAndWrap) {
  gs().shelter_cows = 2;
  open();
  game.run(1);
  pora_1& p = the<pora_1>();
  EXPECT_EQ(p.depth, ShelterPump::kPlacedDepth - 2);
  EXPECT_EQ(the<pora_2>().depth, ShelterPump::kPlacedDepth - 2);
  const int frames = p.sprite_frames();
  ASSERT_GT(frames, 2);
  // One tap more than the sprite has frames: tap number frames brings the index back to 0, and the
  // last tap moves it to 1.
  for (int i = 1; i <= frames + 1; ++i) {
    tap_floor();
    EXPECT_EQ(p.image_index, i % frames);
  }
  const double at = p.image_index, miner = the<miner_1>().image_index;
  const double helper_pump = the<pora_2>().image_index;
  game.run(10);
  EXPECT_EQ(p.image_index, at);  // still between strokes
  EXPECT_EQ(the<miner_1>().image_index, miner);
  EXPECT_EQ(the<pora_2>().image_index, helper_pump);
  // The hero wraps by the frame count of his own sprite, which need not match the pump's.
  EXPECT_EQ(miner, (frames + 1) % the<miner_1>().sprite_frames());
}

}  // namespace
}  // namespace fv::testing
