/*
 * Implements what entities share: pooled memory, deferred removal, pointer hit tests against the
 * sprite's box, and one frame of movement and animation. Deleting an entity of up to 4096 bytes
 * puts its block on the current thread's list for that size, where the next allocation of the size
 * finds it. Sprite lookups, drawing and input go through the runtime pointer; box() and
 * sprite_frames() do without it by giving no box and one frame.
 */
#include "runtime/entity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/runtime.h"

namespace fv {

namespace {
double rad(double deg) { return deg * std::numbers::pi / 180.0; }

// Sizes are rounded up to the grain; larger entities go to the heap directly.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 4096;
static_assert(kGrain % alignof(std::max_align_t) == 0 &&
              __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= alignof(std::max_align_t));

struct FreeBlock {
  FreeBlock* next;
};

// One set per thread, so two games on two threads share nothing.
struct FreeLists {
  std::array<FreeBlock*, kLargest / kGrain> head{};
  ~FreeLists();
};

// Trivially destroyed, so it still reads true while other thread-locals or statics free entities
// after the lists are gone.
thread_local bool lists_closed = false;
thread_local FreeLists lists;

FreeLists::~FreeLists() {
  for (FreeBlock*& h : head) {
    while (h) {
      FreeBlock* next = h->next;
      ::operator delete(h);
      h = next;
    }
  }
  lists_closed = true;
}

// Sizes 1 to 16 give 0, 17 gives 1 and 4096 gives 255, the last list; `size` must not be 0.
std::size_t size_class(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
}  // namespace

void* Entity::operator new(std::size_t size) {
  if constexpr (entity_memory_reused) {
    if (size <= kLargest && !lists_closed) {
      FreeBlock*& h = lists.head[size_class(size)];
      if (FreeBlock* b = h) {
        h = b->next;
        return b;
      }
      // The whole class is allocated, so the block later fits any size in it: 100 bytes is class 6
      // and takes 112.
      return ::operator new((size_class(size) + 1) * kGrain);
    }
  }
  return ::operator new(size);
}

void Entity::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if constexpr (entity_memory_reused) {
    if (size <= kLargest) {
      // Unsized, as the block may be larger than `size`, having been rounded up.
      if (lists_closed) {
        ::operator delete(p);
        return;
      }
      FreeBlock*& h = lists.head[size_class(size)];
      // The link is written into the dead entity's own memory, so keeping a block costs nothing
      // extra.
      h = ::new (p) FreeBlock{h};
      return;
    }
  }
  ::operator delete(p, size);
}

void Entity::destroy() {
  if (!alive_) return;
  alive_ = false;
  if (rt_) {
    rt_->any_destroyed_ = true;
    rt_->cache_removed(this);
  }
}

void Entity::draw_self() {
  if (sprite.empty() || !rt_) return;
  rt_->draw().sprite(sprite, image_index, x, y, image_xscale, image_yscale, image_angle,
                     image_blend, image_alpha);
}

std::optional<Box> Entity::box() const {
  if (sprite.empty() || !rt_) return std::nullopt;
  const SpriteInfo* s = rt_->sprites().find(sprite);
  if (!s || image_xscale == 0 || image_yscale == 0) return std::nullopt;
  double ax = x + (s->box_left - s->xorigin) * image_xscale;
  double bx = x + (s->box_right - s->xorigin) * image_xscale;
  double ay = y + (s->box_top - s->yorigin) * image_yscale;
  double by = y + (s->box_bottom - s->yorigin) * image_yscale;
  // A negative scale swaps the edges, and contains() needs them in order: edges 0 and 10 from the
  // origin, at x 100 and scale -2, give 100 and 80, stored as 80 to 100. The angle plays no part.
  return Box{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

bool Entity::over(double px, double py) const {
  auto b = box();
  return b && b->contains(px, py);
}

bool Entity::released_over() const {
  const Input& in = rt_->input();
  return in.released() && over(in.x(), in.y());
}
bool Entity::pressed_over() const {
  const Input& in = rt_->input();
  return in.pressed() && over(in.x(), in.y());
}
bool Entity::held_over() const {
  const Input& in = rt_->input();
  return in.held() && over(in.x(), in.y());
}

void Entity::move_towards_point(double tx, double ty, double spd) {
  // Screen y grows downwards while angles run counter-clockwise, hence the minus: a target
  // straight below gives -90, kept as 270.
  direction = std::atan2(-(ty - y), tx - x) * 180.0 / std::numbers::pi;
  if (direction < 0) direction += 360;
  speed = spd;
}

int Entity::sprite_frames() const {
  if (sprite.empty() || !rt_) return 1;
  const SpriteInfo* s = rt_->sprites().find(sprite);
  return s ? std::max(1, s->frames) : 1;
}

// Velocity is kept as speed and direction; gravity adds to it as a vector.
void apply_motion(Entity& e) {
  // Speed 3 at 0 degrees with gravity 4 at 270 becomes speed 5 at about 306.9. At speed 0 the old
  // direction stays.
  if (e.gravity != 0) {
    double vx = e.speed * std::cos(rad(e.direction)) + e.gravity * std::cos(rad(e.gravity_direction));
    double vy = -e.speed * std::sin(rad(e.direction)) - e.gravity * std::sin(rad(e.gravity_direction));
    e.speed = std::hypot(vx, vy);
    if (e.speed != 0) {
      e.direction = std::atan2(-vy, vx) * 180.0 / std::numbers::pi;
      if (e.direction < 0) e.direction += 360;
    }
  }
  if (e.speed != 0) {
    // A step that would leave the plane keeps the entity where it is.
    const double nx = e.x + e.speed * std::cos(rad(e.direction));
    const double ny = e.y - e.speed * std::sin(rad(e.direction));
    if (std::isfinite(nx) && std::isfinite(ny)) {
      e.x = nx;
      e.y = ny;
    }
  }
  if (e.image_speed != 0) {
    int n = e.sprite_frames();
    e.image_index += e.image_speed;
    // With 4 frames, 4.5 wraps to 0.5 and -0.5 to 3.5.
    if (e.image_index >= n || e.image_index < 0) {
      e.image_index = std::fmod(e.image_index, static_cast<double>(n));
      if (e.image_index < 0) e.image_index += n;
    }
  }
}

}  // namespace fv
