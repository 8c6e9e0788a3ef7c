/*
 * Shows one error box: the refusal's own text, then a fixed line saying the shell runs on without
 * its agent.
 */
#include "shell/RefusedMessageFolder.h"

#include "common/qx_Dialogs.h"
#include "platform/os/MessageFolderRefusal.h"
#include "platform/text/CpLiteral.h"

void ReportRefusedMessageFolder(const TFolderRefusal& refusal) {
  ErrorBox(MessageFolderRefusalText(refusal) + "\n" +
           "Связь с KVRT SHELL Agent невозможна: оболочка будет работать без агента."_cp);
}
