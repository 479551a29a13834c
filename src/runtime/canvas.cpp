/*
 * Records a frame's draw calls for a backend to replay. Drawing methods append a `DrawCall`
 * holding the state it needs, while names, texts and fonts are copied into the record's
 * `TextStore` and the call keeps views of them. `begin_frame` empties both together, because a
 * call must not outlive the bytes it views. The store rewinds its blocks rather than freeing them,
 * and goes on to a further block when the current one lacks room.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <cstring>

#include "runtime/out_file.h"

namespace fv {

namespace {
// Empty text counts as one line, and a trailing newline opens another, so a letter followed by a
// newline is two lines, 32 px high in the rough metrics.
int line_count(const std::string& t) { return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n')); }
}  // namespace

// A rough stand-in used until the real faces are loaded: 8 px per character, 16 px lines.
double FontMetrics::width(const std::string&, const std::string& text) const {
  // Counts code points rather than bytes by skipping UTF-8 continuation bytes. The widest line
  // decides: lines of 2 and 3 characters give 24 px.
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

// The rough metrics are in place from the start, so measuring works before `set_metrics` is
// called.
Draw::Draw() : metrics_(std::make_shared<FontMetrics>()) {}

void TextStore::clear() {
  block_ = 0;
  next_ = blocks_.empty() ? nullptr : blocks_[0].bytes.get();
  room_ = blocks_.empty() ? 0 : blocks_[0].size;
}

std::string_view TextStore::keep_in_next_block(std::string_view s) {
  // The next block; one too small for a long text gives way to one that holds it.
  if (next_) ++block_;
  // Blocks past the current one hold no views of this frame, so replacing one here leaves the
  // recorded calls intact.
  if (block_ < blocks_.size() && blocks_[block_].size < s.size()) blocks_[block_] = {};
  if (block_ == blocks_.size()) blocks_.emplace_back();
  Block& b = blocks_[block_];
  if (!b.bytes) {
    // A 20000-byte text gets a block of exactly that size; one that fits 16384 bytes gets the
    // default block.
    b.size = std::max(kBlock, s.size());
    b.bytes = std::make_unique<char[]>(b.size);
  }
  next_ = b.bytes.get();
  room_ = b.size;
  // The block now has room for the text, so this call copies it and does not come back here.
  return keep(s);
}

void Draw::begin_frame() {
  record_.calls.clear();
  record_.texts.clear();
}

void Draw::sprite(std::string_view name, double frame, double x, double y, double xscale,
                  double yscale, double angle, Colour blend, double alpha) {
  // Blend and alpha come from the arguments; of the draw state only `additive` applies to a
  // sprite.
  record_.calls.emplace_back(record_.texts.keep(name), frame, x, y, xscale, yscale, angle, blend,
                             alpha, state.additive);
}

DrawCall& Draw::text_call(double x, double y, std::string_view t) {
  DrawCall& c = record_.calls.emplace_back();
  c.kind = DrawCall::Kind::text;
  c.name = record_.texts.keep(t);
  // The font name is copied too, since `state.font` may change before the frame is replayed.
  c.font = record_.texts.keep(state.font);
  c.halign = state.halign;
  c.valign = state.valign;
  c.x = x, c.y = y;
  c.colours = {state.colour, state.colour, state.colour, state.colour};
  c.alpha = state.alpha;
  return c;
}

void Draw::text(double x, double y, std::string_view t) { text_call(x, y, t); }

void Draw::text_transformed(double x, double y, std::string_view t, double xscale,
                            double yscale, double angle) {
  DrawCall& c = text_call(x, y, t);
  c.xscale = xscale, c.yscale = yscale, c.angle = angle;
}

void Draw::text_colour(double x, double y, std::string_view t, Colour c1, Colour c2, Colour c3,
                       Colour c4, double alpha) {
  text_transformed_colour(x, y, t, 1, 1, 0, c1, c2, c3, c4, alpha);
}

void Draw::text_transformed_colour(double x, double y, std::string_view t, double xscale,
                                   double yscale, double angle, Colour c1, Colour c2, Colour c3,
                                   Colour c4, double alpha) {
  DrawCall& c = text_call(x, y, t);
  c.xscale = xscale, c.yscale = yscale, c.angle = angle;
  c.colours = {c1, c2, c3, c4};
  c.alpha = alpha;
}

void Draw::text_again(double x, double y) {
  text_again_colour(x, y, state.colour, state.colour, state.colour, state.colour, state.alpha);
}

void Draw::text_again_colour(double x, double y, Colour c1, Colour c2, Colour c3, Colour c4,
                             double alpha) {
  if (record_.calls.empty() || record_.calls.back().kind != DrawCall::Kind::text) return;
  // The copy shares the views of the stored text and font, so a repeated pass adds no bytes to the
  // store.
  DrawCall c = record_.calls.back();
  c.x = x, c.y = y;
  c.colours = {c1, c2, c3, c4};
  c.alpha = alpha;
  record_.calls.push_back(c);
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

bool Canvas::save_png(const std::string& path, const OutWait& wait) {
  std::string png;
  // A failed encode ends the save here, before the file is written.
  return encode_png(png) && write_out_file(path, png, wait);
}

}  // namespace fv
