// Writes the event sounds of both programs into the folder given as the only
// argument: short, clearly different tones, quiet enough for an office.
// 16-bit mono PCM at 22050 Hz.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// A quarter of full scale at the loudest.
constexpr double kPeak = 0.25;

struct TNote {
  double Hz;  // 0: a rest
  double Ms;
};

// Each note rises in 5 ms and dies away, so nothing clicks.
void AddNote(std::vector<double>& out, const TNote& note) {
  const int n = static_cast<int>(note.Ms * kRate / 1000);
  const int attack = kRate * 5 / 1000;
  for (int i = 0; i < n; ++i) {
    double v = 0;
    if (note.Hz > 0) {
      const double t = static_cast<double>(i) / kRate;
      const double envelope = (i < attack ? static_cast<double>(i) / attack : 1.0) *
                              std::exp(-3.0 * i / n) * (1.0 - static_cast<double>(i) / n);
      // A soft overtone makes the tone less piercing than a bare sine.
      v = envelope *
          (0.8 * std::sin(2 * kPi * note.Hz * t) + 0.2 * std::sin(4 * kPi * note.Hz * t));
    }
    out.push_back(v);
  }
}

void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

void Put32(std::string& s, std::uint32_t v) {
  Put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(s, static_cast<std::uint16_t>(v >> 16));
}

std::string Wave(const std::vector<TNote>& notes) {
  std::vector<double> samples;
  for (const TNote& note : notes) AddNote(samples, note);
  std::string data;
  for (double v : samples)
    Put16(data,
          static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * kPeak * 32767))));
  std::string file = "RIFF";
  Put32(file, static_cast<std::uint32_t>(36 + data.size()));
  file += "WAVEfmt ";
  Put32(file, 16);
  Put16(file, 1);  // PCM
  Put16(file, 1);  // mono
  Put32(file, kRate);
  Put32(file, kRate * 2);
  Put16(file, 2);
  Put16(file, 16);
  file += "data";
  Put32(file, static_cast<std::uint32_t>(data.size()));
  return file + data;
}

struct TSound {
  const char* Name;
  std::vector<TNote> Notes;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makesounds FOLDER\n");
    return 2;
  }
  const TSound sounds[] = {
      // Two low falling tones.
      {"qx_Error.wav", {{392, 180}, {262, 260}}},
      // One middle tone, twice.
      {"qx_Warning.wav", {{659, 110}, {0, 50}, {659, 130}}},
      // A rising major chord, played out.
      {"qx_ProcFinished.wav", {{523, 120}, {659, 120}, {784, 300}}},
      // Two quick high rising blips.
      {"qx_AgentConnect.wav", {{880, 80}, {0, 20}, {1175, 110}}},
      // The same, falling.
      {"qx_AgentDisconnect.wav", {{1175, 80}, {0, 20}, {880, 110}}},
  };
  for (const TSound& sound : sounds) {
    const std::string path = std::string(argv[1]) + "/" + sound.Name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = Wave(sound.Notes);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "makesounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
