#include "platform/os/Sound.h"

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
    output = outputOverride;
  }
  return output ? output(sourceFile, wave) : PlayOnSpeaker(wave);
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
