/*
 * Builds the bevel as a horizontal sunken frame line, placed in the form of its parent container.
 */
#include "platform/vcl/Bevel.h"

#include <QFrame>

TBevel::TBevel(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name) {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  SetWidget(line);
}
