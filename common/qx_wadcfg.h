#pragma once
// Reader and writer of the texture-list file "wad.cfg": named groups of
// texture archives. Group names go into a line list, the entries of each
// group into the element of a TPathLines at the same index.
#include <string>
#include <vector>

#include "common/qx_GlobalList.h"
#include "platform/text/Exception.h"

class TStringList;

// The file was read to its end and holds no group.
class EWadCfgNoData : public EInOutError {
 public:
  using EInOutError::EInOutError;
};

// One text per group: its entry lines separated by line breaks, none after
// the last entry; an empty text is a group without entries.
using TPathLines = std::vector<std::string>;

// WadCfgGroups: the group editor's texts, parallel to the items of its
// group combo.
#define QX_WADCFG_GLOBALS(X) X(WadCfgGroups, {}, TPathLines)
QX_WADCFG_GLOBALS(QX_DECLARE_GLOBAL)

// Writes every group of groups with the entries of paths at the same index
// (a group past the end of paths is written without entries). Entries may
// be separated by CR, LF or CR LF. Raises EFCreateError when the file cannot
// be written; the old file is kept then.
void WriteWadCfg(const std::string& fileName, const TStringList& groups, const TPathLines& paths);

// Empties groups and paths and fills them from the file, one name and one
// element (entries separated by CR) per group. Every failure is raised as an
// EInOutError (a file without groups as EWadCfgNoData); groups and paths
// then hold what was read before it, still parallel.
bool ReadWadCfg(const std::string& fileName, TStringList& groups, TPathLines& paths);

// Empties the first count elements of WadCfgGroups; its length stays.
void ClearPathLines(int count);

// Deletes the run of blanks that begins at position pos (1-based) of s.
void DeleteSpacesAt(std::string& s, int pos);
