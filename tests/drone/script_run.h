#pragma once
// Runs the fogrim binary headless on a script of tests/drone/scripts/ in a save folder that a
// test has prepared, and reads back what it left.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "state/save_file.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv::testing {

// Saves a launched game's record, changed by `prepare`, into the folder. The first run's
// guidance is done, the one-time gift given and every trophy tier claimed, so only the
// script's taps change the record.
inline void write_save(const TempDir& dir, const std::function<void(GameState&)>& prepare) {
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame prep(o);
  prep.gs().tutorial_finished = 1;
  prep.gs().skillreseted090 = 1;
  claim_every_trophy(prep.gs());
  prepare(prep.gs());
  ASSERT_TRUE(save(prep.game()));
}

// True when the run ended normally; its output is reported otherwise.
inline bool run_script(const TempDir& dir, const std::string& script, int frames, int seed) {
  const std::string path = std::string(FOGRIM_SOURCE_DIR) + "/tests/drone/scripts/" + script;
  const bool ok = run_script_in(dir.path(), {path, frames, seed, "2026-12-22T10:00:00"}) == 0;
  EXPECT_TRUE(ok) << run_output(dir.path());
  return ok;
}

// The record as a launch would load it from the folder's save.
inline GameState saved_state(const TempDir& dir) {
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame loaded(o);
  return loaded.gs();
}

// A dump the script wrote; empty when it wrote none.
inline nlohmann::json read_dump(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return {};
  return nlohmann::json::parse(f);
}

inline bool dump_shows(const nlohmann::json& d, const std::string& text) {
  if (!d.contains("texts")) return false;
  for (const auto& t : d["texts"])
    if (t["text"] == text) return true;
  return false;
}

}  // namespace fv::testing
