#pragma once
// The main window with its small secondary windows (about, tips, lock,
// toolset explanation), and a way to act inside a window while it is shown
// modally.
#include <QTimer>
#include <deque>
#include <functional>
#include <map>

#include "ShellFixture.h"
#include "shell/windows/AboutWin.h"
#include "shell/windows/EnterPasswordWin.h"
#include "shell/windows/PasswordWin.h"
#include "shell/windows/SetOtherKVRTwin.h"
#include "shell/windows/StartupWin.h"

// Each showing of a watched form runs the next action queued for it, once
// the form is shown and activated; a showing with nothing queued fails the
// test. A modal form the action left open is ended with mrAbort.
class TShowingScript {
 public:
  ~TShowingScript() {
    for (auto& [form, own] : ownShow_) form->OnShow = own;
  }
  void Then(TForm* form, std::function<void()> act) {
    if (!ownShow_.count(form)) {
      ownShow_[form] = form->OnShow;
      form->OnShow = [this, form](TComponent* s) {
        if (ownShow_[form]) ownShow_[form](s);
        QTimer::singleShot(0, [this, form] { QTimer::singleShot(0, [this, form] { Run(form); }); });
      };
    }
    acts_[form].push_back(std::move(act));
  }
  bool Done() const {
    for (const auto& [form, acts] : acts_)
      if (!acts.empty()) return false;
    return true;
  }

 private:
  void Run(TForm* form) {
    std::deque<std::function<void()>>& acts = acts_[form];
    if (acts.empty()) {
      ADD_FAILURE() << "unexpected showing of " << form->Name();
    } else {
      const std::function<void()> act = std::move(acts.front());
      acts.pop_front();
      act();
    }
    if (form->Modal() && form->ModalResult() == mrNone) form->SetModalResult(mrAbort);
  }
  std::map<TForm*, TNotifyEvent> ownShow_;
  std::map<TForm*, std::deque<std::function<void()>>> acts_;
};

class SecondaryWindowsTest : public ShellTest {
 protected:
  SecondaryWindowsTest() {
    aboutWin = new TAboutWin;
    passwordWin = new TPasswordWin;
    enterPasswordWin = new TEnterPasswordWin;
    startupWin = new TStartupWin;
    setOtherWin = new TSetOtherKVRTwin;
  }
  ~SecondaryWindowsTest() override {
    delete setOtherWin;
    delete startupWin;
    delete enterPasswordWin;
    delete passwordWin;
    delete aboutWin;
    SplashMode = false;
  }

  TAboutWin* aboutWin;
  TPasswordWin* passwordWin;
  TEnterPasswordWin* enterPasswordWin;
  TStartupWin* startupWin;
  TSetOtherKVRTwin* setOtherWin;
};
