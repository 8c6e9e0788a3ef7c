#pragma once
// The QX_IPC_TRACE file (line format in WindowMessages.h). One write per
// line in append mode, so the lines of several programs never mix.
#include <cstdint>

enum class TTraceDirection { Out, In, Self };

void TraceWindowMessage(TTraceDirection direction, bool sent, std::int64_t code,
                        std::int64_t argument, int depth, std::uint64_t window, unsigned msg);
