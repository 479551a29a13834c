#pragma once
// What the runtime knows of a sprite without drawing it: size, origin, frames and the box used
// for taps. Painters (src/art) fill the catalogue; the runtime only reads it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  SpriteCatalog() = default;
  // The index views the map's keys: a copy would view another catalogue's.
  SpriteCatalog(const SpriteCatalog&) = delete;
  SpriteCatalog& operator=(const SpriteCatalog&) = delete;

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
  std::map<std::string, Entry, std::less<>> entries_;  // in name order, for names()
  // The same entries by hash: the frame looks sprites up by name many times.
  std::unordered_map<std::string_view, const Entry*> by_name_;
  const Entry* entry(std::string_view name) const;
};

}  // namespace fv
