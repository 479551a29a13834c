// What the skill screen draws: the locked and bought covers, the connector lines, the buttons'
// captions, the detail panel and the banner.
#include <functional>
#include <map>
#include <set>

#include "art/art.h"
#include "display/text.h"
#include "skills_fixture.h"

namespace fv {
namespace {

using testing::SkillsTest;

// Reads the drawing back from the frame record. Covers and lines are matched to nodes by comparing
// positions with the icons, so the helpers describe the last frame run and have to be called again
// after each t.run().
class SkillDrawing : public SkillsTest {
 protected:
  // The nodes whose icons carry a cover in the last frame.
  std::set<int> covered(const std::string& cover) {
    // A cover counts for a node only when its position equals the icon's exactly. One that lies on
    // no icon is dropped and two on the same icon count once, which is why tests also check the
    // size of sprites(cover).
    std::set<int> out;
    for (const DrawCall* c : sprites(cover))
      for (int n = 0; n <= kLastSkillNode; ++n)
        if (icon(n).x == c->x && icon(n).y == c->y) out.insert(n);
    return out;
  }
  std::set<int> all_but(std::set<int> bare) {
    std::set<int> out;
    // Starts at 1 because the centre, node 0, never carries a cover. With the six starts left
    // bare, 290 nodes give 284.
    for (int n = 1; n <= kLastSkillNode; ++n)
      if (!bare.count(n)) out.insert(n);
    return out;
  }
  // The pointers lead into the frame record's own calls, so use them before another frame is run.
  std::vector<const DrawCall*> lines() const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : t.frame_record().calls)
      if (c.kind == DrawCall::Kind::line) out.push_back(&c);
    return out;
  }
};

// The six nodes that are available, and so bare, while nothing is bought.
const std::set<int> kStarts{1, 15, 27, 41, 53, 67};

TEST_F(SkillDrawing, CoversFollowLevelAvailabilityAndSelection) {
  t.run(1);
  EXPECT_EQ(covered("skill_icon_locked"), all_but(kStarts));
  EXPECT_EQ(covered("skill_icon_locked").size(), 284u);
  EXPECT_TRUE(covered("skill_icon_bought").empty());
  // As many sprites as covered nodes: no cover is drawn twice or away from an icon.
  EXPECT_EQ(sprites("skill_icon_locked").size(), 284u);

  // Selecting bares the new node and gives the one before its cover back.
  select(3);
  EXPECT_FALSE(covered("skill_icon_locked").count(3));
  select(4);
  EXPECT_TRUE(covered("skill_icon_locked").count(3));
  EXPECT_FALSE(covered("skill_icon_locked").count(4));

  // In the frame of a purchase the bought node stays bare while selected and its new
  // neighbour is still locked.
  select(1);
  // The points pay for the two purchases, the caps for the reset further down.
  gs().SP = 10;
  gs().caps = 100;
  // Press and release are split to look at the frame in between: the purchase happens on the
  // press, while the covers still follow the availability from before it.
  t.press(the<skill_buy>().x, the<skill_buy>().y);
  t.run(1);
  ASSERT_EQ(level(1), 1);
  EXPECT_TRUE(covered("skill_icon_locked").count(2));
  EXPECT_FALSE(covered("skill_icon_bought").count(1));
  t.release(the<skill_buy>().x, the<skill_buy>().y);
  t.run(1);
  EXPECT_FALSE(covered("skill_icon_locked").count(2));
  // Moving the selection to node 2 uncovers nothing on node 1 any more, so its bought cover
  // appears.
  select(2);
  EXPECT_EQ(covered("skill_icon_bought"), std::set<int>{1});
  buy();

  // In the frame of a paid reset every node that was available is bare.
  tap(the<skill_reset>());
  // The tap before only asked for confirmation; this press is the one that resets.
  t.press(the<skill_reset>().x, the<skill_reset>().y);
  t.run(1);
  ASSERT_EQ(level(1), 0);
  // Nodes 1 and 2 had been bought, 3 and 4 had become available, and the other five are starts.
  // One frame later the availability is worked out anew and 3 and 4 are locked again.
  EXPECT_EQ(covered("skill_icon_locked"), all_but({1, 2, 3, 4, 15, 27, 41, 53, 67}));
  EXPECT_TRUE(covered("skill_icon_bought").empty());
  t.release(the<skill_reset>().x, the<skill_reset>().y);
  t.run(1);
  EXPECT_EQ(covered("skill_icon_locked"), all_but({2, 1, 15, 27, 41, 53, 67}));  // 2 still selected
}

TEST_F(SkillDrawing, AnUltimateNodeCarriesOneBoughtCoverAtAnyLevelAndTheCentreNone) {
  for (double l : {1.0, 4.0}) {
    // Node 217 is the bought source that supports 218; without it the level of 218 would show no
    // cover, as with node 150 below.
    set_level(217, 1);
    set_level(218, l);
    t.run(1);
    EXPECT_EQ(covered("skill_icon_bought"), (std::set<int>{217, 218}));
    // Two sprites for two nodes, also at level 4: the cover does not repeat per level.
    EXPECT_EQ(sprites("skill_icon_bought").size(), 2u);
  }
  // A level that no bought source supports (a loaded save) carries no cover.
  set_level(150, 1);
  t.run(1);
  EXPECT_FALSE(covered("skill_icon_bought").count(150));
  EXPECT_FALSE(covered("skill_icon_locked").count(150));
  EXPECT_FALSE(covered("skill_icon_locked").count(0));
  // Everything the screen draws is painted.
  EXPECT_EQ(art::unpainted(rt()), std::vector<std::string>{});
  // The covers lie one layer in front of the icons, the lines one behind.
  EXPECT_EQ(ctl().depth, icon(1).depth - 1);
  EXPECT_EQ(the<skill_draw_lines>().depth, icon(1).depth + 1);
  EXPECT_EQ(the<skill_selection_marker>().depth, icon(1).depth - 1);
  EXPECT_EQ(the<skill_draw_hud>().depth, -6);
}

TEST_F(SkillDrawing, LinesJoinTheIconsOfTheSameFrameInEveryState) {
  t.run(1);
  // Counts for each node how many line ends lie on its icon. The map serves as a fingerprint of
  // the whole net, so comparing it later shows that no line has changed its nodes, wherever the
  // icons have moved.
  auto ends = [&] {
    std::map<int, int> degree;
    for (const DrawCall* l : lines()) {
      EXPECT_EQ(l->width, 4);
      EXPECT_EQ(l->colours[0], (Colour{232, 127, 23}));
      for (auto [x, y] : {std::pair{l->x, l->y}, std::pair{l->x2, l->y2}}) {
        // Stays -1 when an end meets no icon; that fails the check below and also puts a key into
        // the map that no node has.
        int found = -1;
        for (int n = 0; n <= kLastSkillNode; ++n)
          if (icon(n).x == x && icon(n).y == y) found = n;
        EXPECT_GE(found, 0);
        ++degree[found];
      }
    }
    return degree;
  };
  EXPECT_EQ(lines().size(), 330u);
  const std::map<int, int> degree = ends();
  EXPECT_EQ(degree.at(0), 6);
  int ones = 0;
  for (auto [n, d] : degree) {
    // The centre is left out of this limit, as it has six lines.
    if (n) { EXPECT_LE(d, 5) << n; }
    ones += d == 1;
  }
  EXPECT_EQ(ones, 40);
  // Nodes 0 to 290 make 291 entries, so no node is without a line.
  EXPECT_EQ(degree.size(), 291u);

  // Bought, reset or dragged, the same lines on the icons of that frame.
  set_level(1, 1);
  set_level(2, 1);
  t.run(1);
  EXPECT_EQ(ends(), degree);
  t.press(100, 100);
  t.run(1);
  t.move(160, 130);
  t.run(1);
  // The pointer went 60 to the right, from 100 to 160, and the centre with it to 240. Lines drawn
  // from the places of the frame before would miss the icons here.
  EXPECT_EQ(icon(0).x, 240);
  EXPECT_EQ(ends(), degree);
  // A pull far beyond the net's edge, so that after the release the icons move by themselves and
  // the lines have to follow without a pointer.
  t.move(-1200, 130);
  t.run(1);
  t.release(-1200, 130);
  t.run(1);  // springing back
  EXPECT_EQ(ends(), degree);
  EXPECT_EQ(lines().size(), 330u);
}

TEST_F(SkillDrawing, TheDetailPanelDescribesTheSelectedNode) {
  struct Line {
    std::string text;
    Colour colour;
  };
  struct Case {
    const char* name;
    std::function<void(GameState&)> setup;
    int node;
    Line effect, cost, state;
  };
  const Colour kYellow{255, 255, 0};
  const std::vector<Case> cases{
      {"node 1, nothing bought", [](GameState&) {}, 1, {"150% boss gold", c_white},
       {"SKILL POINT COST 1", c_white}, {"AVAILABLE", light_green}},
      {"an available ultimate node at level 0", [](GameState& g) { g.skill_level_tree_[217] = 1; }, 218,
       {"10% Fish bonus/lvl", c_white}, {"SKILL POINT COST 3", c_white}, {"AVAILABLE", light_green}},
      {"an ultimate node at level 2", [](GameState& g) { g.skill_level_tree_[223] = 1, g.skill_level_tree_[224] = 2; }, 224,
       {"5% Pet bonus/lvl", c_white}, {"SKILL POINT COST 5", c_white}, {"PURCHASED (LVL 2)", kYellow}},
      {"a bought ordinary node", [](GameState& g) { g.skill_level_tree_[1] = 1; }, 1, {"150% boss gold", c_white},
       {"SKILL POINT COST 1", c_white}, {"PURCHASED", kYellow}},
      {"a locked node with its price", [](GameState&) {}, 14, {"500% hit points", c_white},
       {"SKILL POINT COST 3", c_white}, {"LOCKED", light_orange}},
      {"a fogrim node has no percent sign", [](GameState&) {}, 26, {"25 max drone fogrim", c_white},
       {"SKILL POINT COST 3", c_white}, {"LOCKED", light_orange}},
      {"a tail end", [](GameState&) {}, 290, {"5% game speed", c_white}, {"SKILL POINT COST 4", c_white},
       {"LOCKED", light_orange}},
      {"bought but unsupported (a loaded save) reads one word", [](GameState& g) { g.skill_level_tree_[150] = 1; }, 150,
       {"5% pet bonus", c_white}, {"SKILL POINT COST 3", c_white}, {"PURCHASED", kYellow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    gs().SP_spent = 7;
    // The levels are written straight into the state, after open() and before the frame that draws
    // them; nothing is bought, so SP_spent keeps the 7 set above.
    c.setup(gs());
    t.run(1);
    // Node 1 is already selected when the screen opens.
    if (c.node != 1) select(c.node);
    t.run(1);
    // Each line of the panel is found by its height: effect at 550, cost at 566, state at 576, and
    // the total at 586 further down.
    const std::pair<double, const Line*> rows[] = {{550, &c.effect}, {566, &c.cost}, {576, &c.state}};
    for (auto [y, want] : rows) {
      const DrawCall* got = t.last_text_at(180, y);
      ASSERT_NE(got, nullptr) << y;
      EXPECT_EQ(got->name, want->text);
      EXPECT_EQ(got->colours[0], want->colour) << want->text;
      EXPECT_EQ(got->font, y == 550 ? "main_font" : "small_font");
      EXPECT_EQ(got->halign, HAlign::center);
      EXPECT_EQ(got->valign, VAlign::top);
    }
    // last_text_at() gives only the topmost text, so a second state word drawn underneath, such as
    // LOCKED below PURCHASED, would go unnoticed without this count.
    int state_lines = 0;
    for (const DrawCall* x : t.texts()) state_lines += x->y == 576;
    EXPECT_EQ(state_lines, 1);
    const DrawCall* spent = t.last_text_at(180, 586);
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->name, "TOTAL SKILL POINTS SPENT 7");
    EXPECT_EQ(spent->colours[0], light_orange);
  }
  // The panel's back: black at 0.4 across the screen.
  bool back = false;
  for (const DrawCall& c : t.frame_record().calls)
    back |= c.kind == DrawCall::Kind::rect && c.x == 0 && c.y == 550 && c.x2 == 360 && c.y2 == 600 &&
            c.alpha == 0.4 && c.colours[0] == c_black;
  EXPECT_TRUE(back);
}

TEST_F(SkillDrawing, CaptionsAndTheBannerFollowTheResetAndTheFreePoints) {
  gs().SP = 4;
  gs().caps = 50;
  t.run(1);
  // Finds a caption by its offset from the button. No text there gives an empty string, so the
  // comparison fails cleanly instead of reading through null.
  auto caption = [&](const Entity& b, double dy) {
    const DrawCall* c = t.last_text_at(b.x, b.y + dy);
    return c ? c->name : std::string();
  };
  const Entity &back = the<skill_back>(), &buy_button = the<skill_buy>(), &reset = the<skill_reset>(),
               &banner = the<skill_banner>();
  EXPECT_EQ(caption(back, -12), "EXIT");
  EXPECT_EQ(caption(back, 0), "SKILLS");
  EXPECT_EQ(caption(buy_button, -12), "BUY");
  EXPECT_EQ(caption(buy_button, 0), "SKILL");
  EXPECT_EQ(caption(reset, -12), "RESET");
  EXPECT_EQ(caption(reset, 0), "50");
  EXPECT_EQ(caption(banner, 6), "4 SP AVAILABLE");
  // Outlined: four black copies first, all in the small font but the banner's.
  int outline = 0;
  for (const DrawCall* c : t.texts())
    if (c->name == "EXIT") {
      outline += c->colours[0] == c_black;
      EXPECT_EQ(c->font, "small_font");
    }
  EXPECT_EQ(outline, 4);
  EXPECT_EQ(t.last_text("4 SP AVAILABLE")->font, "main_font");
  ASSERT_EQ(sprites("caps_icon_single").size(), 1u);
  EXPECT_EQ(sprites("caps_icon_single")[0]->x, reset.x - 28);
  EXPECT_EQ(sprites("caps_icon_single")[0]->y, reset.y + 1);

  buy();
  // Node 1, selected from the start, costs one point: 4 becomes 3, and the reset below gives it
  // back.
  EXPECT_EQ(caption(banner, 6), "3 SP AVAILABLE");
  tap(reset);
  EXPECT_EQ(caption(reset, -12), "CONFIRM");
  EXPECT_EQ(caption(reset, 0), "RESET");
  // The caps icon belongs to the price, so it goes while the button asks for confirmation.
  EXPECT_TRUE(sprites("caps_icon_single").empty());
  tap(reset);
  EXPECT_EQ(caption(reset, -12), "RESET");
  EXPECT_EQ(caption(reset, 0), "50");
  EXPECT_EQ(caption(banner, 6), "4 SP AVAILABLE");
  gs().SP = 0;
  t.run(1);
  // With no points left the banner still shows its text, with a 0.
  EXPECT_EQ(caption(banner, 6), "0 SP AVAILABLE");
}

}  // namespace
}  // namespace fv
