#pragma once
// The single-instance marker: a hidden window of class "TQXIDWIN" that is
// titled "QXIDWIN" while a shell runs, so that a starting copy finds it.
#include "platform/vcl/FormEndpoint.h"

class TQXIDWIN : public TEndpointForm {
 public:
  explicit TQXIDWIN(TComponent* owner = nullptr);
  ~TQXIDWIN() override;
  std::string ClassName() const override { return "TQXIDWIN"; }
};

extern TQXIDWIN* QXIDWIN;
