/*
 * Keeps a list of playing voices and, by sound name, the gains, lengths and synths. Calls such as
 * `play` and `set_gain` only change this state; time moves in `advance`, which must be run for
 * fades to progress and one-shot voices to end. Gains live apart from voices, so they outlast a
 * stop.
 */
#include "runtime/audio.h"

#include <algorithm>
#include <cmath>

namespace fv {

void Audio::play(const std::string& sound, bool loop) { voices_.push_back({sound, loop, 0}); }

bool Audio::is_playing(const std::string& sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == sound; });
}

void Audio::stop(const std::string& sound) {
  std::erase_if(voices_, [&](const Voice& v) { return v.sound == sound; });
}

void Audio::stop_all() { voices_.clear(); }

void Audio::set_gain(const std::string& sound, double gain, double ms) {
  // A gain that is not finite is ignored, while such a duration becomes 0 and the change takes
  // effect at once.
  if (!std::isfinite(gain)) return;
  gain = std::clamp(gain, 0.0, 1.0);
  ms = std::isfinite(ms) ? std::max(0.0, ms) : 0.0;
  Fade& f = gains_[sound];
  // The same fade asked again (every frame, say) runs on instead of restarting from where it
  // stands, which would only ever creep towards the target.
  if (gain == f.target && ms > 0) return;
  // Starting from the current value keeps a fade that is turned round midway from jumping.
  f.from = f.value;
  f.target = gain;
  f.total_ms = ms;
  f.done_ms = 0;
  if (f.total_ms == 0) f.value = f.target;
}

double Audio::gain(const std::string& sound) const {
  auto it = gains_.find(sound);
  return it == gains_.end() ? 1.0 : it->second.value;
}

void Audio::set_length(const std::string& sound, double ms) { lengths_[sound] = ms; }

void Audio::set_synth(const std::string& sound, Synth synth) { synths_[sound] = std::move(synth); }

const Audio::Synth* Audio::synth(const std::string& sound) const {
  auto it = synths_.find(sound);
  return it == synths_.end() ? nullptr : &it->second;
}

void Audio::advance(double ms) {
  for (auto& [name, f] : gains_) {
    if (f.value == f.target) continue;
    f.done_ms = std::min(f.total_ms, f.done_ms + ms);
    double t = f.total_ms > 0 ? f.done_ms / f.total_ms : 1;
    // From 1 to 0 over 100 ms, 25 ms in gives 0.75. The end assigns the target itself, so the
    // equality test above then skips this fade.
    f.value = t >= 1 ? f.target : f.from + (f.target - f.from) * t;
  }
  for (Voice& v : voices_) v.position_ms += ms;
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.loop) return false;
    auto it = lengths_.find(v.sound);
    double len = it == lengths_.end() ? kFrameMs : it->second;
    return v.position_ms >= len;
  });
}

}  // namespace fv
