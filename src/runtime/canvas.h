#pragma once
// The draw API. Entities draw through `Draw`, which keeps the global draw state (colour, alpha,
// font, alignment) and records every call of the frame with the state in force. Backends (the
// SDL canvas, screenshots, the JSON dump) replay the record, so headless and windowed frames
// are the same calls.
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"

namespace fv {

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct DrawState {
  Colour colour = c_white;
  double alpha = 1;
  std::string font;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  bool additive = false;  // sprites add their light instead of covering
};

struct DrawCall {
  // Provided, so that a call made in place in the record is set up by the initializers below
  // alone rather than zeroed whole first.
  DrawCall() {}  // NOLINT(modernize-use-equals-default)
  // A sprite call, each field written once.
  DrawCall(std::string_view sprite, double frame, double x, double y, double xscale, double yscale,
           double angle, Colour blend, double alpha, bool additive)
      : name(sprite), frame(frame), x(x), y(y), xscale(xscale), yscale(yscale), angle(angle),
        additive(additive), colours{blend, c_white, c_white, c_white}, alpha(alpha) {}
  enum class Kind { sprite, text, rect, line } kind = Kind::sprite;
  // Sprite name, or the text, and the font: bytes the frame record holds until its next frame
  // begins (copy them to keep them longer).
  std::string_view name;
  std::string_view font;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double frame = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;  // rect and line use both points
  double xscale = 1, yscale = 1, angle = 0;
  double width = 1;  // line width
  bool outline = false;
  bool additive = false;
  // Sprite: colours[0] is the blend. Text and rect: corners top-left, top-right, bottom-right,
  // bottom-left. Line: colours[0].
  std::array<Colour, 4> colours{c_white, c_white, c_white, c_white};
  double alpha = 1;
};

// The bytes behind a frame's names and texts. Its blocks stay from frame to frame, so a frame
// like the last one allocates nothing, and a view into them stays put while the frame grows.
class TextStore {
 public:
  std::string_view keep(std::string_view s) {
    if (s.empty()) return {};
    if (s.size() > room_) return keep_in_next_block(s);
    char* at = next_;
    std::memcpy(at, s.data(), s.size());
    next_ += s.size(), room_ -= s.size();
    return {at, s.size()};
  }
  void clear();

 private:
  std::string_view keep_in_next_block(std::string_view s);
  static constexpr size_t kBlock = 16 * 1024;
  struct Block {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
  };
  std::vector<Block> blocks_;
  size_t block_ = 0;  // the block being filled
  char* next_ = nullptr;
  size_t room_ = 0;  // bytes left in it from next_
};
// One of the five horizontally tiled background layers behind everything.
struct BackgroundLayer {
  std::string sprite;
  bool visible = false;
  double x = 0, y = 0;
};

struct FrameRecord {
  Colour background = c_black;
  std::array<BackgroundLayer, 5> layers;
  std::vector<DrawCall> calls;
  TextStore texts;  // what the calls' names, texts and fonts view
};

// The TrueType face behind a named font, so a backend renders with the face the metrics
// measure; an empty file means no face (rough metrics).
struct FontFace {
  std::string file;
  int size = 0;
};

// Text metrics per named font; the art module supplies the real faces.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual FontFace face(const std::string& /*font*/) const { return {}; }
  virtual double width(const std::string& font, const std::string& text) const;
  virtual double height(const std::string& font, const std::string& text) const;
  // Height of one line of the font.
  virtual double line_height(const std::string& font) const;
};

class Draw {
 public:
  Draw();

  DrawState state;
  void set_colour(Colour c) { state.colour = c; }
  void set_alpha(double a) { state.alpha = a; }
  void set_font(const std::string& f) { state.font = f; }
  void set_halign(HAlign h) { state.halign = h; }
  void set_valign(VAlign v) { state.valign = v; }
  void set_additive(bool a) { state.additive = a; }

  void sprite(std::string_view name, double frame, double x, double y, double xscale = 1,
              double yscale = 1, double angle = 0, Colour blend = c_white, double alpha = 1);
  // The same, with a name this frame's record already holds (a call's name from this frame),
  // so nothing is copied: for runs of many sprites of one name.
  void sprite_of_kept_name(std::string_view kept, double frame, double x, double y, double xscale,
                           double yscale, double angle, Colour blend, double alpha) {
    record_.calls.emplace_back(kept, frame, x, y, xscale, yscale, angle, blend, alpha,
                               state.additive);
  }
  void text(double x, double y, std::string_view t);
  void text_transformed(double x, double y, std::string_view t, double xscale, double yscale,
                        double angle);
  // Corners: top-left, top-right, bottom-right, bottom-left.
  void text_colour(double x, double y, std::string_view t, Colour c1, Colour c2, Colour c3,
                   Colour c4, double alpha);
  void text_transformed_colour(double x, double y, std::string_view t, double xscale,
                               double yscale, double angle, Colour c1, Colour c2, Colour c3,
                               Colour c4, double alpha);
  // This frame's last call again at (x, y) with the colour and alpha in force, or with the
  // corners and alpha given: the same text, font, alignment and transform, for the passes of an
  // outlined text. Nothing when the last call is not a text.
  void text_again(double x, double y);
  void text_again_colour(double x, double y, Colour c1, Colour c2, Colour c3, Colour c4,
                         double alpha);
  void rectangle(double x1, double y1, double x2, double y2, bool outline);
  void rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                        Colour c3, Colour c4, bool outline);
  void line_width(double x1, double y1, double x2, double y2, double width);

  double string_width(const std::string& t) const;
  double string_height(const std::string& t) const;

  void set_metrics(std::shared_ptr<const FontMetrics> m) { metrics_ = std::move(m); }
  const FontMetrics& metrics() const { return *metrics_; }

  // Called by the runtime around the drawing steps.
  void begin_frame();
  FrameRecord& record() { return record_; }
  const FrameRecord& record() const { return record_; }

 private:
  // A text call with the state in force, made at the end of the record.
  DrawCall& text_call(double x, double y, std::string_view t);
  std::shared_ptr<const FontMetrics> metrics_;
  FrameRecord record_;
};

struct OutWait;

// A backend that turns a frame record into pixels (the SDL window, an off-screen surface).
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void render(const FrameRecord& frame) = 0;
  // The last rendered frame as PNG bytes; false when this canvas cannot make them.
  virtual bool encode_png(std::string& /*png*/) { return false; }
  // Writes them as an out file (runtime/out_file), whose wait for a reader `wait` ends.
  bool save_png(const std::string& path, const OutWait& wait);
};

}  // namespace fv
