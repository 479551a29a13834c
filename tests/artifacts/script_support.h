#pragma once
// Runs the fogrim binary headless on a script in a folder, and reads what it left there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/test_game.h"

namespace fv::testing {

inline void run_script(const TempDir& dir, const std::string& script, int frames) {
  const std::string path = std::string(FOGRIM_SOURCE_DIR) + "/tests/artifacts/scripts/" + script;
  const std::string cmd = "cd " + dir.path() + " && " + FOGRIM_BINARY + " --headless --frames " +
                          std::to_string(frames) +
                          " --seed 5 --clock 2026-12-21T10:00:00 --save-dir . --script " + path +
                          " >out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << std::ifstream(dir.file("out.txt")).rdbuf();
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
