/*
 * Holds the table of GENERAL block fields, one entry per enum value in enum order, giving key,
 * kind, stage, preset-load rule and built-in value. GeneralFieldSpec finds an entry by indexing
 * with the enum's number, so the table and the enum must keep the same order and count.
 */
#include "common/qx_GeneralFields.h"

using K = TGeneralFieldKind;
using F = TGeneralField;

// clang-format off
const std::array<TGeneralFieldSpec, GeneralFieldCount> GeneralFields = {{
    {F::ProgramVer,   "Programver",    K::Version,  0, false, ""},
    {F::MapPath,      "Map Path",      K::Path,     0, false, "C:\\Maps\\sample\\sample.map"},
    {F::BspPath,      "Bsp Path",      K::Path,     0, true,  "C:\\Half-life\\valve\\maps"},
    {F::DrovanPath,   "Drovan Path",   K::Path,     0, true,  "C:\\Tools\\KVRT"},
    {F::CsgFile,      "CSG File",      K::ToolFile, 1, true,  "hlcsg.exe"},
    {F::BspFile,      "BSP File",      K::ToolFile, 2, true,  "hlbsp.exe"},
    // RAD stands before VIS and NETVIS; readers of old files expect it.
    {F::RadFile,      "RAD File",      K::ToolFile, 5, true,  "hlrad.exe"},
    {F::VisFile,      "VIS File",      K::ToolFile, 3, true,  "hlvis.exe"},
    {F::NetvisFile,   "NETVIS File",   K::ToolFile, 4, true,  "netvis.exe"},
    {F::RipentFile,   "RIPENT File",   K::ToolFile, 0, true,  "ripent.exe"},
    {F::AfterCompile, "AFTER COMPILE", K::Choice,   0, false, "0"},
    {F::HLPath,       "HL Path",       K::Path,     0, true,  "C:\\Half-life"},
    {F::HLExePath,    "HL.EXE Path",   K::Path,     0, true,  "C:\\Half-life\\hl.exe"},
    {F::HLParams,     "HL PARAMS",     K::Text,     0, true,  "+map %mapfile% -console"},
}};
// clang-format on

// Looked up by position: each entry stands at its field's number.
const TGeneralFieldSpec& GeneralFieldSpec(TGeneralField field) {
  // For example, RadFile is number 6 and entry 6 is the "RAD File" line, with stage 5 even though
  // it stands before VIS, stage 3.
  return GeneralFields[static_cast<std::size_t>(field)];
}
