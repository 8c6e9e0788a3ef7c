#pragma once
// Makes its owner window take files dropped from the desktop and hands the
// names to OnDrop. An owner that is not a window leaves it inert.
#include <string>
#include <vector>

#include "platform/text/StringList.h"
#include "platform/vcl/Forms.h"

class TFileDrag : public TComponent {
 public:
  explicit TFileDrag(TComponent* owner, const std::string& name = {});
  ~TFileDrag() override;
  std::string ClassName() const override { return "TFileDrag"; }

  // The full names of the last drop (Windows form), in the order they came;
  // kept until the next drop.
  const TStringList& Files() const { return files_; }
  int FileCount() const { return fileCount_; }
  // Empties the names once the owner has handled them.
  void ClearFiles() {
    files_.Clear();
    fileCount_ = 0;
  }

  bool EnableDrop() const { return dropEnabled_; }
  // Switches the owner window's acceptance of drops on or off.
  void SetEnableDrop(bool value);

  // Called once per drop, with the component as sender.
  TNotifyEvent OnDrop;

 private:
  void HookOwner();
  void UnhookOwner();
  void HandleDrop(const std::vector<std::string>& names);

  TStringList files_;
  int fileCount_ = 0;
  bool dropEnabled_ = true;
  TForm* ownerWindow_ = nullptr;
  // What the owner did with drops before the hook; put back when unhooked.
  TDropFilesEvent previous_;
};
