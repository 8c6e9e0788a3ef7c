#pragma once
// Marker lines of a batch template as the loaders find them. Both report
// each line they take away in the message window, headed by Context.
#include <string>

#include "platform/text/StringList.h"

// A batch file about to become a template: every marker line goes.
void RemoveMarkerLines(TStringList& Lines, const std::string& Context);

// A template read from a preset: each marker once and in stage order. A
// marker that stands too early is rewritten as the next stage's, a repeat
// goes, and the missing rest is appended.
void RepairTemplateMarkers(TStringList& Lines, const std::string& Context);
