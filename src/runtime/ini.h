#pragma once
// The game's ini dialect: [section] lines and key="value" lines, every value a real. Names match
// exactly. Reals are written in the shortest text that reads back bit-identical, whatever the
// locale. Sections and keys keep the order in which they were first written.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/files.h"

namespace fv {

class IniFile {
 public:
  explicit IniFile(FileSystem& fs) : fs_(fs) {}

  // A missing or unreadable file opens as empty, so every read gives its default.
  void open(const std::string& path);
  double read_real(const std::string& section, const std::string& key, double def) const;
  bool has(const std::string& section, const std::string& key) const;
  void write_real(const std::string& section, const std::string& key, double value);
  // Stores the file when anything was written; false when that failed (the old file stays).
  bool close();

  // Text form, and parsing of it (for buffers that hold a whole file).
  std::string text() const;
  void parse(const std::string& text);
  const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>&
  sections() const { return sections_; }

 private:
  FileSystem& fs_;
  std::string path_;
  bool dirty_ = false;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
  // Where each section and each "section\nkey" stands in sections_, so a save of a thousand
  // keys is not a thousand linear searches.
  std::unordered_map<std::string, size_t> section_at_;
  std::unordered_map<std::string, std::pair<size_t, size_t>> key_at_;
  void clear();
  std::string& slot(const std::string& section, const std::string& key);
  const std::string* find(const std::string& section, const std::string& key) const;
};

// Shortest text that reads back as the same double; locale independent.
std::string real_to_text(double v);
// Parses a real written by real_to_text (or a plain decimal); false on garbage.
bool text_to_real(const std::string& s, double& out);

}  // namespace fv
