// The review prompt on the battle screen: when it shows, its two answers, the caps paid at most
// once, the store link, and the answer kept by the save until the full reset.
#include <gtest/gtest.h>

#include <string>

#include "frontend/links_config.h"
#include "frontend/review.h"
#include "state/resets.h"
#include "state/save_file.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TestGame;
using testing::TestGameOptions;

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on and
// its later checks fail as well.
void reach_battle(TestGame& t) {
  t.rt().goto_screen("main");
  t.run(2);
  ASSERT_EQ(t.rt().screen(), "main");
}

// The result of first is dereferenced unchecked, so the screen holding the piece must be up: call
// reach_battle before this.
template <class T>
T& piece(TestGame& t) {
  return *t.rt().first<T>();
}

// True only when all four pieces show; a false result says that at least one of them is hidden.
bool pieces_visible(TestGame& t) {
  return piece<review_tausta>(t).visible && piece<review_yes>(t).visible &&
         piece<review_no>(t).visible && piece<cap_review>(t).visible;
}

// The list grows over the whole run of one game, so its size counts each link opened since the
// start.
const std::vector<std::string>& opened(TestGame& t) { return t.rt().links().opened(); }

TEST(Review, ItShowsOnlyWhenAskedForAndNotYetAnswered) {
  struct Case {
    double visible, reviewed;
    bool shown;
  };
  // The cases are the four combinations of the two flags, and only visible 1 with reviewed 0 shows
  // the prompt. Each case gets a new game, so neither an answer nor an opened link carries over.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{0, 1, false}}) {
    TestGame t;
    reach_battle(t);
    t.gs().review_visible = c.visible;
    t.gs().review_reviewed = c.reviewed;
    t.run(1);
    EXPECT_EQ(pieces_visible(t), c.shown) << c.visible << c.reviewed;
    EXPECT_EQ(t.drew_text("HOW DO YOU LIKE FOGRIM VALE?"), c.shown);
    EXPECT_EQ(t.drew_text("SURE"), c.shown);
    // A release where the buttons stand takes nothing unless the prompt shows.
    const double caps = t.gs().caps;
    t.tap(piece<review_yes>(t));
    EXPECT_EQ(t.gs().caps, caps + (c.shown ? 50 : 0));
    EXPECT_EQ(opened(t).size(), c.shown ? 1u : 0u);
  }
}

TEST(Review, ThePanelsTextsStandBelowItAndInFrontOfIt) {
  TestGame t;
  reach_battle(t);
  t.gs().review_visible = 1;
  t.run(2);
  const review_tausta& panel = piece<review_tausta>(t);
  struct Line {
    std::string text;
    double below;
    Colour colour;
  };
  const Colour green{0, 255, 0};
  // The offsets are measured from the panel's own y, so moving the panel keeps the test valid
  // while moving a line inside it does not.
  for (const Line& l : {Line{"HOW DO YOU LIKE FOGRIM VALE?", 4, green},
                        Line{"AS MUCH I HAVE ENJOYED DEVELOPING IT?", 39, c_white},
                        Line{"OR EVEN SOME FEEDBACK WHICH IS ", 87, c_white},
                        Line{"50 BOTTLE CAPS", 123, green}}) {
    const DrawCall* d = t.find_text(l.text);
    ASSERT_NE(d, nullptr) << l.text;
    EXPECT_EQ(d->x, panel.x);
    EXPECT_EQ(d->y, panel.y + l.below) << l.text;
    EXPECT_EQ(d->colours[0], l.colour) << l.text;
    EXPECT_EQ(d->halign, HAlign::center);
    EXPECT_EQ(d->font, "small_font");
  }
  const DrawCall* sure = nullptr;
  for (const DrawCall* d : t.texts())
    if (d->name == "SURE") sure = d;  // the fill comes after its four outline copies
  ASSERT_NE(sure, nullptr);
  EXPECT_EQ(sure->y, piece<review_yes>(t).y - 6);
  EXPECT_EQ(sure->colours[0], c_white);
  EXPECT_EQ(piece<review_tausta>(t).depth, -111);
  EXPECT_EQ(piece<review_yes>(t).depth, -112);
  // The smaller depth is the one in front: the yes button at -112 lies over the panel at -111, and
  // the controller is three less again than the no button.
  EXPECT_EQ(piece<review_controller>(t).depth, piece<review_no>(t).depth - 3);
}

TEST(Review, SurePaysFiftyCapsOnceOpensTheStoreAndTheAnswerOutlivesARestart) {
  TestGameOptions o;
  TestGame t(o);
  reach_battle(t);
  t.gs().caps = 7;
  t.gs().review_visible = 1;
  t.run(1);
  ASSERT_TRUE(t.tap(piece<review_yes>(t)));
  EXPECT_EQ(t.gs().caps, 57);
  EXPECT_EQ(t.gs().review_reviewed, 1);
  ASSERT_EQ(opened(t).size(), 1u);
  EXPECT_EQ(opened(t)[0], links_config::store_page);
  t.run(1);
  EXPECT_FALSE(pieces_visible(t));
  EXPECT_FALSE(t.drew_text("HOW DO YOU LIKE FOGRIM VALE?"));
  // The result of this second tap is left unchecked; the balance still at 7 + 50 = 57 and the
  // single opened link tell that it did nothing.
  t.tap(piece<review_yes>(t));
  EXPECT_EQ(t.gs().caps, 57);  // paid at most once
  EXPECT_EQ(opened(t).size(), 1u);

  // Saving has to follow the answer, and the second game has to get the same folder, or it would
  // start with the prompt unanswered.
  ASSERT_TRUE(save(t.game()));
  o.save_dir = t.save_dir();
  TestGame again(o);
  ASSERT_TRUE(again.run_until_screen("intro"));
  EXPECT_EQ(again.gs().review_reviewed, 1);
  EXPECT_EQ(again.gs().review_visible, 0);
  EXPECT_EQ(again.gs().caps, 57);
  reset(again.gs(), again.rt().random());
  EXPECT_EQ(again.gs().review_reviewed, 0);  // the full reset may ask again
}

TEST(Review, NoThanksPaysNothingAndOverBothButtonsItIsTheRefusalAlone) {
  for (bool overlap : {false, true}) {
    TestGame t;
    reach_battle(t);
    t.gs().review_visible = 1;
    t.run(1);
    // Only x is moved, which puts the yes button over the place about to be tapped. Caps still at
    // 0 and no opened link then show that the yes button did not take the same release.
    if (overlap) piece<review_yes>(t).x = piece<review_no>(t).x;
    ASSERT_TRUE(t.tap(piece<review_no>(t)));
    EXPECT_EQ(t.gs().caps, 0) << overlap;
    EXPECT_EQ(t.gs().review_reviewed, 1);
    EXPECT_TRUE(opened(t).empty());
    t.run(1);
    EXPECT_FALSE(pieces_visible(t));
  }
}

}  // namespace
}  // namespace fv
