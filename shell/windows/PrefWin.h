#pragma once
// The options window, as far as the settings file needs it: the check lists
// that hold the option strings between a load and a save, the sound switch,
// OK and Cancel. Its other pages come with the window's own work.
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/PageControl.h"

class TPrefWin : public TForm {
 public:
  explicit TPrefWin(TComponent* owner = nullptr);
  ~TPrefWin() override;
  std::string ClassName() const override { return "TPrefWin"; }

  TPageControl* Options;
  TCheckListBox* General;
  TCheckListBox* Confirms;
  TCheckListBox* Interfaces;
  TCheckBox* SoundsEnabled;
  TButton* OptionsOK;
  TButton* OptionsCancel;
};

extern TPrefWin* PrefWin;
