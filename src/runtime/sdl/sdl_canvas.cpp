#include "runtime/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fv::sdl {

namespace {

// A text or resized copy unused this many frames leaves its cache.
constexpr std::uint64_t kKeepRenders = 60;

bool finite(double v) { return std::isfinite(v); }

Uint8 byte_alpha(double a) {
  if (!finite(a)) return 0;
  return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

SDL_Color sdl_colour(Colour c, double alpha) { return {c.r, c.g, c.b, byte_alpha(alpha)}; }

// The PNG is made in memory and then written whole, so every write to the file and its close
// are checked: SDL_image's own file writer lets a failed flush (a full disk) pass.
std::string& png_bytes(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }
size_t append_to_string(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  png_bytes(rw).append(static_cast<const char*>(data), size * count);
  return count;
}
Sint64 string_size(SDL_RWops* rw) { return static_cast<Sint64>(png_bytes(rw).size()); }
Sint64 tell_only(SDL_RWops* rw, Sint64 offset, int whence) {
  return offset == 0 && whence != RW_SEEK_SET ? string_size(rw) : -1;
}
size_t read_nothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int close_string_rw(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

double align_factor(HAlign h) { return h == HAlign::left ? 0 : h == HAlign::center ? 0.5 : 1; }
double align_factor(VAlign v) { return v == VAlign::top ? 0 : v == VAlign::middle ? 0.5 : 1; }

std::vector<std::string> split_lines(std::string_view t) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = t.find('\n', start);
    if (end == std::string_view::npos) {
      out.emplace_back(t.substr(start));
      return out;
    }
    out.emplace_back(t.substr(start, end - start));
    start = end + 1;
  }
}

// The destination of a texture copy on whole pixels. A texture placed at a fractional pixel is
// sampled, under nearest filtering, exactly on the borders between its texels wherever a
// fraction is one half (a centred text of odd width), and a GPU then picks the texel on either
// side from column to column: letters lose and double columns, and the outline passes show
// through. The software renderer of the screenshots drops the fractions (towards zero) of the
// place and of the size; doing the same here draws alike on every renderer.
SDL_FRect whole_pixels(double x, double y, double w, double h) {
  return {static_cast<float>(std::trunc(x)), static_cast<float>(std::trunc(y)),
          static_cast<float>(std::trunc(w)), static_cast<float>(std::trunc(h))};
}

// The texel of a side of `n` texels that pixel `i` of its stretch to `size` pixels shows. SDL's
// nearest scaler steps in 16.16 fixed point from the middle of the first pixel. It scales no
// side past 65535 pixels; past that the middle of each pixel is taken exactly.
int stretch_texel(double i, int n, double size) {
  if (size <= 0xFFFF) {
    const std::uint64_t step = (static_cast<std::uint64_t>(n) << 16) / static_cast<std::uint64_t>(size);
    return static_cast<int>((step / 2 + static_cast<std::uint64_t>(i) * step) >> 16);
  }
  const long double t = (static_cast<long double>(i) + 0.5L) * n / size;
  return static_cast<int>(std::min<long double>(n - 1, t));
}

// Nearest texels whatever SDL_RENDER_SCALE_QUALITY says: the art is pixel art, and the
// screenshots are made so.
SDL_Texture* texture_of(SDL_Renderer* r, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

SDL_Vertex vertex(double x, double y, SDL_Color c) {
  return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, c, {0, 0}};
}

// A quad of four corners (clockwise from top-left), each with its colour.
void quad(SDL_Renderer* r, const SDL_Vertex (&v)[4]) {
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, kIdx, 6);
}

// Bilinear mix of the four corners (top-left, top-right, bottom-right, bottom-left).
Colour corner_mix(const std::array<Colour, 4>& c, double u, double v) {
  auto ch = [&](auto get) {
    double top = get(c[0]) + (get(c[1]) - get(c[0])) * u;
    double bottom = get(c[3]) + (get(c[2]) - get(c[3])) * u;
    return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * v));
  };
  return {ch([](Colour k) { return double(k.r); }), ch([](Colour k) { return double(k.g); }),
          ch([](Colour k) { return double(k.b); })};
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Runtime& rt) : renderer_(renderer), rt_(rt) {
  ttf_ok_ = TTF_Init() == 0;
  SDL_RendererInfo info{};
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlCanvas::~SdlCanvas() {
  release_textures();
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (ttf_ok_) TTF_Quit();
}

void SdlCanvas::release_textures() {
  auto drop = [](Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.pixels) SDL_FreeSurface(p.pixels);
  };
  for (auto& [k, p] : sprites_) drop(p);
  sprites_.clear();
  for (auto& [k, t] : texts_) drop(t);
  texts_.clear();
  for (auto& [k, r] : resized_)
    if (r.texture) SDL_DestroyTexture(r.texture);
  resized_.clear();
}

void SdlCanvas::render(const FrameRecord& frame) {
  if (!renderer_) return;
  ++renders_;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the letterbox bars
  SDL_SetRenderDrawColor(renderer_, frame.background.r, frame.background.g, frame.background.b, 255);
  SDL_Rect all{0, 0, kLogicalWidth, kLogicalHeight};
  SDL_RenderFillRect(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  draw_layers(frame);
  for (const DrawCall& c : frame.calls) {
    switch (c.kind) {
      case DrawCall::Kind::sprite: draw_sprite(c); break;
      case DrawCall::Kind::text: draw_text(c); break;
      case DrawCall::Kind::rect: draw_rect(c); break;
      case DrawCall::Kind::line: draw_line(c); break;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (renders_ - it->second.used > kKeepRenders) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = resized_.begin(); it != resized_.end();) {
    if (renders_ - it->second.used > (it->second.cut ? 0 : kKeepRenders)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = resized_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlCanvas::draw_layers(const FrameRecord& frame) {
  for (const BackgroundLayer& l : frame.layers) {
    if (!l.visible || l.sprite.empty() || !finite(l.x) || !finite(l.y)) continue;
    const SpriteInfo* info = rt_.sprites().find(l.sprite);
    const Picture* pic = info ? sprite_picture(l.sprite + "#0", l.sprite, 0) : nullptr;
    SDL_Texture* t = pic ? pic->texture : nullptr;
    if (!t) {
      placeholder(0, l.y, kLogicalWidth, l.y + 16, 1);
      continue;
    }
    double w = info->width;
    double x = std::fmod(l.x, w);
    if (x > 0) x -= w;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    for (; x < kLogicalWidth; x += w) {
      SDL_FRect dst = whole_pixels(x, l.y, w, info->height);
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    }
  }
}

const SdlCanvas::Picture* SdlCanvas::sprite_picture(const std::string& key, std::string_view name,
                                                     int frame) {
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second.texture ? &it->second : nullptr;
  Picture pic;
  Image img = rt_.sprites().paint(name, frame);
  if (img.width > 0 && img.height > 0 &&
      img.rgba.size() == static_cast<size_t>(img.width) * img.height * 4) {
    pic.pixels = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (pic.pixels) {
      const size_t row = static_cast<size_t>(img.width) * 4;
      for (int y = 0; y < img.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(pic.pixels->pixels) + y * pic.pixels->pitch,
                    &img.rgba[y * row], row);
      SDL_SetSurfaceBlendMode(pic.pixels, SDL_BLENDMODE_NONE);  // resized copies take it as it is
      pic.texture = texture_of(renderer_, pic.pixels);
    }
  }
  Picture& kept = sprites_[key] = pic;
  return kept.texture ? &kept : nullptr;
}

void SdlCanvas::copy(const std::string& key, const Picture& pic, const Placement& at,
                     SDL_BlendMode blend, Colour tint, double alpha) {
  const double sw = std::fabs(at.xscale), sh = std::fabs(at.yscale);
  const double cx = (at.xscale < 0 ? at.w - at.ax : at.ax) * sw;
  const double cy = (at.yscale < 0 ? at.h - at.ay : at.ay) * sh;
  // The whole stretch on whole pixels (see whole_pixels), kept in doubles: a scale read from a
  // save can make it far wider than a float or an int holds.
  const double x = std::trunc(at.x - cx), y = std::trunc(at.y - cy);
  const double w = std::trunc(at.w * sw), h = std::trunc(at.h * sh);
  if (!(w >= 1 && h >= 1) || !finite(x) || !finite(y) || !finite(w) || !finite(h)) return;
  // The part of the stretch (as placed, before the turn) the view can show.
  const SDL_Rect v = view();
  double left = std::max(0.0, v.x - x), right = std::min(w, v.x + v.w - x);
  double top = std::max(0.0, v.y - y), bottom = std::min(h, v.y + v.h - y);
  if (std::fmod(at.angle, 360) != 0) {
    // The view's corners turned back about the anchor, a few pixels wider for the turn's rounding.
    constexpr double kSlack = 3;
    const double rad = at.angle * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
    double lx = HUGE_VAL, hx = -HUGE_VAL, ly = HUGE_VAL, hy = -HUGE_VAL;
    for (double px : {double(v.x), double(v.x + v.w)})
      for (double py : {double(v.y), double(v.y + v.h)}) {
        const double dx = px - (x + cx), dy = py - (y + cy);
        const double qx = cx + c * dx - s * dy, qy = cy + s * dx + c * dy;
        lx = std::min(lx, qx), hx = std::max(hx, qx), ly = std::min(ly, qy), hy = std::max(hy, qy);
      }
    left = std::max(0.0, std::floor(lx) - kSlack), right = std::min(w, std::ceil(hx) + kSlack);
    top = std::max(0.0, std::floor(ly) - kSlack), bottom = std::min(h, std::ceil(hy) + kSlack);
  }
  if (!(left < right && top < bottom)) return;  // none of it can show

  // The turn's centre as SDL takes it, a float.
  const SDL_FPoint turn{static_cast<float>(cx), static_cast<float>(cy)};
  auto put = [&](SDL_Texture* t, double px, double py, double pw, double ph, SDL_FPoint centre) {
    if (!t) return;
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, byte_alpha(alpha));
    const SDL_FRect dst = whole_pixels(px, py, pw, ph);
    const int flip =
        (at.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -at.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  };
  // A whole multiple goes to the renderer as it is: a GPU scales it with no stretch on the CPU,
  // the software renderer stretches it as resized() does.
  const bool multiple = std::fmod(w, pic.pixels->w) == 0 && std::fmod(h, pic.pixels->h) == 0;
  const bool on_cpu = !multiple || software_;
  const bool whole = left == 0 && top == 0 && right == w && bottom == h;
  if (!on_cpu || whole || w * h <= whole_limit_) {
    if (on_cpu && (w != pic.pixels->w || h != pic.pixels->h))
      largest_stretch_ = std::max(largest_stretch_, w * h);
    if (multiple) put(pic.texture, x, y, w, h, turn);
    else if (w <= INT_MAX && h <= INT_MAX)
      put(resized(key, pic, static_cast<int>(w), static_cast<int>(h)), x, y, w, h, turn);
    return;
  }
  // Only the part the view can show, taken from the mirrored side where the copy is mirrored.
  const Cut part{w, h, at.xscale < 0 ? w - right : left, at.yscale < 0 ? h - bottom : top,
                 static_cast<int>(right - left), static_cast<int>(bottom - top)};
  // The whole copy's centre moved by whole pixels, in floats (a whole pixel below 2^24 is exact
  // in one): through a double, GCC 12 at -O2 loses the float rounding of cx once x and y share a
  // vector, and the cut turned about a point a float step off.
  put(stretched_part(key, pic, part), x + left, y + top, part.w, part.h,
      {turn.x - static_cast<float>(left), turn.y - static_cast<float>(top)});
}

// At a whole multiple of its size every pixel centre falls inside one texel, so any renderer
// picks the same ones. Other sizes put centres on texel borders (1.5 times: every third), where
// a GPU picks either side; there the copy is scaled here once, as the software renderer scales.
SDL_Texture* SdlCanvas::resized(const std::string& key, const Picture& pic, int w, int h) {
  std::string sized = key + '\x1e' + std::to_string(w) + 'x' + std::to_string(h);
  if (const Resized* kept = kept_copy(sized)) return kept->texture;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s && SDL_BlitScaled(pic.pixels, nullptr, s, nullptr) != 0) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return keep_copy(sized, s, false);
}

SDL_Texture* SdlCanvas::stretched_part(const std::string& key, const Picture& pic, const Cut& cut) {
  char where[160];
  std::snprintf(where, sizeof where, "\x1e%.17gx%.17g@%.17g,%.17g+%dx%d", cut.sw, cut.sh, cut.x,
                cut.y, cut.w, cut.h);
  std::string sized = key + where;
  if (const Resized* kept = kept_copy(sized)) return kept->texture;
  largest_stretch_ = std::max(largest_stretch_, double(cut.w) * cut.h);
  const SDL_Surface* from = pic.pixels;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cut.w, cut.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    std::vector<int> column(cut.w);
    for (int u = 0; u < cut.w; ++u) column[u] = stretch_texel(cut.x + u, from->w, cut.sw);
    for (int v = 0; v < cut.h; ++v) {
      const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                       stretch_texel(cut.y + v, from->h, cut.sh) * from->pitch);
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + v * s->pitch);
      for (int u = 0; u < cut.w; ++u) out[u] = in[column[u]];
    }
  }
  return keep_copy(sized, s, true);
}

const SdlCanvas::Resized* SdlCanvas::kept_copy(const std::string& sized) {
  auto it = resized_.find(sized);
  if (it == resized_.end()) return nullptr;
  it->second.used = renders_;
  return &it->second;
}

SDL_Texture* SdlCanvas::keep_copy(const std::string& sized, SDL_Surface* s, bool cut) {
  Resized r;
  r.texture = s ? texture_of(renderer_, s) : nullptr;
  r.used = renders_;
  r.cut = cut;
  if (s) SDL_FreeSurface(s);
  resized_[sized] = r;
  return r.texture;
}

SDL_Rect SdlCanvas::view() const {
  SDL_Rect v{0, 0, kLogicalWidth, kLogicalHeight};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&v, &clip, &v)) v = {0, 0, 0, 0};
  }
  return v;
}

void SdlCanvas::placeholder(double x1, double y1, double x2, double y2, double alpha) {
  SDL_Color m = sdl_colour(Colour{255, 0, 255}, alpha);
  const SDL_Vertex v[4] = {vertex(x1, y1, m), vertex(x2, y1, m), vertex(x2, y2, m), vertex(x1, y2, m)};
  quad(renderer_, v);
}

void SdlCanvas::draw_sprite(const DrawCall& c) {
  if (!finite(c.x) || !finite(c.y) || !finite(c.xscale) || !finite(c.yscale) || !finite(c.angle))
    return;
  if (c.xscale == 0 || c.yscale == 0) return;
  const SpriteInfo* info = rt_.sprites().find(c.name);
  int frames = info ? std::max(1, info->frames) : 1;
  int frame = 0;
  if (finite(c.frame)) {
    double f = std::fmod(std::floor(c.frame), frames);
    frame = static_cast<int>(f < 0 ? f + frames : f);
  }
  std::string key = std::string(c.name) + "#" + std::to_string(frame);
  const Picture* pic = info ? sprite_picture(key, c.name, frame) : nullptr;
  if (!pic) {
    // Unknown or unpainted: a magenta box where the sprite would be (16x16 when unknown).
    double w = info ? info->width : 16, h = info ? info->height : 16;
    double ox = info ? info->xorigin : 8, oy = info ? info->yorigin : 8;
    double x1 = c.x - ox * c.xscale, y1 = c.y - oy * c.yscale;
    double x2 = x1 + w * c.xscale, y2 = y1 + h * c.yscale;
    placeholder(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c.alpha);
    return;
  }
  copy(key, *pic,
       {double(info->width), double(info->height), double(info->xorigin), double(info->yorigin),
        c.x, c.y, c.xscale, c.yscale, c.angle},
       c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, c.colours[0], c.alpha);
}

TTF_Font* SdlCanvas::font_for(const std::string& font) {
  FontFace face = rt_.draw().metrics().face(font);
  if (!ttf_ok_ || face.file.empty() || face.size <= 0) return nullptr;
  std::string key = face.file + "#" + std::to_string(face.size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(face.file.c_str(), face.size);
  fonts_[key] = f;
  return f;
}

double SdlCanvas::text_width(const std::string& font, const std::string& text) {
  TTF_Font* f = font_for(font);
  if (!f) return rt_.draw().metrics().width(font, text);
  int best = 0;
  for (const std::string& line : split_lines(text)) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) best = std::max(best, w);
  }
  return best;
}

// The whole text block as one texture: each line aligned within the block as the call asks,
// every pixel tinted by the four-corner gradient over the block.
const SdlCanvas::CachedText* SdlCanvas::text_texture(const DrawCall& c, TTF_Font* font,
                                                     std::string& key) {
  key = std::string(c.font) + '\x1f' + std::string(c.name) + '\x1f' +
        std::to_string(static_cast<int>(c.halign));
  for (const Colour& k : c.colours) key += {static_cast<char>(k.r), static_cast<char>(k.g), static_cast<char>(k.b)};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = renders_;
    return &it->second;
  }
  std::vector<std::string> lines = split_lines(c.name);
  int skip = std::max(1, TTF_FontLineSkip(font));
  std::vector<SDL_Surface*> rendered;
  int w = 0;
  for (const std::string& line : lines) {
    SDL_Surface* s = nullptr;
    if (!line.empty()) {
      if (SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
      }
    }
    if (s) w = std::max(w, s->w);
    rendered.push_back(s);
  }
  int h = skip * static_cast<int>(lines.size());
  CachedText entry;
  entry.width = w, entry.height = h, entry.used = renders_;
  SDL_Surface* block = w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  if (block) {
    SDL_FillRect(block, nullptr, 0);
    for (size_t i = 0; i < rendered.size(); ++i) {
      SDL_Surface* s = rendered[i];
      if (!s) continue;
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{static_cast<int>(std::lround((w - s->w) * align_factor(c.halign))),
                  static_cast<int>(i) * skip, s->w, s->h};
      SDL_BlitSurface(s, nullptr, block, &at);
    }
    SDL_LockSurface(block);
    auto* px = static_cast<std::uint8_t*>(block->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = px + y * block->pitch + x * 4;
        Colour k = corner_mix(c.colours, w > 1 ? double(x) / (w - 1) : 0, h > 1 ? double(y) / (h - 1) : 0);
        p[0] = k.r, p[1] = k.g, p[2] = k.b;
      }
    SDL_UnlockSurface(block);
    entry.texture = texture_of(renderer_, block);
    if (entry.texture) {
      SDL_SetSurfaceBlendMode(block, SDL_BLENDMODE_NONE);  // resized copies take it as it is
      entry.pixels = block;
    } else {
      SDL_FreeSurface(block);
    }
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
  return &(texts_[key] = entry);
}

void SdlCanvas::draw_text(const DrawCall& c) {
  if (!finite(c.x) || !finite(c.y) || !finite(c.xscale) || !finite(c.yscale) || !finite(c.angle))
    return;
  if (c.name.empty() || c.xscale == 0 || c.yscale == 0) return;
  TTF_Font* font = font_for(std::string(c.font));
  if (!font) {
    rough_text(c);
    return;
  }
  std::string key;
  const CachedText* t = text_texture(c, font, key);
  if (!t || !t->texture) return;
  copy(key, *t,
       {double(t->width), double(t->height), t->width * align_factor(c.halign),
        t->height * align_factor(c.valign), c.x, c.y, c.xscale, c.yscale, c.angle},
       SDL_BLENDMODE_BLEND, c_white, c.alpha);
}

// Without a face: one small block per character, so the text's place and extent still show.
void SdlCanvas::rough_text(const DrawCall& c) {
  const FontMetrics& m = rt_.draw().metrics();
  const std::string font(c.font), text(c.name);
  double lh = m.line_height(font);
  double bw = m.width(font, text) * std::fabs(c.xscale), bh = m.height(font, text) * std::fabs(c.yscale);
  double x0 = c.x - bw * align_factor(c.halign), y0 = c.y - bh * align_factor(c.valign);
  std::vector<std::string> lines = split_lines(c.name);
  SDL_Color col = sdl_colour(c.colours[0], c.alpha);
  for (size_t i = 0; i < lines.size(); ++i) {
    double lw = m.width(font, lines[i]) * std::fabs(c.xscale);
    double lx = x0 + (bw - lw) * align_factor(c.halign), ly = y0 + i * lh * std::fabs(c.yscale);
    double cw = 8 * std::fabs(c.xscale);
    for (double x = lx; x + 1 < lx + lw; x += cw) {
      const SDL_Vertex v[4] = {vertex(x + 1, ly + 3, col), vertex(x + cw - 1, ly + 3, col),
                               vertex(x + cw - 1, ly + lh * std::fabs(c.yscale) - 3, col),
                               vertex(x + 1, ly + lh * std::fabs(c.yscale) - 3, col)};
      quad(renderer_, v);
    }
  }
}

void SdlCanvas::draw_rect(const DrawCall& c) {
  if (!finite(c.x) || !finite(c.y) || !finite(c.x2) || !finite(c.y2)) return;
  // Both corners are inside the rectangle, as pixel coordinates.
  double x1 = std::min(c.x, c.x2), x2 = std::max(c.x, c.x2) + 1;
  double y1 = std::min(c.y, c.y2), y2 = std::max(c.y, c.y2) + 1;
  SDL_Color k[4];
  for (int i = 0; i < 4; ++i) k[i] = sdl_colour(c.colours[i], c.alpha);
  if (!c.outline) {
    const SDL_Vertex v[4] = {vertex(x1, y1, k[0]), vertex(x2, y1, k[1]), vertex(x2, y2, k[2]), vertex(x1, y2, k[3])};
    quad(renderer_, v);
    return;
  }
  // Four one-pixel edges, each shaded between its two corners.
  const SDL_Vertex top[4] = {vertex(x1, y1, k[0]), vertex(x2, y1, k[1]), vertex(x2, y1 + 1, k[1]), vertex(x1, y1 + 1, k[0])};
  const SDL_Vertex bottom[4] = {vertex(x1, y2 - 1, k[3]), vertex(x2, y2 - 1, k[2]), vertex(x2, y2, k[2]), vertex(x1, y2, k[3])};
  const SDL_Vertex left[4] = {vertex(x1, y1 + 1, k[0]), vertex(x1 + 1, y1 + 1, k[0]), vertex(x1 + 1, y2 - 1, k[3]), vertex(x1, y2 - 1, k[3])};
  const SDL_Vertex right[4] = {vertex(x2 - 1, y1 + 1, k[1]), vertex(x2, y1 + 1, k[1]), vertex(x2, y2 - 1, k[2]), vertex(x2 - 1, y2 - 1, k[2])};
  quad(renderer_, top);
  quad(renderer_, bottom);
  if (y2 - y1 > 2) {
    quad(renderer_, left);
    quad(renderer_, right);
  }
}

void SdlCanvas::draw_line(const DrawCall& c) {
  if (!finite(c.x) || !finite(c.y) || !finite(c.x2) || !finite(c.y2) || !finite(c.width)) return;
  double w = std::max(1.0, c.width) / 2;
  double dx = c.x2 - c.x, dy = c.y2 - c.y, len = std::hypot(dx, dy);
  double nx = 0, ny = w, tx = w, ty = 0;  // a point: a square of the width
  if (len > 0) nx = -dy / len * w, ny = dx / len * w, tx = 0, ty = 0;
  SDL_Color k = sdl_colour(c.colours[0], c.alpha);
  const SDL_Vertex v[4] = {vertex(c.x - tx + nx, c.y - ty + ny, k), vertex(c.x2 + tx + nx, c.y2 + ty + ny, k),
                           vertex(c.x2 + tx - nx, c.y2 + ty - ny, k), vertex(c.x - tx - nx, c.y - ty - ny, k)};
  quad(renderer_, v);
}

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(const Runtime& rt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(rt, s, r));
}

OffscreenCanvas::OffscreenCanvas(const Runtime& rt, SDL_Surface* s, SDL_Renderer* r)
    : SdlCanvas(r, rt), surface_(s) {}

OffscreenCanvas::~OffscreenCanvas() {
  release_textures();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(const FrameRecord& frame) {
  SdlCanvas::render(frame);
  SDL_RenderFlush(renderer_);  // the surface holds the pixels only after the queue runs
}

bool OffscreenCanvas::encode_png(std::string& png) {
  png.clear();
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->size = string_size;
  rw->seek = tell_only;
  rw->read = read_nothing;
  rw->write = append_to_string;
  rw->close = close_string_rw;
  rw->hidden.unknown.data1 = &png;
  return IMG_SavePNG_RW(surface_, rw, 1) == 0;  // closes `rw`
}

Colour OffscreenCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c_black;
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

}  // namespace fv::sdl
