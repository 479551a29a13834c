#pragma once
// The help screen `help`: one tall page of help text that scrolls by dragging and springs back
// past its ends, with a button back to the battle. The battle's `help_button` opens it.
#include <string>
#include <vector>

#include "game/game.h"
#include "state/autosave.h"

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

class help_controller : public GameEntity {
  FV_KIND(help_controller)
 public:
  // The lowest resting scroll offset; 0 shows the top of the page.
  static constexpr double kLowest = -1600;
  static constexpr double kDragSlop = 10;

  void create() override;
  void step() override;
  void draw() override;
  void on_alarm(int i) override;
  void destroyed() override;

  double yorig = 0;
  double drag_x = 0, drag_y = 0;
  double dragging = 0;
  bool has_press = false;  // no drag before the first press on this screen
  AutosaveCycle autosave;  // holds `buffersave`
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
