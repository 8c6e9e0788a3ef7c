#pragma once
// Command codes of the window messages between the shell and the agent
// (wParam of WM_USER); one table for both programs.

inline constexpr int QXM_AGENTGONE = 0;
inline constexpr int QXM_AGENTREADY = 1;
inline constexpr int QXM_STARTCOMPILE = 2;
inline constexpr int QXM_AGENTSTARTED = 3;
inline constexpr int QXM_SHELLSTARTED = 7;
inline constexpr int QXM_ABORTCOMPILE = 10;
inline constexpr int QXM_PRESETLIST = 50;
inline constexpr int QXM_SELECTPRESET = 51;
inline constexpr int QXM_OPENCONFIG = 52;
inline constexpr int QXM_STAGESTART = 53;
inline constexpr int QXM_STAGEDONE = 54;
// A stage's tool failed and the run ends there; argument in qx_StageFailure.h.
inline constexpr int QXM_STAGEFAILED = 55;
// A run is under way: sent as each run begins (0), and posted in answer to a
// greeting (7) during a run, before its 1, with the stage whose tool runs (0
// between them). A shell that did not start the run takes it over.
inline constexpr int QXM_RUNINPROGRESS = 56;
inline constexpr int QXM_SHELLMINIMIZE = 100;
inline constexpr int QXM_SHELLRESTORE = 101;
inline constexpr int QXM_AGENTHIDE = 102;
inline constexpr int QXM_AGENTSHOW = 103;
inline constexpr int QXM_SHELLCLOSING = 104;
inline constexpr int QXM_AGENTCLOSE = 105;
inline constexpr int QXM_DISABLEAGENT = 107;
inline constexpr int QXM_ENABLEAGENT = 108;
inline constexpr int QXM_AGENTQUIT = 110;
