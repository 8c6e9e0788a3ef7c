/*
 * Reads a step script named by the QX_SCRIPTED_INPUT variable, parses each line into a TStep and
 * hands the list to a TScriptedInput that polls every 50 ms from the application's event loop.
 * Each poll looks only at the next step. A wait step goes on once its file exists. Any other step
 * waits until its form is reachable and its control can be used, then logs the step, which
 * advances the index, and schedules the act on a zero-delay timer. An unreadable script or a bad
 * line ends the process with status 2 before any polling starts.
 */
#include "platform/vcl/EnvScriptedInput.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/SplitAt.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"

namespace {

constexpr int kPollMs = 50;

struct TStep {
  std::string Line;  // as written, for the log
  std::string Kind;
  std::string Form;
  std::string Control;
  std::string Argument;  // typed text, waited file or dropped files
};

bool ParseStep(const std::string& line, TStep& step) {
  step.Line = line;
  // Kind is the text before the first blank, so a line without one, such as "click" alone, is
  // refused.
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return false;
  step.Kind = line.substr(0, blank);
  std::string rest = line.substr(blank + 1);
  if (step.Kind == "wait") {
    // The rest of the line is the file name, blanks included.
    step.Argument = rest;
    return !rest.empty();
  }
  if (step.Kind == "drop") {
    const std::size_t end = rest.find(' ');
    // The form name runs to the next blank and the files follow: "drop Main a.txt|b.txt" gives
    // Form "Main" and Argument "a.txt|b.txt". An empty name or an empty list is refused.
    if (end == std::string::npos || end == 0 || end + 1 == rest.size()) return false;
    step.Form = rest.substr(0, end);
    step.Argument = rest.substr(end + 1);
    return true;
  }
  if (step.Kind != "click" && step.Kind != "type" && step.Kind != "locate") return false;
  std::string target = rest;
  if (step.Kind == "type") {
    const std::size_t end = rest.find(' ');
    target = rest.substr(0, end);
    // "type F.Edit hello world" gives target "F.Edit" and text "hello world"; with no blank after
    // the target the text is empty.
    step.Argument = end == std::string::npos ? std::string() : rest.substr(end + 1);
  }
  const std::size_t dot = target.find('.');
  // The split is at the first dot: "F.Panel.Edit" gives Form "F" and Control "Panel.Edit".
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) return false;
  step.Form = target.substr(0, dot);
  step.Control = target.substr(dot + 1);
  return true;
}

// The shown form of that name that the user can reach now.
TForm* ReachableForm(const std::string& name) {
  // Returns at the first visible top-level form with that name; while a modal window is open, the
  // form counts only if it is that window.
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    TForm* form = TForm::FromWidget(w);
    if (!form || form->Name() != name || !w->isVisible()) continue;
    return modal && modal != w ? nullptr : form;
  }
  return nullptr;
}

// "x y width height" of the control on the screen, in the display's pixels.
std::string PlaceOnScreen(const TControl& control) {
  int x = 0, y = 0, width = 0, height = 0;
  control.ScreenPlace(x, y, width, height);
  // The window-relative place follows the screen rectangle, so the result holds six numbers.
  int inX = 0, inY = 0;
  control.WindowPlace(inX, inY);
  return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
         std::to_string(height) + " " + std::to_string(inX) + " " + std::to_string(inY);
}

class TScriptedInput {
 public:
  TScriptedInput(std::vector<TStep> steps, std::string log)
      : steps_(std::move(steps)), log_(std::move(log)) {
    // The timer is parented to the application, and the captured this stays valid because the
    // object is never deleted.
    auto* timer = new QTimer(qApp);
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, [this] { Poll(); });
    timer->start();
  }

 private:
  void Poll() {
    // Once every step is taken the timer keeps firing but does nothing.
    if (next_ >= steps_.size()) return;
    const TStep& step = steps_[next_];
    if (step.Kind == "wait") {
      if (!std::filesystem::exists(step.Argument)) return;
      Taken(step);
      return;
    }
    TForm* form = ReachableForm(step.Form);
    // A form that is not shown yet, or sits behind a modal window, is tried again on the next
    // tick.
    if (!form) return;
    if (step.Kind == "drop") {
      // The step is counted before its act runs, so a modal loop that the act opens cannot make
      // the same step run twice.
      Taken(step);
      QTimer::singleShot(0, qApp, [form, files = SplitAt(step.Argument, '|')] {
        TUserInput::DropFiles(form, files);
      });
      return;
    }
    TComponent* target = form->FindComponent(step.Control);
    // Each act runs from a timer of its own: a click that opens a modal
    // window goes on with the next step inside that window's loop, and this
    // poll's timer does not fire while its own handler runs.
    if (auto* item = dynamic_cast<TMenuItem*>(target)) {
      // A disabled menu item holds the script at this step until it is enabled.
      if (!item->Enabled()) return;
      Taken(step);
      QTimer::singleShot(0, qApp, [item] { TUserInput::Click(item); });
      return;
    }
    auto* control = dynamic_cast<TControl*>(target);
    if (!control || !control->EnabledOnScreen() || !control->Showing()) return;
    if (step.Kind == "locate") {
      // Nothing is done to the control; only the log line gains its place.
      Taken(step, " " + PlaceOnScreen(*control));
      return;
    }
    Taken(step);
    if (step.Kind == "click")
      QTimer::singleShot(0, qApp, [control] { TUserInput::Click(control); });
    else
      QTimer::singleShot(0, qApp,
                         [control, text = step.Argument] { TUserInput::TypeUtf8(control, text); });
  }
  void Taken(const TStep& step, const std::string& more = {}) {
    ++next_;
    // The log is opened in append mode for each step and closed at once, so every taken step is in
    // the file before the next one runs.
    std::ofstream(log_, std::ios::app) << step.Line << more << "\n";
  }

  std::vector<TStep> steps_;
  std::string log_;
  // Index of the next step to try; only Taken advances it.
  std::size_t next_ = 0;
};

}  // namespace

void InstallScriptedInputFromEnvironment() {
  const char* script = std::getenv("QX_SCRIPTED_INPUT");
  // An unset or empty variable installs nothing.
  if (!script || !*script) return;
  std::ifstream in(script);
  if (!in) {
    std::fprintf(stderr, "QX_SCRIPTED_INPUT: %s cannot be read\n", script);
    // The message is flushed by hand because std::_Exit ends the process without running exit
    // handlers.
    std::fflush(stderr);
    std::_Exit(2);
  }
  std::vector<TStep> steps;
  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return that CRLF files leave, which would otherwise end up in file names
    // and typed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    TStep step;
    if (!ParseStep(line, step)) {
      std::fprintf(stderr, "QX_SCRIPTED_INPUT: not a step: %s\n", line.c_str());
      std::fflush(stderr);
      std::_Exit(2);
    }
    steps.push_back(step);
  }
  // Lives as long as the program.
  new TScriptedInput(std::move(steps), std::string(script) + ".log");
}
