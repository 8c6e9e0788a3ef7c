#include "platform/vcl/ScriptedDialogs.h"

int TScriptedDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
  TShownBox box{text, caption, flags, 0};
  if (WhileOpen) WhileOpen();
  if (answers_.empty()) {
    box.Answer = DefaultButtonOf(flags);
    shown_.push_back(box);
    if (OnUnexpected) OnUnexpected(box);
  } else {
    box.Answer = answers_.front();
    answers_.pop_front();
    shown_.push_back(box);
  }
  if (OnShown) OnShown(box);
  return box.Answer;
}
