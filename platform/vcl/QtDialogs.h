#pragma once
// The dialog service over Qt: message boxes with the icon, buttons and
// default button the flags ask for; file, folder, font, colour and input
// dialogs. File names come back in Windows form; a name or a text that
// CP1251 cannot hold is refused with an error box and the dialog opens again.
// A file dialog proposes its file name only when the filter in force takes
// it (or it has no extension); its names read whole (FileDialogColumns.h).
// The filter reported is the entry the user picked, by its place.
#include <string>
#include <vector>

#include "platform/vcl/DialogService.h"

class TQtDialogs : public TDialogService {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int flags) override;
  bool OpenDialog(const TFileDialogOptions& options, TFileDialogResult& result) override;
  bool SaveDialog(const TFileDialogOptions& options, TFileDialogResult& result) override;
  bool BrowseForFolder(const std::string& prompt, std::string& folder) override;
  bool FontDialog(TCharFormat& font) override;
  bool ColorDialog(TColor& color) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;

 private:
  bool FileDialog(bool save, const TFileDialogOptions& options, TFileDialogResult& result);
  void Refuse(const std::string& text);
};

// The framework's filter ("Карты (*.map)|*.map|...") as Qt name filters
// (UTF-8), one per entry: the description with the patterns in parentheses.
// "*.*" means every file, as on the platform, and becomes "*".
std::vector<std::string> QtNameFilters(const std::string& filter);
