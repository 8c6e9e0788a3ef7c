/*
 * Drives the two choice windows from a queue of answers. The constructor wraps each window's
 * OnShow, keeping any handler already there and calling it first, so that every showing schedules
 * Act once the window is up. Act records what the window shows, then takes the front answer if it
 * is for that window and carries it out by clicking, or fails the test and clicks cancel. Answers
 * must therefore be queued in the order the windows will be shown, and the destructor puts the
 * saved handlers back.
 */
#include "ChoiceWindowScript.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/vcl/UserInput.h"

namespace {

// Runs act once the form is shown and, on its first showing, activated
// (without a window manager the activation comes from a timer the show
// queues); a form still open afterwards is ended.
void AfterShow(TForm& form, std::function<void()> act) {
  QTimer::singleShot(0, [&form, act] {
    QTimer::singleShot(0, [&form, act] {
      act();
      // A modal form the action left open is ended with mrAbort, so its modal loop returns instead
      // of waiting for the user.
      if (form.Modal() && form.ModalResult() == mrNone) form.SetModalResult(mrAbort);
    });
  });
}

}  // namespace

// The windows' own OnShow handlers are saved before being replaced, so they still run and can be
// restored.
TChoiceWindowScript::TChoiceWindowScript(TSelBatLinesWin& lines, TSelMapnameWin& map)
    : lines_(lines), map_(map), ownLinesShow_(lines.OnShow), ownMapShow_(map.OnShow) {
  lines_.OnShow = [this](TComponent* s) {
    if (ownLinesShow_) ownLinesShow_(s);
    AfterShow(lines_, [this] { Act("lines"); });
  };
  map_.OnShow = [this](TComponent* s) {
    if (ownMapShow_) ownMapShow_(s);
    AfterShow(map_, [this] { Act("map"); });
  };
}

// Restored so that the windows no longer call lambdas that capture this destroyed script.
TChoiceWindowScript::~TChoiceWindowScript() {
  lines_.OnShow = ownLinesShow_;
  map_.OnShow = ownMapShow_;
}

void TChoiceWindowScript::KeepLines(const std::vector<int>& untick, bool autoRem) {
  answers_.push_back({"lines", true, untick, autoRem, 0});
}
void TChoiceWindowScript::CancelLines() { answers_.push_back({"lines", false, {}, true, 0}); }
void TChoiceWindowScript::ChooseMapPath(int choice) {
  answers_.push_back({"map", true, {}, true, choice});
}
void TChoiceWindowScript::CancelMapPath() { answers_.push_back({"map", false, {}, true, 0}); }

void TChoiceWindowScript::Act(const std::string& window) {
  TShowing showing;
  showing.Window = window;
  if (window == "lines") {
    showing.Caption = lines_.Caption();
    showing.Lines = lines_.BatLines->Items().Lines();
    showing.OkReadyAtFirst = lines_.ButtonOK->Enabled();
  } else {
    showing.Caption = map_.Caption();
    showing.First = map_.Mapname1->Text();
    showing.Second = map_.Mapname2->Text();
  }
  shown_.push_back(showing);

  // An empty queue or an answer for the other window is not consumed; it stays queued for its own
  // window.
  if (answers_.empty() || answers_.front().Window != window) {
    ADD_FAILURE() << "unexpected " << window << " window";
    TUserInput::Click(window == "lines" ? lines_.ButtonCancel : map_.ButCalcel);
    return;
  }
  const TAnswer answer = answers_.front();
  answers_.pop_front();
  if (window == "lines") {
    if (!answer.Ok) return TUserInput::Click(lines_.ButtonCancel);
    for (int index : answer.Untick) TUserInput::SetChecked(lines_.BatLines, index, false);
    // The remark switch toggles on a click, so it is clicked only when its state differs from the
    // answer.
    if (lines_.AutoREM->Checked() != answer.AutoRem) TUserInput::Click(lines_.AutoREM);
    EXPECT_TRUE(lines_.ButtonOK->Enabled()) << "OK not ready after the scripted choice";
    TUserInput::Click(lines_.ButtonOK);
    return;
  }
  if (!answer.Ok) return TUserInput::Click(map_.ButCalcel);
  // Any choice other than 1 or 2 picks the third option.
  TUserInput::Click(answer.Choice == 1   ? map_.SelPath1
                    : answer.Choice == 2 ? map_.SelPath2
                                         : map_.SelPath3);
  TUserInput::Click(map_.ButOK);
}
