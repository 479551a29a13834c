#pragma once
// The MARKETPLACE page of the bottom menu (tab 6): six vendor buttons with their icons and
// captions, riding the panel, and the player's V.I.P tier under the V.I.P button. Its controller
// also raises the V.I.P tier, in every battle frame whether the tab is open or not.
#include <array>
#include <string>

#include "core/game.h"
#include "market/market_widgets.h"
#include "menu/panel.h"

namespace fv {

// The experience the next tier needs at `tier`; 999999 from tier 9, the last.
double vip_need(double tier);
// One tier at most per call: the experience held against the stored need, then the need of the
// tier reached.
void vip_tier_up(GameState& gs);

// The vendor entries: button and icon n open screen[n] with the two-line caption.
struct MarketEntry {
  int n;
  const char* label;
  const char* value;
  const char* screen;
};
inline constexpr std::array<MarketEntry, 6> kMarketEntries{{
    {1, "DAILY", "REWARDS", "dailyrewards"},
    {2, "RUNE", "VENDOR", "runevendor"},
    {3, "RACIAL", "CHESTS", "racialchests"},
    {4, "VIDEDURO", "FACTORY", "buycaps"},
    {5, "TRAVELING", "MERCHANT", "merchant"},
    {8, "V.I.P", "ROOM", "VIP"},
}};

// A button or icon of the page; the controller shows, hides and moves it. A button wears the
// orange button, an icon the art of its own name.
class MarketButton : public PanelWidget {
 public:
  void create() override;
};
class MarketIcon : public PanelWidget {
 public:
  void create() override;
};

inline constexpr char kMarketButton[] = "market_button_";
inline constexpr char kMarketIcon[] = "market_icon_";
template <int N>
using market_button = Numbered<kMarketButton, N, MarketButton>;
template <int N>
using market_icon = Numbered<kMarketIcon, N, MarketIcon>;

class marketplace_controller : public GameEntity {
  FV_KIND(marketplace_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

 private:
  struct Pair {
    PanelWidget* button = nullptr;
    PanelWidget* icon = nullptr;
  };
  std::array<Pair, 6> entries_{};  // in the order of kMarketEntries
  std::string vxp_line_;           // kept, so that drawing it allocates nothing
};

// Puts the page's twelve widgets and its controller on the battle screen; after the bottom menu.
void place_market(ScreenDef& def);

}  // namespace fv
