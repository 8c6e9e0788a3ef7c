#pragma once
// The CSG sheet's WAD controls by name; the sheet tables make them.
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ListBox.h"
#include "shell/QXWin.h"

template <class T>
T* WadControl(const TQXWin& win, const char* name) {
  return dynamic_cast<T*>(win.FindComponent(name));
}

inline TListBox* WadIncludeList(const TQXWin& win) {
  return WadControl<TListBox>(win, "_CSGWadincludeList");
}
inline TListBox* WadGroupLines(const TQXWin& win) {
  return WadControl<TListBox>(win, "CSGwadconfigWADS");
}
inline TComboBox* WadGroupCombo(const TQXWin& win) {
  return WadControl<TComboBox>(win, "CSGwadconfigpreset");
}
