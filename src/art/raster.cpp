/*
 * A small software painter: each shape hands fill_shape a bounding box and an inside test,
 * fill_shape turns sampled coverage into an alpha, and blend lays the colour over the RGBA image.
 * Colours are stored unmultiplied by alpha. Shapes stack in call order, while shade_vertical and
 * outline rework what is already drawn, so they belong after the shapes they should affect.
 */
#include "art/raster.h"

#include <algorithm>
#include <cmath>

namespace fv::art {

namespace {
// Gives 16 samples a pixel, so an edge has 16 steps of coverage; the cost grows with the square.
constexpr int kSub = 4;  // subsamples per axis for edge coverage
}

// Sizes below 1 become 1, so the image has at least one pixel; all start fully transparent.
Raster::Raster(int width, int height) {
  img_.width = std::max(1, width);
  img_.height = std::max(1, height);
  img_.rgba.assign(static_cast<size_t>(img_.width) * img_.height * 4, 0);
}

// Source-over for unmultiplied colour, dividing by the resulting alpha oa. The early return keeps
// oa above zero. White at 0.5 over opaque black gives 128 and stays opaque; over an empty pixel
// the source colour is kept exactly and only alpha is 0.5.
void Raster::blend(int x, int y, Colour c, double a) {
  if (x < 0 || y < 0 || x >= img_.width || y >= img_.height || a <= 0) return;
  a = std::min(a, 1.0);
  std::uint8_t* p = &img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4];
  double da = p[3] / 255.0;
  double oa = a + da * (1 - a);
  auto ch = [&](std::uint8_t dst, std::uint8_t src) {
    return static_cast<std::uint8_t>(std::lround((src * a + dst * da * (1 - a)) / oa));
  };
  p[0] = ch(p[0], c.r);
  p[1] = ch(p[1], c.g);
  p[2] = ch(p[2], c.b);
  p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

double Raster::alpha_at(int x, int y) const {
  if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return 0;
  return img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4 + 3] / 255.0;
}

// Samples sit at the centres of a 4 by 4 grid, at offsets 0.125, 0.375, 0.625 and 0.875. With 8 of
// 16 inside, the pixel is blended once at half of a. Clipping the box to the image bounds the work
// for shapes that hang over the edge. Coverage is not shared between calls: two shapes each
// covering half a pixel leave about 0.75, not 1.
template <class Inside>
void Raster::fill_shape(double x1, double y1, double x2, double y2, Colour c, double a,
                        Inside inside) {
  int ix1 = std::max(0, static_cast<int>(std::floor(x1)));
  int iy1 = std::max(0, static_cast<int>(std::floor(y1)));
  int ix2 = std::min(img_.width - 1, static_cast<int>(std::ceil(x2)));
  int iy2 = std::min(img_.height - 1, static_cast<int>(std::ceil(y2)));
  for (int y = iy1; y <= iy2; ++y)
    for (int x = ix1; x <= ix2; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx)
          if (inside(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub)) ++hits;
      if (hits) blend(x, y, c, a * hits / (kSub * kSub));
    }
}

void Raster::fill_rect(double x1, double y1, double x2, double y2, Colour c, double a) {
  // The far edges are exclusive, so rectangles that share an edge claim no sample twice. From x 1
  // to 2.5, pixel 1 is full and pixel 2 half covered.
  fill_shape(x1, y1, x2, y2, c, a,
             [&](double px, double py) { return px >= x1 && px < x2 && py >= y1 && py < y2; });
}

void Raster::round_rect(double x1, double y1, double x2, double y2, double r, Colour c, double a) {
  // A radius over half the shorter side would cross the clamp limits below; in a 10 by 4 box, 8
  // becomes 2.
  r = std::min({r, (x2 - x1) / 2, (y2 - y1) / 2});
  fill_shape(x1, y1, x2, y2, c, a, [&](double px, double py) {
    if (px < x1 || px >= x2 || py < y1 || py >= y2) return false;
    // The nearest point of the box shrunk by r: only near corners does the distance to it run
    // diagonally, which rounds them.
    double cx = std::clamp(px, x1 + r, x2 - r), cy = std::clamp(py, y1 + r, y2 - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
  });
}

void Raster::circle(double cx, double cy, double r, Colour c, double a) { ellipse(cx, cy, r, r, c, a); }

void Raster::ellipse(double cx, double cy, double rx, double ry, Colour c, double a) {
  // Keeps the divisions below away from zero.
  if (rx <= 0 || ry <= 0) return;
  fill_shape(cx - rx, cy - ry, cx + rx, cy + ry, c, a, [&](double px, double py) {
    double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1;
  });
}

void Raster::ring(double cx, double cy, double r, double thickness, Colour c, double a) {
  // The band grows inwards from r: radius 5 and thickness 2 fill 3 to 5. A thickness of r or more
  // gives a full disc.
  double inner = std::max(0.0, r - thickness);
  fill_shape(cx - r, cy - r, cx + r, cy + r, c, a, [&](double px, double py) {
    double d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
    return d2 <= r * r && d2 >= inner * inner;
  });
}

void Raster::line(double x1, double y1, double x2, double y2, double width, Colour c, double a) {
  double hw = width / 2;
  double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  fill_shape(std::min(x1, x2) - hw, std::min(y1, y2) - hw, std::max(x1, x2) + hw,
             std::max(y1, y2) + hw, c, a, [&](double px, double py) {
               // The nearest point on the segment, as a fraction of its length. Clamping gives
               // round ends, and a zero-length line becomes a dot.
               double t = len2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0) : 0;
               double qx = x1 + t * dx - px, qy = y1 + t * dy - py;
               return qx * qx + qy * qy <= hw * hw;
             });
}

// Takes x, y pairs, 2 * points numbers in all, and closes the outline itself. Crossings are
// counted even-odd, so an area wound twice is a hole.
void Raster::polygon(const double* xy, int points, Colour c, double a) {
  if (points < 3) return;
  double minx = xy[0], maxx = xy[0], miny = xy[1], maxy = xy[1];
  for (int i = 1; i < points; ++i) {
    minx = std::min(minx, xy[2 * i]), maxx = std::max(maxx, xy[2 * i]);
    miny = std::min(miny, xy[2 * i + 1]), maxy = std::max(maxy, xy[2 * i + 1]);
  }
  fill_shape(minx, miny, maxx, maxy, c, a, [&](double px, double py) {
    bool in = false;
    for (int i = 0, j = points - 1; i < points; j = i++) {
      double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
      // The first test passes only when the edge's ends differ in y, so the division can't be by
      // zero.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  });
}

void Raster::shade_vertical(Colour top, Colour bottom, double strength) {
  for (int y = 0; y < img_.height; ++y) {
    double t = img_.height > 1 ? static_cast<double>(y) / (img_.height - 1) : 0;
    Colour tint = mix(top, bottom, t);
    for (int x = 0; x < img_.width; ++x) {
      std::uint8_t* p = &img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4];
      // Empty pixels stay empty, and alpha is left alone elsewhere, so the shading keeps to the
      // silhouette.
      if (!p[3]) continue;
      Colour cur{p[0], p[1], p[2]};
      Colour out = mix(cur, tint, strength);
      p[0] = out.r, p[1] = out.g, p[2] = out.b;
    }
  }
}

void Raster::outline(Colour c) {
  // Neighbours are read from a copy; otherwise fresh outline pixels would count as shape and the
  // line would spread right and down.
  Image before = img_;
  auto covered = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= before.width || y >= before.height) return 0.0;
    return before.rgba[(static_cast<size_t>(y) * before.width + x) * 4 + 3] / 255.0;
  };
  for (int y = 0; y < img_.height; ++y)
    for (int x = 0; x < img_.width; ++x) {
      double self = covered(x, y);
      if (self >= 0.99) continue;
      // Diagonals don't count, so the outline is one pixel wide with open corners. A shape
      // touching the image's edge gets no line there.
      double n = std::max({covered(x - 1, y), covered(x + 1, y), covered(x, y - 1), covered(x, y + 1)});
      if (n <= self) continue;
      // Under the existing pixel: draw the outline, then put the old pixel back on top.
      std::uint8_t* p = &img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4];
      Colour old{p[0], p[1], p[2]};
      double oa = self;
      // The outline takes the neighbour's alpha. A half-covered pixel beside a full one ends
      // opaque, half outline and half its old colour.
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<std::uint8_t>(std::lround(n * 255));
      blend(x, y, old, oa);
    }
}

// A repeatable hash, not a random stream: the same x, y and seed give the same value. Unsigned
// arithmetic wraps, so negative coordinates work, and 24 bits over 2^24 keep the result from 0 up
// to but not including 1.
double noise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

Colour mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [&](std::uint8_t x, std::uint8_t y) {
    // The difference is taken as int, so it may be negative: 200 to 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

}  // namespace fv::art
