#pragma once
// How to use a toolset the shell has no description for; offers the batch
// template editor (OK) or closes (Cancel).
#include "platform/vcl/Button.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Panels.h"

class TSetOtherKVRTwin : public TForm {
 public:
  explicit TSetOtherKVRTwin(TComponent* owner = nullptr);
  ~TSetOtherKVRTwin() override;
  std::string ClassName() const override { return "TSetOtherKVRTwin"; }

  TGroupBox* GroupBox1;
  TMemo* Memo1;
  TBitBtn* BitBtn2;
  TBitBtn* BitBtn1;
};

extern TSetOtherKVRTwin* SetOtherKVRTwin;
