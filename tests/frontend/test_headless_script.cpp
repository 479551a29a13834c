// The fogrim binary driven by a script through the title, battle and party screens: every stop
// is the screen it should be and its shot is a real picture.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/test_game.h"

namespace fv {
namespace {

// Runs the binary in `dir`; its exit status, or -1.
int run_in(const std::string& dir, const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(FOGRIM_BINARY));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(FOGRIM_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Distinct colours in a PNG; 0 when it does not load.
int colours_in(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return 0;
  std::set<Uint32> seen;
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3)
      seen.insert(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4));
  const bool right_size = s->w == 360 && s->h == 640;
  SDL_FreeSurface(s);
  return right_size ? static_cast<int>(seen.size()) : 0;
}

TEST(HeadlessScript, TitleBattleAndPartyScreensOneAfterAnother) {
  testing::TempDir dir;
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/frontend/scripts/title_battle_party.txt";
  ASSERT_EQ(run_in(dir.path(), {"--headless", "--frames", "280", "--save-dir", ".", "--seed", "7",
                                "--clock", "2026-12-20T10:00:00", "--script", script}),
            0);
  const std::pair<const char*, const char*> stops[] = {
      {"01_intro", "intro"}, {"02_title", "main_menu"},   {"03_battle", "main"},
      {"04_title", "main_menu"}, {"05_party", "create_char"}, {"06_party", "create_char"},
      {"07_title", "main_menu"},
  };
  for (const auto& [name, screen] : stops) {
    std::ifstream in(dir.file(std::string(name) + ".json"));
    ASSERT_TRUE(in) << name;
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["screen"], screen) << name;
    EXPECT_GT(colours_in(dir.file(std::string(name) + ".png")), 8) << name;
  }
  // Sunday's event on the title screen; the battle's Back key saved the game.
  std::ifstream title(dir.file("04_title.json"));
  const auto t = nlohmann::json::parse(title);
  bool sunday = false;
  for (const auto& text : t["texts"]) sunday = sunday || text["text"] == "BIG XP SUNDAY";
  EXPECT_TRUE(sunday);
  EXPECT_TRUE(std::ifstream(dir.file("saves1.ini")).good());
}

}  // namespace
}  // namespace fv
