// The outlined texts and the two-line captions of buttons: which passes, where, in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/text.h"

namespace fv {
namespace {

// Each call as "text@x,y:colour" (the top-left corner's colour), in drawing order.
std::vector<std::string> passes(const Draw& d) {
  // Coordinates are cut to whole pixels and only one corner's colour is named, so a gradient has
  // to be checked separately.
  std::vector<std::string> out;
  for (const DrawCall& c : d.record().calls) {
    const Colour k = c.colours[0];
    const char* colour = k == c_black ? ":black" : k == c_white ? ":white" : ":other";
    out.push_back(std::string(c.name) + "@" + std::to_string(int(c.x)) + "," +
                  std::to_string(int(c.y)) + colour);
  }
  return out;
}

TEST(Caption, EachLineIsDrawnWholeInTurnOrBothOutlinesFirst) {
  // The first line sits 12 px above the given y, the second on it. Each gets four black passes,
  // one pixel left, right, up and down, with the white text last so that it lies on top.
  const std::vector<std::string> line_by_line{
      "BUY@99,88:black", "BUY@101,88:black", "BUY@100,87:black", "BUY@100,89:black",
      "BUY@100,88:white", "5@99,100:black", "5@101,100:black", "5@100,99:black",
      "5@100,101:black", "5@100,100:white"};
  // With both outlines first, the second line's outline cannot cover the first line's white text.
  const std::vector<std::string> outlines_first{
      "BUY@99,88:black", "BUY@101,88:black", "BUY@100,87:black", "BUY@100,89:black",
      "5@99,100:black",  "5@101,100:black",  "5@100,99:black",   "5@100,101:black",
      "BUY@100,88:white", "5@100,100:white"};
  for (bool first : {false, true}) {
    Draw d;
    d.begin_frame();
    draw_caption(d, 100, 100, "BUY", "5", VAlign::top, first);
    EXPECT_EQ(passes(d), first ? outlines_first : line_by_line) << first;
    for (const DrawCall& c : d.record().calls) {
      EXPECT_EQ(c.font, "small_font");
      EXPECT_EQ(c.halign, HAlign::center);
      EXPECT_EQ(c.valign, VAlign::top);
    }
  }
}

TEST(OutlinedText, CornerColoursKeepTheColourInForceAndThePlainOneLeavesItsOwn) {
  Draw d;
  d.begin_frame();
  d.set_colour(light_green);
  d.set_alpha(0.5);
  // The outline distance is 2 here, so the black passes land at 8 and 12 across and 18 and 22
  // down.
  draw_text_outlined_corners(d, 10, 20, "Vale", c_white, dark_orange, dark_orange, c_white, 2, 1.5,
                             5);
  EXPECT_EQ(passes(d), (std::vector<std::string>{"Vale@8,20:black", "Vale@12,20:black",
                                                 "Vale@10,18:black", "Vale@10,22:black",
                                                 "Vale@10,20:white"}));
  // The filled text is the last call, after its outline, so back() picks it.
  const DrawCall& text = d.record().calls.back();
  EXPECT_EQ(text.colours[1], dark_orange);
  EXPECT_EQ(text.xscale, 1.5);
  EXPECT_EQ(text.angle, 5);
  EXPECT_EQ(text.alpha, 0.5);
  // The passes drew in black and in corner colours, yet the colour set before the call is in force
  // again.
  EXPECT_EQ(d.state.colour, light_green);

  draw_text_outlined(d, 10, 20, "HI", dark_orange);
  EXPECT_EQ(d.state.colour, dark_orange);
}

}  // namespace
}  // namespace fv
