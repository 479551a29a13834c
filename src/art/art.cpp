/*
 * Fills a runtime's sprite catalogue, text metrics and sounds in one pass, and can then list the
 * sprites that still have no painter. The check reads the catalogue, the entities and the last
 * frame's record, so it sees run-time names only once the game has spawned and drawn something.
 */
#include "art/art.h"

#include <algorithm>
#include <memory>
#include <set>

#include "art/fonts.h"
#include "art/sounds.h"
#include "art/sprites.h"

namespace fv::art {

void install(Runtime& rt) {
  add_common_sprites(rt.sprites());
  add_battle_sprites(rt.sprites());
  add_frontend_sprites(rt.sprites());
  add_menu_sprites(rt.sprites());
  add_prestige_sprites(rt.sprites());
  add_unit_sprites(rt.sprites());
  add_weapon_sprites(rt.sprites());
  add_boss_sprites(rt.sprites());
  add_effect_sprites(rt.sprites());
  add_party_sprites(rt.sprites());
  add_guide_sprites(rt.sprites());
  add_story_sprites(rt.sprites());
  add_market_sprites(rt.sprites());
  add_trophy_sprites(rt.sprites());
  add_village_sprites(rt.sprites());
  add_artifact_sprites(rt.sprites());
  add_pet_sprites(rt.sprites());
  add_skill_sprites(rt.sprites());
  add_factory_sprites(rt.sprites());
  add_drone_sprites(rt.sprites());
  rt.draw().set_metrics(std::make_shared<TtfMetrics>());
  add_sounds(rt.audio());
}

// Names gather in a set, so the result is sorted and holds each one once, however many sources use
// it.
std::vector<std::string> unpainted(const Runtime& rt, const std::vector<std::string>& extra) {
  std::set<std::string> used(extra.begin(), extra.end());
  for (const std::string& n : rt.sprites().names()) used.insert(n);
  for (const Entity* e : rt.entities())
    if (!e->sprite.empty()) used.insert(e->sprite);
  const FrameRecord& rec = rt.draw().record();
  // The recorded layers and the runtime's present ones can differ, so both are read.
  for (const auto* layers : {&rec.layers, &rt.layers()})
    for (const BackgroundLayer& l : *layers)
      if (!l.sprite.empty()) used.insert(l.sprite);
  // The kind matters because a text call keeps its text in name, which would be reported as a
  // missing sprite.
  for (const DrawCall& c : rec.calls)
    if (c.kind == DrawCall::Kind::sprite) used.emplace(c.name);
  std::vector<std::string> out;
  for (const std::string& n : used)
    if (!rt.sprites().has_painter(n)) out.push_back(n);
  return out;
}

}  // namespace fv::art
