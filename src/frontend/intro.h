#pragma once
// The opening story `intro`: lines of a short scene rise through five rows under a picture of a
// sauna, then the title screen opens. A release anywhere skips it. It reads only `sfx` and
// writes nothing to the record.
#include <array>
#include <string>

#include "core/game.h"

namespace fv {

class rm_intro : public GameEntity {
  FV_KIND(rm_intro)
 public:
  static constexpr int kSlots = 32;
  static constexpr int kRows = 5;
  // Frames a line stands in its row before the next scroll.
  static constexpr double kScrollAfter = 45;

  void create() override;
  void step() override;
  void draw() override;

  std::array<std::string, kSlots> linetext_;
  double counter = 0, counter2 = 0, startcounter = 0;
  double line1y = 0, line2y = 0, line3y = 0, line4y = 0, line5y = 0;
};

// The picture: the still art `sauna` changes frame now and then, and plays `sauna_drink` after
// three of the scrolls; it fades out near the end, which ends the screen.
class sauna : public GameEntity {
  FV_KIND(sauna)
 public:
  void create() override;
  void on_alarm(int i) override;
  void draw() override;

  double xscaleorig = 1, yscaleorig = 1;
  double alpha = 1;

 private:
  void arm_frame_timer();
};

// The scene, slot by slot.
const std::array<std::string, rm_intro::kSlots>& intro_lines();

ScreenDef intro_screen();

}  // namespace fv
