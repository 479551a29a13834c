#pragma once
// The SDL canvas: replays a frame record with an SDL renderer, either the window's or a
// software renderer on an off-screen surface (screenshots, tests; needs no display).
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace fv::sdl {

inline constexpr int kLogicalWidth = 360;
inline constexpr int kLogicalHeight = 640;

class SdlCanvas : public Canvas {
 public:
  // Draws with `renderer` (not owned), at the logical 360x640. Sprites come from the runtime's
  // catalogue, text faces from its metrics.
  SdlCanvas(SDL_Renderer* renderer, const Runtime& rt);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Draws the frame; the caller presents it.
  void render(const FrameRecord& frame) override;

  // Width of a text as this canvas lays it out (widest line of the rendered face).
  double text_width(const std::string& font, const std::string& text);

  // A scaled copy is stretched on the CPU. One of more pixels than this that the screen shows
  // only in part is stretched only where the screen can show it, texel for texel as the whole
  // stretch would place them; tests move the limit to draw both ways.
  void set_whole_stretch_limit(double pixels) { whole_limit_ = pixels; }
  // The most pixels one copy has been stretched to on the CPU, whole or cut.
  double largest_stretch() const { return largest_stretch_; }

 protected:
  // Frees every texture; a subclass that owns the renderer calls it before destroying that.
  void release_textures();
  SDL_Renderer* renderer_ = nullptr;

 private:
  // A texture with the pixels it was made from, which its resized copies are made from.
  struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
  };
  struct CachedText : Picture {
    int width = 0, height = 0;
    std::uint64_t used = 0;
  };
  struct Resized {
    SDL_Texture* texture = nullptr;
    std::uint64_t used = 0;
    bool cut = false;  // a part of a stretch: kept for the next frame only
  };
  // Texels [x, x + w) x [y, y + h) of a picture stretched to sw x sh (whole pixels; doubles hold
  // stretches far larger than any surface could).
  struct Cut {
    double sw = 0, sh = 0, x = 0, y = 0;
    int w = 0, h = 0;
  };
  // A w x h image whose anchor (ax, ay) in image pixels lands on (x, y), scaled (negative
  // mirrors) and turned counter-clockwise by `angle` degrees about the anchor.
  struct Placement {
    double w = 0, h = 0, ax = 0, ay = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
  };
  void draw_layers(const FrameRecord& frame);
  void draw_sprite(const DrawCall& c);
  void draw_text(const DrawCall& c);
  void draw_rect(const DrawCall& c);
  void draw_line(const DrawCall& c);
  void placeholder(double x1, double y1, double x2, double y2, double alpha);
  // Copies `pic` (cached under `key`) placed, tinted and blended as asked.
  void copy(const std::string& key, const Picture& pic, const Placement& at, SDL_BlendMode blend,
            Colour tint, double alpha);
  // The picture at w x h pixels, no whole multiple of its size, scaled as the software renderer
  // scales.
  SDL_Texture* resized(const std::string& key, const Picture& pic, int w, int h);
  // The part `cut` of the picture's stretch, made texel by texel.
  SDL_Texture* stretched_part(const std::string& key, const Picture& pic, const Cut& cut);
  // The copy kept under `sized`, marked used this frame; null when there is none.
  const Resized* kept_copy(const std::string& sized);
  // Keeps a texture of `s` (freed here; null: none could be made) under `sized`.
  SDL_Texture* keep_copy(const std::string& sized, SDL_Surface* s, bool cut);
  // The part of the screen (or of the clip in force) a copy can land on.
  SDL_Rect view() const;
  const Picture* sprite_picture(const std::string& key, std::string_view name, int frame);
  TTF_Font* font_for(const std::string& font);
  // The text's picture and its cache key.
  const CachedText* text_texture(const DrawCall& c, TTF_Font* font, std::string& key);
  void rough_text(const DrawCall& c);

  const Runtime& rt_;
  bool ttf_ok_ = false;
  bool software_ = false;  // the software renderer stretches a whole multiple on the CPU too
  double whole_limit_ = double(kLogicalWidth) * kLogicalHeight;
  double largest_stretch_ = 0;
  std::uint64_t renders_ = 0;
  std::map<std::string, Picture> sprites_;  // "name#frame"; no texture: could not be made
  std::map<std::string, TTF_Font*> fonts_;  // "file#size"; null: could not be opened
  std::map<std::string, CachedText> texts_;
  std::map<std::string, Resized> resized_;  // the picture's key and the size
};

// A canvas on its own 360x640 RGBA surface; writes PNG files.
class OffscreenCanvas : public SdlCanvas {
 public:
  // Null when SDL cannot give a surface or a software renderer.
  static std::unique_ptr<OffscreenCanvas> create(const Runtime& rt);
  ~OffscreenCanvas() override;

  void render(const FrameRecord& frame) override;
  bool encode_png(std::string& png) override;
  // Pixel of the last rendered frame (out of range: black).
  Colour pixel(int x, int y) const;
  SDL_Surface* surface() const { return surface_; }

 private:
  OffscreenCanvas(const Runtime& rt, SDL_Surface* s, SDL_Renderer* r);
  SDL_Surface* surface_ = nullptr;
};

}  // namespace fv::sdl
