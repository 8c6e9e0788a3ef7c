// The main window's batch-line routines: each takes the check list's lines
// out once, runs the plain routine and puts them back.
#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batch/BatLineMarks.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatVariables.h"
#include "shell/batch/qx_BatExtProc.h"

#ifndef QX_DEVELOPER_CONTACT
#define QX_DEVELOPER_CONTACT "qxpro-dev@example.org"
#endif

namespace {

// Reads the check list once, lets work change the plain list, then writes it back whole; a change
// that work made to the check list itself would be overwritten by that write.
template <class F>
void OnBatLines(TCheckListBox* List, F&& work) {
  TBatLineList lines = ReadBatLines(*List);
  work(lines);
  WriteBatLines(*List, lines);
}

// The message names the routine and the developer contact that QX_DEVELOPER_CONTACT gives.
void ReportInternalError(const char* routine) {
  ErrorBox("Ошибка в "_cp + routine + ". Срочно сообщите разработчику на "_cp +
           QX_DEVELOPER_CONTACT);
}

}  // namespace

void TQXWin::NormalizeBatLines(TCheckListBox* List, bool DropEmpty, bool CollapseBlanks,
                               bool FixEquals) {
  OnBatLines(List, [&](TBatLineList& lines) {
    ::NormalizeBatLines(lines, DropEmpty, CollapseBlanks, FixEquals);
  });
}

void TQXWin::ProtectQuotedSpaces(TCheckListBox* List, bool Protect) {
  OnBatLines(List, [&](TBatLineList& lines) { ::ProtectQuotedSpaces(lines, Protect); });
}

void TQXWin::ExpandBatVariables(TCheckListBox* List, bool Quoted) {
  // The table is built apart and handed over whole: the hidden list redraws
  // on every change.
  TStringList table;
  // The lambda fills the table, and TempList gets it only after the lines are back in List.
  OnBatLines(List, [&](TBatLineList& lines) { ::ExpandBatVariables(lines, Quoted, table); });
  TempList->Items().Assign(table);
}

// The leading "::" calls the global TrimRightChar instead of this member, which would call itself.
std::string TQXWin::TrimRightChar(const std::string& S, char Ch) { return ::TrimRightChar(S, Ch); }

// An exception becomes an error box and the result 0, the kind of no tool.
int TQXWin::GetCompilerID(const std::string& Text) {
  try {
    return ToolKindOfText(Text);
  } catch (const std::exception&) {
    ReportInternalError("TQXWin.GetCompilerID");
    return 0;
  }
}

// As in GetCompilerID, an exception is reported and 0, no tool, is returned.
int TQXWin::Bat_GetCompilerID(const std::string& Line) {
  try {
    return ToolKindOfBatLine(Line);
  } catch (const std::exception&) {
    ReportInternalError("TQXWin.Bat_GetCompilerID");
    return 0;
  }
}

// The lambda captures nothing, as the marking needs no argument but the lines.
void TQXWin::MarkCompilerLines(TCheckListBox* List) {
  OnBatLines(List, [](TBatLineList& lines) { ::MarkCompilerLines(lines); });
}
