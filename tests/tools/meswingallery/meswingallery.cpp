// The message window and the own components, grabbed into PNG files.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <string>

#include "common/components/Banner.h"
#include "common/components/VQTCount.h"
#include "common/components/filedrag.h"
#include "common/qx_MesWin.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/LocalClock.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/UserInput.h"

namespace {

// Runs pending events first so the latest layout and painting reach the widget, then grabs it into
// a pixmap and writes it as PNG. Returns false when the file cannot be written.
bool Save(QWidget* widget, const QString& file) {
  QApplication::processEvents();
  return widget->grab().save(file, "PNG");
}

// Adds only a SaveImage that grabs the message window's widget through the shared Save helper.
class TShotMessageWin : public TMessageWin {
 public:
  bool SaveImage(const QString& file) { return Save(Widget(), file); }
};

// Form with the time counters, a file drop target and two banners. main drives the banners' ticks
// and the drop from outside, which is why Up and Left are public.
class TComponentsWin : public TForm {
 public:
  TComponentsWin() : TForm(nullptr, "ComponentsWin") {
    SetCaption("Компоненты"_cp);
    SetBounds(0, 0, 420, 300);

    // Time counter: a frozen clock, one counter running and one stopped.
    double now = 45123.5;
    // While this source is set, the counters read the time from now. The lambda holds now by
    // reference, so the source must be cleared before the constructor returns and now goes out of
    // scope.
    SetLocalNowSource([&now] { return now; });
    auto* running = new TVQTimeCounter(this, "CompileTimer");
    auto* stopped = new TVQTimeCounter(this, "ProcessTimer");
    // Moves the clock on by 2 h 5 min 9.6 s as a fraction of a day: 7509.6 / 86400 ≈ 0.0869 day.
    // Stopping then freezes the second counter at that span.
    now += (2 * 3600 + 5 * 60 + 9.6) / 86400.0;
    stopped->Stop();
    // Only the running counter sees these further 61 seconds, so its text ends up 61 s ahead of
    // the stopped one.
    now += 61 / 86400.0;
    new TLabel(this, "RunningLabel", "TVQTimeCounter идет: "_cp + running->Elapsed());
    new TLabel(this, "StoppedLabel", "TVQTimeCounter стоит: "_cp + stopped->Elapsed());
    // Clears the source so that no later clock read goes through the lambda that refers to the
    // local now.
    SetLocalNowSource({});

    auto* dropLabel = new TLabel(this, "DropLabel", "TFileDrag: ничего не брошено"_cp);
    auto* drag = new TFileDrag(this, "DragFiles");
    // On a drop, the label is rewritten with the file count and each dropped path on its own line.
    // The lambda keeps raw pointers to drag and dropLabel, both created with this form as owner.
    drag->OnDrop = [drag, dropLabel](TComponent*) {
      std::string text = "TFileDrag: "_cp + std::to_string(drag->FileCount()) + " файла"_cp;
      for (const std::string& name : drag->Files().Lines()) text += "\n" + name;
      dropLabel->SetCaption(text);
    };
    drag_ = drag;

    new TLabel(this, "UpLabel", "TBanner снизу вверх:"_cp);
    // Scrolls upward, as its label says. main stops its own running and calls TimerTick by hand,
    // so each picture shows a fixed number of steps.
    Up = new TBanner(this, "Autors");
    Up->SetBounds(0, 0, 240, 70);
    Up->SetColor(RgbColor(0, 0, 64));
    TCharFormat font;
    font.Color = RgbColor(255, 255, 0);
    font.Size = 9;
    Up->SetFont(font);
    Up->SetDirection(tDirection::dirBottomTop);
    Up->SetAlignment(TAlignment::taCenter);
    Up->SetGap(18);
    Up->SetJump(1);

    new TLabel(this, "LeftLabel", "TBanner справа налево:"_cp);
    // Three lines that scroll right to left, with a jump of 3 against the upward banner's 1.
    Left = new TBanner(this, "Ticker");
    Left->SetBounds(0, 0, 240, 18);
    Left->SetColor(RgbColor(255, 255, 255));
    TStringList ticker;
    ticker.Add("Компиляция началась"_cp);
    ticker.Add("CSG");
    ticker.Add("BSP");
    Left->SetLines(ticker);
    Left->SetGap(20);
    Left->SetJump(3);
  }

  // Simulates dropping two paths onto the form. This should reach the TFileDrag, fire OnDrop and
  // rewrite DropLabel before the pictures are taken.
  void DropSomething() {
    TUserInput::DropFiles(this, {"/home/me/maps/de_x.map", "/home/me/maps/de_x.qxp"});
  }
  bool SaveImage(const QString& file) { return Save(Widget(), file); }

  TBanner* Up;
  TBanner* Left;

 private:
  TFileDrag* drag_;
};

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count exits with 2. Failures to make the folder or write a picture exit with
  // 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: meswingallery OUTDIR\n");
    return 2;
  }
  // Uses the offscreen platform unless one is already chosen, so the tool runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // mkpath also creates any missing parent folders.
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  // Each save stands left of "&& ok", so every picture is still attempted after an earlier one
  // fails.
  bool ok = true;

  auto* win = new TShotMessageWin;
  win->DoCreate();
  win->SetCaption("Окно сообщений KVRT SHELL"_cp);
  win->ClearMessages();
  ConfirmOptions = "0000000";
  AddTextMessage("Добро пожаловать в KVRT SHELL Professional"_cp, false);
  AddTextMessage("Компиляция карты \"C:\\maps\\de_x.map\" началась"_cp, false);
  AddWarningMessage("(Загрузка файла \"C:\\maps\\de_x.qxp\") лишняя строка 12"_cp, false);
  AddErrorMessage("(Чтение файла \"wad.cfg\") файл не найден"_cp, false);
  AddTextMessage("Первая строка\r\nвторая строка одного сообщения"_cp, false);
  win->Show();
  ok = win->SaveImage(out.filePath("meswin.png")) && ok;
  win->AddLogButtonClick(win);  // no log memo yet: the frame only
  ok = win->SaveImage(out.filePath("meswin-log.png")) && ok;

  auto* comps = new TComponentsWin;
  comps->DoCreate();
  comps->Show();
  comps->DropSomething();
  // Only Up's own running is stopped. The loops below then advance both banners by fixed counts.
  comps->Up->SetRun(false);
  for (int i = 0; i < 40; ++i) comps->Up->TimerTick();
  for (int i = 0; i < 30; ++i) comps->Left->TimerTick();
  ok = comps->SaveImage(out.filePath("components.png")) && ok;
  // Up ends at 100 ticks (40 + 60) and Left at 70 (30 + 40) for the second picture.
  for (int i = 0; i < 60; ++i) comps->Up->TimerTick();
  for (int i = 0; i < 40; ++i) comps->Left->TimerTick();
  ok = comps->SaveImage(out.filePath("components-later.png")) && ok;

  // Both forms are deleted before Application->Finalize.
  delete comps;
  delete win;
  Application->Finalize();
  if (!ok) std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
  return ok ? 0 : 1;
}
