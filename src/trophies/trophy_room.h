#pragma once
// The trophy room `trophy`: the 35 rows of the trophy table as figures in the tier each has
// earned (black silhouettes where none is), a cursor on the selected row with its name and
// description, and pulsing "NEW" marks on rows that gained a tier since they were last looked at.
#include <array>
#include <string>

#include "core/game.h"
#include "trophies/trophy_table.h"
#include "ui/side_screen.h"

namespace fv {

// A figure of the room: figure k stands for row k. Each has its own kind, `trophy_k`.
class trophy_figure : public GameEntity {
 public:
  explicit trophy_figure(int row) : row_(row) {}
  const char* kind() const override;
  void create() override;
  int row() const { return row_; }

 private:
  int row_;
};

template <int Row>
class trophy_k : public trophy_figure {
 public:
  trophy_k() : trophy_figure(Row) {}
};

class trophy_cursor : public GameEntity {
  FV_KIND(trophy_cursor)
 public:
  void create() override;
};

class trophy_back : public GameEntity {
  FV_KIND(trophy_back)
 public:
  void create() override;
};

class trophy_controller : public SideScreenController {
  FV_KIND(trophy_controller)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double trophy_selected = 0;
  std::string trophy_name, trophy_desc_line_1, trophy_desc_line_2, trophy_desc_line_3;
  const TrophyTexts* texts = nullptr;  // the room's name and description tables
  double scale = 1, large = 1, small = 0;

 private:
  trophy_figure* figure(int row) const { return figures_[static_cast<size_t>(row)]; }
  std::array<trophy_figure*, kTrophyRows + 1> figures_{};
};

// Where figure k stands.
struct FigurePlace {
  double x, y;
};
FigurePlace trophy_figure_place(int row);

ScreenDef trophy_screen();

}  // namespace fv
