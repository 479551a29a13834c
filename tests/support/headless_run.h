#pragma once
// The fogrim binary run headless from a test, and the pictures it leaves.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace fv::testing {

// Runs the binary in `dir`; its exit status, or -1. With `output`, what it prints goes to that
// file in `dir`. Each entry of `env` changes its environment: "NAME=VALUE" sets, "NAME" unsets.
// With `seconds` above 0 a run still going then is stopped (and counts as -1), as for a window.
int run_in(const std::string& dir, const std::vector<std::string>& args, const std::string& output = "",
           const std::vector<std::string>& env = {}, unsigned seconds = 0);

// The same as run_in without waiting: the running game's process, or -1. The caller waits for it.
// The close signals of `ignored` reach the game ignored, as nohup and a background job leave them;
// those of `blocked` reach it blocked, as a parent that held them off while it forked leaves them.
// Those of `pending`, blocked too, have already come when it starts.
pid_t start_in(const std::string& dir, const std::vector<std::string>& args, const std::string& output = "",
               const std::vector<int>& ignored = {}, const std::vector<int>& blocked = {},
               const std::vector<int>& pending = {});

// Reaps `pid` once it ends, within `limit`; one that runs on is killed then, and reaped. Whether it
// ended in time; its waitpid status in `status` either way.
bool reaped_within(pid_t pid, std::chrono::milliseconds limit, int& status);

// The binary with its stderr a pipe that takes nothing now: its reader gone, or alive but not
// reading, the pipe full or with one page of room. Its waitpid status, or -1 when it waited on
// the pipe for a minute (it is killed then).
enum class StderrPipe { no_reader, full, one_page_left };
int run_with_stderr(StderrPipe state, const std::vector<std::string>& args);

// The account a test plays the game as when it runs as root (nobody), so a file's permissions
// hold for the game as they do for a player: root may read and write anything.
inline constexpr unsigned kPlayerId = 65534;
// The same as run_in, as that account when the test runs as root; as the test's own otherwise.
// `dir` must be the player's to enter (hand_to_player); the binary is run from a copy where the
// player reaches it, wherever the build lies.
int run_as_player_in(const std::string& dir, const std::vector<std::string>& args, const std::string& output = "");
// Gives `path` and all below it to that account when the test runs as root, never through a link.
void hand_to_player(const std::string& path);

// A script played headless from a fixed seed and clock, saving in the folder it runs in.
struct ScriptRun {
  std::string script;  // its path
  int frames = 0;
  int seed = 0;
  std::string clock;  // "2026-12-21T10:00:00"
};
inline constexpr const char* kRunOutput = "out.txt";
// Plays it in `dir`, what it prints kept in kRunOutput there; its exit status, or -1.
int run_script_in(const std::string& dir, const ScriptRun& run);
// What the last run in `dir` printed.
std::string run_output(const std::string& dir);
// The whole of a file as it stands; empty when it cannot be read or what stands there is no
// regular file (a folder, a pipe).
std::string file_text(const std::string& path);

// Puts a folder at `path` in place of any file there, never through a link; whether a folder
// stands there now. A game that saves meanwhile may put its file back, so a caller tries again.
bool folder_in_place(const std::string& path);

// A PNG's pixels as RGBA bytes packed one per word, row by row; empty when it does not load.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool at(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
};
Picture load_png(const std::string& path);

// Distinct colours in a 360x640 PNG, sampled every third pixel; 0 when it does not load or has
// another size.
int colours_in(const std::string& path);

}  // namespace fv::testing
