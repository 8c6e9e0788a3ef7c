// The developer's word lists: which texts of a form are exported and how
// each is referenced, and the command that writes both files for the main
// and options windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellFixture.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/StringList.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/PageControl.h"
#include "shell/wordlists/FormWords.h"

namespace {

// A label of another class: derived classes export nothing.
class TOwnLabel : public TLabel {
 public:
  using TLabel::TLabel;
  // Reporting a name other than TLabel is all that keeps "own" out of the expected words, though
  // its caption is set as on any label.
  std::string ClassName() const override { return "TOwnLabel"; }
};

TEST(FormWords, EachListedKindExportsItsTextsWithTheirReferences) {
  TScriptedEnvironment env;
  TForm form(nullptr, "Form");
  auto* pages = new TPageControl(&form, "Pages");
  new TTabSheet(pages, "Sheet", "Лист"_cp);
  auto* both = new TLabel(&form, "Both", "Текст"_cp);
  both->SetHint("Подсказка"_cp);
  auto* hintOnly = new TButton(&form, "HintOnly");
  hintOnly->SetHint("Only");
  // A label with no caption and no hint gives no entry and uses no index.
  new TLabel(&form, "Empty");
  auto* memo = new TMemo(&form, "Notes");
  memo->SetHint("Memo hint");
  auto* list = new TComboBox(&form, "Choice", TComboBoxStyle::csDropDownList);
  list->Items().Add("a");
  list->Items().Add("b");
  // A drop-down that accepts typed text exports none of its items, unlike the list-only box above.
  auto* free = new TComboBox(&form, "Free", TComboBoxStyle::csDropDown);
  free->Items().Add("x");
  new TCheckListBox(&form, "NoItems");
  auto* skipped = new TLabel(&form, "Skipped", "skip");
  // Tag -333 keeps this label out of both lists.
  skipped->SetTag(-333);
  new TOwnLabel(&form, "Own", "own");
  TMainMenu menu(&form, "Menu");
  new TMenuItem(menu.Items(), "File", "Файл"_cp);
  // A separator caption "-" gives no word.
  new TMenuItem(menu.Items(), "Line", "-");

  // Each exported word takes the next index from 5, so the eight words use 5 to 12 and the counter
  // ends at 13.
  int counter = 5;
  TStringList words, defs;
  AppendFormWords(form, counter, words, defs);
  EXPECT_EQ(words.Lines(), (std::vector<std::string>{"Лист"_cp, "Текст"_cp, "Подсказка"_cp, "Only",
                                                     "Memo hint", "a", "b", "Файл"_cp}));
  // The hint of Both refers to index 6 like its caption, while the items a and b share the single
  // entry WORDINDEX_Choice=10 and b still uses 11.
  EXPECT_EQ(defs.Lines(),
            (std::vector<std::string>{"Sheet=5;.Caption", "Both=6;.Caption", "HINT_Both=6;",
                                      "HINT_HintOnly=8;", "HINT_Notes=9", "WORDINDEX_Choice=10;",
                                      "File=12;.Caption"}));
  EXPECT_EQ(counter, 13);
}

class WordListCommandTest : public ShellTest {
 protected:
  // The command writes words.lst and defs.lst into the current folder, which must be the program
  // folder that prog reads.
  WordListCommandTest() { SetCurrentDir(ProgramDir); }
  // The program folder goes with the test: the current folder must not.
  ~WordListCommandTest() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
  }
};

TEST_F(WordListCommandTest, WritesBothWindowsAndStartsAgainAtZero) {
  win->Button1Click(win->Button1);
  const std::string words = prog.Read("words.lst");
  const std::string defs = prog.Read("defs.lst");
  // Both windows, the main one first; the hidden button is left out.
  const std::size_t mainText = words.find("Запустить компиляцию\r\n"_cp);
  const std::size_t prefText =
      words.find("Показывать Splash-заставку при запуске программы\r\n"_cp);
  ASSERT_NE(mainText, std::string::npos);
  ASSERT_NE(prefText, std::string::npos);
  EXPECT_LT(mainText, prefText);
  EXPECT_EQ(words.find("LngGen"), std::string::npos);
  // rfind at position 0 checks that defs begins with the main menu's entry at index 0.
  EXPECT_EQ(defs.rfind("MMenuFile=0;.Caption\r\n", 0), 0u);
  EXPECT_NE(defs.find("WORDINDEX_General="), std::string::npos);

  // A second run gives identical files, so the counter starts again at zero and the files are
  // replaced rather than appended to.
  win->Button1Click(win->Button1);
  EXPECT_EQ(prog.Read("words.lst"), words);
  EXPECT_EQ(prog.Read("defs.lst"), defs);
}

}  // namespace
