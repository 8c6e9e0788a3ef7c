#pragma once
#include <cstdlib>

// Any fault a target finds ends the run, as a crash would.
inline void Check(bool ok) {
  if (!ok) std::abort();
}
