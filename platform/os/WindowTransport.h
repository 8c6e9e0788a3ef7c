#pragma once
// The waiting side of the window transport, for SentMessagePump.h: waits up
// to timeoutMs for messages *sent* to this process and handles them; posted
// ones stay queued for the event loop. Returns as soon as at least one sent
// message has been handled.
void WaitForSentMessages(int timeoutMs, int wakeFd = -1);
