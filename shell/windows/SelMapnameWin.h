#pragma once
// The map-name window of the batch import: opened when both the first
// argument and the last word of a launch line could be the map path, it
// lets the user pick one or neither. The conversion sets it up and reads it.
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"

class TSelMapnameWin : public TForm {
 public:
  explicit TSelMapnameWin(TComponent* owner = nullptr);
  ~TSelMapnameWin() override;
  std::string ClassName() const override { return "TSelMapnameWin"; }

  void BitBtn1Click(TComponent* Sender);

  TGroupBox* GroupBox1;
  TLabel* Label2;
  TGroupBox* GroupBox2;
  TRadioButton* SelPath1;
  TEdit* Mapname1;
  TRadioButton* SelPath2;
  TEdit* Mapname2;
  TRadioButton* SelPath3;
  TBitBtn* BitBtn1;
  TButton* ButOK;
  TButton* ButCalcel;
};

extern TSelMapnameWin* SelMapnameWin;
