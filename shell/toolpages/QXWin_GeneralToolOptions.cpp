// The General page's shared options: each one sets its counterparts on the
// five tool sheets, whose own handlers then switch their value controls.
#include "shell/QXWin.h"
#include "shell/toolpages/GeneralCounterparts.h"

namespace {

// Looks the General control's name up in the counterpart table and applies apply to each of the
// five names that resolves to a control of type T. Names that are missing or of another type are
// skipped without notice. The callers' capture-less lambdas convert to this function pointer.
template <class T>
void ForCounterparts(const TQXWin* win, const std::string& generalName,
                     void (*apply)(T*, const TControl*), const TControl* general) {
  const TGeneralCounterpart* entry = FindGeneralCounterpart(generalName);
  if (!entry) return;
  for (const std::string& name : entry->Tools)
    if (auto* control = dynamic_cast<T*>(win->FindComponent(name))) apply(control, general);
}

void CheckCounterparts(const TQXWin* win, TCheckBox* general) {
  ForCounterparts<TCheckBox>(
      win, general->Name(),
      [](TCheckBox* c, const TControl* g) {
        // The cast holds because each caller passes a General control of the same type as its
        // counterparts.
        c->SetChecked(static_cast<const TCheckBox*>(g)->Checked());
      },
      general);
}

void SpinCounterparts(const TQXWin* win, TSpinEdit* general) {
  ForCounterparts<TSpinEdit>(
      win, general->Name(),
      [](TSpinEdit* c, const TControl* g) {
        c->SetValue(static_cast<const TSpinEdit*>(g)->Value());
      },
      general);
}

void ComboCounterparts(const TQXWin* win, TComboBox* general) {
  ForCounterparts<TComboBox>(
      win, general->Name(),
      [](TComboBox* c, const TControl* g) {
        c->SetItemIndex(static_cast<const TComboBox*>(g)->ItemIndex());
      },
      general);
}

}  // namespace

// These five options have no value controls of their own, so a click only copies the check to the
// tool sheets.
void TQXWin::EstimateClick(TComponent*) { CheckCounterparts(this, Estimate); }
void TQXWin::NologClick(TComponent*) { CheckCounterparts(this, Nolog); }
void TQXWin::ChartClick(TComponent*) { CheckCounterparts(this, Chart); }
void TQXWin::VerboseClick(TComponent*) { CheckCounterparts(this, Verbose); }
void TQXWin::NoinfoClick(TComponent*) { CheckCounterparts(this, Noinfo); }

// Threads, Dev and Texdata first switch their own value controls on the General page, then copy
// the check to the tools.
void TQXWin::ThreadsClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  CheckCounterparts(this, Threads);
}

void TQXWin::DevClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  CheckCounterparts(this, Dev);
}

void TQXWin::TexdataClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  CheckCounterparts(this, Texdata);
}

void TQXWin::_ThreadsChange(TComponent*) { SpinCounterparts(this, _Threads); }
void TQXWin::_TexdataChange(TComponent*) { SpinCounterparts(this, _Texdata); }
// The table entry for this combo is keyed "_dev", which matches the control's name.
void TQXWin::_DevChange(TComponent*) { ComboCounterparts(this, _dev); }

// Of the three value changes, only the priority change marks the configuration modified here.
void TQXWin::_PriorityChange(TComponent*) {
  ComboCounterparts(this, _Priority);
  ConfigModified = true;
}

// Clears ConfigModified first, then returns the General page to its blank state: every shared box
// unchecked and both combos on their first item.
void TQXWin::ResetGeneralPage() {
  ConfigModified = false;
  for (TCheckBox* box : {Estimate, Nolog, Chart, Verbose, Noinfo, Dev, Threads, Texdata, Priority})
    box->SetChecked(false);
  _Priority->SetItemIndex(0);
  AfterCompile->SetItemIndex(0);
}
