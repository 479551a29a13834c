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

void IniFile::clear() {
  sections_.clear();
  section_at_.clear();
  key_at_.clear();
}

// The value slot of a key, made (in first-written order) when it is new.
std::string& IniFile::slot(const std::string& section, const std::string& key) {
  std::string full = section + '\n' + key;
  if (auto it = key_at_.find(full); it != key_at_.end())
    return sections_[it->second.first].second[it->second.second].second;
  auto [sit, fresh] = section_at_.try_emplace(section, sections_.size());
  if (fresh) sections_.emplace_back(section, decltype(sections_)::value_type::second_type{});
  auto& keys = sections_[sit->second].second;
  key_at_.emplace(std::move(full), std::make_pair(sit->second, keys.size()));
  return keys.emplace_back(key, std::string()).second;
}

const std::string* IniFile::find(const std::string& section, const std::string& key) const {
  auto it = key_at_.find(section + '\n' + key);
  if (it == key_at_.end()) return nullptr;
  return &sections_[it->second.first].second[it->second.second].second;
}

void IniFile::open(const std::string& path) {
  path_ = path;
  dirty_ = false;
  clear();
  if (auto text = fs_.read(path)) parse(*text);
}

void IniFile::parse(const std::string& text) {
  clear();
  std::string section;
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
      section.assign(line.substr(a + 1, close - a - 1));
      in_section = true;
      // A section named again continues the first one.
      if (section_at_.try_emplace(section, sections_.size()).second)
        sections_.emplace_back(section, decltype(sections_)::value_type::second_type{});
    } else if (in_section) {
      size_t eq = line.find('=');
      if (eq == std::string_view::npos || eq < a) continue;
      std::string_view key = line.substr(a, eq - a);
      while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
      slot(section, std::string(key)).assign(line.substr(eq + 1));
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
