#pragma once
// The battle screen's plain pieces: the tint over the whole screen, the wave indicator of the
// top bar, and the icons that anchor the shard and speed texts.
#include "core/game.h"

namespace fv {

// Only its art.
class screen_tint : public GameEntity {
  FV_KIND(screen_tint)
 public:
  void create() override;
};

// One art frame per wave: frame `wave` - 1. Anchors the stage text.
class waves : public GameEntity {
  FV_KIND(waves)
 public:
  void create() override;
  void step() override;
};

class dust_icon : public GameEntity {
  FV_KIND(dust_icon)
 public:
  void create() override;
};

class speed_icon : public GameEntity {
  FV_KIND(speed_icon)
 public:
  void create() override;
};

}  // namespace fv
