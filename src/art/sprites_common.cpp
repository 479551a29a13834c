// Sprites shared by most screens: buttons, currency icons, bars and the particle shapes.
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprite_names.h"
#include "art/sprites.h"
#include "runtime/particles.h"

namespace fv::art {

// Registers a sprite as a callback that paints one frame on a fresh raster per call, so a painter
// starts from a new canvas and need not clear the previous frame.
void add_painted_box(SpriteCatalog& cat, const std::string& name, SpriteInfo info,
                     std::function<void(Raster&, int frame)> paint) {
  // The callback gets its own copies of these sizes because info is a parameter and is gone once
  // this function returns.
  int w = info.width, h = info.height, frames = info.frames;
  cat.add(name, info, [w, h, frames, paint = std::move(paint)](int frame) {
    Raster r(w, h);
    // The double remainder wraps negative frames too: with 6 frames, -1 gives -1, then 5, so the
    // last frame is painted. The frame count must not be zero.
    paint(r, ((frame % frames) + frames) % frames);
    return r.take();
  });
}

// Fills a SpriteInfo whose box reaches the full width and height, leaving the box's other two
// sides at their defaults. Call add_painted_box directly when the box must differ from the canvas.
void add_painted(SpriteCatalog& cat, const std::string& name, int width, int height,
                 double xorigin, double yorigin, int frames,
                 std::function<void(Raster&, int frame)> paint) {
  SpriteInfo info;
  info.width = width, info.height = height;
  info.xorigin = xorigin, info.yorigin = yorigin;
  info.frames = frames;
  info.box_right = width, info.box_bottom = height;
  add_painted_box(cat, name, info, std::move(paint));
}

namespace {

constexpr double kPi = std::numbers::pi;

// Layers run from back to front, each covering the middle of the one before. At 100x34 the face
// spans rows 1 to 30 and the gloss rows 2 to 16.
void paint_button(Raster& r, const pal::ButtonColours& c) {
  double w = r.width(), h = r.height();
  r.round_rect(0, 1, w, h, 7, pal::ink);             // rim shadow below
  r.round_rect(1, 0, w - 1, h - 2, 6, c.rim);        // dark rim
  r.round_rect(2, 1, w - 2, h - 4, 5, c.face);       // face
  r.round_rect(4, 2, w - 4, h / 2 - 1, 4, c.light, 0.55);  // glossy upper half
}

// Separate radii let a narrow rx draw a coin seen partly edge-on. The details drop out as rx
// shrinks, and rx and ry must exceed 1 for the gold face to have any size.
void paint_coin(Raster& r, double cx, double cy, double rx, double ry) {
  r.ellipse(cx, cy, rx, ry, pal::gold_dark);
  r.ellipse(cx, cy, rx - 1, ry - 1, pal::gold);
  if (rx > 3) r.ellipse(cx, cy, (rx - 1) * 0.55, (ry - 1) * 0.55, pal::gold_dark, 0.6);
  if (rx > 2) r.ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.3, ry * 0.25, pal::gold_light, 0.9);
}

void paint_shard(Raster& r) {
  double w = r.width(), h = r.height();
  // Points are x, y pairs, so the count passed to polygon is 4, not the array's 8 values. At 14x14
  // the widest corners are (12.5, 5.32) and (1.5, 5.32).
  const double outer[] = {w / 2, 0, w - 1.5, h * 0.38, w / 2, h, 1.5, h * 0.38};
  r.polygon(outer, 4, pal::shard_dark);
  const double inner[] = {w / 2, 1.6, w - 3, h * 0.38, w / 2, h - 2, 3, h * 0.38};
  r.polygon(inner, 4, pal::shard);
  const double shine[] = {w / 2, 2, w / 2, h * 0.38, 3.5, h * 0.38};
  r.polygon(shine, 3, pal::shard_light);
}

// Centre and radius both come from the width, so the canvas must be square.
void paint_cap(Raster& r) {
  double c = r.width() / 2.0, rad = r.width() / 2.0;
  // Crimped edge: a ring of small bumps around the disc.
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * i / 12;
    // Bump centres sit in by their own radius so the bumps just touch the canvas edge: at 14 wide,
    // 5.6 + 1.4 = 7.
    r.circle(c + std::cos(a) * (rad - 1.4), c + std::sin(a) * (rad - 1.4), 1.4, pal::cap_dark);
  }
  r.circle(c, c, rad - 1.2, pal::cap_dark);
  r.circle(c, c, rad - 2, pal::cap);
  r.ring(c, c, rad * 0.55, 1, pal::cap_light, 0.8);
  r.circle(c - rad * 0.3, c - rad * 0.3, rad * 0.22, pal::white, 0.7);
}

}  // namespace

void add_common_sprites(SpriteCatalog& cat) {
  // Paired with kButtons by index: the order must match, and kButtons may not hold more names than
  // there are colours here.
  const pal::ButtonColours* colours[] = {&pal::btn_gray,   &pal::btn_green,  &pal::btn_yellow,
                                         &pal::btn_orange, &pal::btn_purple, &pal::btn_blue};
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const pal::ButtonColours& c = *colours[i];
    // Capturing c by reference outlives the loop because it refers to a palette object, not to a
    // local copy.
    add_painted(cat, std::string(kButtons[i]), 100, 34, 50, 17, 1,
                [&c](Raster& r, int) { paint_button(r, c); });
  }

  add_painted(cat, "money_icon", 14, 14, 0, 0, 1, [](Raster& r, int) {
    paint_coin(r, 7, 7, 7, 7);
    r.outline(pal::ink);
  });
  add_painted(cat, "dust_icon", 14, 14, 0, 0, 1, [](Raster& r, int) { paint_shard(r); });
  add_painted(cat, "caps_icon", 14, 14, 0, 0, 1, [](Raster& r, int) { paint_cap(r); });
  add_painted(cat, "caps_icon_single", 10, 10, 0, 0, 1, [](Raster& r, int) { paint_cap(r); });

  // The three bar pieces share one size and origin, so drawn at the same position they line up;
  // the frame leaves rows 1 and 2 open for the fill.
  add_painted(cat, "HP_bar_tausta", 28, 4, 0, 0, 1,
              [](Raster& r, int) { r.fill_rect(0, 0, 28, 4, pal::hp_back, 0.85); });
  add_painted(cat, "HP_bar", 28, 4, 0, 0, 1, [](Raster& r, int) {
    r.fill_rect(0, 0, 28, 4, pal::hp_red);
    r.fill_rect(0, 1, 28, 2, pal::cap_light, 0.7);
  });
  add_painted(cat, "HP_bar_kehys", 28, 4, 0, 0, 1, [](Raster& r, int) {
    r.fill_rect(0, 0, 28, 1, pal::ink);
    r.fill_rect(0, 3, 28, 4, pal::ink);
    r.fill_rect(0, 0, 1, 4, pal::ink);
    r.fill_rect(27, 0, 28, 4, pal::ink);
  });

  // Particle shapes: white on transparent, 64x64 about the centre; particles tint and scale them.
  auto shape = [&](ParticleShape which, std::function<void(Raster&)> paint) {
    // The painter is captured by value, since the parameter ends with this call while the
    // catalog's callback keeps using it.
    add_painted(cat, shape_sprite(which), 64, 64, 32, 32, 1, [paint](Raster& r, int) { paint(r); });
  };
  // Only the middle 2x2 is filled, but the full 64x64 canvas keeps the same centre and scale as
  // the other shapes.
  shape(ParticleShape::pixel, [](Raster& r) { r.fill_rect(31, 31, 33, 33, pal::white); });
  shape(ParticleShape::disk, [](Raster& r) { r.circle(32, 32, 31, pal::white); });
  shape(ParticleShape::square, [](Raster& r) { r.fill_rect(0, 0, 64, 64, pal::white); });
  shape(ParticleShape::line, [](Raster& r) { r.line(3, 32, 61, 32, 5, pal::white); });
  shape(ParticleShape::smoke, [](Raster& r) {
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32) / 31;
        // Opacity falls with the square of the distance left to the rim, so halfway out it is a
        // quarter before the noise. Integer division gives each 4x4 block one noise value, making
        // clumps rather than speckle.
        if (d < 1) r.blend(x, y, pal::white, (1 - d) * (1 - d) * (0.7 + 0.3 * noise(x / 4, y / 4, 9)));
      }
  });
  shape(ParticleShape::explosion, [](Raster& r) {
    for (int i = 0; i < 10; ++i) {
      // Rays are 36 degrees apart, each shifted by at most 0.3 radians; neighbours' shifts differ
      // by less than the spacing, so rays never swap order.
      double a = 2 * kPi * i / 10 + 0.3 * std::sin(i * 2.1);
      double len = 22 + 8 * noise(i, 0, 4);
      r.line(32, 32, 32 + std::cos(a) * len, 32 + std::sin(a) * len, 5, pal::white, 0.8);
    }
    r.circle(32, 32, 16, pal::white);
  });
}

}  // namespace fv::art
