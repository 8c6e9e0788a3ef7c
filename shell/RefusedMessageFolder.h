#pragma once
// The shell's box for a refused message folder: what is wrong and how to
// mend it, and that the shell runs on without its agent.
#include "platform/os/MessageFolder.h"

void ReportRefusedMessageFolder(const TFolderRefusal& refusal);
