#include "art/fonts.h"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

namespace fv::art {

namespace {
constexpr const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                     "/usr/local/share/fonts/dejavu"};

bool is_file(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

std::string find_font_file(std::string_view file) {
  for (const char* dir : kFontDirs) {
    std::string p = std::string(dir) + "/" + std::string(file);
    if (is_file(p)) return p;
  }
  return {};
}

struct TtfMetrics::Face {
  FontFace face;
  TTF_Font* font = nullptr;
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

TtfMetrics::TtfMetrics(std::span<const FontSpec> fonts) {
  for (const FontSpec& s : fonts) names_.emplace_back(s.name);
  // TTF_Init counts its callers, so each game holds its own reference; no video is needed.
  ttf_ok_ = TTF_Init() == 0;
  if (!ttf_ok_) return;
  for (const FontSpec& s : fonts) {
    std::string path = find_font_file(s.file);
    if (path.empty()) continue;
    TTF_Font* f = TTF_OpenFont(path.c_str(), s.size);
    if (!f) continue;
    auto face = std::make_unique<Face>();
    face->face = {path, s.size};
    face->font = f;
    faces_.emplace(std::string(s.name), std::move(face));
  }
}

TtfMetrics::~TtfMetrics() {
  faces_.clear();
  if (ttf_ok_) TTF_Quit();
}

const TtfMetrics::Face* TtfMetrics::find(const std::string& font) const {
  auto it = faces_.find(font);
  // A name the table does not know draws in the default font; a known font whose face is
  // missing keeps the rough metrics.
  if (it == faces_.end() && std::find(names_.begin(), names_.end(), font) == names_.end())
    it = faces_.find(kDefaultFont);
  return it == faces_.end() ? nullptr : it->second.get();
}

bool TtfMetrics::loaded(const std::string& font) const { return faces_.count(font) > 0; }

FontFace TtfMetrics::face(const std::string& font) const {
  const Face* f = find(font);
  return f ? f->face : FontFace{};
}

double TtfMetrics::width(const std::string& font, const std::string& text) const {
  const Face* f = find(font);
  if (!f) return FontMetrics::width(font, text);
  // The key's room is reused: most texts are measured every frame.
  std::string& key = width_key_;
  key.assign(font).append(1, '\n').append(text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  if (widths_.size() > 4096) widths_.clear();  // changing numbers must not grow it forever
  int best = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f->font, line.c_str(), &w, &h) == 0) best = std::max(best, w);
    start = end + 1;
  }
  widths_.emplace(std::move(key), best);
  return best;
}

double TtfMetrics::line_height(const std::string& font) const {
  const Face* f = find(font);
  return f ? TTF_FontLineSkip(f->font) : FontMetrics::line_height(font);
}

}  // namespace fv::art
