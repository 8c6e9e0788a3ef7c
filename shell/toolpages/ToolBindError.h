#pragma once
// A tool block that cannot be bound to its sheet; the toolset selection
// turns it into its format-error question.
#include "platform/text/Exception.h"

class EToolBindError : public Exception {
 public:
  using Exception::Exception;
};
