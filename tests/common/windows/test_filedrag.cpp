/*
 * Tests the file-drop component that attaches itself to its owner form. Enabling drop switches on
 * the form's AcceptFiles. A simulated drop replaces the component's Files list and fires OnDrop
 * once. Names go in as native paths under a temporary folder and come back in the system's
 * drive-and-backslash form, which WindowsName rebuilds for comparison. Further tests check that
 * the component takes drops away from the form's own handler while it exists and hands them back
 * when deleted, that drops on a child edit reach it, and that a non-window or null owner leaves it
 * unable to accept drops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/components/filedrag.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/UserInput.h"
#include "support/TestSupport.h"

namespace {

class FileDragTest : public testing::Test {
 protected:
  std::vector<std::string> Names(const std::vector<std::string>& relative) const {
    std::vector<std::string> out;
    // Native turns a relative name into a full path under the temporary folder, the form in which
    // the drop is made.
    for (const std::string& r : relative) out.push_back(Temp.Native(r));
    return out;
  }
  std::vector<std::string> Dropped(const TFileDrag& drag) const { return drag.Files().Lines(); }
  // A name under the temporary folder as the system writes it: with no
  // drive of dosdevices/ here, Z: is the root.
  std::string WindowsName(const std::string& relative) const {
    // For example, a native /t/a.map would become Z:\t\a.map.
    std::string name = "Z:" + Temp.Native(relative);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
  }

  TScriptedEnvironment Env;
  TTempDir Temp;
  // Declared after Env and Temp, so it is destroyed first, while the temporary folder and the
  // scripted environment still exist.
  TForm Form{nullptr, "QXWin"};
};

TEST_F(FileDragTest, DeliversEveryNameInOrderWithOneEventPerDrop) {
  auto* drag = new TFileDrag(&Form, "DragFiles");
  // A new component starts with drop enabled and has already switched on the form's AcceptFiles.
  EXPECT_TRUE(drag->EnableDrop());
  EXPECT_TRUE(Form.AcceptFiles());
  int drops = 0;
  std::vector<std::string> seen;
  drag->OnDrop = [&](TComponent* sender) {
    EXPECT_EQ(sender, drag);
    ++drops;
    // The list is already filled when the handler runs, so Files and FileCount agree during the
    // event.
    seen = drag->Files().Lines();
    EXPECT_EQ(drag->FileCount(), drag->Files().Count());
  };

  const auto first = Names({"b.map", "a.qxp", "c.bat"});
  TUserInput::DropFiles(&Form, first);
  EXPECT_EQ(drops, 1);
  // The names arrive in drop order, not sorted.
  EXPECT_EQ(seen, (std::vector<std::string>{WindowsName("b.map"), WindowsName("a.qxp"),
                                            WindowsName("c.bat")}));
  EXPECT_EQ(drag->FileCount(), 3);

  // The next drop replaces the list.
  TUserInput::DropFiles(&Form, Names({"one.map"}));
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(Dropped(*drag), std::vector<std::string>{WindowsName("one.map")});
  EXPECT_EQ(drag->FileCount(), 1);
}

TEST_F(FileDragTest, LongNamesArriveWhole) {
  auto* drag = new TFileDrag(&Form);
  // A name of more than 200 characters must come back whole and in its place between the short
  // names.
  const std::string longName = std::string(200, 'x') + ".map";
  TUserInput::DropFiles(&Form, Names({"short.map", longName, "s2.map"}));
  ASSERT_EQ(drag->FileCount(), 3);
  EXPECT_EQ(drag->Files()[1], WindowsName(longName));
  EXPECT_GT(drag->Files()[1].size(), 200u);
}

TEST_F(FileDragTest, DisabledDropsAreRefusedUntilEnabledAgain) {
  auto* drag = new TFileDrag(&Form);
  int drops = 0;
  drag->OnDrop = [&](TComponent*) { ++drops; };
  // Disabling drop switches off AcceptFiles, and a drop then changes nothing: no event fires and
  // the list stays empty.
  drag->SetEnableDrop(false);
  EXPECT_FALSE(Form.AcceptFiles());
  TUserInput::DropFiles(&Form, Names({"a.map"}));
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(drag->FileCount(), 0);

  drag->SetEnableDrop(true);
  EXPECT_TRUE(Form.AcceptFiles());
  TUserInput::DropFiles(&Form, Names({"a.map"}));
  EXPECT_EQ(drops, 1);
}

TEST_F(FileDragTest, WithoutAnEventTheListIsStillFilled) {
  auto* drag = new TFileDrag(&Form);
  // With no OnDrop set, the list is still filled.
  TUserInput::DropFiles(&Form, Names({"a.map", "b.map"}));
  EXPECT_EQ(drag->FileCount(), 2);
}

TEST_F(FileDragTest, TheDropIsTakenFromTheOwnersHandlerAndGivenBackAtTheEnd) {
  int ownHandler = 0;
  // While the component exists, the form's own OnDropFiles is not called. Deleting the component
  // switches AcceptFiles off and restores the handler, which receives the next drop once
  // AcceptFiles is switched on by hand.
  Form.OnDropFiles = [&](TComponent*, const std::vector<std::string>&) { ++ownHandler; };
  auto* drag = new TFileDrag(&Form);
  TUserInput::DropFiles(&Form, Names({"a.map"}));
  EXPECT_EQ(ownHandler, 0);
  EXPECT_EQ(drag->FileCount(), 1);

  delete drag;
  EXPECT_FALSE(Form.AcceptFiles());
  Form.SetAcceptFiles(true);
  TUserInput::DropFiles(&Form, Names({"a.map"}));
  EXPECT_EQ(ownHandler, 1);
}

// A file let go over an edit field of the form is the form's drop.
TEST_F(FileDragTest, AFileDroppedOnAnEditFieldReachesTheComponent) {
  auto* drag = new TFileDrag(&Form, "DragFiles");
  auto* edit = new TEdit(&Form, "MapPath", "C:\\maps\\old.map");
  int drops = 0;
  drag->OnDrop = [&](TComponent*) { ++drops; };
  // The drop is made on the edit but is delivered to the component through the form, and the
  // edit's text is left unchanged.
  TUserInput::DropFiles(edit, Names({"new.map"}));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(Dropped(*drag), std::vector<std::string>{WindowsName("new.map")});
  EXPECT_EQ(edit->Text(), "C:\\maps\\old.map");
}

TEST_F(FileDragTest, AnOwnerThatIsNoWindowLeavesItInert) {
  TComponent plain(nullptr, "DataModule");
  // An owner that is not a window, or no owner at all, gives EnableDrop false and an empty list.
  // The ownerless component is deleted by the test itself.
  auto* drag = new TFileDrag(&plain);
  EXPECT_FALSE(drag->EnableDrop());
  EXPECT_EQ(drag->FileCount(), 0);
  auto* orphan = new TFileDrag(nullptr);
  EXPECT_FALSE(orphan->EnableDrop());
  delete orphan;
}

}  // namespace
