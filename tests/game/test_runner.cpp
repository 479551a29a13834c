// The headless runner: script parsing, scripted input on the named frames, dumps, the binary.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/runner.h"
#include "game/screens.h"
#include "support/test_game.h"

namespace fv {
namespace {

// Acts as the recording target for the runner tests. Runner scripts drive the game's input, step()
// notes the frame of each reaction, and the tests read the lists back through
// rt.first<tap_probe>(). It counts a press anywhere on the screen but a release only when
// released_over() holds, so a scripted tap must land on its box to fill both lists.
class tap_probe : public GameEntity {
  FV_KIND(tap_probe)
 public:
  void create() override { sprite = "tap_probe_box"; }
  void step() override {
    const Input& in = rt().input();
    if (in.pressed()) pressed.push_back(static_cast<int>(rt().frame_count()));
    if (released_over()) released.push_back(static_cast<int>(rt().frame_count()));
    if (in.key_pressed(key_back)) back.push_back(static_cast<int>(rt().frame_count()));
    // Every frame where the pointer or the Back key did something: the pointer's place after
    // the frame's events shows the order they came in.
    bool moved = in.x() != last_x || in.y() != last_y;
    // The last position starts at 0,0, so a first move to exactly 0,0 would leave no line. A frame
    // with several events still gives one line, holding where the pointer ended.
    if (moved || in.pressed() || in.released() || in.key_pressed(key_back) || in.key_released(key_back)) {
      std::string line = std::to_string(rt().frame_count()) + " " + std::to_string(static_cast<int>(in.x())) +
                         "," + std::to_string(static_cast<int>(in.y()));
      // The words are added in this fixed order whatever order the events came in, so expected
      // logs must list press, release, back-up, back.
      if (in.pressed()) line += " press";
      if (in.released()) line += " release";
      if (in.key_released(key_back)) line += " back-up";
      if (in.key_pressed(key_back)) line += " back";
      log.push_back(line);
    }
    // Stored only after the comparison above. Without this, each frame after the first move would
    // count as moved and add a line.
    last_x = in.x(), last_y = in.y();
  }
  void draw() override {
    rt().draw().set_font("main_font");
    rt().draw().text(x, y, "PROBE");
  }
  std::vector<int> pressed, released, back;
  std::vector<std::string> log;
  double last_x = 0, last_y = 0;
};

// The returned reference points into holder, so holder must outlive each use of it. The seed and
// clock are fixed so that runs repeat.
Game& probe_game(testing::TempDir& dir, std::unique_ptr<Game>& holder) {
  GameOptions o;
  o.save_dir = dir.path();
  o.seed = 7;
  o.clock_days = testing::default_test_clock();
  o.first_screen = "probe_screen";
  holder = std::make_unique<Game>(o);
  // The sprite and the screen are registered before boot(), because the options name probe_screen
  // as the first screen and the probe takes this sprite on creation. Placed at 100,200 with a size
  // of 40 by 40, the probe covers x 100 to 140 and y 200 to 240, so a tap at 110,210 hits it.
  holder->rt.sprites().add("tap_probe_box", SpriteInfo{40, 40, 0, 0, 1, 0, 0, 40, 40});
  ScreenDef s;
  s.name = "probe_screen";
  s.place<tap_probe>(100, 200);
  holder->rt.add_screen(s);
  boot(*holder);
  return *holder;
}

// A script that fails to parse is reported with its error but does not end the test; the caller
// gets whatever events were read.
std::vector<ScriptEvent> parse(const std::string& text) {
  std::vector<ScriptEvent> out;
  std::string err;
  EXPECT_TRUE(parse_script(text, out, err)) << err;
  return out;
}

TEST(Script, ParsesEveryVerbAndRejectsBadLines) {
  auto ok = parse(
      "# a comment\n"
      "1 press 10 20\n2 release 10.5 20\n3 move 1 2  # trailing\n4 tap 5 5\n5 tap @ukko\n"
      "6 key back\n7 keyup r\n8 clock +3600\n9 shot a.png\n10 dump b.json\n11 quit\n\n");
  // Twelve written lines give eleven events: the comment line and the blank end yield none. This
  // is an ASSERT because the checks below index into the list.
  ASSERT_EQ(ok.size(), 11u);
  // The parser keeps the target as written, so a script can be parsed with no game and no such
  // entity.
  EXPECT_EQ(ok[4].args[0], "@ukko");
  EXPECT_EQ(ok[10].verb, "quit");
  for (const char* bad : {"x press 1 2", "1 jump", "1 press 1", "1 press a b", "1 tap", "1 key space",
                          "1 clock soon", "1 clock -5", "1 shot", "1 quit now", "-3 quit"}) {
    std::vector<ScriptEvent> out;
    // Fresh for each line, so a message left by an earlier bad line cannot satisfy the check on
    // err.
    std::string err;
    EXPECT_FALSE(parse_script(bad, out, err)) << bad;
    EXPECT_FALSE(err.empty());
  }
}

// Each number is read once, by the parser, into the event; what the game cannot use (no finite
// number, a clock jump past what the clock holds) is refused there, and what it takes plays.
TEST(Script, ReadsEachNumberOnceAndRefusesWhatTheGameCannotUse) {
  struct Case {
    const char* line;
    bool ok;
    double x, y, seconds;
  };
  // The two clock rows ending in 400 and 401 pin the limit: the first is the largest jump taken,
  // one second more is refused. The zeros in refused rows are placeholders that are not compared.
  const Case cases[] = {
      {"10 tap 1e-310 5", true, 1e-310, 5, 0},
      {"10 tap 5 4.9e-324", true, 5, 4.9e-324, 0},
      {"10 tap 1e-400 5", true, 0, 5, 0},  // too small for a double: 0, as the C library reads it
      {"10 move -2e-400 5", true, 0, 5, 0},
      {"10 clock +1e-400", true, 0, 0, 0},
      {"10 clock +1e-310", true, 0, 0, 1e-310},
      {"10 clock +255611462400", true, 0, 0, 255611462400},
      {"10 clock 60", true, 0, 0, 60},
      {"10 move -2.5 +3", true, -2.5, 3, 0},
      {"10 press 1e400 5", false, 0, 0, 0},
      {"10 press inf 5", false, 0, 0, 0},
      {"10 release 5 nan", false, 0, 0, 0},
      {"10 tap 5 -infinity", false, 0, 0, 0},
      {"10 move 0x10 5", false, 0, 0, 0},
      {"10 move +-5 5", false, 0, 0, 0},
      {"10 clock +1.7e308", false, 0, 0, 0},
      {"10 clock +255611462401", false, 0, 0, 0},
      {"10 clock +inf", false, 0, 0, 0},
      {"10 clock +nan", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> out;
    std::string err;
    ASSERT_EQ(parse_script(c.line, out, err), c.ok) << c.line << ": " << err;
    if (!c.ok) continue;
    ASSERT_EQ(out.size(), 1u);
    // Exact comparison is intended, as tiny values must arrive unrounded. A negative zero, as from
    // -2e-400, still equals 0.
    EXPECT_EQ(out[0].x, c.x) << c.line;
    EXPECT_EQ(out[0].y, c.y) << c.line;
    EXPECT_EQ(out[0].seconds, c.seconds) << c.line;
    testing::TempDir dir;
    std::unique_ptr<Game> g;
    Game& game = probe_game(dir, g);
    Runner runner(game, nullptr);
    // The event falls on frame 10, so 12 frames leave room for a tap's release on frame 11 and one
    // frame more.
    EXPECT_TRUE(runner.run(12, out)) << c.line;
    EXPECT_EQ(game.rt.frame_count(), 12u) << c.line;
  }
}

TEST(Runner, StopsBetweenFramesWhenAsked) {
  testing::TempDir dir;
  std::unique_ptr<Game> g;
  Game& game = probe_game(dir, g);
  Runner runner(game, nullptr);
  // The count reaches 7 once the seventh frame is done, so the stop comes before frame 8 and the
  // script's quit on 20 is not reached.
  runner.stop_when([&game] { return game.rt.frame_count() == 7; });
  std::string dump = dir.file("d.json");
  ASSERT_TRUE(runner.run(100, parse("20 quit\n"), "", dump));
  EXPECT_TRUE(runner.stopped());
  EXPECT_EQ(game.rt.frame_count(), 7u);
  std::ifstream in(dump);
  EXPECT_EQ(nlohmann::json::parse(in)["frame"], 7);  // the last frame is still written out
}

// A stop that comes only once the last frame has run (a close signal in that frame) stops the run
// as one between frames does; a stop that never comes does not.
TEST(Runner, AStopAfterTheLastFrameCountsAsAStop) {
  for (bool after_the_last : {true, false}) {
    SCOPED_TRACE(after_the_last);
    testing::TempDir dir;
    std::unique_ptr<Game> g;
    Game& game = probe_game(dir, g);
    Runner runner(game, nullptr);
    int asked = 0;
    // Calls 1 to 5 come before the frames and return false; only a sixth call, after frame 5, can
    // return true.
    runner.stop_when([&] { return ++asked > 5 && after_the_last; });  // asked before each of 5 frames
    ASSERT_TRUE(runner.run(5, {}));
    EXPECT_EQ(game.rt.frame_count(), 5u);
    EXPECT_EQ(runner.stopped(), after_the_last);
  }
}

TEST(Runner, ScriptedTapsAreSeenExactlyOnTheirFrames) {
  testing::TempDir dir;
  std::unique_ptr<Game> g;
  Game& game = probe_game(dir, g);
  Runner runner(game, nullptr);
  ASSERT_TRUE(runner.run(40, parse("10 tap 110 210\n20 tap @tap_probe\n30 key back\n")));
  auto* p = game.rt.first<tap_probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pressed, (std::vector<int>{10, 20}));
  // A tap is a press on its own frame and a release on the next, hence 11 and 21.
  EXPECT_EQ(p->released, (std::vector<int>{11, 21}));
  EXPECT_EQ(p->back, (std::vector<int>{30}));
  EXPECT_EQ(game.rt.frame_count(), 40u);
}

// Each event runs on its own frame, those of one frame in file order, after the releases and
// key-ups the frame before scheduled; shots, dumps and quits after the frame.
TEST(Runner, EventsRunOnTheirFramesInFileOrder) {
  struct Case {
    const char* name;
    int frames;
    const char* script;
    std::vector<std::string> log;
    unsigned last_frame;
  };
  // In the second row, frame 5 runs move 1,1, press 2,2, move 3,3 in file order, so its line reads
  // 3,3 with a press. In the last row the tap on frame 10 has no release, since that would fall on
  // frame 11.
  const Case cases[] = {
      {"out of frame order", 40, "30 move 7 7\n10 tap 110 210\n20 move 5 5\n",
       {"10 110,210 press", "11 110,210 release", "20 5,5", "30 7,7"}, 40},
      {"several in one frame", 40, "5 move 1 1\n6 release 4 4\n5 press 2 2\n6 move 120 220\n5 move 3 3\n",
       {"5 3,3 press", "6 120,220 release"}, 40},
      {"a tap's release before the frame's own events", 40, "3 tap 110 210\n4 move 300 300\n",
       {"3 110,210 press", "4 300,300 release"}, 40},
      {"a key's key-up before the same key again", 40, "8 key back\n9 key back\n",
       {"8 0,0 back", "9 0,0 back-up back", "10 0,0 back-up"}, 40},
      {"a quit after its frame's input", 40, "5 quit\n5 move 7 7\n6 move 8 8\n", {"5 7,7"}, 5},
      {"nothing before the first or after the last frame", 10,
       "0 move 9 9\n11 move 5 5\n10 tap 110 210\n12 quit\n", {"10 110,210 press"}, 10},
  };
  // Each case gets its own game, so its log starts with the pointer at 0,0.
  for (const Case& c : cases) {
    testing::TempDir dir;
    std::unique_ptr<Game> g;
    Game& game = probe_game(dir, g);
    Runner runner(game, nullptr);
    ASSERT_TRUE(runner.run(c.frames, parse(c.script))) << c.name;
    auto* p = game.rt.first<tap_probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->log, c.log) << c.name;
    EXPECT_EQ(game.rt.frame_count(), c.last_frame) << c.name;
  }
}

TEST(Runner, ClockQuitAndDump) {
  testing::TempDir dir;
  std::unique_ptr<Game> g;
  Game& game = probe_game(dir, g);
  double start = game.rt.clock().stamp_seconds();
  Runner runner(game, nullptr);
  std::string dump = dir.file("d.json");
  ASSERT_TRUE(runner.run(100, parse("3 clock +600\n5 dump " + dump + "\n9 quit\n")));
  EXPECT_EQ(game.rt.frame_count(), 9u);
  // Nine frames at 30 a second add 0.3 to the jump of 600, so about 600.3 seconds are expected.
  EXPECT_NEAR(game.rt.clock().stamp_seconds() - start, 600 + 9.0 / 30, 1e-3);
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["screen"], "probe_screen");
  // The script's dump shows frame 5 although the run went on to 9, so it was written then and not
  // at the end.
  EXPECT_EQ(j["frame"], 5);
  ASSERT_EQ(j["entities"].size(), 1u);
  EXPECT_EQ(j["entities"][0]["kind"], "tap_probe");
  EXPECT_EQ(j["entities"][0]["box"], nlohmann::json({100, 200, 140, 240}));
  ASSERT_EQ(j["texts"].size(), 1u);
  EXPECT_EQ(j["texts"][0]["text"], "PROBE");
  EXPECT_EQ(j["texts"][0]["font"], "main_font");
}

// Every file the run could not write is named, in the order they failed, those of the last
// outputs after the script's; the next play begins with none.
TEST(Runner, NamesEveryFileThatCouldNotBeWritten) {
  testing::TempDir dir;
  std::unique_ptr<Game> g;
  Game& game = probe_game(dir, g);
  Runner runner(game, nullptr);
  const std::string lost = dir.file("no/such/d.json");
  // On Linux /dev/full opens normally and fails on writing, so this catches a dump that checks
  // only the opening. The shot fails because the runner was given a null canvas. The dump on frame
  // 5 succeeds and adds no error.
  EXPECT_FALSE(runner.run(10, parse("2 dump /dev/full\n2 shot s.png\n5 dump " + dir.file("d.json") + "\n"), "", lost));
  EXPECT_EQ(runner.errors(), (std::vector<std::string>{"could not write /dev/full", "no canvas for screenshots",
                                                       "could not write " + lost}));
  EXPECT_TRUE(runner.play(3, {}));
  EXPECT_TRUE(runner.errors().empty());
}

// Runs the binary through the shell and returns its exit code, or -1 if the shell did not exit
// normally. The shell splits args, so paths in it must hold no spaces.
int run_binary(const std::string& args) {
  std::string cmd = std::string(FOGRIM_BINARY) + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, HeadlessRunWritesTheDumpOfTheLastFrame) {
  testing::TempDir dir;
  std::string out = dir.file("out.json");
  // Must succeed before the dump is read, because parsing a missing file would throw.
  ASSERT_EQ(run_binary("--headless --frames 300 --seed 3 --clock 2026-12-22T10:00:00 --save-dir " +
                       dir.path() + " --dump " + out),
            0);
  std::ifstream in(out);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["frame"], 300);
  EXPECT_TRUE(j["screen"].is_string());
  EXPECT_FALSE(j["screen"].get<std::string>().empty());
  EXPECT_TRUE(j["entities"].is_array());
  EXPECT_TRUE(j["texts"].is_array());
}

TEST(Binary, BadArgumentsFailWithoutRunning) {
  testing::TempDir dir;
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // binary reads it.
  std::ofstream(dir.file("bad.txt")) << "1 fly 2 3\n";
  // In turn: no frame count, an unreadable clock, an unknown flag, and a script with an unknown
  // verb. Each must exit with 2, which sets a refusal apart from a normal run's 0.
  for (const std::string& args : std::vector<std::string>{"--headless", "--headless --frames 5 --clock yesterday", "--bogus",
                           "--headless --frames 5 --script " + dir.file("bad.txt")})
    EXPECT_EQ(run_binary(args + " --save-dir " + dir.path()), 2) << args;
}

}  // namespace
}  // namespace fv
