#pragma once
// The application: its title (the caption of its error boxes), its forms,
// the main loop, and minimise and restore of the whole application. Its
// icon, on every window and box of the program and on its tray icons that
// have no picture of their own, is the program's resource folder
// ":/MAINICON" (the picture at several sizes), as a program's main icon
// was taken from its executable.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Components.h"

class QApplication;
class TForm;
class TTrayIcon;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;
  std::string ClassName() const override { return "TApplication"; }

  // Makes the widget application when there is none yet, and gives it the
  // program's icon.
  void Initialize(int& argc, char** argv);

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& file) { helpFile_ = file; }
  // Asks the help system for the topic of a keyword in HelpFile; nothing
  // happens until a viewer is installed in OnHelp.
  void HelpKeyword(const std::string& keyword) {
    if (OnHelp) OnHelp(keyword);
  }
  std::function<void(const std::string& Keyword)> OnHelp;

  // Constructs a form of the application, runs its OnCreate; the first such
  // form becomes the main form. The application frees it in Finalize.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    T* form = new T(std::forward<Args>(args)...);
    AddForm(form);
    form->DoCreate();
    return form;
  }
  // The form a global names, made now if it was not made yet (a form sets
  // its global when made): windows seldom wanted cost nothing at start.
  template <class T>
  T* EnsureForm(T* const& global) {
    if (!global) CreateForm<T>();
    return global;
  }
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }

  // Run shows the main form unless this is false (a program that starts in
  // the tray); without a tray the main form starts minimised instead.
  bool ShowMainForm() const { return showMainForm_; }
  void SetShowMainForm(bool value) { showMainForm_ = value; }

  // The main loop; returns at once when Terminate was already called.
  void Run();
  // Ends the main loop (and any modal loop) once the current handler has
  // returned.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles the events waiting now.
  void ProcessMessages();

  // The whole application: its other shown windows go with the main form
  // and come back with it, the window that had the focus getting it again.
  void Minimize();
  void Restore();
  bool Minimized() const { return minimized_; }

  // While a modal window is open the forms that stay on top come down to
  // the others' level, so that none covers it; a modal scope (ModalScope.h)
  // calls the first as it opens and the second as it closes. Calls nest.
  void NormalizeTopMosts();
  void RestoreTopMosts();
  bool TopMostsNormalized() const { return topMostLevel_ > 0; }

  // Frees the application's forms (and the widget application it made).
  void Finalize();

  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;

  // Tests start each case afresh.
  void ResetForTests();

 private:
  friend class TForm;
  friend class TTrayIcon;

  void AddForm(TForm* form);
  void FormDestroyed(TForm* form);
  void MainFormStateChanged(bool minimized);
  void AddTray(TTrayIcon* tray);
  void RemoveTray(TTrayIcon* tray);
  void ApplyTopMosts();
  void TakeFormsAlong();
  void BringFormsBack();

  std::string title_;
  std::string helpFile_;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> forms_;
  std::vector<TTrayIcon*> trays_;
  TForm* activeAlong_ = nullptr;  // the active one of the forms hidden with the main form
  bool showMainForm_ = true;
  bool terminated_ = false;
  bool minimized_ = false;
  int topMostLevel_ = 0;
  QApplication* ownApp_ = nullptr;
};

extern TApplication* const Application;
