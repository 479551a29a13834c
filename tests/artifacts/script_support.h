#pragma once
// Runs the fogrim binary headless on a script in a folder, and reads what it left there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {

inline void run_script(const TempDir& dir, const std::string& script, int frames) {
  const std::string path = std::string(FOGRIM_SOURCE_DIR) + "/tests/artifacts/scripts/" + script;
  ASSERT_EQ(run_script_in(dir.path(), {path, frames, 5, "2026-12-21T10:00:00"}), 0) << run_output(dir.path());
}

inline nlohmann::json load_dump(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return nullptr;
  return nlohmann::json::parse(f);
}

// The first entity of a kind in a dump, or null.
inline const nlohmann::json* dumped_entity(const nlohmann::json& dump, const std::string& kind) {
  for (const auto& e : dump["entities"])
    if (e["kind"] == kind) return &e;
  return nullptr;
}

// The last text drawn at a point, or "".
inline std::string dumped_text_at(const nlohmann::json& dump, double x, double y) {
  std::string out;
  for (const auto& t : dump["texts"])
    if (t["x"].get<double>() == x && t["y"].get<double>() == y) out = t["text"];
  return out;
}

inline bool dumped_text(const nlohmann::json& dump, const std::string& text) {
  for (const auto& t : dump["texts"])
    if (t["text"] == text) return true;
  return false;
}

}  // namespace fv::testing
