#include "common/qx_sounds.h"

#include "common/qx_GCR.h"
#include "common/qx_SettingsKeys.h"
#include "platform/os/Sound.h"
#include "platform/text/StringList.h"

bool PlaySoundFile(const std::string& fileName) { return PlayWaveFile(fileName); }

void PlayEventSound(const std::string& key) {
  // Before the settings are loaded there is nothing switched on.
  if (!SettingsList || SettingsList->Values(SettingsKey::UseSounds) != "1") return;
  PlaySoundFile(SettingsList->Values(key));
}
