// The fogrim executable: the game in a window, or headless for scripts and inspection.
#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "game/closing.h"
#include "game/runner.h"
#include "game/save_folder.h"
#include "game/screens.h"
#include "runtime/close_signals.h"
#include "runtime/files.h"
#include "runtime/notices.h"
#include "runtime/number_text.h"
#include "runtime/sdl/sdl_app.h"

namespace {

constexpr const char* kUsage[] = {
    "usage: fogrim [--save-dir DIR] [--developer]",
    "       fogrim --headless --frames N [--save-dir DIR] [--seed S]",
    "              [--clock 2026-12-22T10:00:00] [--script FILE]",
    "              [--screenshot FILE.png] [--dump FILE.json] [--developer]",
};

// Asked for: on stdout.
void print_usage() {
  for (const char* line : kUsage) std::printf("%s\n", line);
}

// After a mistake: what was wrong, in one line, and where the usage is; on stderr, as every
// other line, so it never waits on a full pipe. Exit 2.
int mistake(const std::string& what) {
  fv::tell(what);
  fv::tell("see fogrim --help");
  return 2;
}

// The per-user data folder; the account's home stands in for an unset HOME.
std::string default_save_dir() {
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/')
    if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
  return fv::user_save_dir(std::getenv("XDG_DATA_HOME"), home);
}

// Every number a seed, 0 too: a run given one repeats.
bool read_seed(const std::string& text, std::optional<std::uint64_t>& seed) {
  std::uint64_t s;
  if (!fv::read_count(text, s)) return false;
  seed = s;
  return true;
}

// An option's value as it stands in a line: quoted, so an empty or spaced one shows.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The game in its window until it closes; the exit status, which a display lost from then on
// ends the program with too.
int play_in_window(fv::sdl::VideoStart& video, fv::Game& game) {
  // While saves1.ini cannot be written the title says why; composed only when that changes.
  std::string title = fv::sdl::kWindowName, title_reason;
  const auto window_title = [&game, &title, &title_reason]() -> const std::string& {
    const fv::SaveTrouble& trouble = game.save_trouble();
    const std::string_view reason = trouble.save ? std::string_view(trouble.save_reason) : "";
    if (reason != title_reason) {
      title_reason = reason;
      title = std::string(fv::sdl::kWindowName) + (reason.empty() ? "" : " \u2014 cannot save: " + title_reason);
    }
    return title;
  };
  return fv::sdl::run_window(
      video, game.rt, [&game] { return fv::last_word(game, fv::save_on_close(game)); },
      // A game that ended itself (the title's Back key) made no close save; its last word stands.
      [&game] { return fv::last_word(game, fv::CloseSave::none); }, window_title);
}

}  // namespace

int main(int argc, char** argv) {
  fv::ignore_broken_pipes();
  // From here a signal closes the game as the window's close button does, however long the
  // start takes (a large script): the run then ends at its first frame.
  fv::sdl::catch_close_signals();
  fv::GameOptions opts;
  bool headless = false;
  int frames = -1;
  std::string script_path, shot, dump, save_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      headless = true;
      continue;
    }
    if (a == "--developer") {
      opts.developer = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      print_usage();
      // A help that could not be written (a full disk, a closed stdout) is no help given.
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const bool takes_value = a == "--frames" || a == "--seed" || a == "--clock" || a == "--save-dir" ||
                             a == "--script" || a == "--screenshot" || a == "--dump";
    if (!takes_value)
      return mistake(a.starts_with('-') ? "unknown option " + quoted(a) : "unexpected argument " + quoted(a));
    if (i + 1 >= argc) return mistake(a + " needs a value");
    const std::string v = argv[++i];
    if (a == "--frames") {
      if (!fv::read_count(v, frames)) return mistake("--frames takes a whole number from 0 to 2147483647, not " + quoted(v));
    } else if (a == "--seed") {
      if (!read_seed(v, opts.seed))
        return mistake("--seed takes a whole number from 0 to 18446744073709551615, not " + quoted(v));
    } else if (a == "--clock") {
      // Local time in the zone TZ names; a trailing Z names UTC.
      const auto clock = fv::fake_clock_at(v);
      if (!clock) return mistake("--clock takes YYYY-MM-DDTHH:MM:SS, local or with Z for UTC, not " + quoted(v));
      opts.clock_days = clock->now_days();
      opts.clock_zone_seconds = clock->zone_seconds();
    } else if (v.empty()) {
      // An empty name names nothing: it is refused, not taken for none or for here.
      return mistake(a + (a == "--save-dir" ? " needs a folder" : " needs a file") + ", not an empty name");
    } else {
      (a == "--save-dir" ? save_dir : a == "--script" ? script_path : a == "--screenshot" ? shot : dump) = v;
    }
  }
  // Without a display a window would run unseen; say so before anything is read or written. The
  // display is started once, here, for the whole session: one that ends as its last client
  // leaves stays up for the window, and a refusal below shows on it. Its loss from here on ends
  // the program with status 1 until the game plays.
  std::optional<fv::sdl::VideoStart> video;
  if (!headless && !video.emplace().seen()) {
    fv::tell(video->refusal());
    return 1;
  }
  if (headless && frames < 0) return mistake("--headless needs --frames N");
  // A game that cannot save is not played: say why before the first frame.
  const bool per_user = save_dir.empty() && !headless;
  if (save_dir.empty()) save_dir = headless ? "." : default_save_dir();
  // One game at a time on a save, and a save that cannot be read, or written where its links
  // lead, is not played: the folder is held while this process lives.
  fv::SaveFolderLock folder_lock;
  if (std::string why; !fv::open_save_folder(save_dir, per_user ? 0700 : 0755, folder_lock, why)) {
    fv::tell(why);
    folder_lock.release();
    if (video) video->show_error(why);  // the player of a window has no stderr
    return 1;
  }
  opts.save_dir = save_dir;
  // From here the game reaches its files only through the folders it holds.
  opts.places = folder_lock.places();
  opts.headless = headless;

  if (!headless) {
    std::string refused;  // the line start-up refused the save with, its last
    {
      fv::Game game(opts);
      fv::boot(game);
      if (!game.rt.ended()) return play_in_window(*video, game);
      if (!game.rt.notices().said().empty()) refused = game.rt.notices().said().back();
    }
    // Nothing is held while the box waits for the player, who may mend the save and launch again.
    folder_lock.release();
    if (!refused.empty()) video->show_error(refused);
    return 1;
  }

  std::vector<fv::ScriptEvent> script;
  if (!script_path.empty()) {
    // Any file that reads to its end within the bound, a pipe too.
    std::string text, err;
    // Any close signal since the start ends a wait for the script's writer.
    if (const int why = fv::read_file(script_path, text, fv::Reading::streams_too, fv::kSinceTheStart)) {
      fv::tell("cannot read " + script_path + ": " + std::strerror(why));
      return 1;
    }
    if (!fv::parse_script(text, script, err)) {
      fv::tell(script_path + ": " + err);
      return 2;
    }
  }
  fv::Game game(opts);
  auto canvas = fv::sdl::make_offscreen_canvas(game.rt);
  fv::boot(game);
  if (game.rt.ended()) return 1;  // start-up refused the save and said why
  fv::Runner runner(game, canvas.get());
  // A signal ends the run between two frames and closes the game as a window would.
  runner.stop_when(fv::close_signal_raised);
  const bool played = runner.play(frames, script);
  // A closed game is saved before its last files are written: whoever closes it may not wait
  // for a pipe's reader, and a kill after a while loses nothing then.
  const bool stopped = runner.stopped();
  fv::CloseSave close = stopped ? fv::save_on_close(game) : fv::CloseSave::none;
  const bool written = runner.write_last(shot, dump) && played;
  if (!stopped && runner.stopped()) close = fv::save_on_close(game);  // a signal while they were written
  for (const std::string& why : runner.errors()) fv::tell(why);
  // A close save's failure was said when it failed; a failure still outstanding without one is
  // said here, after the files' lines.
  const bool kept = fv::last_word(game, close);
  return written && kept ? 0 : 1;
}
