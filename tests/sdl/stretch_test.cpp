// Scaled copies that stick out of the screen: stretched only where the screen shows them, with
// the very pixels the whole stretch gives, and no stretch larger than a few screens however far
// a copy reaches.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "art/art.h"
#include "runtime/runtime.h"
#include "runtime/sdl/sdl_canvas.h"
#include "support/test_game.h"

namespace fv {
namespace {

constexpr double kScreen = double(sdl::kLogicalWidth) * sdl::kLogicalHeight;
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A frame's pixels, row by row.
std::vector<std::uint32_t> pixels_of(const sdl::OffscreenCanvas& c) {
  const SDL_Surface* s = c.surface();
  std::vector<std::uint32_t> out(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  return out;
}

// Where two frames differ first, or "" when they are alike.
std::string first_difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return "pixel (" + std::to_string(i % sdl::kLogicalWidth) + ", " + std::to_string(i / sdl::kLogicalWidth) + ")";
  return "";
}

// One frame drawn by two canvases: one stretches every copy whole, the other cuts every copy the
// screen shows in part.
struct WholeAndCut {
  explicit WholeAndCut(const Runtime& rt) : whole(sdl::OffscreenCanvas::create(rt)), cut(sdl::OffscreenCanvas::create(rt)) {
    if (!whole || !cut) return;
    whole->set_whole_stretch_limit(kNoLimit);
    cut->set_whole_stretch_limit(0);
  }
  void render(const FrameRecord& f) {
    whole->render(f);
    cut->render(f);
  }
  std::unique_ptr<sdl::OffscreenCanvas> whole, cut;
};

struct Copy {
  const char* what;
  const char* sprite;  // null: a text
  double x, y, xscale, yscale, angle;
};

TEST(ScaledCopies, CutDrawsTheWholeStretchsPixels) {
  Runtime rt;
  art::install(rt);
  WholeAndCut canvases(rt);
  ASSERT_TRUE(canvases.whole && canvases.cut) << SDL_GetError();
  // The square is 64x64 about its centre, the hero lopsided about its feet, the bar 28x4 from its
  // left end: scales between whole multiples and not, past every side, mirrored and turned.
  const Copy copies[] = {
      {"up, past the left", "ukko", 20, 300, 7.3, 5.1, 0},
      {"up, past the right", "ukko", 350, 300, 6.55, 9.9, 0},
      {"whole multiple past the top and bottom", "ukko", 180, 320, 3, 40, 0},
      {"down, past the top-left corner", "ukko", 2, 3, 0.7, 0.45, 0},
      {"mirrored, past the right and top", "ukko", 340, 10, -7.3, 5.1, 0},
      {"mirrored both ways, past the bottom", "ukko", 180, 630, -4.5, -9.25, 0},
      {"mirrored down, past the left", "ukko", 4, 200, -0.6, 0.8, 0},
      {"a bar of a thousand times, mostly off the left", "XP_bar_class", -5000, 100, 1000, 2, 0},
      {"a bar of 333.3 times past the right", "XP_bar_class", 200, 140, 333.3, 3.5, 0},
      {"off the screen entirely", "ukko", -900, 300, 7.3, 5.1, 0},
      {"a full turn", "ukko", 20, 300, 7.3, 5.1, 360},
      {"turned 30 degrees past the right", "pt_shape_square", 330, 200, 9.7, 13.1, 30},
      {"a quarter turn past the top", "ukko", 180, 40, 11.5, 7.25, 90},
      {"a half turn, mirrored, past the left", "ukko", 30, 400, -8.2, 6.6, 180},
      {"three quarters past the bottom", "ukko", 100, 600, 9.3, 12.7, 270},
      {"turned 123.4 degrees about an anchor off the screen", "pt_shape_square", 420, -50, 17.3, 11.9, 123.4},
      {"turned -45 degrees, mirrored both ways", "ukko", 60, 560, -13.1, -10.7, -45},
      {"a text scaled large past the right", nullptr, 200, 300, 23.3, 17.9, 0},
      {"a text mirrored and turned", nullptr, 300, 500, -14.6, 12.2, 77},
  };
  for (const Copy& c : copies) {
    Draw& d = rt.draw();
    d.begin_frame();
    d.record().background = Colour{20, 30, 40};
    d.set_font("title_font");
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::middle);
    if (c.sprite) d.sprite(c.sprite, 0, c.x, c.y, c.xscale, c.yscale, c.angle, Colour{250, 220, 200}, 0.8);
    else d.text_transformed(c.x, c.y, "GOLD 1234", c.xscale, c.yscale, c.angle);
    canvases.render(d.record());
    EXPECT_EQ(first_difference(pixels_of(*canvases.whole), pixels_of(*canvases.cut)), "") << c.what;
  }
  // The cut ones were stretched to at most a few screens, though the whole ones went far past.
  EXPECT_GT(canvases.whole->largest_stretch(), 3 * kScreen);
  EXPECT_LE(canvases.cut->largest_stretch(), 3 * kScreen);
}

// The party screen with slot I's race at racial level 1 (a need of 20) and `xp` racial XP.
class PartyScreen : public ::testing::Test {
 protected:
  void show(double xp) {
    if (t.rt().screen() != "create_char") {
      ASSERT_TRUE(t.run_until_screen("intro"));
      t.rt().goto_screen("create_char");
    }
    t.gs().race_xp_cur_[1] = xp;
    t.run(30);
    ASSERT_EQ(t.rt().screen(), "create_char");
    ASSERT_EQ(t.gs().race_xp_needed_[1], 20);
  }
  testing::TestGame t;
};

TEST_F(PartyScreen, XpBarPastTheScreenIsStretchedOnlyWhereItShows) {
  auto canvas = sdl::OffscreenCanvas::create(t.rt());
  ASSERT_NE(canvas, nullptr) << SDL_GetError();
  show(5);
  canvas->render(t.frame_record());
  const Entity* anchor = t.rt().named("stars_race_lvl");
  ASSERT_NE(anchor, nullptr);
  const int row = static_cast<int>(anchor->y - 1) + 4;
  const Colour short_bar = canvas->pixel(sdl::kLogicalWidth - 1, row);
  show(1e8);  // the bar 2 x 5e6 times its 28 pixels long
  canvas->render(t.frame_record());
  EXPECT_LE(canvas->largest_stretch(), kScreen);
  // And it runs on past the screen's right edge, as the bar's length has it.
  EXPECT_NE(canvas->pixel(sdl::kLogicalWidth - 1, row), short_bar);
}

TEST_F(PartyScreen, PixelsAreTheWholeStretchsAtEveryXp) {
  // A short bar, one past the screen at a whole multiple, and one past it at another scale.
  for (double xp : {5.0, 1000.0, 777.0}) {
    SCOPED_TRACE(xp);
    show(xp);
    WholeAndCut canvases(t.rt());
    ASSERT_TRUE(canvases.whole && canvases.cut) << SDL_GetError();
    canvases.render(t.frame_record());
    EXPECT_EQ(first_difference(pixels_of(*canvases.whole), pixels_of(*canvases.cut)), "");
    if (xp > 20) {
      EXPECT_LT(canvases.cut->largest_stretch(), canvases.whole->largest_stretch());
    }
  }
}

}  // namespace
}  // namespace fv
