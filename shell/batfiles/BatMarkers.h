#pragma once
// The reserved lines of the batch template: "%CSG%" .. "%HL%" stand for the
// command lines of stages 1..6.
#include <string>
#include <string_view>

std::string BatMarker(int Stage);
// The stage whose marker the whole line is (code page 866 folding); 0 for
// any other line.
int BatMarkerStage(std::string_view Line);
