/*
 * Builds the marker form, publishes it through QXIDWIN, and clears that pointer on destruction.
 */
#include "shell/QXIDWIN.h"

TQXIDWIN* QXIDWIN = nullptr;

TQXIDWIN::TQXIDWIN(TComponent* owner) : TEndpointForm(owner, "QXIDWIN", "TQXIDWIN") {
  SetCaption("QXIDWIN");
  QXIDWIN = this;
}

TQXIDWIN::~TQXIDWIN() {
  UnregisterEndpoint();
  if (QXIDWIN == this) QXIDWIN = nullptr;
}
