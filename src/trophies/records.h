#pragma once
// The hall of records `records`: one tall page of 94 statistics rows in nine sections, read
// from the state every frame, that scrolls by dragging and springs back past its ends, with an
// exit button that stays put over the page.
#include <string>
#include <vector>

#include "core/game.h"
#include "ui/drag_spring.h"
#include "ui/side_screen.h"

namespace fv {

struct RecordRow {
  const char* label;
  double (*value)(const GameState&);       // the number shown, or
  std::string (*text)(const GameState&);   // the text shown when there is no number
  const char* before = "";                 // joined to the value without a blank
  const char* after = "";
};

struct RecordSection {
  const char* header;
  std::vector<RecordRow> rows;
};

// The page, top to bottom.
const std::vector<RecordSection>& record_list();
// A row's value with its unit.
std::string record_value(const RecordRow& row, const GameState& g);

// A line of the page at its distance below the page top: each row 10 px below the line before
// it, each header after the first two empty lines below the section before.
struct RecordLine {
  double offset;
  const RecordSection* section;
  const RecordRow* row;  // null on a header line
};
const std::vector<RecordLine>& record_layout();

// The value behind the HIT POINTS row of the artifacts: the armour total and the BOAR suffix
// total applied as the heroes apply them, as two factors.
double record_artifact_hit_points(const GameState& g);

class record_controller : public SideScreenController {
  FV_KIND(record_controller)
 public:
  static constexpr double kLowest = -800;  // the page's lowest resting offset
  static constexpr double kPageTop = 105;  // screen y of offset 0 at rest

  void create() override;
  void step() override;
  void draw() override;

  DragSpring drag;  // `yorig`, `drag_x`, `drag_y` and `dragging` of the page
};

class record_back : public GameEntity {
  FV_KIND(record_back)
 public:
  void create() override;
  void draw() override;
};

ScreenDef records_screen();

}  // namespace fv
