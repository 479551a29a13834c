/*
 * Checks the painted sprites against what the catalog declares and what the game asks for. The
 * fixture installs the art into a fresh runtime, and its tests paint pictures and compare sizes,
 * outlines, colours and edges pixel by pixel. The last two tests turn to art::unpainted, first
 * with names planted to be missing and then over a running game. Pixels are four bytes each, with
 * alpha last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "art/art.h"
#include "art/sprite_names.h"
#include "runtime/particles.h"
#include "runtime/runtime.h"
#include "support/test_game.h"

namespace fv {
namespace {

// The catalog reference is bound when the fixture is built, before SetUp fills that same catalog.
// The runtime must stay declared above it, because members are initialized in order of
// declaration.
class Sprites : public ::testing::Test {
 protected:
  void SetUp() override { art::install(rt); }
  Runtime rt;
  const SpriteCatalog& cat = rt.sprites();
};

TEST_F(Sprites, MetadataIsSaneAndPaintersGiveTheDeclaredSize) {
  // An empty catalog would let the loop below pass without checking a thing.
  ASSERT_FALSE(cat.names().empty());
  for (const std::string& name : cat.names()) {
    SCOPED_TRACE(name);
    const SpriteInfo* info = cat.find(name);
    ASSERT_NE(info, nullptr);
    EXPECT_GE(info->frames, 1);
    EXPECT_GT(info->width, 0);
    EXPECT_GT(info->height, 0);
    EXPECT_TRUE(std::isfinite(info->xorigin) && std::isfinite(info->yorigin));
    EXPECT_GE(info->box_left, 0);
    EXPECT_GE(info->box_top, 0);
    // The box's right and bottom edges are exclusive: they may equal the width and height, but the
    // box must hold at least one pixel.
    EXPECT_LT(info->box_left, info->box_right);
    EXPECT_LT(info->box_top, info->box_bottom);
    EXPECT_LE(info->box_right, info->width);
    EXPECT_LE(info->box_bottom, info->height);
    ASSERT_TRUE(cat.has_painter(name));
    for (int f = 0; f < info->frames; ++f) {
      // Every frame is painted, as a single frame may have the wrong size or come out blank while
      // the others are fine.
      Image img = cat.paint(name, f);
      ASSERT_EQ(img.width, info->width) << "frame " << f;
      ASSERT_EQ(img.height, info->height) << "frame " << f;
      ASSERT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4);
      int opaque = 0;
      // Steps through the alpha bytes at 3, 7, 11 and so on; one pixel that isn't fully
      // transparent is enough.
      for (size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] > 0;
      EXPECT_GT(opaque, 0) << "frame " << f << " is empty";
    }
  }
}

TEST_F(Sprites, TheNamedGroupsArePainted) {
  std::vector<std::string> names;
  for (auto n : art::kButtons) names.emplace_back(n);
  for (auto n : art::kIcons) names.emplace_back(n);
  for (auto n : art::kBars) names.emplace_back(n);
  for (auto n : art::kBattleUnits) names.emplace_back(n);
  for (auto n : kParticleShapeSprites) names.emplace_back(n);
  for (const auto& l : art::kBattleLayers) names.emplace_back(l.sprite);
  names.emplace_back(art::kHero);
  // The first race uses the bare hero name, so numbered names start at 2.
  for (int r = 2; r <= art::kHeroRaces; ++r) names.push_back(std::string(art::kHero) + std::to_string(r));
  for (const std::string& n : names) EXPECT_TRUE(cat.has_painter(n)) << n;
  // Units animate.
  EXPECT_GE(cat.find("ukko")->frames, 2);
  EXPECT_GE(cat.find("enemy")->frames, 2);
}

// The share of pixels in which two pictures of one size differ: in their outline alone, or in
// their colour as well.
double share_apart(const Image& a, const Image& b, bool outline_only) {
  // Both pictures must have the same size, since the first one's length bounds the reads from
  // both.
  int apart = 0;
  for (size_t p = 0; p + 3 < a.rgba.size(); p += 4) {
    // A pixel belongs to the figure when its alpha is above 127, so faint edges don't count as
    // outline.
    const bool ina = a.rgba[p + 3] > 127, inb = b.rgba[p + 3] > 127;
    bool differ = ina != inb;
    // Colours are compared only where both pictures have the figure, and a channel must differ by
    // more than 48, so slight shading doesn't count as a difference.
    for (size_t c = 0; c < 3 && !outline_only && ina && inb; ++c)
      differ = differ || std::abs(a.rgba[p + c] - b.rgba[p + c]) > 48;
    apart += differ;
  }
  // Divides by all pixels, transparent ones included: 64 differing pixels of a 32 by 32 picture
  // give 0.0625, above the 0.05 asked for below.
  return apart / (a.rgba.size() / 4.0);
}

TEST_F(Sprites, EachMerchantWareAndEachTrophyHasAPictureOfItsOwn) {
  // A trophy of a locked row is drawn black, so its outline alone must tell it from the others.
  struct Group {
    std::string prefix;
    int count;
    bool outline_only;
  };
  for (const Group& g : {Group{"merchant_icon_", 16, false}, Group{"trophy_", 15, true}})
    for (int i = 1; i <= g.count; ++i)
      for (int j = i + 1; j <= g.count; ++j) {
        // Each pair is compared once, with j above i: 120 pairs of wares and 105 of trophies.
        const Image a = cat.paint(g.prefix + std::to_string(i), 0), b = cat.paint(g.prefix + std::to_string(j), 0);
        EXPECT_GE(share_apart(a, b, g.outline_only), 0.05) << g.prefix << i << " and " << j;
      }
}

// A layer tiles when its last column runs on into its first: compare the seam with the
// ordinary step between two neighbouring columns inside the image.
TEST_F(Sprites, BackgroundLayersTileWithoutASeam) {
  for (const auto& l : art::kBattleLayers) {
    SCOPED_TRACE(std::string(l.sprite));
    Image img = cat.paint(std::string(l.sprite), 0);
    ASSERT_EQ(img.height, l.height);
    // The summed difference of all four channels between two columns, averaged over the rows so
    // that layers of different heights compare alike.
    auto column_step = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 4; ++c)
          sum += std::abs(img.rgba[(y * img.width + a) * 4 + c] - img.rgba[(y * img.width + b) * 4 + c]);
      return sum / img.height;
    };
    double seam = column_step(img.width - 1, 0);
    double inside = 0;
    // The largest step between neighbours inside the picture is the yardstick, so a layer with
    // hard vertical edges of its own is allowed an equally hard seam.
    for (int x = 1; x < img.width; ++x) inside = std::max(inside, column_step(x - 1, x));
    // The extra 1 is slack: with a largest inner step of 4.5, a seam of 5 passes and one of 6
    // fails.
    EXPECT_LE(seam, inside + 1);
  }
}

TEST_F(Sprites, PaintingIsRepeatableAndFramesWrap) {
  EXPECT_EQ(cat.paint("coin", 1).rgba, cat.paint("coin", 1).rgba);
  int frames = cat.find("coin")->frames;
  // Frame numbers wrap both ways: with 4 frames, 5 paints frame 1 and -1 paints frame 3.
  EXPECT_EQ(cat.paint("coin", frames + 1).rgba, cat.paint("coin", 1).rgba);
  EXPECT_EQ(cat.paint("coin", -1).rgba, cat.paint("coin", frames - 1).rgba);
  // Neighbouring frames must differ, or the wrapping checks above would prove nothing.
  EXPECT_NE(cat.paint("coin", 0).rgba, cat.paint("coin", 1).rgba);
}

// An entity wearing a sprite that nobody paints, used to see that sprites of live entities are
// looked at.
class Stray : public Entity {
 public:
  FV_KIND(stray)
  void create() override { sprite = "no_such_art"; }
};

TEST(Unpainted, ListsSpritesInUseWithoutAPainter) {
  Runtime rt;
  art::install(rt);
  // The installed art alone must report nothing, so each name found later comes from the lines
  // below.
  EXPECT_TRUE(art::unpainted(rt).empty());
  // One missing name for each way a sprite comes into use: declared in the catalog, worn by an
  // entity, drawn directly and set on a layer. The fifth is passed in by the caller, and the
  // result is expected in alphabetical order.
  rt.sprites().add("declared_only", SpriteInfo{});
  rt.create<Stray>(10, 10);
  rt.draw().sprite("drawn_only", 0, 0, 0);
  rt.layers()[2].sprite = "layer_only";
  EXPECT_EQ(art::unpainted(rt, {"asked_for"}),
            (std::vector<std::string>{"asked_for", "declared_only", "drawn_only", "layer_only", "no_such_art"}));
}

TEST(Unpainted, TheScreensBuiltSoFarDrawOnlyPaintedSprites) {
  testing::TestGame g;
  // Walk the screens the game opens by itself and a few taps in, collecting what each draws.
  std::set<std::string> missing;
  // The taps fall after frames 39, 79 and so on, leaving 40 frames to draw what each one opened.
  // Missing names are gathered every frame, because a sprite may be in use only briefly.
  for (int f = 0; f < 240; ++f) {
    g.run(1);
    for (const std::string& n : art::unpainted(g.rt())) missing.insert(n);
    if (f % 40 == 39) g.tap(180, 320);
  }
  // Joins the names so that a failure lists all the missing sprites at once.
  std::string list;
  for (const std::string& n : missing) list += n + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

}  // namespace
}  // namespace fv
