#pragma once
// An entity of a screen. Subclasses are named after their kind and declare it with FV_KIND.
#include <array>
#include <cstddef>
#include <new>
#include <optional>
#include <string>

#include "runtime/colour.h"

namespace fv {

class Runtime;

// Freed entity memory is kept per size and handed to the next entity of that size, so a steady
// frame that floats texts and drops coins asks the heap for nothing. Off under AddressSanitizer,
// so that it still catches a use of an entity after its removal.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool entity_memory_reused = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool entity_memory_reused = false;
#else
inline constexpr bool entity_memory_reused = true;
#endif
#else
inline constexpr bool entity_memory_reused = true;
#endif

struct Box {
  double x1, y1, x2, y2;
  bool contains(double x, double y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

class Entity {
 public:
  virtual ~Entity() = default;
  virtual const char* kind() const = 0;

  // The virtual destructor hands the sized delete the real object's size.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  // Over-aligned entities, should one appear, bypass the free lists.
  static void* operator new(std::size_t size, std::align_val_t al) { return ::operator new(size, al); }
  static void operator delete(void* p, std::size_t size, std::align_val_t al) noexcept {
    ::operator delete(p, size, al);
  }

  // Events.
  virtual void create() {}
  virtual void step() {}
  virtual void draw() { draw_self(); }
  virtual void on_alarm(int /*index*/) {}
  // Cleanup when the entity is removed or its screen is left.
  virtual void destroyed() {}

  // Built-in variables.
  double x = 0, y = 0, xstart = 0, ystart = 0;
  double depth = 0;
  bool visible = true;
  // Shown or hidden by a drawing step that runs before its own: its `visible` then counts as it
  // stands when its turn to draw comes, not as it stood when the frame's order was made.
  bool visible_at_turn = false;
  bool persistent = false;
  std::string sprite;
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  Colour image_blend = c_white;
  double image_alpha = 1;
  double speed = 0, direction = 0;  // pixels per frame; degrees counter-clockwise, 0 = right
  double gravity = 0, gravity_direction = 270;
  std::array<int, 12> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  Runtime& rt() const { return *rt_; }
  int id() const { return id_; }
  // False once destroyed (it is freed at the end of the frame).
  bool alive() const { return alive_; }
  // Deferred: the entity stops being found at once; the code after the call still runs.
  void destroy();

  void draw_self();
  // The sprite's box at the entity's position, origin and scale; none without a sprite or at a
  // scale of 0.
  std::optional<Box> box() const;
  bool over(double px, double py) const;
  // The primary button was released / pressed this frame / is held with the pointer over the box.
  bool released_over() const;
  bool pressed_over() const;
  bool held_over() const;
  void move_towards_point(double tx, double ty, double spd);
  int sprite_frames() const;

 private:
  friend class Runtime;
  Runtime* rt_ = nullptr;
  int id_ = 0;
  bool alive_ = true;
};

#define FV_KIND(name)                                        \
 public:                                                     \
  static constexpr const char* kind_name = #name;            \
  const char* kind() const override { return kind_name; }

}  // namespace fv
