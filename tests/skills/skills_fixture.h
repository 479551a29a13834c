#pragma once
// The skill screen opened from the battle, as the village panel opens it; its first frame has
// not run yet. Input helpers act on the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/skill_screen.h"
#include "support/test_game.h"

namespace fv::testing {

class SkillsTest : public ::testing::Test {
 protected:
  void SetUp() override { open(); }

  void open() {
    t.rt().goto_screen("main");
    t.run(2);
    ASSERT_EQ(t.rt().screen(), "main");
    t.rt().goto_screen("skills");
    t.run(1);
    ASSERT_EQ(t.rt().screen(), "skills");
  }

  GameState& gs() { return t.gs(); }
  Runtime& rt() { return t.rt(); }
  skill_controller& ctl() { return *rt().first<skill_controller>(); }
  skill_icon& icon(int n) { return ctl().icon(n); }
  template <class T>
  T& the() {
    return *rt().first<T>();
  }
  double level(int n) { return gs().skill_level_tree_[static_cast<size_t>(n)]; }
  void set_level(int n, double v) { gs().skill_level_tree_[static_cast<size_t>(n)] = v; }

  // Press and release on an icon's centre, one frame each (wherever it stands, on the screen or not).
  void tap_icon(int n) {
    const double x = icon(n).x, y = icon(n).y;
    t.tap(x, y);
  }
  void tap(const Entity& e) { ASSERT_TRUE(t.tap(e)); }
  void select(int n) {
    tap_icon(n);
    ASSERT_EQ(ctl().skill_selected, n);
  }
  void buy() { tap(the<skill_buy>()); }

  // Sprite calls of the last frame by name.
  std::vector<const DrawCall*> sprites(const std::string& name) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : t.frame_record().calls)
      if (c.kind == DrawCall::Kind::sprite && c.name == name) out.push_back(&c);
    return out;
  }

  TestGame t;
};

}  // namespace fv::testing
