// Saves with absurd numbers: the game stays playable and every text it draws stays a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/heroes.h"
#include "market/market_panel.h"
#include "menu/menu_controller.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "state/save_file.h"
#include "state/save_fixtures.h"
#include "state/save_keys.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "village/village_panel.h"

namespace fv {
namespace {

// A save folder whose saves1.ini holds `value` under every key, or only under the given one.
void write_save(const testing::TempDir& dir, double value, const char* only_section = nullptr,
                const char* only_key = nullptr) {
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame first(o);
  for (const SaveKey& k : save_keys())
    if (!only_section || (k.section == only_section && k.key == only_key)) k.field(first.gs()) = value;
  ASSERT_TRUE(save(first.game()));
}

bool all_positions_finite(const Runtime& rt) {
  for (const Entity* e : rt.entities())
    if (!std::isfinite(e->x) || !std::isfinite(e->y)) return false;
  return true;
}

TEST(DamagedSave, AHugeGameSpeedLoadsHeldAndTheBattleGoesOn) {
  testing::TempDir dir;
  write_save(dir, 1e308, "game", "speed");
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame t(o);
  EXPECT_LE(t.gs().game_speed, 5.8);
  const double before = t.gs().monsters_killed;
  t.rt().goto_screen("main");
  for (int f = 0; f < 900 && t.gs().monsters_killed == before; ++f) {
    t.run(1);
    ASSERT_TRUE(all_positions_finite(t.rt())) << "frame " << f;
  }
  EXPECT_GT(t.gs().monsters_killed, before);
}

TEST(DamagedSave, NoTextShowsInfOrNanWhenEveryNumberIsHuge) {
  testing::TempDir dir;
  write_save(dir, 1e308);
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame t(o);
  t.rt().goto_screen("main");
  auto check_texts = [&](const std::string& where) {
    for (const std::string& s : t.text_strings()) {
      EXPECT_EQ(s.find("inf"), std::string::npos) << where << ": " << s;
      EXPECT_EQ(s.find("nan"), std::string::npos) << where << ": " << s;
    }
  };
  for (int f = 0; f < 60; ++f) {
    t.run(1);
    check_texts("battle");
  }
  for (int tab = 1; tab <= 8; ++tab) {
    MenuTab* b = tab_button(t.rt(), tab);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(t.tap(*b));
    for (int f = 0; f < 15; ++f) {
      t.run(1);
      check_texts("tab " + std::to_string(tab));
    }
  }
}

// A save's text with every key of one section holding `value`.
std::string with_section_value(const std::string& text, const std::string& section, const std::string& value) {
  std::string out, line;
  std::istringstream lines(text);
  bool in = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("[")) in = line == "[" + section + "]";
    else if (in) line = line.substr(0, line.find('=') + 1) + "\"" + value + "\"";
    out += line + "\n";
  }
  return out;
}

// (b) Damage in every key of one section at a time, then a short tour through the real buttons:
// the battle, every tab, every side screen. Nothing it shows holds "inf", "nan" or a run of more
// than 20 digits; no amount the game pays is below 0 or not finite; no hero holds more hit points
// than its maximum, or a maximum below 0.
struct Exception {
  const char* section;
  const char* finding;  // the start of the finding that this section may show
  const char* reason;
};
// What the rules allow a damaged section to show, each with its reason. None is needed while
// every key loads into its range.
const std::vector<Exception> kAllowed = {};

bool allowed(const std::string& section, const std::string& finding) {
  for (const Exception& e : kAllowed)
    if (section == e.section && finding.starts_with(e.finding)) return true;
  return false;
}

size_t longest_digits(const std::string& s) {
  size_t run = 0, longest = 0;
  for (char c : s) longest = std::max(longest, run = c >= '0' && c <= '9' ? run + 1 : 0);
  return longest;
}

class Tour {
 public:
  Tour(testing::TestGame& t, std::string section) : t_(t), section_(std::move(section)) {}

  void run() {
    t_.rt().goto_screen("main");
    frames(10, "battle");
    for (int tab = 1; tab <= 8; ++tab) {
      open_tab(tab);
      frames(3, "tab " + std::to_string(tab));
    }
    for (int n = 1; n <= 10; ++n)
      if (village_buildings()[static_cast<size_t>(n)].screen)
        side(kVillageTab, "village_button_" + std::to_string(n));
    for (const MarketEntry& e : kMarketEntries) side(6, kMarketButton + std::to_string(e.n));
    side(0, "help_button");
    rise(5);
    for (int i = 0; i < 2; ++i)
      if (const Entity* mp = t_.rt().named("prestige_modifyparty")) t_.tap(*mp);
    if (t_.rt().screen() != "main") visited_.insert(t_.rt().screen());
    frames(kLook, t_.rt().screen());
  }

  const std::set<std::string>& findings() const { return findings_; }
  const std::set<std::string>& visited() const { return visited_; }

 private:
  void open_tab(int tab) {
    if (MenuTab* b = tab_button(t_.rt(), tab)) t_.tap(*b);
  }
  // Opens a tab and, to spare the frames of its slide, puts the panel where the slide ends.
  void rise(int tab) {
    open_tab(tab);
    if (auto* panel = t_.rt().first<menu_tausta>()) panel->y = kPanelOpenY;
    frames(2, "tab " + std::to_string(tab));
  }
  // Opens a side screen through its button, looks at it and comes back to the battle.
  void side(int tab, const std::string& button) {
    if (tab) rise(tab);
    const Entity* b = t_.rt().named(button);
    if (!b || !t_.tap(*b) || t_.rt().screen() == "main") return;
    visited_.insert(t_.rt().screen());
    frames(kLook, t_.rt().screen());
    t_.rt().goto_screen("main");
    frames(1, "battle");
  }
  void frames(int n, const std::string& where) {
    for (int f = 0; f < n; ++f) {
      t_.run(1);
      look(where);
    }
  }
  void note(const std::string& finding) {
    if (!allowed(section_, finding)) findings_.insert(finding);
  }
  void look(const std::string& where) {
    for (const std::string& s : t_.text_strings())
      if (s.find("inf") != std::string::npos || s.find("nan") != std::string::npos || longest_digits(s) > 20)
        note("text on " + where + ": " + s);
    const GameState& g = t_.gs();
    const std::pair<const char*, double> paid[] = {
        {"money", g.money},           {"caps", g.caps},           {"dust", g.dust},
        {"milk", g.milk},             {"casino_tokens", g.casino_tokens}, {"rune_tokens", g.rune_tokens},
        {"pet_vouchers", g.pet_vouchers}, {"fish_baits", g.fish_baits}, {"scraps", g.scraps}};
    for (const auto& [name, v] : paid)
      if (!std::isfinite(v) || v < 0) note(std::string("amount ") + name);
    for (const Hero* h : {static_cast<const Hero*>(t_.rt().first<ukko>()),
                          static_cast<const Hero*>(t_.rt().first<helper1>()),
                          static_cast<const Hero*>(t_.rt().first<helper2>())})
      if (h && (h->hp_max < 0 || h->hp_cur > h->hp_max)) note("hero hit points on " + where);
  }

  static constexpr int kLook = 4;
  testing::TestGame& t_;
  std::string section_;
  std::set<std::string> findings_, visited_;
};

std::vector<std::string> sections() {
  std::vector<std::string> out;
  for (const SaveKey& k : save_keys())
    if (out.empty() || out.back() != k.section) out.push_back(k.section);
  return out;
}

// The save of a player far enough on that every screen opens.
const std::string& far_on_save() {
  static const std::string text = [] {
    testing::TempDir dir;
    testing::TestGameOptions o;
    o.save_dir = dir.path();
    testing::TestGame first(o);
    first.gs().max_stage = 1500;
    first.gs().tutorial_finished = 1;
    EXPECT_TRUE(save(first.game()));
    return testing::file_text(dir.file(kSaveFile));
  }();
  return text;
}

TEST(DamagedSave, TheTourReachesEverySideScreen) {
  testing::TempDir dir;
  testing::write_file(dir.file(kSaveFile), far_on_save());
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  testing::TestGame t(o);
  Tour tour(t, "");
  tour.run();
  EXPECT_EQ(tour.visited(), (std::set<std::string>{"buycaps", "casino", "create_char", "dailyrewards", "events",
                                                   "fish", "help", "merchant", "pets", "racialchests", "records",
                                                   "runevendor", "shelter", "skills", "skills_super", "trophy",
                                                   "VIP"}));
  EXPECT_TRUE(tour.findings().empty());
}

// One section a test, so that the tests of the sections run side by side.
class DamagedSection : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedSection, ATourFindsNothingOutOfPlace) {
  const std::string& section = GetParam();
  for (const char* value : {"-1", "0.5", "-1e308", "1e308", "nan", "word"}) {
    testing::TempDir dir;
    testing::write_file(dir.file(kSaveFile), with_section_value(far_on_save(), section, value));
    testing::TestGameOptions o;
    o.save_dir = dir.path();
    testing::TestGame t(o);
    Tour tour(t, section);
    tour.run();
    for (const std::string& f : tour.findings()) ADD_FAILURE() << section << " = " << value << ": " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, DamagedSection, ::testing::ValuesIn(sections()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fv
