/*
 * The Answer methods and Cancel only append a TDialogReply to the queue. Each shown method builds
 * a TShownBox of what it opened with and passes it to Show, which takes or declines the front
 * answer and records the box. A dialog copies the reply's values into its out parameters only when
 * the reply is confirmed, so a cancelled or unexpected dialog returns false and leaves them
 * unchanged.
 */
#include "platform/vcl/ScriptedDialogs.h"

// Kind stays MessageBox and Confirmed stays true, so this answers only a message box; a dialog
// that meets it is unexpected.
void TScriptedDialogs::Answer(int button) {
  TDialogReply r;
  r.Button = button;
  answers_.push_back(r);
}

void TScriptedDialogs::AnswerOpen(const std::vector<std::string>& files, int filterIndex) {
  TDialogReply r;
  r.Kind = TDialogKind::Open;
  r.Files = files;
  r.FilterIndex = filterIndex;
  answers_.push_back(r);
}

void TScriptedDialogs::AnswerSave(const std::string& file, int filterIndex) {
  TDialogReply r;
  r.Kind = TDialogKind::Save;
  // The one saved file goes in as a single-element Files list, which FileDialog copies to
  // result.Files as it does for Open.
  r.Files = {file};
  r.FilterIndex = filterIndex;
  answers_.push_back(r);
}

void TScriptedDialogs::AnswerFolder(const std::string& folder) {
  TDialogReply r;
  r.Kind = TDialogKind::Folder;
  r.Text = folder;
  answers_.push_back(r);
}

void TScriptedDialogs::AnswerFont(const TCharFormat& font) {
  TDialogReply r;
  r.Kind = TDialogKind::Font;
  r.Font = font;
  answers_.push_back(r);
}

void TScriptedDialogs::AnswerColor(TColor color) {
  TDialogReply r;
  r.Kind = TDialogKind::Color;
  r.Color = color;
  answers_.push_back(r);
}

void TScriptedDialogs::AnswerInput(const std::string& text) {
  TDialogReply r;
  r.Kind = TDialogKind::Input;
  r.Text = text;
  answers_.push_back(r);
}

// With IDCANCEL and Confirmed false, a message box answers IDCANCEL and a dialog returns false.
void TScriptedDialogs::Cancel(TDialogKind kind) {
  TDialogReply r;
  r.Kind = kind;
  r.Button = IDCANCEL;
  r.Confirmed = false;
  answers_.push_back(r);
}

TDialogReply TScriptedDialogs::Show(TShownBox& box) {
  // WhileOpen runs before the answer is taken and the box recorded, so AnswersLeft() and Shown()
  // still show the state before this box.
  if (WhileOpen) WhileOpen();
  TDialogReply reply;
  reply.Kind = box.Kind;
  // Only the front answer is compared. With the queue [Open, MessageBox] and a message box shown,
  // the box is unexpected and the queue stays as it was.
  if (!answers_.empty() && answers_.front().Kind == box.Kind) {
    reply = answers_.front();
    answers_.pop_front();
    // A held reply's own Button is dropped: after HoldOpen returns, the box answers what
    // ClosedBoxButton gives for its flags.
    if (reply.Hold) {
      if (HoldOpen) HoldOpen(box);
      reply.Button = ClosedBoxButton(box.Flags);
    }
  } else {
    box.Expected = false;
    // Confirmed false makes an unexpected dialog cancelled; a message box takes its default
    // button.
    reply.Button = DefaultButtonOf(box.Flags);
    reply.Confirmed = false;
  }
  box.Reply = reply;
  if (box.Kind == TDialogKind::MessageBox)
    box.Answer = reply.Button;
  else
    box.Answer = reply.Confirmed ? IDOK : IDCANCEL;
  // The box is stored as a copy before the callbacks run, so OnUnexpected and OnShown already find
  // it in Shown().
  shown_.push_back(box);
  if (!box.Expected && OnUnexpected) OnUnexpected(box);
  if (OnShown) OnShown(box);
  return reply;
}

int TScriptedDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
  TShownBox box;
  box.Text = text;
  box.Caption = caption;
  box.Flags = flags;
  // Show has already written the button into box.Answer.
  Show(box);
  return box.Answer;
}

bool TScriptedDialogs::FileDialog(TDialogKind kind, const TFileDialogOptions& options,
                                  TFileDialogResult& result) {
  TShownBox box;
  box.Kind = kind;
  box.Text = options.Filter;
  box.Caption = options.Title;
  box.File = options;
  const TDialogReply reply = Show(box);
  // A cancelled dialog leaves result untouched.
  if (!reply.Confirmed) return false;
  result.Files = reply.Files;
  result.FilterIndex = reply.FilterIndex;
  return true;
}

bool TScriptedDialogs::OpenDialog(const TFileDialogOptions& options, TFileDialogResult& result) {
  return FileDialog(TDialogKind::Open, options, result);
}

bool TScriptedDialogs::SaveDialog(const TFileDialogOptions& options, TFileDialogResult& result) {
  return FileDialog(TDialogKind::Save, options, result);
}

bool TScriptedDialogs::BrowseForFolder(const std::string& prompt, std::string& folder) {
  TShownBox box;
  box.Kind = TDialogKind::Folder;
  box.Text = prompt;
  const TDialogReply reply = Show(box);
  if (!reply.Confirmed) return false;
  folder = reply.Text;
  return true;
}

bool TScriptedDialogs::FontDialog(TCharFormat& font) {
  TShownBox box;
  box.Kind = TDialogKind::Font;
  box.Font = font;
  const TDialogReply reply = Show(box);
  if (!reply.Confirmed) return false;
  font = reply.Font;
  return true;
}

bool TScriptedDialogs::ColorDialog(TColor& color) {
  TShownBox box;
  box.Kind = TDialogKind::Color;
  box.Color = color;
  const TDialogReply reply = Show(box);
  if (!reply.Confirmed) return false;
  color = reply.Color;
  return true;
}

bool TScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                  std::string& value) {
  TShownBox box;
  box.Kind = TDialogKind::Input;
  box.Caption = caption;
  box.Text = prompt;
  box.Default = value;
  const TDialogReply reply = Show(box);
  if (!reply.Confirmed) return false;
  value = reply.Text;
  return true;
}
