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

std::string into_battle(const VirtualDisplay& display, const std::string& window, const std::string& save) {
  const std::string before = file_text(save);
  // Where the title draws its play button for this save.
  TempDir title;
  std::filesystem::copy_file(save, title.file(kSaveFile));
  std::ofstream(title.file("title.txt")) << "5 tap " << kIntroX << " " << kIntroY << "\n";
  if (run_in(title.path(), headless({"--frames", "30", "--script", "title.txt", "--dump", "title.json"})) != 0)
    return {};
  const nlohmann::json dump = load_dump(title, "title.json");
  int play_x = -1, play_y = -1;
  for (const auto& e : dump["entities"])
    if (e["kind"] == "menu_play") {
      play_x = static_cast<int>((e["box"][0].get<double>() + e["box"][2].get<double>()) / 2);
      play_y = static_cast<int>((e["box"][1].get<double>() + e["box"][3].get<double>()) / 2);
    }
  if (play_x < 0) return {};
  // The window shows the intro from its first frames; the title is up well within a second of the tap.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  if (!display.click(window, kIntroX, kIntroY)) return {};
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  if (!display.click(window, play_x, play_y)) return {};
  for (int i = 0; i < 1200; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
    const std::string now = file_text(save);
    if (now != before && is_complete_save(now)) return now;
  }
  return {};
}

}  // namespace fv::testing
