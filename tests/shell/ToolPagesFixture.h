/*
 * Binds the main window's tool sheets 1 to 5, either to the tool blocks of a built-in toolset
 * description read from the program's resources or to block lines a test writes itself, and then
 * looks up the controls those sheets produce by name. A test first fills the lists with
 * LoadBuiltIn or SetBlock and only then calls BindAll, which runs InstallToolOptions on each
 * sheet. The accessors cast the found component to the expected control type, and the tag queries
 * read the bits that binding left on each control.
 */
#pragma once
// A main window whose tool sheets are bound to a built-in description, or
// to block lines a test writes itself.
#include <initializer_list>
#include <string>

#include "ShellFixture.h"
#include "platform/vcl/NumEdit.h"
#include "shell/toolpages/ToolTags.h"
#include "shell/toolsets/ToolsetDescription.h"

class ToolPagesTest : public ShellTest {
 protected:
  // The tool blocks of a built-in description, straight from its resource.
  void LoadBuiltIn(const std::string& toolset) {
    TStringList description;
    description.SetText(LoadResourceBytes("EXEFILE", BuiltInDescriptionName(toolset + ".dvn")));
    // ReadToolBlocks yields six blocks, and the loop copies only 1 to 5 into the lists with the
    // same index, so block 0 never reaches a sheet.
    const std::array<TStringList, 6> blocks = ReadToolBlocks(description);
    for (int tool = 1; tool <= 5; ++tool)
      win->ToolCfgLists[tool]->Items().SetText(blocks[tool].Text());
  }
  void SetBlock(int tool, std::initializer_list<std::string> lines) {
    TStringList& list = win->ToolCfgLists[tool]->Items();
    // Cleared first so that the block holds exactly the given lines, in the given order.
    list.Clear();
    for (const std::string& line : lines) list.Add(line);
  }
  void BindAll(bool defaults) {
    for (int tool = 1; tool <= 5; ++tool) win->InstallToolOptions(tool, defaults);
  }
  void BindBuiltIn(const std::string& toolset, bool defaults = true) {
    LoadBuiltIn(toolset);
    BindAll(defaults);
  }

  TControl* C(const std::string& name) const {
    // dynamic_cast gives null both for an unknown name and for a component that is not a control,
    // and the expectation reports the name in either case.
    auto* control = dynamic_cast<TControl*>(win->FindComponent(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  TCheckBox* Box(const std::string& name) const { return dynamic_cast<TCheckBox*>(C(name)); }
  TSpinEdit* Spin(const std::string& name) const { return dynamic_cast<TSpinEdit*>(C(name)); }
  TPBNumEdit* Num(const std::string& name) const { return dynamic_cast<TPBNumEdit*>(C(name)); }
  TComboBox* Combo(const std::string& name) const { return dynamic_cast<TComboBox*>(C(name)); }
  TEdit* EditOf(const std::string& name) const { return dynamic_cast<TEdit*>(C(name)); }

  // Both flags are bits in the control's tag, so they reflect only what InstallToolOptions set.
  bool Described(const std::string& name) const { return HasTagBit(C(name), TagDescribed); }
  bool Active(const std::string& name) const { return HasTagBit(C(name), TagActive); }
  bool Enabled(const std::string& name) const { return C(name)->Enabled(); }
  bool Checked(const std::string& name) const { return Box(name)->Checked(); }
};
