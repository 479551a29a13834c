#include "runtime/runtime.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace fv {

void apply_motion(Entity& e);  // entity.cpp

namespace {
// The file system, told where the game's files stand before anything (the boards) is read.
std::unique_ptr<FileSystem> placed_files(RuntimeConfig& config) {
  auto files = config.files ? std::move(config.files) : std::make_unique<FileSystem>();
  for (FilePlace& p : config.places) files->place(std::move(p));
  return files;
}
}  // namespace

Runtime::Runtime(RuntimeConfig config)
    : random_(config.seed),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<FakeClock>()),
      files_(placed_files(config)),
      links_(config.links ? std::move(config.links) : std::make_unique<LinkOpener>()),
      leaderboard_(std::make_unique<Leaderboard>(*files_, config.leaderboard_path)) {}

// Tearing the runtime down runs no events: the game is gone, not a screen left.
Runtime::~Runtime() = default;

void Runtime::add_screen(ScreenDef def) {
  for (auto& s : screens_)
    if (s.name == def.name) {
      s = std::move(def);
      return;
    }
  screens_.push_back(std::move(def));
}

bool Runtime::has_screen(const std::string& name) const {
  return std::any_of(screens_.begin(), screens_.end(), [&](const ScreenDef& s) { return s.name == name; });
}

void Runtime::start(const std::string& name) { switch_screen(name); }

void Runtime::goto_screen(const std::string& name) { pending_ = name; }

void Runtime::adopt(std::unique_ptr<Entity> e, double px, double py) {
  e->rt_ = this;
  e->id_ = next_id_++;
  e->x = e->xstart = px;
  e->y = e->ystart = py;
  entities_.push_back(std::move(e));
  cache_added(entities_.back().get());
}

Entity* Runtime::named(std::string_view kind) const {
  auto it = named_cache_.find(kind);
  if (it != named_cache_.end() && it->second.known) return it->second.entity;
  Entity* found = nullptr;
  for (const auto& e : entities_)
    if (e->alive_ && kind == e->kind()) {
      found = e.get();
      break;
    }
  if (it == named_cache_.end()) named_cache_.emplace(std::string(kind), Named{found, true});
  else it->second = {found, true};
  return found;
}

int Runtime::next_kind_slot() {
  static int next = 0;
  return next++;
}

std::vector<signed char>& Runtime::kinds_of(const Entity* e) {
  std::vector<signed char>& memo = kinds_of_class_[std::type_index(typeid(*e))];
  if (memo.size() < kind_cache_.size()) memo.resize(kind_cache_.size(), -1);
  return memo;
}

void Runtime::cache_added(Entity* e) {
  std::vector<signed char>& memo = kinds_of(e);
  for (size_t i = 0; i < kind_cache_.size(); ++i) {
    KindCache& c = kind_cache_[i];
    if (!c.valid) continue;
    if (memo[i] < 0) memo[i] = c.match(e) ? 1 : 0;
    if (memo[i]) c.list.push_back(e);
  }
  // A name that found nothing may find this one now.
  auto it = named_cache_.find(std::string_view(e->kind()));
  if (it != named_cache_.end() && it->second.known && !it->second.entity) it->second.entity = e;
}

void Runtime::cache_removed(Entity* e) {
  std::vector<signed char>& memo = kinds_of(e);
  for (size_t i = 0; i < kind_cache_.size(); ++i) {
    KindCache& c = kind_cache_[i];
    if (!c.valid) continue;
    if (memo[i] < 0) memo[i] = c.match(e) ? 1 : 0;
    if (memo[i]) std::erase(c.list, e);
  }
  auto it = named_cache_.find(std::string_view(e->kind()));
  if (it != named_cache_.end() && it->second.entity == e) it->second = {};
}

void Runtime::cache_clear() {
  for (KindCache& c : kind_cache_) c.valid = false, c.list.clear();
  named_cache_.clear();
}

std::vector<Entity*> Runtime::entities() const {
  std::vector<Entity*> out;
  for (const auto& e : entities_)
    if (e->alive_) out.push_back(e.get());
  return out;
}

Entity* Runtime::find(int id) const {
  for (const auto& e : entities_)
    if (e->alive_ && e->id_ == id) return e.get();
  return nullptr;
}

void Runtime::switch_screen(const std::string& name) {
  const ScreenDef* def = nullptr;
  for (const auto& s : screens_)
    if (s.name == name) def = &s;
  if (!def) return;  // an unknown screen is no switch

  // The old screen's entities go; persistent ones stay in their order. A cleanup may create
  // entities, so the leaving ones are moved out before any cleanup runs, and whatever the
  // cleanups create leaves with them.
  for (int round = 0; round < 8; ++round) {
    std::vector<std::unique_ptr<Entity>> keep, leaving;
    for (auto& e : entities_)
      (e->alive_ && e->persistent ? keep : leaving).push_back(std::move(e));
    entities_ = std::move(keep);
    if (leaving.empty()) break;
    for (auto& e : leaving) e->alive_ = false;
    cache_clear();
    for (auto& e : leaving) {
      e->destroyed();
      tweens_.forget(e.get());
    }
  }
  any_destroyed_ = false;
  screen_ = name;
  screen_frame_ = 0;
  background_ = def->background;
  layers_ = def->layers;

  // Every placed entity exists before any of their `create` events runs.
  size_t first = entities_.size();
  for (const auto& p : def->placed) adopt(p.make(), p.x, p.y);
  size_t last = entities_.size();
  for (size_t i = first; i < last; ++i)
    if (entities_[i]->alive_) entities_[i]->create();
}

namespace {
// Most entities have no timer armed, so the frame looks at all twelve at once. A timer is armed
// when above 0, that is when one less has no sign bit: the and of the twelve keeps that bit only
// when none is armed.
bool any_armed(const std::array<int, 12>& alarm) {
  using Lanes = unsigned __attribute__((vector_size(16)));
  Lanes v[3];
  static_assert(sizeof v == sizeof alarm);
  std::memcpy(v, alarm.data(), sizeof v);
  const Lanes all = (v[0] - 1u) & (v[1] - 1u) & (v[2] - 1u);
  return ((all[0] & all[1] & all[2] & all[3]) >> 31) == 0;
}
}  // namespace

void Runtime::run_timers(size_t n) {
  for (size_t i = 0; i < n && i < entities_.size(); ++i) {
    Entity* e = entities_[i].get();
    if (!e->alive_) continue;
    if (!any_armed(e->alarm)) continue;
    // Count every armed timer down first, then fire, lowest index first.
    std::array<bool, 12> due{};
    for (int a = 0; a < 12; ++a) {
      if (e->alarm[a] > 0 && --e->alarm[a] == 0) {
        e->alarm[a] = -1;
        due[a] = true;
      }
    }
    for (int a = 0; a < 12 && e->alive_; ++a)
      if (due[a]) e->on_alarm(a);
  }
}

void Runtime::run_steps(size_t n) {
  for (size_t i = 0; i < n && i < entities_.size(); ++i)
    if (entities_[i]->alive_) entities_[i]->step();
}

void Runtime::run_motion(size_t n) {
  for (size_t i = 0; i < n && i < entities_.size(); ++i)
    if (entities_[i]->alive_) apply_motion(*entities_[i]);
  tweens_.update();
  particles_.update(random_);
}

void Runtime::run_drawing() {
  draw_.begin_frame();
  draw_.record().background = background_;
  draw_.record().layers = layers_;
  // Depth order, larger first; ties keep runtime order. Particle systems draw at their depth,
  // after the entities of theirs. The list keeps its room from frame to frame. An entity whose
  // visibility an earlier drawing step may set is listed hidden too and tested at its turn.
  std::vector<DrawItem>& items = draw_items_;
  items.clear();
  for (size_t i = 0; i < entities_.size(); ++i) {
    const Entity& e = *entities_[i];
    if (e.alive_ && (e.visible || e.visible_at_turn)) items.push_back({e.depth, i, entities_[i].get(), -1});
  }
  size_t order = entities_.size();
  for (const auto& l : particles_.layers()) items.push_back({l.depth, order++, nullptr, l.system});
  std::sort(items.begin(), items.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
  for (const DrawItem& it : items) {
    if (it.e) {
      if (it.e->alive_ && (it.e->visible || !it.e->visible_at_turn)) it.e->draw();
    } else {
      particles_.draw(it.system, draw_);
    }
  }
}

void Runtime::run_removals() {
  if (!any_destroyed_) return;
  any_destroyed_ = false;
  // The living keep their order; the list of the dead keeps its room from frame to frame.
  std::vector<std::unique_ptr<Entity>>& dead = dead_;
  dead.clear();
  size_t kept = 0;
  for (size_t i = 0; i < entities_.size(); ++i) {
    if (entities_[i]->alive_) {
      if (kept != i) entities_[kept] = std::move(entities_[i]);
      ++kept;
    } else {
      dead.push_back(std::move(entities_[i]));
    }
  }
  entities_.resize(kept);
  for (auto& e : dead) {
    e->destroyed();
    tweens_.forget(e.get());
  }
  dead.clear();
}

void Runtime::frame() {
  ++frame_count_;
  ++screen_frame_;
  clock_->on_frame();
  input_.snapshot();
  // Entities created during this frame run their first timers and step in the next one.
  size_t n = entities_.size();
  run_timers(n);
  run_steps(n);
  run_motion(entities_.size());
  run_drawing();
  audio_.advance(Audio::kFrameMs);
  run_removals();
  if (!pending_.empty()) {
    std::string next = std::move(pending_);
    pending_.clear();
    switch_screen(next);
  }
}

}  // namespace fv
