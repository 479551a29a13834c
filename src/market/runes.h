#pragma once
// The rune vendor, screen `runevendor`: tiers of seven runes bought with caps or rune tokens, and
// the RESET that takes every tier back for its whole value in tokens.
#include <array>
#include <string>

#include "core/game.h"
#include "market/market_widgets.h"
#include "ui/side_screen.h"

namespace fv {

struct Rune {
  const char* name;
  double token_price;
  const char* effect;
  double GameState::*level;
  double GameState::*power;  // percent per tier, as the battle left it
};
// Runes 1 to 7 at index 0 to 6.
extern const std::array<Rune, 7> kRunes;
inline constexpr double kRuneCapsPerToken = 250;
inline constexpr double kRuneResetPrice = 125;

class rune_controller : public SideScreenController {
  FV_KIND(rune_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  // `rune_table`, set as the screen opens.
  std::array<std::string, 8> rune_name_;
  std::array<double, 8> rune_price_{}, rune_price_token_{};
  double reset_price = kRuneResetPrice;
};

inline constexpr char kRuneIcon[] = "rune_icon_";
inline constexpr char kRuneBuy[] = "rune_buy_";
inline constexpr char kRuneBuyToken[] = "rune_buy_token_";
class RuneIcon : public MarketArt {
 public:
  RuneIcon() : MarketArt("") {}
  void create() override;
};
class RuneButton : public MarketArt {
 public:
  RuneButton() : MarketArt("button_gray", 0, 0.6) {}
  void create() override;
};
template <int N>
using rune_icon = Numbered<kRuneIcon, N, RuneIcon>;
template <int N>
using rune_buy = Numbered<kRuneBuy, N, RuneButton>;
template <int N>
using rune_buy_token = Numbered<kRuneBuyToken, N, RuneButton>;

class rune_reset : public MarketArt {
  FV_KIND(rune_reset)
 public:
  rune_reset() : MarketArt("button_yellow") {}
};
class rune_back : public MarketArt {
  FV_KIND(rune_back)
 public:
  rune_back() : MarketArt("button_orange") {}
};

ScreenDef runevendor_screen();

}  // namespace fv
