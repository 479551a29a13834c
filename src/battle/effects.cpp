/*
 * Defines the particle looks of the battle and fires those that follow from a hero's attack, a
 * tap, the fog or the drone. Each effect entity registers its types and emitters in create(),
 * writes the handles into fields of the game state and frees them in destroyed(). Steps here, and
 * other code such as the crates, read those fields to burst particles at absolute positions. For
 * attacks `attack_anim` is the signal: the effect that matches the hero's class answers it and
 * sets it back to 0, so one attack is shown once.
 */
#include "battle/effects.h"

#include <array>
#include <cmath>
#include <limits>

#include "battle/combat_texts.h"
#include "battle/enemy.h"
#include "battle/heroes.h"
#include "runtime/approx.h"

// The types are written with designated initializers; every field left out keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace fv {

namespace {

bool is(double v, double w) { return approx_eq(v, w); }

using Colours = std::array<Colour, 3>;
using Alphas = std::array<double, 3>;
using S = GameState;

// The three colours, like the three alphas of a type, are the stages of a particle's life: start,
// middle and end.
constexpr Colours kFlame{{{255, 255, 128}, {255, 160, 64}, {255, 0, 0}}};
constexpr Colours kFlameSparks{{{255, 255, 0}, {255, 160, 64}, {255, 0, 0}}};
constexpr Colours kSmoke{{{203, 203, 203}, {211, 211, 211}, {215, 215, 215}}};
constexpr Colours kPlasma{{{0, 0, 255}, {0, 128, 255}, {0, 128, 255}}};
constexpr Colours kGreen{{{128, 255, 128}, {0, 255, 0}, {0, 128, 0}}};
constexpr Colours kWhite{{c_white, c_white, c_white}};

// The four rows of a muzzle flash: flash, sparks, streaks and smoke.
std::array<ParticleType, 4> muzzle_family(const Colours& flash, const Colours& sparks,
                                          bool additive_flash_and_streaks) {
  // The additive look applies to the flash and the streaks alone; sparks and smoke are always
  // blended normally.
  const ParticleBlend lit = additive_flash_and_streaks ? ParticleBlend::additive : ParticleBlend::normal;
  // The order of the rows is fixed: pair_up() joins row and slot by index, and the burst counts of
  // the guns are listed in the same order. Flash, sparks and streaks fan out narrowly to the right
  // around angle 0, while the smoke climbs between 49 and 178 degrees. A streak starts at 5 and
  // loses 0.2 a frame, so after its longest life of 22 frames it still moves forward at 0.6.
  return {{
      {.shape = ParticleShape::square, .size_min = 1, .size_max = 1, .size_incr = 0.02,
       .xscale = 0.1, .yscale = 0.1, .angle_incr = 1, .colours = flash, .alphas = {1, 1, 0},
       .blend = lit, .life_min = 15, .life_max = 22, .speed_min = 1, .speed_max = 2,
       .direction_min = -11, .direction_max = 17, .gravity = 0},
      {.shape = ParticleShape::square, .size_min = 1, .size_max = 2, .xscale = 0.1, .yscale = 0.1,
       .colours = sparks, .alphas = {1, 0.49, 0}, .life_min = 15, .life_max = 25,
       .speed_min = 1, .speed_max = 4, .direction_min = -3, .direction_max = 7, .gravity = 0.05,
       .gravity_direction = 163},
      {.shape = ParticleShape::square, .size_min = 1, .size_max = 2, .size_incr = -0.02,
       .xscale = 0.1, .yscale = 0.1, .colours = sparks, .alphas = {1, 0.5, 0}, .blend = lit,
       .life_min = 11, .life_max = 22, .speed_min = 5, .speed_max = 5, .speed_incr = -0.2,
       .direction_min = -2, .direction_max = 7, .gravity = 0},
      {.shape = ParticleShape::square, .size_min = 0.1, .size_max = 0.2, .size_incr = 0.02,
       .xscale = 0.1, .yscale = 0.1, .angle_min = 0, .angle_max = 359, .angle_incr = 1,
       .colours = kSmoke, .alphas = {1, 0.53, 0}, .life_min = 40, .life_max = 60,
       .speed_min = 0, .speed_max = 1, .direction_min = 49, .direction_max = 178, .gravity = 0},
  }};
}

// The four rows of a spell: glow, sparks, burst and the faint upright beam.
std::array<ParticleType, 4> spell_family(const Colours& glow, const Colours& sparks,
                                         const Colours& beam) {
  // SpellEffect::step() addresses these rows by index, so their order must stay. The glow and the
  // burst spread in a full circle, whereas the sparks leave through the upper half and are pulled
  // down again. The beam is a line turned to 90 degrees with no speed given; its alpha goes 0,
  // 0.3, 0, so it fades in and out on the spot.
  return {{
      {.shape = ParticleShape::square, .xscale = 0.2, .yscale = 0.2, .angle_incr = 1,
       .colours = glow, .alphas = {1, 1, 0}, .life_min = 15, .life_max = 22, .speed_min = 0,
       .speed_max = 1, .direction_min = 0, .direction_max = 359},
      {.shape = ParticleShape::square, .size_min = 1, .size_max = 2, .xscale = 0.1, .yscale = 0.1,
       .colours = sparks, .alphas = {1, 0.5, 0}, .life_min = 15, .life_max = 23, .speed_min = 3,
       .speed_max = 4, .direction_min = 0, .direction_max = 180, .gravity = 0.2,
       .gravity_direction = 270},
      {.shape = ParticleShape::square, .size_min = 1, .size_max = 2, .size_incr = -0.02,
       .xscale = 0.2, .yscale = 0.2, .colours = sparks, .alphas = {1, 0.5, 0}, .life_min = 11,
       .life_max = 15, .speed_min = 7, .speed_max = 7, .speed_incr = -0.2, .direction_min = 0,
       .direction_max = 359},
      {.shape = ParticleShape::line, .xscale = 5, .yscale = 0.5, .angle_min = 90, .angle_max = 90,
       .colours = beam, .alphas = {0, 0.3, 0}, .life_min = 11, .life_max = 15},
  }};
}

// Both arrays share N, so a table of slots and a family of rows with different lengths do not
// compile. A wrong order does compile, and would put a look into another look's fields.
template <size_t N>
std::vector<ParticleEffect::Def> pair_up(const std::array<EffectSlot, N>& slots,
                                         const std::array<ParticleType, N>& types) {
  std::vector<ParticleEffect::Def> out;
  for (size_t i = 0; i < N; ++i) out.push_back({slots[i], types[i]});
  return out;
}

// A slot holds pointers to members, type first and emitter second. burst_at() takes them the other
// way round, and both are plain numbers to the compiler, so a swapped pair would go unnoticed.
constexpr std::array<EffectSlot, 4> kGunSlots{{{&S::pt_Effect0, &S::pe_Effect0},
                                              {&S::pt_Effect1, &S::pe_Effect1},
                                              {&S::pt_Effect2, &S::pe_Effect2},
                                              {&S::pt_Effect3, &S::pe_Effect3}}};
constexpr std::array<EffectSlot, 4> kPlasmaSlots{
    {{&S::pt_b0, &S::pe_b0}, {&S::pt_b1, &S::pe_b1}, {&S::pt_b2, &S::pe_b2}, {&S::pt_b3, &S::pe_b3}}};

// A square of half-width h around a point.
void burst_around(Runtime& rt, const GameState& g, const EffectSlot& s, int n, double x, double y,
                  double h) {
  // A half-width of 4 around (148, 312) makes the box 144 to 152 by 308 to 316.
  burst_at(rt, g.*s.emitter, g.*s.type, n, x - h, x + h, y - h, y + h);
}

}  // namespace

int particle_handle(double h) {
  // Handles are kept as doubles in the game state. NaN, infinities, anything below 1 and anything
  // beyond the int range become 0, because converting such a double to int is undefined in C++. A
  // fraction is cut off, so 3.7 names handle 3.
  return std::isfinite(h) && h >= 1 && h <= std::numeric_limits<int>::max() ? static_cast<int>(h) : 0;
}

void burst_at(Runtime& rt, double emitter, double type, int n, double left, double right, double top,
              double bottom) {
  Particles& p = rt.particles();
  const int e = particle_handle(emitter);
  // The region is set right before the burst, which lets one emitter serve several places within a
  // frame, for example two heroes of the same class.
  p.emitter_region(e, left, right, top, bottom);
  p.burst(e, particle_handle(type), n, rt.random());
}

// ---- Definitions and their release ---------------------------------------------------------------

void ParticleEffect::create() {
  GameState& g = gs();
  Particles& p = rt().particles();
  // The battle's particle system must exist before an effect is created, since its handle is read
  // here once and every emitter of the effect is attached to it.
  const int system = particle_handle(g.battle_particle_system);
  for (const Def& d : definitions()) {
    const int t = p.type_create(d.type);
    const int e = p.emitter_create(system);
    g.*d.slot.type = t;
    g.*d.slot.emitter = e;
    // The handles are remembered apart from the game state, whose fields may be overwritten while
    // this entity lives.
    made_.push_back({d.slot, t, e});
  }
}

void ParticleEffect::destroyed() {
  GameState& g = gs();
  Particles& p = rt().particles();
  // What is freed are the handles this entity made, not whatever the fields hold at this time.
  for (const Made& m : made_) {
    p.type_destroy(m.type);
    p.emitter_destroy(m.emitter);
    // A later definition (or a reset) may hold the field by now; leave that one alone.
    if (is(g.*m.slot.type, m.type)) g.*m.slot.type = 0;
    if (is(g.*m.slot.emitter, m.emitter)) g.*m.slot.emitter = 0;
  }
  // Emptying the list means that a second call would find nothing left to free.
  made_.clear();
}

// ---- Gun and plasma ------------------------------------------------------------------------------

MuzzlePoint muzzle_point(Runtime& rt, const Hero& hero) {
  // Measured from the weapon in the hero's slot, or from the hero himself when there is none. A
  // weapon at (100, 300) gives (148, 312), or (175, 312) for class 3.
  const Entity* w = weapon_in_slot(rt, hero.slot());
  const Entity& from = w ? *w : static_cast<const Entity&>(hero);
  return {from.x + (is(hero.weapon, 3) ? 75 : 48), from.y + 12};
}

void MuzzleEffect::step() {
  Runtime& r = rt();
  for (int slot = 1; slot <= 3; ++slot) {
    Hero* h = hero_in_slot(r, slot);
    // The class is checked before the signal is cleared. An effect that cleared it for a class it
    // does not serve would rob the right effect of its attack, as several of them look at the same
    // three heroes. An inactive hero's signal stays set until he is active again.
    if (!h || !fires_for(h->weapon) || !is(h->attack_anim, 1) || !is(h->active, 1)) continue;
    h->attack_anim = 0;
    if (is(gs().sfx, 1)) r.audio().play(sound(), false);
    const MuzzlePoint m = muzzle_point(r, *h);
    // The bullet takes the hero's depth, so it is layered with the one who fired it.
    r.create<bullet>(m.x, m.y).depth = h->depth;
    burst(r, m.x, m.y);
  }
}

std::vector<ParticleEffect::Def> effect_gunflames::definitions() const {
  // Heroes' gunfire is the one muzzle family here that is drawn with the additive flash and
  // streaks.
  return pair_up(kGunSlots, muzzle_family(kFlame, kFlameSparks, true));
}

bool effect_gunflames::fires_for(double cls) const { return is(cls, 1) || is(cls, 3); }

void effect_gunflames::burst(Runtime& rt, double mx, double my) {
  // By row: 10 flashes, 30 sparks, 3 streaks and 5 puffs of smoke.
  const int counts[] = {10, 30, 3, 5};
  for (int i = 0; i < 4; ++i) burst_around(rt, gs(), kGunSlots[i], counts[i], mx, my, 4);
}

std::vector<ParticleEffect::Def> effect_gunflames_blue::definitions() const {
  // All four rows are registered although burst() leaves the first one out; that keeps the slots
  // in step with the family's rows.
  return pair_up(kPlasmaSlots, muzzle_family(kPlasma, kPlasma, false));
}

bool effect_gunflames_blue::fires_for(double cls) const { return is(cls, 11); }

void effect_gunflames_blue::burst(Runtime& rt, double mx, double my) {
  // The plasma shows sparks, streaks and smoke only; its flash row is never burst.
  const int counts[] = {10, 30, 3};
  // The index is shifted by one to pass over the flash, so the counts mean 10 sparks, 30 streaks
  // and 3 puffs of smoke.
  for (int i = 0; i < 3; ++i) burst_around(rt, gs(), kPlasmaSlots[i + 1], counts[i], mx, my, 4);
}

// ---- Melee slash ---------------------------------------------------------------------------------

std::vector<ParticleEffect::Def> effect_melee::definitions() const {
  // The first row throws glowing pixels upwards that fall back under gravity; the second is dust
  // that grows slowly and never gets denser than alpha 0.3.
  return {
      {{&S::pt_m_1, &S::pe_m_1},
       {.shape = ParticleShape::pixel, .size_min = 1, .size_max = 2, .size_wiggle = 1,
        .colours = {{{255, 128, 64}, {128, 0, 0}, {64, 0, 0}}}, .alphas = {1, 0.5, 0},
        .blend = ParticleBlend::additive, .life_min = 22, .life_max = 44, .speed_min = 4,
        .speed_max = 8, .direction_min = 0, .direction_max = 180, .gravity = 0.2,
        .gravity_direction = 270}},
      {{&S::pt_m_2, &S::pe_m_2},
       {.shape = ParticleShape::explosion, .size_min = 0.2, .size_max = 1, .size_incr = 0.02,
        .angle_min = 0, .angle_max = 359, .angle_incr = 1, .colours = kSmoke,
        .alphas = {0, 0.3, 0}, .life_min = 11, .life_max = 33, .speed_min = 1, .speed_max = 3,
        .direction_min = 0, .direction_max = 359}},
  };
}

void effect_melee::step() {
  Runtime& r = rt();
  GameState& g = gs();
  for (int slot = 1; slot <= 3; ++slot) {
    Hero* h = hero_in_slot(r, slot);
    if (!h) continue;
    const double c = h->weapon;
    // Unlike the guns, a melee hero is asked whether he stands still, not whether he is active.
    // While he moves the signal is kept, so the slash shows once he has come to rest.
    if (!(is(c, 2) || is(c, 7) || is(c, 9)) || !is(h->attack_anim, 1) || !is(h->moving, 0)) continue;
    h->attack_anim = 0;
    // The point is picked at random 80 to 100 px right of the hero and 50 to 80 px below his
    // position, so that repeated slashes do not land on one spot. Sparks and dust share the same
    // point.
    const double qx = r.random().random_range(h->x + 80, h->x + 100);
    const double qy = r.random().random_range(h->y + 50, h->y + 80);
    burst_around(r, g, {&S::pt_m_1, &S::pe_m_1}, 30, qx, qy, 8);
    burst_around(r, g, {&S::pt_m_2, &S::pe_m_2}, 5, qx, qy, 8);
  }
}

// ---- Spells --------------------------------------------------------------------------------------

void SpellEffect::step() {
  Runtime& r = rt();
  GameState& g = gs();
  // The span must hold four entries, one for each row of spell_family(), because the bursts below
  // index 0 to 3 without a check.
  const std::span<const EffectSlot> rows = slots();
  for (int slot = 1; slot <= 3; ++slot) {
    Hero* h = hero_in_slot(r, slot);
    if (!h) continue;
    const enemy* target = r.nearest<enemy>(h->x, h->y);
    // A caster without any enemy keeps his signal, and the spell plays when one appears. The
    // target is sought from each hero's own place, so two casters may strike different enemies.
    if (!is(h->weapon, class_) || !is(h->attack_anim, 1) || !target || !is(h->active, 1)) continue;
    h->attack_anim = 0;
    // The spell appears at the enemy and not at the caster. For an enemy at (300, 400) the centre
    // is x 295, the glow fills 290 to 298 by 396 to 404, and the single beam starts about 143 px
    // higher, at 295 to 297 by 256 to 258.
    const double px = target->x - 5, py = target->y;
    burst_at(r, g.*rows[0].emitter, g.*rows[0].type, 10, px - 5, px + 3, py - 4, py + 4);
    burst_at(r, g.*rows[1].emitter, g.*rows[1].type, 30, px - 4, px + 4, py - 4, py + 4);
    burst_at(r, g.*rows[2].emitter, g.*rows[2].type, 3, px - 4, px + 4, py - 5, py + 3);
    burst_at(r, g.*rows[3].emitter, g.*rows[3].type, 1, px, px + 2, py - 144, py - 142);
  }
}

namespace {
// Each spell has its own fields, so the three looks can be registered side by side. definitions()
// fills a table and slots() hands the same one to step(); the two must name the same table or the
// spell would burst another's particles.
constexpr std::array<EffectSlot, 4> kSpell1Slots{{{&S::pt_spell1, &S::pe_spell1},
                                                 {&S::pt_spell2, &S::pe_spell2},
                                                 {&S::pt_spell3, &S::pe_spell3},
                                                 {&S::pt_spell4, &S::pe_spell4}}};
constexpr std::array<EffectSlot, 4> kSpell2Slots{{{&S::pt_spell21, &S::pe_spell21},
                                                 {&S::pt_spell22, &S::pe_spell22},
                                                 {&S::pt_spell23, &S::pe_spell23},
                                                 {&S::pt_spell24, &S::pe_spell24}}};
constexpr std::array<EffectSlot, 4> kSpell3Slots{{{&S::pt_spell31, &S::pe_spell31},
                                                 {&S::pt_spell32, &S::pe_spell32},
                                                 {&S::pt_spell33, &S::pe_spell33},
                                                 {&S::pt_spell34, &S::pe_spell34}}};
constexpr Colours kIce{{{0, 255, 255}, {0, 128, 255}, {0, 128, 255}}};
constexpr Colours kIceSparks{{{0, 255, 255}, {0, 128, 192}, {0, 128, 255}}};
constexpr Colours kToxic{{{128, 255, 128}, {128, 255, 0}, {0, 128, 0}}};
constexpr Colours kToxicSparks{{{128, 255, 128}, {0, 255, 0}, {0, 128, 0}}};

}  // namespace

std::vector<ParticleEffect::Def> effect_spell_1::definitions() const {
  // The fire spell brings its own beam colours; the other two reuse one of their palettes for the
  // beam.
  return pair_up(kSpell1Slots,
                 spell_family(kFlame, kFlameSparks, {{{255, 255, 128}, {255, 255, 0}, {215, 215, 215}}}));
}
// The table lives as long as the program, so the returned view never outlasts what it points to.
std::span<const EffectSlot> effect_spell_1::slots() const { return kSpell1Slots; }

std::vector<ParticleEffect::Def> effect_spell_2::definitions() const {
  return pair_up(kSpell2Slots, spell_family(kIce, kIceSparks, kIceSparks));
}
std::span<const EffectSlot> effect_spell_2::slots() const { return kSpell2Slots; }

std::vector<ParticleEffect::Def> effect_spell_3::definitions() const {
  return pair_up(kSpell3Slots, spell_family(kToxic, kToxicSparks, kToxic));
}
std::span<const EffectSlot> effect_spell_3::slots() const { return kSpell3Slots; }

// ---- Tap streak ----------------------------------------------------------------------------------

std::vector<ParticleEffect::Def> effect_bullet::definitions() const {
  // 359..1 runs through 0: the streak leaves to the right, towards the enemies.
  return {{{&S::pt_Effect11, &S::pe_Effect11},
           {.shape = ParticleShape::line, .xscale = 0.2, .yscale = 0.5,
            .colours = {{{255, 128, 0}, {192, 192, 192}, {64, 0, 64}}}, .alphas = {1, 1, 1},
            .life_min = 44, .life_max = 55, .speed_min = 55, .speed_max = 55, .direction_min = 359,
            .direction_max = 1}}};
}

void effect_bullet::step() {
  Runtime& r = rt();
  // Any release counts, wherever on the screen it happens; there is no test of what lies under it.
  if (!r.input().released()) return;
  const ukko* u = r.first<ukko>();
  // One streak per release, started within a pixel of the `ukko` found. With none on the screen
  // the tap shows nothing.
  if (u) burst_around(r, gs(), {&S::pt_Effect11, &S::pe_Effect11}, 1, u->x, u->y, 1);
}

// ---- Fog -----------------------------------------------------------------------------------------

std::vector<ParticleEffect::Def> effect_fog::definitions() const {
  // Both mists differ in colour alone. An alpha that peaks at 0.12 and a life of 200 to 250 frames
  // make single clouds hardly visible, so the fog comes from many of them overlapping.
  auto mist = [](const Colours& c) {
    return ParticleType{.sprite = "particle_mist", .animated = true, .angle_min = 0,
                        .angle_max = 347, .angle_incr = 0.3, .colours = c, .alphas = {0, 0.12, 0},
                        .life_min = 200, .life_max = 250, .speed_min = 0, .speed_max = 1,
                        .direction_min = 2, .direction_max = 169};
  };
  return {
      {{&S::pt_Mist_white, &S::pe_Mist_white},
       mist({{{255, 255, 255}, {181, 255, 248}, {193, 203, 196}}})},
      {{&S::pt_Mist_white_copy, &S::pe_Mist_white_copy},
       mist({{{226, 116, 255}, {73, 255, 135}, {193, 203, 196}}})},
      {{&S::pt_Flashes, &S::pe_Flashes},
       {.sprite = "particle_flash", .animated = true, .angle_min = 0, .angle_max = 351,
        .angle_incr = 1, .colours = {{{255, 255, 255}, {166, 255, 243}, {255, 255, 255}}},
        .alphas = {0, 0.1, 0}, .blend = ParticleBlend::additive, .life_min = 80, .life_max = 80,
        .direction_min = 0, .direction_max = 360}},
  };
}

void effect_fog::step() {
  Runtime& r = rt();
  const GameState& g = gs();
  // The offsets below count from this point, the middle of the 360 px wide screen. The white mist
  // thus spans x -266 to 570 and y 364 to 382, well past both edges, so that clouds do not seem to
  // start at the border. The coloured mist lies lower, at y 470 to 488, and the flashes higher,
  // around y 200.
  const double cx = 180, cy = 320;
  burst_at(r, g.pe_Mist_white, g.pt_Mist_white, -3, cx - 446, cx + 390, cy + 44, cy + 62);
  burst_at(r, g.pe_Mist_white_copy, g.pt_Mist_white_copy, -8, cx - 453, cx + 383, cy + 150, cy + 168);
  burst_at(r, g.pe_Flashes, g.pt_Flashes, -10, cx - 422, cx + 424, cy - 121, cy - 119);
}

// ---- Drone exhaust -------------------------------------------------------------------------------

effet_drone_smoke_down1::effet_drone_smoke_down1() : DroneSmoke({&S::pt_ds1, &S::pe_ds1}, -21) {}
// The two exhausts share all their code and differ in the fields they use and in the sideways
// offset from the drone: 21 px to the left and 9 px to the right.
effet_drone_smoke_down2::effet_drone_smoke_down2() : DroneSmoke({&S::pt_ds2, &S::pe_ds2}, 9) {}

std::vector<ParticleEffect::Def> DroneSmoke::definitions() const {
  // The smoke leaves downwards, between 249 and 294 degrees, and is gone after at most 22 frames,
  // which keeps the trail short.
  return {{slot_,
           {.shape = ParticleShape::square, .size_min = 0.2, .size_max = 0.2, .xscale = 0.2,
            .yscale = 0.3, .angle_min = 0, .angle_max = 359, .angle_incr = 1, .colours = kSmoke,
            .alphas = {0, 0.48, 0}, .life_min = 11, .life_max = 22, .speed_min = 0, .speed_max = 1,
            .direction_min = 249, .direction_max = 294, .gravity = 0.05,
            .gravity_direction = 244}}};
}

void DroneSmoke::step() {
  const Entity* drone = rt().named("drone");
  // The drone is looked up by name on each step, and without one the emitter is left as it is.
  if (!drone) return;
  const GameState& g = gs();
  Particles& p = rt().particles();
  const int e = particle_handle(g.*slot_.emitter);
  // The nozzle follows the drone: with the drone at (200, 100) the left one lies at (179, 115) and
  // its region is 175 to 183 by 111 to 119. Without a new region on each step the smoke would stay
  // behind when the drone moves.
  const double nx = drone->x + dx_, ny = drone->y + 15;
  p.emitter_region(e, nx - 4, nx + 4, ny - 4, ny + 4);
  p.stream(e, particle_handle(g.*slot_.type), 1);
}

// ---- Types burst by their owners -----------------------------------------------------------------

std::vector<ParticleEffect::Def> effect_blood::definitions() const {
  // The drops fly right and slightly upwards, at 2 to 32 degrees, then are drawn down and a little
  // back by gravity at 251 degrees.
  return {{{&S::pt_blood, &S::pe_blood},
           {.shape = ParticleShape::square, .size_min = 1, .size_max = 2, .xscale = 0.1,
            .yscale = 0.1, .colours = {{{255, 0, 0}, {128, 0, 0}, {255, 0, 0}}},
            .alphas = {1, 0.5, 0}, .life_min = 11, .life_max = 24, .speed_min = 0, .speed_max = 5,
            .speed_wiggle = 0.2, .direction_min = 2, .direction_max = 32, .gravity = 0.1,
            .gravity_direction = 251}}};
}

std::vector<ParticleEffect::Def> effect_death::definitions() const {
  // Both kinds of remains keep full alpha to the end and disappear at once when their life is
  // over. They shrink by 0.02 a frame, at most 0.88 in 44 frames, so a piece that starts at 4 is
  // still above 3 when it goes. A lower first angle widens the throw: from 18 they only go up,
  // from -59 some go down as well.
  auto remains = [](const char* art, double speed_max, double dir_min, double gravity) {
    return ParticleType{.sprite = art, .animated = true, .size_min = 4, .size_max = 5,
                        .size_incr = -0.02, .angle_min = 0, .angle_max = 345, .angle_incr = 3,
                        .colours = kWhite, .alphas = {1, 1, 1}, .life_min = 33, .life_max = 44,
                        .speed_min = 3, .speed_max = speed_max, .direction_min = dir_min,
                        .direction_max = 88, .gravity = gravity, .gravity_direction = 270};
  };
  // The first two rows are the blood, a slowly growing splash and drops thrown upwards; the last
  // two are the flying pieces.
  return {
      {{&S::pt_dd1, &S::pe_dd1},
       {.shape = ParticleShape::square, .size_min = 0.5, .size_max = 0.5, .size_incr = 0.03,
        .xscale = 0.4, .yscale = 0.4, .angle_incr = 1,
        .colours = {{{255, 0, 0}, {128, 0, 0}, {128, 0, 0}}}, .alphas = {1, 1, 0},
        .life_min = 11, .life_max = 22, .speed_min = 0, .speed_max = 0.5, .direction_min = 0,
        .direction_max = 359}},
      {{&S::pt_dd2, &S::pe_dd2},
       {.shape = ParticleShape::square, .size_min = 1, .size_max = 2, .xscale = 0.1, .yscale = 0.1,
        .colours = {{{255, 0, 0}, {128, 0, 0}, {255, 0, 0}}}, .alphas = {1, 0.5, 0},
        .life_min = 11, .life_max = 22, .speed_min = 2, .speed_max = 4, .direction_min = 0,
        .direction_max = 180, .gravity = 0.2, .gravity_direction = 270}},
      {{&S::pt_dd3, &S::pe_dd3}, remains("particle_remains_1", 6, 18, 0.1)},
      {{&S::pt_dd4, &S::pe_dd4}, remains("particle_remains_2", 5, -59, 0.2)},
  };
}

std::vector<ParticleEffect::Def> effect_crate_expl::definitions() const {
  // A size of 4 to 5 times the scale of 0.5 draws the pieces at 2 to 2.5 times their art, close to
  // the crate's own scale of 2. `fade` is the alpha in mid-life, before the piece fades out
  // completely.
  auto debris = [](double fade, int life_min, int life_max, double speed_max, double dir_min,
                   double dir_max, double gravity) {
    return ParticleType{.sprite = "particle_crate_debris", .animated = true, .size_min = 4,
                        .size_max = 5, .size_incr = -0.02, .xscale = 0.5, .yscale = 0.5,
                        .angle_min = 0, .angle_max = 345, .angle_incr = 3, .colours = kWhite,
                        .alphas = {1, fade, 0}, .life_min = life_min, .life_max = life_max,
                        .speed_min = 2, .speed_max = speed_max, .direction_min = dir_min,
                        .direction_max = dir_max, .gravity = gravity, .gravity_direction = 270};
  };
  // env_crate::smash() bursts these three through the same fields, with 2, 3 and 3 particles. The
  // second row covers -59 to 247 degrees, which is everything except a wedge around straight down.
  return {
      {{&S::pt_crate1, &S::pe_crate1}, debris(0.64, 22, 33, 4, 18, 156, 0.05)},
      {{&S::pt_crate2, &S::pe_crate2}, debris(0.54, 33, 44, 3, -59, 247, 0.01)},
      {{&S::pt_crate3, &S::pe_crate3},
       {.shape = ParticleShape::smoke, .size_min = 0.3, .size_max = 0.3, .size_incr = 0.05,
        .colours = {{{192, 192, 192}, {192, 192, 192}, {192, 192, 192}}}, .alphas = {1, 0.5, 0},
        .life_min = 22, .life_max = 33, .direction_min = 0, .direction_max = 360}},
  };
}

std::vector<ParticleEffect::Def> effect_drone_gun::definitions() const {
  constexpr std::array<EffectSlot, 4> slots{{{&S::pt_EffectD0, &S::pe_EffectD0},
                                             {&S::pt_EffectD1, &S::pe_EffectD1},
                                             {&S::pt_EffectD2, &S::pe_EffectD2},
                                             {&S::pt_EffectD3, &S::pe_EffectD3}}};
  // Same shapes and colours as the heroes' gunfire, but with normal blending throughout.
  return pair_up(slots, muzzle_family(kFlame, kFlameSparks, false));
}

std::vector<ParticleEffect::Def> effects_vapor::definitions() const {
  // The vapour rises almost straight up, at 76 to 104 degrees, and grows while it thins out from
  // alpha 0.54.
  return {{{&S::pt_vapor1, &S::pe_vapor1},
           {.shape = ParticleShape::explosion, .size_min = 0.1, .size_max = 0.1, .size_incr = 0.02,
            .colours = {{{255, 255, 255}, {192, 192, 192}, {255, 255, 255}}},
            .alphas = {0.54, 0.43, 0}, .life_min = 22, .life_max = 33, .speed_min = 0.6,
            .speed_max = 0.7, .direction_min = 76, .direction_max = 104}}};
}

std::vector<ParticleEffect::Def> effect_gunflames_green::definitions() const {
  constexpr std::array<EffectSlot, 4> slots{
      {{&S::pt_g0, &S::pe_g0}, {&S::pt_g1, &S::pe_g1}, {&S::pt_g2, &S::pe_g2}, {&S::pt_g3, &S::pe_g3}}};
  // Flash and sparks share one green palette, while the smoke stays grey, since muzzle_family()
  // sets its colours itself.
  return pair_up(slots, muzzle_family(kGreen, kGreen, false));
}

std::vector<ParticleEffect::Def> effect_drone::definitions() const {
  constexpr std::array<EffectSlot, 4> slots{
      {{&S::pt_d1, &S::pe_d1}, {&S::pt_d2, &S::pe_d2}, {&S::pt_d3, &S::pe_d3}, {&S::pt_d4, &S::pe_d4}}};
  // The look equals that of effect_drone_gun; the separate fields give it emitters of its own, so
  // placing one does not move the other's region.
  return pair_up(slots, muzzle_family(kFlame, kFlameSparks, false));
}

std::vector<ParticleEffect::Def> effect_heal::definitions() const {
  // Both rows float upwards around 90 degrees. The disks shrink by 0.002 a frame, at most 0.06 in
  // 30 frames, so even the smallest, at 0.1, stays above zero.
  return {
      {{&S::pt_heal1, &S::pe_heal1},
       {.shape = ParticleShape::disk, .size_min = 0.1, .size_max = 0.2, .size_incr = -0.002,
        .colours = kGreen, .alphas = {0.8, 0.5, 0}, .life_min = 20, .life_max = 30,
        .speed_min = 0.5, .speed_max = 1.5, .direction_min = 60, .direction_max = 120}},
      {{&S::pt_heal2, &S::pe_heal2},
       {.shape = ParticleShape::pixel, .size_min = 1, .size_max = 2, .colours = kGreen,
        .alphas = {1, 0.6, 0}, .blend = ParticleBlend::additive, .life_min = 15, .life_max = 25,
        .speed_min = 1, .speed_max = 2, .direction_min = 70, .direction_max = 110}},
  };
}

void place_battle_effects(ScreenDef& s) {
  // The position (0, 0) carries no meaning, because bursts are given absolute places. What counts
  // is that each effect is placed at all: its create() fills the handle fields, and code that
  // bursts from a field still at 0 would name no particle type. A new effect therefore needs its
  // line here as well as its definitions.
  s.place<effect_gunflames>(0, 0);
  s.place<effect_gunflames_blue>(0, 0);
  s.place<effect_gunflames_green>(0, 0);
  s.place<effect_melee>(0, 0);
  s.place<effect_spell_1>(0, 0);
  s.place<effect_spell_2>(0, 0);
  s.place<effect_spell_3>(0, 0);
  s.place<effect_bullet>(0, 0);
  s.place<effect_fog>(0, 0);
  s.place<effet_drone_smoke_down1>(0, 0);
  s.place<effet_drone_smoke_down2>(0, 0);
  s.place<effect_blood>(0, 0);
  s.place<effect_death>(0, 0);
  s.place<effect_crate_expl>(0, 0);
  s.place<effect_drone_gun>(0, 0);
  s.place<effects_vapor>(0, 0);
  s.place<effect_drone>(0, 0);
  s.place<effect_heal>(0, 0);
}

}  // namespace fv
