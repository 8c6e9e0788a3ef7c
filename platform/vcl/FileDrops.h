#pragma once
// Files dragged from the desktop. A form takes a list of local files; a file
// list dragged over one of its controls goes to the form as well and never
// into the control as text (file managers offer the names as text beside
// the list).
#include <string>
#include <vector>

class QMimeData;

// One local file at least, and nothing but local files.
bool IsLocalFileList(const QMimeData* mime);
// The native names (UTF-8) of the local files, in order.
std::vector<std::string> LocalFileNames(const QMimeData* mime);
// Sends drags over the controls of forms to the form; installed once per
// application, by the first form.
void RouteFileDropsToForms();
