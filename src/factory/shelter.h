#pragma once
// The factory screen `shelter`: its controller, its controls (every one a button whose area
// takes releases whether it is shown or not), the pumps, the hero's figure, the conveyor, and
// the buckets, drips and floating amounts the work makes.
#include <array>
#include <string>

#include "core/game.h"
#include "runtime/colour.h"
#include "ui/side_screen.h"

namespace fv {

class shelter_controller : public SideScreenController {
  FV_KIND(shelter_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double baselevelcost = 0;
  double prestige_possible = 0;
  // Stroke clocks of helpers 1..3 (entry 0 unused): frames since the last stroke, the base and
  // the interval.
  std::array<double, 4> milk_counter_cur{}, milk_counter_base{}, milk_counter_max{};
  double times_tapped = 0;  // pump taps counted this visit
  double sizet = 0, sizecounter = 0;  // the tap hint's scale and its drawing steps
  double upgrade_fish = 0, upgrade_casino = 0, upgrade_pet = 0;  // timer upgrades on offer

  // The helpers' clocks back to a fresh visit's.
  void reset_clocks();

 private:
  void set_button_art();
  void set_visibility();
  void hire();
  void hero_tap();
  void helper_strokes();
  void purchases(bool held);
  void prestige_step();

  // Parts of the drawing step.
  void draw_hint();
  void draw_top_bar();
  void draw_rates();
  void draw_rows();
  void draw_bars();
  void draw_claim_captions();
  void draw_prestige_lines();
  void draw_buttons();
  void draw_prestige_caption();
  void claim_block();
};

// The factory's prestige reset, with the working counters of the controller. The caller raises
// the prestige level.
void prestige_factory(GameState& g, shelter_controller& c);

// The claims' period and label tables (by upgrade level).
void fill_claim_tables(GameState& g);

// A control: button art at its scale, in front of the props.
class ShelterControl : public GameEntity {
 public:
  ShelterControl(const char* art, double xs, double ys) : art_(art), xs_(xs), ys_(ys) {}
  void create() override;

 private:
  const char* art_;
  double xs_, ys_;
};

#define FV_SHELTER_CONTROL(kind_, art_, xs_, ys_)   \
  class kind_ : public ShelterControl {              \
    FV_KIND(kind_)                                   \
   public:                                           \
    kind_() : ShelterControl(art_, xs_, ys_) {}      \
  };

// Row buttons and claim buttons are 64 x 26, the three along the bottom 100 x 34.
inline constexpr double kRowButtonXs = 0.64, kRowButtonYs = 0.76;

FV_SHELTER_CONTROL(shelter_button_back, "button_orange", 1, 1)
FV_SHELTER_CONTROL(upgrade_level_1, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_level_2, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_level_3, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_level_4, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_power_1, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_power_2, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_power_3, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_power_4, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_speed_2, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_speed_3, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_speed_4, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_drill_1, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_drill_2, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_drill_3, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(upgrade_drill_4, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(buy_fish, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(buy_token, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(buy_pet, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(buy_fish_upgrade, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(buy_token_upgrade, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(buy_pet_upgrade, "button_gray", kRowButtonXs, kRowButtonYs)
FV_SHELTER_CONTROL(prestige, "button_gray", 1, 1)
FV_SHELTER_CONTROL(quick_buy_shelter, "button_purple", 1, 1)
#undef FV_SHELTER_CONTROL

// A prop of the screen: art standing still at its depth.
class ShelterProp : public GameEntity {
 public:
  ShelterProp(const char* art, double depth) : art_(art), depth_(depth) {}
  void create() override;

 private:
  const char* art_;
  double depth_;
};

#define FV_SHELTER_PROP(kind_, art_, depth_)   \
  class kind_ : public ShelterProp {           \
    FV_KIND(kind_)                             \
   public:                                     \
    kind_() : ShelterProp(art_, depth_) {}     \
  };

FV_SHELTER_PROP(shelter_tausta, "shelter_tausta", 100)
FV_SHELTER_PROP(conveyor, "shelter_conveyor", 20)
FV_SHELTER_PROP(miner_1, "shelter_miner", 7)
FV_SHELTER_PROP(level_icon_1, "shelter_level_icon", 1)
FV_SHELTER_PROP(level_icon_2, "shelter_level_icon", 1)
FV_SHELTER_PROP(level_icon_3, "shelter_level_icon", 1)
FV_SHELTER_PROP(level_icon_4, "shelter_level_icon", 1)
#undef FV_SHELTER_PROP

// A pump: its art steps on by one frame per stroke only, and it stands 2 depth units in front
// of where it was placed. Pump k is worked by worker k.
class ShelterPump : public GameEntity {
 public:
  void create() override;
  // One frame on; after the last comes the first.
  void stroke_frame();
  static constexpr double kPlacedDepth = 10;
};
class pora_1 : public ShelterPump { FV_KIND(pora_1) };
class pora_2 : public ShelterPump { FV_KIND(pora_2) };
class pora_3 : public ShelterPump { FV_KIND(pora_3) };
class pora_4 : public ShelterPump { FV_KIND(pora_4) };

// ---- What strokes and buckets make --------------------------------------------------------------

// The pop of a floating amount: from 0.5 up to 1.4 by 0.2, back to 1 by 0.1, 15 frames at 1,
// then down by 0.1 until it is gone, 29 drawn frames in all.
class PopText : public GameEntity {
 public:
  double size = 0.5, counter2 = 0, counter3 = 0;

 protected:
  // Draws `text` and a blank in title_font at the entity, outlined, in a gradient from `top`
  // to white, then advances the pop (and ends the entity after its last frame).
  void draw_pop(const std::string& text, Colour top);
};

// The amount of a pump stroke, where the stroke put it.
class StrokeText : public PopText {
 public:
  void create() override;
  void draw() override;
  double water = 0;
  std::string draw_water;
};
class water_text_1 : public StrokeText { FV_KIND(water_text_1) };
class water_text_2 : public StrokeText { FV_KIND(water_text_2) };
class water_text_3 : public StrokeText { FV_KIND(water_text_3) };
class water_text_4 : public StrokeText { FV_KIND(water_text_4) };

// The load a bucket paid, drifting up and to the left.
class PayoutText : public PopText {
 public:
  void create() override;
  void step() override;
  void draw() override;
  double vapor = 0;
  std::string draw_vapor;
  double dist = 0, angle = 1, spd = 0, targetx = 0, targety = 0;
};
class bucket_text_1 : public PayoutText { FV_KIND(bucket_text_1) };
class bucket_text_2 : public PayoutText { FV_KIND(bucket_text_2) };
class bucket_text_3 : public PayoutText { FV_KIND(bucket_text_3) };
class bucket_text_4 : public PayoutText { FV_KIND(bucket_text_4) };

// A drop under a pump after a stroke; it falls 1 px a frame for 10 to 13 frames.
class water_drip : public GameEntity {
  FV_KIND(water_drip)
 public:
  void create() override;
  void step() override;
  double yorig = 0;
};

// A full bucket: it rises to its lane below the conveyor, rides right and at x 330 pays its
// load into `milk` with a puff and a floating amount.
class Bucket : public GameEntity {
 public:
  void create() override;
  void step() override;
  double milk = 0;
  double yy = 0;  // its lane below the conveyor's y

 protected:
  virtual PayoutText& make_payout() = 0;
};
template <class Payout>
class BucketOf : public Bucket {
 protected:
  PayoutText& make_payout() override {
    Runtime& r = rt();
    return r.create<Payout>(x, y);
  }
};
class bucket_ukko : public BucketOf<bucket_text_1> { FV_KIND(bucket_ukko) };
class bucket_h1 : public BucketOf<bucket_text_2> { FV_KIND(bucket_h1) };
class bucket_h2 : public BucketOf<bucket_text_3> { FV_KIND(bucket_h2) };
class bucket_h3 : public BucketOf<bucket_text_4> { FV_KIND(bucket_h3) };

// A stroke of pump k (1..4) with its amount: the fill grows, the art steps on, a drip falls
// and the amount pops up beside the pump.
void pump_stroke(Game& game, int pump, double amount);
// The worker's bucket leaves when its fill reaches the capacity; the fill starts again at 0.
void bucket_test(Game& game, int row);

ScreenDef shelter_screen();

}  // namespace fv
