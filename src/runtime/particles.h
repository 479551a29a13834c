#pragma once
// Particle systems, types and emitters. Handles are small integers; every call on a destroyed
// system or a stale handle does nothing.
#include <vector>

#include "runtime/canvas.h"
#include "runtime/random.h"

namespace fv {

class Particles {
 public:
  int system_create(double depth = 0);
  void system_destroy(int system);
  bool system_exists(int system) const;
  void system_depth(int system, double depth);

  // Called by the runtime: advance once per frame; draw each system at its depth.
  void update(Random& random);
  struct Layer {
    int system;
    double depth;
  };
  std::vector<Layer> layers() const;
  void draw(int system, Draw& draw) const;
};

}  // namespace fv
