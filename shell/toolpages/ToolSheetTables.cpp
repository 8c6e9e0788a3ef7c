// The tool sheets. Groups and controls come in form order; a browse button
// sits beside the field it fills, and Gap() and Label() rows only place
// things in the grids. Check boxes without a handler of their own mark the
// configuration as modified like their neighbours do, so that no change of
// the user's goes by without the save question.
#include "shell/toolpages/ToolSheetTables.h"

#include <stdexcept>

#include "platform/text/CpLiteral.h"

namespace {

// Short aliases keep each table row on one line: D sends a check box's clicks to the Dependents
// handler, M sends them to Modified.
constexpr TSheetHandler D = TSheetHandler::Dependents;
constexpr TSheetHandler M = TSheetHandler::Modified;

// Each call returns a fresh string, so a caption shared by several sheets is written only once.
std::string Additional() { return "Дополнительные параметры"_cp; }
std::string PriorityLabel() { return "Приоритет"_cp; }
std::string ModeLabel() { return "Режим"_cp; }

// The sheets are nested tables: their indentation is the controls' nesting.
// clang-format off
// Pages 1, 2 and 7 are alike on every sheet but for the prefix and the
// letter case of the RAD names.
void AddInfoPage(TSheetTable& t, const std::string& p, const std::string& estimate, const std::string& nolog,
                 const std::string& chart, const std::string& verbose, const std::string& noinfo) {
  // The eight cells fill the 4-column grid in two rows. The first row holds four option boxes; the
  // second holds Noinfo, the Dev box, the Dev list (number 7) and a Gap.
  t.insert(t.end(), {
      Group(1, p + "infocompile", "Информирование"_cp, 4),
      Check(estimate, 1, "-estimate", M),
      Check(nolog, 2, "-nolog", M),
      Check(chart, 3, "-chart", M),
      Check(verbose, 4, "-verbose", M),
      Check(noinfo, 5, "-noinfo", M),
      Check(p + "Dev", 6, "-dev", D),
      List("_" + p + "Dev", 7, DevItems()),
      Gap(),
      End(),
  });
}

void AddProcessPage(TSheetTable& t, const std::string& p, const std::string& threads, const std::string& texdata) {
  // The first row is threads and texdata, each followed by its spin edit (numbers 2 and 4). The
  // second row is the priority caption and the priority list, whose number is 5 and which gets
  // PriorityChange from MakeControl.
  t.insert(t.end(), {
      Group(2, p + "compileprocess", "Процесс компиляции"_cp, 4),
      Check(threads, 1, "-threads", D),
      Spin("_" + threads, 2),
      Check(texdata, 3, "-texdata", D),
      Spin("_" + texdata, 4),
      Label(PriorityLabel()),
      List(p + "Priority", 5, PriorityItems()),
      End(),
  });
}

void AddAdditionalPage(TSheetTable& t, const std::string& p) {
  // Page 7 is a single 2-column row: a check box numbered 1 and its text edit numbered 2.
  t.insert(t.end(), {
      Group(7, p + "additionalopt", "Дополнительные опции"_cp, 2),
      Check(p + "additional", 1, Additional(), D),
      Edit("_" + p + "additional", 2),
      End(),
  });
}

// On page 4, several buttons and lists share the number 254 or 253, so a lookup by either number
// returns only the first of them in child order. The wadautodetect box comes after the page
// control's End, so it belongs to the group itself and sits below the two tab sheets.
TSheetTable CsgSheet() {
  TSheetTable t;
  AddInfoPage(t, "CSG", "CSGEstimate", "CSGNolog", "CSGChart", "CSGVerbose", "CSGNoinfo");
  AddProcessPage(t, "CSG", "CSGThreads", "CSGTexdata");
  // Group 3 has no column count, so the scroller and its panel stack in one column. The panel's
  // four columns hold three rows: three check boxes and a Gap; the hull file box with its edit,
  // browse button and a Gap; then four check boxes.
  t.insert(t.end(), {
      Group(3, "CSGlimitedspaces", "Ограничение пространства"_cp),
        Scroller("PageScrollerCSG"),
          Panel("csgbrushesopspanel", 4),
            Check("CSGNoclip", 1, "-noclip", M),
            Check("CSGOnlyents", 2, "-onlyents", M),
            Check("CSGNoclipeconomy", 3, "-noclipeconomy", M),
            Gap(),
            Check("CSGHullfile", 4, "-hullfile", D),
            Edit("_CSGHullfile", 5),
            Browse(TSheetKind::Button, "_CSGHullfilebr"),
            Gap(),
            Check("CSGNoskyclip", 6, "-noskyclip", M),
            Check("CSGdraw", 7, "-draw", M),
            Check("CSGglview", 8, "-glview", M),
            Check("CSGv", 9, "-v", M),
          End(),
        End(),
      End(),
      Group(4, "CSGaddwads", "Подключение файлов текстур (WAD)"_cp),
        Pages("WADcontrol"),
          // One long caption a row and the list's buttons one above the
          // other: side by side they are wider than the page.
          Sheet("CSGSheetwainclude", "Wadinclude / Nowadtextures", 2),
            Check("CSGWadinclude", 4, "Включить в выходной BSP файлы текстур (WAD) из списка"_cp, TSheetHandler::WadInclude),
            Gap(),
            Check("CSGnowadtextures", 5, "Включить все используемые текстуры в BSP"_cp, M),
            Gap(),
            ListBox("_CSGWadincludeList", 254),
            BitBtn("_CSGWadincludeADD", 254, "Добавить"_cp),
            Gap(),
            BitBtn("_CSGWadincludeDEL", 254, "Удалить"_cp),
          End(),
          Sheet("WADSheetcfg", "Редактор wad.cfg"_cp, 4),
            Check("CSGwadcfgfile", 2, "wadcfgfile", D),
            Sized(Edit("_CSGwadcfgfile", 3), 260),
            Browse(TSheetKind::BitBtn, "CSGwadcfgfileBRS"),
            Gap(),
            Check("CSGwadconfig", 6, "Wadconfig", TSheetHandler::WadConfig),
            OwnerDraw("CSGwadconfigpreset", 7),
            SpeedBtn("CSGwadconfigADD", 254, "Новая"_cp),
            Gap(),
            BitBtn("CSGwadconfigOPENWADCFG", 254, "Открыть"_cp),
            BitBtn("CSGwadconfigSAVEWADCFG", 254, "Сохранить"_cp),
            SpeedBtn("CSGwadconfigEDIT", 253, "Изменить"_cp),
            SpeedBtn("CSGwadconfigDEL", 253, "Удалить"_cp),
            ListBox("CSGwadconfigWADS", 253),
            BitBtn("CSGwadconfigADDWAD", 253, "Добавить WAD"_cp),
            BitBtn("CSGwadconfigDELWAD", 253, "Удалить WAD"_cp),
            BitBtn("CSGwadconfigINWAD", 253, "В список"_cp),
          End(),
        End(),
        Check("CSGwadautodetect", 1, "-wadautodetect", M),
      End(),
      Group(5, "CSGbrushes", "Браши"_cp, 4),
        Check("CSGTiny", 1, "-tiny", D),
        Num("_CSGTiny", 2),
        Check("CSGBrushunion", 3, "-brushunion", D),
        Spin("_CSGBrushunion", 4),
        Check("CSGnonulltex", 5, "-nonulltex", M),
      End(),
  });
  // The additional-options page is appended after page 5, so the groups stay in page order.
  AddAdditionalPage(t, "CSG");
  return t;
}

TSheetTable BspSheet() {
  TSheetTable t;
  AddInfoPage(t, "BSP", "BSPEstimate", "BSPNolog", "BSPChart", "BSPVerbose", "BSPNoinfo");
  AddProcessPage(t, "BSP", "BSPThreads", "BSPTexdata");
  // Group 3 has five columns, so its box, its two boxes with values and their spin edits share a
  // single row. The other groups hold only check boxes.
  t.insert(t.end(), {
      Group(3, "BSPpartitions", "Разбиение"_cp, 5),
        Check("BSPnojunc", 1, "-notjunc", M),
        Check("BSPsubdivide", 2, "-subdivide", D),
        Spin("_BSPsubdivide", 3),
        Check("BSPmaxnodesize", 4, "-maxnodesize", D),
        Spin("_BSPmaxnodesize", 5),
      End(),
      Group(4, "BSPrestrictareas", "Ограничение областей"_cp, 2),
        Check("BSPnoclip", 1, "-noclip", M),
        Check("BSPnofill", 2, "-nofill", M),
      End(),
      Group(5, "BSPmodes", "Режимы"_cp, 2),
        Check("BSPleakonly", 1, "-leakonly", M),
        Check("BSPnonulltex", 2, "-nonulltex", M),
      End(),
      Group(6, "BSPdop", "Дополнительно"_cp, 4),
        Check("BSPdraw", 1, "-draw", M),
        Check("BSPnofix", 2, "-nogfix", M),
        Check("BSPv", 3, "-v", M),
        Check("BSPwatervis", 4, "-watervis", M),
      End(),
  });
  AddAdditionalPage(t, "BSP");
  return t;
}

TSheetTable VisSheet() {
  TSheetTable t;
  AddInfoPage(t, "VIS", "VISEstimate", "VISNolog", "VISChart", "VISVerbose", "VISNoinfo");
  AddProcessPage(t, "VIS", "VISThreads", "VISTexdata");
  // The VIS mode list, numbered 1, follows a Label with Number 0. It is therefore the only
  // numbered control on page 4 and starts disabled like the other numbered rows that are not check
  // boxes.
  t.insert(t.end(), {
      Group(3, "VISvisradius", "Радиус видимости"_cp, 2),
        Check("VISmaxdistance", 1, "-maxdistance", D),
        Spin("_VISmaxdistance", 2),
      End(),
      Group(4, "VISmodes", "Режимы"_cp, 2),
        Label(ModeLabel()),
        List("VISmode", 1, ModeItems()),
      End(),
      Group(5, "VISdop", "Дополнительно"_cp, 3),
        Check("VISLevel", 1, "-level", D),
        Spin("_VISLevel", 2),
        Check("VISlv", 3, "-v", M),
      End(),
  });
  AddAdditionalPage(t, "VIS");
  return t;
}

TSheetTable NetvisSheet() {
  TSheetTable t;
  AddInfoPage(t, "NETVIS", "NETVISEstimate", "NETVISNolog", "NETVISChart", "NETVISVerbose", "NETVISNoinfo");
  AddProcessPage(t, "NETVIS", "NETVISThreads", "NETVISTexdata");
  // The Gap after the server box fills the column where a value would go. The first row is then
  // server, gap, client box and its address edit, and the second row holds port and rate with
  // their spin edits.
  t.insert(t.end(), {
      Group(3, "NETVISconnection", "Соединение"_cp, 4),
        Check("NETVISserver", 1, "-server", TSheetHandler::NetvisServer),
        Gap(),
        Check("NETVISclient", 2, "-connect", TSheetHandler::NetvisClient),
        Edit("_NETVISclient", 3),
        Check("NETVISPort", 4, "-port", D),
        Spin("_NETVISPort", 5),
        Check("NETVISRate", 6, "-rate", D),
        Spin("_NETVISRate", 7),
      End(),
      Group(4, "NETVISmodes", "Режимы"_cp, 2),
        Label(ModeLabel()),
        List("NETVISmode", 1, ModeItems()),
      End(),
  });
  AddAdditionalPage(t, "NETVIS");
  return t;
}

TSheetTable RadSheet() {
  TSheetTable t;
  AddInfoPage(t, "RAD", "RADestimate", "RADnolog", "RADchart", "RADverbose", "RADnoinfo");
  AddProcessPage(t, "RAD", "RADthreads", "RADtexdata");
  // The three tab sheets sit inside group 5, so their numbers run on from 1 to 57 across the
  // sheets instead of restarting on each sheet; 12 and 52 are not used. On the shadows sheet,
  // notexscale has no value control, so dump follows it directly in the grid.
  t.insert(t.end(), {
      Group(3, "RADusematrix", "Матрица"_cp, 2),
        Check("RADsparse", 1, "-sparse", M),
        Check("RADnomatrix", 2, "-nomatrix", M),
      End(),
      Group(4, "RADmodes", "Режимы"_cp, 2),
        Check("RADextra", 1, "-extra", M),
        Check("RADcircus", 2, "-circus", M),
      End(),
      Group(5, "RADLightParams", "Параметры освещения"_cp),
        Pages("RADcolourparams"),
          Sheet("RADeffectsSheet", "Эффекты"_cp, 4),
            Check("RADbounce", 1, "-bounce", D),
            Spin("_RADbounce", 2),
            Check("RADmaxlight", 3, "-maxlight", D),
            Spin("_RADmaxlight", 4),
            Check("RADdlight", 5, "-dlight", D),
            Num("_RADdlight", 6),
            Check("RADsmooth", 7, "-smooth", D),
            Num("_RADsmooth", 8),
            Check("RADcoring", 9, "-coring", D),
            Num("_RADcoring", 10),
            Check("RADnolerp", 11, "-nolerp", D),
            Gap(),
            Check("RADdscale", 13, "-dscale", D),
            Num("_RADdscale", 14),
            Check("RADNoskyfix", 15, "-noskyfix", M),
            Gap(),
            Check("RADnospotpoints", 16, "-nospotpoints", M),
            Gap(),
            Check("RADfade", 17, "-fade", D),
            Num("_RADfade", 18),
            Check("RAD_fade", 19, "-_fade", D),
            Num("_RAD_fade", 20),
            Check("RADfalloff", 21, "-falloff", D),
            List("_RADfalloff", 22, FalloffItems()),
            Check("RAD_falloff", 23, "-_falloff", D),
            List("_RAD_falloff", 24, FalloffItems()),
            Check("RADscale", 25, "-scale", D),
            Num("_RADscale", 26),
            Check("RADgamma", 27, "-gamma", D),
            Num("_RADgamma", 28),
            Check("RADsky", 29, "-sky", D),
            Num("_RADsky", 30),
            Check("RADnodiffuse", 31, "-nodiffuse", M),
          End(),
          Sheet("RADgammaSheet", "Цвет"_cp, 4),
            Check("RADambient", 32, "-ambient", D),
            Edit("_RADambient", 33),
            Check("RADcolourgamma", 34, "-colourgamma", D),
            Edit("_RADcolourgamma", 35),
            Check("RADcolourscale", 36, "-colourscale", D),
            Edit("_RADcolourscale", 37),
            Check("RADcolourjitter", 38, "-colourjitter", D),
            Edit("_RADcolourjitter", 39),
            Check("RADjitter", 40, "-jitter", D),
            Edit("_RADjitter", 41),
            Check("RADsoftlight", 42, "-softlight", D),
            Edit("_RADsoftlight", 43),
          End(),
          Sheet("RADshadowsSheet", "Тени"_cp, 4),
            Check("RADnopaque", 44, "-nopaque", M),
            Check("RADlight_origin", 45, "-light_origin", M),
            Check("RADkvrt_lightflags", 46, "-kvrt_lightflags", M),
            Gap(),
            Check("RADchop", 47, "-chop", D),
            Spin("_RADchop", 48),
            Check("RADtexchop", 49, "-texchop", D),
            Spin("_RADtexchop", 50),
            Check("RADnotexscale", 51, "-notexscale", D),
            Check("RADdump", 53, "-dump", M),
            Check("CheckBox1", 54, "-customshadowwithbounce", M),
            Check("CheckBox2", 55, "-rgbtransfers", M),
            Check("RADmaxchop", 56, "-maxchop", M),
            Spin("_RADmaxchop", 57),
          End(),
        End(),
      End(),
      Group(6, "RADfiles", "Файлы"_cp, 4),
        Check("RADlights", 1, "-lights", D),
        Edit("_RADlights", 2),
        Browse(TSheetKind::Button, "RADlightsbrowse"),
        Check("RADincremental", 3, "-incremental", M),
      End(),
  });
  // Page 7 is added before group 8, keeping the pages in order. RAD is the only sheet with a group
  // after the additional-options page.
  AddAdditionalPage(t, "RAD");
  t.insert(t.end(), {
      Group(8, "RADdop", "Дополнительно"_cp, 2),
        Check("RADinc", 1, "-inc", M),
        Check("RADterse", 2, "-terse", M),
      End(),
  });
  return t;
}
// clang-format on

}  // namespace

const TSheetTable& ToolSheetTable(int tool) {
  // The tables are built once, on the first call, and kept for the rest of the run. Their order
  // makes tool 1 the CSG sheet and tool 5 the RAD sheet.
  static const TSheetTable tables[5] = {CsgSheet(), BspSheet(), VisSheet(), NetvisSheet(),
                                        RadSheet()};
  // A tool outside 1 to 5, such as 0, throws std::out_of_range instead of reading past the array.
  if (tool < 1 || tool > 5) throw std::out_of_range("tool sheet " + std::to_string(tool));
  return tables[tool - 1];
}

bool IsBrowsedField(int tool, const std::string& name) {
  // Checked here first, so an unknown tool gives false instead of the exception ToolSheetTable
  // would throw.
  if (tool < 1 || tool > 5) return false;
  const TSheetTable& table = ToolSheetTable(tool);
  // Only the first Edit row with that name is judged, by the row right after it. "_CSGHullfile" is
  // followed by a Browse Button, so the result is true. "_CSGwadcfgfile" is still an Edit inside
  // Sized and is followed by a Browse BitBtn, so the result is true. "_NETVISclient" is followed
  // by a Check, so the result is false. The i + 1 bound keeps the last row from being read past.
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    if (table[i].Kind != TSheetKind::Edit || table[i].Name != name) continue;
    const TSheetItem& next = table[i + 1];
    return next.Number == 254 && next.Caption == "..." &&
           (next.Kind == TSheetKind::Button || next.Kind == TSheetKind::BitBtn);
  }
  return false;
}

// Seven entries, so a Dev list's indexes run from 0 to 6. The vector is built once, so the
// returned reference stays valid for every caller.
const std::vector<std::string>& DevItems() {
  static const std::vector<std::string> items = {"Выкл."_cp,
                                                 "Ошибки"_cp,
                                                 "Предупреждения"_cp,
                                                 "Мало информации"_cp,
                                                 "Немного информации"_cp,
                                                 "Много информации"_cp,
                                                 "Очень много информации"_cp};
  return items;
}

const std::vector<std::string>& PriorityItems() {
  // Three entries; index 0 is the one BuildToolOptionsBox selects at start.
  static const std::vector<std::string> items = {"По умолчанию"_cp, "Низкий"_cp, "Высокий"_cp};
  return items;
}

// Shared by the VIS and NETVIS mode lists, both of which follow a "Режим" label.
const std::vector<std::string>& ModeItems() {
  static const std::vector<std::string> items = {"По умолчанию"_cp, "Быстрый"_cp, "Полный"_cp};
  return items;
}

const std::vector<std::string>& FalloffItems() {
  // Two entries, used by both falloff lists on the RAD effects sheet.
  static const std::vector<std::string> items = {"1/расст."_cp, "1/кв.расст."_cp};
  return items;
}
