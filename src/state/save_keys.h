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
// A loaded value that is in range (after clamping, if the rule clamps); false takes the default.
using FixAt = bool (*)(double& v, int n);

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
  FixAt fix = nullptr;              // null: any finite value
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
  // The value a key read from a file loads as: non-finite or out of range takes the default.
  double checked(double v, const GameState& g, LoadEnv& env) const;
};

const std::vector<SaveRow>& save_rows();
// The 1021 keys in table order (built once).
const std::vector<SaveKey>& save_keys();
// Number of sections, in table order.
int save_section_count();

}  // namespace fv
