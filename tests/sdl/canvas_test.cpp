/*
 * Records draw calls, renders them on an off-screen canvas and compares the pixels read back with
 * colours worked out by hand. The fixture installs the art and makes the canvas before each test;
 * a test then draws through d, and nothing reaches the pixels until render() hands over the
 * record. Later pictures in a test start with begin_frame, which keeps the background colour.
 * Small tolerances allow for rounding and soft edges. The last test instead runs the game program
 * itself and opens the picture it saved.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/art.h"
#include "art/sprite_names.h"
#include "runtime/out_file.h"
#include "runtime/runtime.h"
#include "runtime/sdl/sdl_canvas.h"
#include "support/test_game.h"

namespace fv {
namespace {

// Three different channel values, so a swap of red and blue in the pixel path would show.
constexpr Colour kBg{20, 30, 40};
constexpr Colour kMagenta{255, 0, 255};

// The sum of the three channel differences, from 0 for equal colours to 765 for black against
// white.
int diff(Colour a, Colour b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// A runtime with the game's art, and an off-screen canvas on it.
class Offscreen : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use canvas without
  // a null check.
  void SetUp() override {
    art::install(rt);
    canvas = sdl::OffscreenCanvas::create(rt);
    ASSERT_NE(canvas, nullptr) << SDL_GetError();
    d.begin_frame();
    d.record().background = kBg;
  }
  void render() { canvas->render(d.record()); }
  Colour at(int x, int y) const { return canvas->pixel(x, y); }
  // Pixels in the box that differ from the background.
  int marked(int x1, int y1, int x2, int y2) const {
    // The right and bottom edges are left out. A pixel counts only above a summed difference of
    // 30, so one that is 10 off in each channel still passes as background.
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += diff(at(x, y), kBg) > 30;
    return n;
  }
  // Starts inside out, so the first marked pixel sets all four sides. With nothing marked, x2 and
  // y2 stay at -1.
  struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
  };
  // Both corners are marked pixels, so a width is x2 - x1 + 1.
  Box extent() const {
    Box b;
    for (int y = 0; y < sdl::kLogicalHeight; ++y)
      for (int x = 0; x < sdl::kLogicalWidth; ++x)
        if (diff(at(x, y), kBg) > 30)
          b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
    return b;
  }
  // The order of these members matters: d refers into rt, and canvas, declared last, is destroyed
  // first while the runtime it was made on still exists.
  Runtime rt;
  Draw& d = rt.draw();
  std::unique_ptr<sdl::OffscreenCanvas> canvas;
};

TEST_F(Offscreen, BackgroundColourAndTiledLayers) {
  // The ground layer tiles from a negative offset across the whole width.
  const auto& ground = art::kBattleLayers[4];
  // The expected pixels come straight from the painter, without passing through the canvas under
  // test.
  Image img = rt.sprites().paint(std::string(ground.sprite), 0);
  auto layer_pixel = [&](int x, int y) {
    const std::uint8_t* p = &img.rgba[(y * img.width + x) * 4];
    return Colour{p[0], p[1], p[2]};
  };
  BackgroundLayer& l = d.record().layers[0];
  l = {std::string(ground.sprite), true, -1000.5, 400};
  d.record().layers[1] = {"bg_sky", false, 0, 0};  // hidden: not drawn
  render();
  EXPECT_EQ(at(5, 5), kBg);
  // Tiling runs sideways only: the row just above y = 400 is still background.
  EXPECT_EQ(at(359, 399), kBg);
  // Offset -1000.5 puts image column (x + 1000) mod 360 at screen x, one column either way.
  for (int x : {0, 100, 359}) {
    // At a width of 360, screen x 0 shows column 1000 mod 360 = 280, and x 100 shows column 20.
    int col = (x + 1000) % img.width;
    int best = 999;
    // The half pixel in the offset lets either neighbour be sampled. Adding the width before the
    // remainder keeps column -1 from giving a negative index. Screen row 420 is image row 20, as
    // the layer starts at 400.
    for (int c : {col - 1, col, col + 1}) best = std::min(best, diff(at(x, 420), layer_pixel((c + img.width) % img.width, 20)));
    EXPECT_LE(best, 12) << "x " << x;
  }
}

TEST_F(Offscreen, SpritesWithBlendAlphaScaleAndMirror) {
  // The square shape is 64x64 about its centre.
  d.sprite("pt_shape_square", 0, 50, 50, 0.25, 0.25, 0, Colour{255, 0, 0}, 1);  // tinted red
  d.sprite("pt_shape_square", 0, 100, 50, 0.25, 0.25, 0, c_white, 0.5);         // half white over bg
  d.sprite("pt_shape_square", 0, 150, 50, 0.5, 0.5);                             // 32 px wide
  d.sprite("pt_shape_square", 0, 250, 50, 0, 1);                                 // no size: nothing
  render();
  EXPECT_LE(diff(at(50, 50), Colour{255, 0, 0}), 3);
  Colour half = at(100, 50);
  // Half of 255 plus half of the background: for red, (255 + 20) / 2 = 137.
  EXPECT_NEAR(half.r, (255 + kBg.r) / 2, 3);
  EXPECT_NEAR(half.b, (255 + kBg.b) / 2, 3);
  // At scale 0.5 the 64 pixel square covers 32 around x = 150, so 134 to 165 are inside and 167 is
  // outside.
  EXPECT_EQ(at(150 + 15, 50), c_white);
  EXPECT_EQ(at(150 - 16, 50), c_white);
  EXPECT_EQ(at(150 + 17, 50), kBg);
  EXPECT_EQ(marked(240, 30, 260, 70), 0);

  // Additive sprites add their light to what lies under them.
  d.begin_frame();
  d.set_colour(Colour{100, 0, 0});
  d.rectangle(0, 0, 359, 100, false);
  // Blending is drawing state: it holds for the calls recorded until it is switched off, so just
  // the first sprite is additive.
  d.set_additive(true);
  d.sprite("pt_shape_square", 0, 50, 50, 0.25, 0.25, 0, Colour{0, 120, 0}, 1);
  d.set_additive(false);
  d.sprite("pt_shape_square", 0, 100, 50, 0.25, 0.25, 0, Colour{0, 120, 0}, 1);
  render();
  // Red 100 below plus green 120 gives both channels; the plain sprite replaces the red
  // altogether.
  EXPECT_LE(diff(at(50, 50), Colour{100, 120, 0}), 3);
  EXPECT_LE(diff(at(100, 50), Colour{0, 120, 0}), 3);

  // Mirroring flips the hero about its origin: the blade side changes.
  d.begin_frame();
  d.sprite("ukko", 0, 100, 300, 2, 2);
  d.sprite("ukko", 0, 260, 300, -2, 2);
  render();
  // Compares strips from 10 to 24 pixels on either side of each origin. The blade makes one side
  // fuller, and the negative x scale must swap which one.
  int right_of_a = marked(100 + 10, 250, 100 + 24, 300), left_of_a = marked(100 - 24, 250, 100 - 10, 300);
  int right_of_b = marked(260 + 10, 250, 260 + 24, 300), left_of_b = marked(260 - 24, 250, 260 - 10, 300);
  EXPECT_GT(right_of_a, left_of_a);
  EXPECT_GT(left_of_b, right_of_b);
}

TEST_F(Offscreen, RotationTurnsAboutTheOrigin) {
  // A bar 56x8 with its origin at the left end; turned 90 degrees counter-clockwise it points up.
  d.sprite("HP_bar", 0, 180, 300, 2, 2, 90);
  render();
  Box b = extent();
  // The long and short sides have changed places: about 8 across and 56 up.
  EXPECT_LT(b.x2 - b.x1, 12);
  EXPECT_GT(b.y2 - b.y1, 50);
  // The turn must keep the origin fixed, so nothing hangs below y = 300 or left of x = 180, give
  // or take a pixel.
  EXPECT_LE(b.y2, 301);
  EXPECT_GE(b.x1, 179);
}

TEST_F(Offscreen, UnknownAndUnpaintedSpritesShowMagenta) {
  rt.sprites().add("unpainted", SpriteInfo{20, 10, 0, 0, 1, 0, 0, 20, 10});
  d.sprite("no_such_sprite", 0, 100, 100);
  d.sprite("unpainted", 0, 200, 100, 2, 2);
  render();
  EXPECT_EQ(at(100, 100), kMagenta);
  EXPECT_EQ(at(200 + 39, 100 + 19), kMagenta);
  EXPECT_EQ(at(200 + 41, 100 + 5), kBg);
}

TEST_F(Offscreen, RectanglesAndLines) {
  d.set_colour(Colour{0, 200, 0});
  d.rectangle(10, 10, 49, 29, false);
  d.set_alpha(0.5);
  d.rectangle(60, 10, 99, 29, false);
  d.set_alpha(1);
  d.rectangle(110, 10, 149, 29, true);
  // The corner colours go clockwise from the top left, so the left pair is red and the right pair
  // blue.
  d.rectangle_colour(10, 40, 109, 59, Colour{255, 0, 0}, Colour{0, 0, 255}, Colour{0, 0, 255}, Colour{255, 0, 0}, false);
  d.set_colour(c_white);
  d.line_width(10, 100, 110, 100, 6);
  render();
  EXPECT_EQ(at(10, 10), (Colour{0, 200, 0}));
  EXPECT_EQ(at(49, 29), (Colour{0, 200, 0}));  // both corners are inside
  EXPECT_EQ(at(50, 30), kBg);
  EXPECT_NEAR(at(80, 20).g, (200 + kBg.g) / 2, 3);
  EXPECT_EQ(at(110, 20), (Colour{0, 200, 0}));  // the outline's edge
  EXPECT_EQ(at(130, 20), kBg);                  // and its hollow inside
  // The gradient runs red to blue from left to right.
  EXPECT_GT(at(15, 50).r, 200);
  EXPECT_GT(at(104, 50).b, 200);
  // Near the middle both colours must be present, which a hard edge between them would fail.
  EXPECT_GT(at(60, 50).r, 60);
  EXPECT_GT(at(60, 50).b, 60);
  // A width of 6 is centred on y = 100, so it reaches about 3 pixels to each side: 98 and 102 are
  // in, 106 is out.
  EXPECT_EQ(at(60, 98), c_white);
  EXPECT_EQ(at(60, 102), c_white);
  EXPECT_EQ(at(60, 106), kBg);
}

TEST_F(Offscreen, TextIsDrawnAlignedWithTheMetricsWidth) {
  d.set_font("title_font");
  d.set_colour(c_white);
  d.set_halign(HAlign::right);
  d.text(300, 100, "GOLD 1234");
  render();
  Box b = extent();
  double w = d.string_width("GOLD 1234");
  EXPECT_GT(w, 40);
  EXPECT_LE(b.x2, 300);
  EXPECT_GE(b.x2, 297);
  // The drawn glyphs may fall a little short of the measured width because of the space around
  // letters, hence the 3 pixels.
  EXPECT_NEAR(b.x2 - b.x1 + 1, w, 3);
  EXPECT_GE(b.y1, 100);
  EXPECT_LE(b.y2, 100 + d.string_height("GOLD 1234"));
}

TEST_F(Offscreen, TextLinesAlignmentsGradientAndRotation) {
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text_colour(180, 200, "TOP LINE\nLOW", Colour{255, 0, 0}, Colour{255, 0, 0}, Colour{0, 0, 255},
                Colour{0, 0, 255}, 1);
  render();
  Box b = extent();
  // Any two lines will do here, as the height depends on the line count and font.
  double h = d.string_height("A\nB");
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 180, 2);
  EXPECT_GE(b.y1, 200 - h / 2 - 1);
  EXPECT_LE(b.y2, 200 + h / 2 + 1);
  EXPECT_GT(b.y2 - b.y1, h / 2);  // two lines
  // The upper line is red, the lower blue.
  auto redness = [&](int y1, int y2) {
    // Skips background pixels, since the background holds more blue than red and would tip the
    // balance.
    long red = 0, blue = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x)
        if (diff(at(x, y), kBg) > 30) red += at(x, y).r, blue += at(x, y).b;
    return red - blue;
  };
  EXPECT_GT(redness(b.y1, b.y1 + 5), 0);
  // The end row is left out, so this covers the last five rows of the text.
  EXPECT_LT(redness(b.y2 - 4, b.y2 + 1), 0);

  d.begin_frame();
  // Alignment persists from the first picture and would shift the anchor, so it is set back to the
  // top left.
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  d.text_transformed(100, 400, "SIDEWAYS TEXT", 1, 1, 90);
  d.text_transformed(100, 100, "BIG", 3, 3, 0);
  render();
  Box turned = extent();
  // The extent spans both texts, from the large one at y = 100 down to the turned one's start at
  // 400.
  EXPECT_GT(turned.y2 - turned.y1, 3 * (d.string_width("BIG") * 3));  // both, the big one above
  EXPECT_GT(marked(100, 100, 100 + 3 * d.string_width("BIG"), 100 + 3 * 12), 100);
  // Turned counter-clockwise about (100, 400): it runs upward from there.
  EXPECT_GT(marked(95, 400 - d.string_width("SIDEWAYS TEXT"), 100 + 14, 400), 40);
  EXPECT_EQ(marked(80, 402, 130, 460), 0);
}

TEST_F(Offscreen, CanvasAndMetricsAgreeOnWidths) {
  for (const char* font : {"small_font", "main_font", "title_font", "boss_font", "title_xl_font", "menu_text_font", ""})
    for (const char* text : {"FOGRIM SHARDS 1.5k", "CONFIRM", "ÅÄÖ äö", "a\nlonger line"}) {
      d.set_font(font);
      // Layout measures with one and the picture is drawn with the other, so even a small
      // difference would misplace centred or right-aligned text.
      EXPECT_EQ(canvas->text_width(font, text), d.string_width(text)) << font << " " << text;
    }
}

TEST_F(Offscreen, WritesA360x640Png) {
  d.set_colour(Colour{250, 250, 0});
  d.rectangle(0, 0, 9, 9, false);
  render();
  testing::TempDir dir;
  std::string path = dir.file("shot.png");
  ASSERT_TRUE(canvas->save_png(path, OutWait::before_the_close()));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  // The loaded surface may have another pixel format. RGBA32 fixes the bytes in memory as red,
  // green, blue, alpha on any machine, which px relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 360);
  EXPECT_EQ(rgba->h, 640);
  auto px = [&](int x, int y) {
    // Rows are stepped by pitch, as a surface may pad its rows beyond width * 4 bytes.
    auto* p = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Colour{p[0], p[1], p[2]};
  };
  EXPECT_EQ(px(5, 5), (Colour{250, 250, 0}));
  EXPECT_EQ(px(200, 300), kBg);
  SDL_FreeSurface(rgba);
  // A missing folder is reported as a failure and not created.
  EXPECT_FALSE(canvas->save_png(dir.file("no/such/folder/shot.png"), OutWait::before_the_close()));
}

TEST(Headless, ScreenshotWithoutADisplay) {
  testing::TempDir dir;
  std::string shot = dir.file("a.png");
  // Removes both display variables and any chosen video driver from the program's environment, so
  // a desktop on the test machine cannot help it. Saves go to the temporary folder, away from the
  // player's own.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(FOGRIM_BINARY) +
                    " --headless --frames 60 --save-dir " + dir.path() + " --screenshot " + shot;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* s = IMG_Load(shot.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 360);
  EXPECT_EQ(s->h, 640);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace fv
