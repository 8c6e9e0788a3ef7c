/*
 * Keeps each owner's list of its components: a constructor appends the new component to its
 * owner's list, a destructor frees its own components and then erases itself from the owner's
 * list, and lookups read that list.
 */
#include "platform/vcl/Components.h"

#include <algorithm>

#include "platform/text/Exception.h"

namespace {

// Folds only ASCII A-Z; every other byte, CP1251 letters included, must match exactly.
bool SameAsciiText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

TComponent::TComponent(TComponent* owner, const std::string& name) : owner_(owner), name_(name) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

// Each deleted component's destructor erases it from this list, which is what empties the list and
// ends the loop.
void TComponent::DestroyComponents() {
  // Last created first: children go before the containers they sit in.
  while (!components_.empty()) delete components_.back();
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError::IndexOutOfBounds(index);
  return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameAsciiText(c->Name(), name)) return c;
  return nullptr;
}
