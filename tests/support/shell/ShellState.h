#pragma once
// ResetProgramState for the shell's tests: the common units, the layer and
// the shell's own program-wide variables back to their start values.
void ResetShellState();
