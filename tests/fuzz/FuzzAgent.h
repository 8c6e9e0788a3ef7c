#pragma once
// The agent's window for the fuzz targets, made once in the fuzz program
// folder (no shell runs), with a process starter that records each start
// instead of running anything.
#include <string>
#include <vector>

class TQXAgentWin;

TQXAgentWin& FuzzAgentWindow();
// Command lines started since the last call, each as its native words.
std::vector<std::vector<std::string>> TakeFuzzStarts();
