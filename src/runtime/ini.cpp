#include "runtime/ini.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace fv {

std::string real_to_text(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  // Shortest round-trip form; to_chars ignores the locale.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool text_to_real(const std::string& raw, double& out) {
  auto trim = [](const std::string& t) {
    size_t a = t.find_first_not_of(" \t\r"), b = t.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
  };
  // Values may be written quoted, with blanks around the quotes or inside them.
  std::string s = trim(raw);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = trim(s.substr(1, s.size() - 2));
  if (s.empty()) return false;
  if (s == "nan" || s == "-nan") {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (s == "inf" || s == "-inf") {
    out = s[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }
  const char* first = s.c_str();
  if (*first == '+' && first[1] != '-') ++first;
  double v;
  auto r = std::from_chars(first, s.c_str() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.c_str() + s.size()) return false;
  out = v;
  return true;
}

namespace {

std::uint32_t hash_of(std::string_view s) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(s));
}
// A key's hash depends on its section too: one name in many sections spreads over the table.
std::uint32_t key_hash(std::uint32_t section_at, std::string_view key) {
  return hash_of(key) ^ (section_at * 0x9E3779B9u);
}

// Doubles the table before it is half full; each slot goes where its hash first finds room.
template <class Slot>
void make_room(std::vector<Slot>& table, std::size_t count) {
  if (2 * (count + 1) <= table.size()) return;
  std::vector<Slot> bigger(table.empty() ? 16 : 2 * table.size());
  const std::size_t mask = bigger.size() - 1;
  for (const Slot& s : table) {
    if (!s.at) continue;
    std::size_t i = s.hash & mask;
    while (bigger[i].at) i = (i + 1) & mask;
    bigger[i] = s;
  }
  table.swap(bigger);
}

// Where among the slots of hash h is the one `same` accepts, or else the empty slot it would take.
template <class Slot, class Same>
std::size_t probe(const std::vector<Slot>& table, std::uint32_t h, Same same) {
  const std::size_t mask = table.size() - 1;
  std::size_t i = h & mask;
  while (table[i].at && !(table[i].hash == h && same(table[i]))) i = (i + 1) & mask;
  return i;
}

}  // namespace

void IniFile::clear() {
  sections_.clear();
  section_slots_.clear();
  key_slots_.clear();
  keys_ = 0;
}

std::size_t IniFile::section_slot(std::string_view section, std::uint32_t h) const {
  return probe(section_slots_, h, [&](const Slot& s) { return sections_[s.at - 1].first == section; });
}

std::size_t IniFile::key_slot(std::uint32_t section_at, std::string_view key, std::uint32_t h) const {
  return probe(key_slots_, h, [&](const Slot& s) {
    return s.at - 1 == section_at && sections_[section_at].second[s.key].first == key;
  });
}

// The position of a section, made last when it is new.
std::uint32_t IniFile::section_of(std::string_view section) {
  make_room(section_slots_, sections_.size());
  const std::uint32_t h = hash_of(section);
  Slot& s = section_slots_[section_slot(section, h)];
  if (!s.at) {
    s = {h, static_cast<std::uint32_t>(sections_.size() + 1), 0};
    sections_.emplace_back(std::string(section), decltype(sections_)::value_type::second_type{});
  }
  return s.at - 1;
}

std::string& IniFile::slot(const std::string& section, const std::string& key) {
  return slot(section_of(section), key);
}

// The value slot of a key, made (in first-written order) when it is new.
std::string& IniFile::slot(std::uint32_t at, std::string_view key) {
  make_room(key_slots_, keys_);
  const std::uint32_t h = key_hash(at, key);
  Slot& s = key_slots_[key_slot(at, key, h)];
  auto& keys = sections_[at].second;
  if (s.at) return keys[s.key].second;
  s = {h, at + 1, static_cast<std::uint32_t>(keys.size())};
  ++keys_;
  return keys.emplace_back(key, std::string()).second;
}

const std::string* IniFile::find(const std::string& section, const std::string& key) const {
  if (key_slots_.empty()) return nullptr;  // no keys (and perhaps no sections) yet
  const Slot& s = section_slots_[section_slot(section, hash_of(section))];
  if (!s.at) return nullptr;
  const Slot& k = key_slots_[key_slot(s.at - 1, key, key_hash(s.at - 1, key))];
  return k.at ? &sections_[s.at - 1].second[k.key].second : nullptr;
}

void IniFile::open(const std::string& path) {
  path_ = path;
  dirty_ = false;
  clear();
  if (auto text = fs_.read(path)) parse(*text);
}

void IniFile::parse(const std::string& text) {
  clear();
  std::uint32_t at = 0;  // the section the lines stand in
  bool in_section = false;
  // An editor may have saved the file with a UTF-8 byte-order mark: it is no part of the first
  // line, which would otherwise lose its section.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  size_t pos = std::string_view(text).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string_view::npos || line[a] == ';' || line[a] == '#') continue;
    if (line[a] == '[') {
      size_t close = line.find(']', a);
      if (close == std::string_view::npos) continue;
      in_section = true;
      // A section named again continues the first one.
      at = section_of(line.substr(a + 1, close - a - 1));
    } else if (in_section) {
      size_t eq = line.find('=');
      if (eq == std::string_view::npos || eq < a) continue;
      std::string_view key = line.substr(a, eq - a);
      while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
      slot(at, key).assign(line.substr(eq + 1));
    }
  }
}

bool IniFile::has(const std::string& section, const std::string& key) const {
  return find(section, key) != nullptr;
}

double IniFile::read_real(const std::string& section, const std::string& key, double def) const {
  const std::string* raw = find(section, key);
  double v;
  return raw && text_to_real(*raw, v) ? v : def;
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
  dirty_ = true;
  std::string& v = slot(section, key);
  v = '"';
  v += real_to_text(value);
  v += '"';
}

std::string IniFile::text() const {
  std::string out;
  out.reserve(64 * 1024);
  for (const auto& s : sections_) {
    out += '[';
    out += s.first;
    out += "]\n";
    for (const auto& kv : s.second) {
      out += kv.first;
      out += '=';
      out += kv.second;
      out += '\n';
    }
  }
  return out;
}

bool IniFile::close() {
  bool ok = true;
  if (dirty_ && !path_.empty()) ok = fs_.write_atomic(path_, text());
  dirty_ = false;
  clear();
  return ok;
}

}  // namespace fv
