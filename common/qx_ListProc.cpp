/*
 * Clears, copies, loads and saves TStringList line lists, turning a load or save failure into
 * messages and error boxes rather than letting the std::exception escape. All three save entry
 * points share one helper. It differs only in whether the text is written through
 * WriteTransientFileAtomic and whether a fatal note is added to the box. Only a critical load ends
 * the program, by calling QuitProgram after its box.
 */
#include "common/qx_ListProc.h"

#include <exception>

#include "common/qx_Dialogs.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_StrCase.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"

void ClearListBox(TStringList& list) {
  if (list.Count() > 0) list.Clear();
}

void ClearComboBox(TStringList& items) {
  if (items.Count() > 0) items.Clear();
}

void ClearMemo(TStringList& lines) {
  if (lines.Count() > 0) lines.Clear();
}

void CopyListBox(TStringList& dest, const TStringList& src) {
  // Copying a list onto itself would empty the source before it is read, so that case leaves the
  // list unchanged.
  if (&dest == &src) return;
  dest.Clear();
  for (int i = 0; i < src.Count(); ++i) dest.Add(src.Get(i));
}

int CopyLinesBetweenMarkers(TStringList& dest, const TStringList& src, const std::string& startLine,
                            const std::string& endLine, bool exact, bool countOnly) {
  // Only the markers are upper-cased when exact is false; the lines of src are searched as they
  // stand.
  const std::string startText = exact ? startLine : OemUpperCase(startLine);
  const std::string endText = exact ? endLine : OemUpperCase(endLine);
  // With markers at indices 2 and 6, first is 3 and last is 5, so three lines are copied and 3 is
  // returned.
  const int first = startText.empty() ? 0 : src.IndexOf(startText) + 1;
  const int last = endText.empty() ? src.Count() - 1 : src.IndexOf(endText) - 1;
  // This returns 0 for an empty src with an empty end marker (last is -1), for markers on adjacent
  // lines, or for an end marker above the start marker.
  if (last == -1 || last < first) return 0;
  int count = 0;
  for (int i = first; i <= last; ++i) {
    if (!countOnly) dest.Add(src.Get(i));
    ++count;
  }
  return count;
}

bool LoadListBoxFromFile(TStringList& list, const std::string& fileName, bool critical) {
  try {
    list.LoadFromFile(fileName);
    return true;
  } catch (const std::exception&) {
  }
  // The error line goes to the current message target, so it is kept even before the message
  // window exists.
  AddErrorMessage("Ошибка при загрузке файла \""_cp + fileName + "\"", false);
  if (critical) {
    ErrorBox("Критическая ошибка при загрузке файла \""_cp + fileName +
             "\". Работа с программой будет прервана!"_cp);
    QuitProgram();
  } else {
    ErrorBox("Ошибка при загрузке файла \""_cp + fileName + "\"");
  }
  return false;
}

namespace {

// Transient files get the whole text in one atomic write; the others use the list's own
// SaveToFile. Any std::exception from either path ends in the box and false.
bool SaveLines(const TStringList& lines, const std::string& fileName, bool fatal,
               bool transient = false) {
  try {
    if (transient)
      WriteTransientFileAtomic(fileName, lines.Text());
    else
      lines.SaveToFile(fileName);
    return true;
  } catch (const std::exception&) {
  }
  std::string text = "Ошибка создания файла \""_cp + fileName + "\".";
  // The fatal flag only lengthens the box's text; ending the program is left to the caller.
  if (fatal) text += " Дальнейшая работа с программой невозможна!"_cp;
  ErrorBox(text);
  return false;
}

}  // namespace

bool SaveListBoxToFile(const TStringList& list, const std::string& fileName, bool fatal) {
  return SaveLines(list, fileName, fatal);
}

bool SaveTransientListToFile(const TStringList& list, const std::string& fileName) {
  return SaveLines(list, fileName, false, true);
}

bool SaveComboBoxToFile(const TStringList& items, const std::string& fileName, bool fatal) {
  return SaveLines(items, fileName, fatal);
}
