#pragma once
// The help screen `help`: one tall page of help text that scrolls by dragging and springs back
// past its ends, with a button back to the battle. The battle's `help_button` opens it.
#include <string>
#include <vector>

#include "core/game.h"
#include "ui/drag_spring.h"
#include "ui/side_screen.h"

namespace fv {

struct HelpItem {
  enum class Kind { section, entry, currency };
  const char* title;  // empty for a currency entry
  Kind kind;
  const char* icon;   // empty: no icon
  double title_y;     // page y of the title; of the first body line for a currency entry
  // Body lines as written; "{stage}" stands for the prestige stage, "{whole}" for it cut to a
  // whole number.
  std::vector<const char*> lines;
};

// The page, top to bottom.
const std::vector<HelpItem>& help_page();
// A body line with its stage filled in.
std::string help_line(const char* line, double shards_stage_needed);

class help_controller : public SideScreenController {
  FV_KIND(help_controller)
 public:
  // The lowest resting scroll offset; 0 shows the top of the page.
  static constexpr double kLowest = -1600;

  void create() override;
  void step() override;
  void draw() override;

  DragSpring drag;
};

class help_back : public GameEntity {
  FV_KIND(help_back)
 public:
  void create() override;
  void draw() override;
};

// Stands on the battle screen; a tap opens the help.
class help_button : public GameEntity {
  FV_KIND(help_button)
 public:
  void create() override;
  void step() override;
};

ScreenDef help_screen();

}  // namespace fv
