// The frame record keeps the room of its names and texts from one frame to the next; what it
// records must still be exactly this frame's calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace fv {
namespace {

std::vector<std::string> names(const Draw& d) {
  std::vector<std::string> out;
  for (const DrawCall& c : d.record().calls) out.push_back(std::string(c.name) + "|" + std::string(c.font));
  return out;
}

TEST(CanvasRecord, FramesThatReuseTheRoomOfLongTextsRecordTheirOwnCalls) {
  Draw d;
  d.set_font("a_font_with_a_long_name");
  const std::vector<std::vector<std::string>> frames{
      {"a sprite with a long name", "TOTAL SKILL POINTS SPENT 10", "short"},
      {"short", "TOTAL SKILL POINTS SPENT 9", "a much longer text than any before it was"},
      {"x", "y", "z"},
      {"a sprite with a long name", "TOTAL SKILL POINTS SPENT 10", "short"},
  };
  for (const auto& f : frames) {
    d.begin_frame();
    d.sprite(f[0], 0, 1, 2);
    d.text(3, 4, f[1]);
    d.text_transformed(5, 6, f[2], 2, 2, 0);
    EXPECT_EQ(names(d), (std::vector<std::string>{f[0] + "|", f[1] + "|a_font_with_a_long_name",
                                                  f[2] + "|a_font_with_a_long_name"}));
  }
  // The record can be emptied from outside between frames.
  d.record().calls.clear();
  d.begin_frame();
  d.text(0, 0, "after the record was emptied by hand");
  EXPECT_EQ(d.record().calls.size(), 1u);
}

// More text than one block of the store holds, and one text longer than a block: every call
// keeps its own bytes, in this frame and in the next, which needs more room again.
TEST(CanvasRecord, TextsBeyondOneBlockKeepTheirOwnBytes) {
  Draw d;
  d.set_font("main_font");
  for (const size_t longest : {size_t{20000}, size_t{50000}}) {
    d.begin_frame();
    std::vector<std::string> want;
    for (int i = 0; i < 3000; ++i) want.push_back("label " + std::to_string(i));
    want.insert(want.begin() + 1000, std::string(longest, 'w'));
    for (const std::string& t : want) d.text(0, 0, t);
    ASSERT_EQ(d.record().calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(d.record().calls[i].name, want[i]) << i;
      ASSERT_EQ(d.record().calls[i].font, "main_font") << i;
    }
  }
}

// A text drawn again is the call the full one makes; after anything but a text it draws nothing.
TEST(CanvasRecord, ATextDrawnAgainIsTheCallDrawnInFull) {
  auto same = [](const DrawCall& a, const DrawCall& b) {
    return a.kind == b.kind && a.name == b.name && a.font == b.font && a.halign == b.halign &&
           a.valign == b.valign && a.x == b.x && a.y == b.y && a.xscale == b.xscale &&
           a.yscale == b.yscale && a.angle == b.angle && a.colours == b.colours &&
           a.alpha == b.alpha && a.additive == b.additive && a.outline == b.outline;
  };
  Draw full, again;
  for (Draw* d : {&full, &again}) {
    d->begin_frame();
    d->set_font("title_font");
    d->set_halign(HAlign::center);
    d->set_valign(VAlign::middle);
    d->set_alpha(0.5);
    d->set_colour(Colour{1, 2, 3});
    d->text_transformed(10, 20, "12.5aa", 1.5, 0.75, 30);
  }
  full.set_colour(Colour{9, 8, 7});
  again.set_colour(Colour{9, 8, 7});
  full.text_transformed(11, 20, "12.5aa", 1.5, 0.75, 30);
  again.text_again(11, 20);
  full.text_transformed_colour(12, 21, "12.5aa", 1.5, 0.75, 30, c_white, c_black, c_white, c_black, 1);
  again.text_again_colour(12, 21, c_white, c_black, c_white, c_black, 1);
  ASSERT_EQ(full.record().calls.size(), 3u);
  ASSERT_EQ(again.record().calls.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(same(full.record().calls[i], again.record().calls[i])) << i;

  again.sprite("pt_shape_disk", 0, 1, 1);
  again.text_again(5, 5);
  EXPECT_EQ(again.record().calls.size(), 4u);
  again.begin_frame();
  again.text_again(5, 5);
  EXPECT_TRUE(again.record().calls.empty());
}

}  // namespace
}  // namespace fv
