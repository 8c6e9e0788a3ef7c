#pragma once
// The files the shell writes for the agent ("qx_compile.tmp",
// "qx_presets.tmp"), read back as lines by whichever program follows them.
// Anything may have been put at their names, so only a regular file within
// a cap is taken: a pipe or a device is refused, never waited on or read
// without end.
#include <cstddef>
#include <string>

#include "platform/text/StringList.h"

// Far beyond any plan or list the shell writes.
inline constexpr std::size_t MaxExchangeFileBytes = 16 * 1024 * 1024;

// Lines takes the file's lines. Raises EFOpenError for a file that is
// missing or not a regular file, EInOutError for one that cannot be read or
// is larger than the cap; Lines is then left as it was.
void ReadExchangeFile(TStringList& Lines, const std::string& FileName);
