#pragma once
// The event sounds chosen in the settings ("[SOUNDS]": USESOUNDS and the
// keys SOUND0..SOUND5).
#include <string>

// Plays the wave file and returns when it has finished; the default sound
// plays instead when the file cannot be played (missing, no wave, empty
// name). True when a sound was played.
bool PlaySoundFile(const std::string& fileName);

// When the settings value of "USESOUNDS" is exactly "1", plays the file the
// settings name under key (an empty value gives the default sound);
// otherwise nothing.
void PlayEventSound(const std::string& key);
