// Pictures of the battle's particles that are more than a stock shape: the drifting mist, the
// flashes in the fog, crate splinters and an enemy's remains. Mist and flashes are white so
// the particles' colours tint them; the debris and remains carry their own colours. Each plays
// one frame per game frame, so the frames loop smoothly.
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

constexpr double kPi = std::numbers::pi;

// How wide a tumbling piece shows in a frame of n.
double tumble(int frame, int n) { return std::max(0.25, std::fabs(std::cos(kPi * frame / n))); }

void paint_mist(Raster& r, int frame) {
  // 128x48 soft cloud whose lumps breathe through the 16 frames and back.
  const double phase = 2 * kPi * frame / 16;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 128; ++x) {
      double dx = (x + 0.5 - 64) / 62, dy = (y + 0.5 - 24) / 22;
      double d = dx * dx + dy * dy;
      if (d >= 1) continue;
      double lumps = 0.75 + 0.25 * std::sin(x / 9.0 + phase) * std::cos(y / 7.0 - phase);
      double grain = 0.85 + 0.15 * noise(x / 6, y / 6, 17);
      r.blend(x, y, pal::white, (1 - d) * (1 - d) * lumps * grain);
    }
}

void paint_flash(Raster& r, int frame) {
  // 48x48 glow with four rays that flicker through 8 frames.
  const double flicker = 0.7 + 0.3 * std::sin(2 * kPi * frame / 8);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      double d = std::hypot(x + 0.5 - 24, y + 0.5 - 24) / 23;
      if (d < 1) r.blend(x, y, pal::white, (1 - d) * (1 - d) * flicker);
    }
  const double len = 14 + 8 * flicker;
  r.line(24 - len, 24, 24 + len, 24, 1.5, pal::white, 0.8);
  r.line(24, 24 - len, 24, 24 + len, 1.5, pal::white, 0.8);
}

void paint_crate_debris(Raster& r, int frame) {
  // 8x8 splinter of crate plank, turning over through 6 frames.
  double w = 3.6 * tumble(frame, 6);
  r.fill_rect(4 - w, 2.5, 4 + w, 5.5, pal::trunk);
  r.fill_rect(4 - w, 2.5, 4 + w, 3.3, pal::dirt, 0.9);
  if (w > 1.5) r.line(4 - w + 0.5, 4.6, 4 + w - 0.5, 4.6, 0.6, pal::dirt_dark);
}

void paint_remains(Raster& r, int frame, bool bone) {
  // 6x6 chunk of a slain enemy tumbling through 6 frames: flesh, or a bone.
  double w = 2.6 * tumble(frame, 6);
  if (bone) {
    r.line(3 - w, 3, 3 + w, 3, 1.2, pal::cloud);
    r.circle(3 - w, 3, 0.9, pal::cloud);
    r.circle(3 + w, 3, 0.9, pal::cloud);
  } else {
    r.ellipse(3, 3, std::max(0.8, w), 2.4, pal::enemy_dark);
    r.ellipse(3, 2.6, std::max(0.5, w - 0.7), 1.5, pal::enemy_body);
    r.ellipse(3, 3.4, 0.8, 0.6, pal::hp_red, 0.9);
  }
}

}  // namespace

void add_effect_sprites(SpriteCatalog& cat) {
  add_painted(cat, "particle_mist", 128, 48, 64, 24, 16, paint_mist);
  add_painted(cat, "particle_flash", 48, 48, 24, 24, 8, paint_flash);
  add_painted(cat, "particle_crate_debris", 8, 8, 4, 4, 6, paint_crate_debris);
  add_painted(cat, "particle_remains_1", 6, 6, 3, 3, 6,
              [](Raster& r, int f) { paint_remains(r, f, false); });
  add_painted(cat, "particle_remains_2", 6, 6, 3, 3, 6,
              [](Raster& r, int f) { paint_remains(r, f, true); });
}

}  // namespace fv::art
