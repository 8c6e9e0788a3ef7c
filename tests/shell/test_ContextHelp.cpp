// Help: the topic a control gives on the right-click menu, the keyword
// help that opens the help file or says it is missing, the help file and
// web commands handed to the desktop's opener.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "SecondaryWindowsFixture.h"
#include "platform/os/Process.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"
#include "shell/ProductLinks.h"
#include "shell/help/HelpKeywords.h"

namespace {

// A panel whose class is named exactly after the prefix.
class TPane : public TPanel {
 public:
  using TPanel::TPanel;
  std::string ClassName() const override { return "TPane"; }
};

class ContextHelpTest : public SecondaryWindowsTest {
 protected:
  ContextHelpTest() {
    // A stand-in opener on PATH; the starts are recorded, never made.
    tools.Write("xdg-open", "#!/bin/sh\nexit 0\n");
    chmod(tools.Native("xdg-open").c_str(), 0755);
    envVars.Set("PATH", tools.Native());
    SetProcessStarter([this](const TProcessStart& start) {
      starts.push_back(start.Arguments);
      return true;
    });
    Application->OnHelp = [this](const std::string& keyword) { win->ShowHelpKeyword(keyword); };
  }
  ~ContextHelpTest() override {
    // The help command changes the current folder into the program folder,
    // which goes with the test.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    Application->OnHelp = nullptr;
    SetProcessStarter(nullptr);
  }
  std::string Popup(TComponent* control) {
    win->HelpMenu->SetPopupComponent(control);
    win->HelpMenuPopup(win->HelpMenu);
    return win->ContextHelpKeyword;
  }

  TTempDir tools;
  std::vector<std::vector<std::string>> starts;
};

TEST_F(ContextHelpTest, TopicComesOnlyFromTheKindsThatGiveHelp) {
  auto* list = new TListBox(win->Pages[0], "SomeList");
  auto* button = new TButton(win->Pages[0], "SomeButton");
  auto* pane = new TPane(win->Pages[0], "SomePane");
  auto* panel = new TPanel(win->Pages[0], "SomePanel");
  for (TControl* c : std::initializer_list<TControl*>{list, button, pane, panel})
    c->SetHelpKeyword("CHOP");
  struct Case {
    TComponent* control;
    std::string topic;
  };
  const Case cases[] = {{win->Estimate, "ESTIMATE"},
                        {win->DrovanType, ""},  // a combo box without a topic of its own
                        {win->Pages[2], "IDH_PAGE_BSP"},
                        {win->StatusBar, "IDH_STATUSBAR"},
                        {win->CompileButton, "IDH_SHELL_TOOLBAR"},
                        {panel, "CHOP"},
                        {list, ""},
                        {button, ""},
                        {pane, ""},
                        {nullptr, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control ? c.control->Name() : "none");
    EXPECT_EQ(Popup(c.control), c.topic);
  }
  EXPECT_EQ(win->Estimate->PopupMenu(), win->HelpMenu);
}

TEST_F(ContextHelpTest, ControlNamesGiveTheirTopics) {
  const std::pair<const char*, const char*> cases[] = {{"Estimate", "ESTIMATE"},
                                                       {"CSGTiny", "TINY"},
                                                       {"CSGNoclip", "NOCLIP_CSG"},
                                                       {"BSPNoclip", "NOCLIP_BSP"},
                                                       {"CSGnonulltex", "NONULLTEX_CSG"},
                                                       {"NETVISNoinfo", "NOINFO"},
                                                       {"CSGlimitedspaces", ""},
                                                       {"CSG", ""},
                                                       {"", ""}};
  for (const auto& [name, topic] : cases) EXPECT_EQ(HelpTopicOfControl(name), topic) << name;
}

TEST_F(ContextHelpTest, KeywordHelpSaysSoWhenThereIsNoHelpFile) {
  env.Dialogs.Answer(IDOK);
  Popup(win->Estimate);
  TUserInput::Click(win->MenuGetHelp);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Файл справки \""_cp + ProgramDir +
                                             "Help\\HELP.HLP\" не найден - справка недоступна."_cp);
  EXPECT_TRUE(starts.empty());
}

TEST_F(ContextHelpTest, KeywordHelpOpensTheHelpFileWhereItExists) {
  prog.Write("Help/HELP.HLP", "help");
  Popup(win->Estimate);
  TUserInput::Click(win->MenuGetHelp);
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(starts[0].size(), 2u);
  EXPECT_EQ(starts[0][1], prog.Native("Help/HELP.HLP"));
}

TEST_F(ContextHelpTest, HelpAndWebCommandsGoToTheDesktopsOpener) {
  // "Помощь" (F1) and the tool bar's help button with no help file report
  // nothing, as the README says.
  TUserInput::Click(win->N11);
  TUserInput::Click(win->HelpButton);
  TUserInput::Click(win->QXonline);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].back(), prog.Native("Help/Help.hlp"));
  EXPECT_EQ(starts[1].back(), prog.Native("Help/Help.hlp"));
  EXPECT_EQ(starts[2].back(), ProductWebAddress);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

}  // namespace
