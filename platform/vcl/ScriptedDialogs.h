#pragma once
// A dialog service that answers from a queue and keeps every box it was
// shown. A box with no answer left is unexpected: OnUnexpected is called
// (tests fail there) and the box takes its default button.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/DialogService.h"

struct TShownBox {
  std::string Text;
  std::string Caption;
  int Flags = 0;
  int Answer = 0;
};

class TScriptedDialogs : public TDialogService {
 public:
  void Answer(int result) { answers_.push_back(result); }
  int MessageBox(const std::string& text, const std::string& caption, int flags) override;

  const std::vector<TShownBox>& Shown() const { return shown_; }
  std::size_t AnswersLeft() const { return answers_.size(); }
  void Reset() {
    answers_.clear();
    shown_.clear();
  }

  std::function<void(const TShownBox&)> OnUnexpected;
  // Called for every box as it is shown (a program under test writes its log).
  std::function<void(const TShownBox&)> OnShown;
  // Runs while the box is "open" (tests look at state that must hold then).
  std::function<void()> WhileOpen;

 private:
  std::deque<int> answers_;
  std::vector<TShownBox> shown_;
};
