// The artifact tab driven through the fogrim binary by headless scripts from prepared saves.
#include <cmath>

#include "artifacts/recompute.h"
#include "artifacts/tables.h"
#include "display/plain_text.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "script_support.h"

namespace fv::testing {
namespace {

// An amount as the big-number texts show it ("4.89k").
double amount_of(const std::string& t) {
  size_t used = 0;
  const double v = std::stod(t, &used);
  const std::string suffix = t.substr(used);
  if (suffix == "k") return v * 1e3;
  if (suffix == "m") return v * 1e6;
  return v;
}

// Ukko's maximum hit points as the camp shows them after a script from the given save.
double camp_hp_max(const TempDir& dir, const std::string& save) {
  {
    std::ofstream f(dir.file("saves1.ini"));
    f << save;
  }
  run_script(dir, "camp_with_artifacts.script", 200);
  const nlohmann::json dump = load_dump(dir, "camp.json");
  if (dump.is_null()) return -1;
  const nlohmann::json* icon = dumped_entity(dump, "icon_hp_1");
  if (!icon) return -1;
  const std::string hp = dumped_text_at(dump, (*icon)["x"].get<double>() + 20,
                                        (*icon)["y"].get<double>() - 1);
  const size_t slash = hp.find('/');
  return slash == std::string::npos ? -1 : amount_of(hp.substr(slash + 1));
}

TEST(ArtiScript, SavedArtifactsReachTheCampsHitPointsAndTheSave) {
  // A RARE BELT at level 4 and a COMMON RING at level 7, both GIGANTIC and OF BOAR.
  const std::string artifacts =
      "[arti]\nowned=\"2\"\nslotsfree=\"2\"\n"
      "id1=\"2004\"\nrarity1=\"3\"\nlvl1=\"4\"\nprefix1=\"4\"\nsuffix1=\"9\"\nkerroin1=\"1.08\"\n"
      "id2=\"2008\"\nrarity2=\"1\"\nlvl2=\"7\"\nprefix2=\"4\"\nsuffix2=\"9\"\nkerroin2=\"0.95\"\n";
  const std::string base = "[global]\nmoney=\"5\"\n";
  TempDir with, without;
  const double hp_with = camp_hp_max(with, base + artifacts);
  const double hp_without = camp_hp_max(without, base);
  ASSERT_GT(hp_with, 0);
  ASSERT_GT(hp_without, 0);
  // (1 + 538.46%) × (1 + 550%) × (1 + 18%), within the three digits the camp shows.
  EXPECT_NEAR(hp_with / hp_without, 48.97, 48.97 * 0.006);

  FileSystem fs;
  IniFile ini(fs);
  ini.open(with.file("saves1.ini"));
  EXPECT_DOUBLE_EQ(ini.read_real("artipower", "1", -1), 270.64125);
  EXPECT_EQ(ini.read_real("artipower", "2", -1), 200);
  EXPECT_EQ(ini.read_real("artipower", "3", -1), 8);
  EXPECT_EQ(ini.read_real("arti", "kerroin1", -1), 1.08);
  EXPECT_EQ(ini.read_real("arti", "kerroin2", -1), 0.95);
}

TEST(ArtiScript, TheTabsFiveActionsFromASavedGame) {
  TempDir dir;
  {
    // No first-visit skill refund and no trophy to claim, so no caps fall during the script.
    std::ofstream f(dir.file("saves1.ini"));
    f << every_trophy_claimed_ini() << "[max]\nstage=\"25\"\n[global]\nstage=\"25\"\ndust=\"50\"\ncaps=\"3000\"\n"
      << "[skillreset]\n09000=\"1\"\n";
  }
  run_script(dir, "tab_actions.script", 220);
  EXPECT_TRUE(std::ifstream(dir.file("reveal.png")).good());

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("arti", "owned", -1), 2);
  EXPECT_EQ(ini.read_real("arti", "lvl1", -1), 2);
  EXPECT_EQ(ini.read_real("arti", "lvl2", -1), 2);
  EXPECT_EQ(ini.read_real("arti", "id3", 0), -1);
  EXPECT_EQ(ini.read_real("artislots", "open", -1), 5);
  EXPECT_EQ(ini.read_real("global", "dust", -1), 45);
  // The tier-up was paid at the rarity the purchase rolled.
  const double rarity = ini.read_real("arti", "rarity1", -1);
  const double tierup[] = {0, 0, 10, 30, 100, 500, 2500};
  ASSERT_GE(rarity, 2);
  EXPECT_EQ(ini.read_real("global", "caps", -1), 3000 - tierup[static_cast<int>(rarity)] - 10 - 5);

  const nlohmann::json greeting = load_dump(dir, "greeting.json");
  ASSERT_FALSE(greeting.is_null());
  EXPECT_TRUE(dumped_text(greeting, "\"Welcome heroes. You better buy some"));
  EXPECT_TRUE(dumped_text(greeting, "Prestige at stage 20 to earn"));

  // Slot 1 as its saved fields give it.
  GameState g;
  arti::set_item_names(g);
  arti::set_material_ladders(g);
  arti::set_prefix_words(g);
  arti::set_suffix_words(g);
  arti::set_bonus_texts(g);
  arti::set_type_bases(g);
  arti::set_prefix_powers(g);
  arti::set_suffix_powers(g);
  for (int n = 1; n <= 2; ++n) {
    for (auto [key, field] : {std::pair{"id", &g.arti_id_}, {"rarity", &g.arti_rarity_},
                              {"lvl", &g.arti_level_}, {"prefix", &g.arti_prefix_},
                              {"suffix", &g.arti_suffix_}, {"kerroin", &g.artikerroin_}})
      (*field)[n] = ini.read_real("arti", key + std::to_string(n), -1);
  }
  for (int n = 3; n <= 20; ++n) g.arti_id_[n] = -1;
  g.arti_slot_selected = 1;
  Random unused;
  Reals<20> levels{};
  artifacts(g, unused, levels);
  EXPECT_EQ(ini.read_real("artipower", "1", -1), g.arti_power_line1);
  EXPECT_EQ(ini.read_real("artipower", "2", -1), g.arti_power_line2);
  EXPECT_EQ(ini.read_real("artipower", "3", -1), g.arti_power_line3);
  const std::string title = g.arti_prefix_name + " " + g.arti_material + " " + g.arti_name +
                            " OF " + g.arti_suffix_name;

  const nlohmann::json selected = load_dump(dir, "selected.json");
  ASSERT_FALSE(selected.is_null());
  EXPECT_TRUE(dumped_text(selected, title)) << title;
  EXPECT_TRUE(dumped_text(selected, "LEVEL 2"));
  EXPECT_TRUE(dumped_text(selected, "POWER RATING " + plain_text(2 * rarity)));
  EXPECT_TRUE(dumped_text(
      selected, "TOTAL POWER " + plain_text(2 * rarity + 2 * g.arti_rarity_[2])));
  EXPECT_TRUE(dumped_text(selected, "+" + g.draw_arti_power_line1 + "% " +
                                        g.arti_desc_line1_[static_cast<int>(g.arti_type_[1])]));
  EXPECT_TRUE(dumped_text(selected, "+" + g.draw_arti_power_line2 + "% " +
                                        g.arti_desc_line2_[static_cast<int>(g.arti_prefix_[1])]));

  // After the first purchase the panel and the reveal both show the new artifact's title.
  const nlohmann::json bought = load_dump(dir, "bought.json");
  ASSERT_FALSE(bought.is_null());
  int titles = 0;
  for (const auto& t : bought["texts"]) {
    const std::string s = t["text"];
    titles += s.find(" OF ") != std::string::npos && s.find('"') == std::string::npos;
  }
  EXPECT_EQ(titles, 2);
  EXPECT_FALSE(dumped_text(bought, "Prestige at stage 20 to earn"));
}

}  // namespace
}  // namespace fv::testing
