/*
 * Checks how WAVE bytes are parsed and how wave files and the default sound are played. Small
 * helpers build RIFF byte strings by hand, so each parse case can set any header field, including
 * inconsistent ones. The playback tests switch the current folder to a temporary one holding
 * valid, textual and empty files, then read the recorder's Played list. In that list an empty
 * entry means the default sound was played in place of the file.
 */
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/os/Sound.h"
#include "platform/os/Wave.h"
#include "support/SoundRecorder.h"
#include "support/TestSupport.h"

namespace {

// Writes v as its lowest `bytes` bytes, least significant first; Le(0x1234, 2) gives 0x34 then
// 0x12.
std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The size field counts the body only; an odd body gets one '\0' after it, so "abc" becomes size 3
// plus four bytes.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string c = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2) c += '\0';
  return c;
}

// Byte rate is rate times block size, and the block size defaults to channels * bits / 8. Fmt(1,
// 2, 44100, 16) gives block 4 and byte rate 176400. Passing blockAlign lets a case state a size
// that disagrees with channels and bits.
std::string Fmt(int format, int channels, int rate, int bits, int blockAlign = -1) {
  if (blockAlign < 0) blockAlign = channels * bits / 8;
  return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * blockAlign, 4) +
                           Le(blockAlign, 2) + Le(bits, 2));
}

// The RIFF size covers the four bytes of "WAVE" plus every chunk after it.
std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Format tag 0xFFFE with an extension of 22 bytes: valid bits, channel mask 3, then the sub-format
// in two bytes padded with 14 filler bytes to a 16-byte identifier.
std::string Extensible(int subFormat, int channels, int rate, int bits) {
  const int align = channels * bits / 8;
  std::string body = Le(0xFFFE, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) +
                     Le(align, 2) + Le(bits, 2) + Le(22, 2) + Le(bits, 2) + Le(3, 4) +
                     Le(subFormat, 2) + std::string(14, 'g');
  return Chunk("fmt ", body);
}

// Samples counts bytes of sample data, not frames. In "data cut short" the header claims 400 bytes
// but only 10 follow. With 4-byte stereo frames, just 8 bytes are kept.
TEST(ParseWave, TakesPcmAndFloatWavesAndNothingElse) {
  const std::string four(4, 'a'), six(6, 'b');
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    int channels, bits;
    std::size_t samples;
  } cases[] = {
      {"8-bit mono", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", four)), true, 1, 8, 4},
      {"16-bit stereo", Riff(Fmt(1, 2, 44100, 16) + Chunk("data", std::string(8, 'x'))), true, 2,
       16, 8},
      {"24-bit mono", Riff(Fmt(1, 1, 48000, 24) + Chunk("data", six)), true, 1, 24, 6},
      {"32-bit float", Riff(Fmt(3, 1, 48000, 32) + Chunk("data", std::string(8, 'f'))), true, 1, 32,
       8},
      {"extensible PCM", Riff(Extensible(1, 2, 44100, 16) + Chunk("data", four)), true, 2, 16, 4},
      {"other chunks, odd size padded",
       Riff(Chunk("LIST", "odd") + Fmt(1, 1, 8000, 8) + Chunk("fact", four) + Chunk("data", "abc")),
       true, 1, 8, 3},
      {"data cut short: whole frames only",
       Riff(Fmt(1, 2, 8000, 16)) + "data" + Le(400, 4) + std::string(10, 'z'), true, 2, 16, 8},
      {"empty data", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", "")), true, 1, 16, 0},
      {"nothing", "", false, 0, 0, 0},
      {"text", "just some text that is long enough", false, 0, 0, 0},
      {"RIFF but not WAVE", "RIFF" + Le(4, 4) + "AVI " + Fmt(1, 1, 8000, 8), false, 0, 0, 0},
      {"no data chunk", Riff(Fmt(1, 1, 8000, 8)), false, 0, 0, 0},
      {"data before format", Riff(Chunk("data", four) + Fmt(1, 1, 8000, 8)), false, 0, 0, 0},
      {"ADPCM", Riff(Fmt(2, 1, 8000, 4, 256) + Chunk("data", four)), false, 0, 0, 0},
      {"extensible ADPCM", Riff(Extensible(2, 1, 8000, 16) + Chunk("data", four)), false, 0, 0, 0},
      {"12-bit", Riff(Fmt(1, 1, 8000, 12, 2) + Chunk("data", four)), false, 0, 0, 0},
      {"64-bit float", Riff(Fmt(3, 1, 8000, 64) + Chunk("data", std::string(8, 'f'))), false, 0, 0,
       0},
      {"no channels", Riff(Fmt(1, 0, 8000, 16, 2) + Chunk("data", four)), false, 0, 0, 0},
      {"block size lies", Riff(Fmt(1, 2, 8000, 16, 2) + Chunk("data", four)), false, 0, 0, 0},
      {"format chunk cut short", Riff(Chunk("fmt ", Le(1, 2) + Le(1, 2))), false, 0, 0, 0},
  };
  // ASSERT stops the loop at the first case whose accept or reject result is wrong, before its
  // fields are read.
  for (const auto& c : cases) {
    const auto wave = ParseWave(c.bytes);
    ASSERT_EQ(wave.has_value(), c.ok) << c.what;
    if (!wave) continue;
    EXPECT_EQ(wave->Channels, c.channels) << c.what;
    EXPECT_EQ(wave->BitsPerSample, c.bits) << c.what;
    EXPECT_EQ(wave->Samples.size(), c.samples) << c.what;
  }
}

// The shared test file holds 4 bytes of samples.
TEST(ParseWave, ReadsTheTestsWaveFile) {
  const auto wave = ParseWave(TinyWaveFile());
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->Samples.size(), 4u);
}

// Expected to last between 0 and 1000 ms, both bounds excluded.
TEST(ParseWave, TheDefaultSoundIsShort) {
  // It holds the program while it plays.
  const TWave& sound = DefaultSound();
  EXPECT_FALSE(sound.Samples.empty());
  EXPECT_GT(sound.DurationMs(), 0);
  EXPECT_LT(sound.DurationMs(), 1000);
}

class PlayWaveFileTest : public ::testing::Test {
 protected:
  // The cases use relative Windows-style paths, so the current folder moves to the temporary one
  // and is restored afterwards.
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(Temp.Path());
    Temp.Write("Sounds/ok.wav", TinyWaveFile());
    Temp.Write("Sounds/text.wav", "not a wave");
    Temp.Write("Sounds/empty.wav", "");
  }
  void TearDown() override { std::filesystem::current_path(saved_); }

  TTempDir Temp;
  TSoundRecorder Sounds;

 private:
  std::filesystem::path saved_;
};

TEST_F(PlayWaveFileTest, PlaysTheFileOrElseTheDefaultSound) {
  struct Case {
    const char* file;
    const char* played;
  } cases[] = {
      {".\\Sounds\\ok.wav", ".\\Sounds\\ok.wav"},
      {"sounds\\OK.WAV", "sounds\\OK.WAV"},
      {"", ""},
      {".\\Sounds\\missing.wav", ""},
      {".\\Sounds\\text.wav", ""},
      {".\\Sounds\\empty.wav", ""},
      {".\\Sounds", ""},
  };
  // Every call reports success, because a missing, textual, empty or folder path falls back to the
  // default sound. A name differing only in case is recorded as given.
  for (const auto& c : cases) {
    Sounds.Played.clear();
    EXPECT_TRUE(PlayWaveFile(c.file)) << c.file;
    EXPECT_EQ(Sounds.Played, std::vector<std::string>{c.played}) << c.file;
  }
}

TEST_F(PlayWaveFileTest, TheResultIsThePlayersAnswer) {
  // With the recorder answering false, both the file and the default sound fail, yet both plays
  // are recorded.
  Sounds.Result = false;
  EXPECT_FALSE(PlayWaveFile(".\\Sounds\\ok.wav"));
  EXPECT_FALSE(PlayWaveFile(""));
  EXPECT_EQ(Sounds.Played.size(), 2u);
}

// An application is created only when none exists. The result is checked only where no audio
// output is present, where it must be false.
TEST(PlayOnSpeaker, ReturnsOnAMachineWithoutSound) {
  setenv("QX_SPEAKER_MODULE", QX_SPEAKER_MODULE_PATH, 1);
  if (!QCoreApplication::instance()) {
    EXPECT_FALSE(PlayOnSpeaker(DefaultSound()));  // no application: no player
  }
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
  const bool hasDevice = !QMediaDevices::audioOutputs().isEmpty();
  const bool played = PlayOnSpeaker(DefaultSound());
  if (!hasDevice) {
    EXPECT_FALSE(played);
  }
}

}  // namespace
