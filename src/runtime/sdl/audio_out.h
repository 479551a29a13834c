#pragma once
// Sound for the window: mirrors the headless mixer state after each frame and queues one
// frame of samples on an SDL audio device. No device means silence, never an error.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/audio.h"

namespace fv::sdl {

// Follows the voices of an Audio from frame to frame and mixes them. A voice at one frame's
// position is new; a voice that left the mixer early was stopped, one that left at its end
// plays out its last samples.
class VoiceMirror {
 public:
  static constexpr int kFrameSamples = Audio::kSampleRate / 30;

  // Call once after every frame of the runtime.
  void sync(const Audio& audio);
  // Mixes the next frame of samples (kFrameSamples, mono) and moves the voices on.
  void mix(const Audio& audio, std::vector<float>& out);
  size_t playing() const { return voices_.size(); }

 private:
  struct Playing {
    std::string sound;
    bool loop = false;
    size_t pos = 0;        // next sample
    double mixer_ms = 0;   // where the mixer's voice should stand now
    bool in_mixer = true;  // false: it left the mixer, play out the rest
  };
  const std::vector<float>& samples(const Audio& audio, const std::string& sound);
  std::vector<Playing> voices_;
  std::map<std::string, std::vector<float>> cache_;
};

class AudioOut {
 public:
  // Opens the default device; when none opens, every call does nothing.
  AudioOut();
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;
  bool open() const { return device_ != 0; }
  // After each frame: follow the mixer and queue that frame's sound.
  void frame(const Audio& audio);
  // Holds the device while the window is hidden; what is queued plays on when it resumes.
  void pause(bool paused);

 private:
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  VoiceMirror mirror_;
  std::vector<float> buffer_;
};

}  // namespace fv::sdl
