// The General page's groups of path fields: the map and output ("Карта"),
// the toolset's folder and executables ("Дрован"), the game ("Half-life").
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"

namespace {

// Width of every button made by RowButton: the "..." browse buttons and the MAP and HL buttons.
constexpr int kButtonWidth = 32;

// Makes a label and then a read-only edit, so in a grid the label takes the cell before its edit;
// the user cannot type a path here, and the text is set by code.
TEdit* PathRow(TWinControl* parent, const std::string& name, const std::string& label) {
  new TLabel(parent, name + "Label", label);
  auto* edit = new TEdit(parent, name);
  edit->SetReadOnly(true);
  return edit;
}

TButton* RowButton(TWinControl* parent, const std::string& name, const std::string& caption,
                   const std::string& hint) {
  auto* button = new TButton(parent, name, caption);
  button->SetHint(hint);
  button->SetWidth(kButtonWidth);
  return button;
}

TButton* BrowseButton(TWinControl* parent, const std::string& name) {
  return RowButton(parent, name, "...", "Обзор"_cp);
}

// An empty, unnamed label that only fills a grid cell, so the controls after it stay in their
// columns.
void Gap(TWinControl* parent) { new TLabel(parent, "", ""); }

}  // namespace

void TQXWin::BuildPathGroups(TTabSheet* sheet) {
  Pathes = new TGroupBox(sheet, "Pathes", "Карта"_cp);
  // Four cells per row, in creation order: label, edit and browse button, then PathFromMap,
  // PathFromHL or, on the first row, a Gap.
  Pathes->SetLayout(TLayoutKind::lkGrid, 4);
  FMAPpath = PathRow(Pathes, "FMAPpath", "Путь к MAP"_cp);
  BrowseFMAP = BrowseButton(Pathes, "BrowseFMAP");
  Gap(Pathes);
  FBSPpath = PathRow(Pathes, "FBSPpath", "Путь к BSP"_cp);
  BrowseFBSP = BrowseButton(Pathes, "BrowseFBSP");
  PathFromMap = RowButton(Pathes, "PathFromMap", "MAP", "Взять путь к MAP"_cp);
  HLpath = PathRow(Pathes, "HLpath", "Текстуры"_cp);
  BrowseHLdir = BrowseButton(Pathes, "BrowseHLdir");
  PathFromHL = RowButton(Pathes, "PathFromHL", "HL", "Взять путь к hl.exe"_cp);

  GroupBox3 = new TGroupBox(sheet, "GroupBox3", "Дрован"_cp);
  GroupBox3->SetLayout(TLayoutKind::lkVertical);
  DrovanType = new TComboBox(GroupBox3, "DrovanType", TComboBoxStyle::csDropDownList);
  DrovanType->SetHint("Выбор версии дрована"_cp);
  // ApplyToolPresetBlock matches these item texts against a preset's "Drovan Type" value, so
  // renaming one makes presets that name it fail to load; "Другая" stays last.
  for (const char* name : {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"})
    DrovanType->Items().Add(name);
  DrovanType->Items().Add("Другая"_cp);
  DrovanType->OnSelect = [this](TComponent* s) { DrovanTypeSelect(s); };
  DrovanType->OnCloseUp = [this](TComponent* s) { DrovanTypeCloseUp(s); };
  auto* folder = new TPanel(GroupBox3, "DrovanFolderPanel");
  folder->SetLayout(TLayoutKind::lkGrid, 3);
  DrovanPath = PathRow(folder, "DrovanPath", "Путь"_cp);
  BrowseDrovanPath = BrowseButton(folder, "BrowseDrovanPath");
  auto* tools = new TPanel(GroupBox3, "DrovanToolsPanel");
  // Six columns hold two tools per row: CSG with BSP, VIS with NETVIS, and RAD with RIPENT.
  tools->SetLayout(TLayoutKind::lkGrid, 6);
  CSGpath = PathRow(tools, "CSGpath", "Имя CSG"_cp);
  BrowseCSG = BrowseButton(tools, "BrowseCSG");
  BSPpath = PathRow(tools, "BSPpath", "Имя BSP"_cp);
  BrowseBSP = BrowseButton(tools, "BrowseBSP");
  VISpath = PathRow(tools, "VISpath", "Имя VIS"_cp);
  BrowseVIS = BrowseButton(tools, "BrowseVIS");
  NETVISpath = PathRow(tools, "NETVISpath", "NETVIS");
  BrowseNETVIS = BrowseButton(tools, "BrowseNETVIS");
  RADpath = PathRow(tools, "RADpath", "Имя RAD"_cp);
  BrowseRAD = BrowseButton(tools, "BrowseRAD");
  RIPENTpath = PathRow(tools, "RIPENTpath", "RIPENT");
  browseRIPENT = BrowseButton(tools, "browseRIPENT");
  DrovanInfo = new TMemo(GroupBox3, "DrovanInfo");
  DrovanInfo->SetReadOnly(true);
  // Three lines in view; the rest scrolls.
  DrovanInfo->SetHeight(52);
  DrovanInfo->SetHint(
      "Поле информации о дроване, для которого выполняется настройка компиляции"_cp);

  GroupBox2 = new TGroupBox(sheet, "GroupBox2", "Half-life");
  // Three cells per row; the HLparams row ends in a Gap, and the AfterCompile row fills only two.
  GroupBox2->SetLayout(TLayoutKind::lkGrid, 3);
  HLEXEpath = PathRow(GroupBox2, "HLEXEpath", "Путь к hl.exe"_cp);
  BrowseHL = BrowseButton(GroupBox2, "BrowseHL");
  new TLabel(GroupBox2, "HLparamsLabel", "Параметры"_cp);
  // Unlike the path rows, the launch parameters can be edited, and HLparamsExit stores them when
  // the edit loses focus.
  HLparams = new TEdit(GroupBox2, "HLparams");
  Gap(GroupBox2);
  new TLabel(GroupBox2, "AfterCompileLabel", "");
  // A drop-down list is read by item index, so the order of these four items gives each index its
  // meaning.
  AfterCompile = new TComboBox(GroupBox2, "AfterCompile", TComboBoxStyle::csDropDownList);
  AfterCompile->Items().Add("Бездействие"_cp);
  AfterCompile->Items().Add("Запустить карту"_cp);
  AfterCompile->Items().Add("Закрыть оболочку"_cp);
  AfterCompile->Items().Add("Выключить компьютер"_cp);

  // The menu belongs to the window, not to a group box; its two items set or extend HLparams'
  // text.
  HLoptMenu = new TPopupMenu(this, "HLoptMenu");
  HLmenuSetStandard = new TMenuItem(HLoptMenu->Items(), "HLmenuSetStandard",
                                    "Установить параметры запуска карты по стандарту Half-life"_cp);
  HLmenuAddMapname = new TMenuItem(HLoptMenu->Items(), "HLmenuAddMapname", "Вставить имя карты"_cp);
  HLparams->SetPopupMenu(HLoptMenu);

  // FMAPpath's handler shows the map's file name in status bar panel 3; the others route events to
  // the window's methods of matching names.
  FMAPpath->OnChange = [this](TComponent* s) { FMAPpathChange(s); };
  HLparams->OnExit = [this](TComponent* s) { HLparamsExit(s); };
  HLmenuSetStandard->OnClick = [this](TComponent* s) { HLmenuSetStandardClick(s); };
  HLmenuAddMapname->OnClick = [this](TComponent* s) { HLmenuAddMapnameClick(s); };
  BrowseFMAP->OnClick = [this](TComponent* s) { BrowseFMAPClick(s); };
  BrowseFBSP->OnClick = [this](TComponent* s) { BrowseFBSPClick(s); };
  PathFromMap->OnClick = [this](TComponent* s) { PathFromMapClick(s); };
  BrowseHLdir->OnClick = [this](TComponent* s) { BrowseHLdirClick(s); };
  PathFromHL->OnClick = [this](TComponent* s) { PathFromHLClick(s); };
  BrowseHL->OnClick = [this](TComponent* s) { BrowseHLClick(s); };
  BrowseDrovanPath->OnClick = [this](TComponent* s) { BrowseDrovanPathClick(s); };
  BrowseCSG->OnClick = [this](TComponent* s) { BrowseCSGClick(s); };
  BrowseBSP->OnClick = [this](TComponent* s) { BrowseBSPClick(s); };
  BrowseVIS->OnClick = [this](TComponent* s) { BrowseVISClick(s); };
  BrowseNETVIS->OnClick = [this](TComponent* s) { BrowseNETVISClick(s); };
  BrowseRAD->OnClick = [this](TComponent* s) { BrowseRADClick(s); };
  browseRIPENT->OnClick = [this](TComponent* s) { browseRIPENTClick(s); };
}

// Wires controls found by name on the tool sheets; a name that is not found is skipped, so the
// call does nothing for controls that do not exist.
void TQXWin::AttachToolBrowseButtons() {
  if (TControl* button = SheetControl("_CSGHullfilebr"))
    button->OnClick = [this](TComponent* s) { _CSGHullfilebrClick(s); };
  if (TControl* button = SheetControl("RADlightsbrowse"))
    button->OnClick = [this](TComponent* s) { RADlightsbrowseClick(s); };
  // dynamic_cast gives null for a missing control or for one that is not an edit, so only a TEdit
  // is made read-only.
  if (auto* hull = dynamic_cast<TEdit*>(SheetControl("_CSGHullfile"))) hull->SetReadOnly(true);
}
