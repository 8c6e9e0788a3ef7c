#pragma once
// Sounds, played to their end before the call returns (the program does
// nothing else meanwhile, as the system expects).
#include <functional>
#include <string>

#include "platform/os/Wave.h"

// Plays the wave file (a system path); when the name is empty, the file is
// missing or unreadable or is no wave that can be played, the default sound
// plays in its place. True when a sound was played.
bool PlayWaveFile(const std::string& fileName);

// Where sounds go: the speaker, or a test's recorder. sourceFile is the file
// played, empty for the default sound. Returns once the sound has ended;
// false when it could not be played.
// Whole-program tests set QX_SOUND_LOG=<file> instead: every sound is then
// appended to that file as one line, the file played (empty for the default
// sound), and nothing reaches the speaker.
using TSoundOutput = std::function<bool(const std::string& sourceFile, const TWave& wave)>;
void SetSoundOutput(TSoundOutput output);  // empty: the speaker, or the log

// The real output (Qt Multimedia, default audio device), in the module
// "libqx_speaker.so" beside the program (QX_SPEAKER_MODULE=<file> names
// another). False at once when there is no module, no device or the device
// refuses the format.
bool PlayOnSpeaker(const TWave& wave);
