// The frame loop: phase order, timers, removals, screen switches and queries.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace fv {
namespace {

using Lines = std::vector<std::string>;

// An entity that writes a line to a log for each handler the runtime calls, then runs the hook a
// test has set for that handler. Tests compare the log to check the order and the frame of the
// calls.
class probe : public Entity {
  FV_KIND(probe)
 public:
  // Both arguments have defaults, so a test can create a probe, or a type derived from it, without
  // a log.
  explicit probe(Lines* log = nullptr, std::string tag = "p") : log_(log), tag_(std::move(tag)) {}
  void create() override {
    note("create");
    if (on_create) on_create(*this);
  }
  void step() override {
    note("step");
    if (on_step) on_step(*this);
  }
  void draw() override {
    note("draw");
    if (on_draw) on_draw(*this);
  }
  void on_alarm(int i) override {
    note("alarm" + std::to_string(i));
    if (on_alarm_fn) on_alarm_fn(*this, i);
  }
  // The one handler without a hook; a test that needs work done at removal derives from the probe
  // and overrides this, which also drops the log line.
  void destroyed() override { note("destroyed"); }
  // An empty hook is skipped. A hook runs after its handler's line is logged, so lines caused by
  // the hook, such as the create of a child, come after it.
  std::function<void(probe&)> on_create, on_step, on_draw;
  std::function<void(probe&, int)> on_alarm_fn;
  void note(const std::string& what) {
    // A line reads tag:handler@frame. Entities made before the first frame log their create with
    // @0, and the first call of frame() logs @1.
    if (log_) log_->push_back(tag_ + ":" + what + "@" + std::to_string(rt().frame_count()));
  }
  Lines* log_;
  std::string tag_;
};

// A second kind that logs nothing and has no handlers of its own, so it can be counted and found
// without adding lines to the log.
class other : public Entity {
  FV_KIND(other)
};

// A started runtime with three empty screens and the log its probes write to. The log is declared
// before the runtime, so it is destroyed after it and the probes' pointer to it stays valid for
// the runtime's whole life.
struct World {
  Lines log;
  Runtime rt;
  World() {
    for (const char* n : {"a", "b", "c"}) {
      ScreenDef s;
      s.name = n;
      rt.add_screen(s);
    }
    rt.start("a");
  }
  // The create handler runs inside this call, so a create line is in the log on return. Tests that
  // compare the whole log clear it after spawning.
  probe& spawn(const std::string& tag = "p", double x = 0, double y = 0) {
    return rt.create<probe>(x, y, &log, tag);
  }
  bool logged(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
  // The drawing steps logged, in their order.
  Lines draws() const {
    Lines out;
    std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                 [](const std::string& s) { return s.find("draw") != std::string::npos; });
    return out;
  }
};

// A timer set to 1 before the first frame fires in that frame. The step still sees x at 0, and the
// draw sees 2, so the speed is applied between the two.
TEST(Frame, PhasesRunInOrderAndMotionFollowsTheStep) {
  World w;
  probe& p = w.spawn();
  p.alarm[0] = 1;
  p.speed = 2;  // direction 0: right
  double x_in_step = -1, x_in_draw = -1;
  p.on_step = [&](probe& e) { x_in_step = e.x; };
  p.on_draw = [&](probe& e) { x_in_draw = e.x; };
  w.log.clear();
  w.rt.frame();
  EXPECT_EQ(w.log, (Lines{"p:alarm0@1", "p:step@1", "p:draw@1"}));
  EXPECT_EQ(x_in_step, 0);
  EXPECT_EQ(x_in_draw, 2);
}

// Timers set to 3 during the step of frame 2 fire in frame 5. Timer 2 fires before timer 5
// although 5 was set first. Set again to 4 as it fires, timer 2 comes back in frames 9 and 13; its
// third firing does not set it again, so frame 14 adds nothing.
TEST(Frame, TimersFireNFramesLaterLowestIndexFirstAndReArm) {
  World w;
  probe& p = w.spawn();
  p.on_step = [](probe& e) {
    if (e.rt().frame_count() == 2) e.alarm[5] = 3, e.alarm[2] = 3;
  };
  int fires = 0;
  p.on_alarm_fn = [&](probe& e, int i) {
    if (i == 2 && ++fires < 3) e.alarm[2] = 4;
  };
  w.run(14);
  Lines alarms;
  std::copy_if(w.log.begin(), w.log.end(), std::back_inserter(alarms),
               [](const std::string& s) { return s.find("alarm") != std::string::npos; });
  EXPECT_EQ(alarms, (Lines{"p:alarm2@5", "p:alarm5@5", "p:alarm2@9", "p:alarm2@13"}));
  // Fired before that frame's update.
  auto at = [&](const std::string& s) { return std::find(w.log.begin(), w.log.end(), s) - w.log.begin(); };
  // Compares positions in the log. A line that was not logged gets the position past the end, so a
  // missing alarm line fails the check too.
  EXPECT_LT(at("p:alarm2@5"), at("p:step@5"));
}

TEST(Frame, DestroyIsDeferredButTheEntityIsGoneFromQueriesAtOnce) {
  World w;
  probe& p = w.spawn();
  // Both flags start at the value that fails, so a step that never runs cannot pass the test.
  bool after_destroy_ran = false, found_after = true;
  p.on_step = [&](probe& e) {
    e.destroy();
    found_after = e.rt().exists<probe>();
    after_destroy_ran = e.x == 0;  // the object is still valid here
  };
  w.log.clear();
  w.rt.frame();
  EXPECT_TRUE(after_destroy_ran);
  EXPECT_FALSE(found_after);
  // It does not draw, and is cleaned up at the end of the frame.
  EXPECT_EQ(w.log, (Lines{"p:step@1", "p:destroyed@1"}));
  EXPECT_EQ(w.rt.entities().size(), 0u);
}

// The child is made in the middle of frame 1's step phase. Its create runs at once and it draws in
// the same frame, but its first step comes in frame 2.
TEST(Frame, EntityCreatedDuringAFrameStepsFromTheNextFrame) {
  World w;
  probe& p = w.spawn("parent");
  p.on_step = [&](probe& e) {
    if (e.rt().frame_count() == 1) w.spawn("child");
  };
  w.log.clear();
  w.run(2);
  EXPECT_EQ(w.log, (Lines{"parent:step@1", "child:create@1", "parent:draw@1", "child:draw@1",
                          "parent:step@2", "child:step@2", "parent:draw@2", "child:draw@2"}));
}

TEST(Frame, ScreenSwitchAppliesAtTheEndOfTheFrameAndTheLaterRequestWins) {
  World w;
  probe& p = w.spawn();
  p.on_step = [](probe& e) {
    e.rt().goto_screen("b");
    e.rt().goto_screen("c");
    e.x = 5;  // still runs after the request
  };
  // Drawing comes after the step that asked for the switch, and it still sees the old screen.
  p.on_draw = [](probe& e) { EXPECT_EQ(e.rt().screen(), "a"); };
  w.rt.frame();
  EXPECT_EQ(w.rt.screen(), "c");
  EXPECT_TRUE(w.logged("p:draw@1"));
  EXPECT_TRUE(w.logged("p:destroyed@1"));
  EXPECT_FALSE(w.rt.exists<probe>());
  w.rt.frame();
  // The frame count of a screen starts again at the switch: the total is 2 frames here, but this
  // is the first on "c".
  EXPECT_EQ(w.rt.screen_frame(), 1u);
}

// Four spawners each create 64 entities while the screen is being left, 256 in all. A loop that
// held on to the runtime's list by reference or iterator would break when the list grows. The
// newcomers belong to the screen being left, so none of them may reach the next one.
TEST(Frame, CleanupsThatCreateEntitiesWhileTheScreenIsLeftAreSafe) {
  World w;
  for (int i = 0; i < 4; ++i) {
    probe& p = w.spawn("leaver");
    p.log_ = nullptr;
    // Enough new entities to move the runtime's storage while the screen is being left.
    struct spawner : probe {
      void destroyed() override {
        for (int k = 0; k < 64; ++k) rt().create<other>(0, 0);
      }
    };
    (void)p;
    w.rt.create<spawner>(0, 0);
  }
  w.rt.goto_screen("b");
  w.rt.frame();
  EXPECT_EQ(w.rt.screen(), "b");
  EXPECT_EQ(w.rt.entities().size(), 0u);
}

TEST(Frame, UnknownScreenIsNoSwitch) {
  World w;
  w.rt.goto_screen("nowhere");
  w.rt.frame();
  EXPECT_EQ(w.rt.screen(), "a");
}

// The first entity's create already counts the one placed after it, so all placed entities are
// built before the first create runs. The start value of -1 tells a create that never ran from one
// that saw no others.
TEST(Frame, PlacedEntitiesAllExistBeforeAnyCreateRunsInLayoutOrder) {
  Lines log;
  Runtime rt;
  int others_seen = -1;
  ScreenDef s;
  s.name = "s";
  // A factory is used here in place of the place helper, because the hook has to be set on the
  // object before the runtime calls its create.
  s.placed.push_back({[&] {
                        auto p = std::make_unique<probe>(&log, "first");
                        p->on_create = [&](probe& e) { others_seen = e.rt().count<other>(); };
                        return p;
                      },
                      10, 20});
  s.place<other>(30, 40);
  s.placed.push_back({[&] { return std::make_unique<probe>(&log, "third"); }, 0, 0});
  rt.add_screen(s);
  rt.start("s");
  EXPECT_EQ(others_seen, 1);
  EXPECT_EQ(log, (Lines{"first:create@0", "third:create@0"}));
  // The position from the layout is both the current and the starting place.
  auto* first = rt.first<probe>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, 10);
  EXPECT_EQ(first->ystart, 20);
}

TEST(Frame, PersistentEntitiesSurviveSwitches) {
  World w;
  probe& keep = w.spawn("keep");
  keep.persistent = true;
  w.spawn("drop");
  w.rt.goto_screen("b");
  w.rt.frame();
  EXPECT_TRUE(w.logged("drop:destroyed@1"));
  EXPECT_FALSE(w.logged("keep:destroyed@1"));
  // Stops the test if nothing survived, since the next line reads through the pointer it gets.
  ASSERT_EQ(w.rt.count<probe>(), 1);
  EXPECT_EQ(w.rt.first<probe>()->tag_, "keep");
}

TEST(Frame, EndGame) {
  World w;
  EXPECT_FALSE(w.rt.ended());
  w.rt.end_game();
  EXPECT_TRUE(w.rt.ended());
}

// b has the largest depth and is drawn first, at the back. a and c share depth 0 and keep the
// order they were created in. d is hidden and left out.
TEST(Frame, DrawingGoesByDepthLargerFirstTiesInRuntimeOrderHiddenSkipped) {
  World w;
  probe& a = w.spawn("a");
  probe& b = w.spawn("b");
  probe& c = w.spawn("c");
  probe& d = w.spawn("d");
  a.depth = 0, b.depth = 10, c.depth = 0, d.depth = -5;
  d.visible = false;
  w.log.clear();
  w.rt.frame();
  EXPECT_EQ(w.draws(), (Lines{"b:draw@1", "a:draw@1", "c:draw@1"}));
  EXPECT_TRUE(w.logged("d:step@1"));  // hidden entities still update
}

// Hidden entities are normally left out when the frame's drawing order is made, and later changes
// to their visibility do not alter that order. One with visible_at_turn set keeps its turn and is
// tested when the turn comes. So of the two shown late only late_shown draws, and of the two
// hidden late only plain_hidden still does.
TEST(Frame, ADrawingStepShowsOrHidesThoseInFrontThatTestTheirVisibilityAtTheirTurn) {
  World w;
  probe& back = w.spawn("back");
  back.depth = 10;
  // Each pair: one to be shown, one to be hidden by the drawing step behind them.
  probe* late[] = {&w.spawn("late_shown"), &w.spawn("late_hidden")};
  probe* plain[] = {&w.spawn("plain_shown"), &w.spawn("plain_hidden")};
  for (probe* p : late) p->visible_at_turn = true;
  late[0]->visible = plain[0]->visible = false;
  back.on_draw = [&](probe&) {
    late[0]->visible = plain[0]->visible = true;
    late[1]->visible = plain[1]->visible = false;
  };
  w.log.clear();
  w.rt.frame();
  // The others keep the frame's order as it was made: shown from the next frame, hidden after it.
  EXPECT_EQ(w.draws(), (Lines{"back:draw@1", "late_shown:draw@1", "plain_hidden:draw@1"}));
}

// Gravity is added before the move, so the speed is 1 in the first frame and 2 in the second,
// which puts y at 3. The image index grows by 1.5 a frame: 3 after two frames, then 4.5, which
// wraps at the sprite's 4 images to 0.5.
TEST(Frame, GravityAddsToVelocityAndAnimationWraps) {
  Runtime rt;
  rt.sprites().add("four", SpriteInfo{8, 8, 0, 0, 4, 0, 0, 8, 8});
  ScreenDef s;
  s.name = "s";
  rt.add_screen(s);
  rt.start("s");
  auto& e = rt.create<other>(0, 0);
  e.gravity = 1;  // down
  e.sprite = "four";
  e.image_speed = 1.5;
  rt.frame();
  rt.frame();
  EXPECT_NEAR(e.y, 3, 1e-9);  // 1 then 2
  EXPECT_NEAR(e.x, 0, 1e-9);
  EXPECT_NEAR(e.image_index, 3, 1e-9);
  rt.frame();
  EXPECT_NEAR(e.image_index, 0.5, 1e-9);
}

// Moving from -1.7e308 by another 1e308 to the left goes past the largest double and would give
// minus infinity. The step is dropped and the old place kept, whether the motion comes from speed
// or from gravity.
TEST(Frame, AMotionStepThatWouldLeaveThePlaneKeepsThePlace) {
  Runtime rt;
  ScreenDef s;
  s.name = "s";
  rt.add_screen(s);
  rt.start("s");
  auto& e = rt.create<other>(-1.7e308, 20);
  e.speed = 1e308;
  e.direction = 180;
  rt.frame();
  EXPECT_EQ(e.x, -1.7e308);
  EXPECT_EQ(e.y, 20);
  e.speed = 0;
  e.gravity = 1e308;
  e.gravity_direction = 180;
  rt.frame();
  EXPECT_EQ(e.x, -1.7e308);
  // Only finite, not equal to 20: the sine of 180 degrees may come out as a tiny nonzero number,
  // and times 1e308 that is still a large move in y.
  EXPECT_TRUE(std::isfinite(e.y));
}

TEST(Queries, KindsNamesNearestAndPoints) {
  Runtime rt;
  rt.sprites().add("btn", SpriteInfo{20, 10, 10, 5, 1, 0, 0, 20, 10});
  ScreenDef s;
  s.name = "s";
  rt.add_screen(s);
  rt.start("s");
  auto& o1 = rt.create<other>(100, 100);
  auto& o2 = rt.create<other>(10, 10);
  rt.create<probe>(0, 0);
  EXPECT_EQ(rt.first<other>(), &o1);
  EXPECT_EQ(rt.count<other>(), 2);
  EXPECT_EQ(rt.all<other>().size(), 2u);
  EXPECT_EQ(rt.nearest<other>(0, 0), &o2);
  // A lookup by name gives the first entity of that kind in creation order, not the nearest.
  EXPECT_EQ(rt.named("other"), &o1);
  EXPECT_EQ(rt.named("nothing"), nullptr);
  o2.sprite = "btn";
  EXPECT_EQ(rt.at<other>(15, 12), &o2);  // box 0..20 x 5..15
  EXPECT_EQ(rt.at<other>(25, 12), nullptr);
  // No frame runs after this, so the next query shows that a destroyed entity is skipped before it
  // is removed.
  o1.destroy();
  EXPECT_EQ(rt.first<other>(), &o2);
  EXPECT_FALSE(rt.exists<probe>() && rt.count<probe>() != 1);
}

// The queries are asked before anything exists and again after each change, so an answer
// remembered from an earlier call would show up as stale. The changes covered are creation,
// destroy before and after the frame's cleanup, and a screen switch.
TEST(Queries, StayCurrentAsEntitiesComeAndGoAndScreensChange) {
  World w;
  // Prime every query, then change the set under them.
  EXPECT_EQ(w.rt.count<probe>(), 0);
  EXPECT_EQ(w.rt.named("probe"), nullptr);
  EXPECT_EQ(w.rt.count<Entity>(), 0);
  probe& a = w.spawn("a");
  probe& b = w.spawn("b");
  auto& o = w.rt.create<other>(0, 0);
  EXPECT_EQ(w.rt.count<probe>(), 2);
  EXPECT_EQ(w.rt.count<Entity>(), 3);  // a base kind sees every subkind
  EXPECT_EQ(w.rt.named("probe"), &a);
  EXPECT_EQ(w.rt.first<other>(), &o);
  a.destroy();
  EXPECT_EQ(w.rt.first<probe>(), &b);
  EXPECT_EQ(w.rt.named("probe"), &b);
  EXPECT_EQ(w.rt.count<Entity>(), 2);
  probe& c = w.spawn("c");
  EXPECT_EQ(w.rt.all<probe>(), (std::vector<probe*>{&b, &c}));  // runtime order
  // The frame removes the destroyed probe for good; the order of those left must not change.
  w.rt.frame();
  EXPECT_EQ(w.rt.all<probe>(), (std::vector<probe*>{&b, &c}));
  // Only c is kept through the switch, so the lookups for the other kind must now find nothing.
  c.persistent = true;
  w.rt.goto_screen("b");
  w.rt.frame();
  EXPECT_EQ(w.rt.all<probe>(), (std::vector<probe*>{&c}));
  EXPECT_EQ(w.rt.first<other>(), nullptr);
  EXPECT_EQ(w.rt.named("probe"), &c);
  EXPECT_EQ(w.rt.named("other"), nullptr);
  // The last of a kind gone, then a newcomer: the name follows both.
  c.destroy();
  EXPECT_EQ(w.rt.named("probe"), nullptr);
  probe& d = w.spawn("d");
  EXPECT_EQ(w.rt.named("probe"), &d);
}

// The sprite's origin is at 10,5 and its hit area runs from 2 to 18 across and 0 to 10 down. With
// the entity at 100,50 the unscaled box is 100+(2-10)=92 to 100+(18-10)=108, and 45 to 55. Scale 2
// doubles the distances from the origin, giving 84 to 116. Scale -1 mirrors them, and the edges
// are put back in rising order. A scale of 0 on either axis leaves no box.
TEST(Queries, BoxFollowsPositionOriginAndScale) {
  Runtime rt;
  rt.sprites().add("btn", SpriteInfo{20, 10, 10, 5, 1, 2, 0, 18, 10});
  auto& e = rt.create<other>(100, 50);
  e.sprite = "btn";
  struct Case {
    double xs, ys;
    bool has;
    Box box;
  };
  for (const Case& c : {Case{1, 1, true, {92, 45, 108, 55}}, Case{2, 1, true, {84, 45, 116, 55}},
                        Case{-1, 1, true, {92, 45, 108, 55}}, Case{0, 1, false, {}},
                        Case{1, 0, false, {}}}) {
    e.image_xscale = c.xs, e.image_yscale = c.ys;
    auto b = e.box();
    ASSERT_EQ(b.has_value(), c.has) << c.xs << "," << c.ys;
    if (!b) continue;
    EXPECT_DOUBLE_EQ(b->x1, c.box.x1);
    EXPECT_DOUBLE_EQ(b->y1, c.box.y1);
    EXPECT_DOUBLE_EQ(b->x2, c.box.x2);
    EXPECT_DOUBLE_EQ(b->y2, c.box.y2);
  }
  e.sprite.clear();
  EXPECT_FALSE(e.box());
}

// The box covers 50 to 70 on both axes. A press or release given to the input is seen by the next
// frame, and for that frame only.
TEST(Queries, ReleasedOverTheBoxOnlyInTheReleaseFrame) {
  Runtime rt;
  rt.sprites().add("btn", SpriteInfo{20, 20, 0, 0, 1, 0, 0, 20, 20});
  ScreenDef s;
  s.name = "s";
  rt.add_screen(s);
  rt.start("s");
  auto& e = rt.create<other>(50, 50);
  e.sprite = "btn";
  e.visible = false;  // hidden entities stay hit-testable
  rt.input().press(55, 55);
  rt.frame();
  EXPECT_TRUE(e.pressed_over());
  EXPECT_FALSE(e.released_over());
  rt.input().release(60, 60);
  rt.frame();
  EXPECT_TRUE(e.released_over());
  // The pointer still rests at 60,60 inside the box, but the release belongs to the frame before.
  rt.frame();
  EXPECT_FALSE(e.released_over());
  // A full tap within one frame, outside the box: there is a release, but not over this entity.
  rt.input().press(10, 10);
  rt.input().release(10, 10);
  rt.frame();
  EXPECT_FALSE(e.released_over());
}

// Presses and releases are gathered as they come and become visible at the next snapshot. Pressed
// and released last for one snapshot, while held stays until the release is taken in.
TEST(Input, SnapshotRules) {
  Input in;
  in.press(10, 20);
  in.snapshot();
  EXPECT_TRUE(in.pressed());
  EXPECT_TRUE(in.held());
  EXPECT_FALSE(in.released());
  in.snapshot();
  EXPECT_FALSE(in.pressed());
  EXPECT_TRUE(in.held());
  in.release(30, 40);
  in.snapshot();
  EXPECT_TRUE(in.released());
  EXPECT_FALSE(in.held());
  in.snapshot();
  EXPECT_FALSE(in.released());
  EXPECT_EQ(in.x(), 30);  // stays at the last touched point
  EXPECT_EQ(in.y(), 40);
  // A press and a release in one frame are both reported; that frame is not "held".
  in.press(1, 2);
  in.release(1, 2);
  in.snapshot();
  EXPECT_TRUE(in.pressed());
  EXPECT_TRUE(in.released());
  EXPECT_FALSE(in.held());
  // Keys.
  in.key_down(key_back);
  in.snapshot();
  EXPECT_TRUE(in.key_pressed(key_back));
  EXPECT_TRUE(in.key_held(key_back));
  in.snapshot();
  EXPECT_FALSE(in.key_pressed(key_back));
  in.key_up(key_back);
  in.snapshot();
  EXPECT_TRUE(in.key_released(key_back));
  EXPECT_FALSE(in.key_held(key_back));
  // A key tapped between two snapshots reports both edges, as the pointer does, so a quick tap is
  // not lost.
  in.key_down(key_r);
  in.key_up(key_r);
  in.snapshot();
  EXPECT_TRUE(in.key_pressed(key_r));
  EXPECT_TRUE(in.key_released(key_r));
}

// Each call stores the colour, alpha, font and alignment set at that moment, so the later change
// to white leaves the first text as it was. Calls that take colours and alpha as arguments record
// those in place of the current ones: the gradient text has alpha 0.25, not 0.5.
TEST(Draw, CallsRecordTheStateInForce) {
  Draw d;
  d.begin_frame();
  d.set_colour({1, 2, 3});
  d.set_alpha(0.5);
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(10, 20, "HELLO");
  d.set_colour(c_white);
  d.text_transformed(1, 2, "BIG", 2, 3, 45);
  d.text_colour(0, 0, "GRAD", {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, 0.25);
  d.rectangle(1, 2, 3, 4, true);
  d.line_width(0, 0, 10, 10, 3);
  d.sprite("coin", 2, 5, 6, -1, 1, 90, {9, 9, 9}, 0.7);
  const auto& calls = d.record().calls;
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].name, "HELLO");
  EXPECT_EQ(calls[0].font, "main_font");
  EXPECT_EQ(calls[0].colours[0], (Colour{1, 2, 3}));
  EXPECT_EQ(calls[0].alpha, 0.5);
  EXPECT_EQ(calls[0].halign, HAlign::center);
  EXPECT_EQ(calls[0].valign, VAlign::middle);
  EXPECT_EQ(calls[1].xscale, 2);
  EXPECT_EQ(calls[1].angle, 45);
  EXPECT_EQ(calls[2].colours[3], (Colour{4, 0, 0}));
  EXPECT_EQ(calls[2].alpha, 0.25);
  EXPECT_TRUE(calls[3].outline);
  EXPECT_EQ(calls[4].width, 3);
  EXPECT_EQ(calls[5].xscale, -1);
  EXPECT_EQ(calls[5].colours[0], (Colour{9, 9, 9}));
  // A new frame starts with an empty record.
  d.begin_frame();
  EXPECT_TRUE(d.record().calls.empty());
  EXPECT_GT(d.string_width("ABC"), d.string_width("A"));
  // A line break adds exactly one more line height, with no extra gap.
  EXPECT_EQ(d.string_height("A\nB"), 2 * d.string_height("A"));
}

}  // namespace
}  // namespace fv
