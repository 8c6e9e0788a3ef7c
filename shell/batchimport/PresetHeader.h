#pragma once
// The three header lines of a preset file.
#include <string>

class TStringList;

// List then begins with "QXP", "Formatver=" + FormatVer and
// "Formattype=" + FormatType.
void InsertPresetHeader(TStringList& List, const std::string& FormatVer,
                        const std::string& FormatType);
