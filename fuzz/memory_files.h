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
  bool exists(const std::string& path) const override { return files.count(path) != 0; }
};

}  // namespace fv::fuzz
