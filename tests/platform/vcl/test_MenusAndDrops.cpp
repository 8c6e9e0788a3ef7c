// Menus as trees of texts, found by name on their form; files dropped on a
// form or on its fields arrive at the form in Windows form.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "VclFixture.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/UserInput.h"

namespace {

using MenusTest = VclTest;

TEST_F(MenusTest, APopupMenuServesAsATwoLevelTreeOfTextsWithoutBeingShown) {
  auto* tree = new TPopupMenu(form, "ToolNames");
  auto* csg = new TMenuItem(tree->Items(), "CSG", "hlcsg");
  new TMenuItem(csg, "", "qcsg");
  new TMenuItem(csg, "", "-");
  auto* bsp = new TMenuItem(tree->Items(), "BSP", "hlbsp");
  new TMenuItem(bsp, "", "Ошибка"_cp);

  ASSERT_EQ(tree->Items()->Count(), 2);
  EXPECT_EQ(tree->Items()->Items(0)->Caption(), "hlcsg");
  EXPECT_EQ(tree->Items()->Items(0)->Count(), 2);
  EXPECT_EQ(tree->Items()->Items(0)->Items(0)->Caption(), "qcsg");
  EXPECT_TRUE(tree->Items()->Items(0)->Items(1)->IsLine());
  EXPECT_EQ(tree->Items()->Items(1)->Items(0)->Caption(), "Ошибка"_cp);
  EXPECT_EQ(bsp->MenuIndex(), 1);
  EXPECT_EQ(bsp->Parent(), tree->Items());

  // The items belong to the form.
  EXPECT_EQ(form->FindComponent("BSP"), bsp);
  csg->Delete(0);
  EXPECT_EQ(csg->Count(), 1);
  tree->Items()->Clear();
  EXPECT_EQ(tree->Items()->Count(), 0);
  EXPECT_EQ(form->FindComponent("BSP"), nullptr);
}

TEST_F(MenusTest, MainMenuItemsKeepCaptionShortCutAndState) {
  auto* menu = new TMainMenu(form, "MainMenu");
  EXPECT_EQ(form->Menu(), menu);
  auto* windows = new TMenuItem(menu->Items(), "Windows", "Окна"_cp);
  auto* start =
      new TMenuItem(windows, "MMenuStartAgent", "Запустить KVRT SHELL Agent"_cp, "Shift+F12");
  EXPECT_EQ(start->ShortCut(), "Shift+F12");
  EXPECT_EQ(start->Caption(), "Запустить KVRT SHELL Agent"_cp);
  start->SetEnabled(false);
  EXPECT_FALSE(start->Enabled());
  start->SetVisible(false);
  EXPECT_FALSE(start->Visible());
  form->Show();
  delete menu;
  EXPECT_EQ(form->Menu(), nullptr);
  EXPECT_EQ(form->FindComponent("MMenuStartAgent"), nullptr);
}

// Keys go the way the display server hands them over: the field with the
// focus is asked first whether it takes the key as its own.
TEST_F(MenusTest, AShortcutTheMenuShowsWorksWhereverTheFocusIs) {
  auto* menu = new TMainMenu(form, "MainMenu");
  auto* file = new TMenuItem(menu->Items(), "File", "Файл"_cp);
  auto* saveAs = new TMenuItem(file, "SaveAs", "Сохранить как..."_cp, "Ctrl+A");
  auto* undo = new TMenuItem(file, "Undo", "Отменить"_cp, "Ctrl+Z");
  auto* help = new TMenuItem(file, "Help", "Помощь"_cp, "F1");
  TCounter saved, undone, helped;
  saveAs->OnClick = saved.Handler();
  undo->OnClick = undone.Handler();
  help->OnClick = helped.Handler();
  undo->SetEnabled(false);
  auto* edit = new TEdit(form, "Edit");
  edit->SetText("text");
  auto* memo = new TMemo(form, "Memo");
  auto* combo = new TComboBox(form, "Combo", TComboBoxStyle::csDropDown);
  auto* spin = new TSpinEdit(form, "Spin");
  auto* number = new TPBNumEdit(form, "Number");
  auto* rich = new TRichEdit(form, "Rich");
  form->Show();
  QApplication::setActiveWindow(WidgetOf(form));

  int fields = 0;
  for (TControl* field : std::initializer_list<TControl*>{edit, memo, combo, spin, number, rich}) {
    field->SetFocus();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << field->Name();
    ++fields;
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(saved.Count, fields) << field->Name();
    QTest::keyClick(focus, Qt::Key_F1);
    EXPECT_EQ(helped.Count, fields) << field->Name();
    // A disabled item leaves the key to the field.
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone.Count, 0) << field->Name();
  }
  // The menu's key took nothing from the field's text.
  EXPECT_EQ(edit->Text(), "text");
  // A hidden item's key is the field's again.
  saveAs->SetVisible(false);
  edit->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(saved.Count, fields);
}

using DropsTest = VclTest;

TEST_F(DropsTest, DroppedFilesArriveInOrderAndInWindowsForm) {
  TTempDir dir;
  SetProgramFolderNative(dir.Native());
  std::vector<std::vector<std::string>> drops;
  form->OnDropFiles = [&](TComponent*, const std::vector<std::string>& files) {
    drops.push_back(files);
  };

  TUserInput::DropFiles(form, {"/maps/b.map"});
  EXPECT_TRUE(drops.empty());  // not accepting files yet

  form->SetAcceptFiles(true);
  const std::string longName = "/maps/" + std::string(200, 'n') + ".map";
  TUserInput::DropFiles(form, {"/maps/b.map", "/maps/карта.map", longName});
  ASSERT_EQ(drops.size(), 1u);
  const std::vector<std::string> want = {"Z:\\maps\\b.map", "Z:\\maps\\карта.map"_cp,
                                         "Z:\\maps\\" + std::string(200, 'n') + ".map"};
  EXPECT_EQ(drops[0], want);
  SetProgramFolderNative("");
}

TEST_F(DropsTest, ANameCp1251CannotHoldRefusesTheDropWithAnErrorBox) {
  form->SetAcceptFiles(true);
  int drops = 0;
  form->OnDropFiles = [&](TComponent*, const std::vector<std::string>&) { ++drops; };
  env.Dialogs.Answer(IDOK);
  TUserInput::DropFiles(form, {"/maps/ok.map", "/maps/地图.map"});
  EXPECT_EQ(drops, 0);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_OK | MB_ICONERROR);
}

// File managers offer the names as text beside the list: a field must not
// take them as typed text; the form that takes files gets the drop.
TEST_F(DropsTest, FilesDroppedOnAFieldReachTheFormAndNeverItsText) {
  TTempDir dir;
  SetProgramFolderNative(dir.Native());
  auto* edit = new TEdit(form, "MapPath", "keep");
  auto* memo = new TMemo(form, "Notes");
  memo->SetText("keep\r\n");
  auto* combo = new TComboBox(form, "Params");
  combo->SetText("keep");
  auto* spin = new TSpinEdit(form, "Threads");
  spin->SetValue(3);
  auto* num = new TPBNumEdit(form, "Scale");
  num->SetValue(2);
  auto* rich = new TRichEdit(form, "Log");
  rich->SetText("keep\r\n");
  int changes = 0;
  edit->OnChange = memo->OnChange = combo->OnChange = spin->OnChange = num->OnChange =
      rich->OnChange = [&](TComponent*) { ++changes; };
  const std::vector<TControl*> fields{edit, memo, combo, spin, num, rich};
  std::vector<std::string> texts;
  for (TControl* field : fields) texts.push_back(field->Text());

  std::vector<std::vector<std::string>> drops;
  form->OnDropFiles = [&](TComponent*, const std::vector<std::string>& files) {
    drops.push_back(files);
  };
  form->SetAcceptFiles(true);
  for (TControl* field : fields) TUserInput::DropFiles(field, {"/maps/a.map", "/maps/карта.map"});
  EXPECT_EQ(drops.size(), fields.size());
  for (const auto& files : drops)
    EXPECT_EQ(files, (std::vector<std::string>{"Z:\\maps\\a.map", "Z:\\maps\\карта.map"_cp}));

  // A form that takes no files: the field refuses the list as well.
  form->SetAcceptFiles(false);
  for (TControl* field : fields) TUserInput::DropFiles(field, {"/maps/b.map"});
  EXPECT_EQ(drops.size(), fields.size());

  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(fields[i]->Text(), texts[i]) << fields[i]->Name();
  EXPECT_EQ(changes, 0);
  SetProgramFolderNative("");
}

}  // namespace

// A "-" item is drawn as a plain separator line: with a text, styles draw a
// separator as a section title showing that text.
TEST_F(MenusTest, LineItemsAreSeparatorsWithoutText) {
  auto* popup = new TPopupMenu(form, "Lines");
  new TMenuItem(popup->Items(), "A", "Открыть"_cp);
  auto* line = new TMenuItem(popup->Items(), "N1", "-");
  new TMenuItem(popup->Items(), "B", "Выход"_cp);
  int separators = 0;
  for (QWidget* w : QApplication::allWidgets()) {
    auto* menu = qobject_cast<QMenu*>(w);
    if (!menu) continue;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) continue;
      ++separators;
      EXPECT_TRUE(action->text().isEmpty()) << action->text().toStdString();
    }
  }
  EXPECT_EQ(separators, 1);
  EXPECT_EQ(line->Caption(), "-");
}
