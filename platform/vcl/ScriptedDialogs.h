#pragma once
// A dialog service that answers every box and dialog from one queue and
// keeps every one it was shown. A box or dialog is unexpected when no answer
// is left or the next answer is for another kind: OnUnexpected is called
// (tests fail there), the answer stays queued, and the box takes its default
// button or the dialog is cancelled.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/DialogService.h"

enum class TDialogKind { MessageBox, Open, Save, Folder, Font, Color, Input };

// One answer: a box's button, or a dialog confirmed with its values or
// cancelled.
struct TDialogReply {
  TDialogKind Kind = TDialogKind::MessageBox;
  int Button = IDOK;               // MessageBox
  bool Confirmed = true;           // dialogs
  std::vector<std::string> Files;  // Open, Save (one file)
  int FilterIndex = 1;             // Open, Save
  std::string Text;                // Folder, Input
  TCharFormat Font;                // Font
  TColor Color = clBlack;          // Color
  // MessageBox: nobody clicks; the box stays open (HoldOpen) until it is
  // closed without a click, and answers as such a box does.
  bool Hold = false;
};

// A box or dialog as it was shown, with what it was answered.
struct TShownBox {
  std::string Text;     // box text; folder and input prompt; file filter
  std::string Caption;  // box and input caption; file dialog title
  int Flags = 0;        // MessageBox
  int Answer = 0;       // the button; for dialogs IDOK or IDCANCEL
  TDialogKind Kind = TDialogKind::MessageBox;
  TFileDialogOptions File;  // Open, Save
  TCharFormat Font;         // Font: the font it opened on
  TColor Color = clBlack;   // Color: the colour it opened on
  std::string Default;      // Input: the text it opened on
  TDialogReply Reply;       // what it returned
  bool Expected = true;
};

class TScriptedDialogs : public TDialogService {
 public:
  void Answer(int button);
  void AnswerOpen(const std::vector<std::string>& files, int filterIndex = 1);
  void AnswerSave(const std::string& file, int filterIndex = 1);
  void AnswerFolder(const std::string& folder);
  void AnswerFont(const TCharFormat& font);
  void AnswerColor(TColor color);
  void AnswerInput(const std::string& text);
  void Cancel(TDialogKind kind);
  void Enqueue(const TDialogReply& reply) { answers_.push_back(reply); }

  int MessageBox(const std::string& text, const std::string& caption, int flags) override;
  bool OpenDialog(const TFileDialogOptions& options, TFileDialogResult& result) override;
  bool SaveDialog(const TFileDialogOptions& options, TFileDialogResult& result) override;
  bool BrowseForFolder(const std::string& prompt, std::string& folder) override;
  bool FontDialog(TCharFormat& font) override;
  bool ColorDialog(TColor& color) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;

  const std::vector<TShownBox>& Shown() const { return shown_; }
  std::size_t AnswersLeft() const { return answers_.size(); }
  void Reset() {
    answers_.clear();
    shown_.clear();
  }

  std::function<void(const TShownBox&)> OnUnexpected;
  // Called for every box and dialog as it is shown (a program under test
  // writes its log).
  std::function<void(const TShownBox&)> OnShown;
  // Runs while the box or dialog is "open" (tests look at state that must
  // hold then).
  std::function<void()> WhileOpen;
  // Keeps a held box open: returns when the box is closed without a click
  // (a program ends its event loops). Unset, a held box closes at once.
  std::function<void(const TShownBox&)> HoldOpen;

 private:
  // Takes the next answer when it is for this kind (else the box is
  // unexpected) and records the box.
  TDialogReply Show(TShownBox& box);
  bool FileDialog(TDialogKind kind, const TFileDialogOptions& options, TFileDialogResult& result);

  std::deque<TDialogReply> answers_;
  std::vector<TShownBox> shown_;
};
