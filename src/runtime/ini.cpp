#include "runtime/ini.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

void IniFile::open(const std::string& path) {
  path_ = path;
  dirty_ = false;
  sections_.clear();
  if (auto text = fs_.read(path)) parse(*text);
}

void IniFile::parse(const std::string& text) {
  sections_.clear();
  decltype(sections_)::value_type* cur = nullptr;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos || line[a] == ';' || line[a] == '#') {
      if (end == text.size()) break;
      continue;
    }
    if (line[a] == '[') {
      size_t close = line.find(']', a);
      if (close == std::string::npos) continue;
      std::string name = line.substr(a + 1, close - a - 1);
      cur = nullptr;
      for (auto& s : sections_)
        if (s.first == name) cur = &s;
      if (!cur) cur = &sections_.emplace_back(name, decltype(cur->second){});
    } else if (cur) {
      size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      std::string key = line.substr(a, eq - a);
      while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
      std::string value = line.substr(eq + 1);
      bool found = false;
      for (auto& kv : cur->second)
        if (kv.first == key) kv.second = value, found = true;
      if (!found) cur->second.emplace_back(key, value);
    }
    if (end == text.size()) break;
  }
}

bool IniFile::has(const std::string& section, const std::string& key) const {
  for (const auto& s : sections_)
    if (s.first == section)
      for (const auto& kv : s.second)
        if (kv.first == key) return true;
  return false;
}

double IniFile::read_real(const std::string& section, const std::string& key, double def) const {
  for (const auto& s : sections_) {
    if (s.first != section) continue;
    for (const auto& kv : s.second) {
      if (kv.first != key) continue;
      double v;
      return text_to_real(kv.second, v) ? v : def;
    }
  }
  return def;
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
  dirty_ = true;
  std::string text = "\"" + real_to_text(value) + "\"";
  for (auto& s : sections_) {
    if (s.first != section) continue;
    for (auto& kv : s.second)
      if (kv.first == key) {
        kv.second = text;
        return;
      }
    s.second.emplace_back(key, text);
    return;
  }
  sections_.emplace_back(section, decltype(sections_)::value_type::second_type{{key, text}});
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
  sections_.clear();
  return ok;
}

}  // namespace fv
