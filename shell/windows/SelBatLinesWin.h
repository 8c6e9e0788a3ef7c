#pragma once
// The line-choice window of the batch import: opened when a batch file
// launches a stage (or the game) more than once, it lets the user keep one
// launch line per stage. Its check list BatLines is the import's batch line
// list whether the window is shown or not.
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Panels.h"

class TSelBatLinesWin : public TForm {
 public:
  explicit TSelBatLinesWin(TComponent* owner = nullptr);
  ~TSelBatLinesWin() override;
  std::string ClassName() const override { return "TSelBatLinesWin"; }

  void FormActivate(TComponent* Sender);
  void FormShow(TComponent* Sender);
  // Counts the toggled launch line in BatLineCounts; OK is ready once no
  // stage keeps more than one line and some line is kept.
  void BatLinesClickCheck(TComponent* Sender);
  void ButtonOKClick(TComponent* Sender);
  void ButtonHelpClick(TComponent* Sender);

  TPanel* Bevel1;
  TLabel* Label1;
  TCheckListBox* BatLines;
  TCheckBox* AutoREM;
  TButton* ButtonHelp;
  TButton* ButtonOK;
  TButton* ButtonCancel;
};

extern TSelBatLinesWin* SelBatLinesWin;
