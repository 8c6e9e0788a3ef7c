#pragma once
// The batch-template editor: BatList is the template itself (the six stage
// markers at start), edited line by line in place, so every change is in
// force at once; there is no OK or Cancel. Lines holding a stage marker
// cannot be typed in, edited, deleted or swapped with each other.
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"

class TBatFormWin : public TForm {
 public:
  explicit TBatFormWin(TComponent* owner = nullptr);
  ~TBatFormWin() override;
  std::string ClassName() const override { return "TBatFormWin"; }

  void FormActivate(TComponent* Sender);
  void BatListClick(TComponent* Sender);
  // Edit of the current line.
  void BatListDblClick(TComponent* Sender);
  void BatListKeyDown(TComponent* Sender, int& Key, int Shift);
  void ButtonUpLineClick(TComponent* Sender);
  void ButtonDownLineClick(TComponent* Sender);
  void ButtonDelLineClick(TComponent* Sender);
  void MenuDelClick(TComponent* Sender);
  // Tag 2 senders add the typed line, Tag 1 senders delete the current one.
  void ButtonAddLineClick(TComponent* Sender);
  void ButtonHelpClick(TComponent* Sender);
  void AddedLineEnter(TComponent* Sender);
  void AddedLineExit(TComponent* Sender);
  void AddedLineKeyDown(TComponent* Sender, int& Key, int Shift);
  void EnableLineButtons(bool Enable);

  TLabel* Label1;
  TListBox* BatList;
  TSpeedButton* ButtonUpLine;
  TSpeedButton* ButtonDelLine;
  TSpeedButton* ButtonDownLine;
  TGroupBox* GroupBox1;
  TEdit* AddedLine;
  TSpeedButton* ButtonAddLine;
  TSpeedButton* ButtonEditLine;
  TMemo* Memo1;
  TButton* ButtonHelp;
  TButton* ButtonClose;
  TPopupMenu* BatListPopupMenu;
  TMenuItem* MenuEdit;
  TMenuItem* MenuUp;
  TMenuItem* MenuDown;
  TMenuItem* MenuDel;

 private:
  void AddLine();
  void DeleteLine();
  // Swaps the current line with its neighbour at Step (-1 up, +1 down).
  void MoveLine(int Step);
  void Changed();
};

extern TBatFormWin* BatFormWin;
