#pragma once
// Lets a long wait (a process run, a send waiting for its answer) keep
// handling messages *sent* to this program, and nothing else: posted messages
// and user input wait. Returns after at most timeoutMs milliseconds, as
// soon as at least one sent message has been handled, or as soon as wakeFd
// (when not -1) becomes readable.
void PumpSentMessages(int timeoutMs, int wakeFd = -1);
