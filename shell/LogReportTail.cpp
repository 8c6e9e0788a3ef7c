/*
 * Reads at most a report's last LogReportTailBytes through ReadFileTail into lines and, when a
 * beginning was skipped, puts a first line giving that beginning's size in megabytes.
 */
#include "shell/LogReportTail.h"

#include <algorithm>

#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/NumberText.h"

std::string OmittedBeginningNote(std::uint64_t Bytes) {
  constexpr std::uint64_t MB = 1024 * 1024;
  // Tenths of a megabyte while they tell something, whole ones beyond.
  std::string size;
  if (Bytes >= 10 * MB) {
    size = IntToStr(static_cast<long long>((Bytes + MB / 2) / MB));
  } else {
    // Tenths, rounded, at least one: 1,500,000 bytes give (15,000,000 + 524,288) / 1,048,576 = 14,
    // shown as 1, the separator, 4.
    const std::uint64_t tenths = std::max<std::uint64_t>(1, (Bytes * 10 + MB / 2) / MB);
    size = IntToStr(static_cast<long long>(tenths / 10)) + DecimalSeparator +
           IntToStr(static_cast<long long>(tenths % 10));
  }
  return "… начало файла ("_cp + size + " МБ) не показано …"_cp;
}

TStringList LoadReportTail(const std::string& FileName) {
  std::uint64_t skipped = 0;
  TStringList lines;
  lines.SetText(ReadFileTail(FileName, LogReportTailBytes, skipped));
  if (skipped > 0) lines.Insert(0, OmittedBeginningNote(skipped));
  return lines;
}
