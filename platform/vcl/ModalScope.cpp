/*
 * Counts nested modal scopes and calls the observer only as the outermost scope opens and closes.
 * Each scope also has the application normalize its top-most forms, and restore them when the
 * scope ends.
 */
#include "platform/vcl/ModalScope.h"

#include <utility>

#include "platform/vcl/Application.h"

namespace {

int g_depth = 0;
std::function<void(bool)> g_observer;

// The window is shown and closed whatever its observer meets.
void Tell(bool open) {
  if (!g_observer) return;
  try {
    g_observer(open);
  } catch (...) {
  }
}

}  // namespace

TModalScope::TModalScope() {
  Application->NormalizeTopMosts();
  if (++g_depth == 1) Tell(true);
}

TModalScope::~TModalScope() {
  if (--g_depth == 0) Tell(false);
  Application->RestoreTopMosts();
}

int ModalDepth() { return g_depth; }

void SetModalObserver(std::function<void(bool Open)> Observer) { g_observer = std::move(Observer); }
