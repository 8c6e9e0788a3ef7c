#pragma once
// Puts every program-wide variable of the common units and the layer back
// to the value it has when a program starts, so that no test sees what an
// earlier one in the same process left behind.
void ResetProgramState();
