#pragma once
// The five tool sheets as laid out on the main window, and the items the
// user sees in their combo boxes.
#include <string>
#include <vector>

#include "shell/toolpages/ToolSheetLayout.h"

// Tool 1..5: CSG, BSP, VIS, NETVIS, RAD.
const TSheetTable& ToolSheetTable(int tool);
// The text edit of the tool's sheet that a browse button beside it fills
// (a file or folder: one value, whatever blanks it holds).
bool IsBrowsedField(int tool, const std::string& name);

const std::vector<std::string>& DevItems();
const std::vector<std::string>& PriorityItems();
const std::vector<std::string>& ModeItems();
const std::vector<std::string>& FalloffItems();
