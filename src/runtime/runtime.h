#pragma once
// Screens of placed entities and the frame loop:
//   input -> timers -> updates -> motion and animation -> drawing by depth -> removals -> switch.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/clock.h"
#include "runtime/entity.h"
#include "runtime/files.h"
#include "runtime/notices.h"
#include "runtime/input.h"
#include "runtime/leaderboard.h"
#include "runtime/links.h"
#include "runtime/particles.h"
#include "runtime/random.h"
#include "runtime/sprites.h"
#include "runtime/string_hash.h"
#include "runtime/tween.h"

namespace fv {

struct ScreenDef {
  std::string name;
  Colour background = c_black;
  std::array<BackgroundLayer, 5> layers;
  struct Placed {
    std::function<std::unique_ptr<Entity>()> make;
    double x, y;
  };
  std::vector<Placed> placed;  // in layout order, which is runtime order

  template <class T>
  ScreenDef& place(double px, double py) {
    placed.push_back({[] { return std::make_unique<T>(); }, px, py});
    return *this;
  }
};

// What owns the runtime (the game); entities reach it through Runtime::host().
// A kind's entities as a range of T*, over the runtime's own list.
template <class T>
class KindRange {
 public:
  explicit KindRange(const std::vector<Entity*>& list) : list_(list) {}
  class iterator {
   public:
    explicit iterator(std::vector<Entity*>::const_iterator it) : it_(it) {}
    T* operator*() const { return static_cast<T*>(*it_); }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const iterator& o) const { return it_ != o.it_; }

   private:
    std::vector<Entity*>::const_iterator it_;
  };
  iterator begin() const { return iterator(list_.begin()); }
  iterator end() const { return iterator(list_.end()); }

 private:
  const std::vector<Entity*>& list_;
};

class RuntimeHost {
 public:
  virtual ~RuntimeHost() = default;
};

struct RuntimeConfig {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<FileSystem> files;
  std::unique_ptr<LinkOpener> links;
  std::uint64_t seed = 1;
  std::string leaderboard_path;  // empty: kept in memory only
  // Where the game's files were found at start-up (FileSystem::place), before any is read.
  std::vector<FilePlace> places;
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Screens.
  void add_screen(ScreenDef def);
  bool has_screen(const std::string& name) const;
  // Opens the first screen at once (before frame 1).
  void start(const std::string& name);
  // A request: applied at the end of the frame; the later request wins.
  void goto_screen(const std::string& name);
  const std::string& screen() const { return screen_; }
  const std::string& pending_screen() const { return pending_; }
  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

  // One frame.
  void frame();
  std::uint64_t frame_count() const { return frame_count_; }
  // Frames run on the current screen: 1 in its first frame.
  std::uint64_t screen_frame() const { return screen_frame_; }

  // Entities. `create` constructs, places and runs the entity's `create` at once; its first
  // step comes in the next frame.
  template <class T, class... Args>
  T& create(double px, double py, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& e = *owned;
    adopt(std::move(owned), px, py);
    e.create();
    return e;
  }

  template <class T>
  T* first() const {
    const auto& l = matching<T>();
    return l.empty() ? nullptr : static_cast<T*>(l.front());
  }
  template <class T>
  std::vector<T*> all() const {
    const auto& l = matching<T>();
    std::vector<T*> out;
    out.reserve(l.size());
    for (Entity* e : l) out.push_back(static_cast<T*>(e));
    return out;
  }
  // The entities of a kind in runtime order, without a copy: for loops that make and remove no
  // entity of any kind while they run.
  template <class T>
  KindRange<T> each() const {
    return KindRange<T>(matching<T>());
  }
  template <class T>
  int count() const { return static_cast<int>(matching<T>().size()); }
  template <class T>
  bool exists() const { return !matching<T>().empty(); }
  template <class T>
  T* nearest(double px, double py) const {
    T* best = nullptr;
    double bd = std::numeric_limits<double>::infinity();
    for (Entity* e : matching<T>()) {
      double d = std::hypot(e->x - px, e->y - py);
      if (d < bd) bd = d, best = static_cast<T*>(e);
    }
    return best;
  }
  // The first entity of the kind whose box holds the point.
  template <class T>
  T* at(double px, double py) const {
    for (Entity* e : matching<T>())
      if (e->over(px, py)) return static_cast<T*>(e);
    return nullptr;
  }
  // The first live entity of a kind by its name ("menu_tausta").
  Entity* named(std::string_view kind) const;
  std::vector<Entity*> entities() const;
  Entity* find(int id) const;

  // Services.
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Draw& draw() { return draw_; }
  const Draw& draw() const { return draw_; }
  Audio& audio() { return audio_; }
  Particles& particles() { return particles_; }
  Tweens& tweens() { return tweens_; }
  Random& random() { return random_; }
  Clock& clock() { return *clock_; }
  FileSystem& files() { return *files_; }
  LinkOpener& links() { return *links_; }
  Leaderboard& leaderboard() { return *leaderboard_; }
  Notices& notices() { return notices_; }
  SpriteCatalog& sprites() { return sprites_; }
  const SpriteCatalog& sprites() const { return sprites_; }
  // The current screen's layers; a frame's drawing takes them, with its background colour, into
  // the record, so a frame that ends in a switch is presented whole as the screen that drew it.
  std::array<BackgroundLayer, 5>& layers() { return layers_; }
  const std::array<BackgroundLayer, 5>& layers() const { return layers_; }

  void set_host(RuntimeHost* h) { host_ = h; }
  RuntimeHost* host() const { return host_; }

 private:
  friend class Entity;
  void adopt(std::unique_ptr<Entity> e, double px, double py);
  void switch_screen(const std::string& name);
  void run_timers(size_t n);
  void run_steps(size_t n);
  void run_motion(size_t n);
  void run_drawing();
  void run_removals();

  // Queries run many times a frame, so each queried kind keeps the list of its live entities in
  // runtime order, built on the first query and then kept up to date as entities come and go.
  struct KindCache {
    bool (*match)(const Entity*) = nullptr;
    bool valid = false;
    std::vector<Entity*> list;
  };
  static int next_kind_slot();
  template <class T>
  static int kind_slot() {
    static const int slot = next_kind_slot();
    return slot;
  }
  template <class T>
  const std::vector<Entity*>& matching() const {
    const size_t slot = static_cast<size_t>(kind_slot<T>());
    if (slot >= kind_cache_.size()) kind_cache_.resize(slot + 1);
    KindCache& c = kind_cache_[slot];
    if (!c.valid) {
      c.match = [](const Entity* e) { return dynamic_cast<const T*>(e) != nullptr; };
      c.list.clear();
      for (const auto& e : entities_)
        if (e->alive_ && c.match(e.get())) c.list.push_back(e.get());
      c.valid = true;
    }
    return c.list;
  }
  void cache_added(Entity* e);
  void cache_removed(Entity* e);
  void cache_clear();
  // Whether entities of one class belong to each kind's list (-1 not known yet): an entity made
  // or removed is sorted into the lists without a cast per kind.
  std::vector<signed char>& kinds_of(const Entity* e);
  mutable std::vector<KindCache> kind_cache_;
  std::unordered_map<std::type_index, std::vector<signed char>> kinds_of_class_;
  // By kind name, looked up without making a string. An entry whose entity went stays, marked
  // unknown, so that a kind whose first entity comes and goes all battle long costs no memory.
  struct Named {
    Entity* entity = nullptr;
    bool known = false;
  };
  mutable std::unordered_map<std::string, Named, StringHash, std::equal_to<>> named_cache_;

  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::unique_ptr<Entity>> dead_;  // the frame's removals, freed after their cleanup
  struct DrawItem {
    double depth;
    size_t order;
    Entity* e;
    int system;
  };
  std::vector<DrawItem> draw_items_;
  std::vector<ScreenDef> screens_;
  std::string screen_, pending_;
  Colour background_ = c_black;
  std::array<BackgroundLayer, 5> layers_;
  bool ended_ = false;
  std::uint64_t frame_count_ = 0, screen_frame_ = 0;
  int next_id_ = 100000;
  bool any_destroyed_ = false;

  Input input_;
  Draw draw_;
  Audio audio_;
  Particles particles_;
  Tweens tweens_;
  Random random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<FileSystem> files_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Leaderboard> leaderboard_;
  Notices notices_;
  SpriteCatalog sprites_;
  RuntimeHost* host_ = nullptr;
};

}  // namespace fv
