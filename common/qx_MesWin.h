#pragma once
// The shell's log window: every text, warning and error the shell reports,
// each line in the font and colour of its kind, with counters in the status
// bar. Its colours and fonts live in the four lines of TextAttributes and in
// the file "mwattrib.rtf".
#include <functional>
#include <string>

#include "common/qx_GlobalList.h"
#include "common/qx_MessageTarget.h"
#include "platform/text/StringList.h"
#include "platform/vcl/CharFormat.h"
#include "platform/vcl/Forms.h"

class TButton;
class TCheckBox;
class TPanel;
class TRichEdit;
class TSpeedButton;
class TStatusBar;

// What the window needs of the main window, set by the main window once it
// exists; while a hook is unset its action does nothing.
struct TMainWindowHooks {
  std::function<int()> MainLeft;  // the main window's left edge
  std::function<void(int)> SetMainLeft;
  std::function<void(bool)> SetMesWinMenuChecked;  // check mark of MmenuMesWin
  std::function<void()> MmenuMesWinClick;          // its click handler
};

// The left edge that takes the main window off the screen.
inline constexpr int OffScreenLeft = -3000;

class TMessageWin : public TForm, public TMessageTarget {
 public:
  explicit TMessageWin(TComponent* owner = nullptr);
  ~TMessageWin() override;
  std::string ClassName() const override { return "TMessageWin"; }

  // The one way lines enter the window. Kind: MSG_TEXT, MSG_ERROR,
  // MSG_WARNING. A text with line breaks gives one line per piece and
  // counts as one message.
  void AddMessage(const std::string& text, int kind, bool popup) override;
  void ClearMessages();
  // Gives every line the font of its kind again, after a font change.
  void RecolourAll();
  // Replaces the attribute lines by the defaults and saves them.
  void CreateDefaultAttributes(const std::string& fileName);
  // Rich text when the name ends in ".rtf" (any case), else plain lines.
  void SaveMessages(const std::string& fileName);
  // The insertion point goes to the end with the font of that kind.
  void SelectTypeAttributes(int kind);

  // The start-up's load of the colour file. A missing file is written with
  // the defaults (after a warning box) and reported; a file that cannot be
  // read or does not hold the four attribute lines leaves the defaults in
  // force, with a warning line, and is not touched. The file is the one the
  // font and colour buttons save to afterwards.
  void LoadTextAttributes(const std::string& fileName);
  const std::string& AttributesFileName() const { return attributesFile_; }

  // The format attribute line k stands for (the default while the lines
  // are not loaded).
  TCharFormat AttributeFormat(int line) const;

  // Handlers.
  void FormCreate(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  void FormCanResize(TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void ClearButtonClick(TComponent* Sender);
  void SetTextFontClick(TComponent* Sender);
  void SetBKcolorClick(TComponent* Sender);
  void AddLogButtonClick(TComponent* Sender);
  void AddErrButtonClick(TComponent* Sender);
  void ShowWinModeClick(TComponent* Sender);

  TMainWindowHooks MainWindow;

  TRichEdit* MessageList;
  TPanel* ButPanel;
  TButton* ClearButton;
  TButton* SetBKcolor;
  TButton* SetTextFont;
  TButton* SetErrorFont;
  TButton* SetWarningFont;
  TButton* AddLogButton;
  TCheckBox* LOGAutoShow;
  TButton* AddErrButton;
  TCheckBox* ERRAutoShow;
  TSpeedButton* ShowWinMode;
  TStatusBar* StatusBar;
  TRichEdit* TextAttributes;    // hidden: the four attribute lines
  TStringList MessageTypeList;  // the kind of every line of MessageList
  TStringList MessagePrefixList;

 private:
  void AddReportLines(const std::string& heading, const TStringList* lines);
  // Plain text lines, each a message of its own, added in one go.
  void AddTextLines(const TStringList& lines);
  void ShowCounters();
  // The four lines, the defaults when they are not there.
  void EnsureAttributeLines();
  void SaveAttributes();

  std::string attributesFile_ = "mwattrib.rtf";
  bool centred_ = false;
};

// The four default attribute lines: yellow text on navy, errors in red,
// warnings in fuchsia, all in the edit's default font.
TCharFormat DefaultAttributeFormat(int line);

#define QX_MESWIN_GLOBALS(X)           \
  X(MessageWin, nullptr, TMessageWin*) \
  X(MainLeftSaved, 0, int)             \
  X(MessageCount, 0, int)              \
  X(ErrorCount, 0, int)                \
  X(WarningCount, 0, int)
QX_MESWIN_GLOBALS(QX_DECLARE_GLOBAL)
