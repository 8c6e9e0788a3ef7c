#pragma once
// The root of the component tree. A component belongs to its owner (the
// form), which keeps its components in creation order, finds them by name
// and frees them, last created first, when it goes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TComponent;

// Handlers receive the component the event happened on.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

class TComponent {
 public:
  explicit TComponent(TComponent* owner, const std::string& name = {});
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // The class name of the framework kind this stands for ("TCheckBox").
  virtual std::string ClassName() const { return "TComponent"; }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Raises EListError outside 0..ComponentCount-1.
  TComponent* Components(int index) const;
  // The owned component of that name, letter case ignored; nullptr if none.
  TComponent* FindComponent(const std::string& name) const;

 protected:
  // Frees the owned components, last created first. A component that owns
  // widgets calls this before it lets its own widget go.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::string name_;
  std::int32_t tag_ = 0;
  std::vector<TComponent*> components_;  // owned
};
