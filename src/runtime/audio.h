#pragma once
// Mixer state, headless: which sounds play, looped or once, and their gains and fades. The SDL
// backend only renders this state.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fv {

class Audio {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;
  static constexpr int kSampleRate = 44100;
  // Makes a sound's samples (mono, -1..1, kSampleRate a second) for a backend that plays them;
  // the art registers one per sound, the mixer state never calls it.
  using Synth = std::function<std::vector<float>()>;

  struct Voice {
    std::string sound;
    bool loop = false;
    double position_ms = 0;
  };

  // Starts the sound from its beginning (a second play of a sound adds a second voice).
  void play(const std::string& sound, bool loop);
  bool is_playing(const std::string& sound) const;
  void stop(const std::string& sound);
  void stop_all();
  // Fades the sound's gain from its current value to `gain` (0..1) over `ms` milliseconds; the
  // gain belongs to the sound and holds for later plays. A sound faded to 0 keeps playing. Asking
  // again for the target a fade is already heading to leaves that fade running.
  void set_gain(const std::string& sound, double gain, double ms);
  double gain(const std::string& sound) const;
  // Length of a sound played once; unknown sounds last one frame.
  void set_length(const std::string& sound, double ms);
  void set_synth(const std::string& sound, Synth synth);
  // Null when the sound has none.
  const Synth* synth(const std::string& sound) const;
  // Advances time: fades move and sounds played once end.
  void advance(double ms);

  const std::vector<Voice>& voices() const { return voices_; }

 private:
  struct Fade {
    double value = 1, from = 1, target = 1, total_ms = 0, done_ms = 0;
  };
  std::vector<Voice> voices_;
  std::map<std::string, Fade, std::less<>> gains_;
  std::map<std::string, double, std::less<>> lengths_;
  std::map<std::string, Synth, std::less<>> synths_;
};

}  // namespace fv
