#pragma once
// A multi-line edit whose lines are a string list. OnChange runs for every
// change of the text, by the user or by code (Lines edited).
#include "platform/text/StringList.h"
#include "platform/vcl/CharFormat.h"
#include "platform/vcl/Controls.h"

class QPlainTextEdit;

class TMemo : public TControl {
 public:
  explicit TMemo(TWinControl* parent, const std::string& name = {});
  ~TMemo() override;
  std::string ClassName() const override { return "TMemo"; }

  TStringList& Lines() { return lines_; }
  const TStringList& Lines() const { return lines_; }
  // The lines joined by CR LF.
  std::string Text() const override { return lines_.Text(); }
  void SetText(const std::string& text) override { lines_.SetText(text); }

  // The font of the whole text; a fixed pitch asks for a monospace face
  // when the named one is missing.
  const TCharFormat& Font() const { return font_; }
  void SetFont(const TCharFormat& font);

  bool ReadOnly() const;
  void SetReadOnly(bool value);
  void SetWordWrap(bool value);

  // The caret and the selection, counted in characters of Text (a line
  // break counts two). Setting SelStart empties the selection and scrolls
  // the caret into view.
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);

  TNotifyEvent OnChange;

 private:
  friend struct TUserInput;
  void LinesChanged();
  void UserEdited();
  // ShowLines puts the lines into the widget; SyncWidget only when they wait.
  void ShowLines() const;
  void SyncWidget() const;
  QPlainTextEdit* edit_;
  TStringList lines_;
  TCharFormat font_;
  std::vector<std::string> shown_;
  bool mirroring_ = false;
  // The lines changed while the widget was out of sight.
  mutable bool widgetStale_ = false;
};
