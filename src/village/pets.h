#pragma once
// The pet vendor's screen `pets`: the collection of the twenty pets with its selection and
// detail panel, SET ACTIVE, the shop's three offers and early restock, and pet 20's eggs with
// their prizes. `pet_controller` takes every tap and draws every text; the other entities carry
// pictures only, but for the egg icon's pulse and the prize display `egg_box`.
#include <array>
#include <string>

#include "core/game.h"
#include "village/activity_frame.h"
#include "village/pet_table.h"

namespace fv {

// A pet figure whose kind carries its number: `pet_1`..`pet_20` of the collection, or
// `pet_vendor_1`..`pet_vendor_3` of the offers. It picks its pace and facing at creation.
class PetFigure : public GameEntity {
 public:
  explicit PetFigure(int n) : n(n) {}
  void create() override;
  const int n;
};

// Hidden at creation; the controller shows it while the pet is owned.
class pet_figure : public PetFigure {
 public:
  explicit pet_figure(int n) : PetFigure(n) {}
  void create() override;
  const char* kind() const override;
};

// Wears the picture of the pet in its offer every frame.
class pet_vendor_figure : public PetFigure {
 public:
  explicit pet_vendor_figure(int k) : PetFigure(k) {}
  void step() override;
  const char* kind() const override;
};

// A buy button `buy_pet_K_caps` or `buy_pet_K_voucher` of offer K.
class pet_buy_button : public GameEntity {
 public:
  pet_buy_button(int offer, bool vouchers) : offer(offer), vouchers(vouchers) {}
  void create() override;
  const char* kind() const override;
  const int offer;
  const bool vouchers;
};

#define FV_PET_WIDGET(name)              \
  class name : public GameEntity {       \
    FV_KIND(name)                        \
   public:                               \
    void create() override;              \
  };
FV_PET_WIDGET(pet_cursor)
FV_PET_WIDGET(pet_set_active)
FV_PET_WIDGET(pet_vendor)
FV_PET_WIDGET(pet_refresh)
FV_PET_WIDGET(pet_open_egg)
FV_PET_WIDGET(pet_voucher_icon)
FV_PET_WIDGET(pet_caps_icon)
#undef FV_PET_WIDGET

// The exit button; the controller draws its caption over it.
class pet_back : public ActivityExit {
  FV_KIND(pet_back)
 public:
  void create() override;
};

// The active pet's figure on the pet screen: it wears the active pet's picture every frame.
class pet_active : public GameEntity {
  FV_KIND(pet_active)
 public:
  void create() override;
  void step() override;
};

// The egg picture beside the egg count; it swells once a second and settles back.
class pet_egg_icon : public GameEntity {
  FV_KIND(pet_egg_icon)
 public:
  void create() override;
  void step() override;
  double counter = 0, enlargeamount = 0, xscaleorig = 0, yscaleorig = 0;
};

// The prize display: pays the prize the controller drew and shows it on a strip for 61 frames.
// It pays in its drawing step, so it must stay visible.
class egg_box : public GameEntity {
  FV_KIND(egg_box)
 public:
  void create() override;
  void draw() override;
  double counter = 0;
  std::array<double, 8> show_prize_{}, prize_claimed_{}, prize_amount_{};  // prizes 1..7
};

// A cap picture shown thrice its size for 15 frames. Nothing on the pet screen creates it.
class egg_prize_cap : public GameEntity {
  FV_KIND(egg_prize_cap)
 public:
  void create() override;
  void step() override;
  double counter = 0;
};

// One prize of the egg table: its chance in percent, the range of its amount and its field.
struct EggPrize {
  double lo, hi;
  double GameState::*field;
  const char* words;  // after the amount: " X BOTTLE CAPS"
};
// Prizes 1..7 (index 0 unused).
const std::array<EggPrize, 8>& egg_prize_table();
// The prize whose range of the cumulative chances holds `roll` (1..100); 0 for none.
int egg_prize_for_roll(const std::array<double, 8>& chances, double roll);

class pet_controller : public ActivityController {
  FV_KIND(pet_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  PetTable table;
  double pet_selected = 5;
  // The shop's prices and the early restock's armed state.
  std::array<double, 4> pet_cost_caps_{0, 30, 90, 300}, pet_cost_voucher_{0, 1, 3, 10};
  double pet_refresh_cost = 20, can_reset = 0;
  // The egg prizes' chances, the last roll and the hand-over flags that `egg_box` takes.
  std::array<double, 8> egg_chance_{0, 5, 5, 5, 69, 10, 5, 1};
  double egg_noppa = 0;
  std::array<double, 8> egg_prize_{};

  // Offer k (1..3) bought since the last restock.
  bool bought(int k) const;

 private:
  void shop_step();
  void egg_step();
  void draw_collection(Draw& d);
  void draw_detail(Draw& d);
  void draw_shop(Draw& d);
  void draw_eggs(Draw& d);
};

ScreenDef pets_screen();

}  // namespace fv
