#pragma once
// The option strings of the settings file and the options window's check
// lists that hold them between a load and a save: each string's key, list
// and the global its readers test, and each option's position, caption and
// built-in value, named here once.
#include <string>
#include <vector>

class TCheckListBox;
class TPrefWin;
class TStringList;

struct TOptionItem {
  int Position;  // from 1: the option's number (GeneralOption::..., qx_defines.h)
  std::string Caption;
  // Its character in the built-in settings; 0 for one beyond the end of
  // the built-in string.
  char Default;
};

struct TOptionList {
  std::string Key;
  TCheckListBox* TPrefWin::*List;
  // The program-wide copy of the last load; nullptr for a string that is
  // never read back.
  std::string* Loaded;
  int End;  // one past the last position of the option numbers
  std::vector<TOptionItem> Items;
};

// In the order the strings are written.
const std::vector<TOptionList>& OptionLists();
const TOptionList& OptionListOf(const std::string& key);

// Each option string from its check list as it stands into ini.
void WriteOptionStrings(TStringList& ini, const TPrefWin& window);
