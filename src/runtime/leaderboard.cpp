/*
 * Keeps each board's best score in memory, backed by an ini file. The constructor loads the file
 * once; lookups then use only the map, and a stored improvement rewrites the file from the whole
 * map, dropping anything the map lacks.
 */
#include "runtime/leaderboard.h"

#include <cerrno>
#include <cmath>
#include <sstream>

#include "runtime/ini.h"

namespace fv {

Leaderboard::Leaderboard(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) { load(); }

void Leaderboard::load() {
  if (path_.empty()) return;
  std::string text;
  if (!fs_.read_into(path_, text)) {
    // Records that stand but cannot be read now are never written over with fewer.
    const int err = fs_.last_read_errno();
    // A missing file keeps storing on, so the first best score creates it; other errnos leave
    // scores in memory only.
    stores_ = err == 0 || err == ENOENT;
    return;
  }
  IniFile ini(fs_);
  ini.parse(text);
  for (const auto& [section, keys] : ini.sections()) {
    if (section != "boards") continue;
    for (const auto& [key, value] : keys) {
      double v;
      if (text_to_real(value, v) && std::isfinite(v)) best_[key] = v;
    }
  }
}

void Leaderboard::sign_in() { signed_in_ = true; }

namespace {
// A board is a key of the file: a name that would break its line is refused.
bool valid_board(const std::string& b) {
  if (b.empty() || b.front() == ' ' || b.back() == ' ' || b.front() == '[' || b.front() == ';' ||
      b.front() == '#')
    return false;
  // The parser splits at the first '=', so "a=b" would come back as board "a".
  for (unsigned char c : b)
    if (c < 0x20 || c == '=' || c == 0x7f) return false;
  return true;
}
}  // namespace

void Leaderboard::post(const std::string& board, double score) {
  if (!signed_in_ || !std::isfinite(score) || !valid_board(board)) return;
  recent_.emplace_back(board, score);
  if (recent_.size() > 32) recent_.pop_front();
  auto it = best_.find(board);
  // With a best of 50, posting 50 or 40 joins the recent posts but writes nothing.
  if (it != best_.end() && it->second >= score) return;
  best_[board] = score;
  if (path_.empty() || !stores_) return;
  IniFile ini(fs_);
  for (const auto& [b, v] : best_) ini.write_real("boards", b, v);
  std::string text = ini.text();
  fs_.write_atomic(path_, text);
}

double Leaderboard::best(const std::string& board) const {
  auto it = best_.find(board);
  // Zero also means no score yet.
  return it == best_.end() ? 0 : it->second;
}

}  // namespace fv
