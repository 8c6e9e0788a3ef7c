#pragma once
// Clearing, copying, loading and saving line lists, with the system's
// reports. The items of list boxes, combo boxes and memos are TStringLists.
#include <string>

#include "platform/text/StringList.h"

void ClearListBox(TStringList& list);
void ClearComboBox(TStringList& items);
void ClearMemo(TStringList& lines);
void CopyListBox(TStringList& dest, const TStringList& src);

// Dest emptied, then every line of Src appended, each item enabled and then
// given a check mark. Works with any check list that offers Items(),
// SetItemEnabled(i, bool) and SetChecked(i, bool).
template <class CheckList>
void CopyToCheckListBox(CheckList& dest, const TStringList& src) {
  dest.Items().Clear();
  for (int i = 0; i < src.Count(); ++i) {
    const int index = dest.Items().Add(src.Get(i));
    dest.SetItemEnabled(index, true);
    dest.SetChecked(index, true);
  }
}

// Appends the lines of Src strictly between StartLine and EndLine to Dest
// (an empty StartLine means from the first line, an empty EndLine up to the
// last); with CountOnly only counts them. Returns their number.
int CopyLinesBetweenMarkers(TStringList& dest, const TStringList& src, const std::string& startLine,
                            const std::string& endLine, bool exact, bool countOnly);

// Loads the file into List; on failure reports (an error line, an error
// box; with Critical the program then ends in order) and returns false.
bool LoadListBoxFromFile(TStringList& list, const std::string& fileName, bool critical);
// Saves; on failure shows the error box and returns false. Fatal only adds
// to the text: the caller decides what follows.
bool SaveListBoxToFile(const TStringList& list, const std::string& fileName, bool fatal);
// The same for a file rewritten at every stage of a run (WriteTransientFileAtomic).
bool SaveTransientListToFile(const TStringList& list, const std::string& fileName);
bool SaveComboBoxToFile(const TStringList& items, const std::string& fileName, bool fatal);
