#pragma once
// The blacksmith's price rule, shared by the camp that charges it and the save that rebuilds a
// damaged price from the level it belongs to.
namespace fv {

// The blacksmith's price before any purchase.
inline constexpr double kSmithFirstPrice = 100;

// What the price is multiplied by after a purchase of `tier` (1 to 4), at the level that
// purchase leads to.
inline double smith_price_factor(int tier, double level) {
  if (tier == 1) return 8 * (2 + (level - 1));
  if (tier == 3) return 8 * (1.25 + 0.5 * (level - 1));
  return 8;
}

}  // namespace fv
