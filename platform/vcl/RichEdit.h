#pragma once
// The rich-text edit: lines of text, each character with its format (font,
// size, style, colour, character set, pitch). Positions count a line break
// as two characters (CR LF), as the platform's control does: line k starts
// at the sum of (length + 2) of the lines before it.
//
// Like the platform's control, the text ends with a line break after every
// line added, so Lines.Add puts the new line after the last one and the
// insertion point at the end is on an empty last line that is not counted.
// Added and inserted text takes the attributes set with SetSelAttributes
// while nothing was selected, as long as the insertion point has not moved;
// otherwise the format of the text before it. Typed text that CP1251 cannot
// hold is taken out again and refused with an error box.
#include <optional>
#include <string>
#include <vector>

#include "platform/text/StringList.h"
#include "platform/vcl/CharFormat.h"
#include "platform/vcl/Controls.h"

class QPlainTextEdit;
class QTextCursor;
class TRichEdit;

// The framework's Lines of a rich-text edit.
class TRichEditStrings {
 public:
  int Count() const;
  // Raise EListError "List index out of bounds (i)" outside 0..Count-1.
  std::string Get(int index) const;
  std::string operator[](int index) const { return Get(index); }
  void Put(int index, const std::string& text);
  // A text with line breaks (CR LF, CR or LF) adds one line per piece.
  // Returns the index of the first line added.
  int Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  // Every line followed by CR LF.
  std::string Text() const;
  // Lines as TStringList::SetText splits them, in the default attributes.
  void SetText(const std::string& text);
  TStringList ToStringList() const;

  // By the edit's PlainText: rich text through the RTF codec, or the lines
  // in CP1251 with CR LF. Loading replaces the whole text only when the
  // file was read (EFOpenError, ERtfError, ECodePageError otherwise); a
  // file that is not RTF loads as plain text, as on the platform. Saving
  // goes through a temporary file (EFCreateError), so a failed save leaves
  // the old file intact.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

 private:
  friend class TRichEdit;
  explicit TRichEditStrings(TRichEdit* edit) : edit_(edit) {}
  TRichEdit* edit_;
};

class TRichEdit : public TControl {
 public:
  explicit TRichEdit(TWinControl* parent, const std::string& name = {});
  ~TRichEdit() override;
  std::string ClassName() const override { return "TRichEdit"; }

  TRichEditStrings& Lines() { return lines_; }
  const TRichEditStrings& Lines() const { return lines_; }
  std::string Text() const override { return lines_.Text(); }
  void SetText(const std::string& text) override { lines_.SetText(text); }

  // How Lines loads and saves files.
  bool PlainText() const { return plainText_; }
  void SetPlainText(bool value) { plainText_ = value; }

  bool ReadOnly() const;
  void SetReadOnly(bool value);
  void SetWordWrap(bool value);
  // The background.
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // The font of text that has no other: Arial, 8 points, Russian, black.
  const TCharFormat& DefaultAttributes() const { return defaultAttributes_; }
  void SetDefaultAttributes(const TCharFormat& format) { defaultAttributes_ = format; }

  // The length of the text (CR LF counted as two).
  int TextLength() const;
  int SelStart() const;
  // Puts the insertion point there, with nothing selected.
  void SetSelStart(int position);
  int SelLength() const;
  // Selects from SelStart on.
  void SetSelLength(int length);
  // The format of the first character selected; with nothing selected, the
  // format that added or typed text takes.
  TCharFormat SelAttributes() const;
  // Gives the selection the format; with nothing selected, it is the format
  // of text added or typed at the insertion point.
  void SetSelAttributes(const TCharFormat& format);

  // The format of a line's first character (of an empty line: its own).
  TCharFormat ParagraphFormat(int line) const;
  // Gives the whole line the format.
  void SetParagraphFormat(int line, const TCharFormat& format);
  // Line i (from 0) gets formats[i], as many lines as both have, in one
  // change: the text is laid out once, not once a line.
  void SetParagraphFormats(const std::vector<TCharFormat>& formats);
  // Appends a line in that format; returns its index.
  int AddLine(const std::string& text, const TCharFormat& format);

  // Shows the last line.
  void ScrollToEnd();

  // Runs for every change of the text or its formats, by the user or by code.
  TNotifyEvent OnChange;

 private:
  friend class TRichEditStrings;
  int ToDocument(int position) const;
  int FromDocument(int position) const;
  int LineCount() const;
  void CheckLine(int index) const;
  // The format for text inserted at a document position.
  TCharFormat InsertFormatAt(int documentPosition) const;
  void InsertLines(int line, const std::string& text, const TCharFormat* format);
  void Changed();
  void UserEdited(int position, int added);
  void Load(const std::string& fileName);
  void Save(const std::string& fileName) const;
  // Takes up a wrap mode set while the edit was empty and out of sight.
  void ApplyWordWrap();

  QPlainTextEdit* edit_;
  TRichEditStrings lines_;
  bool plainText_ = false;
  TColor color_ = clWindow;
  TCharFormat defaultAttributes_;
  std::optional<TCharFormat> pending_;
  int pendingPosition_ = 0;
  int changing_ = 0;
  std::optional<bool> wordWrap_;
};
