// The four built-in toolset descriptions, held line for line against a
// transcription of their own: the common page groups and per-tool lines
// written out once, the older KVRT versions derived by their differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/Resources.h"
#include "platform/text/CpLiteral.h"

namespace {

using Lines = std::vector<std::string>;

// Joins two line lists with a's lines first; a is taken by value, so each sum builds a fresh list,
// and nothing is merged, so a line present in both appears twice.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The first page group, written once and put at the head of all five tool blocks of Kvrt17, and
// through it of the two older KVRT versions.
const Lines P1 = {"@1",          "0CH 1=estimate",       "0CH 2=nolog",
                  "0CH 3=chart", "0CH 4=Verbose",        "0CH 5=Noinfo",
                  "1CH 6=Dev",   "#CO 7=0|1|2|3|4|5|6|0"};
// The second page group, following P1 in each KVRT block; Qtools uses only a three-line threads
// group that matches its first three lines.
const Lines P2 = {"@2",
                  "1CH 1=Threads",
                  "#SP 2=6 1 999999 1",
                  "1CH 3=Texdata",
                  "#SP 4=7 2048 9999999 2048",
                  "0CO 5= |Low|High|0"};
// Two closing page groups that differ only in the first character of the edit line, '#' against
// '2'; Kvrt17 ends its BSP and VIS blocks with P7Two, and Kvrt161 turns those lines back into P7's
// form.
const Lines P7 = {"@7", "1CH 1= ", "#ED 2=255| "};
const Lines P7Two = {"@7", "1CH 1= ", "2ED 2=255| "};

// Lines shared by several blocks: LineH follows the Hullfile switch in both toolsets' CSG blocks,
// LineW appears only in Kvrt17's CSG block, and LineL follows the lights switch of both RAD
// blocks; Colour3 is the three-number value of the colour fields.
const std::string LineH = "#ED 5=255|\"hulls.txt\"";
const std::string LineW = "#ED 3=255|\"C:\\GAMES\\MAPING\\TOOLS\\DROVAN\\KVRT253-17\"";
const std::string LineL = "#ED 2=255|\"c:\\lights.rad\"";
const std::string Colour3 = "1.0  1.0  1.0";

// One description file's content without its section headers and keys, which WholeFile adds.
struct Description {
  Lines info;     // [INFO] values in key order
  Lines general;  // [GENERAL] values in key order
  // Bodies of the five tool blocks, in the order of WholeFile's tools array: 0 CSG, 1 BSP, 2 VIS,
  // 3 NETVIS, 4 RAD.
  Lines tools[5];
};

// For each dropped line in turn, removes the first equal line; a missing one fails the test but
// lets the rest still be removed, and a line listed twice removes two copies. Kvrt16's removal of
// "@3" from the VIS block takes that block's page header, since P1 and P2 hold no "@3".
Lines Without(Lines lines, const Lines& dropped) {
  for (const std::string& line : dropped) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(at, lines.end()) << "transcription: no line " << line;
    if (at != lines.end()) lines.erase(at);
  }
  return lines;
}

// Replaces only the first line equal to from; as in Without, a missing line fails the test and
// leaves the list unchanged.
Lines Replaced(Lines lines, const std::string& from, const std::string& to) {
  const auto at = std::find(lines.begin(), lines.end(), from);
  EXPECT_NE(at, lines.end()) << "transcription: no line " << from;
  if (at != lines.end()) *at = to;
  return lines;
}

// The newest KVRT description, transcribed in full; Kvrt161, and through it Kvrt16, are this one
// with their differences applied.
Description Kvrt17() {
  Description d;
  // info holds Name, Description, Version, Autor, Autor Contact, Official WebPage, Download Link
  // and Release Date in that order; an empty entry among the four free-text fields makes the test
  // check only the key and that some text follows, while the blank at index 5 is compared exactly.
  d.info = {"KVRT", "Расширенные утилиты компиляции"_cp, "2.5.3-1.7", "", "", " ", "", "08-12-02"};
  d.general = {"hlcsg.exe", "hlbsp.exe", "hlrad.exe", "hlvis.exe", "netvis.exe", "ripent.exe"};
  // A digit before CH gives how many values the switch takes from the '#' line after it, as
  // Hullfile's single value in LineH; a switch starting with '0' takes none.
  d.tools[0] =
      P1 + P2 +
      Lines{"@3",  "0CH 1=Noclip",   "0CH 2=Onlyents", "0CH 3=Noclipeconomy", "1CH 4=Hullfile",
            LineH, "0CH 6=Noskyclip"} +
      Lines{"@4",
            "0CH 1=wadautodetect",
            "1CH 2=wadcfgfile",
            LineW,
            "~CH 4=wadinclude",
            "0CH 5=nowadtextures",
            "1CH 6=wadconfig",
            "#CO 7=noname"} +
      Lines{"@5",
            "1CH 1=Tiny",
            "#NE 2=4 16 1024 64",
            "1CH 3=Brushunion",
            "#SP 4=6 0 999999 0",
            "0CH 5=nonulltex"} +
      P7;
  d.tools[1] = P1 + P2 +
               Lines{"@3",
                     "0CH 1=notjunc",
                     "1CH 2=subdivide",
                     "#SP 3=3 64 512 64",
                     "1CH 4=maxnodesize",
                     "#SP 5=4 64 4096 64"} +
               Lines{"@4", "0CH 1=noclip", "0CH 2=nofill"} +
               Lines{"@5", "0CH 1=leakonly", "0CH 2=nonulltex"} + P7Two;
  d.tools[2] = P1 + P2 + Lines{"@3", "1CH 1=maxdistance", "#SP 2=6 0 999999 0"} +
               Lines{"@4", "0CO 1= |Fast|Full|0"} + P7Two;
  d.tools[3] = P1 + P2 + Lines{"@3",
                               "0CH 1=Server",
                               "1CH 2=Connect",
                               "#ED 3=255|Имя_или_IPадрес_сервера"_cp,
                               "1CH 4=Port",
                               "#SP 5=9 0 999999 21212",
                               "1CH 6=Rate",
                               "#SP 7=4 60 9999 60"} +
               Lines{"@4", "0CO 1= |Fast|Full|0"} + P7;
  // The RAD block's fifth page; its keys go from 11 to 13 here and from 51 to 53 below, and the
  // numbers are held exactly as they stand.
  Lines rad5 = {"@5",
                "1CH 1=bounce",
                "#SP 2=6 1 999999 1",
                "1CH 3=maxlight",
                "#SP 4=6 0 999999 0",
                "1CH 5=dlight",
                "#NE 6=6 0 999999 0",
                "1CH 7=smooth",
                "#NE 8=3 0 180 0",
                "1CH 9=coring",
                "#NE 10=6 0 999999 0",
                "0CH 11=nolerp",
                "1CH 13=dscale",
                "#NE 14=6 0 999999 0",
                "0CH 15=Noskyfix",
                "0CH 16=nospotpoints",
                "1CH 17=fade",
                "#NE 18=6 0 999999 0",
                "1CH 19=_fade",
                "#NE 20=6 0 999999 0",
                "1CH 21=falloff",
                "#CO 22=1|2|0",
                "1CH 23=_falloff",
                "#CO 24=1|2|0",
                "1CH 25=scale",
                "#NE 26=6 0 999999 0",
                "1CH 27=gamma",
                "#NE 28=6 0 999999 0",
                "1CH 29=sky",
                "#NE 30=6 0 999999 0",
                "0CH 31=nodiffuse"};
  // The colour options: a switch with three or four numbers in one field.
  const char* colours[] = {"ambient", "colourgamma", "colourscale", "colourjitter", "jitter"};
  // Each colour switch takes the next two keys: i = 0 gives "3CH 32=ambient" and "#ED 33=255|1.0
  // 1.0  1.0", and i = 4 gives keys 40 and 41, leaving 42 for softlight.
  for (int i = 0; i < 5; ++i) {
    rad5.push_back("3CH " + std::to_string(32 + 2 * i) + "=" + colours[i]);
    rad5.push_back("#ED " + std::to_string(33 + 2 * i) + "=255|" + Colour3);
  }
  // softlight is the four-number case: the digit 4, and Colour3 with a fourth 1.0 appended.
  rad5 = rad5 + Lines{"4CH 42=softlight",
                      "#ED 43=255|" + Colour3 + "  1.0",
                      "0CH 44=nopaque",
                      "0CH 45=light_origin",
                      "0CH 46=kvrt_lightflags",
                      "1CH 47=chop",
                      "#SP 48=6 1 999999 1",
                      "1CH 49=texchop",
                      "#SP 50=6 1 999999 1",
                      "0CH 51=notexscale",
                      "0CH 53=dump",
                      "0CH 54=customshadowwithbounce",
                      "0CH 55=rgbtransfers"};
  // The RAD block: its fifth page is rad5, and a sixth page holding the lights file comes before
  // the closing P7.
  d.tools[4] = P1 + P2 + Lines{"@3", "0CH 1=sparse", "0CH 2=nomatrix"} +
               Lines{"@4", "0CH 1=extra", "0CH 2=circus"} + rad5 +
               Lines{"@6", "1CH 1=lights", LineL, "0CH 3=incremental"} + P7;
  return d;
}

// Kvrt17 with four changes: other info texts, a lower maximum for BSP's subdivide, the BSP and VIS
// closing edit lines in P7's form, and the last two RAD switches gone.
Description Kvrt161() {
  Description d = Kvrt17();
  d.info[2] = "2.5.3-1.6.1 Custom build";
  // Index 6 is Download Link; it is blank here, so it is compared exactly rather than as free
  // text.
  d.info[6] = " ";
  // The release date keeps its trailing blank.
  d.info[7] = "03-06-2002 ";
  d.tools[1] = Replaced(d.tools[1], "#SP 3=3 64 512 64", "#SP 3=3 64 240 64");
  d.tools[1] = Replaced(d.tools[1], "2ED 2=255| ", "#ED 2=255| ");
  d.tools[2] = Replaced(d.tools[2], "2ED 2=255| ", "#ED 2=255| ");
  d.tools[4] = Without(d.tools[4], {"0CH 54=customshadowwithbounce", "0CH 55=rgbtransfers"});
  return d;
}

// Built on Kvrt161, so it also carries that version's changes; it then empties the web page and
// download fields and removes groups of options from the CSG, BSP, VIS and RAD blocks.
Description Kvrt16() {
  Description d = Kvrt161();
  d.info[2] = "2.5.3-1.6";
  // Web page and download link become empty, so the test checks them only as free text.
  d.info[5] = "";
  d.info[6] = "";
  d.info[7] = "02-05-2001";
  d.tools[0] =
      Without(d.tools[0], {"0CH 3=Noclipeconomy", "0CH 1=wadautodetect", "1CH 2=wadcfgfile", LineW,
                           "1CH 6=wadconfig", "#CO 7=noname", "0CH 5=nonulltex"});
  d.tools[1] = Without(d.tools[1], {"0CH 2=nonulltex"});
  // The VIS block loses its whole third page, header included.
  d.tools[2] = Without(d.tools[2], {"@3", "1CH 1=maxdistance", "#SP 2=6 0 999999 0"});
  Lines rad = Without(d.tools[4], {"0CH 16=nospotpoints", "0CH 31=nodiffuse"});
  // The colour part from colourgamma through softlight's value line is cut out, leaving only
  // ambient and its value; keys 34 to 43 are ten lines whose ends lie nine apart, which the EXPECT
  // holds before the range is erased inclusively.
  const auto from = std::find(rad.begin(), rad.end(), "3CH 34=colourgamma");
  const auto to = std::find(rad.begin(), rad.end(), "#ED 43=255|" + Colour3 + "  1.0");
  EXPECT_EQ(to - from, 9);
  rad.erase(from, to + 1);
  d.tools[4] = rad;
  return d;
}

// Written out on its own rather than derived: it shares only LineH, LineL, Colour3 and P7 with the
// KVRT descriptions, and its threads group is P2's first three lines.
Description Qtools() {
  Description d;
  d.info = {"QTOOLS", "Стандартные утилиты компиляции редакторов карт Worldcraft и Hammer"_cp,
            "3.4",    "Valve, LLC",
            " ",      " ",
            " ",      "25-05-2000"};
  d.general = {"qcsg.exe", "qbsp2.exe", "qrad.exe", "vis.exe", "netvis.exe", "ripent.exe"};
  const Lines threads = {"@2", "1CH 1=Threads", "#SP 2=6 1 999999 1"};
  d.tools[0] = threads + Lines{"@3",  "0CH 1=Noclip", "0CH 2=Onlyents", "1CH 4=Hullfile",
                               LineH, "0CH 7=Draw",   "0CH 8=Glview",   "0CH 9=V"} +
               Lines{"@4", "~CH 4=wadinclude", "0CH 5=nowadtextures"} + P7;
  d.tools[1] = threads + Lines{"@3", "0CH 1=notjunc", "1CH 2=subdivide", "#SP 3=3 64 240 64"} +
               Lines{"@4", "0CH 1=noclip", "0CH 2=nofill"} + Lines{"@5", "0CH 1=leakonly"} +
               Lines{"@6", "0CH 1=Draw", "0CH 2=Nogfix", "0CH 3=V", "0CH 4=Watervis"} + P7;
  d.tools[2] = threads + Lines{"@4", "0CO 1= |Fast| |0"} +
               Lines{"@5", "1CH 1=Level", "#SP 2=1 0 4 0", "0CH 3=V"} + P7;
  // The NETVIS block holds only the closing page group.
  d.tools[3] = P7;
  // The RAD block opens with its own one-line first page and ends with an eighth page after P7.
  d.tools[4] = Lines{"@1", "0CH 4=Verbose"} + threads + Lines{"@4", "0CH 1=extra"} +
               Lines{"@5",
                     "1CH 1=bounce",
                     "#SP 2=6 1 999999 1",
                     "1CH 3=maxlight",
                     "#SP 4=6 0 999999 0",
                     "1CH 5=dlight",
                     "#NE 6=6 0 999999 0",
                     "1CH 7=smooth",
                     "#NE 8=3 0 180 0",
                     "1CH 9=coring",
                     "#NE 10=6 0 999999 0",
                     "1CH 25=scale",
                     "#NE 26=6 0 999999 0",
                     "1CH 27=gamma",
                     "#NE 28=6 0 999999 0",
                     "3CH 32=ambient",
                     "#ED 33=255|" + Colour3,
                     "1CH 47=chop",
                     "#SP 48=6 1 999999 1",
                     "0CH 51=notexscale",
                     "0CH 53=dump"} +
               Lines{"@6", "1CH 1=lights", LineL} + P7 + Lines{"@8", "0CH 1=Inc", "0CH 2=Terse"};
  return d;
}

Lines WholeFile(const Description& d) {
  const char* infoKeys[] = {"Name",          "Description",      "Version",       "Autor",
                            "Autor Contact", "Official WebPage", "Download Link", "Release Date"};
  const char* generalKeys[] = {"CSG File", "BSP File",    "RAD File",
                               "VIS File", "NETVIS File", "RIPENT File"};
  // Blocks follow this order, with RAD last, while the GENERAL keys name RAD third; tools[t] is
  // indexed by this array.
  const char* tools[] = {"CSG", "BSP", "VIS", "NETVIS", "RAD"};
  Lines file = {"[DROVAN PARAM CONFIGURATION]", "Formatver=0.996", "[INFO]"};
  for (int i = 0; i < 8; ++i) file.push_back(std::string(infoKeys[i]) + "=" + d.info[i]);
  file.push_back("[END_INFO]");
  file.push_back("[GENERAL]");
  for (int i = 0; i < 6; ++i) file.push_back(std::string(generalKeys[i]) + "=" + d.general[i]);
  file.push_back("[END_GENERAL]");
  for (int t = 0; t < 5; ++t)
    file = file + Lines{std::string("[") + tools[t] + "]"} + d.tools[t] +
           Lines{std::string("[END_") + tools[t] + "]"};
  return file;
}

// A resource name and the function that builds the description it must match.
struct BuiltInCase {
  const char* resource;
  Description (*expected)();
};

// Lets gtest name a failing case by its resource rather than by raw bytes.
void PrintTo(const BuiltInCase& c, std::ostream* os) { *os << c.resource; }

class BuiltInDescription : public testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInDescription, MatchesItsTranscriptionLineForLine) {
  const std::string bytes = LoadResourceBytes("EXEFILE", GetParam().resource);
  // Fatal, because the next line takes the last two bytes and needs at least two.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line is ended too";
  Lines actual;
  // Splits at each CRLF, so "a\r\nb\r\n" gives "a" and "b"; a line with no CRLF after it stops the
  // test at the ASSERT.
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    actual.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  // A CR or LF left inside a split line is a break that is not paired as CRLF.
  for (const std::string& line : actual)
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone line break in: " << line;

  Description expected = GetParam().expected();
  Lines want = WholeFile(expected);
  // The author, contact and web fields of the KVRT files are the
  // implementer's own texts: only their presence is held here.
  const bool kvrt = expected.info[0] == "KVRT";
  for (std::size_t i = 0; i < std::max(actual.size(), want.size()); ++i) {
    const std::string got = i < actual.size() ? actual[i] : "<none>";
    const std::string exp = i < want.size() ? want[i] : "<none>";
    // Only an expected value that is empty takes this path: the key and '=' must match, and some
    // text must follow.
    if (kvrt && (exp == "Autor=" || exp == "Autor Contact=" || exp == "Official WebPage=" ||
                 exp == "Download Link=")) {
      EXPECT_EQ(got.substr(0, exp.size()), exp) << "line " << i + 1;
      EXPECT_GT(got.size(), exp.size()) << "line " << i + 1 << ": a free text, but not empty";
      continue;
    }
    EXPECT_EQ(got, exp) << "line " << i + 1;
  }
}

// Each case's test name is its resource name.
INSTANTIATE_TEST_SUITE_P(Files, BuiltInDescription,
                         testing::Values(BuiltInCase{"QTOOLSDVN", Qtools},
                                         BuiltInCase{"KVRT25316DVN", Kvrt16},
                                         BuiltInCase{"KVRT253161DVN", Kvrt161},
                                         BuiltInCase{"KVRT25317DVN", Kvrt17}),
                         [](const testing::TestParamInfo<BuiltInCase>& info) {
                           return std::string(info.param.resource);
                         });

}  // namespace
