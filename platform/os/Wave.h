#pragma once
// Wave sounds in memory: what a RIFF WAVE file holds, and the short built-in
// sound that stands for the desktop's default sound.
#include <optional>
#include <string>
#include <string_view>

struct TWave {
  int Channels = 0;
  int SampleRate = 0;
  int BitsPerSample = 0;  // 8 (unsigned), 16, 24, 32 (signed) or 32 float
  bool Float = false;
  std::string Samples;  // interleaved little-endian frames, whole frames only

  int BlockAlign() const { return Channels * BitsPerSample / 8; }
  long long DurationMs() const;
};

// The sound of a RIFF WAVE file with PCM or 32-bit float samples; nullopt for
// anything else (other encodings, broken headers, no data chunk). A data
// chunk cut short plays what is there.
std::optional<TWave> ParseWave(std::string_view bytes);

// A short generated chime.
const TWave& DefaultSound();
