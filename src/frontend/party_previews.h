#pragma once
// The party screen's presentation widgets: the background panel, the popping start button and
// right race arrow, the hero and weapon previews of the browsed pair, the drone previews of slot
// IV and the turning rarity halo. The controller decides what shows; these only move and dress.
#include <optional>
#include <string>

#include "core/game.h"
#include "drone/hover.h"

namespace fv {

// How a widget pops in at creation and pulses on a tap; both end on the placed scale.
struct PopStyle {
  double depth;
  double divisor;  // the pop-in starts at the placed scale over this
  int frames;
  double pulse = 0;  // 0: no pulse
  int pulse_frames = 0;
};

// A widget that pops in when the screen opens and, with a pulse, swells on every release over it.
class PoppingWidget : public GameEntity {
 public:
  PoppingWidget(const char* art, PopStyle style) : art_(art), style_(style) {}
  void create() override;
  void step() override;
  double xscale = 1, yscale = 1;  // the placed scale

 private:
  const char* art_;
  PopStyle style_;
};

class create_char_tausta : public PoppingWidget {
  FV_KIND(create_char_tausta)
 public:
  create_char_tausta() : PoppingWidget("create_char_tausta", {0, 1.1, 5}) {}
};

// Hero preview: the battle art of the browsed race, at three times its size.
class ukko_creation : public GameEntity {
  FV_KIND(ukko_creation)
 public:
  void create() override;
  void step() override;
};

// Weapon preview: sways 3 pixels either side of its placed point on a 17-frame cycle.
class ase_creation : public GameEntity {
  FV_KIND(ase_creation)
 public:
  void create() override;
  void step() override;
  double xorig = 0, yorig = 0, scalecounter = 0;
};

// Slot IV's drone and its gun: they fly in from the left, then bob on a 33-frame cycle. They
// stay hidden, since slot IV is never selected.
class DronePreview : public GameEntity {
 public:
  DronePreview(const char* art, double depth) : art_(art), depth_(depth) {}
  void create() override;
  void step() override;
  DroneFlight flight;

 private:
  const char* art_;
  double depth_;
};

class drone_creation : public DronePreview {
  FV_KIND(drone_creation)
 public:
  drone_creation() : DronePreview("drone_creation", -10) {}
  // Drawn at three times its size, whatever its own scale.
  void draw() override;
};

class drone_ase_creation : public DronePreview {
  FV_KIND(drone_ase_creation)
 public:
  drone_ase_creation() : DronePreview("drone_ase_creation", -11) {}
};

// The rarity halo: one art frame per rarity, set by the controller; turns a degree a frame.
class halo : public GameEntity {
  FV_KIND(halo)
 public:
  void create() override;
  void step() override;
};

}  // namespace fv
