/*
 * Stands in for the sound output during one test's lifetime and supplies a small wave file for
 * tests that need one on disk.
 */
#include "support/SoundRecorder.h"

#include "platform/os/Sound.h"

TSoundRecorder::TSoundRecorder() {
  SetSoundOutput([this](const std::string& sourceFile, const TWave&) {
    Played.push_back(sourceFile);
    // Each play records only the source name, ignoring the wave itself, and answers Result.
    return Result;
  });
}

// Clears the handler so nothing calls into this object once it is gone.
TSoundRecorder::~TSoundRecorder() { SetSoundOutput({}); }

std::string TinyWaveFile() {
  // RIFF header, PCM mono 8000 Hz 8-bit, four samples.
  static const unsigned char bytes[] = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E',
                                        'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                        0x40, 0x1F, 0,   0,   0x40, 0x1F, 0, 0, 1,   0,   8,   0,
                                        'd',  'a',  't', 'a', 4,    0,    0, 0, 128, 160, 128, 96};
  // sizeof spans the whole array, so the zero bytes inside are kept.
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
