/*
 * Sends every sound to one output: a test's function set by SetSoundOutput, else a log file named
 * by QX_SOUND_LOG, else the speaker. PlayWaveFile falls back to DefaultSound when the file is
 * unnamed, cannot be read or does not parse.
 */
#include "platform/os/Sound.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <utility>

#include "platform/os/Files.h"
#include "platform/text/Exception.h"

namespace {

std::mutex outputMutex;
TSoundOutput outputOverride;

bool Output(const std::string& sourceFile, const TWave& wave) {
  TSoundOutput output;
  {
    std::lock_guard<std::mutex> lock(outputMutex);
    // The output is copied under the lock and called outside it, so setting an output meanwhile
    // never waits for a sound to end.
    output = outputOverride;
  }
  if (output) return output(sourceFile, wave);
  if (const char* log = std::getenv("QX_SOUND_LOG"); log && *log) {
    std::ofstream out(log, std::ios::app);
    out << sourceFile << '\n';
    return static_cast<bool>(out);
  }
  return PlayOnSpeaker(wave);
}

}  // namespace

bool PlayWaveFile(const std::string& fileName) {
  if (!fileName.empty()) {
    try {
      if (const auto wave = ParseWave(ReadFileBytes(fileName))) return Output(fileName, *wave);
    } catch (const Exception&) {
      // Missing or unreadable: the default sound instead.
    }
  }
  return Output({}, DefaultSound());
}

void SetSoundOutput(TSoundOutput output) {
  std::lock_guard<std::mutex> lock(outputMutex);
  outputOverride = std::move(output);
}
