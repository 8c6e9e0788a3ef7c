#pragma once
// The shell's program block: creates the windows in their order and runs
// the message loop; returns the exit status when the loop ends.
int ProgramMain(int argc, char** argv);
