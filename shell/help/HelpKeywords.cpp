/*
 * Maps a main-window control to a help topic name. Topics are a fixed table searched by exact
 * text. HelpTopicOfControl upper-cases a control's name and tries it as is. It then tries the name
 * with each stage's tool name stripped from its front, then with that tool name moved behind an
 * underscore. GivesContextHelp decides by class-name prefix which controls take part at all.
 */
#include "shell/help/HelpKeywords.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/qx_stages.h"
#include "shell/toolpages/ToolSheetSearch.h"

namespace {

// The search is linear, so the order of entries does not matter. A new topic needs the count in
// the type raised with it; more entries than the count do not compile. Each entry must be spelled
// exactly as a caller passes it, capitals included, since lookups are case-sensitive.
constexpr std::array<std::string_view, 81> kTopics = {"AMBIENT",
                                                      "BOUNCE",
                                                      "BRUSHUNION",
                                                      "CHART",
                                                      "CHOP",
                                                      "CIRCUS",
                                                      "CLIENTSERVER",
                                                      "COLOURGAMMA",
                                                      "COLOURJITTER",
                                                      "COLOURSCALE",
                                                      "CORING",
                                                      "CUSTOMSHADOWWITHBOUNCE",
                                                      "DEV",
                                                      "DLIGHT",
                                                      "DSCALE",
                                                      "DUMP",
                                                      "ESTIMATE",
                                                      "EXTRA",
                                                      "FADE",
                                                      "FALLOFF",
                                                      "GAMMA",
                                                      "HULLFILE",
                                                      "IDH_CSG_OPTIONGROUPS",
                                                      "IDH_PAGE_BSP",
                                                      "IDH_PAGE_GENERAL",
                                                      "IDH_PAGE_LOG",
                                                      "IDH_PAGE_NETVIS",
                                                      "IDH_PAGE_RAD",
                                                      "IDH_PAGE_VIS",
                                                      "IDH_SHELL_TOOLBAR",
                                                      "IDH_STATUSBAR",
                                                      "IDH_WADCFG_EDITOR",
                                                      "INCREMENTAL",
                                                      "JITTER",
                                                      "LEAKONLY",
                                                      "LIGHTS",
                                                      "LIGHT_ORIGIN",
                                                      "MAXDISTANCE",
                                                      "MAXLIGHT",
                                                      "MAXNODESIZE",
                                                      "MODES_VIS",
                                                      "NETDISPLAYRATE",
                                                      "NOCLIPECONOMY",
                                                      "NOCLIP_BSP",
                                                      "NOCLIP_CSG",
                                                      "NODIFFUSE",
                                                      "NOFILL",
                                                      "NOINFO",
                                                      "NOLERP",
                                                      "NOLOG",
                                                      "NOMATRIX",
                                                      "NONULLTEX_CSG",
                                                      "NOPAQUE",
                                                      "NOSKYCLIP",
                                                      "NOSKYFIX",
                                                      "NOSPOTPOINTS",
                                                      "NOTEXSCALE",
                                                      "NOTJUNC",
                                                      "NOWADTEXTURES",
                                                      "ONLYENTS",
                                                      "PRIORITY",
                                                      "RGBTRANSFERS",
                                                      "SCALE",
                                                      "SKY",
                                                      "SMOOTH",
                                                      "SOFTLIGHT",
                                                      "SPARSE",
                                                      "SPECPORT",
                                                      "SUBDIVIDE",
                                                      "TEXCHOP",
                                                      "TEXDATA",
                                                      "THREADS",
                                                      "TINY",
                                                      "VERBOSE",
                                                      "WADAUTODETECT",
                                                      "WADCFGFILE",
                                                      "WADCONFIG",
                                                      "WADINCLUDE",
                                                      "KVRT_LIGHTFLAGS",
                                                      "_FADE",
                                                      "_FALLOFF"};

// Upper-casing covers ASCII only: bytes outside 'a'..'z', including letters of other code pages,
// pass unchanged.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

// Compares the whole text, case included: "estimate" is not a topic, while "ESTIMATE" is.
bool IsHelpTopic(const std::string& keyword) {
  return std::find(kTopics.begin(), kTopics.end(), keyword) != kTopics.end();
}

std::string HelpTopicOfControl(const std::string& name) {
  const std::string upper = Upper(name);
  // Example: a control named "Estimate" becomes "ESTIMATE", which is found directly, so no tool
  // prefix is tried.
  if (IsHelpTopic(upper)) return upper;
  // Stages are tried in order, 1 to 5. The first stage whose tool name starts the control's name
  // and yields a topic wins.
  for (int stage = 1; stage <= 5; ++stage) {
    const std::string tool = CompilerNames[stage];
    // The name must be longer than the tool name, so the rest is never empty. The prefix is
    // compared with the tool name exactly as CompilerNames holds it, against the upper-cased
    // control name.
    if (upper.size() <= tool.size() || upper.compare(0, tool.size(), tool) != 0) continue;
    const std::string rest = upper.substr(tool.size());
    // Example: "CSGTiny" leaves "TINY", a topic. "CSGNoclip" leaves "NOCLIP", which is not a
    // topic, so the next line tries "NOCLIP_CSG".
    if (IsHelpTopic(rest)) return rest;
    if (IsHelpTopic(rest + "_" + tool)) return rest + "_" + tool;
  }
  // Empty when no form is a topic. A stage whose prefix matched but found nothing still lets the
  // later stages try.
  return {};
}

// Each prefix is checked with ClassNameStarts in turn, and the first match ends the search. A
// class matching none gets no context help.
bool GivesContextHelp(const std::string& className) {
  for (const char* prefix :
       {"Che", "Comb", "Spin", "PBNum", "MaskE", "Speed", "GroupB", "Pane", "TabShe", "Status"})
    if (ClassNameStarts(className, prefix)) return true;
  return false;
}
