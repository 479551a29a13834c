#pragma once
// Particle systems, types and emitters. Handles are positive integers drawn from one counter and
// never reused, so 0 (an unset field) and a handle of another kind name nothing; every call on a
// destroyed system or a stale handle does nothing.
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/colour.h"
#include "runtime/random.h"

namespace fv {

// The stock shapes. Each is drawn as the sprite named below: a white picture on a transparent
// ground, 64 x 64 with its origin at the centre, tinted by the particle's colour (the art paints
// them).
enum class ParticleShape { pixel, disk, square, line, smoke, explosion };
inline constexpr std::array<const char*, 6> kParticleShapeSprites{
    "pt_shape_pixel", "pt_shape_disk", "pt_shape_square",
    "pt_shape_line",  "pt_shape_smoke", "pt_shape_explosion"};
inline const char* shape_sprite(ParticleShape s) { return kParticleShapeSprites[static_cast<int>(s)]; }

enum class ParticleBlend { normal, additive };

// Every range is drawn uniformly at a particle's birth. Angles are degrees counter-clockwise
// from the right (270 = down); speeds in pixels per frame.
struct ParticleType {
  // Art: the shape, or the sprite when one is named. An animated sprite plays its frames one per
  // frame from its first; the drawn frame is the particle's age, which the canvas wraps.
  ParticleShape shape = ParticleShape::pixel;
  std::string sprite;
  bool animated = false;

  // Size multiplies the scale; the wiggle is a random offset of up to that amount each frame.
  double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;
  // Orientation of the art; it never follows the motion.
  double angle_min = 0, angle_max = 0, angle_incr = 0;
  // At birth, at mid-life and at death, blended in between.
  std::array<Colour, 3> colours{c_white, c_white, c_white};
  std::array<double, 3> alphas{1, 1, 1};
  ParticleBlend blend = ParticleBlend::normal;
  int life_min = 100, life_max = 100;  // frames
  // A slowing particle stops at 0 rather than turning back.
  double speed_min = 0, speed_max = 0, speed_incr = 0, speed_wiggle = 0;
  // A range whose maximum lies below its minimum (359..1) runs counter-clockwise through 0.
  double direction_min = 0, direction_max = 0;
  double gravity = 0, gravity_direction = 270;
};

struct Particle {
  std::shared_ptr<const ParticleType> type;  // as defined when the particle was born
  double x = 0, y = 0;
  double size = 1, angle = 0;
  int age = 0, life = 1;
  // This frame's wiggle offsets.
  double size_wobble = 0;

  // Speed in pixels per frame and direction in degrees, at the current age.
  double speed() const;
  double direction() const;
  // Colour and alpha at the current age.
  Colour colour() const;
  double alpha() const;

 private:
  friend class Particles;
  // Speed and direction, with the direction's cosine and sine worked out at birth. Gravity turns
  // a particle by adding to its velocity as a vector; from then on the direction is that unit
  // vector alone, so no frame needs an angle. A particle that only falls (gravity, with neither
  // a change of speed nor a wiggle) keeps its velocity itself as the vector.
  bool falls_ = false, turned_ = false;
  double speed_ = 0, direction_ = 0;
  double dir_cos_ = 1, dir_sin_ = 0;
  double vx_ = 0, vy_ = 0;  // x right, y up
};

class Particles {
 public:
  // A system keeps at most this many live particles; further births are dropped.
  static constexpr int kMaxParticles = 20000;

  int system_create(double depth = 0);
  // Removes the system with its emitters and live particles.
  void system_destroy(int system);
  bool system_exists(int system) const;
  void system_depth(int system, double depth);
  // Live particles of a system, oldest first (empty for a missing system).
  const std::vector<Particle>& particles(int system) const;
  int count(int system) const { return static_cast<int>(particles(system).size()); }

  // Types belong to no system: a handle stays valid until type_destroy. Particles alive keep
  // the definition they were born with.
  int type_create(const ParticleType& type);
  void type_destroy(int type);
  bool type_exists(int type) const;
  const ParticleType* type(int type) const;
  void type_direction(int type, double direction_min, double direction_max);

  // 0 (no emitter) when the system does not exist.
  int emitter_create(int system);
  void emitter_destroy(int emitter);
  bool emitter_exists(int emitter) const;
  // A rectangle; births are spread uniformly over it.
  void emitter_region(int emitter, double left, double right, double top, double bottom);
  // n particles of the type at once; a negative count -k is one particle with a chance of 1 in k.
  void burst(int emitter, int type, int n, Random& random);
  // From the next update on, n particles (or a chance, as for bursts) every frame in the region
  // the emitter has then. Setting the same stream again changes nothing; 0 ends it.
  void stream(int emitter, int type, int n);

  // Called by the runtime: advance once per frame; draw each system at its depth.
  void update(Random& random);
  struct Layer {
    int system;
    double depth;
  };
  // Valid until the next call; its room is kept from frame to frame.
  const std::vector<Layer>& layers() const;
  void draw(int system, Draw& draw) const;

 private:
  struct System {
    double depth = 0;
    std::vector<Particle> particles;
  };
  struct Emitter {
    int system = 0;
    double left = 0, right = 0, top = 0, bottom = 0;
    int stream_type = 0, stream_count = 0;
  };
  void emit(const Emitter& em, std::shared_ptr<const ParticleType> type, int n, Random& random);
  System* find_system(int system);

  int next_handle_ = 1;
  // Ordered by handle, which is creation order: updates and layers stay deterministic.
  std::map<int, System> systems_;
  // Definitions are changed only by replacing them, as the living keep theirs; a replaced one
  // waits here until its last particle dies and is then written over by the next change.
  std::map<int, std::shared_ptr<ParticleType>> types_;
  std::vector<std::shared_ptr<ParticleType>> replaced_;
  std::map<int, Emitter> emitters_;
  mutable std::vector<Layer> layers_;
};

}  // namespace fv
