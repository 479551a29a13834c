#pragma once
// The pictures of the PRESTIGE tab and of the run result overlay. They carry art and, the two
// buttons, the taps' hit areas; `prestige_controller` places and shows them and draws every
// text over them.
#include <string>

#include "core/game.h"
#include "menu/panel.h"

namespace fv {

// Art of the widgets.
inline constexpr const char* kShardIconArt = "icon_shards";
inline constexpr const char* kHaloArt = "halo_death";
inline constexpr const char* kDefeatBannerArt = "defeat_banner";
inline constexpr const char* kModifyPartyArt = "button_blue";
inline constexpr const char* kPrestigeLockedArt = "button_gray";
inline constexpr const char* kPrestigeOpenArt = "button_purple";
inline constexpr const char* kGnomeBoxArt = "charged_gnome_box";
inline constexpr const char* kGnomeArt = "charged_gnome";
// Class icons stand twice their art's size on the tab and on the overlay.
inline constexpr double kClassIconScale = 2;

// Still art at a scale, hidden until the controller shows it.
void wear_art(Entity& e, const char* art, double scale);

// The shard icon's heartbeat: 1.5 to 2 and back over 21 frames, shown or not.
struct ShardPulse {
  double scalecounter = 0;
  void step(Entity& icon);
};

// ---- The tab set: follows the bottom panel, shown while the PRESTIGE tab is open. ----------

class PrestigeTabWidget : public PanelWidget {
 public:
  explicit PrestigeTabWidget(const char* art, double scale = 1) : art_(art), scale_(scale) {}
  void create() override { wear_art(*this, art_, scale_); }

 private:
  const char* art_;
  double scale_;
};

// The class icon of party slot 1, 2 or 3 on the tab.
class slot_1_death1 : public PrestigeTabWidget {
  FV_KIND(slot_1_death1)
 public:
  slot_1_death1() : PrestigeTabWidget("icon_class_1", kClassIconScale) {}
};
class slot_2_death1 : public PrestigeTabWidget {
  FV_KIND(slot_2_death1)
 public:
  slot_2_death1() : PrestigeTabWidget("icon_class_1", kClassIconScale) {}
};
class slot_3_death1 : public PrestigeTabWidget {
  FV_KIND(slot_3_death1)
 public:
  slot_3_death1() : PrestigeTabWidget("icon_class_1", kClassIconScale) {}
};

class shards1 : public PrestigeTabWidget {
  FV_KIND(shards1)
 public:
  shards1() : PrestigeTabWidget(kShardIconArt, 1.5) {}
  void step() override { pulse.step(*this); }
  ShardPulse pulse;
};

class prestige_prestige : public PrestigeTabWidget {
  FV_KIND(prestige_prestige)
 public:
  prestige_prestige() : PrestigeTabWidget(kPrestigeLockedArt) {}
};

class prestige_modifyparty : public PrestigeTabWidget {
  FV_KIND(prestige_modifyparty)
 public:
  prestige_modifyparty() : PrestigeTabWidget(kModifyPartyArt) {}
};

class charged_gnome_button : public PrestigeTabWidget {
  FV_KIND(charged_gnome_button)
 public:
  charged_gnome_button() : PrestigeTabWidget(kGnomeBoxArt) {}
};

class charged_gnome_icon : public PrestigeTabWidget {
  FV_KIND(charged_gnome_icon)
 public:
  charged_gnome_icon() : PrestigeTabWidget(kGnomeArt) {}
};

// ---- The overlay set: stands where placed, shown while `death` is 1. ------------------------

class OverlayWidget : public GameEntity {
 public:
  explicit OverlayWidget(const char* art, double scale = 1) : art_(art), scale_(scale) {}
  void create() override { wear_art(*this, art_, scale_); }

 private:
  const char* art_;
  double scale_;
};

class slot_1_death : public OverlayWidget {
  FV_KIND(slot_1_death)
 public:
  slot_1_death() : OverlayWidget("icon_class_1", kClassIconScale) {}
};
class slot_2_death : public OverlayWidget {
  FV_KIND(slot_2_death)
 public:
  slot_2_death() : OverlayWidget("icon_class_1", kClassIconScale) {}
};
class slot_3_death : public OverlayWidget {
  FV_KIND(slot_3_death)
 public:
  slot_3_death() : OverlayWidget("icon_class_1", kClassIconScale) {}
};

class shards : public OverlayWidget {
  FV_KIND(shards)
 public:
  shards() : OverlayWidget(kShardIconArt, 1.5) {}
  void create() override;
  void step() override { pulse.step(*this); }
  ShardPulse pulse;
};

// The turning halo behind the overlay's shard icon.
class halo_death : public OverlayWidget {
  FV_KIND(halo_death)
 public:
  halo_death() : OverlayWidget(kHaloArt) {}
  void create() override;
  void step() override { image_angle += 1; }
};

// "DEFEAT!" popping in: 0 to 1 by 0.2, then back to 0.8 by 0.05, once per visit.
class defeat_banner : public GameEntity {
  FV_KIND(defeat_banner)
 public:
  void create() override;
  void step() override;
  double size = 0;
  double phase = 0;  // 0 growing, 1 shrinking
};

// The full-screen dimming under the overlay: up to 0.7 black by 0.05 a frame.
class black_box_controller : public GameEntity {
  FV_KIND(black_box_controller)
 public:
  void create() override { image_alpha = 0; }
  void draw() override;
};

}  // namespace fv
