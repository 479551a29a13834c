// The fogrim binary through the skill tree: buying, the ultimate prices, the paid reset and the
// way back, as the dumps, the shots and the save file show them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

using nlohmann::json;

json dump(const testing::TempDir& dir, const std::string& name) {
  std::ifstream in(dir.file(name + ".json"));
  return in ? json::parse(in) : json();
}

// The coloured copy of a text drawn at a place (the last one, over its outline).
const json* text_at(const json& d, double x, double y) {
  const json* last = nullptr;
  for (const json& t : d["texts"])
    if (t["x"] == x && t["y"] == y) last = &t;
  return last;
}

std::string value_in(const std::string& ini, const std::string& section, const std::string& key) {
  const size_t s = ini.find("[" + section + "]\n");
  if (s == std::string::npos) return "";
  const size_t end = ini.find("\n[", s + 1);
  const size_t k = ini.find("\n" + key + "=\"", s);
  if (k == std::string::npos || k > end) return "";
  const size_t v = k + key.size() + 3;
  return ini.substr(v, ini.find('"', v) - v);
}

// Where the connector lines' dark orange shows in a shot.
std::set<int> orange_at(const std::string& path) {
  const testing::Picture p = testing::load_png(path);
  std::set<int> out;
  for (int y = 40; y < 540; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y, 232, 127, 23)) out.insert(y * p.width + x);
  return out;
}

TEST(SkillScript, BuyDragResetAndBackLeaveTheirMarksInTheSave) {
  testing::TempDir dir;
  // 14 skill points from class 1, 120 caps, node 218 at level 2 behind a bought 217; the battle's
  // one-time refund already done.
  std::ofstream(dir.file("saves1.ini")) << testing::every_trophy_claimed_ini() << "[class]\nlvl1=\"15\"\n[global]\ncaps=\"120\"\n"
                                           "[skillreset]\n09000=\"1\"\n[skilltree]\nlvl217=\"1\"\nlvl218=\"2\"\n";
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/skills/scripts/skill_tree.txt";
  ASSERT_EQ(testing::run_in(dir.path(), {"--headless", "--frames", "360", "--save-dir", ".", "--seed", "7",
                                         "--clock", "2026-12-20T10:00:00", "--script", script}),
            0);

  struct Stop {
    const char* name;
    const char* effect;
    const char* cost;
    const char* state;
    std::vector<int> colour;
    const char* spent;
    const char* banner;
    const char* reset_caption;
  };
  const Stop stops[] = {
      {"10_skills", "150% boss gold", "SKILL POINT COST 1", "AVAILABLE", {90, 220, 90}, "TOTAL SKILL POINTS SPENT 0",
       "14 SP AVAILABLE", "RESET"},
      {"11_bought", "150% boss gold", "SKILL POINT COST 1", "PURCHASED", {255, 255, 0}, "TOTAL SKILL POINTS SPENT 2",
       "12 SP AVAILABLE", "RESET"},
      {"13_ultimate", "10% Fish bonus/lvl", "SKILL POINT COST 7", "PURCHASED (LVL 4)", {255, 255, 0},
       "TOTAL SKILL POINTS SPENT 13", "1 SP AVAILABLE", "RESET"},
      {"14_armed", "10% Fish bonus/lvl", "SKILL POINT COST 7", "PURCHASED (LVL 4)", {255, 255, 0},
       "TOTAL SKILL POINTS SPENT 13", "1 SP AVAILABLE", "CONFIRM"},
      {"15_reset", "10% Fish bonus/lvl", "SKILL POINT COST 3", "LOCKED", {232, 185, 92}, "TOTAL SKILL POINTS SPENT 0",
       "14 SP AVAILABLE", "RESET"},
      {"16_rebought", "150% boss gold", "SKILL POINT COST 1", "PURCHASED", {255, 255, 0},
       "TOTAL SKILL POINTS SPENT 1", "13 SP AVAILABLE", "RESET"},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.name);
    const json d = dump(dir, s.name);
    ASSERT_EQ(d["screen"], "skills");
    const std::pair<double, const char*> panel[] = {{550, s.effect}, {566, s.cost}, {576, s.state}, {586, s.spent}};
    for (auto [y, text] : panel) {
      const json* t = text_at(d, 180, y);
      ASSERT_TRUE(t) << y;
      EXPECT_EQ((*t)["text"], text);
      EXPECT_EQ((*t)["font"], y == 550 ? "main_font" : "small_font");
      EXPECT_EQ((*t)["halign"], "center");
      EXPECT_EQ((*t)["valign"], "top");
    }
    EXPECT_EQ((*text_at(d, 180, 576))["colour"], s.colour);
    EXPECT_EQ((*text_at(d, 180, 586))["colour"], (std::vector<int>{232, 185, 92}));
    EXPECT_EQ((*text_at(d, 180, 10))["text"], s.banner);  // the banner stands at y 4
    EXPECT_EQ((*text_at(d, 300, 608))["text"], s.reset_caption);
    // Every caption is outlined: four black copies one pixel around it.
    int outline = 0;
    for (const json& t : d["texts"])
      if (t["text"] == "EXIT" && t["colour"] == std::vector<int>{0, 0, 0}) ++outline;
    EXPECT_EQ(outline, 4);
  }

  // The lines moved with the drag, and the shots are real pictures.
  const std::set<int> before = orange_at(dir.file("10_skills.png")), during = orange_at(dir.file("12_dragging.png"));
  EXPECT_GT(before.size(), 500u);
  EXPECT_GT(during.size(), 500u);
  EXPECT_NE(before, during);
  EXPECT_GT(testing::colours_in(dir.file("12_dragging.png")), 8);

  EXPECT_EQ(dump(dir, "17_battle")["screen"], "main");
  std::stringstream save;
  save << std::ifstream(dir.file("saves1.ini")).rdbuf();
  EXPECT_EQ(value_in(save.str(), "skilltree", "lvl1"), "1");
  EXPECT_EQ(value_in(save.str(), "skilltree", "lvl2"), "0");
  EXPECT_EQ(value_in(save.str(), "skilltree", "lvl218"), "0");
  EXPECT_EQ(value_in(save.str(), "SP", "spent"), "1");
  EXPECT_EQ(value_in(save.str(), "global", "caps"), "70");
}

}  // namespace
}  // namespace fv
