#pragma once
// SIGTERM, SIGINT and SIGHUP (the session's end, a terminal's Ctrl+C or its
// hang-up) as a request to close normally. The handler only ends the
// process group of a tool being waited for (Process.h) and sets a flag;
// the program closes from its event loop once it sees the flag.
void InstallTerminationSignals();
bool TerminationRequested();
