#pragma once
// The ARTIFACTS tab (tab 4 of the bottom menu) on the battle screen. Its creation builds the
// artifact tables and runs `artifacts`, once more 3 frames later. Its update computes the five
// prices, takes slot taps, sets the slot art and the selection frame, runs the five actions,
// shows the vendor and ducks the music under the reveal. Its drawing draws the selected
// artifact's panel, the buttons' captions, the slots' rarity frames and icons, the greeting and
// the reveal, which the next press closes.
#include <array>
#include <optional>
#include <string>

#include "core/game.h"

namespace fv {

class ArtiSlot;

// Prices of the tab's actions.
double arti_buy_price(double owned);                 // 1, then floor(2 × 1.9^owned)
std::optional<double> arti_tierup_price(double rarity);  // rarity 1..5 only
std::optional<double> arti_unlock_price(double open);    // 4..20 open slots only
inline constexpr double kArtiRerollPrice = 10;

// The icon art `arti_<id>_<rarity>` of an artifact id at a rarity 1..6, or null for any other.
const std::string* artifact_icon(double id, double rarity);
// The rarity frame art `arti_slot_rarity<r>` of a rarity 1..6, or null.
const std::string* arti_rarity_frame(double rarity);
// The unit of a suffix's bonus: "SEC" for 6, nothing for 5 and 8, "%" for any other.
std::string arti_suffix_unit(double suffix);

class arti_controller : public GameEntity {
  FV_KIND(arti_controller)
 public:
  void create() override;
  void on_alarm(int index) override;
  void step() override;
  void draw() override;

  // `artifacts` on behalf of this controller.
  void recompute();

  // The five actions, each with its guards; true when it acted.
  bool buy_artifact();
  bool reroll_artifact();
  bool level_up_artifact();
  bool tier_up_artifact();
  bool unlock_artifact_slot();

  // The reveal's animation.
  double bigartiscale = 1, bigartitaustascale = 1, counter1 = 0, counter2 = 0, bigartiangle = 0,
         alpha = 0;
  // Each slot's level counted up to 5, filled by every run of `artifacts`.
  Reals<20> arti_suffix_level_{};

 private:
  void prices();
  void slot_taps();
  void actions();
  void music();
  void click();
  double draw_new_id();
  // A new prefix and suffix for slot n, each after a fresh seed.
  void draw_affixes(int n);

  void copies();
  void draw_panel(double top, bool reveal);
  void button_art();
  void draw_captions();
  void draw_slots();
  void draw_greeting();
  void draw_reveal();
  void close_reveal();

  // A cleared string of the drawing's own, for building text i in.
  std::string& scratch(int i);

  std::array<ArtiSlot*, 21> slots_{};
  std::array<std::string, 9> scratch_;
};

}  // namespace fv
