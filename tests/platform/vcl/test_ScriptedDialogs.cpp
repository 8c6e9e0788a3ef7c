/*
 * Checks the scripted dialog service: answers queued per dialog kind are taken in order by the
 * dialog of that kind, and every showing is recorded with its kind, texts, flags, starting value
 * and answer. A cancel leaves each output argument as it was, and a box nobody queued an answer
 * for reports itself through OnUnexpected and takes its default. InputBox reaches the service only
 * through the one installed with SetDialogService.
 */
#include <gtest/gtest.h>

#include "platform/text/CpLiteral.h"
#include "platform/vcl/ScriptedDialogs.h"

namespace {

// Sets name, size, bold and colour, so comparing against this after a font dialog checks all four
// fields, both for an answered dialog and for a cancelled one.
TCharFormat Courier() {
  TCharFormat f;
  f.FontName = "Courier New";
  f.Size = 10;
  f.Bold = true;
  f.Color = RgbColor(255, 0, 0);
  return f;
}

}  // namespace

// Seven answers, one per dialog call, so every call below is expected and the queue ends empty.
TEST(ScriptedDialogs, AnswersEveryKindInOrderAndRecordsWhatWasShown) {
  TScriptedDialogs d;
  d.Answer(IDNO);
  d.AnswerOpen({"C:\\a.wad", "C:\\b.wad"}, 2);
  d.AnswerSave("C:\\x.bat", 2);
  d.AnswerFolder("C:\\maps");
  d.AnswerFont(Courier());
  d.AnswerColor(RgbColor(1, 2, 3));
  d.AnswerInput("Группа"_cp);
  int whileOpen = 0;
  d.WhileOpen = [&] { ++whileOpen; };
  int unexpected = 0;
  d.OnUnexpected = [&](const TShownBox&) { ++unexpected; };

  EXPECT_EQ(d.MessageBox("Очистить?"_cp, "Окно"_cp, MB_YESNO | MB_ICONQUESTION), IDNO);

  TFileDialogOptions open;
  open.Filter = "Файлы (*.wad)|*.wad"_cp;
  open.Title = "Open";
  open.AllowMultiSelect = true;
  TFileDialogResult opened;
  ASSERT_TRUE(d.OpenDialog(open, opened));
  EXPECT_EQ(opened.Files, (std::vector<std::string>{"C:\\a.wad", "C:\\b.wad"}));
  EXPECT_EQ(opened.FilterIndex, 2);

  TFileDialogResult saved;
  // Default options still take the queued save answer, files and filter index alike.
  ASSERT_TRUE(d.SaveDialog({}, saved));
  EXPECT_EQ(saved.Files, std::vector<std::string>{"C:\\x.bat"});
  EXPECT_EQ(saved.FilterIndex, 2);

  std::string folder;
  ASSERT_TRUE(d.BrowseForFolder("Укажите каталог"_cp, folder));
  EXPECT_EQ(folder, "C:\\maps");

  TCharFormat font;
  ASSERT_TRUE(d.FontDialog(font));
  EXPECT_EQ(font, Courier());

  // The starting colour is recorded in the showing before the answer replaces it, which the check
  // on shown[5] relies on.
  TColor color = clWhite;
  ASSERT_TRUE(d.ColorDialog(color));
  EXPECT_EQ(color, RgbColor(1, 2, 3));

  std::string text = "old";
  ASSERT_TRUE(d.InputQuery("Cap", "Введите название группы"_cp, text));
  EXPECT_EQ(text, "Группа"_cp);

  EXPECT_EQ(unexpected, 0);
  // WhileOpen runs once for each dialog shown: seven calls give seven.
  EXPECT_EQ(whileOpen, 7);
  EXPECT_EQ(d.AnswersLeft(), 0u);
  const auto& shown = d.Shown();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[0].Kind, TDialogKind::MessageBox);
  EXPECT_EQ(shown[0].Caption, "Окно"_cp);
  EXPECT_EQ(shown[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(shown[1].Kind, TDialogKind::Open);
  EXPECT_EQ(shown[1].Text, open.Filter);
  EXPECT_TRUE(shown[1].File.AllowMultiSelect);
  EXPECT_EQ(shown[3].Text, "Укажите каталог"_cp);
  EXPECT_EQ(shown[5].Color, clWhite);  // what the colour dialog opened on
  // The text held before the input dialog is recorded as its default.
  EXPECT_EQ(shown[6].Default, "old");
  EXPECT_EQ(shown[6].Answer, IDOK);
}

// One cancel is queued for each non-message kind; each call returns false and leaves its argument
// alone.
TEST(ScriptedDialogs, CancelledDialogsLeaveTheirValues) {
  TScriptedDialogs d;
  for (TDialogKind k : {TDialogKind::Open, TDialogKind::Save, TDialogKind::Folder,
                        TDialogKind::Font, TDialogKind::Color, TDialogKind::Input})
    d.Cancel(k);
  TFileDialogResult result;
  // Filled beforehand so that a cancel that cleared it would show.
  result.Files = {"kept"};
  EXPECT_FALSE(d.OpenDialog({}, result));
  EXPECT_FALSE(d.SaveDialog({}, result));
  EXPECT_EQ(result.Files, std::vector<std::string>{"kept"});
  std::string folder = "kept";
  EXPECT_FALSE(d.BrowseForFolder("", folder));
  EXPECT_EQ(folder, "kept");
  TCharFormat font = Courier();
  EXPECT_FALSE(d.FontDialog(font));
  EXPECT_EQ(font, Courier());
  TColor color = clNavy;
  EXPECT_FALSE(d.ColorDialog(color));
  EXPECT_EQ(color, clNavy);
  std::string text = "kept";
  EXPECT_FALSE(d.InputQuery("", "", text));
  EXPECT_EQ(text, "kept");
  // Queued cancels count as expected, and each is recorded as IDCANCEL.
  for (const TShownBox& b : d.Shown()) {
    EXPECT_TRUE(b.Expected);
    EXPECT_EQ(b.Answer, IDCANCEL);
  }
}

// With nothing queued, every box is unexpected and answers with its default button: the first when
// no MB_DEFBUTTONn is given, else the n-th, so MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 gives IDRETRY.
TEST(ScriptedDialogs, UnexpectedBoxesTakeTheirDefaultAndDialogsAreCancelled) {
  TScriptedDialogs d;
  std::vector<TDialogKind> unexpected;
  d.OnUnexpected = [&](const TShownBox& b) { unexpected.push_back(b.Kind); };

  struct Case {
    int flags;
    int button;
  } boxes[] = {
      {MB_OK | MB_ICONERROR, IDOK},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
  };
  // The flags are streamed so that a failure names the case.
  for (const Case& c : boxes) EXPECT_EQ(d.MessageBox("t", "c", c.flags), c.button) << c.flags;

  // An answer for another kind is not taken: it waits for its own dialog.
  d.AnswerFolder("C:\\maps");
  std::string text = "kept";
  // The queued folder answer does not match, so the input dialog is cancelled and the answer stays
  // queued.
  EXPECT_FALSE(d.InputQuery("", "", text));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(d.AnswersLeft(), 1u);
  // A further unexpected box, making two after the table.
  EXPECT_EQ(d.MessageBox("t", "c", MB_OK), IDOK);
  std::string folder;
  EXPECT_TRUE(d.BrowseForFolder("", folder));
  EXPECT_EQ(folder, "C:\\maps");

  // Five table boxes, the input query and the MB_OK box give seven; the folder dialog took its
  // answer.
  EXPECT_EQ(unexpected.size(), std::size(boxes) + 2);
  EXPECT_EQ(unexpected[std::size(boxes)], TDialogKind::Input);
  EXPECT_FALSE(d.Shown()[std::size(boxes)].Expected);
  EXPECT_TRUE(d.Shown().back().Expected);
}

// Answers "new", then a cancel, which gives back the default "old", then an empty answer, which is
// returned as it is, not replaced by the default.
TEST(ScriptedDialogs, InputBoxGivesTheDefaultOnCancel) {
  TScriptedDialogs d;
  SetDialogService(&d);
  d.AnswerInput("new");
  d.Cancel(TDialogKind::Input);
  d.AnswerInput("");
  EXPECT_EQ(InputBox("c", "p", "old"), "new");
  EXPECT_EQ(InputBox("c", "p", "old"), "old");
  EXPECT_EQ(InputBox("c", "p", "old"), "");
  EXPECT_EQ(d.Shown()[0].Default, "old");
  // Uninstalled before d goes out of scope, so later tests do not reach a destroyed service.
  SetDialogService(nullptr);
}
