#include "support/window_play.h"

#include <signal.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "state/save_file.h"
#include "support/background_game.h"
#include "support/dumps.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "support/xwd_picture.h"

namespace fv::testing {

namespace {

constexpr int kIntroX = 180, kIntroY = 320;  // the intro takes a tap anywhere

const std::vector<std::string> kHeadless = {"--headless", "--save-dir", ".", "--clock", "2026-12-22T10:00:00",
                                            "--seed", "3"};

std::vector<std::string> headless(std::vector<std::string> more) {
  std::vector<std::string> args = kHeadless;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace

std::string game_window(const VirtualDisplay& display, Background& game) {
  return display.window("Fogrim Vale", [&game] { return !game.exited(); });
}

Refusal refused_in_window(const VirtualDisplay& display, const std::string& dir, const std::vector<std::string>& args,
                          const std::vector<std::string>& env) {
  PlayOn on(display, env);
  Background game(dir, args);
  Refusal r;
  const std::string box = game_window(display, game);
  r.boxed = !box.empty() && !game.exited();
  // Again until it is taken: the box may be up before it takes keys.
  for (int i = 0; r.boxed && i < 20 && !game.exited(); ++i) {
    display.run("xdotool windowfocus " + box + " key Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  r.status = game.status();
  return r;
}

bool battle_save_in(const std::string& dir) {
  std::ofstream(dir + "/battle.txt") << "1 dump started.json\n3000 screen main\n3040 dump at40.json\n";
  Background game(dir, headless({"--frames", "2147483647", "--script", "battle.txt"}));
  if (game.pid() <= 0) return false;
  const bool there = game.running_until([&] { return std::filesystem::exists(dir + "/at40.json"); });
  game.signal(SIGTERM);
  const int status = game.status();
  return there && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         is_complete_save(file_text(dir + "/" + kSaveFile));
}

double play_time(const std::string& save_text) {
  const std::string head = "[play]\ntime=\"";
  const size_t at = save_text.find(head);
  double v = NAN;
  if (at != std::string::npos)
    std::from_chars(save_text.data() + at + head.size(), save_text.data() + save_text.size(), v);
  return v;
}

std::optional<Point> onto_title(const VirtualDisplay& display, const std::string& window, const std::string& save) {
  // The intro and the title as a headless game on the same save draws them.
  TempDir ref;
  std::filesystem::copy_file(save, ref.file(kSaveFile));
  std::ofstream(ref.file("title.txt")) << "5 shot intro.png\n5 tap " << kIntroX << " " << kIntroY << "\n";
  if (run_in(ref.path(), headless({"--frames", "30", "--script", "title.txt", "--screenshot", "title.png", "--dump",
                                   "title.json"})) != 0)
    return {};
  const Picture intro = load_png(ref.file("intro.png")), title = load_png(ref.file("title.png"));
  const nlohmann::json dump = load_dump(ref, "title.json");
  std::optional<Point> play;
  int box[4] = {};
  for (const auto& e : dump["entities"])
    if (e["kind"] == "menu_play") {
      for (int i = 0; i < 4; ++i) box[i] = static_cast<int>(e["box"][i].get<double>());
      play = Point{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
    }
  if (!play) return {};
  // Until the window shows that much of the picture, within 30 seconds. The picture in the window
  // is drawn by another renderer and runs on its own clock and seed: alike, not the same.
  auto shows = [&](const Picture& want, const int (&at)[4], int step, double share) {
    for (int i = 0; i < 300; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100)))
      if (share_alike(display.picture(window), want, at[0], at[1], at[2], at[3], 16, step) >= share) return true;
    return false;
  };
  // The window takes the intro's tap once it shows the intro; the title's play button takes one
  // once it has popped in.
  const int whole[4] = {0, 0, intro.width, intro.height};
  if (!shows(intro, whole, 2, 0.9) || !display.click(window, kIntroX, kIntroY) || !shows(title, box, 1, 0.95))
    return {};
  return play;
}

std::string into_battle(const VirtualDisplay& display, const std::string& window, const std::string& save) {
  const std::string before = file_text(save);
  const std::optional<Point> play = onto_title(display, window, save);
  if (!play || !display.click(window, play->x, play->y)) return {};
  for (int i = 0; i < 1200; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
    const std::string now = file_text(save);
    if (now != before && is_complete_save(now)) return now;
  }
  return {};
}

}  // namespace fv::testing
