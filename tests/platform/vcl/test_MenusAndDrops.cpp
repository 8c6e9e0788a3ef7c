// Menus as trees of texts, found by name on their form; files dropped on a
// form arrive in Windows form.
#include "VclFixture.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Menus.h"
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
  auto* start = new TMenuItem(windows, "MMenuStartAgent", "Запустить KVRT SHELL Agent"_cp, "Shift+F12");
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

using DropsTest = VclTest;

TEST_F(DropsTest, DroppedFilesArriveInOrderAndInWindowsForm) {
  TTempDir dir;
  SetProgramFolderNative(dir.Native());
  std::vector<std::vector<std::string>> drops;
  form->OnDropFiles = [&](TComponent*, const std::vector<std::string>& files) { drops.push_back(files); };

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

}  // namespace
