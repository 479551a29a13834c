// The three free claims, a fish bait, a slot token and a pet voucher, with their countdowns and
// timer upgrades. They take their taps in the controller's drawing step.
#include <algorithm>
#include <cmath>

#include "display/plain_text.h"
#include "display/text.h"
#include "factory/shelter_parts.h"
#include "runtime/approx.h"

namespace fv {

using namespace shelter;

namespace {

// Seconds, where entry l + 1 is the period at upgrade level l: 57600 (16h) at level 0, 3600 (1h)
// at level 9. The claim code does not read entry 0.
constexpr double kPeriods[] = {3596400, 57600, 36000, 28800, 25200, 21600,
                               18000,   14400, 10800, 7200,  3600};
// Entries 1 to 10 name the periods at the same index. The repeated 1h at the end keeps the
// look-ahead by two valid at level 9, which reads entry 11.
constexpr const char* kLabels[] = {"", "16h", "10h", "8h", "7h", "6h", "5h",
                                   "4h", "3h", "2h", "1h", "1h", "1h"};
constexpr double kLastUpgrade = 9;

// One claim's fields gathered as pointers into GameState and the controller, so the same loops
// serve all three and writes go straight to the state. The two entity pointers may be null and are
// tested before use.
struct Claim {
  double *open, *cur, *max, *level, *resource;
  Reals<10>* periods;
  Texts<12>* labels;
  std::string* label;
  double* offered;  // the controller's upgrade test
  double unlock;
  const char* line2;
  Entity *button, *upgrade;
};

// Binds claim k to its fields: 2 is the slot token, 3 the pet voucher, and any other number the
// fish bait. The numbers 5, 10 and 15 are the pump levels that unlock them.
Claim claim(GameState& g, shelter_controller& c, const Runtime& rt, int k) {
  switch (k) {
    case 2:
      return {&g.shelter_casino_open, &g.shelter_timer_casino_cur, &g.shelter_timer_casino_max,
              &g.shelter_casino_upgrade_level, &g.casino_tokens, &g.casino_upgrade_timer_,
              &g.casino_upgrade_draw_timer_, &g.casino_upgrade_draw_timer, &c.upgrade_casino, 10,
              "SLOT TOKEN AT", rt.first<buy_token>(), rt.first<buy_token_upgrade>()};
    case 3:
      return {&g.shelter_pet_open, &g.shelter_timer_pet_cur, &g.shelter_timer_pet_max,
              &g.shelter_pet_upgrade_level, &g.pet_vouchers, &g.pet_upgrade_timer_,
              &g.pet_upgrade_draw_timer_, &g.pet_upgrade_draw_timer, &c.upgrade_pet, 15,
              "PET VOUCHER AT", rt.first<buy_pet>(), rt.first<buy_pet_upgrade>()};
    default:
      return {&g.shelter_fish_open, &g.shelter_timer_fish_cur, &g.shelter_timer_fish_max,
              &g.shelter_fish_upgrade_level, &g.fish_baits, &g.fish_upgrade_timer_,
              &g.fish_upgrade_draw_timer_, &g.fish_upgrade_draw_timer, &c.upgrade_fish, 5,
              "FISH BAIT AT", rt.first<buy_fish>(), rt.first<buy_fish_upgrade>()};
  }
}

// The upgrade level as a table index; the load keeps it in 0..9, this keeps every read inside
// the tables whatever it holds.
int level_of(const Claim& c) {
  // NaN would pass through clamp and make the cast to int undefined, so non-finite levels become 0
  // first. A stored 12.7 reads as 9, and -3 as 0.
  const double l = std::isfinite(*c.level) ? std::floor(*c.level) : 0;
  return static_cast<int>(std::clamp(l, 0.0, kLastUpgrade));
}

double deepest_pump(const GameState& g) {
  return std::max({g.shelter_cow1_level, g.shelter_cow2_level, g.shelter_cow3_level,
                   g.shelter_cow4_level});
}

// The pump level the next timer upgrade needs.
double upgrade_depth(const Claim& c) { return c.unlock + 15 * (level_of(c) + 1); }

}  // namespace

// Overwrites the tables in GameState, so edits to the constants above take effect at the next
// visit whatever the state held.
void fill_claim_tables(GameState& g) {
  for (auto* table : {&g.fish_upgrade_timer_, &g.casino_upgrade_timer_, &g.pet_upgrade_timer_})
    std::copy(std::begin(kPeriods), std::end(kPeriods), table->begin());
  for (auto* table : {&g.fish_upgrade_draw_timer_, &g.casino_upgrade_draw_timer_, &g.pet_upgrade_draw_timer_})
    std::copy(std::begin(kLabels), std::end(kLabels), table->begin());
}

// Also stores each claim's current period in *c.max, which claim_block loads into the countdown,
// so this has to run first in the drawing step.
void shelter_controller::draw_claim_captions() {
  GameState& g = gs();
  Draw& d = rt().draw();
  for (int k = 1; k <= 3; ++k) {
    Claim c = claim(g, *this, rt(), k);
    // With either button missing, the claim's label and period keep their earlier values.
    if (!c.button || !c.upgrade) continue;
    const double lx = 8, ux = 162, y = c.button->y;
    text(d, lx, y - 10, "CLAIM A FREE", c_white, "small_font");
    text(d, lx, y, c.line2, light_orange, "small_font");
    text(d, lx, y + 10, "PUMP LVL " + plain_text(c.unlock), light_orange, "small_font");

    // The label looks one upgrade ahead of the period: at level 0 it reads 10h while the period is
    // still 57600 seconds.
    const int l = level_of(c);
    *c.label = (*c.labels)[l + 2];
    *c.max = (*c.periods)[l + 1];

    text(d, ux, y - 10, "REDUCE TIMER TO", c_white, "small_font");
    text(d, ux, y, *c.label + ", REQUIRES", light_orange, "small_font");
    text(d, ux, y + 10, "PUMP LVL " + plain_text(upgrade_depth(c)), light_orange, "small_font");
  }
}

// Works in passes: unlock, draw and collect claims, decide the offers, then take upgrades.
// Captions are drawn before the tap in their pass is handled, so the result of a tap shows in the
// next frame.
void shelter_controller::claim_block() {
  GameState& g = gs();
  Draw& d = rt().draw();
  // The unlock latch: any pump deep enough opens a claim for good.
  const double deepest = deepest_pump(g);
  for (int k = 1; k <= 3; ++k) {
    Claim c = claim(g, *this, rt(), k);
    if (approx_ge(deepest, c.unlock)) *c.open = 1;
  }
  for (int k = 1; k <= 3; ++k) {
    Claim c = claim(g, *this, rt(), k);
    // The countdown may be below 0, because an upgrade can take off more than was left.
    const bool ready = *c.open == 1 && *c.cur <= 0;
    if (c.button) {
      c.button->sprite = ready ? "button_green" : "button_gray";
      caption(d, c.button, *c.open != 1 ? "LOCKED" : ready ? "CLAIM" : format_hms(*c.cur));
    }
  }
  for (int k = 1; k <= 3; ++k) {
    Claim c = claim(g, *this, rt(), k);
    if (c.button && c.button->released_over() && *c.open == 1 && *c.cur <= 0) {
      *c.resource += 1;
      *c.cur = *c.max;  // the period of the level the block began with
    }
  }
  for (int k = 1; k <= 3; ++k) {
    // An upgrade needs 15 more pump levels each time: the fish bait's first needs 20, its second
    // 35. At level 9 no further one is offered.
    Claim c = claim(g, *this, rt(), k);
    *c.offered = approx_ge(deepest, upgrade_depth(c)) && level_of(c) < kLastUpgrade ? 1 : 0;
  }
  for (int k = 1; k <= 3; ++k) {
    Claim c = claim(g, *this, rt(), k);
    const bool offered = *c.offered == 1;
    // The running countdown loses the difference between the two periods, so time already waited
    // still counts. From level 0 that is 57600 - 36000 = 21600: with 50000 left it drops to 28400,
    // with 10000 left the claim is ready at once. An offer implies a level below 9, so entry l + 2
    // is at most 10.
    if (c.upgrade && c.upgrade->released_over() && offered) {
      const int l = level_of(c);
      *c.cur -= (*c.periods)[l + 1] - (*c.periods)[l + 2];
      *c.level = l + 1;
    }
    if (c.upgrade) {
      c.upgrade->sprite = offered ? "button_purple" : "button_gray";
      caption(d, c.upgrade, offered ? "CLAIM" : "LOCKED");
    }
  }
}

}  // namespace fv
