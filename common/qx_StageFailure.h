#pragma once
// The argument of QXM_STAGEFAILED: the stage in the low byte, above it the
// tool's exit status, or 256 plus the number of the signal that ended it.
#include <cstdint>

struct TStageFailure {
  int Stage = 0;
  int ExitCode = 0;  // when the tool exited
  int Signal = 0;    // when a signal ended it
};

inline std::int64_t StageFailureArgument(int Stage, int ExitCode, int Signal) {
  const std::int64_t status = Signal != 0 ? 256 + (Signal & 0xff) : (ExitCode & 0xff);
  return (Stage & 0xff) | (status << 8);
}

inline TStageFailure DecodeStageFailure(std::int64_t Argument) {
  TStageFailure failure;
  failure.Stage = static_cast<int>(Argument & 0xff);
  const std::int64_t status = (Argument >> 8) & 0x1ff;
  if (status >= 256)
    failure.Signal = static_cast<int>(status - 256);
  else
    failure.ExitCode = static_cast<int>(status);
  return failure;
}
