#pragma once
// A batch line list taken from a check list and put back into it: the
// line routines run on the plain form, and the check list is rebuilt once.
#include "platform/vcl/ListBox.h"
#include "shell/batch/BatLineList.h"

TBatLineList ReadBatLines(const TCheckListBox& List);
void WriteBatLines(TCheckListBox& List, const TBatLineList& Lines);
