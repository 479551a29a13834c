#pragma once
// The UNLOCK CLASS button of the party screen: it pops up while the browsed class is locked,
// shows the class's price in shards, and a tap that the shards cover opens the class at level 1
// and saves the whole state at once.
#include <optional>

#include "core/game.h"

namespace fv {

// The shard price of a class; none for the classes open from the start (1..3) and for any
// value that is not a class.
std::optional<double> class_price(double cls);

class button_buy_class : public GameEntity {
  FV_KIND(button_buy_class)
 public:
  void create() override;
  void step() override;
  void draw() override;
  double xorig = 0, yorig = 0;
  double xscale = 1, yscale = 1;  // the placed scale it grows to

 private:
  bool shown() const;
  void unlock();
};

}  // namespace fv
