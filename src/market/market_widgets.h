#pragma once
// What the market's screens share: their still widgets (art only), the numbered widget
// families (`daily_button_1` .. `daily_button_25` are kinds of their own) and the black top
// bar. Their buttons' two-line captions (display/text.h) stand with the lower line's top at the
// button's y.
#include <string>

#include "core/game.h"
#include "display/text.h"
#include "ui/side_screen.h"

namespace fv {

// A still picture: its art, no animation, a depth of its own.
class MarketArt : public GameEntity {
 public:
  explicit MarketArt(const char* art, double depth = 0, double scale = 1)
      : art_(art), depth_(depth), scale_(scale) {}
  void create() override;

 private:
  const char* art_;
  double depth_, scale_;
};

// Member N of a numbered family: its kind is Prefix followed by N.
template <const char* Prefix, int N, class Base>
class Numbered : public Base {
 public:
  static constexpr int number = N;
  const char* kind() const override {
    static const std::string k = Prefix + std::to_string(N);
    return k.c_str();
  }
};

// Member n of a family on the current screen, or null.
Entity* family_member(const Runtime& rt, const char* prefix, int n);

// One outlined small-font line centred on x with its top at y.
void draw_centred_small(Draw& d, double x, double y, const std::string& text, Colour c = c_white);
// A line with its top at y, left-aligned at x.
void draw_left(Draw& d, double x, double y, const std::string& text, const char* font, Colour c,
               bool outlined = true);
// The caps held, "NX" at the bar's right end: main font, white, right-aligned, top at y 3; the
// draw state stays so.
void draw_caps_held(Draw& d, double caps);
// A number as whole decimal digits, no grouping or suffix.
std::string whole_text(double v);

inline constexpr Colour c_yellow{255, 255, 0};

}  // namespace fv
