/*
 * Claims trophy tiers whose thresholds the game record now meets, pays them, and shows the newest
 * claim in a timed banner. step runs award_pass, which writes flags, levels and rewards straight
 * into the shared GameState; the claim it returns goes to start_banner, which rewinds the banner.
 * draw then times the fade, the art and the sliding lines by counter, raised by one per call, so
 * durations are frames, not seconds.
 */
#include "trophies/achievements.h"

#include <algorithm>
#include <array>

#include "battle/stat_model.h"
#include "runtime/approx.h"
#include "trophies/trophy_table.h"

namespace fv {

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr double kRest = 52;      // where the sliding lines stop
constexpr double kGone = -400;    // sliding out stops below this
constexpr double kSlide = 50;     // pixels a frame
constexpr double kBarAlpha = 0.7;

std::array<std::string, kTrophyRows + 1> make_art_names() {
  std::array<std::string, kTrophyRows + 1> a;
  for (int r = 1; r <= kTrophyRows; ++r) a[r] = "trophy_" + std::to_string(r);
  return a;
}

// Lands exactly on kRest: from 370 a line passes 320 down to 70, then stops at 52 in the seventh
// frame because 70 - 50 would overshoot.
void slide_in(double& x) { x = x - kSlide <= kRest ? kRest : x - kSlide; }
void slide_out(double& x) {
  if (x > kGone) x -= kSlide;
}

}  // namespace

const std::string& trophy_art(int row) {
  // Callers get a reference, so the names are static. A row outside the table is clamped: 0 gives
  // "trophy_1".
  static const auto names = make_art_names();
  return names[static_cast<size_t>(std::clamp(row, 1, kTrophyRows))];
}

std::optional<TrophyClaim> award_pass(GameState& g) {
  std::optional<TrophyClaim> last;
  const auto& table = trophy_table();
  for (int r = 1; r <= kTrophyRows; ++r) {
    const TrophyRow& row = table[r];
    double value = row.measure(g);
    for (int t = 1; t <= static_cast<int>(row.tiers.size()); ++t) {
      const TrophyTier& tier = row.tiers[t - 1];
      // Claim flags count tiers from 1, the tiers vector from 0. A set flag keeps later passes
      // from paying the tier again.
      if (g.trophy_claimed_[r][t] != 0 || !approx_ge(value, tier.threshold)) continue;
      g.trophy_claimed_[r][t] = 1;
      // A save with a higher tier claimed keeps its level when lower ones are paid later.
      g.trophy_lvl_[r] = std::max(g.trophy_lvl_[r], static_cast<double>(t));
      if (tier.reward) {
        g.*tier.reward = finite_cap(g.*tier.reward + tier.amount);
        value = row.measure(g);  // row 14 counts the caps its own lower tiers paid
      }
      last = TrophyClaim{r, t};
    }
  }
  return last;
}

void achievement_controller::create() {
  show_trophy = counter = image = alpha = 0;
  sprite = trophy_art(1);
  image_speed = 0;
  xx1 = xx1orig = kLine1;
  xx2 = xx2orig = kLine2;
  xx3 = xx3orig = kLine3;
  text1.clear();
  text2.clear();
}

// A claim made while a banner runs restarts it with the new texts; alpha is left alone, so the
// black bar carries on from its present opacity.
void achievement_controller::start_banner(const TrophyClaim& c) {
  show_trophy = 1;
  xx1 = xx1orig;
  xx2 = xx2orig;
  xx3 = xx3orig;
  counter = 0;
  const TrophyTier& tier = trophy_table()[c.row].tiers[c.tier - 1];
  sprite = trophy_art(c.row);
  image = c.tier - 1;
  text1 = tier.banner_name;
  text2 = tier.banner_reward;
}

void achievement_controller::step() {
  if (const auto claim = award_pass(gs())) start_banner(*claim);
}

void achievement_controller::draw() {
  depth = -100;
  if (show_trophy == 1) counter += 1;
  if (counter >= 1 && counter <= 60 && approx_lt(alpha, kBarAlpha)) alpha = std::min(alpha + 0.1, kBarAlpha);
  if (counter >= 120) {
    alpha = std::max(alpha - 0.1, 0.0);
    if (approx_eq(alpha, 0)) alpha = 0;
  }
  Draw& d = rt().draw();
  d.set_colour(c_black);
  d.set_alpha(alpha);
  d.rectangle(0, 0, 360, 49, false);
  d.set_alpha(1);
  const bool art = counter >= 1 && counter <= 119;
  if (art) d.sprite(sprite, image, 24, 24, 2, 2);
  d.set_font("main_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  static const std::string kHeadline = "NEW TROPHY UNLOCKED";  // made once: drawn every frame
  d.text_colour(xx1, 4, kHeadline, kWhite, kYellow, kYellow, kYellow, 1);
  d.text_colour(xx2, 17, text1, kWhite, kYellow, kYellow, kYellow, 1);
  d.text_colour(xx3, 30, text2, kWhite, kYellow, kYellow, kYellow, 1);
  if (art) {
    slide_in(xx1);
    slide_in(xx2);
    slide_in(xx3);
  }
  // The lines leave four frames apart, each taking ten steps from 52 to -448. The last is gone by
  // frame 137, before the reset at 151 puts them back at their start.
  if (counter >= 120) slide_out(xx1);
  if (counter >= 124) slide_out(xx2);
  if (counter >= 128) slide_out(xx3);
  if (counter > 150) {
    xx1 = xx1orig;
    xx2 = xx2orig;
    xx3 = xx3orig;
    show_trophy = 0;
    counter = 0;
  }
}

void place_achievements(ScreenDef& s) { s.place<achievement_controller>(0, 0); }

}  // namespace fv
