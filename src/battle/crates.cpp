/*
 * Sends crates and barrels in from the right and decides what falls out of them. The spawner
 * counts walking frames and creates a crate past the right edge; the crate rolls its kind and
 * contents once, at creation, then drifts left. A tap seen in step() or the finished aim marker in
 * draw() leads to smash(), which counts the break, bursts the debris and, on the battle screen,
 * throws the coins. Crates that leave on the left simply vanish and count as nothing.
 */
#include "battle/crates.h"

#include <algorithm>
#include <cmath>

#include "battle/coins.h"
#include "runtime/approx.h"

namespace fv {

namespace {

bool is(double v, double w) { return approx_eq(v, w); }

// More coins than this from one barrel only come from a broken bonus; they would flood the screen.
constexpr double kMaxCoins = 100;

// A particle handle kept in a field; anything but a plausible handle names nothing.
int handle(double v) { return v > 0 && v < 2e9 ? static_cast<int>(v) : 0; }

}  // namespace

CrateKind crate_kind(double g, double s, double a) {
  // With no bonuses a roll of 1 or 2 is caps, 3 to 16 golden and the rest plain. Caps is tested
  // first, so a growing s eats into the golden range from below. With s at 1.5, rolls up to 3 are
  // caps and golden starts at 5, so a 4 is plain.
  if (approx_le(g, 2 + s)) return CrateKind::caps;
  if (approx_ge(g, 3 + s) && approx_le(g, 16 + a)) return CrateKind::golden;
  return CrateKind::plain;
}

double crate_extra_caps(double T, double roll) {
  if (!std::isfinite(T) || T <= 0) return 0;
  // T = 250 gives 2 sure coins and a rest of 50: a roll of 50 makes it 3, a roll of 51 leaves 2. A
  // rest of 0 never adds one, since rolls start at 1.
  const double sure = std::floor(T / 100 + kTolerance);
  const double rest = T - 100 * sure;
  return sure + (approx_le(roll, rest) ? 1 : 0);
}

int crate_caps_coins(double normalcaps, double extracaps, double trophy_extra) {
  const double n = normalcaps + extracaps + trophy_extra;
  if (!std::isfinite(n)) return 0;
  return static_cast<int>(std::clamp(std::floor(n + kTolerance), 0.0, kMaxCoins));
}

// ---- Spawner ------------------------------------------------------------------------------------

void env_controller::step() {
  GameState& g = gs();
  Runtime& r = rt();
  if (is(g.walking_anim, 1)) envcounter += 1;
  // The threshold is drawn afresh every frame, so a crate can come once the counter passes 250 and
  // comes for certain above 750. Low draws get many chances, which makes early crates far more
  // common than late ones. The test also runs while the party stands still.
  const double threshold = static_cast<double>(r.random().irandom_range(250, 750));
  if (envcounter <= threshold) return;
  // A boss that ran out of time holds the battle's crates back until the retry.
  if (r.screen() == "main" && !is(g.boss_fight_halted, 0)) return;
  r.random().randomize();
  const double cx = static_cast<double>(r.random().irandom_range(460, 500));
  const double cy = static_cast<double>(r.random().irandom_range(280, 290));
  r.create<env_crate>(cx, cy);
  envcounter = 0;
}

// ---- Crate --------------------------------------------------------------------------------------

bool env_crate::on_battle() const { return rt().screen() == "main"; }

void env_crate::create() {
  GameState& g = gs();
  Random& rnd = rt().random();
  // Crates lower on the screen get a smaller depth.
  depth = 640 - y;
  scale = 2;
  image_xscale = image_yscale = scale;
  image_speed = 0;
  type = static_cast<double>(rnd.irandom_range(1, 2));
  xxx = static_cast<double>(rnd.irandom_range(200, 340));
  aim_counter = 0, aim_ready = 0, alpha = 0, scale2 = 4;
  goldencrate = 0, caps = 0, extracaps = 0;
  // Off the battle screen the kind flags stay 0, so the crate looks plain and holds nothing. Here
  // the caps amounts are rolled for every kind, though smash() uses them for caps barrels alone.
  if (on_battle()) {
    rnd.randomize();
    goldencratenoppa = static_cast<double>(rnd.irandom_range(1, 100));
    const CrateKind kind =
        crate_kind(goldencratenoppa, g.ssp_bonus_capbarrelfindchance, g.arti_chesterchance_bonus_total);
    goldencrate = kind == CrateKind::golden ? 1 : 0;
    caps = kind == CrateKind::caps ? 1 : 0;
    rnd.randomize();
    normalcaps = static_cast<double>(rnd.irandom_range(1, 5));
    rnd.randomize();
    extracapnoppa = static_cast<double>(rnd.irandom_range(1, 100));
    extracaps = crate_extra_caps(g.arti_extracapchance_bonus_total + g.ssp_bonus_cap_chance, extracapnoppa);
  }
  if (goldencrate == 1) sprite = "env_crate_gold";
  else if (caps == 1) sprite = "env_barrel_caps";
  else sprite = is(type, 1) ? "env_crate" : "env_barrel";
}

void env_crate::step() {
  const GameState& g = gs();
  if (is(g.walking_anim, 1)) x -= on_battle() ? 3 * g.game_speed : 3;
  if (x < -100) {
    destroy();
    return;
  }
  // An open bottom panel over the crate does not shield it.
  if (released_over()) smash();
}

void env_crate::draw() {
  if (broken_) return;
  Draw& d = rt().draw();
  // The flipped black copy at half alpha is the shadow, drawn first so that the crate covers it.
  d.sprite(sprite, image_index, x, y, scale, -scale, 0, c_black, 0.5);
  d.sprite(sprite, image_index, x, y, scale, scale, 0, c_white, 1);
  const bool auto_break = is(gs().merchant_bonus_auto_barrel, 1) && approx_le(x, xxx);
  if (!auto_break) return;
  aim_counter += 1;
  // Alpha can reach 1.1 here, hence the clamp where the marker is drawn.
  if (approx_le(aim_counter, 15) && approx_le(alpha, 1)) alpha += 0.1;
  if (approx_ge(scale2, 2)) scale2 -= 0.2;
  d.sprite("aim", 0, x, y - 16, scale2, scale2, 0, c_white, std::clamp(alpha, 0.0, 1.0));
  // The fifteenth drawing of the marker sets the flag, and the crate breaks within that same
  // drawing.
  if (approx_eq(aim_counter, 15)) aim_ready = 1;
  if (is(aim_ready, 1)) smash();
}

void env_crate::smash() {
  // Both step() and draw() can get here; the flag lets one crate count and pay once.
  if (broken_) return;
  broken_ = true;
  GameState& g = gs();
  Runtime& r = rt();
  g.barrel_breaks += 1;
  // The code below still reads x, y and depth, so it relies on the crate's fields staying readable
  // after this call.
  destroy();
  if (is(g.sfx, 1)) r.audio().play("wood_crash", false);
  Particles& p = r.particles();
  const struct {
    double emitter, type;
    int n;
  } debris[] = {{g.pe_crate1, g.pt_crate1, 2}, {g.pe_crate2, g.pt_crate2, 3}, {g.pe_crate3, g.pt_crate3, 3}};
  for (const auto& b : debris) {
    const int em = handle(b.emitter);
    p.emitter_region(em, x - 8, x + 8, y - 8, y + 8);
    p.burst(em, handle(b.type), b.n, r.random());
  }
  // Breaks off the battle screen have been counted, heard and shown by now, but they throw no
  // coins.
  if (!on_battle()) return;
  if (goldencrate == 1) {
    const auto n = r.random().irandom_range(3, 5);
    for (int i = 0; i < n; ++i) r.create<coin_crate>(x, y).depth = depth;
    g.golden_crates_broke += 1;
  }
  if (caps == 1) {
    const int n = crate_caps_coins(normalcaps, extracaps, g.trophy_bonus_extracaps);
    for (int i = 0; i < n; ++i) r.create<caps_coin>(x, y).depth = depth;
  }
}

}  // namespace fv
