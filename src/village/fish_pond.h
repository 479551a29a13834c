#pragma once
// The fishing pond `fish`: a bait cast on the pond waits for a bite, a tap on the sunken float
// lands the fish, a tap on a still float reels in empty. Catches fill the 30-kind collection
// (whose gold bonus the battle adds to every coin) and give fishing experience up to level 20;
// baits are bought for caps. The controller's update runs the catch cycle, its drawing the top
// bar, the fisherperson's words, the collection with its taps and the selected kind's detail.
#include <array>
#include <string>

#include "runtime/runtime.h"
#include "village/activity_frame.h"

namespace fv {

enum class FishBand { common, rare, epic };

struct FishKind {
  const char* name;
  FishBand band;
};
// Kinds 1 to 30 (entry 0 is the empty row of "nothing selected").
const std::array<FishKind, 31>& fish_kinds();
FishBand fish_band_of(int kind);
const char* fish_band_bonus(FishBand band);  // "1% ALL GOLD PER FISH"
double fish_band_xp(FishBand band);          // 1, 2, 5
// The band of a rarity roll of 1 to 100 at a fishing level.
FishBand fish_band_by_roll(double roll, double level);

inline constexpr double kBaitPrice = 20;
inline constexpr double kFishLvlMax = 20;
// The fisher's cast art reaches this index as the line lands.
inline constexpr double kLandingIndex = 13;

class fish_back : public ActivityExit {
  FV_KIND(fish_back)
};
// The pond: every tap of the catch cycle lands on it.
class bond : public GameEntity {
  FV_KIND(bond)
 public:
  void create() override;
};
class koho : public GameEntity {
  FV_KIND(koho)
 public:
  void create() override;
};
class fisher : public GameEntity {
  FV_KIND(fisher)
 public:
  void create() override;
};
// The bite mark over the float. The controller sets it with the float, once the frame's bite
// is known, so both show the same bite.
class fish_huutomerkki : public GameEntity {
  FV_KIND(fish_huutomerkki)
 public:
  void create() override;
  void follow(bool hooked);
};
class fish_buy_bait : public GameEntity {
  FV_KIND(fish_buy_bait)
 public:
  void create() override;
};
class fish_cursor : public GameEntity {
  FV_KIND(fish_cursor)
 public:
  void create() override;
};
class fish_bait_icon : public GameEntity {
  FV_KIND(fish_bait_icon)
 public:
  void create() override;
};

// A button of the collection, numbered by its kind.
class FishButton : public GameEntity {
 public:
  explicit FishButton(int kind) : kind_(kind) {}
  void create() override;
  int fish_kind() const { return kind_; }

 private:
  int kind_;
};

#define FV_FISH_BUTTON(n)                   \
  class fish_##n : public FishButton {      \
    FV_KIND(fish_##n)                       \
   public:                                  \
    fish_##n() : FishButton(n) {}           \
  };
FV_FISH_BUTTON(1) FV_FISH_BUTTON(2) FV_FISH_BUTTON(3) FV_FISH_BUTTON(4) FV_FISH_BUTTON(5) FV_FISH_BUTTON(6)
FV_FISH_BUTTON(7) FV_FISH_BUTTON(8) FV_FISH_BUTTON(9) FV_FISH_BUTTON(10) FV_FISH_BUTTON(11) FV_FISH_BUTTON(12)
FV_FISH_BUTTON(13) FV_FISH_BUTTON(14) FV_FISH_BUTTON(15) FV_FISH_BUTTON(16) FV_FISH_BUTTON(17) FV_FISH_BUTTON(18)
FV_FISH_BUTTON(19) FV_FISH_BUTTON(20) FV_FISH_BUTTON(21) FV_FISH_BUTTON(22) FV_FISH_BUTTON(23) FV_FISH_BUTTON(24)
FV_FISH_BUTTON(25) FV_FISH_BUTTON(26) FV_FISH_BUTTON(27) FV_FISH_BUTTON(28) FV_FISH_BUTTON(29) FV_FISH_BUTTON(30)
#undef FV_FISH_BUTTON

// The fish just caught: it leaps out of the water, shrinks away and then selects its kind.
class caught_fish : public GameEntity {
  FV_KIND(caught_fish)
 public:
  void create() override;
  void step() override;
  int fish_kind = 1;
  double scale = 3, counter = 0, timer = 0;
};

// The pop-up of the experience a catch gave.
class XP_text_fish : public GameEntity {
  FV_KIND(XP_text_fish)
 public:
  void create() override;
  void draw() override;
  double xp = 0, scale = 0.5, frames = 0, since_full = 0;
};

class fish_controller : public ActivityController {
  FV_KIND(fish_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  // The fish table's texts by kind; row 0 is empty.
  std::array<std::string, 31> fish_name_, fish_bonus_;
  double fish_lvl_max = kFishLvlMax;

  double fisher_idle = 1, fisher_cast = 0, fisher_casted = 0;
  double fish_hooked = 0;
  double fish_common = 0, fish_rare = 0, fish_epic = 0;
  double fish_kind = 0;  // on the line
  double fish_noppa = 0;
  double fish_counter = 0, vali = 0, uppo = 0, cheat = 0;
  double fish_selected = 0;
  std::string fish_name, fish_bonus;

  // The collection's buttons by kind (entry 0 unused).
  std::array<FishButton*, 31> buttons{};

 private:
  void level_test();
  void land();
  void catch_fish();
  void bite_cycle();
  void clear_band() { fish_common = fish_rare = fish_epic = 0; }
  bool released_over_pond() const;
  void draw_quote(Draw& d);
  void draw_bait_button(Draw& d);
  void draw_collection(Draw& d);
};

ScreenDef fish_screen();

}  // namespace fv
