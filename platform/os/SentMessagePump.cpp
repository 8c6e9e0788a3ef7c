// Placeholder until the message transport lands: nothing can be sent to us.
#include "platform/os/SentMessagePump.h"

#include "platform/os/Clock.h"

void PumpSentMessages(int timeoutMs) { SleepMilliseconds(timeoutMs); }
