#pragma once
// What the runtime knows of a sprite without drawing it: size, origin, frames and the box used
// for taps. Painters (src/art) fill the catalogue; the runtime only reads it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/string_hash.h"

namespace fv {

struct SpriteInfo {
  int width = 1, height = 1;
  double xorigin = 0, yorigin = 0;
  int frames = 1;
  // Box in sprite pixels, inclusive-exclusive: [left, right) x [top, bottom).
  double box_left = 0, box_top = 0, box_right = 1, box_bottom = 1;
};

// Straight (non-premultiplied) RGBA, row-major, width * height * 4 bytes.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

class SpriteCatalog {
 public:
  using Painter = std::function<Image(int frame)>;
  void add(const std::string& name, const SpriteInfo& info, Painter painter = {});
  const SpriteInfo* find(std::string_view name) const;
  bool has_painter(std::string_view name) const;
  // Empty image when the sprite or its painter is unknown.
  Image paint(std::string_view name, int frame) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    SpriteInfo info;
    Painter painter;
  };
  // By hash: the frame looks sprites up by name many times.
  std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
  const Entry* entry(std::string_view name) const;
};

}  // namespace fv
