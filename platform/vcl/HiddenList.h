#pragma once
// Lines a form keeps under a name, as a list box that is never shown keeps
// them: the items without a widget (a list widget costs more to make than
// the lines it would never show).
#include <string>

#include "platform/text/StringList.h"
#include "platform/vcl/Components.h"

class THiddenList : public TComponent {
 public:
  explicit THiddenList(TComponent* owner, const std::string& name = {}) : TComponent(owner, name) {}
  std::string ClassName() const override { return "THiddenList"; }

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  int Count() const { return items_.Count(); }
  bool Visible() const { return false; }

 private:
  TStringList items_;
};
