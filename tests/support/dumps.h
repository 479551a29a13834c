#pragma once
// Reading the JSON dumps that headless scripts write.
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/test_game.h"

namespace fv::testing {

// The dump `name` in `dir`; null when the run did not write it.
inline nlohmann::json load_dump(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return nullptr;
  return nlohmann::json::parse(f);
}

// Every text the dumped frame drew.
inline std::set<std::string> texts_of(const nlohmann::json& dump) {
  std::set<std::string> out;
  for (const auto& t : dump["texts"]) out.insert(t["text"].get<std::string>());
  return out;
}

}  // namespace fv::testing
