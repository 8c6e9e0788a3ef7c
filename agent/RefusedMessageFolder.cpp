/*
 * Shows one error box: the refusal's own text, then the notice that the agent cannot work and will
 * end.
 */
#include "agent/RefusedMessageFolder.h"

#include "common/qx_Dialogs.h"
#include "platform/os/MessageFolderRefusal.h"
#include "platform/text/CpLiteral.h"

void ReportRefusedMessageFolder(const TFolderRefusal& refusal) {
  ErrorBox(
      MessageFolderRefusalText(refusal) + "\n" +
      "Без связи с KVRT SHELL агент работать не может. Работа с программой будет прервана!"_cp);
}
