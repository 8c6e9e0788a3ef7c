#pragma once
// The argument of QXM_STAGEFAILED: the stage in the low byte, above it the
// tool's exit status, 256 plus the number of the signal that ended it, or
// 512 plus the system's error number when its program could not be started.
#include <cstdint>

struct TStageFailure {
  int Stage = 0;
  int ExitCode = 0;         // when the tool exited
  int Signal = 0;           // when a signal ended it
  bool NotStarted = false;  // its program never ran
  int Error = 0;            // then: the system's error number (errno)
};

inline constexpr std::int64_t kStageStatusSignal = 256;
inline constexpr std::int64_t kStageStatusNotStarted = 512;

inline std::int64_t StageFailureArgument(int Stage, int ExitCode, int Signal) {
  const std::int64_t status =
      Signal != 0 ? kStageStatusSignal + (Signal & 0xff) : (ExitCode & 0xff);
  return (Stage & 0xff) | (status << 8);
}

inline std::int64_t StageNotStartedArgument(int Stage, int Error) {
  const std::int64_t status = kStageStatusNotStarted + (Error & 0x1ff);
  return (Stage & 0xff) | (status << 8);
}

inline TStageFailure DecodeStageFailure(std::int64_t Argument) {
  TStageFailure failure;
  failure.Stage = static_cast<int>(Argument & 0xff);
  const std::int64_t status = (Argument >> 8) & 0x3ff;
  if (status >= kStageStatusNotStarted) {
    failure.NotStarted = true;
    failure.Error = static_cast<int>(status - kStageStatusNotStarted);
  } else if (status >= kStageStatusSignal) {
    failure.Signal = static_cast<int>(status - kStageStatusSignal);
  } else {
    failure.ExitCode = static_cast<int>(status);
  }
  return failure;
}
