#pragma once
// Sprite painters, one file per group of screens. Each add_* registers its sprites' metadata
// and painters; install() calls them all. A new group adds a file and one call in art.cpp.
#include <functional>
#include <string>

#include "art/palette.h"
#include "art/raster.h"
#include "runtime/sprites.h"

namespace fv::art {

void add_common_sprites(SpriteCatalog& cat);
void add_battle_sprites(SpriteCatalog& cat);
void add_frontend_sprites(SpriteCatalog& cat);
void add_menu_sprites(SpriteCatalog& cat);
void add_prestige_sprites(SpriteCatalog& cat);
void add_unit_sprites(SpriteCatalog& cat);
void add_weapon_sprites(SpriteCatalog& cat);
void add_boss_sprites(SpriteCatalog& cat);
void add_effect_sprites(SpriteCatalog& cat);
void add_party_sprites(SpriteCatalog& cat);
void add_guide_sprites(SpriteCatalog& cat);
void add_story_sprites(SpriteCatalog& cat);
void add_market_sprites(SpriteCatalog& cat);
void add_trophy_sprites(SpriteCatalog& cat);
void add_village_sprites(SpriteCatalog& cat);
void add_artifact_sprites(SpriteCatalog& cat);
void add_skill_sprites(SpriteCatalog& cat);
void add_pet_sprites(SpriteCatalog& cat);

// A button face with a dark rim and a glossy upper half, for buttons smaller than the common 100x34.
void paint_small_button(Raster& r, const pal::ButtonColours& c);
void add_factory_sprites(SpriteCatalog& cat);
void add_drone_sprites(SpriteCatalog& cat);

// Registers a sprite whose box is the whole image, painted frame by frame into a raster of
// its size.
void add_painted(SpriteCatalog& cat, const std::string& name, int width, int height,
                 double xorigin, double yorigin, int frames,
                 std::function<void(Raster&, int frame)> paint);
// As add_painted, with a tap box narrower than the image.
void add_painted_box(SpriteCatalog& cat, const std::string& name, SpriteInfo info,
                     std::function<void(Raster&, int frame)> paint);

}  // namespace fv::art
