#pragma once
// A tiny software brush over fv::Image for the procedural painters: shapes are filled with
// coverage-based edges so scaled sprites stay smooth, and alpha composites "over".
#include <cstdint>
#include <initializer_list>

#include "runtime/colour.h"
#include "runtime/sprites.h"

namespace fv::art {

class Raster {
 public:
  Raster(int width, int height);

  int width() const { return img_.width; }
  int height() const { return img_.height; }
  Image take() { return std::move(img_); }

  // Composites colour c at coverage a (0..1) over pixel (x, y); outside is ignored.
  void blend(int x, int y, Colour c, double a = 1);
  // Alpha of a pixel, 0..1 (0 outside).
  double alpha_at(int x, int y) const;

  void fill_rect(double x1, double y1, double x2, double y2, Colour c, double a = 1);
  // A rectangle with rounded corners of radius r.
  void round_rect(double x1, double y1, double x2, double y2, double r, Colour c, double a = 1);
  void circle(double cx, double cy, double r, Colour c, double a = 1);
  void ellipse(double cx, double cy, double rx, double ry, Colour c, double a = 1);
  void ring(double cx, double cy, double r, double thickness, Colour c, double a = 1);
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double a = 1);
  // A convex or star-shaped polygon (even-odd fill), points as x0,y0,x1,y1,...
  void polygon(const double* xy, int points, Colour c, double a = 1);
  void polygon(std::initializer_list<double> xy, Colour c, double a = 1) {
    polygon(std::data(xy), static_cast<int>(xy.size() / 2), c, a);
  }
  // Vertical gradient over the whole height where the image is already opaque-ish (keeps alpha).
  void shade_vertical(Colour top, Colour bottom, double strength);
  // A one-pixel outline of colour c around every covered pixel.
  void outline(Colour c);

 private:
  template <class Inside>
  void fill_shape(double x1, double y1, double x2, double y2, Colour c, double a, Inside inside);
  Image img_;
};

// A small deterministic hash in 0..1 for texture noise.
double noise(int x, int y, std::uint32_t seed);
Colour mix(Colour a, Colour b, double t);

}  // namespace fv::art
