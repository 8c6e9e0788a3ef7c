/*
 * Builds the shell's message window and feeds every reported line into it. The form holds a row of
 * buttons, a read-only rich edit for the messages, a five-panel status bar and a hidden rich edit
 * whose four lines carry the formats for the background, text, errors and warnings. Once
 * FormCreate has made the window the message target and replayed the start-up recorder, AddMessage
 * handles each line. It gives the line the format of its kind, records that kind per line in
 * MessageTypeList, and updates the program-wide counters. The font and colour buttons change one
 * attribute line, save the lines to the file LoadTextAttributes named, and recolour the list from
 * MessageTypeList.
 */
#include "common/qx_MesWin.h"

#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_StrCase.h"
#include "common/qx_defines.h"
#include "common/qx_sounds.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/Rtf.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StatusBar.h"

// Defines the program-wide window pointer, saved left edge and counters, which qx_ProgramGlobals
// can reset along with the other units' globals.
QX_MESWIN_GLOBALS(QX_DEFINE_GLOBAL)

namespace {

// Indices 0 to 3 are the attribute lines; 1 to 3 equal the MSG_ kinds and the font buttons' tags.
const char* const kAttributeNames[4] = {"Background", "Text", "Error", "Warning"};

// The label carries its own trailing space, so " Ошибок: " and 3 give " Ошибок: 3".
std::string Counter(const std::string& label, int n) { return label + std::to_string(n); }

}  // namespace

TCharFormat DefaultAttributeFormat(int line) {
  static const TColor colours[4] = {RgbColor(0, 0, 128), RgbColor(255, 255, 0), RgbColor(255, 0, 0),
                                    RgbColor(255, 0, 255)};
  TCharFormat format;  // Arial, 8 points, Russian, no style
  format.Color = colours[line >= 0 && line < 4 ? line : 1];
  return format;
}

TMessageWin::TMessageWin(TComponent* owner) : TForm(owner, "MessageWin") {
  SetCaption("Окно сообщений"_cp);
  SetBounds(Left(), Top(), 720, 221);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetPosition(TPosition::poMainFormCenter);

  // The buttons' row: ButPanel and, beside it, ShowWinMode.
  auto* topRow = new TPanel(this, "TopRow");
  topRow->SetLayout(TLayoutKind::lkHorizontal);
  topRow->SetBevelOuter(TBevelCut::bvNone);
  ButPanel = new TPanel(topRow, "ButPanel");
  ButPanel->SetLayout(TLayoutKind::lkHorizontal);
  ClearButton = new TButton(ButPanel, "ClearButton", "Очистить"_cp);
  ClearButton->SetHint("Очистить"_cp);
  SetBKcolor = new TButton(ButPanel, "SetBKcolor", "Фон"_cp);
  // Each tag is the attribute line the button edits; SetTextFontClick reads it to pick the line.
  SetBKcolor->SetTag(0);
  SetBKcolor->SetHint("Настройка цвета поля сообщений"_cp);
  SetTextFont = new TButton(ButPanel, "SetTextFont", "Текст"_cp);
  SetTextFont->SetTag(1);
  SetTextFont->SetHint("Настройка шрифта текста"_cp);
  SetErrorFont = new TButton(ButPanel, "SetErrorFont", "Ошибки"_cp);
  SetErrorFont->SetTag(2);
  SetErrorFont->SetHint("Настройка шрифта сообщений об ошибках"_cp);
  SetWarningFont = new TButton(ButPanel, "SetWarningFont", "Предупр."_cp);
  SetWarningFont->SetTag(3);
  SetWarningFont->SetHint("Настройка шрифта сообщений предупреждений"_cp);
  const std::string autoHint = "Вставлять файл отчета автоматически по завершение компиляции"_cp;
  AddLogButton = new TButton(ButPanel, "AddLogButton", "LOG");
  AddLogButton->SetHint("Вставить текст файла отчета компиляции карты"_cp);
  LOGAutoShow = new TCheckBox(ButPanel, "LOGAutoShow");
  LOGAutoShow->SetHint(autoHint);
  AddErrButton = new TButton(ButPanel, "AddErrButton", "ERR");
  AddErrButton->SetHint("Вставить текст файла отчета об ошибках компиляции карты"_cp);
  ERRAutoShow = new TCheckBox(ButPanel, "ERRAutoShow");
  ERRAutoShow->SetHint(autoHint);
  // Narrow buttons, so that the row fits the window's fixed width.
  for (TButton* b : {ClearButton, SetBKcolor, SetTextFont, SetErrorFont, SetWarningFont})
    b->SetWidth(84);
  for (TButton* b : {AddLogButton, AddErrButton}) b->SetWidth(44);
  ShowWinMode = new TSpeedButton(topRow, "ShowWinMode", "Главное"_cp);
  // As the only member of group 1 with AllowAllUp, the button stays down until clicked again;
  // ShowWinModeClick acts on that Down state.
  ShowWinMode->SetGroupIndex(1);
  ShowWinMode->SetAllowAllUp(true);
  ShowWinMode->SetHint("Скрыть/показать главное окно оболочки"_cp);

  MessageList = new TRichEdit(this, "MessageList");
  MessageList->SetReadOnly(true);
  MessageList->SetWordWrap(false);
  MessageList->SetAlign(TAlign::alClient);

  StatusBar = new TStatusBar(this, "StatusBar");
  const int widths[5] = {120, 100, 150, 175, 50};
  const std::string texts[5] = {" Сообщений:"_cp, "Ошибок:"_cp, "Предупреждений:"_cp,
                                "Текущий процесс:"_cp, "Компиляция:"_cp};
  // Panels 0 to 2 hold the counters AddMessage and ShowCounters rewrite; panels 3 and 4 keep their
  // labels here.
  for (int i = 0; i < 5; ++i) StatusBar->AddPanel(widths[i]).SetText(texts[i]);

  TextAttributes = new TRichEdit(this, "TextAttributes");
  TextAttributes->SetVisible(false);

  ClearButton->OnClick = [this](TComponent* s) { ClearButtonClick(s); };
  SetBKcolor->OnClick = [this](TComponent* s) { SetBKcolorClick(s); };
  // The three font buttons share one handler, which tells them apart only by their tags.
  for (TButton* b : {SetTextFont, SetErrorFont, SetWarningFont})
    b->OnClick = [this](TComponent* s) { SetTextFontClick(s); };
  AddLogButton->OnClick = [this](TComponent* s) { AddLogButtonClick(s); };
  AddErrButton->OnClick = [this](TComponent* s) { AddErrButtonClick(s); };
  ShowWinMode->OnClick = [this](TComponent* s) { ShowWinModeClick(s); };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  OnShow = [this](TComponent*) {
    // Centred on the main window the first time it is shown.
    TForm* main = Application->MainForm();
    // The flag is set only once centring succeeds, so a show with no main form yet tries again on
    // the next show.
    if (centred_ || !main || main == this) return;
    centred_ = true;
    SetBounds(main->Left() + (main->Width() - Width()) / 2,
              main->Top() + (main->Height() - Height()) / 2, Width(), Height());
  };

  // The first window built becomes the global MessageWin; later ones do not replace it.
  if (!MessageWin) MessageWin = this;
}

TMessageWin::~TMessageWin() {
  // Unregistering sends later lines back to the start-up recorder instead of to a destroyed form.
  if (&CurrentMessageTarget() == this) SetMessageTarget(nullptr);
  if (MessageWin == this) MessageWin = nullptr;
}

void TMessageWin::FormCreate(TComponent*) {
  // The prefixes are indexed by kind: 0 and 1 (text) get none, 2 the error prefix and 3 the
  // warning prefix.
  MessagePrefixList.Clear();
  MessagePrefixList.Add("");
  MessagePrefixList.Add("");
  MessagePrefixList.Add("Ошибка: "_cp);
  MessagePrefixList.Add("Предупреждение: "_cp);
  // From now on AddErrorMessage, AddWarningMessage and AddTextMessage write
  // here instead of into the start-up recorder; what the recorder kept
  // comes first.
  SetMessageTarget(this);
  TMessageRecorder& early = StartupMessageRecorder();
  // The recorded lines are moved out and the recorder emptied before replaying. The replay goes
  // through AddMessage on this window, which is now the target, so the lines come out in their
  // original order with their counters and sounds.
  const auto lines = std::move(early.Lines);
  early.Lines.clear();
  for (const TRecordedMessage& line : lines) AddMessage(line.Text, line.Kind, line.Popup);
}

TCharFormat TMessageWin::AttributeFormat(int line) const {
  // The loaded formats are used only while exactly four attribute lines exist; otherwise the
  // built-in defaults apply.
  if (TextAttributes->Lines().Count() == 4 && line >= 0 && line < 4)
    return TextAttributes->ParagraphFormat(line);
  return DefaultAttributeFormat(line);
}

void TMessageWin::SelectTypeAttributes(int kind) {
  // Putting the caret at the end with the kind's format makes the next appended text take that
  // format.
  MessageList->SetSelStart(MessageList->TextLength());
  MessageList->SetSelAttributes(AttributeFormat(kind));
}

void TMessageWin::AddMessage(const std::string& text, int kind, bool popup) {
  // The kind must be 0 to 3 and FormCreate must have filled the prefixes, since the kind indexes
  // that list directly.
  const std::string& prefix = MessagePrefixList[kind];
  SelectTypeAttributes(kind);
  const int before = MessageList->Lines().Count();
  MessageList->Lines().Add(prefix + text);
  MessageList->ScrollToEnd();
  ++MessageCount;
  StatusBar->Panels(0).SetText(Counter(" Сообщений: "_cp, MessageCount));
  // A text with line breaks adds several lines but counts as one message. For "a\r\nb",
  // MessageCount rises by 1 while MessageTypeList gains 2 entries, keeping one kind per
  // MessageList line.
  const int added = MessageList->Lines().Count() - before;
  for (int i = 0; i < added; ++i) MessageTypeList.Add(std::to_string(kind));
  // Only errors and warnings flagged as popup raise the window, and only when the
  // ShowMessagesOnCritical confirm option is on.
  if (kind != MSG_TEXT && popup &&
      OptionOn(ConfirmOptions, ConfirmOption::ShowMessagesOnCritical)) {
    Show();
    BringToFront();
    Repaint();
  }
  if (kind == MSG_ERROR) {
    PlayEventSound("SOUND0");
    ++ErrorCount;
    StatusBar->Panels(1).SetText(Counter(" Ошибок: "_cp, ErrorCount));
  } else if (kind == MSG_WARNING) {
    PlayEventSound("SOUND1");
    ++WarningCount;
    StatusBar->Panels(2).SetText(Counter(" Предупреждений: "_cp, WarningCount));
  }
}

// All three counter panels are rewritten from the globals, as needed after they are reset.
void TMessageWin::ShowCounters() {
  StatusBar->Panels(0).SetText(Counter(" Сообщений: "_cp, MessageCount));
  StatusBar->Panels(1).SetText(Counter(" Ошибок: "_cp, ErrorCount));
  StatusBar->Panels(2).SetText(Counter(" Предупреждений: "_cp, WarningCount));
}

void TMessageWin::ClearMessages() {
  if (MessageList->Lines().Count() > 0) MessageList->Lines().Clear();
  if (MessageTypeList.Count() > 0) MessageTypeList.Clear();
  MessageCount = 0;
  ErrorCount = 0;
  WarningCount = 0;
  ShowCounters();
}

void TMessageWin::RecolourAll() {
  // Only lines that have both text and a recorded kind are recoloured.
  const int n = std::min(MessageList->Lines().Count(), MessageTypeList.Count());
  // The four formats once, then every line in one change of the window.
  TCharFormat kinds[4];
  for (int k = 0; k < 4; ++k) kinds[k] = AttributeFormat(k);
  std::vector<TCharFormat> formats;
  formats.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // A stored kind outside 0 to 3 goes through AttributeFormat, which yields the default text
    // format for it.
    const int kind = std::stoi(MessageTypeList[i]);
    formats.push_back(kind >= 0 && kind < 4 ? kinds[kind] : AttributeFormat(kind));
  }
  // All line formats are applied in one call, then the caret returns to the top.
  MessageList->SetParagraphFormats(formats);
  MessageList->SetSelStart(0);
}

void TMessageWin::CreateDefaultAttributes(const std::string& fileName) {
  TextAttributes->Lines().Clear();
  for (int k = 0; k < 4; ++k)
    TextAttributes->AddLine(kAttributeNames[k], DefaultAttributeFormat(k));
  // SaveToFile can throw EInOutError here; LoadTextAttributes catches it and keeps the defaults
  // already in place.
  TextAttributes->Lines().SaveToFile(fileName);
}

void TMessageWin::EnsureAttributeLines() {
  // Four lines already present are kept as they are. Otherwise the defaults replace whatever is
  // there, so an edit of line k always has a line to change.
  if (TextAttributes->Lines().Count() == 4) return;
  TextAttributes->Lines().Clear();
  for (int k = 0; k < 4; ++k)
    TextAttributes->AddLine(kAttributeNames[k], DefaultAttributeFormat(k));
}

// This writes to the name LoadTextAttributes stored, or to "mwattrib.rtf" if it was never called.
void TMessageWin::SaveAttributes() { TextAttributes->Lines().SaveToFile(attributesFile_); }

void TMessageWin::LoadTextAttributes(const std::string& fileName) {
  // The name is stored before any check, so the font and colour buttons save to it even after a
  // failed load.
  attributesFile_ = fileName;
  if (!FileExists(fileName)) {
    AskBox("Файл палитры цветов окна сообщений не найден, он будет создан автоматически!"_cp,
           ShellCaption, MB_OK | MB_ICONWARNING);
    // A program told to end while the box was open creates nothing.
    if (QuitProgramCalled()) return;
    AddMessage("Файл \"mwattrib.rtf\" палитры цветов окна сообщений не найден!"_cp, MSG_ERROR,
               false);
    try {
      CreateDefaultAttributes(fileName);
    } catch (const EInOutError&) {
      // A folder of that name, or a folder we may not write: the window goes
      // on in the defaults, which are already in place.
      AddMessage(
          "Файл \"mwattrib.rtf\" палитры цветов окна сообщений не удалось создать, "
          "используются цвета по умолчанию"_cp,
          MSG_WARNING, false);
      return;
    }
    AddMessage("Файл \"mwattrib.rtf\" палитры цветов окна сообщений создан"_cp, MSG_TEXT, false);
    return;
  }
  std::string bytes;
  try {
    bytes = ReadFileBytes(fileName);
  } catch (const EInOutError&) {
    // The user's file stays as it is; the window goes on in the defaults.
    TextAttributes->Lines().Clear();
    EnsureAttributeLines();
    AddMessage(
        "Файл \"mwattrib.rtf\" палитры цветов окна сообщений не удалось прочитать, "
        "используются цвета по умолчанию"_cp,
        MSG_WARNING, false);
    return;
  }
  TRtfDocument document;
  // Bytes that do not look like RTF are never parsed; a parse that throws marks the file as
  // invalid in the same way.
  bool valid = LooksLikeRtf(bytes);
  if (valid) {
    try {
      document = ReadRtf(bytes);
    } catch (const Exception&) {
      valid = false;
    }
  }
  // An empty paragraph behind the fourth line is only a trailing line break.
  auto& paragraphs = document.Paragraphs;
  while (paragraphs.size() > 4 && paragraphs.back().Text().empty()) paragraphs.pop_back();
  // A file with three paragraphs, or five that are not all trailing empty ones, is rejected.
  if (!valid || paragraphs.size() != 4) {
    TextAttributes->Lines().Clear();
    EnsureAttributeLines();
    AddMessage(
        "Файл \"mwattrib.rtf\" палитры цветов окна сообщений поврежден, "
        "используются цвета по умолчанию"_cp,
        MSG_WARNING, false);
    return;
  }
  TextAttributes->Lines().Clear();
  // The paragraph texts from the file become the line texts; the default names are used only when
  // defaults are written.
  for (const TRtfParagraph& p : paragraphs) TextAttributes->AddLine(p.Text(), p.Format);
}

void TMessageWin::SaveMessages(const std::string& fileName) {
  const std::string upper = OemUpperCase(fileName);
  // The extension check is case-blind through the upper-cased copy: "out.Rtf" ends in ".RTF" and
  // is saved as rich text.
  if (upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".RTF") == 0) {
    MessageList->SetPlainText(false);
    MessageList->Lines().SaveToFile(fileName);
  } else {
    MessageList->Lines().ToStringList().SaveToFile(fileName);
  }
}

void TMessageWin::FormActivate(TComponent*) { MessageList->SetColor(AttributeFormat(0).Color); }

void TMessageWin::FormCanResize(TComponent*, int&, int&, bool& Resize) {
  // MessageList takes the room the buttons' row and the status bar leave,
  // ButPanel the row's width but ShowWinMode's: the layouts keep that.
  Resize = true;
}

void TMessageWin::FormClose(TComponent*, TCloseAction&) {
  // If the main window was hidden off screen, closing this window brings it back to the saved left
  // edge.
  if (MainWindow.MainLeft && MainWindow.MainLeft() == OffScreenLeft) {
    if (MainWindow.SetMainLeft) MainWindow.SetMainLeft(MainLeftSaved);
    // The main window is back, so the button no longer says it is hidden.
    ShowWinMode->SetDown(false);
  }
  // The menu's check mark follows whether this window is visible at the moment it closes.
  if (MainWindow.SetMesWinMenuChecked) MainWindow.SetMesWinMenuChecked(Visible());
  if (MainWindow.MmenuMesWinClick) MainWindow.MmenuMesWinClick();
}

void TMessageWin::ClearButtonClick(TComponent*) {
  // An empty list is left alone without asking.
  if (MessageList->Lines().Count() == 0) return;
  if (AskBox("Очистить список сообщений?"_cp, Caption(), MB_YESNO | MB_ICONQUESTION) == IDYES)
    ClearMessages();
}

void TMessageWin::SetTextFontClick(TComponent* Sender) {
  const int line = Sender->Tag();
  // Tag 0, the background, is rejected here because SetBKcolor has its own handler.
  if (line < 1 || line > 3) return;
  TCharFormat font = AttributeFormat(line);
  // A cancelled dialog leaves the lines, the file and the list unchanged.
  if (!Dialogs().FontDialog(font)) return;
  EnsureAttributeLines();
  TextAttributes->SetParagraphFormat(line, font);
  SaveAttributes();
  // The new format is saved before every existing line is recoloured to match it.
  RecolourAll();
}

void TMessageWin::SetBKcolorClick(TComponent*) {
  TCharFormat format = AttributeFormat(0);
  TColor colour = format.Color;
  if (!Dialogs().ColorDialog(colour)) return;
  EnsureAttributeLines();
  format.Color = colour;
  TextAttributes->SetParagraphFormat(0, format);
  // The background is set on the list directly; line formats are unaffected, so no recolouring
  // follows.
  MessageList->SetColor(colour);
  SaveAttributes();
}

void TMessageWin::AddTextLines(const TStringList& lines) {
  if (lines.Count() == 0) return;
  // One insert for the whole report: a compile log of 100,000 lines added
  // line by line held both programs for many seconds.
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  SelectTypeAttributes(MSG_TEXT);
  const int before = MessageList->Lines().Count();
  MessageList->Lines().Add(text);
  MessageList->ScrollToEnd();
  // Unlike AddMessage, each report line counts as a message of its own, and each line added is
  // recorded as MSG_TEXT.
  MessageCount += lines.Count();
  StatusBar->Panels(0).SetText(Counter(" Сообщений: "_cp, MessageCount));
  const int added = MessageList->Lines().Count() - before;
  for (int i = 0; i < added; ++i) MessageTypeList.Add(std::to_string(MSG_TEXT));
}

void TMessageWin::AddReportLines(const std::string& heading, const TStringList* lines) {
  // Separator lines of 512 stars frame the heading and the report. Without a memo, only the
  // heading and separators are added.
  const std::string stars = RepeatChar(512, '*');
  AddMessage(stars, MSG_TEXT, false);
  AddMessage(heading, MSG_TEXT, false);
  AddMessage(stars, MSG_TEXT, false);
  if (lines) AddTextLines(*lines);
  AddMessage(stars, MSG_TEXT, false);
}

void TMessageWin::AddLogButtonClick(TComponent*) {
  AddReportLines("ТЕКСТ ФАЙЛА ОТЧЕТА КОМПИЛЯЦИИ (.log):"_cp, LogMemo ? &LogMemo->Lines() : nullptr);
}

void TMessageWin::AddErrButtonClick(TComponent*) {
  AddReportLines("ТЕКСТ ФАЙЛА ОТЧЕТА ОБ ОШИБКАХ КОМПИЛЯЦИИ (.err):"_cp,
                 ErrorMemo ? &ErrorMemo->Lines() : nullptr);
}

void TMessageWin::ShowWinModeClick(TComponent*) {
  if (ShowWinMode->Down()) {
    // The window is moved off screen only when both hooks are set; then the current left edge is
    // kept so releasing the button can restore it.
    if (!MainWindow.MainLeft || !MainWindow.SetMainLeft) return;
    MainLeftSaved = MainWindow.MainLeft();
    MainWindow.SetMainLeft(OffScreenLeft);
  } else if (MainWindow.SetMainLeft) {
    MainWindow.SetMainLeft(MainLeftSaved);
  }
}
