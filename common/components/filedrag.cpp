#include "common/components/filedrag.h"

TFileDrag::TFileDrag(TComponent* owner, const std::string& name) : TComponent(owner, name) {
  HookOwner();
  SetEnableDrop(dropEnabled_);
}

TFileDrag::~TFileDrag() {
  UnhookOwner();
  SetEnableDrop(false);
}

void TFileDrag::HookOwner() {
  // Drops reach windows only; the layer's windows are its forms.
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form) {
    dropEnabled_ = false;
    return;
  }
  ownerWindow_ = form;
  previous_ = form->OnDropFiles;
  // A drop is ours alone; it does not go on to the owner's own handler.
  form->OnDropFiles = [this](TComponent*, const std::vector<std::string>& names) {
    HandleDrop(names);
  };
}

void TFileDrag::UnhookOwner() {
  if (!ownerWindow_) return;
  ownerWindow_->OnDropFiles = previous_;
  previous_ = nullptr;
}

void TFileDrag::SetEnableDrop(bool value) {
  dropEnabled_ = value;
  if (ownerWindow_) ownerWindow_->SetAcceptFiles(value);
}

void TFileDrag::HandleDrop(const std::vector<std::string>& names) {
  files_.Clear();
  fileCount_ = static_cast<int>(names.size());
  for (const std::string& name : names) files_.Add(name);
  if (OnDrop) OnDrop(this);
}
