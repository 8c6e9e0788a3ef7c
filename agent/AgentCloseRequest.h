#pragma once
// SIGTERM, SIGINT and SIGHUP close the agent as "Выход" does: the running
// tool and its children are ended at once, the run stops, and the window's
// close tells the shell.
class TForm;

void InstallAgentCloseRequest(TForm* agentForm);
