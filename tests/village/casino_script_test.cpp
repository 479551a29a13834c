// The slot machine driven through the fogrim binary by a headless script through the real
// buttons: each status line and the caps of the top bar follow the pay row the cells show, and
// the save file ends with the spins counted, the last X1 payout, the caps and no token.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "display/plain_text.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/dumps.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "village/casino.h"

namespace fv::testing {
namespace {

// The pay row the dumped cells show, reels 1 to 3.
std::array<int, 3> pay_row(const nlohmann::json& dump) {
  std::array<int, 3> row{0, 0, 0};
  for (const auto& e : dump["entities"])
    for (int reel = 1; reel <= 3; ++reel)
      if (e["kind"] == "game_slot_" + std::to_string(reel) + "_2") row[reel - 1] = e["image_index"].get<int>() + 1;
  return row;
}

TEST(CasinoScript, AnX3SpinATokenBoughtDuringItThenTwoX1SpinsAndARefusedOne) {
  TempDir dir;
  {
    std::ofstream save(dir.file("saves1.ini"));
    // The LUCKY trophy's first tier (10 spins) was paid before, so no trophy adds caps here.
    save << "[global]\ncaps=\"25\"\n[SHELTER]\ncasinotokens=\"4\"\n[SLOTS]\nplayed=\"10\"\n"
         << "[trophy]\nlvl8=\"1\"\nclaimed81=\"1\"\n";
  }
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/village/scripts/casino.script";
  ASSERT_EQ(run_script_in(dir.path(), {script, 600, 11, "2026-12-21T10:00:00"}), 0) << run_output(dir.path());

  const nlohmann::json start = load_dump(dir, "start.json");
  ASSERT_EQ(start["screen"], "casino");
  EXPECT_TRUE(texts_of(start).count("Last Win: 5 Caps"));
  EXPECT_TRUE(texts_of(start).count("X4"));

  const auto during = texts_of(load_dump(dir, "during.json"));
  EXPECT_TRUE(during.count("Good Luck!"));
  EXPECT_TRUE(during.count("X2")) << "3 for the X3 spin, none for the X1 tap, 1 bought";
  EXPECT_TRUE(during.count("0X"));

  double caps = 0;
  struct Step {
    const char* dump;
    bool x3;
    const char* tokens;
  };
  double last_x1 = 0;
  for (const Step& s : {Step{"x3.json", true, "X2"}, Step{"x1a.json", false, "X1"}, Step{"x1b.json", false, "X0"}}) {
    const nlohmann::json d = load_dump(dir, s.dump);
    ASSERT_FALSE(d.is_null()) << s.dump;
    const SpinPay pay = slot_pay(pay_row(d), s.x3);
    caps += pay.paid;
    if (!s.x3) last_x1 = pay.paid;
    const auto texts = texts_of(d);
    EXPECT_TRUE(texts.count("Last Win: " + plain_text(pay.paid) + " Caps")) << s.dump;
    EXPECT_TRUE(texts.count(plain_text(caps) + "X")) << s.dump;
    EXPECT_TRUE(texts.count(s.tokens)) << s.dump;
  }
  const auto refused = texts_of(load_dump(dir, "refused.json"));
  EXPECT_TRUE(refused.count("Last Win: " + plain_text(last_x1) + " Caps")) << "no spin at 0 tokens";

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("SLOTS", "played", -1), 13);
  EXPECT_EQ(ini.read_real("CASINO", "lastwin", -1), last_x1);
  EXPECT_EQ(ini.read_real("global", "caps", -1), caps);
  EXPECT_EQ(ini.read_real("SHELTER", "casinotokens", -1), 0);
}

}  // namespace
}  // namespace fv::testing
