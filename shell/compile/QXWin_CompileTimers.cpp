// The whole-run and stage timers of a compile and their time texts.
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_messages.h"
#include "platform/text/CpLiteral.h"
#include "shell/AgentLink.h"
#include "shell/QXWin.h"
#include "shell/compile/CompileTimeText.h"

namespace {

constexpr int kMainTimerPanel = 7;
constexpr int kMesWinStagePanel = 3;
constexpr int kMesWinRunPanel = 4;

}  // namespace

void TQXWin::BuildCompileTimers() {
  // Both tick from program start; neither measures until a run starts.
  CompileTimer = new TVQTimeCounter(this, "CompileTimer");
  CompileTimer->Stop();
  CompileTimer->Reset();
  CompileTimer->OnTimer = [this](TComponent* s) { CompileTimerTimer(s); };
  CompilerTimer = new TVQTimeCounter(this, "CompilerTimer");
  CompilerTimer->Stop();
  CompilerTimer->Reset();
  CompilerTimer->OnTimer = [this](TComponent* s) { CompilerTimerTimer(s); };
  BuildScheduledStart();
}

void TQXWin::StartCompileTimer() {
  CompileTimer->SetEnabled(true);
  CompileTimer->Reset();
  CompileSeconds = 0;
  CompileTimeText.clear();
  CompileTimer->Start();
}

void TQXWin::StopCompileTimer() {
  // A run shorter than the first tick still reports how long it took.
  if (CompileTimeText.empty())
    CompileTimeText = TimerTimeText(CompileSeconds, CompileTimer->Elapsed());
  CompileTimer->Stop();
  CompileTimer->SetEnabled(false);
}

void TQXWin::ResetCompileTimer() { CompileTimer->Reset(); }

void TQXWin::CompileTimerTimer(TComponent*) {
  ++CompileSeconds;
  StatusBar->Panels(kMainTimerPanel)
      .SetText(TimerTimeText(CompileSeconds, CompileTimer->Elapsed()));
  if (MessageWin && MessageWin->StatusBar->PanelCount() > kMesWinRunPanel)
    MessageWin->StatusBar->Panels(kMesWinRunPanel)
        .SetText(" Таймер:"_cp + TimerTimeText(CompileSeconds, CompileTimer->Elapsed()));
  CompileTimeText = StatusBar->Panels(kMainTimerPanel).Text();
  // An agent killed mid-run says nothing: its window is simply gone.
  if (CompileRunning && FindAgentWindow() != AgentWnd) {
    AgentPresent = false;
    CompileAgentLost();
  }
}

void TQXWin::CompilerTimerTimer(TComponent*) {
  ++ProcessSeconds;
  if (MessageWin && MessageWin->StatusBar->PanelCount() > kMesWinStagePanel)
    MessageWin->StatusBar->Panels(kMesWinStagePanel)
        .SetText(" Тек.процесс:"_cp + TimerTimeText(ProcessSeconds, CompilerTimer->Elapsed()));
  ProcessTimeText = TimerTimeText(ProcessSeconds, CompilerTimer->Elapsed());
}
