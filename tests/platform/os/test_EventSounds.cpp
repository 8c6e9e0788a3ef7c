// The event sounds the build puts beside the programs: one file for each
// sound of the built-in settings, each a short, quiet tone of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "platform/os/Wave.h"
#include "support/ChildProcess.h"

TEST(EventSounds, EverySoundIsDeliveredShortQuietAndDistinct) {
  std::set<std::string> seen;
  for (const char* name : {"qx_Error.wav", "qx_Warning.wav", "qx_ProcFinished.wav",
                           "qx_AgentConnect.wav", "qx_AgentDisconnect.wav"}) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadWholeFile(std::string(QX_SOUNDS_DIR) + "/" + name);
    const std::optional<TWave> wave = ParseWave(bytes);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->BitsPerSample, 16);
    EXPECT_GE(wave->DurationMs(), 150);
    EXPECT_LE(wave->DurationMs(), 800);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < wave->Samples.size(); i += 2) {
      const auto sample =
          static_cast<std::int16_t>(static_cast<unsigned char>(wave->Samples[i]) |
                                    static_cast<unsigned char>(wave->Samples[i + 1]) << 8);
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // Audible, and well below full scale.
    EXPECT_GT(peak, 32767 / 20);
    EXPECT_LT(peak, 32767 * 3 / 10);
    EXPECT_TRUE(seen.insert(wave->Samples).second) << "the same sound as another";
  }
}
