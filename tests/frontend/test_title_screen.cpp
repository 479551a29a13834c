// The title screen: pop-ins, panels, options, links, the event line, music and the Back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "display/text.h"
#include "frontend/front_helpers.h"
#include "frontend/links_config.h"
#include "frontend/rm_main_menu.h"
#include "runtime/approx.h"

namespace fv {
namespace {

using testing::clicks;
using testing::count_clicks_from_now;
using testing::fill_of;
using testing::reach_title;
using testing::TestGame;
using testing::TestGameOptions;

// Valid only while the title screen is up, since the pointer is not checked before use.
rm_main_menu& menu(TestGame& t) { return *t.rt().first<rm_main_menu>(); }

// Runs until every button has popped in (the last link starts on frame 22).
void settle(TestGame& t) { t.run(40); }

// Leaves the options panel open with its icons showing. It uses up more than 40 frames, so a test
// that times something from the opening of the screen can't start with it. A failed ASSERT ends
// only this helper, and the calling test runs on.
void open_options(TestGame& t) {
  settle(t);
  ASSERT_TRUE(t.tap(*t.rt().first<menu_options>()));
  t.run(1);  // the icons show from the frame after the tap
  ASSERT_TRUE(menu(t).options == 1);
}

TEST(TitleScreen, ButtonsPopInAtTheirScales) {
  struct Case {
    const char* kind;
    int first_frame;  // first growing frame
    std::vector<double> scales;
  };
  // Both kinds grow by 0.4 a frame, overshoot and fall back: the big buttons peak at 1.8 and rest
  // at 1.5, the links peak at 1.4 and rest at 1.
  const std::vector<double> big{0.4, 0.8, 1.2, 1.6, 1.8, 1.6, 1.5, 1.5, 1.5};
  const std::vector<double> link{0.4, 0.8, 1.2, 1.4, 1.2, 1, 1, 1};
  const std::vector<Case> cases{{"menu_play", 1, big},  {"menu_options", 6, big},
                                {"menu_credits", 12, big}, {"discord", 18, link},
                                {"reddit", 20, link},    {"fb", 22, link}};
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  std::map<std::string, std::vector<double>> seen;
  // 32 frames are enough for the latest case: fb starts on frame 22 and has 8 scales to compare,
  // so its last one is read on frame 29.
  for (int f = 1; f <= 32; ++f) {
    t.run(1);
    for (const Case& c : cases) {
      Entity* e = t.rt().named(c.kind);
      ASSERT_NE(e, nullptr) << c.kind;
      EXPECT_DOUBLE_EQ(e->image_xscale, e->image_yscale);
      seen[c.kind].push_back(e->image_xscale);
    }
  }
  for (const Case& c : cases) {
    const auto& s = seen[c.kind];
    // Frames count from 1 and the samples from 0, so frame f is s[f - 1]. For menu_options, frames
    // 1 to 5 must be 0 and the first growing scale is s[5].
    for (int f = 1; f < c.first_frame; ++f) EXPECT_EQ(s[f - 1], 0) << c.kind << " frame " << f;
    for (size_t i = 0; i < c.scales.size(); ++i)
      EXPECT_TRUE(approx_eq(s[c.first_frame - 1 + i], c.scales[i]))
          << c.kind << " growing frame " << i + 1 << ": " << s[c.first_frame - 1 + i];
  }
}

TEST(TitleScreen, PanelButtonSwellsWhileItsPanelIsOpenAndSnapsBack) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  auto* opt = t.rt().first<menu_options>();
  auto* cred = t.rt().first<menu_credits>();
  settle(t);
  t.tap(*opt);  // opens on the release frame: the button swells from there
  // The first sample is taken before any further frame runs, because the tap's own release frame
  // has already swollen the button from 1.5 to 1.6. From there it gains 0.1 a frame up to 1.8.
  std::vector<double> s{opt->image_xscale};
  for (int i = 0; i < 4; ++i) {
    t.run(1);
    s.push_back(opt->image_xscale);
  }
  const std::vector<double> want{1.6, 1.7, 1.8, 1.8, 1.8};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(approx_eq(s[i], want[i])) << i << ": " << s[i];
  EXPECT_TRUE(approx_eq(cred->image_xscale, 1.5));

  t.tap(*cred);  // credits open, options close: one frame back onto 1.5
  EXPECT_TRUE(approx_eq(opt->image_xscale, 1.5));
  EXPECT_TRUE(approx_eq(cred->image_xscale, 1.6));
}

TEST(TitleScreen, AtMostOnePanelIsOpenAndItsIconsFollow) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  open_options(t);
  // The reference stays good through the taps below, as they open and close panels without leaving
  // the title screen.
  rm_main_menu& m = menu(t);
  for (const char* k : {"menu_music", "menu_sfx", "menu_googlelogin", "menu_moregames"})
    EXPECT_TRUE(t.rt().named(k)->visible) << k;
  EXPECT_TRUE(t.drew_text("LEADERBOARDS"));
  EXPECT_TRUE(t.drew_text("ENABLED"));

  t.tap(*t.rt().first<menu_credits>());  // the release frame closes options and hides the icons
  EXPECT_EQ(m.options, 0);
  EXPECT_EQ(m.credits, 1);
  for (const char* k : {"menu_music", "menu_sfx", "menu_googlelogin", "menu_moregames"})
    EXPECT_FALSE(t.rt().named(k)->visible) << k;
  EXPECT_TRUE(t.drew_text("Contact:"));
  EXPECT_FALSE(t.drew_text("MUSIC"));
  // Lines 1 to 5 one row apart, then a blank row, then lines 6 on.
  const DrawCall* contact = fill_of(t, "Contact:");
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->y, 272);
  EXPECT_EQ(contact->x, 80);
  EXPECT_EQ(fill_of(t, m.credit_line[1])->y, 200);
  EXPECT_EQ(fill_of(t, m.credit_line[5])->y, 248);

  t.tap(*t.rt().first<menu_options>());
  EXPECT_EQ(m.options, 1);
  EXPECT_EQ(m.credits, 0);
  // A tap on the button of the panel that is already open closes it and opens nothing in its
  // place, so both flags end at 0.
  t.tap(*t.rt().first<menu_options>());
  EXPECT_EQ(m.options, 0);
  EXPECT_EQ(m.credits, 0);
}

TEST(TitleScreen, HiddenOptionIconsTakeNoTap) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  // The panel is left closed on purpose of this check: settle alone brings the buttons to full
  // size while the option icons stay hidden.
  settle(t);
  const double sfx = t.gs().sfx, sound = t.gs().sound;
  t.tap(*t.rt().first<menu_sfx>());
  t.tap(*t.rt().first<menu_music>());
  t.tap(*t.rt().first<menu_moregames>());
  EXPECT_EQ(t.gs().sfx, sfx);
  EXPECT_EQ(t.gs().sound, sound);
  EXPECT_TRUE(t.rt().links().opened().empty());
}

TEST(TitleScreen, SfxClicksWhenSwitchedOffAndIsSilentWhenSwitchedOn) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  ASSERT_EQ(t.gs().sfx, 1);
  open_options(t);
  auto* icon = t.rt().first<menu_sfx>();
  EXPECT_EQ(icon->image_index, 0);

  // Counting starts after open_options, so that the tap which opened the panel is not part of the
  // numbers below. The count then runs on through the whole test, which is why it reads 1 to the
  // end.
  count_clicks_from_now(t);
  t.tap(*icon);
  EXPECT_EQ(t.gs().sfx, 0);
  EXPECT_EQ(clicks(t), 1);
  EXPECT_EQ(icon->image_index, 1);

  t.tap(*icon);
  EXPECT_EQ(t.gs().sfx, 1);
  EXPECT_EQ(clicks(t), 1);  // no click on the way on
  EXPECT_EQ(icon->image_index, 0);

  // With sound effects off, no button clicks either.
  t.gs().sfx = 0;
  t.tap(*t.rt().first<menu_credits>());
  t.tap(*t.rt().first<menu_options>());
  EXPECT_EQ(clicks(t), 1);
}

TEST(TitleScreen, LeaderboardsToggleAndPlaySignsInOnlyWhenOn) {
  // With on true the leaderboards setting is left as a new game has it; with on false it is
  // switched off through the panel first.
  for (bool on : {true, false}) {
    TestGame t;
    ASSERT_TRUE(reach_title(t));
    if (!on) {
      open_options(t);
      auto* icon = t.rt().first<menu_googlelogin>();
      count_clicks_from_now(t);
      t.tap(*icon);
      EXPECT_EQ(t.gs().leaderboards, 0);
      EXPECT_EQ(icon->image_index, 1);
      EXPECT_EQ(clicks(t), 1);
      EXPECT_FALSE(t.rt().leaderboard().signed_in());  // nothing happens until PLAY
    } else {
      settle(t);
    }
    // All three counters are put at 7, a value PLAY does not set, so the 1, 1 and 0 expected below
    // can come only from the tap on PLAY.
    t.gs().enemies_spawned_per_wave = 7;
    t.gs().max_enemies_per_wave = 7;
    t.gs().enemies_killed_per_wave = 7;
    // The count starts anew here, otherwise the click of the leaderboards icon would be added to
    // that of PLAY.
    count_clicks_from_now(t);
    t.tap(*t.rt().first<menu_play>());
    EXPECT_EQ(t.rt().leaderboard().signed_in(), on);
    EXPECT_EQ(t.gs().enemies_spawned_per_wave, 1);
    EXPECT_EQ(t.gs().max_enemies_per_wave, 1);
    EXPECT_EQ(t.gs().enemies_killed_per_wave, 0);
    EXPECT_EQ(clicks(t), 1);
    EXPECT_EQ(t.rt().screen(), "main");
  }
}

TEST(TitleScreen, PlayWorksWithAPanelOpen) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  open_options(t);
  t.tap(*t.rt().first<menu_play>());
  EXPECT_EQ(t.rt().screen(), "main");
}

TEST(TitleScreen, LinksOpenTheirFixedAddressesWithoutAClick) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  // The panel has to be open for the fourth link, since the icon for more games takes no tap while
  // hidden.
  open_options(t);
  count_clicks_from_now(t);
  t.tap(*t.rt().first<discord>());
  t.tap(*t.rt().first<reddit>());
  t.tap(*t.rt().first<fb>());
  t.tap(*t.rt().first<menu_moregames>());
  const std::vector<std::string> want{links_config::chat_invite, links_config::forum,
                                      links_config::social_page, links_config::more_games};
  // The whole list is compared, so the order of the taps counts and so would a link opened twice.
  EXPECT_EQ(t.rt().links().opened(), want);
  for (const std::string& u : want) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
  EXPECT_EQ(clicks(t), 0);
}

TEST(TitleScreen, MusicToggleFadesTheTitleMusicButNeverStopsIt) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  Audio& a = t.rt().audio();
  open_options(t);
  // At 30 frames a second 2500 ms are 75 frames, so 80 are enough even without those already run.
  // The fade-out below has to start from a full gain for its frame count to hold.
  t.run(80);  // the 2500 ms fade-in is over
  ASSERT_TRUE(a.is_playing("music_intro"));
  EXPECT_NEAR(a.gain("music_intro"), 1, 1e-9);

  auto* icon = t.rt().first<menu_music>();
  t.tap(*icon);
  EXPECT_EQ(t.gs().sound, 0);
  EXPECT_EQ(icon->image_index, 1);
  // The tap's frame and these 13 make 14 of the 15 frames, so some gain is left; the next frame
  // brings it to 0.
  t.run(13);
  EXPECT_GT(a.gain("music_intro"), 0);  // 500 ms are 15 frames, the tap's included
  t.run(1);
  EXPECT_NEAR(a.gain("music_intro"), 0, 1e-9);
  EXPECT_TRUE(a.is_playing("music_intro"));

  t.tap(*icon);
  EXPECT_EQ(t.gs().sound, 1);
  t.run(16);
  EXPECT_NEAR(a.gain("music_intro"), 1, 1e-9);
}

TEST(TitleScreen, WithMusicOffNothingPlaysAndSwitchingOnStaysSilent) {
  // The folder is declared before the game so that it outlives it, and the setting has to be
  // written before the game starts, as start-up reads it from there.
  testing::TempDir dir;
  { std::ofstream(dir.file("saves1.ini")) << "[snd]\non=0\n"; }
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame t(o);
  ASSERT_TRUE(reach_title(t));
  ASSERT_EQ(t.gs().sound, 0);
  open_options(t);
  EXPECT_FALSE(t.rt().audio().is_playing("music_intro"));
  t.tap(*t.rt().first<menu_music>());
  // The switch changes the setting but starts no voice; 30 more frames show that none begins late.
  EXPECT_EQ(t.gs().sound, 1);
  t.run(30);
  EXPECT_FALSE(t.rt().audio().is_playing("music_intro"));

  // The next opening of the screen starts it, from silence.
  t.rt().goto_screen("main_menu");
  // On the first frame the music is playing at gain 0, and the next one already raises it. The 80
  // frames after that cover the 75 of the fade-in.
  t.run(1);
  ASSERT_TRUE(t.rt().audio().is_playing("music_intro"));
  EXPECT_NEAR(t.rt().audio().gain("music_intro"), 0, 1e-9);
  t.run(1);
  EXPECT_GT(t.rt().audio().gain("music_intro"), 0);
  t.run(80);
  EXPECT_NEAR(t.rt().audio().gain("music_intro"), 1, 1e-9);
}

TEST(TitleScreen, ComingBackFromTheBattleHandsTheMusicBack) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  Audio& a = t.rt().audio();
  // As the battle leaves it: its own music up, the title music playing at gain 0.
  a.play("music", true);
  a.set_gain("music", 1, 0);
  a.set_gain("music_intro", 0, 0);
  t.rt().goto_screen("main_menu");
  t.run(1);
  // 41 frames in, both fades are still under way: the battle music is not yet silent and the title
  // music not yet full. After 40 more both have finished.
  t.run(40);
  EXPECT_GT(a.gain("music"), 0);
  EXPECT_LT(a.gain("music_intro"), 1);
  t.run(40);
  EXPECT_TRUE(a.is_playing("music"));
  EXPECT_NEAR(a.gain("music"), 0, 1e-9);
  EXPECT_NEAR(a.gain("music_intro"), 1, 1e-9);
  // A single voice means that the title music already playing was faded up again, not started a
  // second time over itself.
  EXPECT_EQ(std::count_if(a.voices().begin(), a.voices().end(),
                          [](const Audio::Voice& v) { return v.sound == "music_intro"; }),
            1);
}

TEST(TitleScreen, DecorationPartyShowsTheHiredHeroesWalking) {
  const std::pair<double, std::set<std::string>> cases[] = {
      {1, {"ukko", "ase"}},
      {2, {"ukko", "ase", "helper1", "ase_helper1"}},
      {3, {"ukko", "ase", "helper1", "ase_helper1", "helper2", "ase_helper2"}},
  };
  // The party size decides only what is visible: all six entities exist in each case, so the
  // lookup below must succeed even for a hero who is not hired.
  for (const auto& [cows, shown] : cases) {
    TestGame t;
    ASSERT_TRUE(reach_title(t));
    t.gs().cows = cows;
    t.run(1);
    EXPECT_EQ(t.gs().walking_anim, 1);
    ASSERT_NE(t.rt().named("screen_tint"), nullptr);
    EXPECT_EQ(t.rt().named("screen_tint")->depth, -100);
    for (const char* k : {"ukko", "ase", "helper1", "ase_helper1", "helper2", "ase_helper2"}) {
      Entity* e = t.rt().named(k);
      ASSERT_NE(e, nullptr) << k;
      EXPECT_EQ(e->visible, shown.count(k) > 0) << k << " with a party of " << cows;
    }
  }
}

TEST(TitleScreen, LayersScrollAtTheBattleRates) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  // Counted from 0, ten frames at 3 px each give the -30 of xx1, while xx5 moves 0.4 px a frame
  // and reaches -4.
  t.run(10);
  const rm_main_menu& m = menu(t);
  EXPECT_TRUE(approx_eq(m.xx1, -30));
  EXPECT_TRUE(approx_eq(m.xx2, -8));
  EXPECT_TRUE(approx_eq(m.xx3, -12));
  EXPECT_TRUE(approx_eq(m.xx4, -8));
  EXPECT_TRUE(approx_eq(m.xx5, -4));
  // Back to front: sky, far hills, near hills, trees, ground; the ground is the fastest.
  const auto& l = t.rt().layers();
  // The offsets are not numbered in layer order: the list runs from the back layer to the front
  // one and must match the layers index by index.
  const double want[] = {m.xx5, m.xx2, m.xx4, m.xx3, m.xx1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(l[i].visible) << i;
    EXPECT_EQ(l[i].x, want[i]) << i;
  }
}

TEST(TitleScreen, EventLineNamesTheDaysEvent) {
  struct Day {
    int dec;  // December 2026; the 20th is a Sunday
    const char* title;
    const char* effect;
  };
  // The seven days make one whole week, Sunday the 20th to Saturday the 26th, so each weekday's
  // event is checked once.
  const Day days[] = {
      {20, "BIG XP SUNDAY", "+50% Class XP"},
      {21, "FACTORY MONDAY", "+20% Fogrim Factory Production"},
      {22, "XP TUESDAY", "+25% Class XP"},
      {23, "GOLDEN WEDNESDAY", "+50% All Gold Looted"},
      {24, "PRESTIGE THURSDAY", "+20% Fogrim Shards"},
      {25, "SPEED FRIDAY", "+50% Game Speed"},
      {26, "BIG BRESTIGE SATURDAY", "+50% Fogrim Shards Gained"},
  };
  for (const Day& d : days) {
    TestGameOptions o;
    // The date is handed over in the options, so the game already starts on that day; each day
    // therefore needs a game of its own.
    o.clock_days = days_from_civil(2026, 12, d.dec, 12, 0, 0);
    TestGame t(o);
    ASSERT_TRUE(reach_title(t));
    t.run(1);
    const DrawCall* head = fill_of(t, "TODAYS EVENT");
    const DrawCall* title = fill_of(t, d.title);
    const DrawCall* effect = fill_of(t, d.effect);
    // All three lines are checked for null together before they are read. They stand 10 px apart,
    // from 550 to 570.
    ASSERT_TRUE(head && title && effect) << d.title;
    EXPECT_EQ(head->y, 550);
    EXPECT_EQ(title->y, 560);
    EXPECT_EQ(effect->y, 570);
    EXPECT_EQ(head->colours[0], light_green);
    EXPECT_EQ(title->colours[0], light_orange);
    EXPECT_EQ(title->font, "small_font");
    EXPECT_EQ(title->halign, HAlign::center);
  }
}

TEST(TitleScreen, SubtitleShrinksOntoOneTiltedAndJittersRarely) {
  TestGame t;
  ASSERT_TRUE(reach_title(t));
  // The scale falls by 0.05 a frame from 1.25 and reaches 1 on the sixth frame, where it stays;
  // the last two entries check that it does not go below.
  const std::vector<double> want{1.25, 1.2, 1.15, 1.1, 1.05, 1, 1, 1};
  std::set<double> xs;
  int centred = 0;
  for (size_t f = 0; f < 400; ++f) {
    t.run(1);
    const DrawCall* s = fill_of(t, "OUTRIDGE");
    ASSERT_NE(s, nullptr);
    if (f < want.size()) { EXPECT_TRUE(approx_eq(s->xscale, want[f])) << f << ": " << s->xscale; }
    EXPECT_EQ(s->angle, 5);
    xs.insert(s->x);
    centred += s->x == 180;
  }
  // The set must match exactly, so each of the three places has to turn up within the 400 frames
  // and no other may.
  EXPECT_EQ(xs, (std::set<double>{180, 181, 183}));
  // At 14 in 16 about 350 of the 400 frames are centred; 300 leaves room for chance.
  EXPECT_GT(centred, 300);  // 14 in 16 are 0
  // The title's shadow has slid from 5 px right to 5 px left and stays there.
  EXPECT_TRUE(approx_eq(menu(t).shadex, -5));
}

TEST(TitleScreen, BackEndsTheGameAndTheChangedSettingIsLost) {
  testing::TempDir dir;
  {
    TestGameOptions o;
    o.save_dir = dir.path();
    TestGame t(o);
    ASSERT_TRUE(reach_title(t));
    open_options(t);
    t.tap(*t.rt().first<menu_sfx>());
    ASSERT_EQ(t.gs().sfx, 0);
    t.key_back();
    // The game ends from the title screen itself, without going to another screen first.
    EXPECT_TRUE(t.rt().ended());
    EXPECT_EQ(t.rt().screen(), "main_menu");
  }
  // The first game has gone out of scope by now, so this one starts from what it left in the
  // folder. Sound effects back at 1 show that the switch to 0 was not saved.
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame again(o);
  again.run(2);
  EXPECT_EQ(again.gs().sfx, 1);
}

}  // namespace
}  // namespace fv
