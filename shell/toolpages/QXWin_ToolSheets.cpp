// The tool sheets' controls from their tables, and the General page's box
// of the options the five tools share.
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/toolpages/ToolSheetTables.h"

// Builds one tool's sheet from its table, then sets up the tool's enable box taken from UseBoxes
// at the same stage index. Each handler lambda forwards to a TQXWin method, so table rows only
// choose a TSheetHandler value and never name a member.
void TQXWin::BuildToolSheetControls(int stage, TTabSheet* sheet) {
  TSheetHandlers handlers;
  handlers.Dependents = [this](TComponent* s) { RADDevClick(s); };
  handlers.Modified = [this](TComponent* s) { CSGEstimateClick(s); };
  handlers.WadInclude = [this](TComponent* s) { CSGWadincludeClick(s); };
  handlers.WadConfig = [this](TComponent* s) { CSGwadconfigClick(s); };
  handlers.NetvisServer = [this](TComponent* s) { NETVISserverClick(s); };
  handlers.NetvisClient = [this](TComponent* s) { NETVISclientClick(s); };
  handlers.PriorityChange = [this](TComponent* s) { RADPriorityChange(s); };
  handlers.InvalidEntry = [this](TComponent* s) { _RADfadeInvalidEntry(s); };
  // ToolSheetTable throws std::out_of_range for a stage outside 1 to 5, before any control is
  // made.
  BuildToolSheet(sheet, ToolSheetTable(stage), handlers);
  // Only the CSG sheet gets the extra WAD controls, and they are built after its table's controls
  // exist.
  if (stage == STAGE_CSG) BuildWadControls();

  TCheckBox* use = UseBoxes[stage];
  // The box is checked before OnClick is set below, so this initial state cannot run the click
  // handler.
  use->SetChecked(true);
  // The hint's tool name is "hl" followed by the box name's first three characters, so a box named
  // "csguse" would give "hlcsg". NETVIS is spelled out, because three characters could not yield
  // "netvis".
  use->SetHint(
      "Включить/отключить запуск компилятора "_cp +
      (stage == STAGE_NETVIS ? std::string("netvis") : "hl" + std::string(use->Name(), 0, 3)));
  switch (stage) {
    case STAGE_CSG: use->OnClick = [this](TComponent* s) { csguseClick(s); }; break;
    case STAGE_BSP: use->OnClick = [this](TComponent* s) { bspuseClick(s); }; break;
    case STAGE_VIS: use->OnClick = [this](TComponent* s) { visuseClick(s); }; break;
    case STAGE_NETVIS: use->OnClick = [this](TComponent* s) { netvisuseClick(s); }; break;
    // Every stage not matched above, RAD included, gets raduseClick.
    default: use->OnClick = [this](TComponent* s) { raduseClick(s); }; break;
  }
}

void TQXWin::BuildToolOptionsBox(TTabSheet* sheet) {
  ToolOptionsBox = new TGroupBox(sheet, "ToolOptionsBox", "Общие опции компиляторов"_cp);
  // Four columns: the five option boxes and three empty labels fill the first two rows. After
  // that, each check box sits beside its value control, two pairs to a row.
  ToolOptionsBox->SetLayout(TLayoutKind::lkGrid, 4);
  // Makes a check box with the given tag, whose click calls the member function pointer on this
  // window. Each box's lambda holds its own copy of the pointer.
  auto box = [this](const std::string& name, const std::string& caption, int tag,
                    void (TQXWin::*click)(TComponent*)) {
    auto* check = new TCheckBox(ToolOptionsBox, name, caption);
    check->SetTag(tag);
    check->OnClick = [this, click](TComponent* s) { (this->*click)(s); };
    return check;
  };
  auto gap = [this] { new TLabel(ToolOptionsBox, "", ""); };
  Estimate = box("Estimate", "-estimate", 1, &TQXWin::EstimateClick);
  Nolog = box("Nolog", "-nolog", 1, &TQXWin::NologClick);
  Chart = box("Chart", "-chart", 1, &TQXWin::ChartClick);
  Verbose = box("Verbose", "-verbose", 1, &TQXWin::VerboseClick);
  Noinfo = box("Noinfo", "-noinfo", 1, &TQXWin::NoinfoClick);
  gap();
  gap();
  gap();
  Threads = box("Threads", "-threads", -1, &TQXWin::ThreadsClick);
  _Threads = new TSpinEdit(ToolOptionsBox, "_Threads");
  Texdata = box("Texdata", "-texdata", -1, &TQXWin::TexdataClick);
  _Texdata = new TSpinEdit(ToolOptionsBox, "_Texdata");
  Dev = box("Dev", "-dev", -1, &TQXWin::DevClick);
  _dev = new TComboBox(ToolOptionsBox, "_dev", TComboBoxStyle::csDropDownList);
  for (const std::string& item : DevItems()) _dev->Items().Add(item);
  // The priority box's clicks go to RADDevClick, not to a click handler of its own.
  Priority = box("Priority", "Приоритет"_cp, -1, &TQXWin::RADDevClick);
  _Priority = new TComboBox(ToolOptionsBox, "_Priority", TComboBoxStyle::csDropDownList);
  for (const std::string& item : PriorityItems()) _Priority->Items().Add(item);
  // Items are added first, so index 0 selects the first entry of each list.
  _dev->SetItemIndex(0);
  _Priority->SetItemIndex(0);
  // The four value controls all get tag -2, unlike their boxes' -1 and the plain options' 1.
  for (TControl* value : {static_cast<TControl*>(_Threads), static_cast<TControl*>(_Texdata),
                          static_cast<TControl*>(_dev), static_cast<TControl*>(_Priority)}) {
    value->SetTag(-2);
    // Each follows its box, which starts unchecked.
    value->SetEnabled(false);
  }
  // The change handlers are attached last, so the item selections above cannot reach them.
  _Threads->OnChange = [this](TComponent* s) { _ThreadsChange(s); };
  _Texdata->OnChange = [this](TComponent* s) { _TexdataChange(s); };
  _dev->OnChange = [this](TComponent* s) { _DevChange(s); };
  _Priority->OnChange = [this](TComponent* s) { _PriorityChange(s); };
}

TControl* TQXWin::SheetControl(const std::string& name) const {
  // Returns nullptr when no component has that name or the component found is not a TControl.
  return dynamic_cast<TControl*>(FindComponent(name));
}
