/*
 * Builds the group box and the panel on Qt widgets. Each constructor creates its widget, hands it
 * over with SetWidget and calls RebuildLayout, and only then applies the caption or the starting
 * raised bevel. The group box shows its text as the QGroupBox title.
 */
#include "platform/vcl/Panels.h"

#include <QFrame>
#include <QGroupBox>

#include "platform/vcl/qt/QtText.h"

TGroupBox::TGroupBox(TWinControl* parent, const std::string& name, const std::string& caption)
    : TWinControl(FormOf(parent), parent, name), box_(new QGroupBox) {
  SetWidget(box_);
  RebuildLayout();
  SetText(caption);
}

void TGroupBox::ApplyText() { box_->setTitle(ToQString(text_)); }

TPanel::TPanel(TWinControl* parent, const std::string& name)
    : TWinControl(FormOf(parent), parent, name), frame_(new QFrame) {
  SetWidget(frame_);
  RebuildLayout();
  SetBevelOuter(TBevelCut::bvRaised);
}

// Each cut maps to one frame style; lowered and raised both draw a panel frame.
void TPanel::SetBevelOuter(TBevelCut cut) {
  switch (cut) {
    case TBevelCut::bvNone: frame_->setFrameStyle(QFrame::NoFrame); break;
    case TBevelCut::bvLowered: frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TBevelCut::bvRaised: frame_->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
  }
}
