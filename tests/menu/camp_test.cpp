// The TRAINING CAMP on a screen: purchases by taps and holds, their guards, the flash, the
// quick-buy switch, and what the page shows.
#include "menu_fixture.h"

#include "display/plain_text.h"
#include "display/text.h"

namespace fv::testing {
namespace {

// Each test starts with the camp's tab open. hero() needs a hero in the slot and hold() needs an
// entity with a box, since neither checks. A hold of n frames runs n updates with the button down
// and one more for the release, which with quick-buy on makes n + 1 chances to buy.
class CampTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    open_tab(1);
  }
  Hero& hero(int slot) { return *hero_in_slot(rt(), slot); }
  // Holds the button for `frames` frames (press frame included), then releases over it.
  void hold(const Entity& e, int frames) {
    auto b = *e.box();
    const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
    game.press(x, y);
    game.run(frames);
    game.release(x, y);
    game.run(1);
  }
  int flashes() { return rt().count<levelup_effect>(); }
};

TEST_F(CampTest, RankUpPaysRaisesTheRankAndTheHitPoints) {
  // 15 gold covers the first price of 10 and leaves 5, less than the next price of 16. The refused
  // second tap must change neither rank nor gold, and it adds no click.
  gs().money = 15;
  const double hp = hero(1).hp_cur;
  const int before = clicks();
  tap(the<upgrade_weapon>());
  EXPECT_EQ(gs().money, 5);
  EXPECT_EQ(gs().ukko_rank, 1);
  EXPECT_EQ(hero(1).hp_cur, std::floor(hp * 1.31));
  EXPECT_EQ(gs().upgrade_cost_1, 16);
  EXPECT_EQ(gs().draw_money, "5");
  EXPECT_EQ(clicks(), before + 1);
  ASSERT_EQ(flashes(), 1);
  const levelup_effect& f = the<levelup_effect>();
  EXPECT_EQ(f.x, the<slot_1>().x);
  EXPECT_EQ(f.y, the<slot_1>().y);
  EXPECT_EQ(f.depth, the<slot_1>().depth - 1);
  tap(the<upgrade_weapon>());  // 5 gold does not cover 16
  EXPECT_EQ(gs().ukko_rank, 1);
  EXPECT_EQ(gs().money, 5);
  EXPECT_EQ(clicks(), before + 1);
}

TEST_F(CampTest, LevelUpAtRankFiveResetsTheRank) {
  gs().ukko_rank = 5;
  gs().money = 600;
  // The rank was written directly, so a frame has to pass before the price follows it to 500.
  // After the level-up the rank is 0 again and the price is 800.
  game.run(1);
  EXPECT_EQ(gs().upgrade_cost_1, 500);
  const double hp = hero(1).hp_cur;
  tap(the<upgrade_weapon>());
  EXPECT_EQ(gs().ukko_rank, 0);
  EXPECT_EQ(gs().ukko_power, 1);
  EXPECT_EQ(gs().money, 100);
  EXPECT_EQ(hero(1).hp_cur, std::floor(hp * 6.27));
  EXPECT_EQ(gs().upgrade_cost_1, 800);
}

TEST_F(CampTest, FallenHeroIsRankedButStaysDown) {
  gs().money = 100;
  // The gold is spent and the rank rises, but 0 hit points stay 0, so buying a rank does not
  // revive a hero.
  hero(1).hp_cur = 0;
  tap(the<upgrade_weapon>());
  EXPECT_EQ(gs().ukko_rank, 1);
  EXPECT_EQ(gs().money, 90);
  EXPECT_EQ(hero(1).hp_cur, 0);
}

TEST_F(CampTest, NothingIsBoughtUnlessTheCampIsChosen) {
  gs().money = 1e6;
  tap(tab(3));  // another tab
  ASSERT_EQ(gs().GUI_selected, 3);
  // The buttons still exist while another tab or none is open, so a purchase has to depend on the
  // chosen tab. The checks at the end cover both states at once, and 1e6 gold would pay every
  // price tried here, so a lack of gold cannot hide a mistake.
  for (const Entity* b : std::initializer_list<const Entity*>{
           &the<upgrade_weapon>(), &the<upgrade_weapon2>(), &the<upgrade_smith>(), &the<quick_buy>()})
    tap(*b);
  game.tap(180, 100);  // close
  ASSERT_EQ(gs().GUI_selected, 0);
  tap(the<upgrade_weapon>());
  EXPECT_EQ(gs().money, 1e6);
  EXPECT_EQ(gs().ukko_rank, 0);
  EXPECT_EQ(gs().cows, 1);
  EXPECT_EQ(gs().smith_level_real, 1);
  EXPECT_EQ(gs().quickbuy, 0);
}

TEST_F(CampTest, HiresTheSecondHeroThenTheThird) {
  ASSERT_EQ(gs().cows, 1);
  gs().money = 1e6;
  tap(the<upgrade_weapon3>());  // the third waits for the second
  EXPECT_EQ(gs().cows, 1);
  EXPECT_EQ(gs().money, 1e6);

  // 60 gold pays the hire at 50 and then the rank-up at 10, one per tap.
  gs().money = 60;
  tap(the<upgrade_weapon2>());  // hires only, no rank-up in the same tap
  EXPECT_EQ(gs().cows, 2);
  EXPECT_EQ(gs().money, 10);
  EXPECT_EQ(gs().helper1_rank, 0);
  EXPECT_EQ(flashes(), 0);
  tap(the<upgrade_weapon2>());
  EXPECT_EQ(gs().helper1_rank, 1);
  EXPECT_EQ(gs().money, 0);

  gs().money = 3000;
  tap(the<upgrade_weapon3>());
  EXPECT_EQ(gs().cows, 3);
  EXPECT_EQ(gs().money, 0);
}

TEST_F(CampTest, BlacksmithTierDoublesEveryHerosHitPoints) {
  gs().money = 150;
  // Slots 2 and 3 have hero objects before they are hired, so the armor tier has to reach all
  // three.
  const double hp[] = {hero(1).hp_cur, hero(2).hp_cur, hero(3).hp_cur};
  tap(the<upgrade_smith>());
  EXPECT_EQ(gs().money, 50);
  EXPECT_EQ(gs().upgrade_cost_4, 1600);
  EXPECT_EQ(gs().draw_upgrade_cost_4, "1.6k");
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(hero(s).hp_cur, 2 * hp[s - 1]) << s;
  ASSERT_EQ(flashes(), 1);
  EXPECT_EQ(the<levelup_effect>().x, the<smith_icon>().x);
  EXPECT_EQ(the<levelup_effect>().depth, -13);
}

TEST_F(CampTest, QuickBuyBuysEveryHeldFrameAndOnceMoreOnRelease) {
  tap(the<quick_buy>());
  ASSERT_EQ(gs().quickbuy, 1);
  // The hold buys on each of its k frames and the release buys once more, so 1 frame gives rank 2
  // and 3 frames give rank 4, still short of a level-up.
  for (int k : {1, 3}) {
    gs().ukko_rank = gs().ukko_power = 0;
    gs().money = 1e9;
    game.run(1);
    hold(the<upgrade_weapon>(), k);
    EXPECT_EQ(gs().ukko_rank, k + 1) << k;
  }
  // Gold runs out: 10 + 16 + 25 = 51 buys three of five.
  gs().ukko_rank = 0;
  gs().money = 60;
  game.run(1);
  // A fourth rank would cost 40 and only 9 gold is left, so the last held frame and the release
  // buy nothing.
  hold(the<upgrade_weapon>(), 4);
  EXPECT_EQ(gs().ukko_rank, 3);
  EXPECT_EQ(gs().money, 9);
  EXPECT_EQ(gs().draw_money, "9");
}

TEST_F(CampTest, QuickBuyHireThenRanksTheNewHero) {
  tap(the<quick_buy>());
  gs().money = 1e9;
  hold(the<upgrade_weapon2>(), 3);
  EXPECT_EQ(gs().cows, 2);
  EXPECT_EQ(gs().helper1_rank, 3);  // two held frames and the release after the hire
}

TEST_F(CampTest, QuickBuyFlashesOncePerIconAtATime) {
  tap(the<quick_buy>());
  gs().money = 1e12;
  hold(the<upgrade_weapon>(), 4);
  // A level takes six purchases, five ranks and the level-up itself, so this sum counts purchases
  // even when the hold crosses a level.
  EXPECT_EQ(gs().ukko_rank + 6 * gs().ukko_power, 5);
  EXPECT_EQ(flashes(), 2);  // one from the holds, one from the release's tap
}

TEST_F(CampTest, QuickBuyOffBuysOnlyOnTheRelease) {
  gs().money = 1e9;
  // The five held frames buy nothing here; the single rank comes from the release.
  hold(the<upgrade_weapon>(), 5);
  EXPECT_EQ(gs().ukko_rank, 1);
}

TEST_F(CampTest, QuickBuySwitchCaptionTurnsInTheSameFrame) {
  EXPECT_TRUE(drew("BUY OFF"));
  tap(the<quick_buy>());
  EXPECT_TRUE(drew("BUY ON"));
  EXPECT_FALSE(drew("BUY OFF"));
  EXPECT_TRUE(drew("HOLD TO"));
  tap(the<quick_buy>());
  EXPECT_EQ(gs().quickbuy, 0);
}

TEST_F(CampTest, FlashGrowsAndGoesOnItsOwn) {
  gs().money = 10;
  tap(the<upgrade_weapon>());
  // The reference is read only before the loop, because the loop runs until the effect is gone.
  // The limit of 20 frames keeps a flash that does not end from hanging the test.
  const levelup_effect& f = the<levelup_effect>();
  EXPECT_EQ(f.image_xscale, 2);
  EXPECT_EQ(f.image_alpha, 0.8);
  EXPECT_EQ(f.image_speed, 1.2);
  int frames = 0;
  while (flashes() && frames < 20) game.run(1), ++frames;
  EXPECT_EQ(frames, 5);
}

TEST_F(CampTest, SlotOneButtonBouncesOnAPress) {
  upgrade_weapon& b = the<upgrade_weapon>();
  const double sx = b.xscale;
  auto box = *b.box();
  game.press((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
  std::vector<double> scales;
  // Scales are taken relative to the button's rest scale. The first frame after the press reads
  // 0.15 more, then 0.05 comes off each frame down to 0, where it stays although the button is
  // still pressed.
  for (int i = 0; i < 5; ++i) game.run(1), scales.push_back(b.image_xscale - sx);
  const double want[] = {0.15, 0.10, 0.05, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(scales[i], want[i], 1e-9) << i;
}

TEST_F(CampTest, PricesAndGoldPerKillEveryFrame) {
  gs().helper2_rank = 2;
  gs().helper2_power = 1;
  gs().stage = 5;
  // Slot 3's dwarf brings the gold perk once hired (the heroes keep the flag).
  gs().cows = 3;
  ASSERT_EQ(gs().race_selected_[3], 3);
  gs().party_perk_3_active = 1;
  gs().party_perk_effect_[3] = 100;
  game.run(1);
  // Rank 2 at power 1 is 25.6 * 80 = 2048; flooring the rank's price to 25 first would give 2000.
  EXPECT_EQ(gs().upgrade_cost_3, 2048);
  // Stage 5 pays 5 per kill, and the perk's 100 percent doubles it. Below, with the perk's flag
  // cleared, it falls back to 5 on the next frame.
  EXPECT_EQ(gs().money_per_kill, 10);
  gs().cows = 1;
  gs().party_perk_3_active = 0;
  game.run(1);
  EXPECT_EQ(gs().money_per_kill, 5);
}

TEST_F(CampTest, OneHeroPageShowsHiresAndEmptyPerks) {
  game.run(1);
  EXPECT_TRUE(drew("HUMAN PISTOLIER"));
  EXPECT_TRUE(drew(gs().race_draw_[2] + " " + gs().class_draw_[3]));
  EXPECT_TRUE(drew(gs().race_draw_[3] + " " + gs().class_draw_[2]));
  int ranks = 0, hires = 0;
  for (const DrawCall* c : game.texts()) {
    // Each comparison adds 1 or 0 for a drawn text. All three heroes show a rank, while only the
    // two not yet hired show HIRE.
    ranks += c->name == "RANK 0/5" && c->colours[0] == dark_orange;
    hires += c->name == "HIRE" && c->colours[0] == light_orange;
  }
  EXPECT_EQ(ranks, 3);
  EXPECT_EQ(hires, 2);
  EXPECT_TRUE(drew(gs().draw_hire_cost_1));
  EXPECT_TRUE(drew("3k"));
  EXPECT_EQ(the<party_perk_slot_1>().sprite, "party_perk_1");
  EXPECT_EQ(the<party_perk_slot_2>().sprite, "party_perk_0");
  EXPECT_EQ(the<party_perk_slot_3>().sprite, "party_perk_0");
  EXPECT_TRUE(drew(gs().party_perk_name_[1]));
  EXPECT_FALSE(drew(gs().party_perk_name_[2]));
  EXPECT_TRUE(drew("RACIAL PERKS"));
  EXPECT_TRUE(drew("BLACKSMITH"));
  EXPECT_TRUE(drew("NEXT TIER UNLOCKS:"));
  EXPECT_TRUE(drew("ARMOR UPGRADE"));
  EXPECT_TRUE(drew("100% HP"));
  const std::string hp = hero(3).draw_hp_cur + "/" + hero(3).draw_hp_max;
  EXPECT_TRUE(drew(hp));
  const DrawCall* stat = text(hp);
  EXPECT_EQ(stat->x, the<icon_hp_3>().x + 20);
  EXPECT_EQ(stat->y, the<icon_hp_3>().y - 1);
  EXPECT_EQ(stat->font, "small_font");
  EXPECT_EQ(stat->colours[0], light_orange);
  hero(1).crit_chance_real = 7.25;  // the drawing reads the hero's current figures
  hero(1).parry_real = 33;
  game.run(1);
  // The expected text is built from the hero's fields after the frame, so the check holds even if
  // the update has changed the values set above.
  EXPECT_EQ(text_at(the<icon_crit_chance_1>().x + 20, the<icon_crit_chance_1>().y - 1)->name,
            plain_text(hero(1).crit_chance_real) + "%");
  EXPECT_EQ(text_at(the<icon_parry_1>().x + 20, the<icon_parry_1>().y - 1)->name,
            plain_text(hero(1).parry_real) + "%");
  EXPECT_EQ(the<slot_1>().sprite, "icon_race_1");
  EXPECT_EQ(the<slot_1_1>().sprite, "icon_class_1");
  EXPECT_EQ(the<upgrade_weapon2>().sprite, "button_gray");  // 0 gold does not cover 50
}

TEST_F(CampTest, ButtonArtByRankAndGold) {
  struct Case {
    double rank, money;
    const char *art, *label;
  };
  // Rank 5 costs 500 and rank 0 costs 10, so the last two rows are one gold short. The label
  // follows the rank alone, while the art also turns gray for lack of gold.
  const Case cases[] = {{4, 1e6, "button_blue", "RANK UP"},
                        {5, 1e6, "button_green", "LVL UP"},
                        {5, 499, "button_gray", "LVL UP"},
                        {0, 9, "button_gray", "RANK UP"}};
  for (const Case& c : cases) {
    gs().ukko_rank = c.rank;
    gs().money = c.money;
    game.run(2);
    EXPECT_EQ(the<upgrade_weapon>().sprite, c.art) << c.rank << " " << c.money;
    EXPECT_TRUE(drew(c.label));
  }
  gs().cows = 1;
  gs().money = 3000;
  game.run(2);
  EXPECT_EQ(the<upgrade_weapon3>().sprite, "button_yellow");  // shows while a tap could not hire
}

TEST_F(CampTest, BadgesSwitchToTheSmallFontFromOneHundred) {
  gs().ukko_power = 100;
  gs().helper1_power = 99;
  gs().smith_level_real = 250;
  game.run(1);
  struct Case {
    const Entity& badge;
    const char *value, *font;
  };
  // The 99 and 100 stand on either side of the font switch. The blacksmith's badge shows
  // smith_level_real, the running count of tiers, and not the cycle's smith_level.
  const Case cases[] = {{the<icon_lvl_1>(), "100", "small_font"},
                        {the<icon_lvl_2>(), "99", "main_font"},
                        {the<icon_lvl_3>(), "0", "main_font"},
                        {the<icon_lvl_4>(), "250", "small_font"}};
  for (const Case& c : cases) {
    const DrawCall* t = text_at(c.badge.x, c.badge.y + 2);
    ASSERT_NE(t, nullptr) << c.value;
    EXPECT_EQ(t->name, c.value);
    EXPECT_EQ(t->font, c.font) << c.value;
    EXPECT_EQ(t->colours[0], light_orange);
    EXPECT_EQ(t->halign, HAlign::center);
    EXPECT_EQ(t->valign, VAlign::middle);
  }
}

TEST_F(CampTest, BlacksmithBlockAtLevelTwo) {
  // Level 2 raises the armor tier from 100 to 150 and the gear tier from 25 to 50, but the drone
  // tier stays at 25.
  gs().smith_level = 2;
  gs().smith_rank = 1;
  game.run(1);
  EXPECT_TRUE(drew("ARMOR UPGRADE"));
  EXPECT_TRUE(drew("150% HP"));
  gs().smith_rank = 4;
  game.run(1);
  EXPECT_TRUE(drew("GEAR UPGRADE"));
  EXPECT_TRUE(drew("50% HERO DMG & HP"));
  gs().smith_rank = 3;
  game.run(1);
  EXPECT_TRUE(drew("25 MAX FOGRIM"));
}

TEST_F(CampTest, FallenHeroShowsGraveAndCountdown) {
  hero(2).hp_cur = 0;
  game.run(1);
  // The timers are set after a frame with the hero already down, so they replace anything that
  // frame wrote to them.
  hero(2).death_timer_max = 300;
  hero(2).death_timer_cur = 1;
  game.run(1);
  EXPECT_EQ(the<slot_2>().sprite, "icon_fallen");
  // The hero's own timer moved on by one frame in this update.
  const DrawCall* c = text("9");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->font, "title_font");
  EXPECT_EQ(c->x, the<slot_2>().x);
  EXPECT_EQ(c->y, the<slot_2>().y - 32);
}

}  // namespace
}  // namespace fv::testing
