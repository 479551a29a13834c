/*
 * Simulates particles from birth to drawing, with systems, types and emitters held in maps by
 * handle. Births by burst, or by a stream during update, both pass through emit, which draws a
 * particle's starting values and gives it a share in its type's definition. Each update ages,
 * moves and culls the particles before the streams add new ones, and draw then turns the survivors
 * into sprite calls. The random source is passed in and used in a fixed order, so an added,
 * dropped or moved draw changes all that follows in a seeded run.
 */
#include "runtime/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace fv {

namespace {

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// Outside data (a save, a stage formula) can reach a type; nothing drawn may become NaN.
ParticleType sanitized(ParticleType t) {
  // An infinity is replaced as well as a NaN, since sums and products of infinities can turn into
  // NaN later.
  for (double* v : {&t.size_min, &t.size_max, &t.size_incr, &t.size_wiggle, &t.angle_min,
                    &t.angle_max, &t.angle_incr, &t.speed_min, &t.speed_max, &t.speed_incr,
                    &t.speed_wiggle, &t.direction_min, &t.direction_max, &t.gravity,
                    &t.gravity_direction})
    *v = finite_or(*v, 0);
  t.xscale = finite_or(t.xscale, 1);
  t.yscale = finite_or(t.yscale, 1);
  for (double& a : t.alphas) a = std::clamp(finite_or(a, 1), 0.0, 1.0);
  t.size_wiggle = std::fabs(t.size_wiggle);
  t.speed_wiggle = std::fabs(t.speed_wiggle);
  // The cast turns a negative shape into a huge number, so one comparison catches both ends before
  // the value indexes the sprite names.
  if (static_cast<unsigned>(t.shape) >= kParticleShapeSprites.size()) t.shape = ParticleShape::pixel;
  // A life of at least 1 keeps life_step from dividing by zero.
  t.life_min = std::max(1, t.life_min);
  t.life_max = std::max(1, t.life_max);
  if (t.life_min > t.life_max) std::swap(t.life_min, t.life_max);
  return t;
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
  // The value lies in 0..255, where adding a half and cutting rounds as lround does.
  return static_cast<std::uint8_t>(a + (b - a) * t + 0.5);
}

// Where in the three-step blend the particle stands: index of the first colour and the weight
// of the next.
std::pair<int, double> life_step(const Particle& p) {
  // Age 30 of a life of 40 gives t = 0.75, so the result is index 1 with weight 0.5, halfway from
  // the middle colour to the last. The index is 0 or 1, which keeps the blends' i + 1 inside their
  // three entries.
  double t = std::clamp(static_cast<double>(p.age) / p.life, 0.0, 1.0);
  return t < 0.5 ? std::pair{0, t * 2} : std::pair{1, t * 2 - 1};
}

[[gnu::always_inline]] inline Colour blend_colour(const ParticleType& type, int i, double w) {
  const Colour& a = type.colours[i];
  const Colour& b = type.colours[i + 1];
  return {mix(a.r, b.r, w), mix(a.g, b.g, w), mix(a.b, b.b, w)};
}

double blend_alpha(const ParticleType& type, int i, double w) {
  // With alphas 1, 1, 0, a particle aged 75 of 100 has index 1 and weight 0.5, so its alpha is
  // 0.5.
  return type.alphas[i] + (type.alphas[i + 1] - type.alphas[i]) * w;
}

// A vector's length: the plain root where the squares cannot overflow, hypot beyond.
double length(double x, double y) {
  // Two squares of at most 1e300 add up to 2e300, still below a double's limit of about 1.8e308.
  constexpr double kSafe = 1e150;
  if (std::fabs(x) < kSafe && std::fabs(y) < kSafe) return std::sqrt(x * x + y * y);
  return std::hypot(x, y);
}

// An amount of 0 takes no random number, so types without a wiggle leave the sequence where it
// was.
double wobble(double amount, Random& random) { return amount > 0 ? random.random_range(-amount, amount) : 0; }

}  // namespace

Colour Particle::colour() const {
  auto [i, w] = life_step(*this);
  return blend_colour(*type, i, w);
}

double Particle::alpha() const {
  auto [i, w] = life_step(*this);
  return blend_alpha(*type, i, w);
}

// For a falling particle speed_ still holds the speed at birth; only the velocity vector is kept
// up to date.
double Particle::speed() const { return falls_ ? std::hypot(vx_, vy_) : speed_; }

double Particle::direction() const {
  // atan2 answers in -180..180, so a particle falling straight down reports -90 here, while an
  // unturned one reports its birth direction as drawn, such as 270. A falling particle with no
  // velocity has no angle to compute and also reports the one from its birth.
  if (falls_ && (vx_ != 0 || vy_ != 0)) return std::atan2(vy_, vx_) * 180.0 / std::numbers::pi;
  if (turned_) return std::atan2(dir_sin_, dir_cos_) * 180.0 / std::numbers::pi;
  return direction_;
}

// Systems.

int Particles::system_create(double depth) {
  int h = next_handle_++;
  systems_[h].depth = finite_or(depth, 0);
  return h;
}

void Particles::system_destroy(int system) {
  if (systems_.erase(system) == 0) return;
  // Without this the emitters would outlive their system as handles that still exist but whose
  // births emit drops.
  std::erase_if(emitters_, [&](const auto& kv) { return kv.second.system == system; });
}

bool Particles::system_exists(int system) const { return systems_.contains(system); }

Particles::System* Particles::find_system(int system) {
  auto it = systems_.find(system);
  return it == systems_.end() ? nullptr : &it->second;
}

void Particles::system_depth(int system, double depth) {
  // A depth that is not finite leaves the old one in place; a NaN would give the runtime's depth
  // sort no consistent order.
  if (System* s = find_system(system)) s->depth = finite_or(depth, s->depth);
}

const std::vector<Particle>& Particles::particles(int system) const {
  static const std::vector<Particle> none;
  auto it = systems_.find(system);
  return it == systems_.end() ? none : it->second.particles;
}

// Types.

int Particles::type_create(const ParticleType& type) {
  int h = next_handle_++;
  types_[h] = std::make_shared<ParticleType>(sanitized(type));
  return h;
}

// Living particles hold their own share of the definition and play on. A stream still set to this
// handle gives no more births.
void Particles::type_destroy(int type) { types_.erase(type); }

bool Particles::type_exists(int type) const { return types_.contains(type); }

// The pointer is for reading at once: type_direction moves the definition aside and may later
// overwrite it for another type, and type_destroy may free it.
const ParticleType* Particles::type(int type) const {
  auto it = types_.find(type);
  return it == types_.end() ? nullptr : it->second.get();
}

void Particles::type_direction(int type, double direction_min, double direction_max) {
  auto it = types_.find(type);
  if (it == types_.end()) return;
  // A fresh definition: particles already alive keep the one they were born with. The drone
  // turns its types on every shot, so a replaced definition that no particle holds any more is
  // written over instead of a new one made.
  auto spare = std::find_if(replaced_.begin(), replaced_.end(), [](const auto& d) { return d.use_count() == 1; });
  // The old definition goes into replaced_ whichever way the new one is obtained, so the list
  // grows only when living particles hold every definition already in it.
  std::shared_ptr<ParticleType> fresh;
  if (spare != replaced_.end()) {
    fresh = std::move(*spare);
    *fresh = *it->second;
    *spare = std::move(it->second);
  } else {
    // The copy must come before the next line, which leaves it->second empty until the fresh
    // definition is stored at the end.
    fresh = std::make_shared<ParticleType>(*it->second);
    replaced_.push_back(std::move(it->second));
  }
  fresh->direction_min = direction_min;
  fresh->direction_max = direction_max;
  *fresh = sanitized(std::move(*fresh));
  it->second = std::move(fresh);
}

// Emitters.

int Particles::emitter_create(int system) {
  if (!system_exists(system)) return 0;
  int h = next_handle_++;
  emitters_[h].system = system;
  return h;
}

void Particles::emitter_destroy(int emitter) { emitters_.erase(emitter); }

bool Particles::emitter_exists(int emitter) const { return emitters_.contains(emitter); }

void Particles::emitter_region(int emitter, double left, double right, double top, double bottom) {
  auto it = emitters_.find(emitter);
  if (it == emitters_.end()) return;
  Emitter& e = it->second;
  // Each edge is checked alone, so one bad value keeps that edge and the others still move. Left
  // and right may come in either order, as random_range swaps its bounds.
  e.left = finite_or(left, e.left);
  e.right = finite_or(right, e.right);
  e.top = finite_or(top, e.top);
  e.bottom = finite_or(bottom, e.bottom);
}

void Particles::emit(const Emitter& em, std::shared_ptr<const ParticleType> type, int n,
                     Random& random) {
  System* sys = find_system(em.system);
  if (!sys || n == 0) return;
  // The count is widened to 64 bits before its sign is turned, because the lowest int has no
  // positive counterpart. A count of -4 draws from 1..4 and gives a birth on 1.
  if (n < 0) {
    // -k: one particle with a chance of 1 in k.
    n = random.irandom_range(1, -static_cast<std::int64_t>(n)) == 1 ? 1 : 0;
  }
  // With 19990 particles alive, a request for 50 becomes 10; a full system makes it 0 and the loop
  // does not run.
  n = std::min(n, kMaxParticles - static_cast<int>(sys->particles.size()));
  const ParticleType& t = *type;
  for (int i = 0; i < n; ++i) {
    Particle p;
    p.type = type;
    p.x = random.random_range(em.left, em.right);
    p.y = random.random_range(em.top, em.bottom);
    p.life = static_cast<int>(random.irandom_range(t.life_min, t.life_max));
    p.size = random.random_range(t.size_min, t.size_max);
    p.angle = random.random_range(t.angle_min, t.angle_max);
    p.speed_ = random.random_range(t.speed_min, t.speed_max);
    if (t.direction_min <= t.direction_max) {
      p.direction_ = random.random_range(t.direction_min, t.direction_max);
    } else {
      // For 359..1 the draw runs from 359 to 361, and a result of 360.5 becomes 0.5.
      p.direction_ = std::fmod(random.random_range(t.direction_min, t.direction_max + 360), 360.0);
    }
    p.dir_cos_ = std::cos(rad(p.direction_));
    p.dir_sin_ = std::sin(rad(p.direction_));
    // Gravity alone only adds to the velocity, so such a particle needs no root or division per
    // frame. The choice holds for life, as its definition does not change while it lives.
    p.falls_ = t.gravity != 0 && t.speed_incr == 0 && t.speed_wiggle == 0;
    if (p.falls_) p.vx_ = p.speed_ * p.dir_cos_, p.vy_ = p.speed_ * p.dir_sin_;
    sys->particles.push_back(std::move(p));
  }
}

void Particles::burst(int emitter, int type, int n, Random& random) {
  auto e = emitters_.find(emitter);
  auto t = types_.find(type);
  if (e == emitters_.end() || t == types_.end()) return;
  // The particles are placed at once, so the next update already ages and moves them.
  emit(e->second, t->second, n, random);
}

void Particles::stream(int emitter, int type, int n) {
  auto e = emitters_.find(emitter);
  // Ending a stream works even when its type is gone. The handle is stored rather than the
  // definition, so later births follow a type_direction change.
  if (e == emitters_.end() || (n != 0 && !types_.contains(type))) return;
  e->second.stream_type = n == 0 ? 0 : type;
  e->second.stream_count = n;
}

// The frame.

void Particles::update(Random& random) {
  // Particles of one type mostly stand together, so its gravity's direction is worked out once.
  const ParticleType* gravity_of = nullptr;
  double gravity_cos = 0, gravity_sin = 0;
  for (auto& [handle, sys] : systems_) {
    for (Particle& p : sys.particles) {
      // A particle that reaches its life is left unmoved here and erased after the loop, so the
      // vector does not shift while it is walked.
      if (++p.age >= p.life) continue;
      const ParticleType& t = *p.type;
      if (t.gravity != 0 && gravity_of != &t) {
        gravity_of = &t;
        gravity_cos = std::cos(rad(t.gravity_direction));
        gravity_sin = std::sin(rad(t.gravity_direction));
      }
      if (p.falls_) {
        p.vx_ += t.gravity * gravity_cos;
        p.vy_ += t.gravity * gravity_sin;
        // The velocity changes before the position: from rest, a downward gravity of 0.5 moves the
        // particle 0.5 pixels, then 1. The y step is subtracted because vy_ points up while y
        // grows downwards.
        p.x += p.vx_;
        p.y -= p.vy_;
      } else {
        double s = p.speed_ + t.speed_incr;
        // A speed of 1 with a change of -0.4 goes 0.6, 0.2, 0. A speed that is already negative is
        // not stopped and keeps falling.
        if (t.speed_incr < 0 && p.speed_ >= 0 && s < 0) s = 0;
        p.speed_ = s;
        if (t.gravity != 0) {
          double vx = p.speed_ * p.dir_cos_ + t.gravity * gravity_cos;
          double vy = p.speed_ * p.dir_sin_ + t.gravity * gravity_sin;
          // A length is never negative, so a particle that was moving backwards now has a positive
          // speed and the opposite direction.
          p.speed_ = length(vx, vy);
          // A particle brought to a stand keeps its direction.
          if (p.speed_ != 0) p.dir_cos_ = vx / p.speed_, p.dir_sin_ = vy / p.speed_, p.turned_ = true;
        }
        // The wiggle alters this frame's distance only and is not stored in speed_, so it does not
        // build up. It may exceed the speed and carry the particle backwards for a frame.
        double dist = p.speed_ + wobble(t.speed_wiggle, random);
        p.x += dist * p.dir_cos_;
        p.y -= dist * p.dir_sin_;
      }
      p.size = std::max(0.0, p.size + t.size_incr);
      // Kept apart from size for the same reason; draw adds the two.
      p.size_wobble = wobble(t.size_wiggle, random);
      p.angle += t.angle_incr;
    }
    std::erase_if(sys.particles, [](const Particle& p) { return p.age >= p.life; });
  }
  // Streams are born after the move, so a newborn is drawn where it was placed.
  for (const auto& [handle, em] : emitters_) {
    if (em.stream_count == 0) continue;
    // A destroyed type is skipped without ending the stream. emit appends to a system's particles
    // and leaves emitters_ alone, so this walk stays valid.
    auto t = types_.find(em.stream_type);
    if (t != types_.end()) emit(em, t->second, em.stream_count, random);
  }
}

const std::vector<Particles::Layer>& Particles::layers() const {
  layers_.clear();
  for (const auto& [handle, sys] : systems_) layers_.push_back({handle, sys.depth});
  return layers_;
}

void Particles::draw(int system, Draw& draw) const {
  // Names made once: a temporary text per particle per frame is most of a frame's drawing.
  static const auto shape_names = [] {
    std::array<std::string, kParticleShapeSprites.size()> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = kParticleShapeSprites[i];
    return names;
  }();
  // Particles of one type mostly stand together: the run's name is copied into the record once.
  const ParticleType* run_of = nullptr;
  std::string_view run_name;
  for (const Particle& p : particles(system)) {
    const ParticleType& t = *p.type;
    bool has_sprite = !t.sprite.empty();
    // A wiggle larger than the size would otherwise give a negative scale, which mirrors the
    // sprite.
    double size = std::max(0.0, p.size + p.size_wobble);
    auto [i, w] = life_step(p);
    const double frame = has_sprite && t.animated ? p.age : 0;
    // Sharing a definition means the same blend and sprite name, so only the first particle of a
    // run sets them. The pointer identifies the definition, so particles born before and after a
    // type_direction change form separate runs.
    if (run_of == &t) {
      draw.sprite_of_kept_name(run_name, frame, p.x, p.y, size * t.xscale, size * t.yscale,
                               p.angle, blend_colour(t, i, w), blend_alpha(t, i, w));
      continue;
    }
    draw.set_additive(t.blend == ParticleBlend::additive);
    const std::string& name = has_sprite ? t.sprite : shape_names[static_cast<size_t>(t.shape)];
    draw.sprite(name, frame, p.x, p.y, size * t.xscale, size * t.yscale, p.angle,
                blend_colour(t, i, w), blend_alpha(t, i, w));
    run_of = &t;
    run_name = draw.record().calls.back().name;
  }
  // What is drawn after this system must not inherit its additive blending.
  draw.set_additive(false);
}

}  // namespace fv
