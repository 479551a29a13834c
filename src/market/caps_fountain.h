#pragma once
// The caps shop, screen `buycaps`: the bottle cap fountain pays 25 caps every 12 hours on a
// tap, and decorative bottles ride a conveyor across the top.
#include "core/game.h"
#include "market/market_widgets.h"
#include "ui/side_screen.h"

namespace fv {

inline constexpr double kFountainCaps = 25;

class caps_controller : public SideScreenController {
  FV_KIND(caps_controller)
 public:
  void create() override;
  void on_alarm(int i) override;
  void step() override;
  void draw() override;

  std::string fountain_name, fountain_subtitle, fountain_desc;
};

class caps_back : public MarketArt {
  FV_KIND(caps_back)
 public:
  caps_back() : MarketArt("button_orange") {}
};
class caps_claim : public MarketArt {
  FV_KIND(caps_claim)
 public:
  caps_claim() : MarketArt("button_green") {}
};
class caps_icon_6 : public MarketArt {
  FV_KIND(caps_icon_6)
 public:
  caps_icon_6() : MarketArt("cap_fountain") {}
};
class caps_conveyor : public MarketArt {
  FV_KIND(caps_conveyor)
 public:
  caps_conveyor() : MarketArt("caps_conveyor") {}
};

// A bottle on the conveyor: one pixel right a frame, gone at x 380.
class bottle : public GameEntity {
  FV_KIND(bottle)
 public:
  void create() override;
  void step() override;
};

ScreenDef buycaps_screen();

}  // namespace fv
