/*
 * Holds the current message target; while none is installed, or after nullptr, lines go to the
 * start-up recorder.
 */
#include "common/qx_MessageTarget.h"

namespace {
TMessageRecorder g_startupRecorder;
TMessageTarget* g_target = nullptr;
}  // namespace

TMessageTarget& CurrentMessageTarget() { return g_target ? *g_target : g_startupRecorder; }
void SetMessageTarget(TMessageTarget* target) { g_target = target; }
TMessageRecorder& StartupMessageRecorder() { return g_startupRecorder; }
