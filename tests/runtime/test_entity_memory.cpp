// Entity memory: freed entities' blocks are reused per size class, objects are still built and
// torn down whole, and the sized delete reaches the real class's size.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/runtime.h"

namespace fv {
namespace {

// Atomic: the thread test builds them on two threads.
std::atomic<int> constructed = 0, destructed = 0;

// Three sizes: the base's own, a few hundred bytes, and one beyond the free lists' largest.
template <std::size_t Extra>
class sized : public Entity {
 public:
  static constexpr const char* kind_name = "sized";
  const char* kind() const override { return kind_name; }
  sized() {
    ++constructed;
    payload.fill(7);
  }
  ~sized() override {
    ++destructed;
    payload.fill(0);
  }
  std::array<unsigned char, Extra> payload;
};
using small_one = sized<1>;
using medium_one = sized<200>;
using large_one = sized<5000>;
static_assert(sizeof(small_one) / 16 != sizeof(medium_one) / 16);

bool built(const small_one& e) { return e.payload[0] == 7; }
template <class T>
bool built(const T& e) {
  for (unsigned char c : e.payload)
    if (c != 7) return false;
  return true;
}

struct World {
  Runtime rt;
  World() {
    ScreenDef s;
    s.name = "a";
    rt.add_screen(s);
    rt.start("a");
  }
};

TEST(EntityMemory, RecreatedEntitiesOfMixedSizesAreBuiltAfreshInReusedBlocks) {
  World w;
  constructed = destructed = 0;
  auto& s = w.rt.create<small_one>(0, 0);
  auto& m = w.rt.create<medium_one>(0, 0);
  auto& l = w.rt.create<large_one>(0, 0);
  const void* medium_block = &m;
  const void* large_block = &l;
  EXPECT_TRUE(built(s) && built(m) && built(l));
  m.destroy();
  l.destroy();
  w.rt.frame();
  EXPECT_EQ(constructed, 3);
  EXPECT_EQ(destructed, 2);

  // A smaller class does not take the medium block; the next medium one does.
  auto& s2 = w.rt.create<small_one>(0, 0);
  auto& m2 = w.rt.create<medium_one>(0, 0);
  auto& l2 = w.rt.create<large_one>(0, 0);
  EXPECT_NE(static_cast<const void*>(&s2), medium_block);
  if (entity_memory_reused) {
    EXPECT_EQ(static_cast<const void*>(&m2), medium_block);
  }
  (void)large_block;  // beyond the lists: the heap decides
  EXPECT_TRUE(built(s2) && built(m2) && built(l2));
  EXPECT_EQ(w.rt.entities().size(), 4u);
  EXPECT_EQ(constructed, 6);
  EXPECT_EQ(destructed, 2);

  // A whole round of removals and creations keeps every object whole.
  for (Entity* e : w.rt.entities()) e->destroy();
  w.rt.frame();
  EXPECT_EQ(destructed, 6);
  EXPECT_TRUE(w.rt.entities().empty());
  for (int round = 0; round < 3; ++round) {
    std::vector<Entity*> made;
    for (int i = 0; i < 20; ++i) {
      if (i % 3 == 0) made.push_back(&w.rt.create<small_one>(i, 0));
      if (i % 3 == 1) made.push_back(&w.rt.create<medium_one>(i, 0));
      if (i % 3 == 2) made.push_back(&w.rt.create<large_one>(i, 0));
    }
    for (Entity* e : made) e->destroy();
    w.rt.frame();
  }
  EXPECT_EQ(constructed, destructed);
}

TEST(EntityMemory, DeleteThroughTheBaseFreesTheRealClassesSize) {
  constructed = destructed = 0;
  auto* m = new medium_one;
  const void* block = m;
  std::unique_ptr<Entity> owned(m);
  owned.reset();
  EXPECT_EQ(destructed, 1);
  // The block went to the medium class's list, not the base's.
  std::unique_ptr<Entity> s(new small_one);
  EXPECT_NE(static_cast<const void*>(s.get()), block);
  std::unique_ptr<Entity> m2(new medium_one);
  if (entity_memory_reused) {
    EXPECT_EQ(static_cast<const void*>(m2.get()), block);
  }
  std::unique_ptr<Entity> l(new large_one);
  EXPECT_TRUE(built(static_cast<large_one&>(*l)));
  l.reset();
  EXPECT_EQ(constructed, 4);
  EXPECT_EQ(destructed, 2);
}

// Two games on two threads each keep their own lists; memory freed on one thread may be made on
// another.
TEST(EntityMemory, TwoThreadsCreateAndRemoveEntitiesSafely) {
  std::unique_ptr<Entity> handed(new medium_one);
  auto game = [](std::unique_ptr<Entity>* to_free) {
    World w;
    if (to_free) to_free->reset();
    for (int f = 0; f < 50; ++f) {
      for (int i = 0; i < 10; ++i) w.rt.create<sized<64>>(i, f).destroy();
      w.rt.create<sized<300>>(0, 0).destroy();
      w.rt.frame();
    }
  };
  std::thread a(game, &handed), b(game, nullptr);
  a.join();
  b.join();
  EXPECT_EQ(handed, nullptr);
}

}  // namespace
}  // namespace fv
