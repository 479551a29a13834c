// The ARTIFACTS tab: prices, guards and grey buttons, slot taps, the strip, the reveal and its
// music, the panel and the two mends.
#include <cmath>
#include <functional>

#include "arti_fixture.h"
#include "artifacts/model.h"
#include "display/plain_text.h"
#include "state/resets.h"

namespace fv::testing {
namespace {

// Plays the tab as a player would: a test prepares slots and currency in the game state, opens the
// screen, taps or drags widgets, and reads back the state, the last frame's draw calls and the
// audio voices. Prices, button colours and the reveal are refreshed as frames run, so a value
// written by hand needs a frame before its effect can be checked. Frame counts matter, because the
// press and the release of a tap fall in separate frames and an open reveal advances one step in
// each.
TEST_F(ArtiTest, PricesFollowTheCountsAndTheSelectedRarity) {
  const double buy[] = {1, 3, 7, 13, 26};
  for (int owned = 0; owned <= 4; ++owned) {
    for (int n = 1; n <= owned; ++n) put(n, {1, 1, 1, 1, 1});
    gs().arti_owned = owned;
    open_screen();
    game.run(1);
    EXPECT_EQ(gs().arti_cost_buy, buy[owned]) << owned;
  }
  // The counters are raised without filling any slots, which shows that the buy and unlock prices
  // follow the counters and not what the slots hold.
  gs().arti_owned = 20;
  gs().arti_slots_open = 20;
  game.run(1);
  EXPECT_EQ(gs().arti_cost_buy, 751799);
  EXPECT_EQ(gs().arti_cost_unlock, 5000);
  for (auto [open, price] : {std::pair{4.0, 5.0}, {5.0, 10.0}, {12.0, 150.0}, {19.0, 3000.0}}) {
    gs().arti_slots_open = open;
    game.run(1);
    EXPECT_EQ(gs().arti_cost_unlock, price) << open;
  }
  // Element 0 is padding, so that the index is the rarity of slot 1, the selected slot.
  const double tierup[] = {0, 10, 30, 100, 500, 2500};
  for (int r = 1; r <= 5; ++r) {
    gs().arti_rarity_[1] = r;
    game.run(1);
    EXPECT_EQ(gs().arti_cost_tierup, tierup[r]) << r;
  }
  gs().arti_rarity_[1] = 6;  // held at its last value
  game.run(1);
  EXPECT_EQ(gs().arti_cost_tierup, 2500);
  EXPECT_EQ(gs().arti_cost_reroll, 10);
}

// One button's guard: the state that refuses it and, where one unit more lets it act, the
// amount held exactly at the price.
struct GuardCase {
  const char* name;
  // Applied after the common setup of a case, so it can overwrite parts of it.
  std::function<void(GameState&)> set;
  // A lookup and not a pointer, because the button is fetched only after the case has opened its
  // screen.
  std::function<Entity*(Runtime&)> button;
  double GameState::*currency;  // null when no amount one short is the refusal
};

TEST_F(ArtiTest, ARefusedTapPaysNothingPlaysNoClickAndItsButtonIsGreyExactlyThen) {
  // Turns a widget value into a lookup for its type. The value serves only to carry the type into
  // decltype; the returned lambda captures nothing and asks the runtime anew when called.
  auto first = [](auto tag) {
    return [](Runtime& rt) -> Entity* { return rt.first<decltype(tag)>(); };
  };
  // Each case leaves a single reason to refuse. Where a limit refuses, the currency is 1e9, so
  // money cannot be the cause. Where money refuses, it is one below the price: with one artifact
  // owned the next costs 3, a level-up from level 3 costs 2, a tier-up from rarity 2 costs 30, a
  // reroll 10 and the fifth slot 5.
  const GuardCase cases[] = {
      {"no free slot",
       [](GameState& g) {
         for (int n = 1; n <= 4; ++n) testing::put(g, n, {1, 1, 1, 1, 1});
         g.arti_owned = 4;
         g.dust = 1e9;
       },
       first(arti_buy{}), nullptr},
      {"20 open", [](GameState& g) { g.arti_slots_open = 20, g.caps = 1e9; },
       first(arti_slot_buy{}), nullptr},
      {"mythic", [](GameState& g) { g.arti_rarity_[1] = 6, g.caps = 1e9; }, first(arti_tierup{}),
       nullptr},
      {"buy one shard short", [](GameState& g) { g.dust = 2; }, first(arti_buy{}),
       &GameState::dust},
      {"level-up one shard short", [](GameState& g) { g.arti_level_[1] = 3, g.dust = 1; },
       first(arti_levelup{}), &GameState::dust},
      {"tier-up one cap short", [](GameState& g) { g.arti_rarity_[1] = 2, g.caps = 29; },
       first(arti_tierup{}), &GameState::caps},
      {"reroll one cap short", [](GameState& g) { g.caps = 9; }, first(arti_reroll{}),
       &GameState::caps},
      {"unlock one cap short", [](GameState& g) { g.caps = 4; }, first(arti_slot_buy{}),
       &GameState::caps},
  };
  const GameState start = gs();
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restoring the copy keeps the slots and currency of one case out of the next. Sound effects
    // are then switched on, since a missing click would prove nothing with them off.
    gs() = start;
    gs().sfx = 1;
    gs().arti_slots_open = 4;
    put(1, {1, 1, 1, 1, 1});
    gs().arti_owned = 1;
    c.set(gs());
    open_tab();
    Entity& b = *c.button(rt());
    EXPECT_EQ(b.sprite, "button_gray");
    EXPECT_TRUE(b.visible);
    const GameState before = gs();
    // Clicks are compared as a difference, because choosing the tab may have left some already.
    // The fixture gives the click an enormous length, so its voices do not run out between two
    // counts.
    const int clicks = sounds("click");
    tap(b);
    EXPECT_EQ(gs().dust, before.dust);
    EXPECT_EQ(gs().caps, before.caps);
    EXPECT_EQ(gs().arti_owned, before.arti_owned);
    EXPECT_EQ(gs().arti_slots_open, before.arti_slots_open);
    EXPECT_EQ(gs().arti_rarity_[1], before.arti_rarity_[1]);
    EXPECT_EQ(gs().arti_level_[1], before.arti_level_[1]);
    EXPECT_EQ(gs().arti_id_[1], before.arti_id_[1]);
    EXPECT_EQ(gs().buying_arti, 0);
    EXPECT_EQ(sounds("click"), clicks);
    if (!c.currency) continue;
    // One more: the price held exactly, paid down to 0, in colour and with a click.
    gs().*c.currency += 1;
    // The button picks its colour while a frame runs, so the added unit shows in the sprite only
    // after this one.
    game.run(1);
    EXPECT_NE(b.sprite, "button_gray");
    tap(b);
    EXPECT_EQ(gs().*c.currency, 0);
    EXPECT_EQ(sounds("click"), clicks + 1);
  }
}

TEST_F(ArtiTest, MaxCaptionAtMythicAndPricesOnGreyButtons) {
  // Rarity 6 and 20 open slots bring both buttons to their limit. The tier-up button then shows
  // MAX at its own position, while the unlock button goes on showing its last price, 5000, in
  // grey.
  put(1, {1004, 6, 3, 1, 1});
  gs().arti_owned = 1;
  gs().arti_slots_open = 20;
  open_tab();
  const Entity& tierup = the<arti_tierup>();
  ASSERT_NE(text("MAX"), nullptr);
  EXPECT_EQ(text("MAX")->x, tierup.x);
  EXPECT_EQ(text("MAX")->y, tierup.y);
  EXPECT_NE(text("5000"), nullptr);
  EXPECT_EQ(the<arti_slot_buy>().sprite, "button_gray");
}

TEST_F(ArtiTest, ALockedSlotPulsesAndSelectsNothing) {
  gs().sfx = 1;
  put(1, {1, 1, 1, 1, 1});
  put(2, {2, 1, 2, 1, 1});
  gs().arti_owned = 2;
  open_tab();
  const int clicks = sounds("click");
  const double frame_scale = the<arti_slot_kehys>().image_xscale;
  // Four slots are open, so slot 6 is locked. It swells to 1.6 and is back at 1 three frames
  // later, while the selection, the frame's scale and the click count stay as they were.
  tap(slot(6));
  EXPECT_DOUBLE_EQ(slot(6).image_xscale, 1.6);
  EXPECT_EQ(gs().arti_slot_selected, 1);
  EXPECT_EQ(sounds("click"), clicks);
  EXPECT_EQ(the<arti_slot_kehys>().image_xscale, frame_scale);
  game.run(3);
  EXPECT_EQ(slot(6).image_xscale, 1);
  // An open slot selects, grows the frame and clicks; the frame stands on it.
  tap(slot(2));
  EXPECT_EQ(gs().arti_slot_selected, 2);
  EXPECT_EQ(sounds("click"), clicks + 1);
  EXPECT_DOUBLE_EQ(the<arti_slot_kehys>().image_xscale, 1.8);
  EXPECT_EQ(the<arti_slot_kehys>().x, slot(2).x);
  EXPECT_EQ(the<arti_slot_kehys>().y, slot(2).y);
  EXPECT_EQ(gs().arti_name, "SWORD");
}

TEST_F(ArtiTest, AClosingTapActsOnItsRelease) {
  gs().dust = 100;
  gs().caps = 100;
  open_tab();
  tap(the<arti_buy>());
  ASSERT_EQ(gs().buying_arti, 1);
  ASSERT_EQ(gs().arti_id_[1] > 0, true);
  // REROLL: its press closes the reveal, its release rerolls and opens a new one.
  game.press(the<arti_reroll>().x, the<arti_reroll>().y);
  // Press and release are sent one by one here, because tap would hide the state between them.
  game.run(1);
  EXPECT_EQ(gs().buying_arti, 0);
  game.release(the<arti_reroll>().x, the<arti_reroll>().y);
  game.run(1);
  EXPECT_EQ(gs().caps, 90);
  EXPECT_EQ(gs().buying_arti, 1);
  // LEVEL UP: closed by the press, levelled by the release, no new reveal.
  tap(the<arti_levelup>());
  EXPECT_EQ(gs().arti_level_[1], 2);
  EXPECT_EQ(gs().buying_arti, 0);
}

TEST_F(ArtiTest, PurchasesFillTheLowestSlotAtLevelN) {
  // 11 shards cover exactly three purchases and 5 caps exactly one unlock, so both end at 0. From
  // the second round on, the tap on the buy button also closes the reveal left by the purchase
  // before.
  gs().dust = 11;
  gs().caps = 5;
  open_tab();
  for (int n = 1; n <= 3; ++n) {
    tap(the<arti_buy>());
    EXPECT_EQ(gs().arti_slot_selected, n);
    EXPECT_EQ(gs().arti_level_[n], n);
    EXPECT_TRUE(arti::is_item_id(gs().arti_id_[n]));
    EXPECT_GE(gs().arti_rarity_[n], 1);
    EXPECT_LE(gs().arti_suffix_[n], 11);
    EXPECT_EQ(gs().arti_can_roll_[n], 0);
    // The lowered flag and a factor other than 1 show that the purchase has already run the
    // recomputation that draws the factor.
    EXPECT_NE(gs().artikerroin_[n], 1);
  }
  EXPECT_EQ(gs().dust, 0);  // 1 + 3 + 7
  EXPECT_EQ(gs().arti_slots_free, 1);
  EXPECT_EQ(gs().draw_arti_cost_buy, "13");
  tap(the<arti_slot_buy>());
  EXPECT_EQ(gs().arti_slots_open, 5);
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().arti_slot_selected, 3);
}

TEST(ArtiIcon, OnlyTheThirtyItemsAtRaritiesOneToSixHaveArt) {
  EXPECT_EQ(*artifact_icon(1004, 6), "arti_1004_6");
  EXPECT_EQ(*artifact_icon(2010, 1), "arti_2010_1");
  // The refused ids are the empty slot's −1 and values just outside the blocks 1 to 10, 1001 to
  // 1010 and 2001 to 2010. Ids are doubles, so 5.5 must be refused and not rounded to an item.
  for (auto [id, rarity] : {std::pair{-1.0, 1.0}, {0.0, 1.0}, {11.0, 1.0}, {1000.0, 2.0},
                            {2011.0, 3.0}, {5.0, 0.0}, {5.0, 7.0}, {5.5, 1.0}})
    EXPECT_EQ(artifact_icon(id, rarity), nullptr) << id << " " << rarity;
}

// ---- The strip ------------------------------------------------------------------------------

TEST_F(ArtiTest, TheStripDragsAsOneAndSpringsBack) {
  open_tab();
  // Slots are numbered down and then across: 3 starts the second column, and 19 and 20 form the
  // tenth, 9 spacings from the first. More than 260 px puts that last column beyond x 310 on a
  // screen 360 wide, so there is something to scroll.
  const double x0 = slot(1).x, spacing = slot(3).x - slot(1).x;
  ASSERT_EQ(x0, 50);
  ASSERT_GT(9 * spacing, 260);
  // A tap within 10 px never scrolls.
  game.press(200, 400);
  game.run(1);
  // The pointer moves 9 px on each axis, which stays under the threshold although the straight
  // distance is 12.7.
  game.move(209, 391);
  game.run(1);
  game.release(209, 391);
  game.run(1);
  EXPECT_EQ(slot(1).x, x0);
  // A drag moves it by the whole offset at once.
  game.press(200, 400);
  game.run(1);
  game.move(185, 400);
  game.run(1);
  // Past the threshold the strip takes the full 15 px, not just the 5 beyond it.
  EXPECT_EQ(slot(1).x, x0 - 15);
  EXPECT_EQ(slot(20).x, x0 - 15 + 9 * spacing);
  EXPECT_EQ(slot(20).y - slot(19).y, slot(2).y - slot(1).y);
  game.release(185, 400);
  game.run(1);
  // Let go 90 px beyond the first column's bound: 60, 40, 26.7 beyond.
  game.press(200, 400);
  game.run(1);
  // The earlier drag left the strip 15 px to the left, so the move first makes up for those and
  // then adds 90: the pointer goes from 200 to 305 and slot 1 from 35 to 140.
  game.move(200 + 90 + (x0 - slot(1).x), 400);
  game.run(1);
  EXPECT_DOUBLE_EQ(slot(1).x, 50 + 90);
  game.release(0, 0);
  game.move(0, 0);
  // The part beyond the bound keeps two thirds of itself each frame. The pointer's jump to the
  // corner after the release must not drag the strip along.
  const double beyond[] = {60, 40, 80.0 / 3};
  for (double b : beyond) {
    game.run(1);
    EXPECT_NEAR(slot(1).x - 50, b, 1e-9);
  }
}

TEST_F(ArtiTest, TheStripFollowsThePanelAndShowsOnlyOnTabFour) {
  gs().max_stage = 25;
  // The steps of open_tab are written out because the test needs the resting position before the
  // tap and the visibility directly after it.
  open_screen();
  EXPECT_FALSE(slot(1).visible);
  const double rest_y = slot(1).y;
  ASSERT_TRUE(game.tap(*tab_button(rt(), 4)));
  EXPECT_TRUE(slot(20).visible);
  game.run(12);
  // The strip rises by the same distance as the panel, so slots and buttons keep their spacing
  // while it moves.
  EXPECT_EQ(rest_y - slot(1).y, kTabBarY - kPanelOpenY);
  EXPECT_EQ(the<arti_buy>().y - slot(1).y, 538 - 272);
  // At rest the strip lies below the screen, clear of the tab buttons.
  EXPECT_GT(rest_y - 15, 640);
  EXPECT_EQ(slot(1).depth, -13);
  EXPECT_EQ(the<arti_slot_kehys>().depth, -14);
  EXPECT_EQ(ctl().depth, -15);
}

// ---- The reveal -----------------------------------------------------------------------------

struct RevealFrame {
  // Counted from 1, the frame of the release that opens the reveal.
  int frame;
  // The darkening, the horizontal scales of the icon and of the background, and the background's
  // angle.
  double alpha, icon, back, angle;
};

TEST_F(ArtiTest, TheRevealFollowsItsTableAndAPressClosesItWithoutTheAngle) {
  put(1, {1008, 3, 2, 1, 1});
  gs().arti_owned = 1;
  gs().caps = 200;
  open_tab();
  tap(the<arti_tierup>());  // frame 1 of the reveal is the frame of the release
  // The darkening gains 0.05 a frame and holds at 0.8 from frame 16. After frame 7 the icon loses
  // 0.2 a frame until it rests at 5.8, so frame 14 has 7.8 − 7 × 0.2 = 6.4. The background first
  // gains 0.8 a frame, 1.8 + 6 × 0.8 = 6.6 at frame 7, and later loses 0.5, from 11.7 at frame 14
  // to 10.7 at 16. The angle gains 1 a frame throughout.
  const RevealFrame table[] = {{1, 0.05, 2, 1.8, 1},     {7, 0.35, 7.8, 6.6, 7},
                               {14, 0.7, 6.4, 11.7, 14}, {16, 0.8, 6.0, 10.7, 16},
                               {17, 0.8, 5.8, 10.2, 17}, {22, 0.8, 5.8, 7.7, 22}};
  int at = 1;
  for (const RevealFrame& f : table) {
    // The tap has already drawn frame 1, so the first row runs 0 frames and each later row runs
    // the difference.
    game.run(f.frame - at);
    at = f.frame;
    SCOPED_TRACE(f.frame);
    const DrawCall* back = sprite_call("big_arti_tausta");
    const DrawCall* icon = sprite_call("arti_1008_4");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->xscale, f.icon, 1e-9);
    EXPECT_EQ(icon->x, 180);
    EXPECT_EQ(icon->y, 200);
    EXPECT_NEAR(back->xscale, f.back, 1e-9);
    EXPECT_EQ(back->angle, f.angle);
    EXPECT_EQ(back->frame, 3);  // EPIC
    EXPECT_EQ(back->alpha, 0.7);
    EXPECT_NEAR(ctl().alpha, f.alpha, 1e-9);
  }
  // A press in frame 3 of the next reveal draws that frame and closes it.
  tap(the<arti_reroll>());
  game.run(1);
  game.press(5, 420);
  game.run(1);
  ASSERT_NE(sprite_call("big_arti_tausta"), nullptr);
  // The closing press still draws frame 3 in full, 1.8 + 2 × 0.8 = 3.4, before the scale and the
  // counter go back to their starting values.
  EXPECT_NEAR(sprite_call("big_arti_tausta")->xscale, 3.4, 1e-9);
  // The name is looked up from the slot again, because the reroll may have changed the item.
  const std::string icon = *artifact_icon(gs().arti_id_[1], gs().arti_rarity_[1]);
  EXPECT_NEAR(sprite_call(icon)->xscale, 4, 1e-9);
  EXPECT_NEAR(darkening(), 0.15, 1e-9);
  EXPECT_EQ(gs().buying_arti, 0);
  EXPECT_EQ(ctl().bigartiscale, 1);
  EXPECT_EQ(ctl().counter1, 0);
  game.release(5, 420);
  game.run(1);
  EXPECT_EQ(sprite_call("big_arti_tausta"), nullptr);
  // A new reveal starts at frame 1 with the angle going on.
  const double angle = ctl().bigartiangle;
  tap(the<arti_reroll>());
  EXPECT_NEAR(ctl().alpha, 0.05, 1e-9);
  ASSERT_NE(sprite_call("big_arti_tausta"), nullptr);
  EXPECT_EQ(sprite_call("big_arti_tausta")->angle, angle + 1);
  EXPECT_EQ(angle, 22 + 1 + 3);  // the first reveal, its closing frame, three of the second
}

TEST_F(ArtiTest, TheRevealDucksTheMusicOnlyWithMusicOnAndLeavesItToACraftedPart) {
  for (double sound : {1.0, 0.0}) {
    SCOPED_TRACE(sound);
    gs().sound = sound;
    gs().dust = 10;
    open_tab();
    // Silence and a gain of 1 give both passes the same start. The raredrop sound is made too long
    // to end by itself, so its end after the closing tap must come from the closing.
    rt().audio().stop_all();
    rt().audio().set_gain("music", 1, 0);
    rt().audio().play("music", true);
    rt().audio().set_length("raredrop", 1e12);
    tap(the<arti_buy>());
    game.run(20);
    EXPECT_EQ(rt().audio().is_playing("raredrop"), sound == 1);
    EXPECT_EQ(rt().audio().gain("music") < 0.2, sound == 1);
    // Closed: restored from the next frame, while no drone part waits.
    game.tap(5, 420);
    game.run(20);
    EXPECT_FALSE(rt().audio().is_playing("raredrop"));
    EXPECT_DOUBLE_EQ(rt().audio().gain("music"), 1);
    // Emptying slot 1 puts the next purchase back there at price 1, which the remaining shards can
    // pay.
    gs().arti_owned = 0;
    gs().arti_id_[1] = -1;
  }
  gs().sound = 1;
  // With crafting_drone at 1, closing the reveal does not restore the gain, and the music stays
  // low.
  gs().crafting_drone = 1;
  tap(the<arti_buy>());
  game.run(20);
  game.tap(5, 420);
  game.run(20);
  EXPECT_LT(rt().audio().gain("music"), 0.2);
}

TEST_F(ArtiTest, AnEmptySelectedSlotRevealsNoBackgroundAndAFullResetClosesTheReveal) {
  gs().buying_arti = 1;  // left open by Back, then the slot emptied
  open_screen();
  game.run(1);
  EXPECT_EQ(sprite_call("big_arti_tausta"), nullptr);
  // The reveal still runs its first frame and darkens the screen by 0.05, although the empty slot
  // gives it no background and no level text.
  EXPECT_NEAR(darkening(), 0.05, 1e-9);
  EXPECT_EQ(text("LEVEL 0"), nullptr);
  reset(gs(), rt().random());
  EXPECT_EQ(gs().buying_arti, 0);
}

// ---- The panel ------------------------------------------------------------------------------

TEST_F(ArtiTest, ThePanelsThirdLineAndItsTail) {
  struct Case {
    double level, suffix;
    const char* third;
    bool maxed;
  } cases[] = {{4, 6, "+0.8SEC FASTER HERO REVIVE TIME", false},
               {5, 5, "+50 MAX FOGRIM", true},
               {9, 8, "+2.5 FOGRIM REGENERATION", true},
               {7, 1, "+50% CHANCE FOR EXTRA BOTTLE CAP FROM A BARREL", true}};
  // Amounts follow the capped level: 4 × 0.2 = 0.8, 5 × 10 = 50, and at level 9 still 5 × 0.5 =
  // 2.5. The tail says MAXED from level 5 on; below that a single blank is drawn instead. Either
  // one starts where the measured width of the line ends.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.third);
    put(1, {2009, 3, c.level, 3, c.suffix});
    gs().arti_owned = 1;
    open_tab();
    const DrawCall* third = text(c.third);
    ASSERT_NE(third, nullptr);
    const DrawCall* tail = text(c.maxed ? " (MAXED)" : " ");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->y, third->y);
    EXPECT_DOUBLE_EQ(tail->x, 10 + rt().draw().metrics().width("small_font", c.third));
  }
  put(1, {7, 3, 7, 1, 1});
  open_tab();
  // The rating is level × rarity, 7 × 3 = 21, and it equals the total because slot 1 holds the
  // only artifact.
  EXPECT_NE(text("POWER RATING 21"), nullptr);
  EXPECT_NE(text("TOTAL POWER 21"), nullptr);
  EXPECT_NE(text("HEAVY ASHWOOD MAUL OF LUCK"), nullptr);
  EXPECT_NE(text("RARE"), nullptr);
  EXPECT_EQ(text("LEVEL 7")->y, slot(2).y + 45);
}

TEST_F(ArtiTest, TheGreetingShowsUntilTheFirstPurchase) {
  // One shard is exactly the price of the first artifact. That purchase removes the vendor with
  // its greeting and brings in the action buttons.
  gs().dust = 1;
  open_tab();
  const DrawCall* line = text("Prestige at stage 20 to earn");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->y, the<arti_vendor>().y - 40);
  EXPECT_TRUE(the<arti_vendor>().visible);
  EXPECT_FALSE(the<arti_levelup>().visible);
  tap(the<arti_buy>());
  game.run(1);
  EXPECT_EQ(text("Prestige at stage 20 to earn"), nullptr);
  EXPECT_FALSE(the<arti_vendor>().visible);
  EXPECT_TRUE(the<arti_levelup>().visible);
}

}  // namespace
}  // namespace fv::testing
