/*
 * Forwards the wait to the window transport's wait for sent messages.
 */
#include "platform/os/SentMessagePump.h"

#include "platform/os/WindowTransport.h"

void PumpSentMessages(int timeoutMs, int wakeFd) { WaitForSentMessages(timeoutMs, wakeFd); }
