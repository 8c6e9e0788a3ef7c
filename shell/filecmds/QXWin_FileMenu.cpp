// The File menu's commands, their tool-bar buttons and the drop target.
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"

void TQXWin::BuildFileMenuItems() {
  // Each item is created under MMenuFile, and its click calls the member handler through a lambda
  // that captures this window.
  MMenuNewFile = new TMenuItem(MMenuFile, "MMenuNewFile", "Создать"_cp, "Ctrl+N");
  MMenuNewFile->OnClick = [this](TComponent* s) { MMenuNewFileClick(s); };
  MMenuOpenFile = new TMenuItem(MMenuFile, "MMenuOpenFile", "Открыть"_cp, "Ctrl+O");
  MMenuOpenFile->OnClick = [this](TComponent* s) { MMenuOpenFileClick(s); };
  MMenuSave = new TMenuItem(MMenuFile, "MMenuSave", "Сохранить"_cp, "Ctrl+S");
  MMenuSave->OnClick = [this](TComponent* s) { MMenuSaveClick(s); };
  MMenuSaveas = new TMenuItem(MMenuFile, "MMenuSaveas", "Сохранить как..."_cp, "Ctrl+A");
  MMenuSaveas->OnClick = [this](TComponent* s) { MMenuSaveasClick(s); };
  // A separator item; its pointer is not kept.
  new TMenuItem(MMenuFile, "N6", "-");
}

void TQXWin::BuildFileButtons() {
  // The buttons reuse the menu items' handlers, so a button click and its menu command run the
  // same code.
  NewButton = new TSpeedButton(ToolBar1, "NewButton");
  NewButton->SetHint("Создать"_cp);
  NewButton->SetGlyph(":/GLYPH/NEW", "document-new");
  NewButton->OnClick = [this](TComponent* s) { MMenuNewFileClick(s); };
  openButton = new TSpeedButton(ToolBar1, "openButton");
  openButton->SetHint("Открыть"_cp);
  openButton->SetGlyph(":/GLYPH/OPEN", "document-open");
  openButton->OnClick = [this](TComponent* s) { MMenuOpenFileClick(s); };
  SaveButton = new TSpeedButton(ToolBar1, "SaveButton");
  SaveButton->SetHint("Сохранить"_cp);
  SaveButton->SetGlyph(":/GLYPH/SAVE", "document-save");
  SaveButton->OnClick = [this](TComponent* s) { MMenuSaveClick(s); };
  SaveasButton = new TSpeedButton(ToolBar1, "SaveasButton");
  SaveasButton->SetHint("Сохранить как..."_cp);
  SaveasButton->SetGlyph(":/GLYPH/SAVEAS", "document-save-as");
  SaveasButton->OnClick = [this](TComponent* s) { MMenuSaveasClick(s); };

  // The drop target is built with the buttons. Its OnDrop passes the whole batch of dropped files
  // to DragFilesDrop, which clears the list once every file has been handled.
  DragFiles = new TFileDrag(this, "DragFiles");
  DragFiles->OnDrop = [this](TComponent* s) { DragFilesDrop(s); };
}
