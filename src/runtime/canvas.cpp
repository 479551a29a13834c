#include "runtime/canvas.h"

#include <algorithm>

namespace fv {

namespace {
int line_count(const std::string& t) { return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n')); }
}  // namespace

// A rough stand-in used until the real faces are loaded: 8 px per character, 16 px lines.
double FontMetrics::width(const std::string&, const std::string& text) const {
  size_t best = 0, cur = 0;
  for (char c : text) {
    if (c == '\n') best = std::max(best, cur), cur = 0;
    else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++cur;
  }
  return 8.0 * static_cast<double>(std::max(best, cur));
}
double FontMetrics::height(const std::string& font, const std::string& text) const {
  return line_height(font) * line_count(text);
}
double FontMetrics::line_height(const std::string&) const { return 16; }

Draw::Draw() : metrics_(std::make_shared<FontMetrics>()) {}

void Draw::begin_frame() {
  for (size_t i : long_calls_) {
    if (i >= record_.calls.size()) continue;  // the record was changed from outside
    for (std::string* s : {&record_.calls[i].name, &record_.calls[i].font})
      if (s->capacity() > kShortString) spare_.push_back(std::move(*s));
  }
  long_calls_.clear();
  record_.calls.clear();
}

void Draw::take_spare(std::string& to, size_t call) {
  long_calls_.push_back(call);
  if (spare_.empty() || to.capacity() > kShortString) return;
  to.swap(spare_.back());
  spare_.pop_back();
}

void Draw::sprite(const std::string& name, double frame, double x, double y, double xscale,
                  double yscale, double angle, Colour blend, double alpha) {
  // Built in place: sprites are most of a frame's calls.
  DrawCall& c = record_.calls.emplace_back();
  c.kind = DrawCall::Kind::sprite;
  keep(c.name, name, record_.calls.size() - 1);
  c.frame = frame;
  c.x = x, c.y = y;
  c.xscale = xscale, c.yscale = yscale, c.angle = angle;
  c.colours[0] = blend;
  c.alpha = alpha;
  c.additive = state.additive;
}

DrawCall& Draw::text_call(double x, double y, const std::string& t) {
  DrawCall& c = record_.calls.emplace_back();
  const size_t call = record_.calls.size() - 1;
  c.kind = DrawCall::Kind::text;
  keep(c.name, t, call);
  keep(c.font, state.font, call);
  c.halign = state.halign;
  c.valign = state.valign;
  c.x = x, c.y = y;
  c.colours = {state.colour, state.colour, state.colour, state.colour};
  c.alpha = state.alpha;
  return c;
}

void Draw::text(double x, double y, const std::string& t) { text_call(x, y, t); }

void Draw::text_transformed(double x, double y, const std::string& t, double xscale,
                            double yscale, double angle) {
  DrawCall& c = text_call(x, y, t);
  c.xscale = xscale, c.yscale = yscale, c.angle = angle;
}

void Draw::text_colour(double x, double y, const std::string& t, Colour c1, Colour c2, Colour c3,
                       Colour c4, double alpha) {
  text_transformed_colour(x, y, t, 1, 1, 0, c1, c2, c3, c4, alpha);
}

void Draw::text_transformed_colour(double x, double y, const std::string& t, double xscale,
                                   double yscale, double angle, Colour c1, Colour c2, Colour c3,
                                   Colour c4, double alpha) {
  DrawCall& c = text_call(x, y, t);
  c.xscale = xscale, c.yscale = yscale, c.angle = angle;
  c.colours = {c1, c2, c3, c4};
  c.alpha = alpha;
}

void Draw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
  rectangle_colour(x1, y1, x2, y2, state.colour, state.colour, state.colour, state.colour, outline);
}

void Draw::rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                            Colour c3, Colour c4, bool outline) {
  DrawCall& c = record_.calls.emplace_back();
  c.kind = DrawCall::Kind::rect;
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.outline = outline;
  c.colours = {c1, c2, c3, c4};
  c.alpha = state.alpha;
}

void Draw::line_width(double x1, double y1, double x2, double y2, double width) {
  DrawCall& c = record_.calls.emplace_back();
  c.kind = DrawCall::Kind::line;
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.width = width;
  c.colours[0] = state.colour;
  c.alpha = state.alpha;
}

double Draw::string_width(const std::string& t) const { return metrics_->width(state.font, t); }
double Draw::string_height(const std::string& t) const { return metrics_->height(state.font, t); }

}  // namespace fv
