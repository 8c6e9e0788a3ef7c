// Realistic compile batch files of several toolsets imported to the exact
// preset lines and message lines beside them in fixtures/batimport: NAME.bat
// converts to NAME.qxp, reports NAME.msg (the context written "(*)") and
// leaves the batch lines NAME.lines.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "BatImportFixture.h"

namespace {

std::string Fixture(const std::string& file) {
  std::ifstream in(std::string(QX_BATIMPORT_FIXTURES) + "/" + file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> LinesOf(const std::string& bytes) {
  TStringList lines;
  lines.SetText(bytes);
  return lines.Lines();
}

class BatImportGoldenTest : public BatImportTest {
 protected:
  // Every message line, the conversion's context written as "(*)".
  std::vector<std::string> Messages(const std::string& name) const {
    const std::string head = "(" + Context(name) + ")";
    std::vector<std::string> lines;
    for (const TRecordedMessage& m : env.Messages.Lines)
      lines.push_back(m.Text.rfind(head, 0) == 0 ? "(*)" + m.Text.substr(head.size()) : m.Text);
    return lines;
  }
};

TEST_F(BatImportGoldenTest, EachFileConvertsToItsPresetAndMessages) {
  struct Case {
    const char* name;
    const char* toolset;
    std::function<void(TChoiceWindowScript&)> answers;
  } cases[] = {
      // Written by the shell, with lines of the user's own around the stages.
      {"kvrt17_shell", "KVRT 2.5.3-1.7", nullptr},
      // Written by hand: lower case, blanks around "=", the tools' folder in
      // a variable, an empty line.
      {"qtools_hand", "QTOOLS", nullptr},
      // Paths with blanks in quotes, remarked-out lines, and switches the
      // description does not know or gives no value.
      {"kvrt161_quoted", "KVRT 2.5.3-1.6.1", nullptr},
      // Two VIS lines and two game lines; the CSG line's first argument is
      // a switch the description does not know, so its last word is the map.
      {"kvrt16_choices", "KVRT 2.5.3-1.6",
       [](TChoiceWindowScript& w) {
         w.KeepLines({4, 8});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.toolset);
    env.Messages.Lines.clear();
    if (c.answers) c.answers(windows);
    const std::string bat = std::string(c.name) + ".bat";
    TStringList dest;
    ASSERT_TRUE(Convert(bat, Fixture(bat), dest));
    EXPECT_EQ(dest.Lines(), LinesOf(Fixture(std::string(c.name) + ".qxp")));
    EXPECT_EQ(Messages(bat), LinesOf(Fixture(std::string(c.name) + ".msg")));
    // The lines the template is made of: normalised, expanded, excluded
    // launch lines remarked out, no trailing blanks.
    EXPECT_EQ(BatLines(), LinesOf(Fixture(std::string(c.name) + ".lines")));
    EXPECT_EQ(windows.AnswersLeft(), 0u);
  }
}

}  // namespace
