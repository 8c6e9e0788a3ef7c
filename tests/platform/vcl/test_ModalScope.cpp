// Boxes, dialogs and modal forms are counted where they open: the program
// hears the first open and the last close, however they nest.
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "VclFixture.h"
#include "platform/text/Exception.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/ModalScope.h"

namespace {

class ModalScopeTest : public VclTest {
 protected:
  // Each notice is stored with ModalDepth() as it stands when heard, so an open heard at the first
  // level reads {true, 1} and the last close {false, 0}.
  ModalScopeTest() {
    SetModalObserver([this](bool open) { heard.push_back({open, ModalDepth()}); });
  }
  // Clearing the observer keeps boxes shown after this fixture from writing into its destroyed
  // vector.
  ~ModalScopeTest() override { SetModalObserver(nullptr); }

  struct THeard {
    bool Open;
    int Depth;
    bool operator==(const THeard&) const = default;
  };
  std::vector<THeard> heard;
};

TEST_F(ModalScopeTest, EveryKindOfBoxAndDialogIsOneOpenAndOneClose) {
  struct TCase {
    const char* What;
    std::function<void()> Show;
  };
  const TCase cases[] = {
      {"box", [] { Dialogs().MessageBox("?", "c", MB_YESNO); }},
      {"open",
       [] {
         TFileDialogResult r;
         Dialogs().OpenDialog({}, r);
       }},
      {"save",
       [] {
         TFileDialogResult r;
         Dialogs().SaveDialog({}, r);
       }},
      {"folder",
       [] {
         std::string f;
         Dialogs().BrowseForFolder("p", f);
       }},
      {"font",
       [] {
         TCharFormat f;
         Dialogs().FontDialog(f);
       }},
      {"colour",
       [] {
         TColor c = clBlack;
         Dialogs().ColorDialog(c);
       }},
      {"input",
       [] {
         std::string v;
         Dialogs().InputQuery("c", "p", v);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    heard.clear();
    // Left at -1 when WhileOpen is never called, so a dialog that never reaches the service fails
    // the check below.
    int depthWhileOpen = -1;
    env.Dialogs.WhileOpen = [&] { depthWhileOpen = ModalDepth(); };
    env.Dialogs.OnUnexpected = [](const TShownBox&) {};  // cancelled is all this needs
    c.Show();
    EXPECT_EQ(depthWhileOpen, 1);
    EXPECT_EQ(ModalDepth(), 0);
    EXPECT_EQ(heard, (std::vector<THeard>{{true, 1}, {false, 0}}));
  }
}

// A box over a modal form over another: one open, one close, at the outside.
TEST_F(ModalScopeTest, NestedWindowsAreHeardOnceAtTheOutside) {
  TForm outer(nullptr, "Outer"), inner(nullptr, "Inner");
  int depthInBox = -1;
  env.Dialogs.Answer(IDOK);
  env.Dialogs.WhileOpen = [&] { depthInBox = ModalDepth(); };
  inner.OnShow = [&](TComponent*) {
    // A zero-delay timer runs only once ShowModal's loop is spinning, so the box and the result
    // are set from inside that loop.
    QTimer::singleShot(0, [&] {
      Dialogs().MessageBox("inner", "c", MB_OK);
      inner.SetModalResult(mrOk);
    });
  };
  outer.OnShow = [&](TComponent*) {
    QTimer::singleShot(0, [&] {
      EXPECT_EQ(ModalDepth(), 1);
      inner.ShowModal();
      EXPECT_EQ(ModalDepth(), 1);
      outer.SetModalResult(mrCancel);
    });
  };
  EXPECT_EQ(outer.ShowModal(), mrCancel);
  // Three levels are open at the box: the outer form, the inner form and the box itself.
  EXPECT_EQ(depthInBox, 3);
  EXPECT_EQ(ModalDepth(), 0);
  EXPECT_EQ(heard, (std::vector<THeard>{{true, 1}, {false, 0}}));
}

TEST_F(ModalScopeTest, AFormThatCannotBeShownModallyCountsNothing) {
  TForm dialog(nullptr, "Dialog");
  dialog.Show();
  // Show() comes first, and then ShowModal throws; the depth stays 0 and the observer hears
  // nothing.
  EXPECT_THROW(dialog.ShowModal(), Exception);
  EXPECT_EQ(ModalDepth(), 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ModalScopeTest, AnObserverThatFailsStopsNoBox) {
  // This observer throws on every notice, yet the box still returns the queued IDNO, which leaves
  // no answers waiting, and the depth comes back to 0.
  SetModalObserver([](bool) { throw std::runtime_error("partner gone"); });
  env.Dialogs.Answer(IDNO);
  EXPECT_EQ(Dialogs().MessageBox("?", "c", MB_YESNO), IDNO);
  EXPECT_EQ(ModalDepth(), 0);
  EXPECT_EQ(env.Dialogs.AnswersLeft(), 0u);
}

}  // namespace
