// The scheduled start: a compile at a clock time or after a countdown,
// checked once a second by ProcessTimer.
#include "common/components/VQTCount.h"
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_messages.h"
#include "platform/os/LocalClock.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/ModalScope.h"
#include "shell/AgentLink.h"
#include "shell/QXWin.h"
#include "shell/compile/ScheduleTimes.h"

void TQXWin::BuildScheduledStart() {
  ProcessTimer = new TVQTimeCounter(this, "ProcessTimer");
  ProcessTimer->SetEnabled(false);
  ProcessTimer->OnTimer = [this](TComponent* s) { ProcessTimerTimer(s); };
  SetStartTimeCompile->OnClick = [this](TComponent* s) { SetStartTimeCompileClick(s); };
  RBstartCompileIn->OnClick = [this](TComponent* s) { RBstartCompileInClick(s); };
  RBstartCompileThrough->OnClick = [this](TComponent* s) { RBstartCompileThroughClick(s); };
}

void TQXWin::RBstartCompileInClick(TComponent*) {
  StartCompileLabelMode->SetCaption("Текущее время"_cp);
  SetStartTimeCompile->SetChecked(false);
}

void TQXWin::RBstartCompileThroughClick(TComponent*) {
  StartCompileLabelMode->SetCaption("Осталось до запуска"_cp);
  SetStartTimeCompile->SetChecked(false);
}

void TQXWin::SetStartTimeCompileClick(TComponent*) {
  StartCompileRemain->SetCaption("00:00:00");
  if (SetStartTimeCompile->Checked()) {
    // Read as no time at all, a wrong text would start the compile at once
    // or at midnight, with whatever is to follow the run.
    if (!ReadTimeOfDay(TimeOfStartCompile->Text(), StartTime)) {
      ProcessTimer->SetEnabled(false);
      ErrorBox(BadStartTimeText(TimeOfStartCompile->Text()));
      SetStartTimeCompile->SetChecked(false);
      return;
    }
    // A fixed moment, so a late or lost tick does not stretch the wait.
    const double now = LocalNow();
    scheduleDeadline_ =
        RBstartCompileIn->Checked() ? NextTimeOfDay(now, StartTime) : now + StartTime;
    ProcessTimer->SetEnabled(true);
  } else {
    ProcessTimer->SetEnabled(false);
  }
}

void TQXWin::ProcessTimerTimer(TComponent*) {
  const double now = LocalNow();
  if (RBstartCompileIn->Checked()) {
    StartCompileRemain->SetCaption(TwoDigitHours(ClockText(now)));
  } else {
    StartTime = DeadlineReached(now, scheduleDeadline_) ? 0 : scheduleDeadline_ - now;
    StartCompileRemain->SetCaption(TwoDigitHours(ClockText(StartTime)));
  }
  if (!DeadlineReached(now, scheduleDeadline_)) return;
  // Not behind a modal window, whose work the start would cut into: at the
  // first tick after it has closed.
  if (ModalDepth() > 0) return;
  ProcessTimer->SetEnabled(false);
  if (!AgentPresent || AgentWnd == 0 || FindAgentWindow() != AgentWnd) {
    // Started now, the run would lock the shell with nobody to end it.
    SetStartTimeCompile->SetChecked(false);
    AddErrorMessage("(Автоматический запуск компиляции) Агент не подключён - запуск отменён!"_cp,
                    true);
    return;
  }
  StartCompile(false);
}
