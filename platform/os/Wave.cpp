/*
 * Reads RIFF WAVE bytes into a TWave and builds the built-in chime. ParseWave walks the chunks
 * after the 12-byte RIFF header and hands the "fmt " chunk to ReadFormat, which fills in and
 * checks channels, rate and sample size. It then keeps the data chunk, cut down to whole frames; a
 * data chunk that comes before any format chunk is refused. DefaultSound generates its 16-bit mono
 * chime on first use and keeps it.
 */
#include "platform/os/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Little-endian read of four bytes starting at at; callers make sure at + 3 lies inside b, through
// ParseWave's loop test and ReadFormat's size checks.
std::uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

bool ReadFormat(std::string_view chunk, TWave& wave) {
  if (chunk.size() < 16) return false;
  std::uint16_t format = Le16(chunk, 0);
  // The basic header needs 16 bytes, since the last field read ends at byte 15; the extensible
  // form needs 40, because its sub-format code sits at byte 24.
  if (format == kExtensible) {
    if (chunk.size() < 40) return false;
    format = Le16(chunk, 24);  // the sub-format's leading code
  }
  wave.Channels = Le16(chunk, 2);
  wave.SampleRate = static_cast<int>(Le32(chunk, 4));
  wave.BitsPerSample = Le16(chunk, 14);
  wave.Float = format == kFloat;
  const int blockAlign = Le16(chunk, 12);
  if (wave.Channels < 1 || wave.Channels > 8) return false;
  if (wave.SampleRate < 1000 || wave.SampleRate > 768000) return false;
  if (format == kPcm) {
    if (wave.BitsPerSample != 8 && wave.BitsPerSample != 16 && wave.BitsPerSample != 24 &&
        wave.BitsPerSample != 32)
      return false;
  } else if (format != kFloat || wave.BitsPerSample != 32) {
    return false;
  }
  // The declared block size must match the one derived from the fields: 2 channels of 24 bits give
  // 6 bytes per frame. This also guarantees ParseWave a nonzero frame size.
  return blockAlign == wave.BlockAlign();
}

TWave MakeDefaultSound() {
  // Two short tones with soft edges, so it never clicks.
  TWave wave;
  wave.Channels = 1;
  wave.SampleRate = 22050;
  wave.BitsPerSample = 16;
  const struct {
    double Hz;
    double Seconds;
  } tones[] = {{880.0, 0.09}, {1320.0, 0.12}};
  for (const auto& tone : tones) {
    const int count = static_cast<int>(tone.Seconds * wave.SampleRate);
    // At 22050 Hz the fade is 110 samples at each end of a tone; the first tone is 1984 samples
    // long (0.09 s).
    const int edge = wave.SampleRate / 200;  // 5 ms
    for (int i = 0; i < count; ++i) {
      double gain = 0.35;
      if (i < edge) gain *= static_cast<double>(i) / edge;
      if (count - i < edge) gain *= static_cast<double>(count - i) / edge;
      const double t = static_cast<double>(i) / wave.SampleRate;
      const auto v = static_cast<std::int16_t>(
          std::lround(gain * 32767.0 * std::sin(2.0 * std::numbers::pi * tone.Hz * t)));
      wave.Samples += static_cast<char>(v & 0xFF);
      wave.Samples += static_cast<char>((v >> 8) & 0xFF);
    }
  }
  return wave;
}

}  // namespace

long long TWave::DurationMs() const {
  const int align = BlockAlign();
  // Example: 16-bit stereo (align 4) with 176400 bytes at 44100 Hz is 44100 frames, so 1000 ms.
  // Frames are counted before multiplying, so a partial frame adds nothing.
  if (align <= 0 || SampleRate <= 0) return 0;
  return static_cast<long long>(Samples.size() / static_cast<std::size_t>(align)) * 1000 /
         SampleRate;
}

std::optional<TWave> ParseWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return std::nullopt;
  TWave wave;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t declared = Le32(bytes, at + 4);
    const std::size_t start = at + 8;
    // A chunk that claims more bytes than remain is cut to what is there, so a short data chunk
    // still plays.
    const std::size_t size = std::min(declared, bytes.size() - start);
    const std::string_view chunk = bytes.substr(start, size);
    if (id == "fmt ") {
      if (!ReadFormat(chunk, wave)) return std::nullopt;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      const std::size_t align = static_cast<std::size_t>(wave.BlockAlign());
      // Drops a trailing partial frame; align is at least 1 because ReadFormat accepted the
      // format.
      wave.Samples.assign(chunk.substr(0, chunk.size() - chunk.size() % align));
      return wave;
    }
    if (declared > bytes.size() - start) break;
    // Chunks of odd size are followed by one pad byte, which is skipped here.
    at = start + declared + (declared & 1);
  }
  return std::nullopt;
}

const TWave& DefaultSound() {
  static const TWave sound = MakeDefaultSound();
  return sound;
}
