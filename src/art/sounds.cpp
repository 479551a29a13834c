/*
 * Renders the effect and tune tables to float samples on request. add_sounds gives the mixer a
 * length and a callback per table entry; the callback runs synthesize, which mixes tones into one
 * buffer through render_tone and wave_at. Tunes first pass through render_voice, which turns note
 * tokens into tones. Each synthesis starts its own buffer and noise generator, so an entry gives
 * the same samples every time.
 */
#include "art/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <string>

namespace fv::art {

namespace {

constexpr double kRate = Audio::kSampleRate;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMinEffectMs = 2 * Audio::kFrameMs + 4;

// A xorshift generator. The state must not be zero, since shifts and xors would then keep it at
// zero.
struct NoiseGen {
  std::uint32_t s = 0x12345678u;
  double next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    // The low 16 bits span 0..65535, so the result runs from -1 to 1 inclusive.
    return (s & 0xFFFF) / 32767.5 - 1;
  }
};

// Phase counts cycles, not radians, and only its fraction matters. Noise ignores it and advances
// the shared generator instead.
double wave_at(Wave w, double phase, NoiseGen& noise) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::sine: return std::sin(kTau * p);
    case Wave::square: return p < 0.5 ? 0.7 : -0.7;
    case Wave::triangle: return 4 * std::fabs(p - 0.5) - 1;
    case Wave::saw: return (2 * p - 1) * 0.7;
    case Wave::noise: return noise.next();
  }
  return 0;
}

// Adds to what is already in out, so voices can overlap; at is a sample index, and the buffer only
// grows.
void render_tone(const Tone& t, std::vector<float>& out, size_t at, NoiseGen& noise) {
  size_t n = static_cast<size_t>(t.ms * kRate / 1000);
  if (out.size() < at + n) out.resize(at + n, 0.f);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double u = static_cast<double>(i) / n;
    // The slide is exponential: 1200 to 300 Hz passes 600 halfway. Without two positive
    // frequencies the ratio is unusable, so f0 holds.
    double f = t.f0 > 0 && t.f1 > 0 ? t.f0 * std::pow(t.f1 / t.f0, u) : t.f0;
    // Summing phase per sample keeps the wave continuous while the frequency moves.
    phase += f / kRate;
    double ms = i * 1000 / kRate;
    // Linear attack times a squared fall, a quarter of full level at the midpoint; the 0.1 floor
    // prevents division by zero.
    double env = std::min(1.0, ms / std::max(0.1, t.attack_ms)) * (1 - u) * (1 - u);
    out[at + i] += static_cast<float>(wave_at(t.wave, phase, noise) * env * t.volume);
  }
}

// "A4" is 440 Hz; -1 for a token that is not a note.
double note_freq(const std::string& tok) {
  static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (tok.size() < 2 || tok[0] < 'A' || tok[0] > 'G') return -1;
  int semi = kSemis[tok[0] - 'A'];
  size_t i = 1;
  if (tok[i] == '#') ++semi, ++i;
  else if (tok[i] == 'b') --semi, ++i;
  // Also catches an accidental with no octave digit, such as "C#".
  if (i >= tok.size() || tok[i] < '0' || tok[i] > '9') return -1;
  // "A4" gives (4 + 1) * 12 + 9 = 69, the 440 Hz reference below.
  int midi = (tok[i] - '0' + 1) * 12 + semi;
  return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::string> tokens(std::string_view s) {
  std::istringstream in{std::string(s)};
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// A beat is a quarter note, so 96 bpm gives 312.5 ms per token.
double eighth_ms(const TuneSpec& t) { return 60000.0 / std::max(1.0, t.bpm) / 2; }

// A voice of a tune: each note lasts until the next note or rest.
void render_voice(std::string_view notes, Wave wave, double volume, double step_ms,
                  std::vector<float>& out, NoiseGen& noise) {
  auto toks = tokens(notes);
  for (size_t i = 0; i < toks.size(); ++i) {
    double f = note_freq(toks[i]);
    // Skips rests and also holds, which the note before them has already counted.
    if (f <= 0) continue;
    size_t len = 1;
    while (i + len < toks.size() && toks[i + len] == "-") ++len;
    Tone tone{wave, f, f, step_ms * len * 0.95, 6, volume};
    // The start comes from the token index, so rounding does not add up over the tune.
    render_tone(tone, out, static_cast<size_t>(i * step_ms * kRate / 1000), noise);
  }
}

}  // namespace

const std::vector<EffectSpec>& effects() {
  static const std::vector<EffectSpec> list{
      {"click", {{{Wave::square, 1400, 900, 28, 1, 0.35}}}},
      {"coin_sound", {{{Wave::square, 988, 988, 70, 1, 0.3}, {Wave::square, 1319, 1319, 160, 1, 0.3}}}},
      {"hit", {{{Wave::noise, 0, 0, 60, 1, 0.5}, {Wave::sine, 180, 60, 90, 1, 0.6}}}},
      {"shoot", {{{Wave::saw, 1200, 300, 120, 1, 0.35}}}},
      {"plasma", {{{Wave::sine, 300, 1500, 90, 2, 0.4}, {Wave::square, 1500, 400, 140, 1, 0.25}}}},
      {"wood_crash", {{{Wave::noise, 0, 0, 140, 1, 0.55}, {Wave::triangle, 140, 70, 160, 1, 0.5}}}},
      {"raredrop", {{{Wave::triangle, 784, 784, 90, 2, 0.4}, {Wave::triangle, 988, 988, 90, 2, 0.4},
                     {Wave::triangle, 1568, 1568, 300, 2, 0.4}}}},
      {"water_splash", {{{Wave::noise, 0, 0, 260, 20, 0.4}}}},
      {"sauna_loyly", {{{Wave::noise, 0, 0, 600, 80, 0.3}}}},
  };
  return list;
}

const std::vector<TuneSpec>& tunes() {
  static const std::vector<TuneSpec> list{
      {"music_intro", 96,
       "E5 - G5 - A5 - - . G5 - E5 - D5 - - . C5 - D5 - E5 - G5 - E5 - - - . . . .",
       "A2 - - - E3 - - - F2 - - - C3 - - - A2 - - - E3 - - - G2 - - - - - - -", Wave::triangle},
      {"music", 132,
       "A4 C5 E5 C5 A4 C5 E5 A5 G4 B4 D5 B4 G4 B4 D5 G5 F4 A4 C5 A4 F4 A4 C5 F5 E4 G#4 B4 E5 - - . .",
       "A2 . A2 . A2 . A3 . G2 . G2 . G2 . G3 . F2 . F2 . F2 . F3 . E2 . E2 . E3 - E2 .", Wave::square},
  };
  return list;
}

double length_ms(const EffectSpec& e) {
  double ms = 0;
  for (const Tone& t : e.tones) ms += t.ms;
  // At least two frames, so a player that follows the mixer frame by frame sees it start.
  return std::max(ms, kMinEffectMs);
}

double length_ms(const TuneSpec& t) {
  // The longer voice sets the loop: 32 tokens at 96 bpm last 10 seconds.
  size_t steps = std::max(tokens(t.lead).size(), tokens(t.bass).size());
  return static_cast<double>(steps) * eighth_ms(t);
}

std::vector<float> synthesize(const EffectSpec& e) {
  std::vector<float> out;
  NoiseGen noise;
  size_t at = 0;
  for (const Tone& t : e.tones) {
    if (t.ms <= 0) break;
    render_tone(t, out, at, noise);
    // Truncates exactly as render_tone does, so the next segment starts on the sample after this
    // one.
    at += static_cast<size_t>(t.ms * kRate / 1000);
  }
  // Pads with silence up to the length given to the mixer, without cutting rendered samples.
  out.resize(std::max(out.size(), static_cast<size_t>(length_ms(e) * kRate / 1000)), 0.f);
  return out;
}

std::vector<float> synthesize(const TuneSpec& t) {
  // Exactly one loop long, so the loop point falls on the beat.
  std::vector<float> out(static_cast<size_t>(length_ms(t) * kRate / 1000), 0.f);
  NoiseGen noise;
  double step = eighth_ms(t);
  render_voice(t.lead, t.lead_wave, 0.22, step, out, noise);
  render_voice(t.bass, Wave::triangle, 0.3, step, out, noise);
  out.resize(static_cast<size_t>(length_ms(t) * kRate / 1000));
  return out;
}

void add_sounds(Audio& audio) {
  for (const EffectSpec& e : effects()) {
    audio.set_length(std::string(e.name), length_ms(e));
    // The captured reference stays valid because effects() returns a static list.
    audio.set_synth(std::string(e.name), [&e] { return synthesize(e); });
  }
  for (const TuneSpec& t : tunes()) {
    audio.set_length(std::string(t.name), length_ms(t));
    audio.set_synth(std::string(t.name), [&t] { return synthesize(t); });
  }
}

}  // namespace fv::art
