#include "common/qx_messages.h"

QX_MESSAGES_GLOBALS(QX_DEFINE_GLOBAL)

void SendToAgent(int Code, int Value) {
  if (AgentWnd != 0) SendMessage(AgentWnd, WM_USER, Code, Value);
}

void PostToAgent(int Code, int Value) {
  if (AgentWnd != 0) PostMessage(AgentWnd, WM_USER, Code, Value);
}

void SendToSelf(int Code, int Value) {
  // MainWnd is a window of this process, so the transport calls its handler
  // directly.
  if (MainWnd != 0) SendMessage(MainWnd, WM_USER, Code, Value);
}
