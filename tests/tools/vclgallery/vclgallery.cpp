// A form with one control of every kind, grabbed into a PNG file.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PageScroller.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StatusBar.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/TrayIcon.h"

namespace {

// Form with one control of each kind. The constructor builds the whole tree, and SaveImage
// pictures the first two tab sheets side by side.
class TGalleryWin : public TForm {
 public:
  // Every control takes its parent or owner as the first argument, which places it in the form's
  // tree.
  TGalleryWin() : TForm(nullptr, "GalleryWin") {
    SetCaption("Галерея элементов"_cp);
    SetBounds(0, 0, 760, 560);

    auto* menu = new TMainMenu(this, "MainMenu");
    auto* file = new TMenuItem(menu->Items(), "MMenuFile", "Файл"_cp);
    new TMenuItem(file, "MMenuOpen", "Открыть..."_cp, "Ctrl+O");
    new TMenuItem(file, "N1", "-");
    new TMenuItem(file, "MMenuExit", "Выход"_cp);
    auto* windows = new TMenuItem(menu->Items(), "MMenuWindows", "Окна"_cp);
    auto* agent = new TMenuItem(windows, "MmenuAgent", "Агент"_cp, "F12");
    agent->SetChecked(true);

    auto* toolBar = new TToolBar(this, "ToolBar");
    auto* compile = new TSpeedButton(toolBar, "CompileButton", "Компиляция"_cp);
    compile->SetHint("Запустить компиляцию"_cp);
    auto* show = new TSpeedButton(toolBar, "ShowAgentButton", "Агент"_cp);
    // Group 10 with AllowAllUp lets this lone button be pressed down or raised. It starts down.
    show->SetGroupIndex(10);
    show->SetAllowAllUp(true);
    show->SetDown(true);
    new TToolButton(toolBar, "Sep1", TToolButtonStyle::tbsSeparator);
    auto* check = new TToolButton(toolBar, "PauseButton", TToolButtonStyle::tbsCheck);
    check->SetCaption("Пауза"_cp);

    auto* row = new TPanel(this, "Row");
    row->SetBevelOuter(TBevelCut::bvNone);
    row->SetLayout(TLayoutKind::lkHorizontal);
    row->SetAlign(TAlign::alClient);

    // Kept in pages_ so that SaveImage can switch to the second sheet.
    auto* pages = pages_ = new TPageControl(row, "Page");
    pages->SetAlign(TAlign::alClient);
    auto* general = new TTabSheet(pages, "General", "Общие"_cp);
    auto* group = new TGroupBox(general, "CSGcompileprocess", "Процесс компиляции"_cp);
    // Grid with two columns. Controls fill it in creation order, so each check box or label sits
    // beside its editor.
    group->SetLayout(TLayoutKind::lkGrid, 2);
    auto* threads = new TCheckBox(group, "CSGThreads", "Потоки"_cp);
    threads->SetChecked(true);
    auto* spin = new TSpinEdit(group, "_CSGThreads");
    spin->SetMinValue(1);
    // Range 1 to 999999, starting at 2.
    spin->SetMaxValue(999999);
    spin->SetValue(2);
    auto* tiny = new TCheckBox(group, "CSGTiny", "Мелкие браши"_cp);
    tiny->SetEnabled(false);
    auto* num = new TPBNumEdit(group, "_CSGTiny");
    num->SetMaxValue(10);
    num->SetValue(0.5);
    new TLabel(group, "LabelDev", "Уровень:"_cp);
    auto* dev = new TComboBox(group, "_CSGDev", TComboBoxStyle::csDropDownList);
    // UTF-8 literals go through Utf8Cp because the items take code-page text. Index 1 selects
    // "Ошибки", since index 0 is "Выкл.".
    for (const char* s : {"Выкл.", "Ошибки", "Предупреждения"}) dev->Items().Add(Utf8Cp(s));
    dev->SetItemIndex(1);
    new TLabel(group, "LabelAdd", "Дополнительно:"_cp);
    auto* extra = new TMaskEdit(group, "_CSGadditional", "-wadinclude halflife.wad");
    (void)extra;
    new TRadioButton(group, "RBstartCompileIn", "Запустить в"_cp);
    auto* through = new TRadioButton(group, "RBstartCompileThrough", "Запустить через"_cp);
    through->SetChecked(true);
    auto* buttons = new TPanel(general, "Buttons");
    buttons->SetLayout(TLayoutKind::lkHorizontal);
    new TButton(buttons, "OkButton", "OK");
    auto* bit = new TBitBtn(buttons, "BrowseBtn", "Обзор..."_cp);
    bit->SetGlyph(":/missing-glyph.png");
    auto* presets = new TComboBox(buttons, "Presets", TComboBoxStyle::csDropDown);
    presets->Items().Add("Default");
    presets->SetText("Default");

    auto* lists = new TTabSheet(pages, "Lists", "Списки"_cp);
    auto* wads = new TListBox(lists, "_CSGWadincludeList");
    for (const char* s : {"halflife.wad", "decals.wad", "liquids.wad"}) wads->Items().Add(s);
    // Selects decals.wad.
    wads->SetItemIndex(1);
    auto* lines = new TCheckListBox(lists, "BatLines");
    for (const char* s : {"%CSG%", "%BSP%", "%VIS%", "%RAD%"}) lines->Items().Add(s);
    // Checks %CSG% and %VIS% and disables %RAD%, so all three item states appear.
    lines->SetChecked(0, true);
    lines->SetChecked(2, true);
    lines->SetItemEnabled(3, false);
    auto* memo = new TMemo(lists, "Memo");
    memo->Lines().Add("Строка 1"_cp);
    memo->Lines().Add("Строка 2"_cp);
    auto* hidden = new TTabSheet(pages, "Hidden", "Скрытая"_cp);
    // Third sheet with its tab hidden. Only the first two sheets appear in the picture.
    hidden->SetTabVisible(false);

    auto* scroller = new TPageScroller(row, "PageScroller");
    scroller->SetWidth(130);
    auto* side = new TPanel(scroller, "PageButtonsControl");
    for (const char* s : {"Общие", "CSG", "BSP", "VIS", "NETVIS", "RAD", "LOG"}) {
      // The buttons share group 1, so one of them is down at a time. The test compares the UTF-8
      // text before conversion, so "Общие" starts down.
      auto* b = new TSpeedButton(side, "", Utf8Cp(s));
      b->SetGroupIndex(1);
      if (std::string(s) == "Общие") b->SetDown(true);
    }
    auto* image = new TImage(side, "Logo");
    image->LoadPicture(":/missing-logo.png");

    auto* status = new TStatusBar(this, "StatusBar");
    // The first panel is 200 wide. The second uses AddPanel's default.
    status->AddPanel(200).SetText("Готов"_cp);
    status->AddPanel().SetText("C:\\maps\\de_x.map");

    auto* timer = new TTimer(this, "CompileTimer");
    timer->SetEnabled(false);
    auto* popup = new TPopupMenu(this, "TrayMenu");
    new TMenuItem(popup->Items(), "TrayMenuRestore", "Восстановить"_cp);
    auto* tray = new TTrayIcon(this, "TrayIcon");
    tray->SetPopupMenu(popup);
    tray->SetHint("KVRT SHELL");
  }

  // Both tab sheets side by side in one picture.
  bool SaveImage(const char* path) {
    // Handles pending events first so the first sheet is fully painted before the grab.
    QApplication::processEvents();
    const QPixmap first = Widget()->grab();
    // Switches to the second sheet, which stays active after SaveImage returns.
    pages_->SetActivePageIndex(1);
    QApplication::processEvents();
    const QPixmap second = Widget()->grab();
    // Width is both grabs plus an 8-pixel gap, and height is the taller of the two. Two 760-pixel
    // grabs give 1528.
    QPixmap both(first.width() + second.width() + 8, std::max(first.height(), second.height()));
    // The gap, and the space under the shorter grab, stay dark gray.
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, first);
    painter.drawPixmap(first.width() + 8, 0, second);
    // Ends painting before the pixmap is saved.
    painter.end();
    return both.save(QString::fromLocal8Bit(path), "PNG");
  }

 private:
  TPageControl* pages_;
  // Converts a UTF-8 literal into the code-page text the controls take.
  static std::string Utf8Cp(const char* utf8) {
    std::string out;
    TryUtf8ToCp1251(utf8, out);
    return out;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vclgallery OUT.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  Application->SetTitle("Gallery");
  auto* win = Application->CreateForm<TGalleryWin>();
  win->Show();
  // A failed write is reported on stderr and exits 1. A wrong argument count exits 2.
  const bool saved = win->SaveImage(argv[1]);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[1]);
  Application->Finalize();
  return saved ? 0 : 1;
}
