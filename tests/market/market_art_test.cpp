// Every picture the market's screens draw, a chest's reveal included, is painted.
#include <set>

#include "art/art.h"
#include "market/market_fixture.h"
#include "market/racial.h"

namespace fv::testing {
namespace {

using MarketArtTest = MarketTest;

TEST_F(MarketArtTest, TheTabAndEveryVendorScreenDrawOnlyPaintedSprites) {
  // Names gather over all the screens, so one failure lists each unpainted sprite once.
  std::set<std::string> missing;
  auto collect = [&] {
    for (const std::string& n : art::unpainted(rt())) missing.insert(n);
  };
  battle();
  open_tab();
  collect();
  for (const char* screen : {"dailyrewards", "runevendor", "buycaps", "VIP", "merchant", "racialchests"}) {
    open(screen);
    game.run(2);
    collect();
  }
  gs().chests_5 = 1;
  // Three slot rolls, then a race for each slot. For chest 5, roll 1 gives race 11, 80 gives 13
  // and 100 gives 16, so the reveal draws cards of three rarities.
  first<racial_controller>().scripted_rolls = {1, 80, 100, 11, 13, 16};
  tap("racial_button_5");
  // The reveal is first drawn in the frame after the tap, so collecting must wait.
  game.run(3);
  collect();
  std::string list;
  for (const std::string& n : missing) list += n + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

}  // namespace
}  // namespace fv::testing
