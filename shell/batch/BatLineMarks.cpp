#include "shell/batch/BatLineMarks.h"

#include "common/qx_defines.h"
#include "shell/batch/qx_BatExtProc.h"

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
