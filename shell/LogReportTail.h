#pragma once
// The map's reports on the LOG page. A tool's log can run to hundreds of
// megabytes; read whole at every stage end it froze the shell for many
// seconds and took gigabytes, so the page shows its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/StringList.h"

inline constexpr std::size_t LogReportTailBytes = 4 * 1024 * 1024;

// The first line of a report shown without its first Bytes bytes.
std::string OmittedBeginningNote(std::uint64_t Bytes);

// The report's lines, of a longer one its last LogReportTailBytes from a line
// start on after that note. Raises as TStringList::LoadFromFile does.
TStringList LoadReportTail(const std::string& FileName);
