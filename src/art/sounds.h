#pragma once
// Synthesized sounds: each named sound is a short parameter set, turned into samples only when
// a backend asks. Effects are one to three tone segments; music is a looping two-voice tune.
#include <array>
#include <string_view>
#include <vector>

#include "runtime/audio.h"

namespace fv::art {

enum class Wave { sine, square, triangle, saw, noise };

// One tone: frequency slides from f0 to f1 over ms, with a short attack and a falling tail.
struct Tone {
  Wave wave = Wave::sine;
  double f0 = 0, f1 = 0, ms = 0, attack_ms = 2, volume = 0.5;
};

struct EffectSpec {
  std::string_view name;
  std::array<Tone, 3> tones;  // played one after the other; ms 0 ends the list
};

// Notes as tokens, one per eighth: "C5", "F#4", "-" holds the previous note, "." rests.
struct TuneSpec {
  std::string_view name;
  double bpm;
  std::string_view lead, bass;
  Wave lead_wave;
};

// Every sound the game plays.
const std::vector<EffectSpec>& effects();
const std::vector<TuneSpec>& tunes();

double length_ms(const EffectSpec& e);
double length_ms(const TuneSpec& t);
std::vector<float> synthesize(const EffectSpec& e);
std::vector<float> synthesize(const TuneSpec& t);

// Registers every sound's length and synth with the mixer.
void add_sounds(Audio& audio);

}  // namespace fv::art
