#pragma once
// A tool sheet declared as a table: its group boxes, the containers inside
// them and its numbered controls, in form order, with the handler each check
// box gets. A container's rows run up to its End().
#include <string>
#include <vector>

#include "platform/vcl/Components.h"

class TTabSheet;

enum class TSheetKind {
  Group,      // group box; Number is its page number
  Scroller,   // page scroller (Tag 0)
  Panel,      // panel (Tag 0)
  Pages,      // page control (Tag 0)
  Sheet,      // tab sheet of the page control above (Tag 0)
  End,        // closes the innermost open container
  Check,      // check box
  Edit,       // text edit (a masked edit)
  Spin,       // spin edit, whole numbers
  Num,        // numeric edit, real numbers; invalid entries go to InvalidEntry
  List,       // drop-down-list combo box; user changes go to PriorityChange
  OwnerDraw,  // owner-drawn fixed combo box
  ListBox,
  Button,
  BitBtn,
  SpeedBtn,
  Label,  // a caption or an empty cell of a grid (Tag 0)
};

// Handlers of the check boxes.
enum class TSheetHandler {
  None,
  Dependents,    // RADDevClick: UpdateOptionDependents
  Modified,      // CSGEstimateClick
  WadInclude,    // CSGWadincludeClick
  WadConfig,     // CSGwadconfigClick
  NetvisServer,  // NETVISserverClick
  NetvisClient,  // NETVISclientClick
};

struct TSheetItem {
  TSheetKind Kind;
  std::string Name;
  int Number = 0;  // the Tag's low byte
  std::string Caption;
  TSheetHandler Handler = TSheetHandler::None;
  std::vector<std::string> Items;  // combo boxes
  int Columns = 0;                 // containers: grid columns, 0 for a column
  int Width = 0;                   // fixed width in pixels, 0: the layout's
};

using TSheetTable = std::vector<TSheetItem>;

TSheetItem Group(int page, const std::string& name, const std::string& caption, int columns = 0);
TSheetItem Scroller(const std::string& name);
TSheetItem Panel(const std::string& name, int columns = 0);
TSheetItem Pages(const std::string& name);
TSheetItem Sheet(const std::string& name, const std::string& caption, int columns = 0);
TSheetItem End();
TSheetItem Check(const std::string& name, int number, const std::string& caption,
                 TSheetHandler handler);
TSheetItem Edit(const std::string& name, int number);
TSheetItem Spin(const std::string& name, int number);
TSheetItem Num(const std::string& name, int number);
TSheetItem List(const std::string& name, int number, const std::vector<std::string>& items);
TSheetItem OwnerDraw(const std::string& name, int number);
TSheetItem ListBox(const std::string& name, int number);
TSheetItem Button(const std::string& name, int number, const std::string& caption);
TSheetItem BitBtn(const std::string& name, int number, const std::string& caption);
TSheetItem SpeedBtn(const std::string& name, int number, const std::string& caption);
TSheetItem Label(const std::string& caption);
// An empty grid cell, so that a check box and its value stay on one row.
TSheetItem Gap();
// The item with a fixed width: a field whose grid column would be too
// narrow for its text.
TSheetItem Sized(TSheetItem item, int width);
// A browse button "..." of a field, no wider than its text.
TSheetItem Browse(TSheetKind kind, const std::string& name);

struct TSheetHandlers {
  TNotifyEvent Dependents;
  TNotifyEvent Modified;
  TNotifyEvent WadInclude;
  TNotifyEvent WadConfig;
  TNotifyEvent NetvisServer;
  TNotifyEvent NetvisClient;
  TNotifyEvent PriorityChange;
  TNotifyEvent InvalidEntry;
};

// Makes the table's controls on the sheet, behind what it already holds.
// Value controls and the controls that follow an option box start
// disabled; the binding and the option boxes enable them.
void BuildToolSheet(TTabSheet* sheet, const TSheetTable& table, const TSheetHandlers& handlers);
