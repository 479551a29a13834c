// The artifact tab driven through the fogrim binary by headless scripts from prepared saves.
#include <cmath>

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

}  // namespace
}  // namespace fv::testing
