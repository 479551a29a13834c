// The PRESTIGE tab: widgets riding on the panel, the page's texts and bars, and the two-tap
// PRESTIGE and MODIFY PARTY buttons with the charged gnome box.
#include <cmath>
#include <filesystem>

#include "art/art.h"
#include "prestige_fixture.h"
#include "state/save_file.h"

namespace fv::testing {
namespace {

using TabTest = PrestigeTest;

TEST_F(TabTest, WidgetsRideOnThePanelAndShowOnlyOnTheTab) {
  auto& icon = the<slot_1_death1>();
  auto& button = the<prestige_prestige>();
  EXPECT_FALSE(icon.visible);
  EXPECT_EQ(icon.depth, panel().depth - 1);
  EXPECT_EQ(icon.y, panel().y + icon.yorig - panel().yorig);

  tap(*tab_button(rt(), 5));
  // Rising: hidden until the panel counts as open, but always on their offset.
  for (int f = 0; f < 10; ++f) {
    game.run(1);
    EXPECT_EQ(icon.y, panel().y + icon.yorig - panel().yorig);
    EXPECT_EQ(icon.visible, tab_shown(gs(), 5));
  }
  EXPECT_TRUE(icon.visible && button.visible);
  EXPECT_EQ(icon.y, 282);
  EXPECT_EQ(button.y, 428);
  EXPECT_EQ(ctl().depth, panel().depth - 2);

  // Another tab hides them.
  tap(*tab_button(rt(), 1));
  game.run(1);
  EXPECT_FALSE(icon.visible);
  EXPECT_FALSE(the<slot_1_death>().visible);  // the overlay's icons wait for `death`
}

TEST_F(TabTest, ShardIconPulsesEveryTwentyOneFramesShownOrNot) {
  auto& icon = the<shards1>();
  std::vector<int> starts;
  for (int f = 1; f <= 70; ++f) {
    game.run(1);
    if (icon.pulse.scalecounter == 1) starts.push_back(f);
  }
  ASSERT_GE(starts.size(), 3u);
  EXPECT_EQ(starts[1] - starts[0], 21);
  EXPECT_EQ(starts[2] - starts[1], 21);
  EXPECT_FALSE(icon.visible);
}

TEST_F(TabTest, PageShowsLastOpenFramesTextsThenFillsThemIn) {
  gs().XP_collected = 1000;
  gs().cows = 1;
  tap(*tab_button(rt(), 5));
  while (!tab_shown(gs(), 5)) game.run(1);
  // First frame shown: the texts are still the blank ones of the controller's creation.
  const std::string name = gs().class_draw_[static_cast<int>(gs().class_selected_actual_[1])];
  EXPECT_TRUE(drew("PRESTIGE TO EARN CLASS XP & FOGRIM SHARDS"));
  EXPECT_TRUE(drew(name + " LVL 1"));
  EXPECT_TRUE(drew("/"));
  EXPECT_TRUE(drew("+ XP"));
  EXPECT_TRUE(drew(" +"));
  EXPECT_TRUE(drew("REACH STAGE 25 FOR  SHARDS"));

  game.run(1);
  EXPECT_TRUE(drew("0/1.8k"));
  EXPECT_TRUE(drew("+1k XP"));
  EXPECT_TRUE(drew(" +1"));
  EXPECT_TRUE(drew("REACH STAGE 25 FOR 1 SHARDS"));
  // All three rows have bars and numbers; only the hired slot a preview.
  int previews = 0, frames = 0;
  for (const DrawCall* t : game.texts()) previews += t->name == "+1k XP";
  for (const DrawCall& c : game.frame_record().calls) frames += c.name == "XP_bar_kehys";
  EXPECT_EQ(previews, 5);  // one outlined text: four copies and the text
  EXPECT_EQ(frames, 3);

  // The shard line's payout stands right after the balance, measured in its font.
  const DrawCall* balance = text("FOGRIM SHARDS " + gs().draw_dust);
  const DrawCall* payout = text(" +1");
  ASSERT_TRUE(balance && payout);
  Draw& d = rt().draw();
  d.set_font("main_font");
  EXPECT_DOUBLE_EQ(payout->x, balance->x + d.string_width(std::string(balance->name)));
  EXPECT_EQ(payout->font, "small_font");

  gs().cows = 3;
  game.run(1);
  previews = 0;
  for (const DrawCall* t : game.texts()) previews += t->name == "+1k XP";
  EXPECT_EQ(previews, 15);
}

TEST_F(TabTest, PreviewBarsAndPerkFactor) {
  gs().race_selected_[1] = 15;
  gs().party_perk_effect_[15] = 33;
  gs().XP_collected = 900;  // half the need of level 1
  gs().class_xp_cur_[1] = 450;
  gs().class_selected_actual_ = {0, 1, 3, 2, 4};
  open_screen();
  open_tab();
  EXPECT_TRUE(drew("+900 X 1.33 XP"));
  double tocome = -1, filled = -1;
  for (const DrawCall& c : game.frame_record().calls) {
    if (c.name == "XP_bar_tocome" && tocome < 0) tocome = c.xscale;
    if (c.name == "XP_bar" && filled < 0) filled = c.xscale;
  }
  // The preview bar grows by the number alone, without the perk factor.
  EXPECT_DOUBLE_EQ(tocome, 1.5 * (450 + 900) / 1800);
  EXPECT_DOUBLE_EQ(filled, 1.5 * 450 / 1800);

  gs().XP_collected = 5000;
  game.run(2);
  for (const DrawCall& c : game.frame_record().calls)
    if (c.name == "XP_bar_tocome") { EXPECT_EQ(c.xscale, 1.5); }

  // A locked class in a slot (only after the full reset) has no need: its bars are empty for
  // the one frame before its level-up to 1.
  gs().class_level_[1] = 0;
  game.run(1);
  EXPECT_EQ(gs().class_level_[1], 1);
  for (const DrawCall& c : game.frame_record().calls)
    if (c.name == "XP_bar_tocome" || c.name == "XP_bar") { EXPECT_TRUE(std::isfinite(c.xscale)); }
  const DrawCall* first_bar = nullptr;
  for (const DrawCall& c : game.frame_record().calls)
    if (!first_bar && c.name == "XP_bar") first_bar = &c;
  ASSERT_TRUE(first_bar);
  EXPECT_EQ(first_bar->xscale, 0);
}

TEST_F(TabTest, PreviewScaleSettlesFromKills) {
  ctl().numbersize = 5;  // many kills while the tab was closed
  tap(*tab_button(rt(), 5));
  while (!tab_shown(gs(), 5)) game.run(1);
  EXPECT_DOUBLE_EQ(ctl().numbersize, 1.2);
  game.run(9);
  EXPECT_GT(ctl().numbersize, 1);
  game.run(1);
  EXPECT_EQ(ctl().numbersize, 1);
}

TEST_F(TabTest, PrestigeNeedsStageTwentyAndTwoTaps) {
  gs().stage = 19;
  open_tab();
  auto& button = the<prestige_prestige>();
  EXPECT_EQ(button.sprite, "button_gray");
  EXPECT_TRUE(drew("STAGE 20 REQ"));
  tap(button);
  tap(button);
  EXPECT_EQ(ctl().can_prestige, 0);
  EXPECT_EQ(gs().death, 0);
  EXPECT_EQ(gs().times_prestiged, 0);

  gs().stage = 20;
  game.run(1);
  EXPECT_EQ(button.sprite, "button_purple");
  EXPECT_TRUE(drew("AVAILABLE"));
  tap(button);
  game.run(1);
  EXPECT_TRUE(drew("CONFIRM"));
  EXPECT_TRUE(drew("PRESTIGE"));
  tap(button);
  EXPECT_EQ(gs().death, 1);
  EXPECT_EQ(gs().times_prestiged, 1);
  EXPECT_EQ(gs().GUI_selected, 0);
  EXPECT_EQ(ctl().can_prestige, 0);
  game.run(1);
  EXPECT_EQ(panel().y, panel().yorig);
  EXPECT_TRUE(drew("DEFEAT!"));
}

TEST_F(TabTest, ArmingOneButtonDisarmsTheOther) {
  open_tab();
  auto& p = the<prestige_prestige>();
  auto& m = the<prestige_modifyparty>();
  tap(p);
  EXPECT_EQ(ctl().can_prestige, 1);
  tap(m);
  EXPECT_EQ(ctl().can_modify_party, 1);
  EXPECT_EQ(ctl().can_prestige, 0);
  tap(p);
  EXPECT_EQ(ctl().can_prestige, 1);
  EXPECT_EQ(ctl().can_modify_party, 0);

  // Closing the tab is a release elsewhere: it opens again unarmed.
  tap(*tab_button(rt(), 5));
  EXPECT_EQ(ctl().can_prestige, 0);
  game.run(2);
  open_tab();
  EXPECT_TRUE(drew("AVAILABLE"));
  EXPECT_TRUE(drew("PARTY"));
}

TEST_F(TabTest, ModifyPartyHalvesTheRunsExperienceAndStepsBackFromBossWaves) {
  struct Case {
    double wave, xp, wave_after, xp_after;
  };
  const Case cases[] = {{5, 1000, 4, 500}, {10, 3, 9, 1.5}, {7, 1000, 7, 500}, {4, 0, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    open_screen();
    gs().wave = c.wave;
    gs().XP_collected = c.xp;
    open_tab();
    tap(the<prestige_modifyparty>());
    EXPECT_EQ(rt().screen(), "prestige_test");
    game.run(1);
    EXPECT_TRUE(drew("CONFIRM"));
    EXPECT_TRUE(drew("MODIFY"));
    tap(the<prestige_modifyparty>());
    EXPECT_EQ(rt().screen(), "create_char");
    EXPECT_EQ(gs().wave, c.wave_after);
    EXPECT_EQ(gs().XP_collected, c.xp_after);
    EXPECT_EQ(gs().death, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(game.save_file(kSaveFile)));  // nothing saved
}

TEST_F(TabTest, UnderTheRunResultTheButtonsTakeNoTaps) {
  gs().XP_collected = 100;
  prestige();
  game.run(3);
  open_tab();
  EXPECT_TRUE(the<prestige_prestige>().visible);
  EXPECT_TRUE(the<slot_1_death>().visible);  // both sets at once
  for (int i = 0; i < 2; ++i) tap(the<prestige_prestige>());
  EXPECT_EQ(gs().times_prestiged, 1);
  EXPECT_EQ(ctl().can_prestige, 0);
  for (int i = 0; i < 2; ++i) tap(the<prestige_modifyparty>());
  EXPECT_EQ(rt().screen(), "prestige_test");
  EXPECT_EQ(ctl().can_modify_party, 0);
  // The page still draws and refreshes its texts.
  EXPECT_TRUE(drew("PRESTIGE TO EARN CLASS XP & FOGRIM SHARDS"));
}

TEST_F(TabTest, ChargedGnomeBox) {
  struct Case {
    double max_stage, boost;
    const char *label, *value, *line1, *line2, *reach;
  };
  const Case cases[] = {
      {149, 0, "REQUIRES", "STAGE 150", "REACH STAGE 150", "TO UNLOCK", "prestiging up to 50% of"},
      {150, 25, "CHARGED GNOME", "ACTIVE", "Charged Gnomes are", "ACTIVE", "prestiging up to 75% of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_stage);
    gs().max_stage = c.max_stage;
    gs().ssp_bonus_gnomeboost = c.boost;
    gs().stage = 1;
    open_screen();
    open_tab();
    const auto& box = the<charged_gnome_button>();
    const auto& mp = the<prestige_modifyparty>();
    EXPECT_EQ(text_at_or_none(box.x, box.y - 12), c.label);
    EXPECT_EQ(text_at_or_none(box.x, box.y), c.value);
    EXPECT_EQ(text_at_or_none(260, mp.y + 90), c.line1);
    EXPECT_EQ(text_at_or_none(260, mp.y + 100), c.line2);
    EXPECT_EQ(text_at_or_none(260, mp.y + 70), c.reach);
    EXPECT_EQ(text_at_or_none(100, mp.y + 40), "<none>");  // the blank line
  }
}

}  // namespace
}  // namespace fv::testing

namespace fv::testing {
namespace {

TEST_F(TabTest, EveryPictureOfTabAndOverlayIsPainted) {
  open_tab();
  EXPECT_EQ(art::unpainted(rt()), std::vector<std::string>{});
  gs().death = 1;
  game.run(20);
  EXPECT_EQ(art::unpainted(rt()), std::vector<std::string>{});
}

}  // namespace
}  // namespace fv::testing
