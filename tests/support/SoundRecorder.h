#pragma once
// A recorder in place of the speaker for one test: every sound that would
// have played, in order.
#include <string>
#include <vector>

class TSoundRecorder {
 public:
  TSoundRecorder();
  ~TSoundRecorder();
  TSoundRecorder(const TSoundRecorder&) = delete;
  TSoundRecorder& operator=(const TSoundRecorder&) = delete;

  // The files played; an empty name stands for the default sound.
  std::vector<std::string> Played;
  // What the "speaker" answers.
  bool Result = true;
};

// The bytes of a valid, very short wave file, for tests that need one on disk.
std::string TinyWaveFile();
