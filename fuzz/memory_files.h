/*
 * Implements the runtime's FileSystem over one map from path to contents, so both kinds of write
 * replace a whole entry and succeed, and the next read sees it.
 */
#pragma once
// Files held in memory, so a fuzz input never touches the disk.
#include <map>
#include <string>
#include <string_view>

#include "runtime/files.h"

namespace fv::fuzz {

class MemoryFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;

  bool read_into(const std::string& path, std::string& out) const override {
    auto it = files.find(path);
    if (it == files.end()) {
      // A missing path also empties out, so bytes from an earlier read can't pass for this file's.
      out.clear();
      return false;
    }
    out = it->second;
    return true;
  }
  bool write_atomic(const std::string& path, std::string_view bytes, Flush = Flush::to_disk) override {
    files[path] = std::string(bytes);
    return true;
  }
  bool write_in_place(const std::string& path, std::string_view bytes) override {
    files[path] = std::string(bytes);
    return true;
  }
  // Paths are compared as plain keys, so "a" and "./a" are two files.
  bool exists(const std::string& path) const override { return files.count(path) != 0; }
  bool stands(const std::string& path) const override { return exists(path); }
  long long regular_size(const std::string& path) const override {
    auto it = files.find(path);
    // An empty file gives 0, which keeps it apart from a missing one.
    return it == files.end() ? -1 : static_cast<long long>(it->second.size());
  }
};

}  // namespace fv::fuzz
