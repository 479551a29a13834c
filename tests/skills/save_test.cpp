// What a loaded save may hold for the skill tree: an ordinary node is bought once, an ultimate
// node at any whole level, and the spent points are a whole number not below 0.
#include <gtest/gtest.h>

#include <fstream>

#include "state/save_file.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TempDir;
using testing::TestGame;
using testing::TestGameOptions;

TEST(SkillSave, LoadedLevelsAndSpentPointsKeepTheirRange) {
  struct Case {
    const char* text;
    int node;
    double level;
    double spent;
  };
  const Case cases[] = {
      {"[skilltree]\nlvl5=\"3\"\n[SP]\nspent=\"-2\"\n", 5, 1, 0},
      {"[skilltree]\nlvl218=\"3\"\n[SP]\nspent=\"12.75\"\n", 218, 3, 12},
      {"[skilltree]\nlvl248=\"2.5\"\n[SP]\nspent=\"7\"\n", 248, 2, 7},
      {"[skilltree]\nlvl17=\"-4\"\n", 17, 0, 0},
      {"[skilltree]\nlvl0=\"9\"\n", 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    std::ofstream(dir.file(kSaveFile)) << c.text;
    TestGameOptions o;
    o.save_dir = dir.path();
    TestGame t(o);
    EXPECT_EQ(t.gs().skill_level_tree_[static_cast<size_t>(c.node)], c.level);
    EXPECT_EQ(t.gs().SP_spent, c.spent);
  }
}

}  // namespace
}  // namespace fv
