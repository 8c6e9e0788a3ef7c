#pragma once
// The start-up tips: five recommendations and whether to show them again.
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Panels.h"

class TStartupWin : public TForm {
 public:
  explicit TStartupWin(TComponent* owner = nullptr);
  ~TStartupWin() override;
  std::string ClassName() const override { return "TStartupWin"; }

  // The seventh confirm option of the options window follows the box; the
  // start-up saves the settings once the window has closed.
  void ShowOnStartupClick(TComponent* Sender);

  TGroupBox* GroupBox1;
  TMemo* Memo1;
  TCheckBox* ShowOnStartup;
  TButton* Closebut;
};

extern TStartupWin* StartupWin;
