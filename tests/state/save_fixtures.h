#pragma once
// Shared by the save tests: states built by walking the key table, and files written by hand.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/ini.h"
#include "state/save_file.h"

namespace fv::testing {

inline std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// A value the load keeps for this key: the wanted one when it lies in the key's range,
// otherwise the fallback or a small whole number in range.
inline double kept_value(const SaveKey& k, double wanted, double fallback) {
  for (double v : {wanted, fallback, 1.0, 0.0, 4.0, -1.0, k.range().lo, k.range().hi})
    if (k.in_range(v)) return v;
  LoadEnv env;
  return k.default_value(GameState{}, env);
}

// Every saved field a different value: large, tiny, negative, fractional where its range allows;
// whole-number keys a whole number in range (races and classes all unlocked, party slots 1..3
// distinct, every artifact slot open).
inline GameState distinct_state() {
  GameState g;
  const auto& keys = save_keys();
  const double specials[] = {DBL_MAX, 1e300, -1, -5.25, -DBL_MAX, 5e-324, 0.1, -0.0, 1e-300, 1234.5678};
  size_t reals = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const SaveKey& k = keys[i];
    double v = kept_value(k, static_cast<double>(i + 1), 1 + static_cast<double>(i % 5));
    if (!k.range().whole) {
      const size_t u = reals++;
      const double formula = i % 3 == 0 ? -(i + 0.125) : i % 3 == 1 ? i * 1.5e12 + 0.375 : 1.0 / (i + 7);
      // The first real keys try the special values first, each starting at a different one.
      std::vector<double> tries;
      for (size_t s = 0; s < std::size(specials); ++s) tries.push_back(specials[(u + s) % std::size(specials)]);
      tries.insert(u < std::size(specials) ? tries.end() : tries.begin(), formula);
      for (double t : tries)
        if (k.in_range(t)) {
          v = t;
          break;
        }
    }
    k.field(g) = v;
  }
  // The artifacts owned are the slots filled, as the load makes them.
  g.arti_slots_open = 20;
  g.arti_owned = 0;
  for (int n = 1; n <= 20; ++n) g.arti_owned += g.arti_id_[n] != -1;
  return g;
}

// A file from (section, key, value text) lines, sections in first-seen order.
inline std::string ini_text(const std::vector<std::tuple<std::string, std::string, std::string>>& rows) {
  std::vector<std::pair<std::string, std::string>> sections;
  for (const auto& [s, k, v] : rows) {
    auto it = std::find_if(sections.begin(), sections.end(), [&](auto& p) { return p.first == s; });
    if (it == sections.end()) sections.push_back({s, ""}), it = sections.end() - 1;
    it->second += k + "=\"" + v + "\"\n";
  }
  std::string out;
  for (const auto& [s, body] : sections) out += "[" + s + "]\n" + body;
  return out;
}

inline void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

using KeyText = std::tuple<std::string, std::string, std::string>;

// A complete save of `base` with some values replaced by given texts and some keys left out.
inline std::string edited_save(const GameState& base, const std::vector<KeyText>& changes,
                               const std::vector<std::pair<std::string, std::string>>& removed = {}) {
  FileSystem fs;
  IniFile ini(fs);
  ini.parse(save_text(base));
  std::string out;
  for (const auto& [s, keys] : ini.sections()) {
    out += "[" + s + "]\n";
    for (const auto& [k, v] : keys) {
      if (std::find(removed.begin(), removed.end(), std::pair{s, k}) != removed.end()) continue;
      std::string value = v;
      for (const auto& [cs, ck, cv] : changes)
        if (cs == s && ck == k) value = "\"" + cv + "\"";
      out += k + "=" + value + "\n";
    }
  }
  return out;
}

}  // namespace fv::testing
