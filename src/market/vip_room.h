#pragma once
// The V.I.P room, screen `VIP`: the player's tier and experience, and the benefits of tiers 1 to
// 9 one page at a time. It only shows; the benefits are applied where they act.
#include <array>
#include <string>

#include "core/game.h"
#include "market/market_widgets.h"
#include "state/game_state.h"
#include "ui/side_screen.h"

namespace fv {

// The three benefit lines of tiers 1 to 9.
extern const std::array<std::array<const char*, 3>, 10> kVipBenefits;

class VIP_controller : public SideScreenController {
  FV_KIND(VIP_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double vip_tier = 1;  // the page shown
  Texts<9> vip_desc_line_1_, vip_desc_line_2_, vip_desc_line_3_;

 private:
  void click();
};

class VIP_back : public MarketArt {
  FV_KIND(VIP_back)
 public:
  VIP_back() : MarketArt("button_orange") {}
};
class vip_banner : public MarketArt {
  FV_KIND(vip_banner)
 public:
  vip_banner() : MarketArt("vip_banner") {}
};
class vip_left : public MarketArt {
  FV_KIND(vip_left)
 public:
  vip_left() : MarketArt("vip_arrow_left") {}
};
// Grows a little on a tap and shrinks back in steps of 0.1.
class vip_right : public MarketArt {
  FV_KIND(vip_right)
 public:
  vip_right() : MarketArt("vip_arrow_right") {}
  void create() override;
  void step() override;
  double xscaleorig = 1, yscaleorig = 1;
};
class VIP_tausta : public MarketArt {
  FV_KIND(VIP_tausta)
 public:
  VIP_tausta() : MarketArt("VIP_tausta", 10) {}
};

ScreenDef vip_screen();

}  // namespace fv
