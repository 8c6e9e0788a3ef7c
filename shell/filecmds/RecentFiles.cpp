/*
 * Reorders the seven recent-file items by copying captions and visibility from item to item, not
 * by moving the items. The top item is then filled and shown together with the separator.
 */
#include "shell/filecmds/RecentFiles.h"

#include "platform/vcl/Menus.h"

namespace {

// Works bottom-up so each item reads its upper neighbour before that neighbour is overwritten.
// Item 0 is left for the caller.
void ShiftDown(TRecentItems& items, int from) {
  for (int i = from; i > 0; --i) {
    items[i]->SetCaption(items[i - 1]->Caption());
    items[i]->SetVisible(items[i - 1]->Visible());
  }
}

void PutOnTop(TRecentItems& items, TMenuItem* separator, const std::string& path) {
  items[0]->SetCaption(path);
  items[0]->SetVisible(true);
  separator->SetVisible(true);
}

}  // namespace

void PushRecentFile(TRecentItems& Items, TMenuItem* Separator, const std::string& Path) {
  ShiftDown(Items, static_cast<int>(Items.size()) - 1);
  PutOnTop(Items, Separator, Path);
}

void MoveRecentToTop(TRecentItems& Items, TMenuItem* Separator, int Index) {
  const std::string path = Items[Index]->Caption();
  ShiftDown(Items, Index);
  PutOnTop(Items, Separator, path);
}
