/*
 * Marks the launch lines of a batch line list and keeps BatLineCounts for tool kinds 1 to 6 in
 * step with those marks. MarkCompilerLines sets marks and counts from scratch;
 * UnmarkRemarkedAlternatives must run after it, since it lowers counts that the marking raised.
 */
#include "shell/batch/BatLineMarks.h"

#include <array>

#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "shell/batch/qx_BatExtProc.h"

namespace {

// A remark is a line whose first blank-separated word is REM, in any letter case.
bool IsRemark(const std::string& line) { return SameTextOem(GetField(line, 1, ' '), "REM"); }

}  // namespace

void ClearBatLineCounts() {
  for (int tool = 1; tool <= 6; ++tool) BatLineCounts[tool] = 0;
}

void MarkCompilerLines(TBatLineList& List) {
  ClearBatLineCounts();
  for (TBatLine& line : List) {
    const int tool = ToolKindOfBatLine(line.Text);
    line.Enabled = tool > 0;
    line.Checked = tool > 0;
    if (tool > 0) ++BatLineCounts[tool];
  }
}

void UnmarkRemarkedAlternatives(TBatLineList& List) {
  // Slot 0 takes the lines of no tool kind, so the array holds kinds 0 to 6.
  std::array<bool, 7> inForce{};
  for (const TBatLine& line : List)
    if (line.Checked && !IsRemark(line.Text)) inForce[ToolKindOfBatLine(line.Text)] = true;
  for (TBatLine& line : List) {
    if (!line.Checked || !IsRemark(line.Text)) continue;
    const int tool = ToolKindOfBatLine(line.Text);
    // Example: with a checked "hlvis.exe" line in force, a checked "REM hlvis.exe" line is
    // unmarked and the count of kind 3 drops from 2 to 1.
    if (tool < 1 || !inForce[tool]) continue;
    line.Enabled = false;
    line.Checked = false;
    --BatLineCounts[tool];
  }
}
