#pragma once
// The game's ini dialect: [section] lines and key="value" lines, every value a real. Names match
// exactly. Reals are written in the shortest text that reads back bit-identical, whatever the
// locale. Sections and keys keep the order in which they were first written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
  // The text of a key's value as the file holds it; null when there is no such key.
  const std::string* find(const std::string& section, const std::string& key) const;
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
  // Where each section, and each key of a section, stands in sections_: open-addressed tables,
  // so a file of a million lines is read in one pass and a lookup is a probe or two, not a search.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t at = 0;   // the section's position + 1; 0: an empty slot
    std::uint32_t key = 0;  // the key's position in that section (key slots only)
  };
  std::vector<Slot> section_slots_, key_slots_;
  std::size_t keys_ = 0;
  std::size_t section_slot(std::string_view section, std::uint32_t h) const;
  std::size_t key_slot(std::uint32_t section_at, std::string_view key, std::uint32_t h) const;
  std::uint32_t section_of(std::string_view section);
  void clear();
  std::string& slot(const std::string& section, const std::string& key);
  std::string& slot(std::uint32_t section_at, std::string_view key);
};

// Shortest text that reads back as the same double; locale independent.
std::string real_to_text(double v);
// Parses a real written by real_to_text (or a plain decimal); false on garbage.
bool text_to_real(const std::string& s, double& out);

}  // namespace fv
