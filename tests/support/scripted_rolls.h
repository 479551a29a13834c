#pragma once
// Dice of the fight read from a script, so a test decides every roll of a strike or a shot.
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "battle/strike.h"

namespace fv::testing {

// Rolls read from a script; `uniform` takes a fraction of its range. Running dry is a fault.
class ScriptedRolls : public Rolls {
 public:
  ScriptedRolls(std::initializer_list<int> percents, std::initializer_list<double> fractions = {})
      : percents_(percents), fractions_(fractions) {}
  int percent() override {
    if (percents_.empty()) throw std::logic_error("percent roll not scripted");
    int p = percents_.front();
    percents_.pop_front();
    return p;
  }
  double uniform(double lo, double hi) override {
    if (fractions_.empty()) throw std::logic_error("damage roll not scripted");
    double f = fractions_.front();
    fractions_.pop_front();
    return lo + f * (hi - lo);
  }
  bool used_up() const { return percents_.empty() && fractions_.empty(); }

 private:
  std::deque<int> percents_;
  std::deque<double> fractions_;
};

}  // namespace fv::testing
