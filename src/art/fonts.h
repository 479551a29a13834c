#pragma once
// The named fonts: one TrueType face and size each, from Debian's DejaVu packages. The same
// faces measure text headless and render it in the window, so layouts agree.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/canvas.h"

namespace fv::art {

struct FontSpec {
  std::string_view name;
  std::string_view file;  // under one of the font folders
  int size;               // pixels (72 dpi points)
};

// Sizes chosen for the uses: small captions 12 px apart, main lines 16 px apart, titles and
// the top bar a step larger, critical hits the largest of the battle, the game's title larger.
inline constexpr std::array<FontSpec, 6> kFonts{{
    {"small_font", "DejaVuSansCondensed-Bold.ttf", 8},
    {"main_font", "DejaVuSansCondensed-Bold.ttf", 11},
    {"title_font", "DejaVuSans-Bold.ttf", 13},
    {"boss_font", "DejaVuSerifCondensed-Bold.ttf", 18},
    {"title_xl_font", "DejaVuSans-Bold.ttf", 20},
    {"menu_text_font", "DejaVuSerifCondensed-Bold.ttf", 30},
}};
// A draw state without a known font name measures and renders as this one.
inline constexpr std::string_view kDefaultFont = "main_font";

// Full path of a face file, or empty when no font folder has it.
std::string find_font_file(std::string_view file);

// Metrics from the real faces; fonts whose file is missing fall back to the rough metrics.
class TtfMetrics : public FontMetrics {
 public:
  // The game's fonts, or another table (tests).
  explicit TtfMetrics(std::span<const FontSpec> fonts = kFonts);
  ~TtfMetrics() override;
  TtfMetrics(const TtfMetrics&) = delete;
  TtfMetrics& operator=(const TtfMetrics&) = delete;

  FontFace face(const std::string& font) const override;
  double width(const std::string& font, const std::string& text) const override;
  double line_height(const std::string& font) const override;
  // True when the named font's face was opened.
  bool loaded(const std::string& font) const;

 private:
  struct Face;
  const Face* find(const std::string& font) const;
  bool ttf_ok_ = false;
  std::vector<std::string> names_;
  std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
  // Screens measure the same few texts every frame; shaping them each time is costly.
  mutable std::unordered_map<std::string, double> widths_;
  mutable std::string width_key_;
};

}  // namespace fv::art
