// Everything the village page and its activity screens draw is painted.
#include <set>
#include <string>

#include "art/art.h"
#include "village/fish_pond.h"
#include "village_fixture.h"

namespace fv::testing {
namespace {

TEST_F(VillageTest, ThePageAndTheActivityScreensDrawOnlyPaintedSprites) {
  std::set<std::string> missing;
  auto collect = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      game.run(1);
      for (const std::string& n : art::unpainted(rt())) missing.insert(n);
    }
  };
  to_battle();
  open_village();
  collect(2);
  for (int building : {4, 5, 7}) {
    to_battle();
    open_village();
    ASSERT_TRUE(tap_building(building, false));
    gs().fish_baits = 1;
    if (building == 4) {
      ASSERT_TRUE(game.tap(*rt().first<bond>()));
      collect(400);  // the cast, the line, the bites
      ASSERT_TRUE(game.tap(*rt().first<bond>()));
    }
    if (building == 7) {
      gs().casino_tokens = 3;
      ASSERT_TRUE(game.tap(*rt().named("slot_button_2")));
      collect(100);  // the reels turn, stop and pay
      ASSERT_TRUE(game.tap(*rt().named("casino_wins")));
    }
    collect(40);
  }
  std::string list;
  for (const std::string& n : missing) list += n + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

}  // namespace
}  // namespace fv::testing
