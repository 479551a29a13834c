#include "runtime/sprites.h"

namespace fv {

void SpriteCatalog::add(const std::string& name, const SpriteInfo& info, Painter painter) {
  entries_[name] = Entry{info, std::move(painter)};
}

const SpriteInfo* SpriteCatalog::find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.info;
}

bool SpriteCatalog::has_painter(std::string_view name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && static_cast<bool>(it->second.painter);
}

Image SpriteCatalog::paint(std::string_view name, int frame) const {
  auto it = entries_.find(name);
  if (it == entries_.end() || !it->second.painter) return {};
  return it->second.painter(frame);
}

std::vector<std::string> SpriteCatalog::names() const {
  std::vector<std::string> out;
  for (const auto& [n, e] : entries_) out.push_back(n);
  return out;
}

}  // namespace fv
