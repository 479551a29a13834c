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

 protected:
  // Frees every texture; a subclass that owns the renderer calls it before destroying that.
  void release_textures();
  SDL_Renderer* renderer_ = nullptr;

 private:
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t used = 0;
  };
  void draw_layers(const FrameRecord& frame);
  void draw_sprite(const DrawCall& c);
  void draw_text(const DrawCall& c);
  void draw_rect(const DrawCall& c);
  void draw_line(const DrawCall& c);
  void placeholder(double x1, double y1, double x2, double y2, double alpha);
  SDL_Texture* sprite_texture(std::string_view name, int frame);
  TTF_Font* font_for(const std::string& font);
  const CachedText* text_texture(const DrawCall& c, TTF_Font* font);
  void rough_text(const DrawCall& c);

  const Runtime& rt_;
  bool ttf_ok_ = false;
  std::uint64_t renders_ = 0;
  std::map<std::string, SDL_Texture*> sprites_;  // "name#frame"; null: could not be made
  std::map<std::string, TTF_Font*> fonts_;       // "file#size"; null: could not be opened
  std::map<std::string, CachedText> texts_;
};

// A canvas on its own 360x640 RGBA surface; writes PNG files.
class OffscreenCanvas : public SdlCanvas {
 public:
  // Null when SDL cannot give a surface or a software renderer.
  static std::unique_ptr<OffscreenCanvas> create(const Runtime& rt);
  ~OffscreenCanvas() override;

  void render(const FrameRecord& frame) override;
  bool save_png(const std::string& path) override;
  // Pixel of the last rendered frame (out of range: black).
  Colour pixel(int x, int y) const;
  SDL_Surface* surface() const { return surface_; }

 private:
  OffscreenCanvas(const Runtime& rt, SDL_Surface* s, SDL_Renderer* r);
  SDL_Surface* surface_ = nullptr;
};

}  // namespace fv::sdl
