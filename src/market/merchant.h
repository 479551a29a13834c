#pragma once
// The traveling merchant, screen `merchant`: sixteen one-time upgrades for caps on two pages of
// eight; page 2 opens once all of page 1 is bought. What the upgrades do is read from the
// bought flags by the battle's bonuses.
#include <array>
#include <string>

#include "core/game.h"
#include "market/market_widgets.h"
#include "ui/side_screen.h"

namespace fv {

struct MerchantItem {
  const char* name;
  double price;
  const char* line1;
  const char* line2;
};
// Items 1 to 16 at index 0 to 15.
extern const std::array<MerchantItem, 16> kMerchantItems;
// The bought flag of item 1 to 16.
double& merchant_bought(GameState& gs, int item);

class merchant_controller : public SideScreenController {
  FV_KIND(merchant_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double page = 1, page_completed_1 = 0;
  std::array<double, 17> merchant_price_{};
  std::array<std::string, 17> merchant_name_, merchant_desc_line1_, merchant_desc_line2_;
};

inline constexpr char kMerchantBuy[] = "merchant_buy_";
inline constexpr char kMerchantIcon[] = "merchant_icon_";
class MerchantBuy : public MarketArt {
 public:
  MerchantBuy() : MarketArt("button_gray", 0, 0.6) {}
  void create() override;
};
class MerchantIcon : public MarketArt {
 public:
  MerchantIcon() : MarketArt("") {}
  void create() override;
};
template <int N>
using merchant_buy = Numbered<kMerchantBuy, N, MerchantBuy>;
template <int N>
using merchant_icon = Numbered<kMerchantIcon, N, MerchantIcon>;

class merchant_back : public MarketArt {
  FV_KIND(merchant_back)
 public:
  merchant_back() : MarketArt("button_orange") {}
};
class merchant_next_page : public MarketArt {
  FV_KIND(merchant_next_page)
 public:
  merchant_next_page() : MarketArt("button_gray", 0, 0.6) {}
};

ScreenDef merchant_screen();

}  // namespace fv
