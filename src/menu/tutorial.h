#pragma once
// The first-run tutorial and the tabs' first-visit hints. `tutorial_controller` does both in
// its drawing step: a banner at the top of the screen walks a new player through four pages,
// and the first time each of tabs 2 to 6 is open a hint strip shows above the panel for 120
// frames. The two pointers point at what the tutorial asks for.
#include <array>

#include "core/game.h"

namespace fv {

// The banner's four pages and the pauses between them (a .5 page draws no banner).
namespace tutorial {
inline constexpr double kBannerStart = 361;  // the text's offset as a page begins
inline constexpr double kSlide = 40;         // pixels per frame, in and out
inline constexpr double kGoldToTrain = 50;
inline constexpr double kHintFrames = 120;
}  // namespace tutorial

class tutorial_controller : public GameEntity {
  FV_KIND(tutorial_controller)
 public:
  void create() override;
  void draw() override;

  // x is the banner's horizontal offset, y the top of its text.
  double counter = 0;   // frames of pages 0 to 4
  double counter2 = 0;  // frames with the panel closed on page 4
  double taps = 0;      // releases counted on page 2
  // By hint flag 2..6 (flag 5 is tab 6, flag 6 tab 5): drawn once, and frames since.
  std::array<double, 7> menuvisited{}, menucounter{};

 private:
  std::string shown_line1_, shown_line2_;
  std::string hint_line_;  // a hint's line with the stage
  void pages();
  void hints();
  // Slides the banner in and draws a page's two lines.
  void show(const char* line1, const char* line2);
  // One frame of a pause: true on the frame the banner has left, the next page's offset set.
  bool pause();
};

// The tapping hand (with a halo) over the battle field while the tutorial asks for taps.
class hand : public GameEntity {
  FV_KIND(hand)
 public:
  void create() override;
  void step() override;
};

// The hand that points at the TRAINING CAMP tab while the tutorial sends the player there.
class hand_nohalo : public GameEntity {
  FV_KIND(hand_nohalo)
 public:
  void create() override;
  void step() override;
};

}  // namespace fv
