/*
 * Checks that PlayEventSound plays the file named by a settings key only when the global
 * SettingsList holds a line that is exactly USESOUNDS=1, and otherwise plays nothing. An empty or
 * missing key value plays the default sound. Each case fills the fixture's Settings, points
 * SettingsList at it, clears the recorder and checks what was recorded. The working folder is
 * moved to a temporary folder holding the named wave files, so relative names in the settings
 * point at files that exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/qx_GCR.h"
#include "common/qx_sounds.h"
#include "platform/text/StringList.h"
#include "support/SoundRecorder.h"
#include "support/TestSupport.h"

namespace {

class EventSoundTest : public ::testing::Test {
 protected:
  // The files must exist: PlaySoundFile falls back to the default sound for a missing file, which
  // would hide whether the configured name was used.
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(Temp.Path());
    Temp.Write("Sounds/err.wav", TinyWaveFile());
    Temp.Write("a.wav", TinyWaveFile());
    Temp.Write("x.wav", TinyWaveFile());
  }
  void TearDown() override {
    // SettingsList is global and would otherwise keep pointing at this fixture's Settings after
    // they are destroyed.
    SettingsList = nullptr;
    std::filesystem::current_path(saved_);
  }
  TTempDir Temp;
  TStringList Settings;
  TSoundRecorder Sounds;

 private:
  std::filesystem::path saved_;
};

TEST_F(EventSoundTest, PlaysOnlyWhenSoundsAreSwitchedOn) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    Lines lines;
    const char* key;
    Lines played;  // "" is the default sound
  } cases[] = {
      {"on",
       {"[SOUNDS]", "USESOUNDS=1", "SOUND0=.\\Sounds\\err.wav"},
       "SOUND0",
       {".\\Sounds\\err.wav"}},
      {"key in any case", {"usesounds=1", "sound4=a.wav"}, "SOUND4", {"a.wav"}},
      {"empty value: default", {"USESOUNDS=1", "SOUND3="}, "SOUND3", {""}},
      {"no such key: default", {"USESOUNDS=1"}, "SOUND2", {""}},
      {"off", {"USESOUNDS=0", "SOUND3=x.wav"}, "SOUND3", {}},
      {"no switch line", {"SOUND3=x.wav"}, "SOUND3", {}},
      {"not exactly 1", {"USESOUNDS=1 ", "SOUND3=x.wav"}, "SOUND3", {}},
      {"not exactly 1 either", {"USESOUNDS=11", "SOUND3=x.wav"}, "SOUND3", {}},
  };
  // Each pass starts from empty Settings and an empty recorder, so no case sees lines or sounds
  // from an earlier one.
  for (const auto& c : cases) {
    Settings.Clear();
    for (const auto& line : c.lines) Settings.Add(line);
    SettingsList = &Settings;
    Sounds.Played.clear();
    PlayEventSound(c.key);
    EXPECT_EQ(Sounds.Played, c.played) << c.what;
  }
}

// A null SettingsList counts as sounds off, so nothing is played and nothing is dereferenced.
TEST_F(EventSoundTest, NothingBeforeTheSettingsAreLoaded) {
  SettingsList = nullptr;
  PlayEventSound("SOUND0");
  EXPECT_TRUE(Sounds.Played.empty());
}

// A missing file still reports success, because the default sound plays in its place.
TEST_F(EventSoundTest, PlaySoundFileFallsBackToTheDefaultSound) {
  EXPECT_TRUE(PlaySoundFile("no such file.wav"));
  EXPECT_EQ(Sounds.Played, std::vector<std::string>{""});
}

}  // namespace
