#pragma once
// A local leaderboard service: boards kept in a file beside the save.
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "runtime/files.h"

namespace fv {

// The boards' file beside the save.
inline constexpr const char* kLeaderboardFile = "leaderboards.ini";

class Leaderboard {
 public:
  Leaderboard(FileSystem& fs, std::string path);
  bool signed_in() const { return signed_in_; }
  void sign_in();
  // Keeps the best score per board and stores the boards at once; ignored while not signed in,
  // and for a score that is not finite. A file that stood but could not be read is left as it is.
  void post(const std::string& board, double score);
  void show() { ++shown_; }
  int times_shown() const { return shown_; }
  double best(const std::string& board) const;
  // The last posts that went out (board, score), oldest first; a few dozen are kept.
  const std::deque<std::pair<std::string, double>>& recent_posts() const { return recent_; }

 private:
  void load();
  FileSystem& fs_;
  std::string path_;
  bool signed_in_ = false;
  bool stores_ = true;
  int shown_ = 0;
  std::map<std::string, double> best_;
  std::deque<std::pair<std::string, double>> recent_;
};

}  // namespace fv
