/*
 * Walks the components a form owns and, for each visible text, appends the text to one list and a
 * reference to its owner and property to the other. A shared counter tracks each text's index.
 * TWordLists binds the caller's counter and lists so that every added text moves the counter on.
 * AppendComponent decides by exact class name which properties to take. Drop-down lists and check
 * lists add all their items under a single WORDINDEX_ reference that points at the first item.
 */
#include "shell/wordlists/FormWords.h"

#include <string>

#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Menus.h"

namespace {

// Components whose Tag equals this value are skipped.
constexpr int kLeftOutTag = -333;

class TWordLists {
 public:
  TWordLists(int& counter, TStringList& words, TStringList& defs)
      : counter_(counter), words_(words), defs_(defs) {}

  // One text and one reference are added, and the counter moves on by one.
  void Add(const std::string& text, const std::string& reference) {
    words_.Add(text);
    defs_.Add(reference);
    ++counter_;
  }
  // Every item as a text, after one reference to the first of them.
  void AddItems(const std::string& name, const TStringList& items) {
    // For example, counter 10 and three items give "WORDINDEX_Name=10;" and texts 10 to 12. A
    // combo with no items still adds the reference, but a check list reaches here only when it has
    // items.
    defs_.Add("WORDINDEX_" + name + "=" + std::to_string(counter_) + ";");
    for (int i = 0; i < items.Count(); ++i) {
      words_.Add(items[i]);
      ++counter_;
    }
  }
  int Counter() const { return counter_; }

 private:
  int& counter_;
  TStringList& words_;
  TStringList& defs_;
};

void AppendComponent(const TComponent& c, TWordLists& lists) {
  const std::string kind = c.ClassName();
  // The key is taken once, when the component is reached: a hint after a
  // caption carries the caption's index.
  const std::string index = std::to_string(lists.Counter());
  // For example, a button named Ok at counter 5 gives "Ok=5;.Caption", and a memo at 5 gives
  // "HINT_Memo1=5" with no semicolon.
  const std::string key = c.Name() + "=" + index + (kind == "TMemo" ? "" : ";");
  // Used only in the branches whose classes are controls.
  const auto* control = dynamic_cast<const TControl*>(&c);

  if (kind == "TTabSheet") {
    if (!control->Caption().empty()) lists.Add(control->Caption(), key + ".Caption");
  } else if (kind == "TLabel" || kind == "TGroupBox" || kind == "TButton" || kind == "TCheckBox" ||
             kind == "TSpeedButton" || kind == "TBitBtn") {
    if (!control->Caption().empty()) lists.Add(control->Caption(), key + ".Caption");
    if (!control->Hint().empty()) lists.Add(control->Hint(), "HINT_" + key);
  } else if (kind == "TMaskEdit" || kind == "TSpinEdit" || kind == "TMemo") {
    if (!control->Hint().empty()) lists.Add(control->Hint(), "HINT_" + key);
  } else if (kind == "TComboBox") {
    const auto& combo = static_cast<const TComboBox&>(c);
    // Only csDropDownList combos contribute their items.
    if (combo.Style() == TComboBoxStyle::csDropDownList) lists.AddItems(c.Name(), combo.Items());
  } else if (kind == "TCheckListBox") {
    const auto& list = static_cast<const TCheckListBox&>(c);
    if (list.Items().Count() > 0) lists.AddItems(c.Name(), list.Items());
  } else if (kind == "TMenuItem") {
    const auto& item = static_cast<const TMenuItem&>(c);
    // Separator items are skipped.
    if (!item.Caption().empty() && !item.IsLine()) lists.Add(item.Caption(), key + ".Caption");
  }
}

}  // namespace

void AppendFormWords(const TComponent& form, int& counter, TStringList& words, TStringList& defs) {
  TWordLists lists(counter, words, defs);
  for (int i = 0; i < form.ComponentCount(); ++i) {
    const TComponent* c = form.Components(i);
    // Only the form's direct components are visited, in their order.
    if (c->Tag() != kLeftOutTag) AppendComponent(*c, lists);
  }
}
