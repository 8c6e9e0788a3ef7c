/*
 * With QX_SOUND_LOG set, each PlayWaveFile call appends one line to that file in place of a sound:
 * the path for a readable wave, an empty line for the default sound. A log that cannot be written
 * makes the call fail. A test recorder takes precedence, and the log file is then never created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/Sound.h"
#include "support/EnvScope.h"
#include "support/SoundRecorder.h"
#include "support/TestSupport.h"

namespace {

TEST(SoundLog, WholeProgramTestsGetALineInsteadOfASound) {
  TTempDir temp;
  TEnvScope vars;
  temp.Write("ok.wav", TinyWaveFile());
  vars.Set("QX_SOUND_LOG", temp.Native("sounds.log"));
  const std::string ok = temp.Native("ok.wav");
  EXPECT_TRUE(PlayWaveFile(ok));
  EXPECT_TRUE(PlayWaveFile(temp.Native("missing.wav")));
  EXPECT_TRUE(PlayWaveFile(""));
  EXPECT_EQ(temp.Read("sounds.log"), ok + "\n\n\n");

  // A log that cannot be written is a sound that did not play.
  vars.Set("QX_SOUND_LOG", temp.Native("no-such-folder/sounds.log"));
  EXPECT_FALSE(PlayWaveFile(ok));

  // A test's recorder comes first.
  vars.Set("QX_SOUND_LOG", temp.Native("second.log"));
  TSoundRecorder recorder;
  EXPECT_TRUE(PlayWaveFile(ok));
  EXPECT_EQ(recorder.Played, std::vector<std::string>{ok});
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "second.log"));
}

}  // namespace
