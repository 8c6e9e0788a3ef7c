#pragma once
// The options window. Between a settings load and a save its check lists
// hold the option strings; the sound choices go straight into the settings
// list in memory; its two clear buttons write the settings file at once.
#include <string>

#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"

class TPrefWin : public TForm {
 public:
  explicit TPrefWin(TComponent* owner = nullptr);
  ~TPrefWin() override;
  std::string ClassName() const override { return "TPrefWin"; }

  void FormActivate(TComponent* Sender);
  void ButClearRecentMenuClick(TComponent* Sender);
  void SoundsListClick(TComponent* Sender);
  void BrowseSoundClick(TComponent* Sender);
  void DisableCurrentSoundClick(TComponent* Sender);
  void PlayCurrentSoundClick(TComponent* Sender);
  void OptionsHelpClick(TComponent* Sender);
  void ComPresetsAllClick(TComponent* Sender);
  void ComPresetsClickCheck(TComponent* Sender);
  // Empties the ticked quick-preset kinds: their lists, register blocks
  // and files; the settings file written and the agent told.
  void ButClearPresetsClick(TComponent* Sender);
  // The three option strings from the check lists as they stand into the
  // settings list, and the settings file written; false when it could not
  // be (the box has been shown).
  bool SaveOptionBits();

  TPageControl* Options;
  TTabSheet* PageGeneral;
  TCheckListBox* General;
  TTabSheet* PageConfirms;
  TCheckListBox* Confirms;
  TTabSheet* PageInterface;
  TCheckListBox* Interfaces;
  TTabSheet* TabSheet1;
  TGroupBox* GroupBox1;
  TButton* ButClearRecentMenu;
  TGroupBox* GroupBox2;
  TCheckListBox* ComPresets;
  TCheckBox* ComPresetsAll;
  TButton* ButClearPresets;
  TTabSheet* PageSounds;
  TListBox* SoundsList;
  TEdit* SoundPath;
  TSpeedButton* PlayCurrentSound;
  TSpeedButton* DisableCurrentSound;
  TButton* BrowseSound;
  TCheckBox* SoundsEnabled;
  TButton* OptionsHelp;
  TButton* OptionsOK;
  TButton* OptionsCancel;

 private:
  std::string SoundKey() const;
};

extern TPrefWin* PrefWin;

// An option string: per item of the list, "1" when it is checked, else "0".
std::string OptionBits(const TCheckListBox* List);
