#pragma once
// The agent's box for a refused message folder: what is wrong and how to
// mend it, and that the agent ends, since it cannot work without messages.
#include "platform/os/MessageFolder.h"

void ReportRefusedMessageFolder(const TFolderRefusal& refusal);
