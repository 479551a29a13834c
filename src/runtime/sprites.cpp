/*
 * Keeps sprite facts and optional painters by name; single-name lookups go through entry, so an
 * unknown name gives null, false or an empty image.
 */
#include "runtime/sprites.h"

#include <algorithm>

namespace fv {

void SpriteCatalog::add(const std::string& name, const SpriteInfo& info, Painter painter) {
  // A repeated name replaces info and painter both; re-adding without a painter drops the old one.
  entries_.insert_or_assign(name, Entry{info, std::move(painter)});
}

const SpriteCatalog::Entry* SpriteCatalog::entry(std::string_view name) const {
  auto it = entries_.find(name);
  // The pointer outlives a rehash by later adds, as map nodes don't move.
  return it == entries_.end() ? nullptr : &it->second;
}

const SpriteInfo* SpriteCatalog::find(std::string_view name) const {
  const Entry* e = entry(name);
  return e ? &e->info : nullptr;
}

bool SpriteCatalog::has_painter(std::string_view name) const {
  const Entry* e = entry(name);
  return e && static_cast<bool>(e->painter);
}

Image SpriteCatalog::paint(std::string_view name, int frame) const {
  const Entry* e = entry(name);
  // Calling an empty std::function would throw.
  if (!e || !e->painter) return {};
  return e->painter(frame);
}

std::vector<std::string> SpriteCatalog::names() const {
  std::vector<std::string> out;
  for (const auto& [n, e] : entries_) out.push_back(n);
  std::sort(out.begin(), out.end());  // in name order, whatever the hash's
  return out;
}

}  // namespace fv
