#pragma once
// What the programs tell the user when the message folder was refused: the
// folder, what is wrong with it and how to mend it, in CP1251. Each program
// adds what the refusal means for it.
#include <string>

#include "platform/os/MessageFolder.h"

std::string MessageFolderRefusalText(const TFolderRefusal& refusal);
