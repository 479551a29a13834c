#include "artifacts/arti_controller.h"

#include "artifacts/model.h"
#include "artifacts/rarity.h"
#include "artifacts/recompute.h"
#include "artifacts/tables.h"

namespace fv {

using namespace arti;

namespace {
// The second run of `artifacts` formats the buy price the first updates have computed.
constexpr int kSecondRunFrames = 3;
}  // namespace

void arti_controller::recompute() { artifacts(gs(), rt().random(), arti_suffix_level_); }

void arti_controller::create() {
  GameState& g = gs();
  bigartiscale = 1;
  bigartitaustascale = 1;
  counter1 = counter2 = 0;
  bigartiangle = 0;
  alpha = 0;

  g.arti_type = 1;
  for (int n = 1; n <= kSlots; ++n) g.arti_type_[n] = 1;
  set_type_bases(g);
  g.arti_slot_selected = 1;
  set_prefix_powers(g);
  for (int p = 1; p <= kPrefixes; ++p) clear_kind(g, kPrefixKinds[p]);
  for (int p = 1; p <= kPrefixes; ++p) sum_kind(g, kPrefixKinds[p]);
  set_suffix_powers(g);
  for (int k = 1; k <= kSuffixes; ++k) clear_kind(g, kSuffixKinds[k]);
  for (int k = 1; k <= kSuffixes; ++k) sum_kind(g, kSuffixKinds[k]);
  for (int t = 1; t <= 3; ++t) clear_kind(g, kTypeKinds[t]);
  for (int t = 1; t <= 3; ++t) sum_kind(g, kTypeKinds[t]);
  set_prefix_words(g);
  set_suffix_words(g);
  set_bonus_texts(g);
  set_item_names(g);
  set_flavour_lines(g);
  set_material_ladders(g);
  for (int n = 1; n <= kSlots; ++n) g.arti_can_roll_[n] = 0;
  set_rarity_chances(g);

  recompute();

  g.arti_cost_buy = g.arti_cost_levelup = g.arti_cost_tierup = g.arti_cost_reroll =
      g.arti_cost_unlock = 1;
  alarm[0] = kSecondRunFrames;
}

void arti_controller::on_alarm(int index) {
  if (index == 0) recompute();
}

}  // namespace fv
