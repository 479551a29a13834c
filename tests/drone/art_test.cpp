// Everything the drone's screens draw is painted: the battle's drone and its lines, each view of
// the ENGINEER'S HUT with a reveal, both pages of the super skill screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/art.h"
#include "drone/engineer.h"
#include "drone_fixture.h"

namespace fv::testing {
namespace {

class DroneArt : public DroneTest {
 protected:
  void collect() {
    for (const std::string& n : art::unpainted(rt())) missing.insert(n);
  }
  std::set<std::string> missing;
};

TEST_F(DroneArt, TheBattleTheHutAndTheSuperSkillScreenDrawOnlyPaintedSprites) {
  gs().max_stage = 150;
  gs().scraps = 2;
  gs().loyalty_gold = 1;
  enter();
  run(20);
  collect();
  open_tab(2);
  collect();
  tap<engineer_craft>();
  run(3);
  collect();
  tap<engineer_CRAFT_keep>();
  tap<engineer_skins>();
  collect();
  rt().goto_screen("skills_super");
  run(2);
  collect();
  ASSERT_TRUE(t.tap(*rt().named("superskillmenu2")));
  collect();
  std::string list;
  for (const std::string& n : missing) list += n + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

}  // namespace
}  // namespace fv::testing
