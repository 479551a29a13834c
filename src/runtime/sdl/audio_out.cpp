#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/quiet_stderr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fv::sdl {

namespace {
constexpr double kTolMs = 0.5;
constexpr float kMaster = 0.8f;
}  // namespace

const std::vector<float>& VoiceMirror::samples(const Audio& audio, const std::string& sound) {
  auto it = cache_.find(sound);
  if (it != cache_.end()) return it->second;
  std::vector<float> s;
  if (const Audio::Synth* synth = audio.synth(sound); synth && *synth) s = (*synth)();
  return cache_[sound] = std::move(s);
}

void VoiceMirror::sync(const Audio& audio) {
  const auto& voices = audio.voices();
  std::vector<bool> matched(voices.size(), false);
  // Voices seen before stand one frame further on.
  for (Playing& p : voices_) {
    if (!p.in_mixer) continue;
    p.mixer_ms += Audio::kFrameMs;
    bool found = false;
    for (size_t i = 0; i < voices.size() && !found; ++i)
      if (!matched[i] && voices[i].sound == p.sound &&
          std::fabs(voices[i].position_ms - p.mixer_ms) < kTolMs)
        matched[i] = found = true;
    if (!found) p.in_mixer = false;
  }
  std::erase_if(voices_, [&](const Playing& p) {
    if (p.in_mixer) return false;
    if (p.loop) return true;
    // Left the mixer well before its end: stopped. Near its end: let the tail sound.
    size_t len = samples(audio, p.sound).size();
    return p.pos + 2 * kFrameSamples < len;
  });
  // New voices have run exactly one frame.
  for (size_t i = 0; i < voices.size(); ++i)
    if (!matched[i] && std::fabs(voices[i].position_ms - Audio::kFrameMs) < kTolMs)
      voices_.push_back({voices[i].sound, voices[i].loop, 0, voices[i].position_ms, true});
}

void VoiceMirror::mix(const Audio& audio, std::vector<float>& out) {
  out.assign(kFrameSamples, 0.f);
  for (Playing& p : voices_) {
    const std::vector<float>& s = samples(audio, p.sound);
    float gain = static_cast<float>(std::clamp(audio.gain(p.sound), 0.0, 1.0)) * kMaster;
    if (s.empty()) {
      p.pos = 0;
      continue;
    }
    for (int i = 0; i < kFrameSamples; ++i) {
      if (p.pos >= s.size()) {
        if (!p.loop) break;
        p.pos = 0;
      }
      out[i] += s[p.pos++] * gain;
    }
  }
  std::erase_if(voices_, [&](const Playing& p) {
    return !p.loop && (p.pos >= samples(audio, p.sound).size());
  });
  for (float& v : out) v = std::clamp(v, -1.f, 1.f);
}

AudioOut::AudioOut() {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = Audio::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // queued from the frame loop: no audio thread touches game state
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last user lets SDL free what it set up beside the subsystems (its D-Bus link).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void AudioOut::pause(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOut::frame(const Audio& audio) {
  if (!device_) return;
  mirror_.sync(audio);
  mirror_.mix(audio, buffer_);
  constexpr Uint32 kFrameBytes = VoiceMirror::kFrameSamples * sizeof(float);
  Uint32 queued = SDL_GetQueuedAudioSize(device_);
  // Keep two to six frames queued: enough to ride out a slow frame, little delay.
  if (queued > 6 * kFrameBytes) SDL_ClearQueuedAudio(device_);
  if (queued < kFrameBytes) {
    std::vector<float> silence(VoiceMirror::kFrameSamples, 0.f);
    SDL_QueueAudio(device_, silence.data(), kFrameBytes);
  }
  SDL_QueueAudio(device_, buffer_.data(), kFrameBytes);
}

}  // namespace fv::sdl
