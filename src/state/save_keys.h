#pragma once
// The save file's key table: every saved field of the record with its section, key and default
// at load, written as compact rows ("lvl0".."lvl290" is one row). Loading, `save`, `savetemp`
// and the full reset all walk this one table.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/random.h"
#include "state/game_state.h"

namespace fv {

// What the computed defaults read: the wall clock at the read and the game's random source.
struct LoadEnv {
  double now_seconds = 0;
  Random* random = nullptr;
};

using FieldAt = double& (*)(GameState&, int n, int m);
using DefaultAt = double (*)(const GameState&, LoadEnv&, int n);

// The values a saved field can hold. A value outside them is held at the nearer end when the
// field is a level, a count, an amount or a timer (`clamps`), and loads as the key's default when
// it is an index, an id, a flag, a price or a period.
struct Range {
  double lo = 0, hi = 0;
  bool whole = false;  // whole numbers only: a fraction is cut when the range clamps
  bool clamps = true;
  bool floor_refuses = false;  // clamps at the top only: below `lo` loads as the default
};
// A range that differs per key number.
using RangeAt = Range (*)(int n);
// A further test of a value inside its range (an artifact id lies in one of three runs).
using AlsoAt = bool (*)(double v, int n);

// One row of the table: one key, or one key per number of a range (two ranges run together for
// the grid rows, first number outer).
struct SaveRow {
  std::string_view section;
  std::string_view prefix, suffix;  // key = prefix + n (+ m) + suffix
  int first = 0, last = -1;         // last < first: a single key without a number
  int first2 = 0, last2 = -1;       // second number, or none
  FieldAt field = nullptr;
  double value = 0;                 // the default when `compute` is null
  DefaultAt compute = nullptr;
  Range range;
  RangeAt range_at = nullptr;       // null: `range` for every key of the row
  AlsoAt also = nullptr;
  // What a refused value loads as, when that is not the default: worked out once every row is
  // read, since it follows fields of rows further down (a price from its level).
  DefaultAt refused = nullptr;
  bool read = true;                 // false: written, never read back
};

// One key of the table, in file order.
struct SaveKey {
  std::string section, key;
  const SaveRow* row;
  int n, m;
  double& field(GameState& g) const { return row->field(g, n, m); }
  double get(const GameState& g) const { return row->field(const_cast<GameState&>(g), n, m); }
  double default_value(const GameState& g, LoadEnv& env) const {
    return row->compute ? row->compute(g, env, n) : row->value;
  }
  // The default held in the key's range: what a missing, unreadable or refused value loads as.
  // A computed one can fall outside it (the egg interval of a pet 20 from level 67 on).
  double default_in_range(const GameState& g, LoadEnv& env) const;
  Range range() const { return row->range_at ? row->range_at(n) : row->range; }
  // True when the field may hold `v`: finite, inside the range, whole where it must be.
  bool in_range(double v) const;
  // The value a key read from a file loads as: in range as it is, held into range, or the
  // default. `later` (when given) is set when the value is to be worked out again once the
  // whole table is read (see SaveRow::refused).
  double checked(double v, const GameState& g, LoadEnv& env, bool* later = nullptr) const;
};

const std::vector<SaveRow>& save_rows();
// The 1021 keys in table order (built once).
const std::vector<SaveKey>& save_keys();
// Number of sections, in table order.
int save_section_count();

}  // namespace fv
