// Form life: creation, activation without a window manager, closing with
// its questions, modal results, and the end of the application.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "VclFixture.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/UserInput.h"

namespace {

using FormsTest = VclTest;

class TWithButtons : public TForm {
 public:
  TWithButtons() : TForm(nullptr, "Dialog") {
    Ok = new TButton(this, "Ok", "OK");
    Ok->SetModalResult(mrOk);
    Cancel = new TButton(this, "Cancel", "Cancel");
    Cancel->SetModalResult(mrCancel);
    Plain = new TButton(this, "Plain", "Plain");
  }
  TButton* Ok;
  TButton* Cancel;
  TButton* Plain;
};

TEST_F(FormsTest, ShowModalReturnsTheResultThatEndedIt) {
  struct Case {
    const char* what;
    std::function<void(TWithButtons&)> act;
    int result;
  };
  const Case cases[] = {
      {"OK button", [](TWithButtons& f) { TUserInput::Click(f.Ok); }, mrOk},
      {"Cancel button", [](TWithButtons& f) { TUserInput::Click(f.Cancel); }, mrCancel},
      {"result set by a handler", [](TWithButtons& f) { f.SetModalResult(mrYes); }, mrYes},
      {"Close", [](TWithButtons& f) { f.Close(); }, mrCancel},
      {"window's close button", [](TWithButtons& f) { TUserInput::Close(&f); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWithButtons dialog;
    int clicks = 0;
    dialog.Ok->OnClick = [&](TComponent*) {
      ++clicks;
      EXPECT_EQ(dialog.ModalResult(), mrOk);  // set before the handler runs
    };
    // The button without a result leaves the form open; then the case acts.
    dialog.OnShow = [&](TComponent*) {
      QTimer::singleShot(0, [&] {
        TUserInput::Click(dialog.Plain);
        EXPECT_TRUE(dialog.Modal());
        c.act(dialog);
      });
    };
    EXPECT_EQ(dialog.ShowModal(), c.result);
    EXPECT_FALSE(dialog.Showing());
    EXPECT_FALSE(dialog.Modal());
  }
}

TEST_F(FormsTest, CloseQueryCanKeepAModalFormOpen) {
  TWithButtons dialog;
  int asked = 0, closed = 0;
  dialog.OnCloseQuery = [&](TComponent*, bool& canClose) { canClose = ++asked >= 2; };
  dialog.OnClose = [&](TComponent*, TCloseAction& action) {
    ++closed;
    EXPECT_EQ(action, TCloseAction::caHide);
  };
  dialog.OnShow = [&](TComponent*) {
    QTimer::singleShot(0, [&] {
      TUserInput::Click(dialog.Ok);  // refused: the form stays
      QTimer::singleShot(0, [&] {
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        EXPECT_TRUE(dialog.Showing());
        TUserInput::Click(dialog.Cancel);
      });
    });
  };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(closed, 1);
}

TEST_F(FormsTest, AVisibleFormCannotBeShownModally) {
  TWithButtons dialog;
  dialog.Show();
  EXPECT_THROW(dialog.ShowModal(), Exception);
}

TEST_F(FormsTest, CloseOfAnOtherFormRunsItsCloseAction) {
  struct Case {
    TCloseAction action;
    bool showing;
    TWindowState state;
  };
  for (const Case c : {Case{TCloseAction::caHide, false, TWindowState::wsNormal},
                       Case{TCloseAction::caNone, true, TWindowState::wsNormal},
                       Case{TCloseAction::caMinimize, true, TWindowState::wsMinimized}}) {
    TForm other;
    other.OnClose = [&](TComponent*, TCloseAction& action) { action = c.action; };
    other.Show();
    other.Close();
    EXPECT_EQ(other.Showing(), c.showing);
    EXPECT_EQ(other.WindowState(), c.state);
  }
  bool asked = false;
  TForm refusing;
  refusing.OnCloseQuery = [&](TComponent*, bool& canClose) {
    asked = true;
    canClose = false;
  };
  refusing.Show();
  TUserInput::Close(&refusing);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(refusing.Showing());
}

struct TMainWin : TForm {};

TEST_F(FormsTest, CreateFormRunsOnCreateAndTheFirstFormIsTheMainForm) {
  struct TCreated : TForm {
    TCreated() {
      OnCreate = [this](TComponent* sender) {
        EXPECT_EQ(sender, this);
        ++creates;
      };
    }
    int creates = 0;
  };
  auto* first = Application->CreateForm<TCreated>();
  auto* second = Application->CreateForm<TCreated>();
  EXPECT_EQ(first->creates, 1);
  EXPECT_EQ(second->creates, 1);
  first->DoCreate();
  EXPECT_EQ(first->creates, 1);
  EXPECT_EQ(Application->MainForm(), first);
}

TEST_F(FormsTest, FirstActivationArrivesWithoutAWindowManager) {
  auto* main = Application->CreateForm<TMainWin>();
  std::vector<std::string> seen;
  main->OnShow = [&](TComponent*) { seen.push_back("show"); };
  main->OnActivate = [&](TComponent*) {
    seen.push_back("activate");
    // Terminate ends the loop only after this handler has returned.
    Application->Terminate();
    seen.push_back("after terminate");
  };
  Application->Run();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "show");
  EXPECT_EQ(seen[1], "activate");
  EXPECT_EQ(seen[2], "after terminate");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "activate"), 1);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormsTest, ClosingTheMainFormEndsTheApplication) {
  auto* main = Application->CreateForm<TMainWin>();
  bool closed = false;
  main->OnClose = [&](TComponent*, TCloseAction&) { closed = true; };
  main->OnActivate = [&](TComponent*) { TUserInput::Close(main); };
  Application->Run();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(main->Showing());
}

TEST_F(FormsTest, RunReturnsAtOnceWhenTerminatedDuringCreation) {
  struct TEndsAtOnce : TForm {
    TEndsAtOnce() {
      OnCreate = [](TComponent*) { Application->Terminate(); };
    }
  };
  auto* main = Application->CreateForm<TEndsAtOnce>();
  Application->Run();
  EXPECT_FALSE(main->Showing());
}

TEST_F(FormsTest, GeometryTheSystemFixesIsKept) {
  form->SetBounds(-600, 40, 339, 64);
  EXPECT_EQ(form->Left(), -600);
  EXPECT_EQ(form->Top(), 40);
  form->Show();
  EXPECT_EQ(form->Width(), 339);
  EXPECT_EQ(form->Height(), 64);
  form->SetCaption("KVRT SHELL Agent");
  EXPECT_EQ(form->Caption(), "KVRT SHELL Agent");
}

// A single border keeps the window at the size it first showed with; the
// default sizeable border lets it be resized.
TEST_F(FormsTest, ASingleBorderIsNotSizeable) {
  for (TBorderStyle style : {TBorderStyle::bsSingle, TBorderStyle::bsSizeable}) {
    auto* f = new TForm(nullptr, "Fixed");
    f->SetBorderStyle(style);
    f->SetBounds(0, 0, 420, 300);
    f->SetCaption("fixed-border-test");
    f->Show();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == QStringLiteral("fixed-border-test")) window = w;
    ASSERT_NE(window, nullptr);
    const bool fixed = window->minimumSize() == window->maximumSize();
    EXPECT_EQ(fixed, style == TBorderStyle::bsSingle);
    if (fixed) {
      EXPECT_EQ(window->maximumSize(), QSize(420, 300));
    }
    delete f;
  }
}

}  // namespace

namespace {

bool OnTop(TForm* form) {
  QWindow* window = WidgetOf(form)->windowHandle();
  return window && (window->flags() & Qt::WindowStaysOnTopHint);
}

}  // namespace

// As the platform normalises its top-most windows around a modal one: the
// forms that stay on top come down while it is open, also one shown then,
// and go back up after; a form shown modally keeps its own level.
TEST_F(FormsTest, FormsThatStayOnTopComeDownWhileAModalWindowIsOpen) {
  form->SetFormStyle(TFormStyle::fsStayOnTop);
  form->Show();
  QApplication::processEvents();
  ASSERT_TRUE(OnTop(form));
  TForm later(nullptr, "Later");
  later.SetFormStyle(TFormStyle::fsStayOnTop);
  TForm dialog(nullptr, "Modal");
  dialog.SetFormStyle(TFormStyle::fsStayOnTop);
  bool shownOnTop = true, laterOnTop = true, dialogOnTop = false;
  QTimer::singleShot(0, [&] {
    shownOnTop = OnTop(form);
    later.Show();
    QTimer::singleShot(0, [&] {
      laterOnTop = OnTop(&later);
      dialogOnTop = OnTop(&dialog);
      dialog.SetModalResult(mrOk);
    });
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(shownOnTop);
  EXPECT_FALSE(laterOnTop);
  EXPECT_TRUE(dialogOnTop);
  EXPECT_TRUE(OnTop(form));
  EXPECT_TRUE(OnTop(&later));
}

// The application minimised as a whole: its other shown windows go with the
// main form and come back with it as they were, without the events of a
// showing (a handler that readies a window at every showing would undo what
// the user did in it); a window that was hidden stays hidden.
TEST_F(FormsTest, MinimisingTheApplicationTakesItsOtherShownWindowsAlongAndBringsThemBack) {
  Application->SetMainForm(form);
  form->Show();
  TForm shown(nullptr, "Shown");
  TForm hidden(nullptr, "Hidden");
  TCounter shows, hides;
  shown.OnShow = shows.Handler();
  shown.OnHide = hides.Handler();
  shown.SetBounds(40, 50, 200, 120);
  shown.Show();
  QApplication::processEvents();
  const QRect before = WidgetOf(&shown)->geometry();
  shows.Count = 0;

  Application->Minimize();
  EXPECT_TRUE(Application->Minimized());
  EXPECT_FALSE(shown.Showing());
  EXPECT_TRUE(shown.Visible());
  Application->Restore();
  EXPECT_TRUE(shown.Showing());
  EXPECT_FALSE(hidden.Showing());
  EXPECT_EQ(WidgetOf(&shown)->geometry(), before);
  EXPECT_EQ(shows.Count, 0);
  EXPECT_EQ(hides.Count, 0);
  Application->SetMainForm(nullptr);
}
